#include "scene/game_scene.hpp"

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
#include "scene/purchase_dialogs.hpp"
#include "scene/results_panel.hpp"
#include "scene/save_store_setup.hpp"
#include "scene/scene_context.hpp"
#include "scene/weapon_path_screen.hpp"
#include "scene/wish_screen.hpp"
#include "ui/audio_manager.hpp"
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

void give_items_their_art(SceneContext& ctx) {
    std::vector<ItemArtRecipe> recipes;
    for (SceneObject* item : ctx.content.catalogue) recipes.push_back(SceneContext::item_recipe(*item));
    ctx.assets.cards.prepare(recipes);
    for (size_t i = 0; i < recipes.size(); ++i) {
        const ItemArt art = ctx.assets.cards.item_art(recipes[i]);
        ObjectSprites* d = ctx.content.catalogue[i]->get_component<ObjectSprites>();
        d->charact = art.charact;
        d->gachaicon = art.gachaicon;
    }
    std::vector<BannerArtRecipe> banners;
    for (const ContentBanner& b : ctx.content.banners) banners.push_back(ctx.banner_recipe(b));
    ctx.assets.banners.prepare(banners);
}

void build_systems(SceneContext& ctx) {
    Scene& scene = ctx.scene;
    SceneObject& systems = scene.create("Systems");
    systems.add_component<Kinetra>();
    systems.add_component<AudioSource>();
    ctx.sounds = &systems.add_component<audioManager>();
    ctx.sounds->sounds = ctx.assets.interface_sounds;
    ctx.wallet = &systems.add_component<bucks>();
    // A first start's wallet: enough Gleamstones for fifty wishes, no wishes yet.
    ctx.wallet->gleamstones = 8000;
    ctx.language = &systems.add_component<LocalizationManager>();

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
    build_hub_overlays(ctx);
    build_history_screen(ctx);
    build_collection_screen(ctx);
    build_minigames(ctx);
    link_save_store(ctx);
    build_weapon_path_screen(ctx);  // after the store is linked: it saves through the hub's link
    ctx.widgets.frame_time_display();
}

}  // namespace gw
