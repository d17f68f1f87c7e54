#include "scene/game_scene.hpp"

#include "art/music_composer.hpp"
#include "catalogue/object_sprites.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "i18n/localization_data.hpp"
#include "i18n/localization_manager.hpp"
#include "platform/atomic_file.hpp"
#include "platform/audio_source.hpp"
#include "platform/camera.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/recording_log.hpp"
#include "scene/ads_screen.hpp"
#include "scene/collection_screen.hpp"
#include "scene/history_screen.hpp"
#include "scene/hub_overlays.hpp"
#include "scene/hub_screen.hpp"
#include "scene/minigames_setup.hpp"
#include "scene/missions_panel.hpp"
#include "scene/picture_chooser_screen.hpp"
#include "scene/purchase_dialogs.hpp"
#include "scene/results_panel.hpp"
#include "scene/save_store_setup.hpp"
#include "scene/scene_context.hpp"
#include "scene/statistics_screen.hpp"
#include "scene/side_menu_screen.hpp"
#include "scene/user_banner_screen.hpp"
#include "scene/weapon_path_screen.hpp"
#include "scene/wish_screen.hpp"
#include "ui/audio_manager.hpp"
#include "ui/background_music.hpp"
#include "ui/kinetra.hpp"
#include "ui/screenshot_helper.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
// Both languages' texts, read once for the pictures that carry text. A
// broken file is reported by the language manager when it loads; here it
// only leaves the keys in the pictures.
void read_texts(SceneContext& ctx) {
    const char* codes[] = {"ru_RU", "en_US"};
    RecordingLog quiet;
    for (int lang = 0; lang < 2; ++lang) {
        const auto path = ctx.scene.services().files->content_path(std::string("Languages/") + codes[lang] + ".json");
        const auto text = read_whole_file(path);
        if (!text) continue;
        if (auto data = LocalizationData::parse(*text, path.string(), quiet))
            for (const auto& item : data->items) ctx.texts[size_t(lang)].emplace(item.key, item.value);
    }
}

// Every item's sprites, which show their stand-ins until first drawn.
void give_items_their_art(SceneContext& ctx) {
    for (SceneObject* item : ctx.content.catalogue) {
        const ItemArt art = ctx.assets.pictures.item_art(SceneContext::item_recipe(*item));
        ObjectSprites* d = item->get_component<ObjectSprites>();
        d->charact = art.charact;
        d->gachaicon = art.gachaicon;
    }
}

void build_systems(SceneContext& ctx) {
    Scene& scene = ctx.scene;
    SceneObject& systems = scene.create("Systems");
    systems.add_component<Kinetra>();
    systems.add_component<AudioSource>();
    ctx.sounds = &systems.add_component<audioManager>();
    ctx.wallet = &systems.add_component<bucks>();
    // A first start's wallet: enough Gleamstones for fifty wishes, no wishes yet.
    ctx.wallet->gleamstones = 8000;
    ctx.language = &systems.add_component<LocalizationManager>();

    // Calm music under it all, made off the main thread as the game starts.
    scene.create("Music").add_component<BackgroundMusic>().compose = &MusicComposer::compose;

    SceneObject& engine = scene.create("Engine");
    ctx.rates = &engine.add_component<pullsrates>();
    ctx.drops = &engine.add_component<droplogic>();

    SceneObject& camera = scene.create("Main Camera");
    camera.set_tag("MainCamera");
    camera.add_component<Camera>();
    camera.add_component<ScreenshotHelper>();
}
}  // namespace

void build_game_scene(Scene& scene, GameAssets& assets, LoadedContent& content, TextRasterizer* text) {
    SceneContext ctx{scene, assets, content};
    ctx.text = text;
    read_texts(ctx);
    give_items_their_art(ctx);
    build_save_store(ctx);
    build_systems(ctx);
    build_ads_manager(ctx);
    build_hub_screen(ctx);
    build_wish_screen(ctx);
    ctx.drops->wsh = ctx.wishes;
    build_results_panel(ctx);
    build_purchase_dialogs(ctx);
    build_ad_screens(ctx);
    build_side_menu(ctx);
    build_user_banner(ctx);
    build_picture_chooser(ctx);
    build_hub_overlays(ctx);
    build_history_screen(ctx);
    build_collection_screen(ctx);
    build_statistics_screen(ctx);
    build_missions_panel(ctx);
    build_minigames(ctx);  // after the side menu, the statistics and the missions it counts in
    link_save_store(ctx);
    build_weapon_path_screen(ctx);  // after the store is linked: it saves through the hub's link
    ctx.widgets.frame_time_display();
    // What was made beside the building, handed to the screens before any frame.
    assets.finish_clips_and_sounds();
    ctx.sounds->sounds = assets.interface_sounds;
    give_wish_screen_its_clips(ctx);
}

}  // namespace gw
