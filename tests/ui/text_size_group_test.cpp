// Labels in a row share one size at a larger text scale: the one with the
// least room sets it, a text or scale change works it out again, a hidden
// member has no say, and at 100 % every label is as it was.
#include <gtest/gtest.h>

#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "platform/text_rasterizer.hpp"
#include "ui/text_size_group.hpp"

namespace gw {
namespace {

// Each character takes its size in width; a label shrinks until it fits.
class WidthRasterizer : public TextRasterizer {
public:
    bool rasterize(const TextBlock&, int, int, Bitmap&) override { return false; }
    TextLayout layout(const TextBlock& block, int max_width, int, float) override {
        TextLayout out;
        const int chars = std::max<int>(1, int(block.text().size()));
        out.font_size = std::max(block.min_font_size(), std::min(block.shown_font_size(), max_width / chars));
        return out;
    }
};

class TextSizeGroupTest : public testing::Test {
protected:
    TextSizeGroupTest() {
        SceneObject& row = scene.create("row");
        row.rect().size = {1000, 100};
        for (const char* name : {"A", "B", "C"}) {
            SceneObject& o = row.add_child(name);
            o.rect().size = {300, 60};
            labels.push_back(&o.add_component<Text>("", 20));
        }
        labels[0]->set_text("Go");           // room for far more than 30
        labels[1]->set_text("Twelve chars");  // room for 25
        labels[2]->set_text("Esc");
        group = &row.add_component<TextSizeGroup>();
        group->members = labels;
        group->text = &text;
        scene.start();
    }
    ~TextSizeGroupTest() override { TextBlock::set_text_scale(1); }
    void frame() {
        scene.layout();
        group->update();
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const Text* t : labels) out.push_back(t->block.shown_font_size());
        return out;
    }

    TestServices ts;
    Scene scene{ts.services()};
    WidthRasterizer text;
    std::vector<Text*> labels;
    TextSizeGroup* group = nullptr;
};

TEST_F(TextSizeGroupTest, TheMemberWithTheLeastRoomSetsTheSizeOfAll) {
    frame();
    EXPECT_EQ(shown(), (std::vector<int>{20, 20, 20})) << "100 %: as they are";
    TextBlock::set_text_scale(1.5f);
    frame();
    EXPECT_EQ(shown(), (std::vector<int>{25, 25, 25}));
    labels[1]->set_text("Six ch");  // room for 50: the 150 % size, 30
    frame();
    EXPECT_EQ(shown(), (std::vector<int>{30, 30, 30}));
    labels[1]->set_text("A much longer text");  // room for 16, below its own 20
    labels[1]->object().set_active(false);      // hidden: no say
    frame();
    EXPECT_EQ(shown(), (std::vector<int>{30, 30, 30}));
    labels[1]->object().set_active(true);
    frame();
    EXPECT_EQ(shown(), (std::vector<int>{20, 20, 20})) << "never below their own size";
    TextBlock::set_text_scale(1);
    frame();
    EXPECT_EQ(shown(), (std::vector<int>{20, 20, 20}));
    for (const Text* t : labels) EXPECT_EQ(t->block.size_cap(), 0);
}

}  // namespace
}  // namespace gw
