// The wheel over a list scrolls it, even when a button of the list lies
// under the pointer, and stays within the content's bounds.
#include "platform/button.hpp"
#include "platform/image.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "scene_fixture.hpp"

namespace gw::test {
namespace {

// Builds a 200 by 300 list at the canvas centre with content 600 high, so it can scroll by 300,
// and turns the wheel at a fixed point near its top. The tests then read which component took the
// wheel and how far it moved. SetUp runs one frame after the start, and each wheel turn is queued
// and then applied by a frame of its own.
class ScrollViewTest : public SceneTest {
protected:
    void SetUp() override {
        SceneObject& viewport = scene.create("List");
        viewport.rect().size = {200, 300};
        viewport.add_component<Image>();
        list = &viewport.add_component<ScrollView>();
        SceneObject& content = viewport.add_child("Content");
        content.rect().anchor_min = {0, 1};
        content.rect().anchor_max = {1, 1};
        content.rect().pivot = {0.5f, 1};
        content.rect().size = {0, 600};
        list->content = &content;
        SceneObject& row = content.add_child("Row");
        // The list's top edge is at y = 390, so the wheel point at y = 420 lies 30 below it. The
        // row covers 25 to 125 below that edge and is therefore under the pointer at offset 0.
        row.rect().anchor_min = row.rect().anchor_max = {0.5f, 1};
        row.rect().local_position = {0, -75, 0};
        row.rect().size = {180, 100};
        row.add_component<Image>();
        row.add_component<Button>().add_listener([this] { ++clicks; });
        scene.start();
        step();
    }
    void wheel(float notches) {
        scene.input().queue_pointer({PointerEvent::Type::Wheel, {960, 420}, notches});
        step();
    }
    ScrollView* list = nullptr;
    int clicks = 0;
};

TEST_F(ScrollViewTest, WheelOverARowScrollsTheListWithinItsBounds) {
    EXPECT_FLOAT_EQ(list->max_offset(), 300);
    wheel(-1);  // down one notch, with the row under the pointer
    EXPECT_FLOAT_EQ(list->offset(), 120);
    // One notch moved the list by 120, so five more would reach 720; the offset stops at 300. Ten
    // notches back stop at 0 in the same way.
    wheel(-5);
    EXPECT_FLOAT_EQ(list->offset(), 300);
    wheel(10);
    EXPECT_FLOAT_EQ(list->offset(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ASliderUnderThePointerTakesTheWheelFirst) {
    SceneObject& s = list->content->add_child("Slider");
    s.rect().anchor_min = s.rect().anchor_max = {0.5f, 1};
    s.rect().local_position = {0, -30, 0};  // right under the pointer
    s.rect().size = {180, 40};
    s.add_component<Image>();
    Slider& slider = s.add_component<Slider>();
    slider.whole_numbers = true;
    slider.max_value = 10;
    step();
    wheel(1);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_FLOAT_EQ(list->offset(), 0);
}

}  // namespace
}  // namespace gw::test
