// Reads the shipped catalogue and banners (content/catalogue.json and
// content/banners.json) into hidden item objects and every banner's pools.
// Shipped data is checked whole before anything is created: a fault is a
// release error, refused with one message naming the file, entry and problem.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/object_img.hpp"
#include "engine/rarity_gradation.hpp"

namespace gw {

class Scene;
class SceneObject;

// A banner's tag in the banner list: a current banner, one that is not
// out yet, or, untagged, a past one.
inline constexpr const char* banner_tag_actual = "actual_now";
inline constexpr const char* banner_tag_future = "future_banner";

struct ContentBanner {
    int32_t index = 0;
    int32_t kind = 0;  // the hub's typeban
    std::string title;  // localisation key of its title; "<title>Sub" is its subtitle
    std::string tag;    // banner_tag_actual, banner_tag_future, or empty
};

// Real icon art for the shared sprite tables; empty slots get placeholders.
struct IconArt {
    std::array<SpritePtr, ObjectSprites::elem_count> elements;
    std::array<SpritePtr, ObjectImg::background_count> background_icon;
};

struct LoadedContent {
    SceneObject* items = nullptr;  // hidden parent of every item object
    ObjectImg* images = nullptr;
    std::vector<SceneObject*> catalogue;      // item objects in file order
    std::vector<RarityGradation> AllBanners;  // by banner index; unlisted slots stay empty
    std::vector<ContentBanner> banners;       // the listed banners, in file order
    std::vector<int32_t> doubleBanners;

    const ContentBanner* banner(int32_t index) const;
};

inline constexpr const char* catalogue_file = "catalogue.json";
inline constexpr const char* banners_file = "banners.json";
inline constexpr const char* items_object = "Items";
inline constexpr const char* images_object = "ObjectImg";

// False with `error` set (and nothing created) when the content is refused.
bool load_content(Scene& scene, const std::filesystem::path& content_dir, LoadedContent& out, std::string& error,
                  const IconArt* art = nullptr);

}  // namespace gw
