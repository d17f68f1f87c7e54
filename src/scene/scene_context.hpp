// What the screen builders share while the game scene is put together:
// the widget factory, the generated assets and content, and the behaviours
// that one screen's wiring needs from another.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "catalogue/content_loader.hpp"
#include "scene/game_assets.hpp"
#include "scene/widget_factory.hpp"

namespace gw {

class AdsManager;
class audioManager;
class bucks;
class droplogic;
class Button;
class Collection;
class finalpanelscript;
class Item_Detail;
class LocalizationManager;
class menuandui;
class missions_foreverday;
class new_savescript;
class pullsrates;
class statistics;
class Settingss;
class wish;
class WeaponWay;
class TextRasterizer;

struct SceneContext {
    SceneContext(Scene& s, GameAssets& a, LoadedContent& c) : scene(s), assets(a), content(c) {}
    Scene& scene;
    GameAssets& assets;
    LoadedContent& content;
    TextRasterizer* text = nullptr;  // bakes banner titles into their pictures
    WidgetFactory widgets{scene, assets.art};

    audioManager* sounds = nullptr;
    LocalizationManager* language = nullptr;
    bucks* wallet = nullptr;
    droplogic* drops = nullptr;
    pullsrates* rates = nullptr;
    wish* wishes = nullptr;
    menuandui* hub = nullptr;
    finalpanelscript* results = nullptr;
    new_savescript* store = nullptr;  // the save store, made before everything else
    WeaponWay* path = nullptr;  // the weapon path section
    Button* collection_door = nullptr;  // the hub's door, made live by the collection screen
    Collection* collection = nullptr;
    Button* statistics_door = nullptr;  // the hub's doors, made live by their screens
    Button* missions_door = nullptr;
    statistics* stats = nullptr;
    missions_foreverday* missions = nullptr;
    Item_Detail* detail = nullptr;
    AdsManager* ads = nullptr;  // also the interstitial link of every request point
    Settingss* settings = nullptr;  // the side menu

    // The texts of both languages, by language number (0 "ru_RU", 1 "en_US"),
    // for pictures that carry text of their own.
    std::array<std::map<std::string, std::string>, 2> texts;

    // The item object of a catalogue key (null if none).
    SceneObject* item(const std::string& key) const;
    // What the banner's pictures are made from.
    BannerArtRecipe banner_recipe(const ContentBanner& banner) const;
    // What an item's art is made from.
    static ItemArtRecipe item_recipe(const SceneObject& item);

    // A label whose text follows the language: `key` looked up in the table.
    Text& localized_label(SceneObject& parent, const std::string& name, const std::string& key, int font_size, Vec2 pos,
                          Vec2 size, Color colour = palette::text_light, TextAnchor anchor = TextAnchor::MiddleCenter);
    // A screen over the hub: its backdrop, its title at the top left and its
    // close button at the top right, which runs `close` with the screen. Hidden.
    SceneObject& covering_screen(const std::string& name, const std::string& title_key,
                                 std::function<void(SceneObject&)> close);
    // A button's caption "Caption" that follows the language, in the button's
    // caption box (clear of its ends).
    Text& localized_caption(Button& button, const std::string& key, int font_size, Color colour = palette::text_light);
    // A button whose caption follows the language: dark on gold, light on quiet.
    Button& localized_button(SceneObject& parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size,
                             ButtonStyle style);
    // Labels that stand together keep one size at a larger text scale
    // (TextSizeGroup on `host`): the labels at these paths below it, a
    // button's caption for a button.
    void same_text_size(SceneObject& host, const std::vector<std::string>& paths);
};

}  // namespace gw
