// The dynamic programs. A draw's outcome depends only on the counters,
// the guarantee flag and the path points, so the chance mass is carried
// over those states wish by wish; reaching the target moves the mass into
// the pmf. Five-star and featured chains end within a few pity cycles; the
// four-star chain has a geometric tail, cut where its mass is negligible.
#include "sim/odds.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/banner_kind.hpp"
#include "engine/pullsrates.hpp"
#include "engine/rate_thresholds.hpp"

namespace gw {

namespace {

constexpr int k_rolls = 10000;
constexpr double k_negligible = 1e-15;
constexpr int k_max_wishes = 100000;
constexpr double k_coin_win = 0.5;        // coin 0 to 4 of 0 to 9
constexpr double k_weapon_win = 0.76;     // number 24 to 99 of 0 to 99
constexpr int k_path_full = 2;

RateThresholds thresholds_of(int kind) {
    pullsrates rates;
    load_tables_for_kind(rates, kind);
    return RateThresholds(rates);
}

struct Thresholds {
    RateThresholds t;
    explicit Thresholds(int kind) : t(thresholds_of(kind)) {}
    // Rolls 0 to 9999 at or below T5 give a five-star.
    int five_rolls(int c5) const { return std::min(t.fivestar(c5) + 1, k_rolls); }
    // Rolls above T5 and at or below T5 + T4 give a four-star.
    int four_rolls(int c5, int c4) const {
        const int t5 = t.fivestar(c5);
        return std::max(0, std::min(t5 + t.fourstar(c4), k_rolls - 1) - t5);
    }
    double five(int c5) const { return double(five_rolls(c5)) / k_rolls; }
};

// Part of a count's chances: entry i is the chance of count lo + i.
struct Band {
    int lo = 0;
    std::vector<double> v;
    int hi() const { return lo + int(v.size()) - 1; }
};

// The counts a sum of bands covers, each shifted by `shift`.
struct Span {
    int lo = INT_MAX, hi = INT_MIN;
    void take(const Band& b, int shift) {
        if (b.v.empty()) return;
        lo = std::min(lo, b.lo + shift);
        hi = std::max(hi, b.hi() + shift);
    }
    void take(int count) { lo = std::min(lo, count), hi = std::max(hi, count); }
    // Reuses the band's storage.
    void make(Band& out) const {
        out.v.assign(lo <= hi ? size_t(hi - lo + 1) : 0, 0.0);
        out.lo = lo <= hi ? lo : 0;
    }
};

// The bands never share storage, which lets the compiler vectorise the loop.
void add_into(Band& out, const Band& in, double scale, int shift) {
    double* __restrict to = out.v.data() + (in.lo + shift - out.lo);
    const double* __restrict from = in.v.data();
    const size_t n = in.v.size();
    for (size_t i = 0; i < n; ++i) to[i] += scale * from[i];
}

// Counts whose chance is below this are dropped from a band's ends: over
// 100,000 wishes that leaves out less than 10^-10 in all, far below what
// any figure shows.
constexpr double k_count_negligible = 1e-16;

void trim(Band& b) {
    size_t from = 0, to = b.v.size();
    while (from < to && std::abs(b.v[from]) < k_count_negligible) ++from;
    while (to > from && std::abs(b.v[to - 1]) < k_count_negligible) --to;
    b.v.erase(b.v.begin() + std::ptrdiff_t(to), b.v.end());
    b.v.erase(b.v.begin(), b.v.begin() + std::ptrdiff_t(from));
    b.lo += int(from);
}

Distribution five_star_odds(const Thresholds& t, const OddsQuery& q) {
    std::vector<double> pmf;
    double alive = 1;
    for (int c5 = q.pity; alive > 0; ++c5) {
        const double p = t.five(c5);
        pmf.push_back(alive * p);
        alive *= 1 - p;
        if (p >= 1) break;
    }
    return Distribution::from_pmf(std::move(pmf));
}

// The featured chain's state: five-star counter, guarantee flag, path points.
struct FeaturedState {
    static constexpr int flags = 2, points = k_path_full + 1;
    static size_t at(int c5, int flag, int pts) { return (size_t(c5) * flags + size_t(flag)) * points + size_t(pts); }
};

// What a five-star does to the featured chain: part of its chance reaches
// the target, the rest moves to a fresh counter with a new flag and points.
struct Branch {
    double chance;
    bool target;
    int flag, pts;
};

std::vector<Branch> five_star_branches(int kind, int flag, int pts) {
    if (kind == 3) {
        // The featured pick: the target, or a full path, is taken; the other
        // featured weapon earns a point and clears the guarantee.
        const double hit = pts >= k_path_full ? 1.0 : 1.0 / featured_weapons;
        std::vector<Branch> pick = {{hit, true, 0, 0}, {1 - hit, false, 0, pts + 1}};
        if (flag) return pick;
        std::vector<Branch> out;
        for (Branch b : pick) out.push_back({b.chance * k_weapon_win, b.target, b.flag, b.pts});
        if (pts >= k_path_full)
            out.push_back({1 - k_weapon_win, true, 0, 0});
        else
            out.push_back({1 - k_weapon_win, false, 1, pts + 1});
        return out;
    }
    if (flag) return {{1.0, true, 0, 0}};
    const double win = kind == 0 ? k_coin_win : k_weapon_win;
    return {{win, true, 0, pts}, {1 - win, false, 1, pts}};
}

Distribution featured_odds(const Thresholds& t, const OddsQuery& q) {
    const int cap = five_star_cap(q.kind);
    std::vector<double> mass(FeaturedState::at(cap + 1, 0, 0)), next(mass.size());
    mass[FeaturedState::at(q.pity, q.guaranteed ? 1 : 0, q.path)] = 1;
    std::array<std::array<std::vector<Branch>, FeaturedState::points>, FeaturedState::flags> branches;
    for (int f = 0; f < FeaturedState::flags; ++f)
        for (int p = 0; p < FeaturedState::points; ++p) branches[size_t(f)][size_t(p)] = five_star_branches(q.kind, f, p);

    std::vector<double> pmf;
    double alive = 1;
    while (alive > 0 && pmf.size() < size_t(k_max_wishes)) {
        std::fill(next.begin(), next.end(), 0.0);
        double hit = 0;
        for (int c5 = 0; c5 <= cap; ++c5) {
            const double p = t.five(c5);
            for (int f = 0; f < FeaturedState::flags; ++f)
                for (int pts = 0; pts < FeaturedState::points; ++pts) {
                    const double m = mass[FeaturedState::at(c5, f, pts)];
                    if (m == 0) continue;
                    if (p < 1) next[FeaturedState::at(c5 + 1, f, pts)] += m * (1 - p);
                    for (const Branch& b : branches[size_t(f)][size_t(pts)]) {
                        if (b.target)
                            hit += m * p * b.chance;
                        else
                            next[FeaturedState::at(0, b.flag, b.pts)] += m * p * b.chance;
                    }
                }
        }
        pmf.push_back(hit);
        mass.swap(next);
        alive = 0;
        for (double m : mass) alive += m;
    }
    return Distribution::from_pmf(std::move(pmf));
}

Distribution four_star_odds(const Thresholds& t, const OddsQuery& q) {
    const int cap5 = five_star_cap(q.kind), cap4 = four_star_cap(q.kind);
    const size_t width = size_t(cap4) + 1;
    std::vector<double> mass(size_t(cap5 + 1) * width), next(mass.size());
    mass[size_t(q.pity) * width + size_t(q.four_pity)] = 1;
    std::vector<double> pmf;
    double alive = 1;
    while (alive > k_negligible && pmf.size() < size_t(k_max_wishes)) {
        std::fill(next.begin(), next.end(), 0.0);
        double hit = 0;
        for (int c5 = 0; c5 <= cap5; ++c5)
            for (int c4 = 0; c4 <= cap4; ++c4) {
                const double m = mass[size_t(c5) * width + size_t(c4)];
                if (m == 0) continue;
                // Counted in rolls, so a certain outcome leaves exactly nothing over.
                const int five = t.five_rolls(c5), four = t.four_rolls(c5, c4), three = k_rolls - five - four;
                hit += m * four / k_rolls;
                next[size_t(std::min(c4 + 1, cap4))] += m * five / k_rolls;  // counter 0, four-star counter to the cap
                if (three > 0) next[size_t(c5 + 1) * width + size_t(c4 + 1)] += m * three / k_rolls;
            }
        pmf.push_back(hit);
        mass.swap(next);
        alive = 0;
        for (double m : mass) alive += m;
    }
    return Distribution::from_pmf(std::move(pmf));
}

}  // namespace

// A renewal count: R[n] holds, by count k, the chance that wish n brings
// the k-th five-star. After the first five-star every interval starts
// from counter 0, so R[n] sums f(i) R[n - i] shifted by one over the
// interval lengths i. The rates stay flat for the first m counters; that
// geometric part of the sum is carried in one running band G, so each
// wish costs only the soft-pity lengths.
FiveStarCount compute_five_star_count(int kind, int pity, int wishes) {
    if (wishes <= 0) return FiveStarCount::none();
    const Thresholds t(kind);
    const int cap = five_star_cap(kind), longest = cap + 1;
    std::vector<double> hazard(size_t(cap) + 1), interval(size_t(longest) + 1), survive(size_t(cap) + 1);
    for (int c = 0; c <= cap; ++c) hazard[size_t(c)] = t.five(c);
    double alive = 1;
    for (int i = 1; i <= longest; ++i) {
        survive[size_t(i - 1)] = alive;
        interval[size_t(i)] = alive * hazard[size_t(i - 1)];
        alive *= 1 - hazard[size_t(i - 1)];
    }
    int flat = 1;
    while (flat <= cap && hazard[size_t(flat)] == hazard[0]) ++flat;
    const double stay = 1 - hazard[0];
    double stay_flat = 1;
    for (int i = 0; i < flat; ++i) stay_flat *= stay;

    // The first five-star comes from the given counter.
    auto first_at = [&](int n) {
        double none = 1;
        for (int c = pity; c < pity + n - 1; ++c) {
            if (c > cap) return 0.0;
            none *= 1 - hazard[size_t(c)];
        }
        return pity + n - 1 <= cap ? none * hazard[size_t(pity + n - 1)] : 0.0;
    };
    std::vector<double> first(size_t(std::min(wishes, cap - pity + 1)) + 1, 0.0);
    for (size_t n = 1; n < first.size(); ++n) first[n] = first_at(int(n));

    const size_t ring = size_t(longest) + 1;
    std::vector<Band> renewal(ring);
    auto at = [&](int n) -> const Band& {
        static const Band empty;
        return n >= 1 ? renewal[size_t(n) % ring] : empty;
    };
    Band running, next_running;
    for (int n = 1; n <= wishes; ++n) {
        // R[n - ring] is no longer read: its slot takes R[n].
        Band& r = renewal[size_t(n) % ring];
        Span span;
        if (size_t(n) < first.size() && first[size_t(n)] > 0) span.take(1);
        span.take(running, 1);
        for (int i = flat + 1; i <= longest && i < n; ++i) span.take(at(n - i), 1);
        span.make(r);
        if (size_t(n) < first.size() && first[size_t(n)] > 0) r.v[size_t(1 - r.lo)] += first[size_t(n)];
        if (!running.v.empty()) add_into(r, running, hazard[0], 1);
        for (int i = flat + 1; i <= longest && i < n; ++i)
            if (!at(n - i).v.empty()) add_into(r, at(n - i), interval[size_t(i)], 1);
        trim(r);
        // G for wish n + 1: R[n] + stay G[n] - stay^m R[n - m].
        const Band& leaving = at(n - flat);
        Span g;
        g.take(r, 0);
        g.take(running, 0);
        g.take(leaving, 0);
        g.make(next_running);
        if (!r.v.empty()) add_into(next_running, r, 1, 0);
        if (!running.v.empty()) add_into(next_running, running, stay, 0);
        if (!leaving.v.empty()) add_into(next_running, leaving, -stay_flat, 0);
        trim(next_running);
        std::swap(running, next_running);
    }

    // The last five-star c wishes ago, and none since.
    Span span;
    span.take(0);
    for (int c = 0; c <= cap && c < wishes; ++c) span.take(at(wishes - c), 0);
    Band out;
    span.make(out);
    double none = 1;
    for (int c = pity; c < pity + wishes && none > 0; ++c) none *= c <= cap ? 1 - hazard[size_t(c)] : 0.0;
    out.v[size_t(0 - out.lo)] += none;
    for (int c = 0; c <= cap && c < wishes; ++c)
        if (!at(wishes - c).v.empty()) add_into(out, at(wishes - c), survive[size_t(c)], 0);
    for (double& p : out.v) p = std::max(p, 0.0);
    trim(out);
    return {out.lo, std::move(out.v)};
}

std::string check_query(const OddsQuery& q) {
    if (!is_banner_kind(q.kind)) return "--kind must be 0, 1, 2 or 3";
    if (q.pity < 0 || q.pity > five_star_cap(q.kind))
        return "--pity must be 0 to " + std::to_string(five_star_cap(q.kind)) + " for kind " + std::to_string(q.kind);
    if (q.four_pity < 0 || q.four_pity > four_star_cap(q.kind))
        return "--four-pity must be 0 to " + std::to_string(four_star_cap(q.kind)) + " for kind " +
               std::to_string(q.kind);
    if (q.guaranteed && !has_featured_five_star(q.kind)) return "--guaranteed has no meaning on the standard banner";
    if (q.path != 0 && q.kind != 3) return "--path is for kind 3 only";
    if (q.path < 0 || q.path > k_path_full) return "--path must be 0 to 2";
    if (q.wishes < 1) return "--wishes must be at least 1";
    return {};
}

OddsResult compute_odds(const OddsQuery& q) {
    const Thresholds t(q.kind);
    OddsResult r;
    r.five_star = five_star_odds(t, q);
    if (has_featured_five_star(q.kind)) r.featured = featured_odds(t, q);
    r.four_star = four_star_odds(t, q);
    return r;
}

}  // namespace gw
