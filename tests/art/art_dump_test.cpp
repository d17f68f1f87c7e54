// Contact sheets of the generated art, for looking at it: with
// GLEAMWISH_ART_DUMP=<folder> set, writes icons, card backgrounds, a dozen
// items and the banners as PNG files there (banner text in DejaVu Sans when
// the fonts open, else in blocks); without it, does nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "art/block_text_rasterizer.hpp"
#include "art/painter.hpp"
#include "art_catalogue.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/sdl_text_rasterizer.hpp"

namespace gw {
namespace {

// An ASSERT in a void helper returns from the helper alone, so a bitmap that fails to encode fails
// the test, but the sheets after it are still written.
void write_png(const std::filesystem::path& path, const Bitmap& b) {
    const auto bytes = encode_png(b);
    ASSERT_FALSE(bytes.empty());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Pictures in a grid of cells on a dark sheet.
Bitmap sheet(const std::vector<SpritePtr>& sprites, int columns, float cell_w, float cell_h) {
    // Rounds up so a partly filled last row still gets its place: 14 items in 7 columns give (14 +
    // 6) / 7 = 2 rows, and 15 would give 3.
    const int rows = (int(sprites.size()) + columns - 1) / columns;
    // Every cell brings a 12-pixel gap and one more closes the far edge: 7 columns of 256 make 7 *
    // 268 + 12 = 1888 pixels.
    Bitmap out(int(columns * (cell_w + 12) + 12), int(rows * (cell_h + 12) + 12), {24, 22, 44, 255});
    Painter p(out);
    // The remainder gives the column and the quotient the row: in 7 columns of 256 by 410, sprite
    // 8 lands in column 1, row 1, at x 280, y 434.
    for (size_t i = 0; i < sprites.size(); ++i)
        p.draw_bitmap(*sprites[i]->bitmap, {12 + float(i % size_t(columns)) * (cell_w + 12), 12 + float(i / size_t(columns)) * (cell_h + 12),
                                            cell_w, cell_h});
    return out;
}

TEST(ArtDump, WritesContactSheetsWhenAsked) {
    const char* folder = std::getenv("GLEAMWISH_ART_DUMP");
    // An empty value counts as unset, and the skip leaves the test here, before any folder is made
    // or picture painted.
    if (!folder || !*folder) GTEST_SKIP() << "set GLEAMWISH_ART_DUMP=<folder> to write the contact sheets";
    const std::filesystem::path dir(folder);
    std::filesystem::create_directories(dir);
    CardArt cards;
    std::vector<SpritePtr> icons, backgrounds, arts, squares;
    for (int i = 0; i < kArtKindCount; ++i) icons.push_back(cards.element_icon(i));
    for (int i = 0; i < kArtKindCount; ++i) icons.push_back(cards.element_variant(i));
    for (int i = 0; i < 6; ++i) backgrounds.push_back(cards.card_background(i));
    const auto items = art_test::sample_items();
    cards.prepare(items);
    for (const auto& recipe : items) {
        const ItemArt art = cards.item_art(recipe);
        arts.push_back(art.charact);
        squares.push_back(art.gachaicon);
    }
    write_png(dir / "icons.png", sheet(icons, 12, 128, 128));
    write_png(dir / "backgrounds.png", sheet(backgrounds, 6, 256, 410));
    write_png(dir / "items.png", sheet(arts, 7, 256, 410));
    write_png(dir / "item_icons.png", sheet(squares, 7, 128, 128));
    write_png(dir / "portrait.png", *arts.front()->bitmap);
    std::string error;
    const auto fonts = FontLibrary::open(error);
    BlockTextRasterizer blocks;
    // Stays null when the fonts did not open. It is built on the library, so it is declared after
    // it and destroyed before it.
    std::unique_ptr<SdlTextRasterizer> dejavu;
    if (fonts) dejavu = std::make_unique<SdlTextRasterizer>(*fonts);
    // The cast to the base gives both branches of the conditional a common pointer type, which two
    // different rasterizer classes lack.
    BannerArt banners(cards, dejavu ? static_cast<TextRasterizer*>(dejavu.get()) : &blocks);
    std::vector<SpritePtr> pictures, buttons;
    for (const auto& recipe : art_test::sample_banners()) {
        const BannerPictures& b = banners.pictures(recipe);
        pictures.push_back(b.banners[1]);
        // On and off go in side by side, so the 4-column sheet shows two banners' pairs in a row.
        buttons.push_back(b.on);
        buttons.push_back(b.off);
    }
    write_png(dir / "banners.png", sheet(pictures, 2, 650, 330));
    write_png(dir / "banner.png", *pictures.front()->bitmap);
    // Index 0 is the Russian picture, where the sheet above took index 1, the English one.
    write_png(dir / "banner_ru.png", *banners.pictures(art_test::sample_banners().front()).banners[0]->bitmap);
    write_png(dir / "buttons.png", sheet(buttons, 4, 238, 120));
}

}  // namespace
}  // namespace gw
