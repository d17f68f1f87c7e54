// The banner hub, the game's main screen: start-up (frame rate, banner
// picture, disclaimer countdown, wallet display, first pity text), banner
// and banner-kind choice with its pity and guarantee texts, the two wish
// buttons, the purchase dialogs, and the doors to the other screens.
// Esc closes the topmost of its dialogs and screens.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "links/language_hub.hpp"
#include "links/path_box_hub.hpp"
#include "platform/behaviour.hpp"
#include "platform/bitmap.hpp"

namespace gw {

class audioManager;
class bucks;
class CollectionLink;
class CustomBannerLink;
class droplogic;
class HistoryScreenLink;
class Image;
class MissionsLink;
class pullsrates;
class FeaturedChoice;
class SaveStoreLink;
class SceneObject;
class SideMenuLink;
class Slider;
class Text;

class menuandui : public Behaviour, public LanguageHub, public PathBoxHub {
public:
    static inline menuandui* instance = nullptr;
    // The wish buttons' price colours, [0] the quiet one-wish button, [1]
    // the gold ten-wish button; in each [0] enough wishes held, [1] too few
    // (red). Each reads at 4.5:1 or more on its button.
    static constexpr Color32 price_colours[2][2] = {{{230, 220, 205, 255}, {255, 185, 185, 255}},
                                                    {{70, 45, 20, 255}, {110, 0, 0, 255}}};

    menuandui();

    SceneObject* UI = nullptr;
    SceneObject* storyparent = nullptr;
    bool menuisopen = false;
    SceneObject* bganim = nullptr;
    SceneObject* bannerr = nullptr;     // carries the banner picture's Image
    SceneObject* prevbanner = nullptr;  // carries a bannersprite and its Image
    int32_t languagenow = 0;
    pullsrates* ps = nullptr;
    SceneObject* stata = nullptr;
    Text* info = nullptr;
    std::string fivgrnt = "50/50";
    bucks* bb = nullptr;
    std::array<SpritePtr, 2> molitvi{};  // wish kind icons: [0] event, [1] standard
    SceneObject* mol = nullptr;          // child 0 kind icon, child 1 count label
    SceneObject* gleam = nullptr;        // child 1 balance label
    SceneObject* buywishes = nullptr;    // missing-wishes dialog
    SceneObject* buygleamstones = nullptr;
    SceneObject* tobuywishes = nullptr;  // bulk purchase dialog
    int32_t standartbanner = 0;          // wish kind in use
    std::array<int32_t, 2> tro{};        // [1] wishes the last wish button asked for
    Slider* sl = nullptr;
    std::array<SceneObject*, 2> neme{};
    std::array<SceneObject*, 2> aboutneme{};
    std::array<SceneObject*, 2> wishbut{};  // [0] one-wish, [1] ten-wish; child 1 icon, child 2 price
    Text* uid = nullptr;
    int32_t typeban = 0;
    CustomBannerLink* ub = nullptr;  // null until the custom banner exists
    SceneObject* polzgo = nullptr;
    SceneObject* weapway = nullptr;
    Image* pathTarget = nullptr;  // the chosen target's picture in the path box
    FeaturedChoice* featuredChoice = nullptr;  // the double banners' choice; null: none shown
    SceneObject* viewportbanners = nullptr;
    CollectionLink* clect = nullptr;  // null until the collection screen exists
    audioManager* am = nullptr;
    bool oneorten = false;
    bool usersbannerunlock = false;
    Text* watermark = nullptr;
    SceneObject* disclaimer = nullptr;
    droplogic* dl = nullptr;
    MissionsLink* MFD = nullptr;              // null until the daily missions exist
    SaveStoreLink* NewSaveManager = nullptr;  // null: nothing is saved
    std::array<SceneObject*, 2> ForMG{};
    SceneObject* menu = nullptr;
    SideMenuLink* sett = nullptr;  // null until the settings panel exists
    int32_t tsec = 4;
    SceneObject* closediscl = nullptr;
    Text* disctime = nullptr;
    Image* test = nullptr;
    SceneObject* protect = nullptr;
    std::vector<int32_t> doubleBanners;
    HistoryScreenLink* story = nullptr;  // null until the history screen exists
    // Chooses the banner the game opens on (`prevbanner`) as its button does,
    // less the button's sound; run when the hub starts, after the scene-start
    // steps and the first step of the start.
    std::function<void()> select_starting_banner;

    // The scene-start step; the localisation manager runs it once more.
    void awake() override;
    void start() override;
    void on_enable() override;
    void on_destroy() override;
    const char* class_name() const override { return "menuandui"; }

    void set_language_number(int number) override { languagenow = number; }
    void run_scene_start() override { awake(); }

    void closedisc();
    void SetPath();
    void SetData();
    void selectlanguage(int sel);
    void openandclosemenu(SceneObject* uiObject);
    void openandcloseinvent(SceneObject* uiObject);
    void openstory();
    void stat(int statt);
    void SelectBanner(int32_t fidbanner);
    void SelectSpritesForBanner(SceneObject* nowbanner);
    void SelectTypeOfBanner(int type);
    void EditUI() override;
    void ToCharPath(int32_t path);
    void selectusers();
    void FastOpenMG();
    void ChangeColor();
    // The end of a wish's presentation: the wish screens' backdrop goes,
    // the hub and its lights come back, the watermark goes.
    void return_from_wish();
    void onewishbutton();
    void tenwishbutton();
    void byuwis(int lox);
    void tobuywush(int ter);
    void tobuywishslider();

private:
    void watch_escape();
    Routine start_task();
    Routine countdown();
    Routine show_gleamstones(int32_t value);
    void show_wishes();
    void colour_wish_buttons();
    void refresh_wallet();
    void save_wallet();
    void show_banner_picture(SceneObject* button, int language);
    // The path box shows banner b's target, while one is chosen.
    void show_path_target(size_t b);
    // The wish buttons' own steps; the dialog's buy presses them this way too.
    void press_wish_button(int32_t count);
    int32_t held_wishes() const;

    // Dialogs pop in and out over a few frames; in between they take no
    // second open or close, so a double click cannot spend twice.
    enum class DialogState { Closed, Open, Closing };
    DialogState state_of(const SceneObject* dialog) const;
    bool open_dialog(SceneObject* dialog);
    bool close_dialog(SceneObject* dialog);
    std::vector<std::pair<const SceneObject*, unsigned long long>> m_closing;  // dialog, frame its pop-out began

    int m_gleam_subscription = 0;
    int m_wish_subscription = 0;
};

}  // namespace gw
