// The luck report: for the wishes made on each banner kind, the five-stars
// obtained against those expected, and the share of players who, making
// the same wishes on the same banners from a fresh start, would have got
// fewer (half of those with as many counted). Everything comes from the
// save record: wishes per banner, copies per item, the banner counters.
//
// The record keeps copies per item, not per banner, and some five-stars
// can come from banners of more than one kind (the standard pool sits on
// the character banners too). Kinds that share an owned five-star are
// therefore reported together, so that the count obtained is always the
// count those banners brought.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/five_star_count.hpp"

namespace gw {

struct LoadedContent;
struct Save;

// What the report reads of one banner of the content.
struct LuckBanner {
    int32_t index = 0;
    int32_t kind = 0;
    std::string title;               // localisation key of its title
    std::vector<size_t> five_stars;  // positions in the catalogue (the record's copy order)
};

struct LuckGroup {
    std::array<bool, 4> kinds{};  // the banner kinds reported together
    int64_t wishes = 0;
    int64_t obtained = 0;
    double expected = 0;
    double percentile = 0;  // 0 to 1
    // False when a banner has more wishes than the report works out.
    bool worked_out = true;
};

class LuckReport {
public:
    // One banner beyond this many wishes is left out of the working: the
    // count is carried wish by wish.
    static constexpr int32_t max_wishes = 100'000;

    LuckReport() = default;
    explicit LuckReport(std::vector<LuckBanner> banners) : m_banners(std::move(banners)) {}
    static LuckReport from_content(const LoadedContent& content);

    // The groups of the kinds wished on, in kind order of their first kind.
    std::vector<LuckGroup> groups(const Save& record) const;
    // The banner of the content at that index, or null.
    const LuckBanner* banner(int32_t index) const;

private:
    std::vector<LuckBanner> m_banners;
    // Counts already worked out, by kind and number of wishes.
    mutable std::map<std::pair<int32_t, int32_t>, FiveStarCount> m_counts;
};

// The chance of a five-star within `wishes` wishes from the counter `pity`.
double five_star_within(int32_t kind, int32_t pity, int wishes);

}  // namespace gw
