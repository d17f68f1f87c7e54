// What the save store keeps of the screens that come later: the minigame
// logics, the daily missions, the statistics, the advertising manager and
// the settings panel. Each of those classes takes the matching part below
// as a base, so the store reads and writes the fields it names; until they
// exist the store's links stay null and their steps are skipped.
#pragma once
#include <cstdint>

#include "platform/clock.hpp"

namespace gw {

// A minigame logic's running totals; the food catcher and the card memory
// have no best score.
struct MinigameScores {
    int32_t totalscore = 0;
    bool surp = false;  // the one-time total-score reward has been paid
    int32_t record = 0;
};

// The daily missions' day baselines and the day they belong to.
struct MissionDay {
    int32_t fivestar_fortoday = 0;
    int32_t minigames_fortoday = 0;
    int32_t minigames_complete = 0;
    int32_t pulls_fortoday = 0;
    bool isTakenRew = false;
    LocalTime currentData;
};

struct StatisticsTotals {
    int32_t countminigames = 0;
    int32_t gleamstonesfromminigames = 0;
    int32_t othergleamsource = 0;
};

struct AdBonus {
    int32_t bonus = 0;  // level of the free-Gleamstones reward
};

// The settings panel's two banner filters (its toggles) and the steps that
// apply them to the banner list.
class BannerFilters {
public:
    virtual ~BannerFilters() = default;
    virtual bool all_actual() const = 0;      // only the current banners
    virtual bool future_banners() const = 0;  // the future banners too
    // Sets both toggles without running their steps.
    virtual void set_filters(bool all_actual, bool future_banners) = 0;
    virtual void OnlyActualBanners() = 0;
    virtual void OnFutureBanners() = 0;
};

}  // namespace gw
