// The detail view: markers revealed by the copy count on the frame clock,
// the description's short hiding, the icon variant on the markers, and
// items whose texts are missing.
#include <cmath>

#include "catalogue/object_img.hpp"
#include "collection_fixture.hpp"
#include "i18n/localized_text.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"

namespace gw::test {
namespace {

using elem = ObjectSprites::elem;

// Reads the icon table of the running scene, so call it after begin().
SpritePtr icon_of(elem e) { return ObjectImg::Instance()->elements[size_t(e)]; }

// The first copy earns no marker, so sum - 1 markers are shown and never more than six: 7 and 20
// copies both give six. A single copy shows nonConst instead.
TEST_F(CollectionTest, MarkersAppearByCopyCount) {
    begin();
    const struct {
        int32_t sum;
        int shown;
    } rows[] = {{1, 0}, {2, 1}, {7, 6}, {20, 6}};
    // The view is not closed between rows, so each SetInfo must also undo the markers and timers
    // of the row before it.
    for (const auto& row : rows) {
        detail->SetInfo(nullptr, nullptr, icon_of(elem::Pyro), "Emberlyn", row.sum);
        // The frame (counted from the opening) in which each marker starts to grow.
        std::vector<int> grew(6, -1);
        // The last marker starts by frame 51 at the latest, which leaves it 39 of the 90 frames to
        // finish growing.
        for (int frame = 1; frame <= 90; ++frame) {
            step();
            for (size_t i = 0; i < 6; ++i)
                if (grew[i] < 0 && detail->_const[i]->rect().local_scale.x > 0) grew[i] = frame;
        }
        EXPECT_EQ(detail->nonConst->active_self(), row.sum == 1) << "sum " << row.sum;
        for (int i = 0; i < 6; ++i) {
            const RectTransform& r = detail->_const[size_t(i)]->rect();
            if (i >= row.shown) {
                EXPECT_EQ(grew[size_t(i)], -1) << "sum " << row.sum << " marker " << i;
                EXPECT_EQ(r.local_scale.x, 0) << "sum " << row.sum << " marker " << i;
                continue;
            }
            // 250 ms is 15 frames, 100 ms is 6; a wait may end one frame late.
            const int expected = 15 + 6 * i;
            EXPECT_GE(grew[size_t(i)], expected) << "sum " << row.sum << " marker " << i;
            // Each wait can add one late frame and the waits follow one another, so the slack
            // grows with the marker: marker 2 may start in frames 27 to 30.
            EXPECT_LE(grew[size_t(i)], expected + 1 + i) << "sum " << row.sum << " marker " << i;
            EXPECT_NEAR(r.local_scale.x, 1, 1e-3) << "sum " << row.sum << " marker " << i;
            // A quaternion and its negative are the same rotation, so w of either 1 or -1 means
            // the marker has come to rest upright.
            EXPECT_NEAR(std::abs(r.local_rotation.w), 1, 1e-4) << "sum " << row.sum << " marker " << i;
        }
    }
}

TEST_F(CollectionTest, DescriptionIsHiddenForTwentyFiveMilliseconds) {
    begin();
    detail->SetInfo(nullptr, nullptr, icon_of(elem::Hydro), "Emberlyn", 1);
    EXPECT_TRUE(view->active_self());
    // The hiding happens inside SetInfo itself, before any frame runs.
    EXPECT_FALSE(detail->charInfo->active_self());
    step();  // 17 ms
    EXPECT_FALSE(detail->charInfo->active_self());
    step();  // 33 ms
    EXPECT_TRUE(detail->charInfo->active_self());
}

TEST_F(CollectionTest, GeoMarkersShowVariantSixAndTheIconsShowTheIconItself) {
    begin();
    const SpritePtr geo = icon_of(elem::Geo);
    ASSERT_EQ(geo->name, "Element_Geo");
    detail->SetInfo(nullptr, nullptr, geo, "Boruk", 3);
    // All six markers get the variant picture, including the four that three copies do not reveal.
    for (SceneObject* marker : detail->_const)
        EXPECT_EQ(marker->child(0).get_component<Image>()->sprite, variants[6]);
    EXPECT_EQ(detail->element->sprite, geo);
    EXPECT_EQ(detail->element2->sprite, geo);
    // Anemo has variant 0 by its name, while a null icon gets it as the fallback.
    EXPECT_EQ(detail->Elemfp(icon_of(elem::Anemo)), variants[0]);
    EXPECT_EQ(detail->Elemfp(nullptr), variants[0]);
}

TEST_F(CollectionTest, AnItemWithoutTextsShowsItsKeys) {
    begin();
    detail->SetInfo(nullptr, nullptr, icon_of(elem::Pyro), "Emberlyn", 1);
    const std::string known = text_of(*detail->charInfo);
    // If the known item also showed its bare key, the checks below would prove nothing about
    // missing texts.
    ASSERT_NE(known, "EmberlynDet");

    detail->SetInfo(nullptr, nullptr, icon_of(elem::Pyro), "Nobody", 2);
    // Three frames are 50 ms, past the 25 ms for which the description is hidden.
    step(3);
    EXPECT_EQ(text_of(*detail->charName), "Nobody");
    EXPECT_EQ(text_of(*detail->charInfo), "NobodyDet");
    EXPECT_TRUE(ts.log.contains("Localized text with key \"Nobody\" not found"));
    EXPECT_TRUE(ts.log.contains("Localized text with key \"NobodyDet\" not found"));
}

}  // namespace
}  // namespace gw::test
