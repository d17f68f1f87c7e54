// The side menu's behaviour: sections switched by tab buttons (settings,
// sound and text, minigames, links, testers), the UID entry, the
// every-wish-five-star switch, the 5000-Gleamstone button, the two banner
// filters, export, import and deleting all progress, the two volumes and
// the mute, the text scale, the minigame doors, the outside pages and their
// two one-time gifts. Every handler is wired to a control of the side menu.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "links/side_menu_link.hpp"
#include "links/store_links.hpp"
#include "platform/behaviour.hpp"
#include "persistence/save.hpp"
#include "settings/outside_pages.hpp"

namespace gw {

class audioManager;
class bucks;
class InputField;
class LocalizedText;
class menuandui;
class MinigameMenuLink;
class new_savescript;
class pullsrates;
class SceneObject;
class Slider;
class Text;
class Toggle;
class wish;

class Settingss : public Behaviour, public SideMenuLink, public BannerFilters {
public:
    static constexpr int32_t k_uid_price = 32000;
    static constexpr int32_t k_free_gleamstones = 5000;
    static constexpr int32_t k_gift = 10000;
    static constexpr const char* k_group_gift_key = "VKSubbed";
    static constexpr const char* k_store_gift_key = "PM";
    // The sound settings in the preferences: the effects' and the music's
    // volume in per cent, and the mute of both.
    static constexpr const char* k_volume_key = "EffectsVolume";
    static constexpr const char* k_music_key = "MusicVolume";
    static constexpr int k_music_default = 60;  // under the effects, as music should be
    static constexpr const char* k_mute_key = "Muted";
    // The text scale in per cent: one of k_text_scales.
    static constexpr const char* k_text_scale_key = "TextScale";
    static constexpr std::array<int, 3> k_text_scales{100, 125, 150};

    bucks* bb = nullptr;
    Toggle* all5s = nullptr;
    InputField* inf = nullptr;
    SceneObject* nowinsettings = nullptr;
    SceneObject* nowinsettingsbut = nullptr;  // its first child carries the highlight's Shadow
    menuandui* mau = nullptr;
    pullsrates* ps = nullptr;
    MinigameMenuLink* FG = nullptr;    // food catcher; null until the minigames exist
    MinigameMenuLink* TG = nullptr;    // card memory
    MinigameMenuLink* FoG = nullptr;   // guess game
    MinigameMenuLink* FifG = nullptr;  // runner
    SceneObject* ConfirmDeleteBanner = nullptr;  // carries a CanvasGroup
    SceneObject* BannersSel = nullptr;           // children: the banner buttons, tagged
    Toggle* isAllActual = nullptr;
    Toggle* FutureBanners = nullptr;
    audioManager* am = nullptr;
    new_savescript* NSS = nullptr;
    SceneObject* groupVK = nullptr;
    SceneObject* PM_ = nullptr;
    SceneObject* YeltoArt = nullptr;

    // Beyond the fields above: the wish flow gives the main screen `scr`
    // and `bgeff` that a minigame's door hides. The gifts' Gleamstones go to
    // the statistics the save store is linked to.
    wish* wsh = nullptr;
    OutsidePages pages;
    // The marks beside the language buttons, by language number.
    std::array<SceneObject*, 2> languageMarks{};
    // The sound settings' controls: the effects' and the music's volume (0
    // to 1), each with its per cent beside it, and the mute of both.
    Slider* effectsVolume = nullptr;
    Text* volumeLabel = nullptr;
    Slider* musicVolume = nullptr;
    Text* musicLabel = nullptr;
    Toggle* mute = nullptr;
    // The marks on the text scale's buttons, in the order of k_text_scales.
    std::array<SceneObject*, 3> textScaleMarks{};
    // Export and import of progress: the line that tells how the last one
    // went (its text key, and the file or the reason beside it), and the
    // import's confirmation with what it would change.
    LocalizedText* transferNote = nullptr;
    Text* transferDetail = nullptr;
    SceneObject* ImportDialog = nullptr;  // carries a CanvasGroup
    std::array<Text*, 3> importChanges{};  // balance, wishes, copies owned: "now → then"
    // Lays the banner list out again once the filters have hidden or shown
    // buttons, so no gap is left where one was hidden.
    std::function<void()> restack_banners;

    const char* class_name() const override { return "Settingss"; }
    // The sound and text settings from the preferences, into the controls,
    // the sound device and the labels; run at start-up (PlayerSettings),
    // the panel being hidden then.
    void load_player_settings();
    // Each time the panel is shown: the gift buttons and the language mark.
    void on_enable() override;

    void settingsel(SceneObject* sel) override;
    void setingsbut(SceneObject* sel) override;
    void setuid();
    void allfivestar();
    void pluswis();
    void OnlyActualBanners() override;
    void OnFutureBanners() override;
    void DelSaves();
    void ConfirmDelete(int buut);
    void DeleteSave();
    void delpp();
    void testt();
    void LoadFirstGame();
    void LoadThirdGame();
    void LoadFouthGame();
    void LoadFifthGame();
    void tosite(int ids);
    void SubVK();
    void PM();
    void YeltoART();
    // The sound settings' controls: applied at once and remembered.
    void seteffectsvolume();
    void setmusicvolume();
    void setmute();
    void settextscale(int percent);  // one of k_text_scales
    // Progress out to a JSON file the player picks, and back in after a look at what changes.
    void ExportProgress();
    void ImportProgress();
    void ConfirmImport(int buut);  // 0: replace the save; 1: keep it

    bool all_actual() const override;
    bool future_banners() const override;
    void set_filters(bool all_actual, bool future_banners) override;

    // Shows the mark of the hub's current language.
    void mark_language();

private:
    void open_minigame(MinigameMenuLink* menu);
    void pay_gift(const char* key, SceneObject* button);
    void open_page(OutsidePages::Page page);
    void play(int sound);
    void apply_volume();
    void apply_text_scale(int percent);
    void tell_transfer(const char* key, const std::string& detail);
    std::optional<Save> m_import;  // the checked record the confirmation waits on
};

}  // namespace gw
