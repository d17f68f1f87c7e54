/*
 * Builds the menu over the hub: a column of tabs and language buttons on the left, and on the
 * right an area where the sections lie on top of one another. The controls decide nothing
 * themselves: their listeners call the settings component, which gets pointers to the widgets it
 * has to read or change. The hub with its banner list, the save store and the language manager
 * must exist before the menu is built. After that, each minigame's door can be opened with its own
 * menu, through the settings component and the section list left behind here.
 */
#include "scene/side_menu_screen.hpp"

#include <cmath>

#include "i18n/localization_manager.hpp"
#include "i18n/localized_text.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/files.hpp"
#include "platform/image.hpp"
#include "platform/leaves_the_game.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "platform/shadow.hpp"
#include "scene/scene_context.hpp"
#include "settings/settingss.hpp"
#include "settings/player_settings.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
constexpr float k_column_x = -690;          // the tabs and the language choice
constexpr Vec2 k_sections_at{190, -10};     // the sections' area, right of the column
constexpr Vec2 k_section_size{1300, 900};
constexpr float k_row = 640;                // a two-column row's halves sit at -+k_row/2

// A section: full size of the area, faded and slid by the tabs.
SceneObject& section(SceneContext& ctx, SceneObject& area, const std::string& name, const std::string& title) {
    // The title's key is looked up like any other label's, and the section starts hidden; the
    // menu's builder shows the first one.
    WidgetFactory& f = ctx.widgets;
    SceneObject& s = f.object(&area, name, {0, 0}, k_section_size);
    s.add_component<CanvasGroup>();
    ctx.localized_label(s, "Title", title, 40, {0, 400}, {1200, 64}, palette::gold);
    s.set_active(false);
    return s;
}

Button& tab(SceneContext& ctx, SceneObject& menu, Settingss& st, const std::string& name, const std::string& key, float y,
            SceneObject& target) {
    // Child 0 of the button is its caption, so nothing may be put into the button ahead of it.
    Button& b = ctx.localized_button(menu, name, key, {k_column_x, y}, {340, 76}, ButtonStyle::Quiet);
    // The highlight of the tab in use: a gold glow under its caption.
    b.object().child(0).add_component<Shadow>(Color{1.f, 0.78f, 0.3f, 0.95f}, Vec2{2, -3}).enabled = false;
    // One press passes on both halves of the change, the section to show and the button to
    // highlight. The captured references are to scene objects, not to locals of this function.
    b.add_listener([&st, &target, &b] {
        st.settingsel(&target);
        st.setingsbut(&b.object());
    });
    return b;
}

// A row of the settings section: a caption on the left, a control on the right.
void caption(SceneContext& ctx, SceneObject& s, const std::string& name, const std::string& key, float y) {
    ctx.localized_label(s, name, key, 28, {-380, y}, {460, 60}, palette::text_soft, TextAnchor::MiddleLeft);
}

// The toggle is made with an empty text, and the language component goes on its child named
// "Label". That name is relied on without a check, as it is in the paths for equal text sizes.
Toggle& localized_toggle(SceneContext& ctx, SceneObject& s, const std::string& name, const std::string& key, Vec2 at) {
    Toggle& t = ctx.widgets.toggle(s, name, "", at);
    t.object().find("Label")->add_component<LocalizedText>().Key(key);
    return t;
}

void build_settings_section(SceneContext& ctx, SceneObject& s, Settingss& st) {
    WidgetFactory& f = ctx.widgets;
    caption(ctx, s, "UidCaption", "SettingsUid", 290);
    InputField& inf = f.input_field(s, "inf", "", {130, 290}, {380, 64}, 16);
    // The hint follows the language, so the component sits on the placeholder and not on the text
    // the player types.
    inf.placeholder->object().add_component<LocalizedText>().Key("SettingsUidHint");
    st.inf = &inf;
    Button& set = ctx.localized_button(s, "SetUid", "SettingsUidSet", {480, 290}, {280, 64}, ButtonStyle::Gold);
    set.add_listener([&st] { st.setuid(); });
    ctx.localized_label(s, "UidPrice", "SettingsUidPrice", 22, {270, 238}, {760, 36}, palette::text_soft, TextAnchor::MiddleLeft);

    caption(ctx, s, "CheatsCaption", "SettingsCheats", 150);
    Toggle& all5s = localized_toggle(ctx, s, "all5s", "SettingsAllFive", {130, 150});
    // The listener drops the new value. The settings component has the toggle itself through the
    // pointer set below, so that pointer must be in place before the first press.
    all5s.add_listener([&st](bool) { st.allfivestar(); });
    st.all5s = &all5s;
    Button& plus = ctx.localized_button(s, "pluswis", "SettingsPlusGleam", {130, 70}, {560, 64}, ButtonStyle::Quiet);
    plus.add_listener([&st] { st.pluswis(); });

    caption(ctx, s, "FiltersCaption", "SettingsFilters", -50);
    Toggle& actual = localized_toggle(ctx, s, "isAllActual", "SettingsOnlyActual", {130, -50});
    // The filters work in the same way: the value is ignored here and the component is only told
    // that something changed.
    actual.add_listener([&st](bool) { st.OnlyActualBanners(); });
    st.isAllActual = &actual;
    Toggle& future = localized_toggle(ctx, s, "FutureBanners", "SettingsFuture", {130, -120});
    future.add_listener([&st](bool) { st.OnFutureBanners(); });
    st.FutureBanners = &future;

    caption(ctx, s, "DeleteCaption", "SettingsProgress", -240);
    // Export spans -150 to 120 and import 140 to 410, a gap of 20 between them. Together they are
    // as wide as the delete button below, 560 around 130, so moving one means moving the others.
    Button& out = ctx.localized_button(s, "ExportProgress", "SettingsExport", {-15, -240}, {270, 64}, ButtonStyle::Quiet);
    out.add_listener([&st] { st.ExportProgress(); });
    Button& in = ctx.localized_button(s, "ImportProgress", "SettingsImport", {275, -240}, {270, 64}, ButtonStyle::Quiet);
    in.add_listener([&st] { st.ImportProgress(); });
    Text& note = ctx.localized_label(s, "TransferNote", "", 20, {-130, -290}, {240, 34}, palette::text_soft, TextAnchor::MiddleLeft);
    // The note is kept as its language component because its key is chosen after a transfer; it
    // starts with none. The detail beside it is free text, kept as a plain label.
    st.transferNote = note.object().get_component<LocalizedText>();
    Text& detail = f.label(s, "TransferDetail", "", 18, {300, -293}, {600, 46}, palette::text_soft, TextAnchor::MiddleLeft);
    // The detail may hold characters that look like markup, so it is shown exactly as given.
    detail.block.set_rich(false);
    st.transferDetail = &detail;
    Button& del = ctx.localized_button(s, "DelSaves", "SettingsDelete", {130, -370}, {560, 64}, ButtonStyle::Quiet);
    // The reddish tint sets the delete button apart from the quiet buttons around it.
    del.object().get_component<Image>()->set_color({1.f, 0.55f, 0.55f, 1});
    del.add_listener([&st] { st.DelSaves(); });
    // Three separate groups, so a long caption shrinks only its own kind: the row captions, the
    // toggles' labels, and the buttons, which are given by their own names and resolved to their
    // captions.
    ctx.same_text_size(s, {"UidCaption", "CheatsCaption", "FiltersCaption", "DeleteCaption"});
    ctx.same_text_size(s, {"all5s/Label", "isAllActual/Label", "FutureBanners/Label"});
    ctx.same_text_size(s, {"pluswis", "ExportProgress", "ImportProgress", "DelSaves", "SetUid"});
}

// A button with a mark at its left: its caption keeps between the mark's
// inner edge and the same distance to the right, so a caption the text
// scale grows stays centred and never runs under the mark.
void keep_clear_of_mark(Button& b, const SceneObject& mark) {
    // For a language button the mark sits at -135 and is 36 wide: 135 - 18 - 4 leaves 113 on each
    // side of the centre, so the caption gets 226. The mark must already have its final place and
    // size, and the caption must be child 0.
    const float inner = std::abs(mark.rect().local_position.x) - mark.rect().size.x / 2 - 4;
    b.object().child(0).rect().size.x = 2 * inner;
}

// A volume row: its caption, the slider and the per cent beside it.
Slider& volume_row(SceneContext& ctx, SceneObject& s, const std::string& name, const std::string& key, float y,
                   Text*& percent_out) {
    WidgetFactory& f = ctx.widgets;
    // The three names are built from one prefix, such as "effectsCaption", "effectsVolume" and
    // "effectsPercent". The size groups of this section spell them out, so a new prefix has to be
    // changed there as well.
    caption(ctx, s, name + "Caption", key, y);
    Slider& slider = f.slider(s, name + "Volume", {60, y}, 420);
    Text& percent = f.label(s, name + "Percent", "", 28, {360, y}, {120, 50}, palette::gold, TextAnchor::MiddleRight);
    percent.block.set_rich(false);
    // The label goes back through a reference to the caller's pointer, which lets each row fill a
    // different field of the settings component. Its text is empty until that component writes it.
    percent_out = &percent;
    return slider;
}

// The sound and the text: the effects' and the music's volume, the mute of
// both, and the text scale's three sizes (the current one ticked).
void build_display_section(SceneContext& ctx, SceneObject& s, Settingss& st) {
    WidgetFactory& f = ctx.widgets;
    // The effects row fills the label named for the volume in general, the music row the one for
    // the music; swapping them would show each per cent beside the wrong slider.
    Slider& effects = volume_row(ctx, s, "effects", "SettingsSound", 270, st.volumeLabel);
    effects.add_listener([&st](float) { st.seteffectsvolume(); });
    st.effectsVolume = &effects;
    Slider& music = volume_row(ctx, s, "music", "SettingsMusic", 180, st.musicLabel);
    music.add_listener([&st](float) { st.setmusicvolume(); });
    st.musicVolume = &music;
    Toggle& mute = localized_toggle(ctx, s, "mute", "SettingsMute", {130, 100});
    mute.add_listener([&st](bool) { st.setmute(); });
    st.mute = &mute;

    caption(ctx, s, "TextScaleCaption", "SettingsTextScale", -40);
    // The buttons stand at -40, 170 and 380 for the three scales; being 190 wide, they leave gaps
    // of 20.
    for (size_t i = 0; i < Settingss::k_text_scales.size(); ++i) {
        const int percent = Settingss::k_text_scales[i];
        Button& b = f.button(s, "TextScale" + std::to_string(percent), std::to_string(percent) + " %",
                             {-40.f + 210.f * float(i), -40}, {190, 64}, ButtonStyle::Quiet);
        SceneObject& mark = f.image(b.object(), "Current", f.art().icon(Icon::Check, 30, {255, 214, 120, 255}), {-68, 0},
                                    {30, 30});
        // With the mark at -68 and 30 wide, the caption keeps 68 - 15 - 4 = 49 on each side, 98 in
        // all.
        keep_clear_of_mark(b, mark);
        // The mark's index is the index of its scale in the list, so the two arrays have to stay
        // in step.
        st.textScaleMarks[i] = &mark;
        b.add_listener([&st, percent] { st.settextscale(percent); });
    }
    Text& note = ctx.localized_label(s, "TextScaleNote", "SettingsTextScaleNote", 22, {130, -125}, {760, 96}, palette::text_soft,
                                     TextAnchor::MiddleLeft);
    note.block.set_wrap(true);
    ctx.same_text_size(s, {"effectsCaption", "musicCaption", "TextScaleCaption"});
    ctx.same_text_size(s, {"effectsPercent", "musicPercent"});
    // These paths repeat the values of the scale list. If a scale changes, its path must change
    // too, or the button silently drops out of the group.
    ctx.same_text_size(s, {"TextScale100", "TextScale125", "TextScale150"});
}

void build_minigames_section(SceneContext& ctx, SceneObject& s) {
    // These names are both the objects' names and the ends of their text keys, and the function
    // that opens a door finds it by the same name.
    const char* doors[] = {"FoodCatcher", "CardMemory", "GuessGame", "Runner"};
    for (int i = 0; i < 4; ++i) {
        // The whole-number division gives the row and the remainder the column: doors 0 and 1
        // stand at height 180, doors 2 and 3 at -60, at -320 and 320 across.
        const Vec2 at{(i % 2 == 0 ? -1.f : 1.f) * k_row / 2, 180.f - 240.f * float(i / 2)};
        Button& door = ctx.localized_button(s, doors[i], std::string("Minigame") + doors[i], at, {560, 180},
                                            ButtonStyle::Quiet);
        // Each door starts closed. Opening it later sets the button's interactable flag and the
        // alpha of a canvas group on the same object, so this step has to leave such a group
        // there.
        WidgetFactory::not_yet(door);
    }
    ctx.localized_label(s, "Note", "MinigamesNote", 24, {0, -330}, {1100, 80}, palette::text_soft);
}

void build_links_section(SceneContext& ctx, SceneObject& s, Settingss& st) {
    ctx.localized_label(s, "Note", "LinksNote", 24, {0, 320}, {1100, 70}, palette::text_soft);
    struct Link {
        const char* name;
        const char* key;
        std::function<void()> press;
    };
    // The table is local, but each listener gets its own copy of the function, and the functions
    // hold just a reference to the settings component.
    const Link links[] = {{"FanDatabase", "LinksFanDatabase", [&st] { st.tosite(1); }},
                          {"FanWiki", "LinksFanWiki", [&st] { st.tosite(2); }},
                          {"YeltoArt", "LinksArtist", [&st] { st.YeltoART(); }},
                          {"PM_", "LinksStorePage", [&st] { st.PM(); }},
                          {"groupVK", "LinksGroup", [&st] { st.SubVK(); }}};
    for (int i = 0; i < 5; ++i) {
        // The gift look goes by position, so the two links with a gift must stay last in the
        // table.
        const bool gift = i >= 3;
        Button& b = ctx.localized_button(s, links[i].name, links[i].key, {0, 210.f - 110.f * float(i)}, {760, 84},
                                         gift ? ButtonStyle::Gold : ButtonStyle::Quiet);
        b.add_listener(links[i].press);
        if (gift) {
            SceneObject& caption = b.object().child(0);
            // The caption now spans -340 to 180, which leaves the right end free for the gem at
            // 205 to 245 and the amount from 245 on.
            caption.rect().size.x = 520;
            caption.rect().local_position.x = -80;
            ctx.widgets.image(b.object(), "Gem", ctx.widgets.art().icon(Icon::Gem, 40, {60, 120, 220, 255}), {225, 0},
                              {40, 40});
            ctx.widgets.label(b.object(), "Gift", "+10000", 26, {300, 0}, {110, 50}, palette::text_dark,
                              TextAnchor::MiddleLeft);
        }
    }
    // The buttons are found again by name, so a name changed in the table must be changed here
    // too, or the pointer is null and the line that hides the group's button would dereference it.
    st.YeltoArt = s.find("YeltoArt");
    st.PM_ = s.find("PM_");
    st.groupVK = s.find("groupVK");
    st.groupVK->set_active(false);  // only the panel's showing step shows it
}

// The two buttons for testers: one calls for the preferences to be cleared, the other for the
// test's own action, both on the settings component.
void build_testers_section(SceneContext& ctx, SceneObject& s, Settingss& st) {
    Text& note = ctx.localized_label(s, "Note", "TestersNote", 26, {0, 260}, {1100, 120}, palette::text_soft);
    note.block.set_wrap(true);
    Button& prefs = ctx.localized_button(s, "delpp", "TestersClearPrefs", {0, 80}, {640, 84}, ButtonStyle::Quiet);
    prefs.add_listener([&st] { st.delpp(); });
    Button& quit = ctx.localized_button(s, "testt", "TestersQuit", {0, -40}, {640, 84}, ButtonStyle::Quiet);
    quit.add_listener([&st] { st.testt(); });
    quit.object().add_component<LeavesTheGame>();
}

// A question over the menu: a title, its text, and two answers, cancel
// (1, also Esc) and confirm (0), passed to `answer`.
SceneObject& question(SceneContext& ctx, SceneObject& menu, const std::string& name, Vec2 size,
                      const std::string& title_key, const std::string& confirm_key, std::function<void(int)> answer) {
    // The layer 26 lies over the menu's canvas at 20 and under the click cover at 35. The call
    // gives the inner panel, and its parent is the whole dialog.
    SceneObject& panel = ctx.widgets.modal(menu, name, 26, size);
    SceneObject& d = *panel.parent();
    // Only the title's width follows the given size. The heights of the title and the buttons are
    // fixed and suit a panel 600 high, as both callers ask for.
    ctx.localized_label(panel, "Title", title_key, 42, {0, 220}, {size.x - 100, 64}, palette::gold);
    Button& cancel = ctx.localized_button(panel, "Cancel", "DialogCancel", {-220, -210}, {360, 84}, ButtonStyle::Quiet);
    cancel.add_listener([answer] { answer(1); });
    Button& confirm = ctx.localized_button(panel, "Confirm", confirm_key, {220, -210}, {360, 84}, ButtonStyle::Gold);
    confirm.add_listener([answer] { answer(0); });
    // A hidden dialog returns false and gives no answer, so Esc is not used up by a question that
    // is not on the screen. A visible one answers as the cancel button does.
    ClosesOnEscape::attach(&d, [answer, &d] {
        if (!d.active_self()) return false;
        answer(1);
        return true;
    });
    d.set_active(false);
    return d;
}

void build_delete_confirmation(SceneContext& ctx, SceneObject& menu, Settingss& st) {
    SceneObject& d = question(ctx, menu, "ConfirmDeleteBanner", {1100, 600}, "DeleteTitle", "DeleteConfirm",
                              [&st](int b) { st.ConfirmDelete(b); });
    // The helper returns the whole dialog, so the text has to be added to its child "Panel" to
    // stand with the title and the buttons.
    SceneObject& panel = *d.find("Panel");
    Text& body = ctx.localized_label(panel, "Text", "DeleteText", 28, {0, 40}, {980, 240});
    body.block.set_wrap(true);
    // The confirm button is found by the name the shared helper gave it.
    panel.find("Confirm")->add_component<LeavesTheGame>();
    st.ConfirmDeleteBanner = &d;
}

// The import's question: what the file would change, and the two answers.
void build_import_confirmation(SceneContext& ctx, SceneObject& menu, Settingss& st) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& d = question(ctx, menu, "ImportDialog", {1000, 600}, "ImportTitle", "ImportConfirm",
                              [&st](int b) { st.ConfirmImport(b); });
    SceneObject& panel = *d.find("Panel");
    Text& text = ctx.localized_label(panel, "Text", "ImportText", 26, {0, 135}, {900, 120});
    text.block.set_wrap(true);
    // Each entry is both the label's name and its text key. The order also fixes which slot of the
    // changes array holds the balance, the wishes and the copies.
    const char* rows[] = {"ImportBalance", "ImportWishes", "ImportCopies"};
    for (size_t i = 0; i < 3; ++i) {
        // The rows stand at 30, -30 and -90, between the question's text and the buttons.
        const float y = 30.f - 60.f * float(i);
        ctx.localized_label(panel, std::string(rows[i]), rows[i], 28, {-200, y}, {420, 50}, palette::text_soft, TextAnchor::MiddleLeft);
        Text& change = f.label(panel, std::string(rows[i]) + "Change", "", 30, {230, y}, {420, 50}, palette::gold,
                               TextAnchor::MiddleRight);
        // The amounts are written in by the settings component before the question is shown to any
        // use; until then they are empty, and markup in them is not read.
        change.block.set_rich(false);
        st.importChanges[i] = &change;
    }
    st.ImportDialog = &d;
}

void build_language_choice(SceneContext& ctx, SceneObject& menu, Settingss& st, menuandui& m) {
    WidgetFactory& f = ctx.widgets;
    ctx.localized_label(menu, "LanguageCaption", "MenuLanguage", 28, {k_column_x, -140}, {340, 50}, palette::text_soft);
    // The number picks the mark's slot and is what the hub is told, and it follows the numbering
    // of the context's text tables: 0 is Russian, 1 is English. Each caption is in its own
    // language and does not change with the choice.
    const struct {
        const char* name;
        const char* caption;
        const char* code;
        int number;
        float y;
    } languages[] = {{"Russian", "Русский", "ru_RU", 0, -210}, {"English", "English", "en_US", 1, -295}};
    for (const auto& l : languages) {
        Button& b = f.button(menu, l.name, l.caption, {k_column_x, l.y}, {340, 76}, ButtonStyle::Quiet);
        SceneObject& mark = f.image(b.object(), "Current", f.art().icon(Icon::Check, 36, {255, 214, 120, 255}), {-135, 0},
                                    {36, 36});
        keep_clear_of_mark(b, mark);
        st.languageMarks[size_t(l.number)] = &mark;
        // The context is gone once the scene is built: keep the manager itself.
        LocalizationManager* language = ctx.language;
        // The code and the number are copied because the table is gone when the press comes. The
        // new texts are loaded first, then the hub learns the number, and the marks are updated
        // last.
        b.add_listener([language, &m, &st, code = std::string(l.code), number = l.number] {
            language->LoadLocalizedText(code);
            m.selectlanguage(number);
            st.mark_language();
        });
    }
}

// Banner buttons stacked from the top of the list, the hidden ones left out.
void restack(SceneObject& list) {
    // Counts only the buttons that are shown, so a hidden one leaves no gap.
    int row = 0;
    for (size_t i = 0; i < list.child_count(); ++i) {
        SceneObject& b = list.child(i);
        if (!b.active_self()) continue;
        // The first shown button lies at -56, the next at -166, then -276, whatever their index
        // among the children.
        b.rect().local_position.y = -56.f - 110.f * float(row++);
    }
    // The list's height follows the shown buttons: three make 340, none leaves 10. Its position
    // goes back to the start, since an old scroll offset could lie beyond a list that has become
    // shorter.
    list.rect().size.y = 110.f * float(row) + 10;
    list.rect().local_position.y = 0;
}
}  // namespace

void build_side_menu(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    menuandui& m = *ctx.hub;
    SceneObject& hub = m.object();
    SceneObject& menu = f.full_screen(&hub, "menu");
    menu.add_component<Canvas>(20);
    menu.add_component<CanvasGroup>();
    menu.add_component<Image>(nullptr, Color{0.02f, 0.01f, 0.06f, 0.55f});
    // The component lives on the menu's own object, so the listeners' references to it hold as
    // long as the menu exists.
    Settingss& st = menu.add_component<Settingss>();
    ctx.settings = &st;
    // The links are copied as they stand in the context now, so the builders that set them have to
    // run earlier.
    st.bb = ctx.wallet;
    st.mau = &m;
    st.ps = ctx.rates;
    st.am = ctx.sounds;
    st.NSS = ctx.store;
    st.wsh = ctx.wishes;
    // The outside pages' addresses come from a content file, and the log is passed along for the
    // loading; both services must be present.
    st.pages = OutsidePages::load(ctx.scene.services().files->content_path(OutsidePages::file_name),
                                  *ctx.scene.services().log);
    SceneObject& plate = f.panel(menu, "Plate", {0, 0}, {1800, 1000}, 40);
    plate.get_component<Image>()->raycast_target = true;  // clicks between the controls stop here
    f.image(menu, "Divider", nullptr, {-480, -10}, {2, 880}).get_component<Image>()->set_color({1, 1, 1, 0.12f});
    ctx.localized_label(menu, "Title", "MenuTitle", 46, {k_column_x, 410}, {340, 70}, palette::gold);

    // The sections all fill this one area at the same place, so no more than one should be active
    // at rest.
    SceneObject& area = f.object(&menu, "Sections", k_sections_at, k_section_size);
    SceneObject& settings = section(ctx, area, "Settings", "SettingsTitle");
    SceneObject& display = section(ctx, area, "Display", "MenuDisplay");
    SceneObject& minigames = section(ctx, area, "Minigames", "MenuMinigames");
    SceneObject& links = section(ctx, area, "Links", "MenuLinks");
    SceneObject& testers = section(ctx, area, "Testers", "TestersTitle");
    build_settings_section(ctx, settings, st);
    build_display_section(ctx, display, st);
    build_minigames_section(ctx, minigames);
    build_links_section(ctx, links, st);
    build_testers_section(ctx, testers, st);

    Button& first = tab(ctx, menu, st, "TabSettings", "MenuSettings", 300, settings);
    tab(ctx, menu, st, "TabDisplay", "MenuDisplay", 210, display);
    Button& mg = tab(ctx, menu, st, "TabMinigames", "MenuMinigames", 120, minigames);
    tab(ctx, menu, st, "TabLinks", "MenuLinks", 30, links);
    tab(ctx, menu, st, "TabTesters", "TestersTitle", -60, testers);
    // The opening state is set by hand, without a tab press: the section is shown, recorded as the
    // current one and its tab highlighted. All three must name the same section, or the first
    // switch would start from the wrong one.
    settings.set_active(true);
    st.nowinsettings = &settings;
    st.setingsbut(&first.object());
    // Entry 0 is the section, where the doors are looked up when they are opened; entry 1 is its
    // tab.
    m.ForMG = {&minigames, &mg.object()};

    build_language_choice(ctx, menu, st, m);
    Button& close = ctx.localized_button(menu, "Close", "DialogClose", {k_column_x, -410}, {340, 76}, ButtonStyle::Gold);
    // The hub's menu pointer is read at the press and not now, since it is set only further down.
    close.add_listener([&m] { m.openandclosemenu(m.menu); });
    // The language buttons share the tabs' text size, so this has to come after they are built.
    ctx.same_text_size(menu, {"TabSettings", "TabDisplay", "TabMinigames", "TabLinks", "TabTesters", "Russian", "English",
                              "Close"});
    build_delete_confirmation(ctx, menu, st);
    build_import_confirmation(ctx, menu, st);
    // Hidden only once it is complete; the hub gets the pointers to the menu and its settings
    // right after.
    menu.set_active(false);
    m.menu = &menu;
    m.sett = &st;

    // The hub's banner list must already be there with its buttons, as it is measured and stacked
    // below.
    SceneObject& list = m.viewportbanners->child(0);
    st.BannersSel = &list;
    // The settings component gets the stacking as a function, to be run again when a filter shows
    // or hides banners. The call after it stacks the list as it is at the start.
    st.restack_banners = [&list] { restack(list); };
    restack(list);
    ctx.store->sett = &st;
    // The player's settings stand on an object of their own and not on the menu, which starts
    // inactive.
    ctx.scene.create("PlayerSettings").add_component<PlayerSettings>().panel = &st;

    SceneObject& protect = f.full_screen(&hub, "protect");
    // Layer 35 puts the cover over the menu at 20 and its questions at 26, but under the save
    // notice at 40, which can still be answered.
    protect.add_component<Canvas>(35);
    protect.add_component<Image>(nullptr, Color{0, 0, 0, 0.001f});  // catches clicks, shows nothing
    protect.set_active(false);
    m.protect = &protect;
}

// Gives the settings component a minigame's menu and makes its door live. The side menu must be
// built first. Call it once for each door: a second call would add a second listener, and one
// press would then load the game twice.
void open_minigame_door(SceneContext& ctx, MinigameDoor door, MinigameMenuLink& menu) {
    Settingss& st = *ctx.settings;
    // The door's number indexes all three tables, so they must keep the enum's order. Number 3,
    // for example, is the door "Runner", the link FifG and the call LoadFifthGame.
    const char* names[] = {"FoodCatcher", "CardMemory", "GuessGame", "Runner"};
    MinigameMenuLink** links[] = {&st.FG, &st.TG, &st.FoG, &st.FifG};
    void (Settingss::*loads[])() = {&Settingss::LoadFirstGame, &Settingss::LoadThirdGame, &Settingss::LoadFouthGame,
                                    &Settingss::LoadFifthGame};
    const size_t i = size_t(door);
    *links[i] = &menu;
    // The door is looked up in the minigames section by name and used without a check, so the
    // names here have to match those the section was built with.
    SceneObject* o = ctx.hub->ForMG[0]->find(names[i]);
    Button& b = *o->get_component<Button>();
    b.is_interactable = true;
    o->get_component<CanvasGroup>()->alpha = 1;
    // The link was stored above before the door gets its listener, so a press finds the menu in
    // place. The member function pointer is copied, as the table is local.
    b.add_listener([&st, load = loads[i]] { (st.*load)(); });
}

}  // namespace gw
