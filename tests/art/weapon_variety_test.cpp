// Every shipped weapon's icon is its own at collection-tile size, in shape
// and not only in colour: between two weapons of one kind, the share of
// the tile where one is drawn and the other is not (their silhouettes)
// is at least 3 % (two icons that differ only in colour share all of it).
// And each one keeps off every edge of the pictures it is painted for (its
// icon, its card, the results panel's tall, narrow cell): none is cut.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "art/card_art.hpp"
#include "art/cell_art.hpp"
#include "art/weapon_painter.hpp"

namespace gw::test {
namespace {

constexpr int kTile = 96;

// Where the picture is opaque enough to read as the weapon's shape.
std::vector<bool> silhouette(const Bitmap& b) {
    std::vector<bool> out(size_t(b.width() * b.height()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) out[size_t(y * b.width() + x)] = b.pixel(x, y).a > 160;
    return out;
}

double shape_difference(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return double(differ) / double(a.size());
}

struct ShippedWeapon {
    std::string element;  // the kind's name in the catalogue
    ItemArtRecipe recipe;
};

std::vector<ShippedWeapon> shipped_weapons() {
    std::ifstream in(GLEAMWISH_SOURCE_DIR "/content/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    const std::map<std::string, ArtKind> kinds{{"Polearm", ArtKind::Polearm}, {"Sword", ArtKind::Sword},
                                               {"Claymore", ArtKind::Claymore}, {"Bow", ArtKind::Bow},
                                               {"Catalyst", ArtKind::Catalyst}};
    std::vector<ShippedWeapon> out;
    for (const auto& item : catalogue.at("items")) {
        const std::string element = item.at("element");
        const auto kind = kinds.find(element);
        if (kind == kinds.end()) continue;
        const std::string tag = item.at("tag");
        out.push_back({element, {item.at("key").get<std::string>(), kind->second, tag[0] - '0'}});
    }
    return out;
}

TEST(WeaponVariety, ShippedWeaponsOfOneKindDifferInShapeAtTileSize) {
    std::map<std::string, std::vector<std::pair<std::string, std::vector<bool>>>> by_kind;
    for (const ShippedWeapon& weapon : shipped_weapons()) {
        const ItemArtRecipe& r = weapon.recipe;
        by_kind[weapon.element].push_back({r.name, silhouette(*WeaponPainter::paint(r.name, r.kind, r.rarity, kTile, kTile))});
    }
    ASSERT_EQ(by_kind.size(), 5u);
    for (const auto& [kind, icons] : by_kind)
        for (size_t i = 0; i < icons.size(); ++i)
            for (size_t j = i + 1; j < icons.size(); ++j)
                EXPECT_GE(shape_difference(icons[i].second, icons[j].second), 0.03) << kind << ": " << icons[i].first << " and "
                                                                                   << icons[j].first;
}

TEST(WeaponVariety, ShippedWeaponsKeepOffEveryEdgeOfTheirPictures) {
    const Bitmap card(64, 128);  // a weapon's cell does not use the card art
    // The collection's square icon, the tall card art and a results cell.
    const struct {
        const char* what;
        int width, height;
        bool cell;
    } pictures[] = {{"icon", CardArt::kIconSize, CardArt::kIconSize, false},
                    {"card", CardArt::kArtWidth, CardArt::kArtHeight, false},
                    {"cell", 160, 540, true}};
    std::set<ArtKind> kinds;
    for (const ShippedWeapon& weapon : shipped_weapons()) {
        const ItemArtRecipe& r = weapon.recipe;
        kinds.insert(r.kind);
        for (const auto& pic : pictures) {
            const auto painted = pic.cell ? CellArt::paint(r, card, pic.width, pic.height, 18)
                                          : WeaponPainter::paint(r.name, r.kind, r.rarity, pic.width, pic.height);
            const std::vector<bool> shape = silhouette(*painted);
            // A twentieth of the picture: in a collection tile, clear of the frame drawn over the icon's edge.
            const int margin = std::max(5, std::min(pic.width, pic.height) / 20);
            int left = pic.width, right = -1, top = pic.height, bottom = -1;
            for (int y = 0; y < pic.height; ++y)
                for (int x = 0; x < pic.width; ++x)
                    if (shape[size_t(y * pic.width + x)])
                        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            ASSERT_GE(right, left) << r.name << " paints nothing on its " << pic.what;
            EXPECT_GE(left, margin) << r.name << " " << pic.what;
            EXPECT_LT(right, pic.width - margin) << r.name << " " << pic.what;
            EXPECT_GE(top, margin) << r.name << " " << pic.what;
            EXPECT_LT(bottom, pic.height - margin) << r.name << " " << pic.what;
        }
    }
    EXPECT_EQ(kinds.size(), 5u);
}

}  // namespace
}  // namespace gw::test
