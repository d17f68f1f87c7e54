// The dynamic programs. A draw's outcome depends only on the counters,
// the guarantee flag and the path points, so the chance mass is carried
// over those states wish by wish; reaching the target moves the mass into
// the pmf. Five-star and featured chains end within a few pity cycles; the
// four-star chain has a geometric tail, cut where its mass is negligible.
#include "sim/odds.hpp"

#include <algorithm>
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
