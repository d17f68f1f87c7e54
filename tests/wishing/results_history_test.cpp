// The recording step's history entries and counters, the results panel's
// cells for a sorted ten-wish, and the close that ends every wish and
// counts toward an interstitial.
#include "wishing_fixture.hpp"

#include "catalogue/element_variant.hpp"
#include "catalogue/object_sprites.hpp"
#include "i18n/localized_text.hpp"
#include "platform/image.hpp"

namespace gw::test {
namespace {

class ResultsAndHistory : public WishingTest {
protected:
    void SetUp() override {
        (*bb->molwish)[0] = 100;
        begin();
    }
    // at() throws when the banner has no history yet, so a missing record stops the test and does
    // not read as an empty list.
    const std::vector<DroppedItemProp>& history() { return story->bannersDrops.at(kBanner).droppedItemProps; }
    // Reads the number of copies owned from the item's own object in the scene, where the
    // recording step adds to it.
    int32_t copies(const std::string& item) {
        return scene.find("items/" + item)->get_component<ObjectSprites>()->sum;
    }
    // Child 0 of the panel holds the cells in display order, and child 0 of each cell is its card.
    SceneObject& cell(size_t i) { return fp->finalpanel->child(0).child(i).child(0); }
    // A missing image or sprite gives an empty name, so the comparison fails with a message and
    // does not crash.
    static std::string sprite_of(SceneObject& o) {
        const Image* image = o.get_component<Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    // Leaves the hub ready for another wish, so it can be called in a row. The purse must still
    // hold a wish, or the button would open the purchase dialog.
    void single_wish(const std::vector<int>& d) {
        script({d});
        hub->onewishbutton();
        play_to_end(false);
    }
};

TEST_F(ResultsAndHistory, EveryDrawIsRecordedWithItsNumbersAndColours) {
    std::vector<std::vector<int>> d = {draw::three(0), draw::four(1), draw::three(1), draw::five(0)};
    for (int i = 0; i < 6; ++i) d.push_back(draw::three(2));
    script(d);
    hub->tenwishbutton();
    // The entries are complete right after the press, before any card has been shown, so a
    // presentation cut short loses none of them.
    ASSERT_EQ(history().size(), 10u);
    // The count includes the draw itself: the five-star at the fourth wish reads 4, and the wish
    // after it starts again at 1.
    const char* since_five[] = {"1", "2", "3", "4", "1", "2", "3", "4", "5", "6"};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(history()[i].numberOfWish, std::to_string(i + 1)) << i;
        EXPECT_EQ(history()[i].fromFiveStar, since_five[i]) << i;
    }
    EXPECT_EQ(history()[3].key, "five_0");
    EXPECT_EQ(history()[3].type, "character");
    EXPECT_EQ(history()[0].type, "weapon");
    const Color gold = to_color({150, 80, 30, 255}), violet = to_color({130, 60, 190, 255}),
                grey = to_color({100, 100, 100, 255});
    EXPECT_EQ(history()[3].textColor, (std::array<Color, 2>{gold, gold}));
    EXPECT_EQ(history()[1].textColor, (std::array<Color, 2>{violet, grey}));
    EXPECT_EQ(history()[2].textColor, (std::array<Color, 2>{grey, grey}));
    EXPECT_EQ(copies("three_2"), 6);
    EXPECT_EQ(copies("five_0"), 1);
    EXPECT_EQ(dl->countpulls[kBanner], 10);
    // Six wishes have followed the five-star, so the next one will be the seventh.
    EXPECT_EQ(w->fivestarcount[kBanner], 6);
    // The collection is saved once for each draw, the banner's data once for the whole wish, and
    // the file is written last, when the rest is in place.
    EXPECT_EQ(saves.count("SaveCollection"), 10u);
    // The recording cursors are back at zero once the ten are stored, so the next wish starts from
    // its own first item.
    EXPECT_EQ(w->idobjs, (std::array<int32_t, 5>{}));
    EXPECT_EQ(saves.calls.back(), "SaveInFile");
    EXPECT_EQ(saves.count("SaveDL " + std::to_string(kBanner)), 1u);

    play_to_end(true);
    click(fp->finalpanel->child(1));
    // An off-banner four-star as the eleventh wish: 6 + 1 = 7 since the five-star, and its key
    // comes from the "fourb" list.
    single_wish(draw::four_off(0));
    ASSERT_EQ(history().size(), 11u);
    EXPECT_EQ(history()[10].numberOfWish, "11");
    EXPECT_EQ(history()[10].fromFiveStar, "7") << "a four-star does not restart the count";
    EXPECT_EQ(history()[10].key, "fourb_0");
}

TEST_F(ResultsAndHistory, PanelShowsFiveStarsThenFourStarsThenThreeStarsEachInDrawOrder) {
    // The second draw is an off-banner five-star, so the next five-star is guaranteed to be the
    // featured one and its entry is only two numbers. If the wish asked for more or fewer, the
    // draws after it would be read out of step; the check on remaining() confirms the count.
    script({draw::three(0), draw::five_off(1), draw::four(1), draw::three(1), {0, 0} /* guaranteed featured five-star */,
            draw::four(0), draw::three(2), draw::four(0), draw::three(0), draw::three(1)});
    hub->tenwishbutton();
    ASSERT_EQ(ts.random.remaining(), 0u);
    play_to_end(true);
    ASSERT_TRUE(fp->finalpanel->active_self());
    EXPECT_EQ(last_sound(), "ui11");
    // Code 0 is a featured five-star, 1 an off-banner one, 2 a four-star and 4 a three-star. The
    // order goes by code first, so five_0, the fifth draw, comes before fiveb_1, the second.
    EXPECT_EQ(dl->droped, (std::array<int32_t, 10>{0, 1, 2, 2, 2, 4, 4, 4, 4, 4})) << "sorted in place";

    struct Cell {
        const char* art;
        const char* stars;
        const char* background;
        const char* name;
        ObjectSprites::elem element;
    };
    using E = ObjectSprites::elem;
    // Within one code the draw order holds: four_1 was drawn before the two four_0, and the
    // three-stars keep their order 0, 1, 2, 0, 1. Both kinds of five-star get the gold background;
    // the others share the plain one.
    const Cell cells[] = {
        {"five_0_art", "stars5", "cell_gold", "five_0", E::Cryo},      {"fiveb_1_art", "stars5", "cell_gold", "fiveb_1", E::Claymore},
        {"four_1_art", "stars4", "cell_plain", "four_1", E::Hydro},    {"four_0_art", "stars4", "cell_plain", "four_0", E::Pyro},
        {"four_0_art", "stars4", "cell_plain", "four_0", E::Pyro},     {"three_0_art", "stars3", "cell_plain", "three_0", E::Sword},
        {"three_1_art", "stars3", "cell_plain", "three_1", E::Sword},  {"three_2_art", "stars3", "cell_plain", "three_2", E::Sword},
        {"three_0_art", "stars3", "cell_plain", "three_0", E::Sword},  {"three_1_art", "stars3", "cell_plain", "three_1", E::Sword},
    };
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        SceneObject& card = cell(i);
        // Without a cell picture made for the shape, the card art.
        EXPECT_EQ(sprite_of(*card.find("Art")), cells[i].art);
        EXPECT_EQ(sprite_of(*card.find("Band/Stars")), cells[i].stars);
        EXPECT_EQ(sprite_of(card), cells[i].background);
        EXPECT_EQ(card.find("Band/Name")->get_component<LocalizedText>()->Key(), cells[i].name);
        EXPECT_EQ(fp->cell_items[i]->name(), cells[i].name);
        // The expected icon is worked out from the element by way of its icon name, whose variant
        // index picks the picture from elementvar2.
        const int variant = element_variant_index(element_icon_name(cells[i].element));
        EXPECT_EQ(card.find("Icon")->get_component<Image>()->sprite, fp->elementvar2[size_t(variant)]);
    }
}

// A cell picture made for the shape takes the card art's place, once per item.
TEST_F(ResultsAndHistory, CellsTakeThePictureMadeForTheirShape) {
    std::vector<std::string> asked;
    // Notes the item asked for and returns a picture named after it, so each cell can be traced to
    // the request that filled it.
    fp->cell_picture = [&](const SceneObject& item) -> SpritePtr {
        asked.push_back(item.name());
        return make_sprite(item.name() + "_cell", std::make_shared<Bitmap>(2, 2, Color32{}));
    };
    script_ten_with_five();
    hub->tenwishbutton();
    play_to_end(true);
    ASSERT_EQ(asked.size(), 10u);
    // The requests must come in cell order; a picture put into the wrong cell would carry another
    // item's name.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(sprite_of(*cell(i).find("Art")), asked[i] + "_cell");
}

TEST_F(ResultsAndHistory, CloseReturnsToTheHubAndResetsEveryCursor) {
    script_ten_with_five();
    hub->tenwishbutton();
    // While the wish runs the watermark is up and the hub's own objects are hidden; the close has
    // to reverse each of these.
    EXPECT_TRUE(hub->watermark->object().active_self());
    EXPECT_FALSE(hub->UI->active_self());
    EXPECT_FALSE(hub->bganim->active_self());
    play_to_end(true);
    // Filling the panel has moved these cursors. Checking that first gives meaning to the zeros
    // expected after the close.
    EXPECT_NE(fp->idobjf, (std::array<int32_t, 5>{}));
    click(fp->finalpanel->child(1));
    EXPECT_EQ(last_sound(), "ui1");
    EXPECT_FALSE(fp->finalpanel->active_self());
    EXPECT_TRUE(hub->UI->active_self());
    EXPECT_TRUE(hub->bganim->active_self());
    EXPECT_FALSE(hub->watermark->object().active_self());
    EXPECT_FALSE(w->background->active_self());
    EXPECT_FALSE(w->bgeff->active_self());
    EXPECT_FALSE(w->skip->active_self());
    // The cards of this wish must be gone, or they would be counted among those of the next one.
    EXPECT_EQ(drop_entries(), 0u);
    EXPECT_EQ(w->idobj, (std::array<int32_t, 5>{}));
    EXPECT_EQ(fp->idobjf, (std::array<int32_t, 5>{}));
    EXPECT_EQ(ts.prefs.GetInt("countwishes", -1), 1);
    // The first close brings the count to 1, which is not a multiple of five, so no interstitial
    // is due.
    EXPECT_EQ(ads.shown, 0);
}

TEST_F(ResultsAndHistory, EveryFifthCloseAsksForAnInterstitialAndTheCountSurvivesRestarts) {
    // From 3, the seven closes count 4 to 10. The fifth is reached by the second wish and the
    // tenth by the seventh, which gives the sequence expected below.
    ts.prefs.SetInt("countwishes", 3);  // from an earlier run
    std::vector<int> shown_after;
    for (int wish_number = 0; wish_number < 7; ++wish_number) {
        single_wish(draw::three(0));
        shown_after.push_back(ads.shown);
    }
    EXPECT_EQ(ts.prefs.GetInt("countwishes", -1), 10);
    EXPECT_EQ(shown_after, (std::vector<int>{0, 1, 1, 1, 1, 1, 2})) << "closes 5 and 10";

    // The count is kept apart from the showing, so a missing manager must neither stop the close
    // nor lose a step.
    fp->ads = nullptr;
    single_wish(draw::three(0));
    EXPECT_EQ(ts.prefs.GetInt("countwishes", -1), 11) << "counted without an advertising manager";
}

}  // namespace
}  // namespace gw::test
