// The user banner: a banner of the player's own, made from a picture, a
// name, an element icon and a rarity. The page is locked until bought once
// for 32000 Gleamstones; each wish on it costs 3200 and always yields that
// one item, shown with the rarity's opening clip, drop effect and sound on
// a card of its own. Such a wish touches nothing but the balance. The
// banner's content lives in memory only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "links/custom_banner_link.hpp"
#include "platform/behaviour.hpp"
#include "platform/bitmap.hpp"
#include "platform/math.hpp"

namespace gw {

class audioManager;
class bucks;
class Image;
class InputField;
class InterstitialLink;
class menuandui;
class new_savescript;
class SceneObject;
class Text;
class VideoPlayer;
class wish;

struct usersprefs {
    SpritePtr usimage;       // the picked picture
    SpritePtr elemrnt;       // the chosen element icon
    Vec2 imagePrefSize{};    // the size the card shows the picture at, fitted into 1920 x 1080
    std::string name;        // the item's name as typed
    int32_t rare = 0;        // 0 five-star, 1 four-star, 2 three-star
};

class userbanner : public Behaviour, public CustomBannerLink {
public:
    static constexpr int32_t k_wish_price = 3200;
    static constexpr int32_t k_unlock_price = 32000;
    static constexpr int k_max_picture = 1920;

    userbanner();

    SceneObject* UI = nullptr;  // the ordinary wish controls of the hub
    menuandui* mau = nullptr;
    InputField* setnam = nullptr;
    bucks* bb = nullptr;
    SpritePtr tempsprite;  // no operation reads it
    usersprefs up;
    std::vector<SpritePtr> elements;
    SceneObject* bannerbg = nullptr;  // no operation reads it
    wish* wishscript = nullptr;
    SceneObject* userdrop = nullptr;  // the custom item's card
    SceneObject* buttonwish = nullptr;  // child 0 carries the price label
    SceneObject* buybanner = nullptr;   // child 0 carries the price label
    audioManager* am = nullptr;
    SceneObject* userBannerBg = nullptr;

    // Beyond the fields above: the save store (the unlock flag and the
    // wallet), the advertising manager's interstitial (null until it
    // exists) and the editor page that takes dropped picture files.
    new_savescript* NSS = nullptr;
    InterstitialLink* ads = nullptr;
    // The editor's own display: the picture as picked (fitted into its
    // frame), a note while there is none and one while it loads, and the
    // element and rarity chosen.
    Image* preview = nullptr;
    SceneObject* no_picture = nullptr;
    SceneObject* loading_note = nullptr;
    Image* chosen_element = nullptr;
    Text* chosen_rarity = nullptr;

    const char* class_name() const override { return "userbanner"; }
    void awake() override;
    void on_gui() override;
    void update() override;

    SceneObject* wish_controls() const override { return UI; }
    SceneObject* card() const override { return userdrop; }
    int32_t card_rarity() const override { return up.rare; }

    void setelement(int el);
    void setname();
    void selectimage();
    void setrarity(int rrr);
    void openbutton();
    void buyban();
    void create();

    void openuser();
    void CheckOver(VideoPlayer& player);
    void spawnuse();
    void continuedrop();
    void splashover(VideoPlayer& player);
    void PickImage(int maxSize);
    static Vec2 CalcFittedSize(int imgWidth, int imgHeight, Vec2 areaSize);

    // The picker's answer: the path picked, or nothing when cancelled. A
    // file dropped on the window while the editor is open comes here too.
    void picked(const std::optional<std::string>& path);
    // A picture is being loaded: the editor shows that it is on its way.
    bool loading() const { return m_loads > 0; }

private:
    void colour_price(SceneObject* button, int32_t price) const;
    void play_hub(int sound);
    int m_checkover = 0;
    int m_splashover = 0;
    int m_loads = 0;
    void show_choices();
    bool m_listening = false;  // the editor takes dropped files
};

}  // namespace gw
