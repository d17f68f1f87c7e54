// The generated art: icon names for the variant rule, sizes, sameness for
// the same inputs, difference between items, real content rather than an
// empty or flat picture, and banner text per language.
#include <gtest/gtest.h>

#include <set>

#include "art/block_text_rasterizer.hpp"
#include "art/card_art.hpp"
#include "art/element_icons.hpp"
#include "art_catalogue.hpp"
#include "picture_checks.hpp"

namespace gw {
namespace {
using art_test::same_pixels;

// Share of pixels that differ between two pictures of the same size.
double differing(const Bitmap& a, const Bitmap& b) {
    size_t n = 0;
    // Every pixel of a is looked up at the same place in b, so b has to be at least as large as a.
    // A pixel counts once whether one channel is off by one or all of them are far apart.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += !(a.pixel(x, y) == b.pixel(x, y));
    // One changed pixel in a 10 by 10 picture gives 0.01. The limits used in the tests below are
    // shares of this kind.
    return double(n) / (double(a.width()) * a.height());
}

// Two measures that fail in different ways: an empty picture has no coverage, and a flat one has
// coverage but a single colour.
struct Content {
    double coverage;  // share of pixels that are at least half opaque
    size_t colours;   // distinct colours, coarsely binned
};
// Coverage is measured against the whole picture, but colours are taken only from the pixels that
// count as covered, so colour values hidden under transparent pixels cannot make an empty picture
// look rich.
Content content(const Bitmap& b) {
    size_t covered = 0;
    std::set<uint32_t> bins;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const Color32 c = b.pixel(x, y);
            covered += c.a >= 128;
            // Five bits a channel are kept, so shades closer than eight steps can fall together
            // and slight noise adds few bins. For example (200, 100, 50) becomes 25, 12 and 6,
            // packed as 25990, and (207, 103, 55) lands in the same bin.
            if (c.a >= 128) bins.insert(uint32_t(c.r >> 3) << 10 | uint32_t(c.g >> 3) << 5 | uint32_t(c.b >> 3));
        }
    return {double(covered) / (double(b.width()) * b.height()), bins.size()};
}

TEST(ElementIcons, NamesFollowTheVariantRuleAndTheElemOrder) {
    const std::vector<std::string> names{"Element_Pyro",  "Element_Cryo",  "Element_Geo", "Element_Anemo", "Element_Electro", "Element_Dendro",
                                         "Element_Hydro", "Icon_Polearm", "Icon_Sword",  "Icon_Claymore", "Icon_Bow",        "Icon_Catalyst"};
    // The badges run in another order than the icons: index 0 is Pyro among the icons and Anemo
    // among the badges, and index 7 is Polearm in one and Sword in the other. An index valid for
    // one list must not be used to name an entry of the other.
    const std::vector<std::string> variants{"Badge_Anemo", "Badge_Pyro",    "Badge_Cryo",     "Badge_Electro", "Badge_Dendro",   "Badge_Hydro",
                                            "Badge_Geo",   "Badge_Sword",   "Badge_Polearm",  "Badge_Catalyst", "Badge_Claymore", "Badge_Bow"};
    CardArt art;
    for (int i = 0; i < kArtKindCount; ++i) {
        SCOPED_TRACE(i);
        const SpritePtr icon = art.element_icon(i), badge = art.element_variant(i);
        // ASSERT leaves the test at the first missing picture, before the lines below would follow
        // a null pointer.
        ASSERT_TRUE(icon && badge);
        EXPECT_EQ(icon->name, names[size_t(i)]);
        EXPECT_EQ(badge->name, variants[size_t(i)]);
        EXPECT_EQ(icon->width(), ElementIcons::kSize);
        EXPECT_EQ(icon->height(), ElementIcons::kSize);
        // This compares pointers, not pixels: a second picture painted alike would still fail.
        EXPECT_EQ(art.element_icon(i), icon) << "made once and kept";
    }
}

// The indices are the nearest ones outside: -1 below the start, 12 just after the twelve names and
// 6 just after the six backgrounds, where a bound that is off by one would show.
TEST(CardArt, IndicesOutsideTheTablesGiveNothing) {
    CardArt art;
    EXPECT_EQ(art.element_icon(-1), nullptr);
    EXPECT_EQ(art.element_icon(12), nullptr);
    EXPECT_EQ(art.element_variant(12), nullptr);
    EXPECT_EQ(art.card_background(6), nullptr);
    // The cast makes a kind past the last one. item_art still returns an ItemArt for it, with both
    // sprites null, so callers have to check the sprites.
    const ItemArt none = art.item_art({"Nobody", ArtKind(12), 5});
    EXPECT_EQ(none.charact, nullptr);
    EXPECT_EQ(none.gachaicon, nullptr);
}

TEST(CardArt, EveryPictureHasItsSizeAndRealContent) {
    CardArt art;
    for (int i = 0; i < 6; ++i) {
        const SpritePtr bg = art.card_background(i);
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->width(), 512);
        EXPECT_EQ(bg->height(), 820);
        // A plain grey ramp fills at most 32 bins, since its three channels move together. More
        // than 100 therefore needs real variation in hue, not just a fade.
        EXPECT_GT(content(*bg->bitmap).colours, 100u) << i;
    }
    for (int i = 0; i < kArtKindCount; ++i) {
        // Both ends are bounded for icons: too little coverage means almost nothing was drawn, too
        // much means the shape fills its square and cannot be read.
        const Content c = content(*art.element_icon(i)->bitmap);
        EXPECT_GT(c.coverage, 0.08) << i;
        EXPECT_LT(c.coverage, 0.8) << i;
        EXPECT_GT(c.colours, 20u) << i;
    }
    for (const ItemArtRecipe& recipe : art_test::sample_items()) {
        SCOPED_TRACE(recipe.name);
        const ItemArt item = art.item_art(recipe);
        ASSERT_TRUE(item.charact && item.gachaicon);
        EXPECT_EQ(item.charact->width(), CardArt::kArtWidth);
        EXPECT_EQ(item.charact->height(), CardArt::kArtHeight);
        EXPECT_EQ(item.gachaicon->width(), CardArt::kIconSize);
        EXPECT_EQ(item.gachaicon->height(), CardArt::kIconSize);
        for (const SpritePtr& s : {item.charact, item.gachaicon}) {
            const Content c = content(*s->bitmap);
            EXPECT_GT(c.coverage, 0.05);
            EXPECT_LT(c.coverage, 0.97) << "a transparent background, not a filled rectangle";
            EXPECT_GT(c.colours, 150u);
        }
    }
}

TEST(CardArt, TheSameItemGivesTheSamePixelsAndOthersDiffer) {
    // Two separate objects are needed, because one would hand back its kept sprite and the
    // comparison would be of a picture with itself.
    CardArt first, second;
    // Each pair shares its kind and rarity and differs in the name alone, sometimes by one letter,
    // so a difference in the pixels can only come from the name.
    const std::vector<std::pair<ItemArtRecipe, ItemArtRecipe>> pairs{
        {{"Aurelin", ArtKind::Pyro, 5}, {"Aurelix", ArtKind::Pyro, 5}},
        {{"Dawnsplitter", ArtKind::Sword, 4}, {"Duskmender", ArtKind::Sword, 4}},
        {{"Lanternweave", ArtKind::Catalyst, 3}, {"Lanternwoven", ArtKind::Catalyst, 3}},
    };
    for (const auto& [recipe, other] : pairs) {
        SCOPED_TRACE(recipe.name);
        const ItemArt a = first.item_art(recipe), b = second.item_art(recipe), c = first.item_art(other);
        EXPECT_TRUE(same_pixels(*a.charact->bitmap, *b.charact->bitmap));
        EXPECT_TRUE(same_pixels(*a.gachaicon->bitmap, *b.gachaicon->bitmap));
        EXPECT_GT(differing(*a.charact->bitmap, *c.charact->bitmap), 0.05);
        EXPECT_GT(differing(*a.gachaicon->bitmap, *c.gachaicon->bitmap), 0.05);
    }
}

TEST(CardArt, PreparingOnWorkerThreadsGivesWhatOneThreadGives) {
    const auto items = art_test::sample_items();
    CardArt parallel, serial;
    parallel.prepare(items, 4);
    for (const auto& recipe : items) {
        SCOPED_TRACE(recipe.name);
        // The order matters: find is asked before item_art, so a sprite found here was made by
        // prepare and not by the lookup on the next lines.
        const ItemArt found = parallel.find(recipe);
        ASSERT_TRUE(found.charact);
        EXPECT_EQ(parallel.item_art(recipe).charact, found.charact) << "prepared art is kept";
        // The serial object has prepared nothing, so its item_art call paints here, on the test's
        // own thread, and gives the picture to compare with.
        EXPECT_TRUE(same_pixels(*found.charact->bitmap, *serial.item_art(recipe).charact->bitmap));
    }
}

TEST(BannerArt, PicturesPerLanguageCarryTheirOwnText) {
    const BannerArtRecipe recipe = art_test::sample_banners().front();
    CardArt cards;
    BlockTextRasterizer text;
    // The rasterizer is handed over as a pointer and may be null, in which case the banners are
    // painted without any title. Both objects draw on the same CardArt, so the text is the one
    // thing that sets them apart.
    BannerArt with_text(cards, &text), plain(cards, nullptr);
    const BannerPictures& a = with_text.pictures(recipe);
    const BannerPictures& p = plain.pictures(recipe);
    for (const auto& pictures : {&a, &p}) {
        for (const SpritePtr& s : pictures->banners) {
            ASSERT_TRUE(s);
            EXPECT_EQ(s->width(), BannerArt::kWidth);
            EXPECT_EQ(s->height(), BannerArt::kHeight);
        }
        for (const SpritePtr& s : {pictures->on, pictures->off}) {
            ASSERT_TRUE(s);
            EXPECT_EQ(s->width(), BannerArt::kButtonWidth);
            EXPECT_EQ(s->height(), BannerArt::kButtonHeight);
        }
    }
    EXPECT_FALSE(same_pixels(*a.banners[0]->bitmap, *a.banners[1]->bitmap)) << "each language has its own title";
    EXPECT_TRUE(same_pixels(*p.banners[0]->bitmap, *p.banners[1]->bitmap)) << "without text only the plate remains";
    EXPECT_FALSE(same_pixels(*a.banners[1]->bitmap, *p.banners[1]->bitmap));
    EXPECT_GT(differing(*a.on->bitmap, *a.off->bitmap), 0.5) << "selected and unselected buttons look apart";
    // The address is compared, so the reference taken at the start must still name the kept entry
    // after the other calls.
    EXPECT_EQ(&with_text.pictures(recipe), &a) << "made once and kept";
}

TEST(BannerArt, ABannerWithoutUsableItemsStillGetsItsPictures) {
    CardArt cards;
    BlockTextRasterizer text;
    BannerArt art(cards, &text);
    const BannerArtRecipe bare{"Bare", 9, {"", "Only English"}, {}, {}};
    // The item's kind, 40, is past the last one, so this banner lists an item that has no art,
    // while the bare one lists no items at all.
    const BannerArtRecipe odd{"Odd", 0, {"Т", "T"}, {"", ""}, {{"Ghost", ArtKind(40), 5}}};
    for (const auto* recipe : {&bare, &odd}) {
        SCOPED_TRACE(recipe->name);
        const BannerPictures& p = art.pictures(*recipe);
        ASSERT_TRUE(p.banners[0] && p.banners[1] && p.on && p.off);
        EXPECT_GT(content(*p.banners[1]->bitmap).colours, 100u);
    }
    // Only the first title of the bare banner is empty, so its two pictures must differ. If both
    // came out alike, the missing title would have spread to the other language.
    EXPECT_FALSE(same_pixels(*art.pictures(bare).banners[0]->bitmap, *art.pictures(bare).banners[1]->bitmap))
        << "an empty title leaves the plate empty in that language only";
}

// Over a bright item behind the plate, the subtitle's line is darkened
// round its letters (here just left of them, where the title is not).
TEST(BannerArt, TheSubtitleStandsOnDarkGlassOverABrightPicture) {
    BlockTextRasterizer text;
    // The background is handed in directly, so no item art is involved and every dark pixel comes
    // from what is painted over it.
    const Bitmap bright(BannerArt::kWidth, BannerArt::kHeight, {250, 250, 250, 255});
    // The empty subtitle is the control: it shows that the title and plate leave the measured
    // column bright, so the dark rows of the second turn belong to the subtitle.
    for (const std::string subtitle : {"", "Chart a path"}) {
        const BannerArtRecipe recipe{"Bright", 3, {"Title", "Title"}, {subtitle, subtitle}, {}};
        const auto picture = BannerArt::paint_picture(&text, recipe, 1, bright);
        int dark = 0;
        // One column is read from top to bottom, counting rows whose red has dropped from 250 to
        // below 110. The count is thus the height of the dark band at x = 70.
        for (int y = 0; y < picture->height(); ++y) dark += picture->pixel(70, y).r < 110;
        if (subtitle.empty())
            EXPECT_EQ(dark, 0) << "a title alone stands on no glass";
        else
            EXPECT_GE(dark, 30) << "the glass is as tall as the line";
    }
}

TEST(BannerArt, TheSameBannerGivesTheSamePixelsAndKindsDiffer) {
    const auto banners = art_test::sample_banners();
    CardArt cards_a, cards_b;
    BlockTextRasterizer text;
    BannerArt first(cards_a, &text), second(cards_b, &text);
    // The first object paints ahead with prepare and the second paints on request, so the
    // comparison also covers the two ways of getting a picture.
    first.prepare(banners, 3);
    for (size_t i = 0; i < banners.size(); ++i) {
        SCOPED_TRACE(banners[i].name);
        const BannerPictures& a = first.pictures(banners[i]);
        EXPECT_TRUE(same_pixels(*a.banners[1]->bitmap, *second.pictures(banners[i]).banners[1]->bitmap));
        // Each banner is compared with the one before it, so the first has no partner and is
        // skipped.
        if (i > 0) {
            EXPECT_GT(differing(*a.on->bitmap, *first.pictures(banners[i - 1]).on->bitmap), 0.3);
        }
    }
}

}  // namespace
}  // namespace gw
