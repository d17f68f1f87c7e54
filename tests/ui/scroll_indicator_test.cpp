// The scroll bar of a scrolling view: its thumb is as long, against the
// track, as the view against the content, sits at the top when the view
// is, at the bottom when it is scrolled to the end, and is gone while the
// content fits the view.
#include <gtest/gtest.h>

#include "../platform/scene_fixture.hpp"
#include "platform/image.hpp"
#include "platform/scroll_view.hpp"
#include "ui/scroll_indicator.hpp"

namespace gw::test {
namespace {

class ScrollIndicatorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneObject& viewport = scene.create("List");
        viewport.rect().size = {200, 300};
        viewport.add_component<Image>();
        view = &viewport.add_component<ScrollView>();
        content = &viewport.add_child("Content");
        content->rect().anchor_min = {0, 1};
        content->rect().anchor_max = {1, 1};
        content->rect().pivot = {0.5f, 1};
        content->rect().size = {0, 1200};
        view->content = content;
        SceneObject& bar = scene.create("Bar");
        bar.rect().size = {8, 300};
        thumb = &bar.add_child("Thumb");
        thumb->rect().anchor_min = thumb->rect().anchor_max = thumb->rect().pivot = {0.5f, 1};
        ScrollIndicator& indicator = bar.add_component<ScrollIndicator>();
        indicator.view = view;
        indicator.thumb = thumb;
        scene.start();
        step(2);  // the bar reads the boxes the first frame laid out
    }
    ScrollView* view = nullptr;
    SceneObject* content = nullptr;
    SceneObject* thumb = nullptr;
};

TEST_F(ScrollIndicatorTest, ThumbShowsTheShareInSightAndWhere) {
    ASSERT_TRUE(thumb->active_self());
    EXPECT_FLOAT_EQ(thumb->rect().size.y, 75);  // 300 of 1200 in sight
    EXPECT_FLOAT_EQ(thumb->rect().local_position.y, 0);
    view->set_offset(450);  // half way
    step(2);
    EXPECT_FLOAT_EQ(thumb->rect().local_position.y, -112.5f);
    view->set_offset(900);  // the end
    step(2);
    EXPECT_FLOAT_EQ(thumb->rect().local_position.y, -225);

    content->rect().size.y = 250;  // all of it fits
    step(2);
    EXPECT_FALSE(thumb->active_self());
}

}  // namespace
}  // namespace gw::test
