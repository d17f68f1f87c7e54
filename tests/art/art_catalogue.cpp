/*
 * Builds two fixed lists of recipes by value, so each call hands the caller its own copy. The
 * banners' entries repeat names from the item list with the same kind and number, so a change to
 * one list needs the same change in the other. Order matters too: the contact sheets write the
 * first item and the first banner as pictures of their own.
 */
#include "art_catalogue.hpp"

namespace gw::art_test {

std::vector<ItemArtRecipe> sample_items() {
    return {{"Aurelin", ArtKind::Pyro, 5},        {"Mirashi", ArtKind::Cryo, 4},        {"Kovren", ArtKind::Geo, 5},
            {"Tessaly", ArtKind::Anemo, 4},       {"Orrin", ArtKind::Electro, 5},       {"Velka", ArtKind::Dendro, 4},
            {"Sunniva", ArtKind::Hydro, 5},       {"Daro", ArtKind::Pyro, 4},           {"Dawnsplitter", ArtKind::Sword, 5},
            {"Mornspear", ArtKind::Polearm, 4},   {"Ironvow", ArtKind::Claymore, 3},    {"Glassreed", ArtKind::Bow, 5},
            {"Lanternweave", ArtKind::Catalyst, 4}, {"Hollowstar", ArtKind::Catalyst, 5}};
}

std::vector<BannerArtRecipe> sample_banners() {
    // Each text pair holds Russian first and English second; the contact sheets pick a banner's
    // picture by index 0 or 1 in that order.
    BannerArtRecipe hero{"Ember Vigil", 0, {"Бдение углей", "Ember Vigil"}, {"Событийная молитва", "Event wish"},
                       {{"Aurelin", ArtKind::Pyro, 5}, {"Mirashi", ArtKind::Cryo, 4}, {"Tessaly", ArtKind::Anemo, 4}, {"Daro", ArtKind::Pyro, 4}}};
    BannerArtRecipe forge{"Starforge", 1, {"Звёздная кузня", "Starforge"}, {"Оружейная молитва", "Weapon wish"},
                        {{"Dawnsplitter", ArtKind::Sword, 5}, {"Mornspear", ArtKind::Polearm, 4}}};
    BannerArtRecipe standard{"Wandering Sky", 2, {"Странствующее небо", "Wandering Sky"}, {"Стандартная молитва", "Standard wish"},
                           {{"Kovren", ArtKind::Geo, 5}, {"Velka", ArtKind::Dendro, 4}}};
    BannerArtRecipe path{"Twin Paths", 3, {"Два пути", "Twin Paths"}, {"Выберите путь оружия", "Choose a weapon path"},
                       {{"Glassreed", ArtKind::Bow, 5}, {"Hollowstar", ArtKind::Catalyst, 5}, {"Ironvow", ArtKind::Claymore, 3}}};
    return {hero, forge, standard, path};
}

}  // namespace gw::art_test
