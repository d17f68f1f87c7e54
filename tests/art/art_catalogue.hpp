// A small made-up catalogue for the art tests, the contact sheets and the
// benchmark's shape: characters of every element, weapons of every kind,
// and a banner of each kind.
#pragma once
#include <vector>

#include "art/banner_art.hpp"

namespace gw::art_test {

std::vector<ItemArtRecipe> sample_items();
std::vector<BannerArtRecipe> sample_banners();

}  // namespace gw::art_test
