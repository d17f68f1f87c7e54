// The wish history's data: one list of entries per banner, kept in memory
// for the run only. The recording step of the wish flow appends to it; the
// history screen's paging joins these fields later.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "collection/banners_drop.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class SceneObject;
class Text;

class StoryController : public Behaviour {
public:
    static inline StoryController* instance = nullptr;

    std::vector<BannersDrop> bannersDrops;  // by banner index
    std::array<SceneObject*, 6> storyCells{};
    int32_t currentPage = 1;
    int32_t totalPages = 0;
    Text* currentPageText = nullptr;

    // Sets the instance and makes one empty history per banner of the wish controller.
    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "StoryController"; }

    // Banner b's history (b >= 0); grows the list when b lies past it, so a
    // draw on a banner the list did not know at start-up is still recorded.
    BannersDrop& history(int32_t b);
};

}  // namespace gw
