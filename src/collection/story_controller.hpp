// The wish history: one list of entries per banner, kept in memory for the
// run only, and the screen that pages through the current banner's list,
// newest first, six entries a page. The recording step of the wish flow
// appends to the lists; the hub opens the screen, two buttons and the arrow,
// Home and End keys turn its pages.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/banners_drop.hpp"
#include "links/history_record_link.hpp"
#include "links/history_screen_link.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class Button;
class SceneObject;
class LocalizedText;
class Text;

class StoryController : public Behaviour, public HistoryScreenLink, public HistoryRecordLink {
public:
    static inline StoryController* instance = nullptr;

    std::vector<BannersDrop> bannersDrops;  // by banner index
    // Row children: [0] type, [1] name (both localised labels), [2] wish
    // number, [3] wishes since the last five-star, [4] date and time.
    std::array<SceneObject*, 6> storyCells{};
    int32_t currentPage = 1;
    int32_t totalPages = 0;
    Text* currentPageText = nullptr;

    // Beside the page number: "/ totalPages".
    Text* totalPagesText = nullptr;
    // Shown instead of the rows and the page controls while the list is empty.
    SceneObject* emptyNote = nullptr;
    SceneObject* pageControls = nullptr;
    std::array<Button*, 2> pageButtons{};  // [0] newer, [1] older; dimmed at the ends
    // The screen the keys page while it is shown.
    SceneObject* screen = nullptr;
    // Names the banner whose history is shown: its title key by banner index.
    LocalizedText* bannerTitle = nullptr;
    std::vector<std::string> bannerTitleKeys;

    // Sets the instance and makes one empty history per banner of the wish controller.
    void awake() override;
    void update() override;
    void on_destroy() override;
    const char* class_name() const override { return "StoryController"; }

    // Banner b's history (b >= 0); grows the list when b lies past it, so a
    // draw on a banner the list did not know at start-up is still recorded.
    BannersDrop& history(int32_t b);
    void record(int32_t b, DroppedItemProp entry) override;

    void Open() override;
    void Switch(bool direction);
    void SetValues();

    // "yyyy-MM-dd HH:mm:ss"
    static std::string format_time(const LocalTime& t);

private:
    // The current banner's entries; empty when there is no such banner.
    const std::vector<DroppedItemProp>& entries() const;
    void fill_row(SceneObject& row, const DroppedItemProp& entry);
    void go_to(int32_t page);
};

}  // namespace gw
