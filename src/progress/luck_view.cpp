/*
 * Fills the luck rows and the two chance figures from the save record. The refresh asks the report
 * for its groups, gives each group one row, hides the rows left over, then reads the hub banner's
 * counter for the chance within 10 and 90 wishes. Percentiles and chances share one formatter, so
 * figures near the ends read alike in both places.
 */
#include "progress/luck_view.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/banner_selection.hpp"
#include "i18n/localized_text.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/scene_object.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
constexpr float kKindCaptionWidth = 195;  // four captions fill a row
}

std::string LuckView::percent(double share) {
    // One decimal would print 0.0004 as 0.0%, and 0.9996 as 100.0%, so such shares get a bound
    // instead. An exact 0 or 1 still prints as 0.0% or 100.0%.
    if (share > 0 && share < 0.0005) return "<0.1%";
    if (share < 1 && share >= 0.9995) return ">99.9%";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

std::string LuckView::decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void LuckView::refresh() {
    if (!store) return;
    const std::vector<LuckGroup> groups = report.groups(store->sv);
    if (none) none->set_active(groups.empty());
    for (size_t r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        if (!row.root) continue;
        row.root->set_active(r < groups.size());
        if (r >= groups.size()) continue;
        const LuckGroup& g = groups[r];
        // Advances only past captions that are shown, so they close up: kinds 0 and 2 alone stand
        // at 0 and 195.
        float x = 0;
        for (size_t k = 0; k < row.kinds.size(); ++k) {
            if (!row.kinds[k]) continue;
            row.kinds[k]->set_active(g.kinds[k]);
            if (!g.kinds[k]) continue;
            row.kinds[k]->rect().local_position.x = x;
            x += kKindCaptionWidth;
        }
        row.obtained->set_text(std::to_string(g.obtained));
        if (row.obtained_caption) row.obtained_caption->Count(g.obtained);
        row.not_worked_out->set_active(!g.worked_out);
        for (SceneObject* part : row.worked_out)
            if (part) part->set_active(g.worked_out);
        if (!g.worked_out) continue;
        row.expected->set_text(decimal(g.expected));
        row.percentile->set_text(percent(g.percentile));
        // A percentile of 0.25 gives 140 of 560; the floor of 4 keeps a sliver visible at 0.
        row.bar->rect().size.x = std::max(4.f, bar_width * float(g.percentile));
    }

    const int32_t b = wish ? wish->idbanner : 0;
    const LuckBanner* shown = report.banner(b);
    if (banner_title && shown) banner_title->Key(shown->title);
    // An index outside the record's counters counts from a pity of 0.
    const int32_t pity = b >= 0 && size_t(b) < store->sv.fivestargrnt.size() ? store->sv.fivestargrnt[size_t(b)] : 0;
    if (next_ten) next_ten->set_text(shown ? percent(five_star_within(shown->kind, pity, 10)) : "-");
    if (next_ninety) next_ninety->set_text(shown ? percent(five_star_within(shown->kind, pity, 90)) : "-");
}

}  // namespace gw
