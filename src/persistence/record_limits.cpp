// The ranges follow from the rules: the pity counters stop where the rate
// tables make a hit certain (for the four-star one, a four-star or better);
// path points and a chosen target exist only where a banner offers a
// choice; the featured guarantees only where something is featured;
// counts, balances and scores never go below zero.
#include "persistence/record_limits.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "catalogue/content_loader.hpp"
#include "engine/banner_kind.hpp"
#include "engine/banner_selection.hpp"
#include "engine/pullsrates.hpp"
#include "persistence/save.hpp"
#include "platform/log.hpp"

namespace gw {

namespace {

constexpr int32_t k_top = std::numeric_limits<int32_t>::max();
constexpr size_t k_banner_slots = size_t(banner_slot_count);
constexpr size_t k_wish_kinds = 2;      // event wishes, standard wishes
constexpr int k_top_roll = 9999;        // the rarity roll runs from 0 to 9999
constexpr int32_t k_path_full = 2;      // path points at which the target is taken
constexpr size_t k_path_candidates = 2; // a target is one of the first two featured entries
constexpr int32_t k_top_ad_bonus = 150; // the free-Gleamstones bonus stops at +150 %
constexpr int32_t k_top_year = 9999;
constexpr int k_path_kind = 3;
constexpr int k_standard_kind = 2;

// The first counter whose threshold covers every roll: the draw there is
// certain, so the counter never climbs past it.
template <size_t N>
int certain_from(const std::array<float, N>& table) {
    for (size_t i = 0; i < N; ++i)
        if (rate_threshold(table[i]) >= k_top_roll) return int(i);
    return int(N) - 1;
}

// Both limits by banner kind, worked out once from the tables themselves.
struct KindLimits {
    std::array<int, banner_kind_count> five{}, four{};
    int any_five = 0, any_four = 0;  // the highest over all kinds
};

const KindLimits& kind_limits() {
    static const KindLimits limits = [] {
        KindLimits l;
        for (int k = 0; k < banner_kind_count; ++k) {
            pullsrates tables;
            load_tables_for_kind(tables, k);
            l.five[size_t(k)] = certain_from(tables.droprates);
            l.four[size_t(k)] = certain_from(tables.dropratesfourstar);
            l.any_five = std::max(l.any_five, l.five[size_t(k)]);
            l.any_four = std::max(l.any_four, l.four[size_t(k)]);
        }
        return l;
    }();
    return limits;
}

int days_in_month(int32_t year, int32_t month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[size_t(month - 1)];
}

std::string range_text(int64_t low, int64_t high) {
    if (low == high) return "only " + std::to_string(low);
    return std::to_string(low) + " to " + std::to_string(high);
}

std::string on_kind(int kind) {
    return is_banner_kind(kind) ? " on a banner of kind " + std::to_string(kind) : " on a slot no banner uses";
}

std::string entry_of(const char* what, size_t i) { return std::string(what) + " " + std::to_string(i); }

// Each step below reports a value it moves and leaves a value in range alone.
class Keeper {
public:
    explicit Keeper(const std::function<void(const RecordLimits::Finding&)>& found) : m_found(found) {}

    void number(const char* field, const std::string& entry, int32_t& v, int32_t low, int32_t high,
                const std::string& context = "") const {
        if (v >= low && v <= high) return;
        const int32_t was = v;
        v = std::clamp(v, low, high);
        m_found({field, entry, std::to_string(was), std::to_string(v), range_text(low, high) + context});
    }
    void flag(const char* field, const std::string& entry, std::vector<bool>& flags, size_t i, bool may_be_set,
              const std::string& context) const {
        if (may_be_set || !flags[i]) return;
        flags[i] = false;
        m_found({field, entry, "true", "false", "only false" + context});
    }
    template <class V>
    void length(const char* field, V& v, size_t most, const std::string& why) const {
        if (v.size() <= most) return;
        const size_t was = v.size();
        v.resize(most);
        m_found({field, "", std::to_string(was) + " entries", std::to_string(most) + " entries",
                 "at most " + std::to_string(most) + " entries, " + why});
    }

private:
    const std::function<void(const RecordLimits::Finding&)>& m_found;
};

}  // namespace

int RecordLimits::five_star_limit(int kind) {
    const KindLimits& l = kind_limits();
    return is_banner_kind(kind) ? l.five[size_t(kind)] : l.any_five;
}

int RecordLimits::four_star_limit(int kind) {
    const KindLimits& l = kind_limits();
    return is_banner_kind(kind) ? l.four[size_t(kind)] : l.any_four;
}

RecordLimits RecordLimits::from_content(const LoadedContent& content) {
    RecordLimits limits;
    for (const ContentBanner& b : content.banners) {
        Banner facts;
        facts.kind = b.kind;
        if (size_t(b.index) < content.AllBanners.size()) facts.featured = content.AllBanners[size_t(b.index)].fivestar.size();
        facts.double_banner =
            std::find(content.doubleBanners.begin(), content.doubleBanners.end(), b.index) != content.doubleBanners.end();
        limits.set_banner(b.index, facts);
    }
    limits.set_collection_size(content.catalogue.size());
    return limits;
}

void RecordLimits::set_banner(int32_t index, Banner banner) {
    if (index < 0 || size_t(index) >= k_banner_slots) return;
    if (m_banners.size() <= size_t(index)) m_banners.resize(size_t(index) + 1);
    m_banners[size_t(index)] = banner;
}

const RecordLimits::Banner& RecordLimits::banner(size_t index) const {
    static const Banner unused;
    return index < m_banners.size() ? m_banners[index] : unused;
}

void RecordLimits::walk_banner_arrays(Save& sv, const Found& found) const {
    const Keeper keep(found);
    const std::string slots = "one per banner slot";
    keep.length("countpulls", sv.countpulls, k_banner_slots, slots);
    keep.length("fivestargrnt", sv.fivestargrnt, k_banner_slots, slots);
    keep.length("fourstargrnt", sv.fourstargrnt, k_banner_slots, slots);
    keep.length("weaponway", sv.weaponway, k_banner_slots, slots);
    keep.length("toway", sv.toway, k_banner_slots, slots);
    keep.length("selectway", sv.selectway, k_banner_slots, slots);
    keep.length("fivestarff", sv.fivestarff, k_banner_slots, slots);
    keep.length("fourstarff", sv.fourstarff, k_banner_slots, slots);
    keep.length("fivestarcount", sv.fivestarcount, k_banner_slots, slots);

    const auto kind_of = [this](size_t b) { return banner(b).kind; };
    for (size_t b = 0; b < sv.countpulls.size(); ++b)
        keep.number("countpulls", entry_of("banner", b), sv.countpulls[b], 0, k_top);
    for (size_t b = 0; b < sv.fivestargrnt.size(); ++b)
        keep.number("fivestargrnt", entry_of("banner", b), sv.fivestargrnt[b], 0, five_star_limit(kind_of(b)),
                    on_kind(kind_of(b)));
    for (size_t b = 0; b < sv.fourstargrnt.size(); ++b)
        keep.number("fourstargrnt", entry_of("banner", b), sv.fourstargrnt[b], 0, four_star_limit(kind_of(b)),
                    on_kind(kind_of(b)));
    // The history's count since the last five-star moves with the five-star
    // pity counter, draw by draw, so it is never above it.
    for (size_t b = 0; b < sv.fivestarcount.size(); ++b)
        keep.number("fivestarcount", entry_of("banner", b), sv.fivestarcount[b], 0,
                    b < sv.fivestargrnt.size() ? sv.fivestargrnt[b] : 0, ", the banner's \"fivestargrnt\" at most");

    // A target is chosen on a path banner, and on a double banner between
    // its first two featured characters.
    const auto has_choice = [this](size_t b) {
        const Banner& f = banner(b);
        return !is_banner_kind(f.kind) || f.kind == k_path_kind || f.double_banner;
    };
    for (size_t b = 0; b < sv.selectway.size(); ++b)
        keep.flag("selectway", entry_of("banner", b), sv.selectway, b, has_choice(b),
                  on_kind(kind_of(b)) + " that offers no choice of target");
    for (size_t b = 0; b < sv.weaponway.size(); ++b) {
        const Banner& f = banner(b);
        int32_t high = k_top;
        if (is_banner_kind(f.kind))
            high = has_choice(b) ? int32_t(std::max<size_t>(std::min(f.featured, k_path_candidates), 1) - 1) : 0;
        keep.number("weaponway", entry_of("banner", b), sv.weaponway[b], 0, high, on_kind(f.kind));
    }
    // Points are earned only while a target is chosen, and giving it up clears them.
    for (size_t b = 0; b < sv.toway.size(); ++b) {
        const int kind = kind_of(b);
        const bool chosen = b < sv.selectway.size() && sv.selectway[b];
        const bool earns = !is_banner_kind(kind) || (kind == k_path_kind && chosen);
        const std::string context = kind == k_path_kind && !chosen ? " while no target is chosen" : on_kind(kind);
        keep.number("toway", entry_of("banner", b), sv.toway[b], 0, earns ? k_path_full : 0, context);
    }
    // The standard banner features nothing, so it has no guarantees to carry.
    for (size_t b = 0; b < sv.fivestarff.size(); ++b)
        keep.flag("fivestarff", entry_of("banner", b), sv.fivestarff, b, kind_of(b) != k_standard_kind,
                  on_kind(kind_of(b)));
    for (size_t b = 0; b < sv.fourstarff.size(); ++b)
        keep.flag("fourstarff", entry_of("banner", b), sv.fourstarff, b, kind_of(b) != k_standard_kind,
                  on_kind(kind_of(b)));
}

void RecordLimits::walk(Save& sv, const Found& found) const {
    walk_banner_arrays(sv, found);
    const Keeper keep(found);
    keep.number("fivestar_fortoday", "", sv.fivestar_fortoday, 0, k_top);
    keep.number("minigames_fortoday", "", sv.minigames_fortoday, 0, k_top);
    keep.number("minigames_complete", "", sv.minigames_complete, 0, k_top);
    keep.number("pulls_fortoday", "", sv.pulls_fortoday, 0, k_top);
    // A mission day is a real date, or all three 0 before the first one.
    keep.number("n_year", "", sv.n_year, 0, k_top_year);
    const bool no_day = sv.n_year == 0;
    const std::string before_first = no_day ? " while \"n_year\" is 0" : "";
    keep.number("n_month", "", sv.n_month, no_day ? 0 : 1, no_day ? 0 : 12, before_first);
    keep.number("n_day", "", sv.n_day, no_day ? 0 : 1, no_day ? 0 : days_in_month(sv.n_year, sv.n_month),
                no_day ? before_first : " in that month");
    keep.number("totalscore", "", sv.totalscore, 0, k_top);
    keep.number("tg_totalscore", "", sv.tg_totalscore, 0, k_top);
    keep.number("fogl_totalscore", "", sv.fogl_totalscore, 0, k_top);
    keep.number("fogl_record", "", sv.fogl_record, 0, k_top);
    keep.number("fifgl_totalscore", "", sv.fifgl_totalscore, 0, k_top);
    keep.number("fifgl_record", "", sv.fifgl_record, 0, k_top);
    keep.number("gleamstones", "", sv.gleamstones, 0, k_top);
    if (sv.molwish) {
        keep.length("molwish", *sv.molwish, k_wish_kinds, "one per wish kind");
        for (size_t i = 0; i < sv.molwish->size(); ++i)
            keep.number("molwish", entry_of("wish kind", i), (*sv.molwish)[i], 0, k_top);
    }
    if (m_items) keep.length("summ", sv.summ, *m_items, "one per collection item");
    for (size_t i = 0; i < sv.summ.size(); ++i) keep.number("summ", entry_of("item", i), sv.summ[i], 0, k_top);
    keep.number("gleamstonesfromminigames", "", sv.gleamstonesfromminigames, 0, k_top);
    keep.number("countminigames", "", sv.countminigames, 0, k_top);
    keep.number("othergleamsource", "", sv.othergleamsource, 0, k_top);
    keep.number("bonusgleam", "", sv.bonusgleam, 0, k_top_ad_bonus);
}

namespace {
std::string named(const RecordLimits::Finding& f) {
    std::string s = "\"" + f.field + "\"";
    if (!f.entry.empty()) s += " of " + f.entry;
    return s;
}
}  // namespace

void RecordLimits::correct(Save& sv, Log& log) const {
    walk(sv, [&log](const Finding& f) {
        log.write("Save record: " + named(f) + " was " + f.was + ", now " + f.now + " (allowed: " + f.allowed + ")");
    });
}

std::optional<std::string> RecordLimits::check(const Save& sv) const {
    Save copy = sv;
    if (sv.molwish) copy.molwish = std::make_shared<std::vector<int32_t>>(*sv.molwish);  // not the caller's array
    std::optional<std::string> first;
    walk(copy, [&first](const Finding& f) {
        if (!first) first = named(f) + " is " + f.was + "; allowed: " + f.allowed;
    });
    return first;
}

}  // namespace gw
