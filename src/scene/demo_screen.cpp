/*
 * Puts the demo scene together: systems and camera, then a canvas with two panels, then a dialog
 * on a canvas of its own. The widgets do nothing themselves; their listeners hold a reference to
 * one DemoController, which must outlive them and which acts on the dialog and the sounds. This
 * code fills in the controller's pointers as the objects come into being, so the order of the
 * building steps matters.
 */
#include "scene/demo_screen.hpp"

#include "platform/audio_source.hpp"
#include "platform/camera.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "scene/demo_controller.hpp"
#include "scene/game_assets.hpp"
#include "scene/widget_factory.hpp"
#include "ui/kinetra.hpp"
#include "ui/screenshot_helper.hpp"
#include "ui/audio_manager.hpp"

namespace gw {

namespace {
// Centred at -470 and 760 wide, it covers x from -850 to -90; the showcase panel mirrors it from
// 90 to 850, which leaves a gap of 180 between them.
void build_controls_panel(WidgetFactory& w, SceneObject& canvas, DemoController& demo) {
    SceneObject& panel = w.panel(canvas, "Controls", {-470, -60}, {760, 560});
    w.label(panel, "Heading", "<b>Controls</b>  <color=#B9A8FF><size=30>Элементы управления</size></color>", 40,
            {0, 228}, {700, 60});
    Toggle& sound = w.toggle(panel, "SoundToggle", "Sound effects / Звуки", {-40, 130});
    // Has to agree with the controller's m_sound_on, which also starts true, or the switch would
    // show the wrong state until its first change. The listener is added afterwards, so this first
    // value does not reach the controller.
    sound.set_is_on(true, false);
    sound.add_listener([&demo](bool on) { demo.set_sound(on); });
    w.label(panel, "VolumeLabel", "Volume / Громкость", 30, {-150, 50}, {380, 50}, palette::text_light, TextAnchor::MiddleLeft);
    Slider& volume = w.slider(panel, "Volume", {190, 50}, 280);
    // The same start as the controller's m_volume. If one changes, change the other, since
    // switching the sound off and on applies m_volume and not the slider's position.
    volume.set_value(0.8f, false);
    volume.add_listener([&demo](float v) { demo.set_volume(v); });
    w.input_field(panel, "Name", "Your name in the stars…", {0, -50}, {640, 72}, 24);
    Button& chime = w.button(panel, "Chime", "Play a chime  ♪", {0, -170}, {420, 84}, ButtonStyle::Quiet);
    chime.add_listener([&demo] { demo.play_chime(); });
}

void build_showcase_panel(WidgetFactory& w, SceneObject& canvas, DemoController& demo) {
    SceneObject& panel = w.panel(canvas, "Showcase", {470, -60}, {760, 560});
    w.label(panel, "Heading", "<b>Tonight's wish</b>  <color=#B9A8FF><size=30>Желание этой ночи</size></color>", 40,
            {0, 228}, {700, 60});
    // Steps of 70 from -140 give -140, -70, 0, 70 and 140: a row centred on the panel, with 14
    // units between stars 56 wide.
    for (int i = 0; i < 5; ++i)
        w.image(panel, "Star" + std::to_string(i), w.art().icon(Icon::Star, 56, {255, 206, 96, 255}),
                {float(-140 + 70 * i), 140}, {56, 56});
    w.image(panel, "Gem", w.art().icon(Icon::Gem, 72, {120, 190, 255, 255}), {-270, 40}, {72, 72});
    w.label(panel, "Wallet", "<color=#FFD27A><b>1600</b></color> Gleamstones · <color=#9FD4FF>самоцветов</color>", 30,
            {40, 40}, {540, 60}, palette::text_light, TextAnchor::MiddleLeft);
    w.label(panel, "Odds",
            "A <color=#FFB347><b>five-star</b></color> comes at most every <b>90</b> wishes.\n"
            "<color=#C8B6FF>Пятизвёздочный</color> приходит не позже <b>90</b>-го желания.",
            28, {0, -60}, {680, 110});
    Button& open = w.button(panel, "OpenDialog", "Make a wish", {0, -190}, {420, 90});
    // The dialog is not built yet at this point. The listener holds the controller and looks up
    // its dialog pointer only when clicked.
    open.add_listener([&demo] { demo.open_dialog(); });
}

// Builds the dialog hidden and returns it, leaving the caller to store it in the controller. The
// dim layer is created before the window so that the window lies over it and its button gets the
// clicks.
SceneObject& build_dialog(WidgetFactory& w, SceneObject& canvas, DemoController& demo) {
    SceneObject& dialog = w.full_screen(&canvas, "Dialog");
    // Sorts above the main canvas, which uses 0, so the dialog covers both panels.
    dialog.add_component<Canvas>(10);
    dialog.add_component<CanvasGroup>();
    SceneObject& dim = w.full_screen(&dialog, "Dim");
    dim.add_component<Image>(nullptr, Color{0.02f, 0.01f, 0.06f, 0.72f});  // catches every click under the dialog
    SceneObject& window = w.panel(dialog, "Window", {0, 0}, {1040, 660}, 36);
    w.image(window, "Glow", w.art().glow(360, {255, 210, 120, 120}), {0, 190}, {360, 360});
    w.image(window, "Star", w.art().icon(Icon::Star, 120, {255, 214, 110, 255}), {0, 190}, {120, 120});
    w.label(window, "Title", "<size=56><color=#FFD27A><b>A wish awaits</b></color></size>\n<color=#C8B6FF>Желание ждёт</color>",
            40, {0, 45}, {900, 150});
    w.label(window, "Body",
            "The sky is clear tonight. Close this window with the button or Esc.\n"
            "Небо сегодня ясное. Закройте окно кнопкой или клавишей Esc.",
            26, {0, -100}, {960, 110});
    Button& close = w.button(window, "Close", "Close", {0, -245}, {300, 80});
    close.add_listener([&demo] { demo.close_dialog(); });
    // It must start hidden: open_dialog returns at once when the dialog is already active, and
    // would neither play its sound nor pop the window in.
    dialog.set_active(false);
    demo.window = &window;
    return dialog;
}
}  // namespace

void build_demo_screen(Scene& scene, GameAssets& assets) {
    WidgetFactory w(scene, assets.art);

    // Always-present systems first: their awake runs before any screen's.
    SceneObject& systems = scene.create("Systems");
    systems.add_component<Kinetra>();
    systems.add_component<AudioSource>();
    auto& sounds = systems.add_component<audioManager>();
    // Comes before the next line reads interface_sounds, so that the manager is given the finished
    // set.
    assets.finish_clips_and_sounds();
    sounds.sounds = assets.interface_sounds;

    SceneObject& camera = scene.create("Main Camera");
    camera.set_tag("MainCamera");
    camera.add_component<Camera>();
    camera.add_component<ScreenshotHelper>();

    SceneObject& canvas = w.full_screen(nullptr, "demo");
    canvas.add_component<Canvas>(0);
    auto& demo = canvas.add_component<DemoController>();
    demo.sounds = &sounds;
    SceneObject& backdrop = w.full_screen(&canvas, "Backdrop");
    // The picture fills the screen, so it is kept out of click handling and leaves the clicks to
    // the widgets.
    backdrop.add_component<Image>(assets.art.backdrop(1920, 1080)).raycast_target = false;

    w.label(canvas, "Title", "<size=110><color=#FFD27A><b>Gleamwish</b></color></size>", 110, {0, 400}, {1400, 140});
    w.label(canvas, "Subtitle", "Wishes under a quiet sky  ·  <color=#C8B6FF>Желания под тихим небом</color>", 40,
            {0, 300}, {1400, 60}, {0.9f, 0.88f, 0.98f, 1});
    build_controls_panel(w, canvas, demo);
    build_showcase_panel(w, canvas, demo);
    w.label(canvas, "Footer", "F11 fullscreen  ·  F12 screenshot  ·  Esc closes the dialog", 26, {0, -480},
            {1400, 40}, {0.75f, 0.72f, 0.88f, 1});
    // Both awake and open_dialog use this pointer without checking it, so it has to be set before
    // the scene starts and before a click is handled.
    demo.dialog = &build_dialog(w, canvas, demo);

    w.frame_time_display();
}

}  // namespace gw
