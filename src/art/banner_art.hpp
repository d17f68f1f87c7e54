// A banner's pictures: the large picture per language (featured items over
// a backdrop of the banner's kind, with its title and subtitle baked in)
// and the selected and unselected button sprites. The caller maps its own
// banner data onto BannerArtRecipe; text goes through a TextRasterizer, and
// without one the title plate stays empty.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/card_art.hpp"
#include "platform/text_rasterizer.hpp"

namespace gw {

constexpr int kBannerLanguages = 2;  // language numbers 0 "ru_RU" and 1 "en_US"

struct BannerFeature {
    std::string name;
    ArtKind kind = ArtKind::Pyro;
    int rarity = 5;
};

struct BannerArtRecipe {
    std::string name;  // the banner's own name: seeds its backdrop, keys the cache
    int kind = 0;      // 0 character event, 1 weapon event, 2 standard, 3 weapon event with path
    std::array<std::string, kBannerLanguages> title, subtitle;  // by language number
    std::vector<BannerFeature> featured;                        // five-stars lead, four-stars follow
};

struct BannerPictures {
    std::array<SpritePtr, kBannerLanguages> banners;  // by language number
    SpritePtr on, off;                                // the button, selected and not
};

class BannerArt {
public:
    static constexpr int kWidth = 1300, kHeight = 660, kButtonWidth = 238, kButtonHeight = 120;

    // `text` may be null; both must outlive this object.
    BannerArt(CardArt& cards, TextRasterizer* text) : m_cards(cards), m_text(text) {}

    const BannerPictures& pictures(const BannerArtRecipe& recipe);
    // Makes the pictures of many banners at once: the item art and the
    // backdrops on worker threads (0: one per hardware thread), the text
    // here, since a rasterizer need not be thread-safe.
    void prepare(const std::vector<BannerArtRecipe>& recipes, unsigned threads = 0);

    // The pieces, for callers that make them one by one. The item art a
    // backdrop shows comes from `items` (empty: left out); all but
    // paint_picture may run on any thread, since paint_picture draws text.
    using ItemLookup = std::function<ItemArt(const ItemArtRecipe&)>;
    // The language-free picture: backdrop and items, the plate empty.
    static std::shared_ptr<Bitmap> paint_base(const BannerArtRecipe& recipe, const ItemLookup& items);
    // The large picture of one language: the base with its title and subtitle.
    static std::shared_ptr<Bitmap> paint_picture(TextRasterizer* text, const BannerArtRecipe& recipe, int language,
                                                 const Bitmap& base);
    // The list button cut from the base, selected or not.
    static std::shared_ptr<Bitmap> paint_button(const Bitmap& base, bool selected);

private:
    BannerPictures finish(const BannerArtRecipe& recipe, const Bitmap& base);
    static void paint_text(TextRasterizer* text, Bitmap& picture, const std::string& title, const std::string& subtitle);
    CardArt& m_cards;
    TextRasterizer* m_text;
    std::map<std::string, BannerPictures> m_pictures;
};

}  // namespace gw
