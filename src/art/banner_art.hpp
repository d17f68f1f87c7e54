// A banner's pictures: the large picture per language (featured items over
// a backdrop of the banner's kind, with its title and subtitle baked in)
// and the selected and unselected button sprites. The caller maps its own
// banner data onto BannerArtRecipe; text goes through a TextRasterizer, and
// without one the title plate stays empty.
#pragma once
#include <array>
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

private:
    // The language-free picture (backdrop and items, the plate empty); the
    // items' art must be made already.
    std::shared_ptr<Bitmap> paint_base(const BannerArtRecipe& recipe);
    BannerPictures finish(const BannerArtRecipe& recipe, const Bitmap& base);
    void paint_text(Bitmap& picture, const std::string& title, const std::string& subtitle);
    CardArt& m_cards;
    TextRasterizer* m_text;
    std::map<std::string, BannerPictures> m_pictures;
};

}  // namespace gw
