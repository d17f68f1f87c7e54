// The monkey presses only what a player could: a shown, interactable
// control that a press at its centre reaches, found again by its path;
// and it turns the wheel over lists and sliders the wheel reaches.
#include <gtest/gtest.h>

#include <set>

#include "app/control_picker.hpp"
#include "platform/leaves_the_game.hpp"
#include "platform/button.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/pointer_click_handler.hpp"
#include "platform/scene.hpp"
#include "platform/scroll_view.hpp"
#include "platform/seeded_random.hpp"
#include "platform/slider.hpp"
#include "platform/test_services.hpp"
#include "platform/toggle.hpp"

namespace gw::test {
namespace {

class ControlPickerTest : public testing::Test {
protected:
    // What many picks come up with: in time, every pressable control.
    std::set<std::string> picks(ControlPicker& picker, ControlPicker::Use use = ControlPicker::Use::Press) {
        SeededRandom random(7);
        std::set<std::string> picked;
        for (int i = 0; i < 200; ++i)
            if (const auto path = picker.pick(random, use)) picked.insert(*path);
        return picked;
    }
    // A widget at pos (from the canvas centre) on the full-canvas root.
    SceneObject& widget(const std::string& name, Vec2 pos, SceneObject* parent = nullptr) {
        SceneObject& o = scene.create(name, parent ? parent : &ui);
        o.rect().local_position = {pos.x, pos.y, 0};
        o.rect().size = {120, 80};
        o.add_component<Image>();
        return o;
    }
    Button& button(const std::string& name, Vec2 pos, SceneObject* parent = nullptr) {
        return widget(name, pos, parent).add_component<Button>();
    }

    TestServices ts;
    Scene scene{ts.services()};
    SceneObject& ui = [this]() -> SceneObject& {
        SceneObject& o = scene.create("ui");
        o.rect().size = {1920, 1080};
        return o;
    }();
};

TEST_F(ControlPickerTest, OnlyControlsAPressAtTheirCentreReaches) {
    button("Open", {-700, -300});
    button("Hidden", {-500, -300}).object().set_active(false);
    button("Dimmed", {-300, -300}).is_interactable = false;
    button("Covered", {-100, -300});
    widget("Veil", {-100, -300});  // a picture laid over it catches the press
    SceneObject& group = widget("Group", {100, -300});
    group.add_component<CanvasGroup>().interactable = false;
    button("Inside", {0, 0}, &group);
    button("Twin", {300, -300});
    button("Twin", {500, -300});  // script mode's path finds the first one
    button("Away", {1100, 0});    // off the canvas
    SceneObject& list = widget("List", {-700, 200});
    list.add_component<ScrollView>();
    button("Row", {0, 0}, &list);  // the wheel over a row scrolls its list
    widget("Shelf", {-700, 400}).add_component<ScrollView>();
    widget("Lid", {-700, 400});
    widget("Card", {-400, 200}).add_component<PointerClickHandler>([] {});
    widget("Switch", {-100, 200}).add_component<Toggle>();
    widget("Volume", {200, 200}).add_component<Slider>();
    button("Quit", {500, 200}).object().add_component<LeavesTheGame>();  // would end the run

    ControlPicker picker(scene);
    SeededRandom random(7);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(picker.pick(random));  // some control is always found
    EXPECT_EQ(picks(picker), (std::set<std::string>{"ui/Open", "ui/Twin", "ui/List/Row", "ui/Card", "ui/Switch", "ui/Volume"}));
    // The wheel: lists and sliders it reaches; a list under a lid it does not.
    EXPECT_EQ(picks(picker, ControlPicker::Use::Wheel), (std::set<std::string>{"ui/List", "ui/Volume"}));
}

TEST_F(ControlPickerTest, NothingWhenEveryControlIsCovered) {
    button("Buy", {0, 0});
    button("Cancel", {200, 0});
    SceneObject& veil = widget("Veil", {0, 0});
    veil.rect().size = {1920, 1080};
    ControlPicker picker(scene);
    EXPECT_EQ(picks(picker), std::set<std::string>{});
    // The veil lifted, the buttons are pressable again.
    veil.set_active(false);
    EXPECT_EQ(picks(picker), (std::set<std::string>{"ui/Buy", "ui/Cancel"}));
}

}  // namespace
}  // namespace gw::test
