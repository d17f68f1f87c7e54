// The history's single instance and its per-banner lists.
#include "collection/story_controller.hpp"

#include "wishing/wish.hpp"

namespace gw {

void StoryController::awake() {
    instance = this;
    if (wish::instance) bannersDrops.resize(wish::instance->AllBanners.size());
}

void StoryController::on_destroy() {
    if (instance == this) instance = nullptr;
}

BannersDrop& StoryController::history(int32_t b) {
    if (size_t(b) >= bannersDrops.size()) bannersDrops.resize(size_t(b) + 1);
    return bannersDrops[size_t(b)];
}

}  // namespace gw
