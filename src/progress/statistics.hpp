// The statistics screen: thirteen totals of the player's history, one per
// line of `OutTotal`. The three counters of the base are raised by what
// pays Gleamstones out and kept by the save store; the other ten are
// counted again from the collection and the drop engine each time the
// screen is shown.
#pragma once
#include <cstdint>

#include "links/store_links.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class Collection;
class droplogic;
class LuckView;
class Text;

class statistics : public Behaviour, public StatisticsTotals {
public:
    // What one wish costs in Gleamstones.
    static constexpr int32_t wish_price = 160;
    // Only the first banner slots count as wishes made.
    static constexpr int counted_banners = 100;

    gw::Collection* Collect = nullptr;
    droplogic* dl = nullptr;
    Text* OutTotal = nullptr;
    int32_t fivestarchar = 0;
    int32_t fivestarweapon = 0;
    int32_t fourstarchar = 0;
    int32_t fourstarweapon = 0;
    int32_t threestarweapon = 0;
    int32_t allfivestar = 0;
    int32_t allfourstar = 0;
    int32_t totalpulls = 0;
    int32_t spendonpulls = 0;
    int32_t totalget = 0;
    // The luck report beside the totals; null shows the totals alone.
    LuckView* luck = nullptr;

    // Each showing counts again and fills the label.
    void on_enable() override;
    const char* class_name() const override { return "statistics"; }

    void CountAll();
    // The thirteen values, one a line, in the screen's order.
    std::string total_text() const;
};

}  // namespace gw
