// The detectors. Every draw is a rarity roll followed by the step of its
// rarity; the order and the ranges of the random draws are part of the
// behaviour (tests script them), so each step draws exactly as written.
#include "engine/droplogic.hpp"

#include <stdexcept>
#include <string>

#include "engine/banner_kind.hpp"
#include "engine/pullsrates.hpp"
#include "platform/random.hpp"
#include "platform/seeded_random.hpp"
#include "platform/saturating.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"

namespace gw {

namespace {
constexpr int k_roll_range = 10000;
constexpr int k_coin_range = 10;
constexpr int k_coin_lose_from = 5;     // coin 5 to 9 gives the other pool
constexpr int k_number_range = 100;
constexpr int k_weapon_lose_to = 23;    // number 0 to 23 loses the 76/24
constexpr int k_character_four_cap = 9;
constexpr int k_weapon_four_cap = 8;
constexpr int k_path_full = 2;

template <class Rng>
int index_into(Rng& rng, const std::vector<SceneObject*>& pool) {
    return rng.Range(0, int(pool.size()));
}
}  // namespace

void droplogic::awake() { m_rates = object().get_component<pullsrates>(); }

const pullsrates& droplogic::rates() {
    if (!m_rates) m_rates = object().get_component<pullsrates>();
    if (!m_rates) throw std::logic_error("droplogic: no pullsrates on its object");
    return *m_rates;
}

int droplogic::banner() const {
    // A bad index would write past the per-banner arrays: refuse it loudly.
    if (!wsh) throw std::logic_error("droplogic: no wish controller linked");
    const int b = wsh->idbanner;
    if (b < 0 || b >= banner_slots || size_t(b) >= wsh->AllBanners.size())
        throw std::out_of_range("droplogic: banner index " + std::to_string(b) + " has no pools");
    return b;
}

void droplogic::bad_drop_code(int code) { throw std::out_of_range("droplogic: drop code " + std::to_string(code)); }

void droplogic::clear_drop_lists() {
    for (int code = 0; code < 5; ++code) droplist(code).clear();
}

void droplogic::move_counters_after_five_star(int b, int fourcap) {
    fivestargrnt[b] = 0;
    if (fourstargrnt[b] != fourcap) raise_counter(fourstargrnt[b]);
}

void droplogic::move_counters_after_four_star(int b) {
    raise_counter(fivestargrnt[b]);
    fourstargrnt[b] = 0;
}

namespace {
// The thresholds read from the tables at each draw: in the game the
// settings may rewrite the tables between any two wishes.
class LiveRates {
public:
    explicit LiveRates(const pullsrates& r) : m_r(r) {}
    int fivestar(int32_t counter) const { return rate_threshold(m_r.droprates[size_t(counter)]); }
    int fourstar(int32_t counter) const { return rate_threshold(m_r.dropratesfourstar[size_t(counter)]); }

private:
    const pullsrates& m_r;
};

// A wish's record of a drop: its code, and its pool index on that code's list.
class ListRecord {
public:
    explicit ListRecord(droplogic& engine) : m_engine(engine) {}
    void record(int code, int32_t index) {
        m_engine.drop = code;
        m_engine.droplist(code).push_back(index);
    }

private:
    droplogic& m_engine;
};

// A run's record of one draw, kept in registers rather than appended to a
// list only to be read back.
struct DropRecord {
    int32_t code = 0;
    int32_t index = 0;
    void record(int c, int32_t i) {
        code = c;
        index = i;
    }
};
}  // namespace

template <class Rng, class Rates, class Out, class Five, class Four>
void droplogic::roll_rarity(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out,
                            Five fivewish, Four fourwish) {
    const int roll = rng.Range(0, k_roll_range);
    const int t5 = rates.fivestar(fivestargrnt[b]);
    if (roll <= t5) return fivewish();
    const int t4 = rates.fourstar(fourstargrnt[b]);
    if (roll <= t5 + t4) return fourwish();
    threewish(b, pools, rng, out);
}

// Most draws are three-stars: kept inside the rarity roll's code rather
// than called.
template <class Rng, class Out>
[[gnu::always_inline]] inline void droplogic::threewish(int b, const RarityGradation& pools, Rng& rng, Out& out) {
    out.record(4, index_into(rng, pools.threestar));
    raise_counter(fivestargrnt[b]);
    raise_counter(fourstargrnt[b]);
}

// The four-star step of both event detectors; `lose` draws the split.
template <class Rng, class Out, class Lose>
void droplogic::draw_event_four_star(int b, const RarityGradation& pools, Rng& rng, Out& out, Lose lose) {
    if (fourstarff[b]) {
        out.record(2, index_into(rng, pools.fourstar));
        fourstarff[b] = false;
    } else if (lose()) {
        out.record(3, index_into(rng, pools.fourstar2));
        fourstarff[b] = true;
    } else {
        out.record(2, index_into(rng, pools.fourstar));
    }
    move_counters_after_four_star(b);
}

template <class Rng, class Rates, class Out>
void droplogic::wish_on(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out) {
    // On a double banner every featured five-star is the chosen character.
    auto featured = [&] { return selectway[b] ? weaponway[b] : index_into(rng, pools.fivestar); };
    auto fivewish = [&] {
        if (fivestarff[b]) {
            out.record(0, featured());
            fivestarff[b] = false;
        } else if (rng.Range(0, k_coin_range) >= k_coin_lose_from) {
            out.record(1, index_into(rng, pools.fivestar2));
            fivestarff[b] = true;
        } else {
            out.record(0, featured());
        }
        move_counters_after_five_star(b, k_character_four_cap);
    };
    auto fourwish = [&] {
        draw_event_four_star(b, pools, rng, out, [&] { return rng.Range(0, k_coin_range) >= k_coin_lose_from; });
    };
    roll_rarity(b, pools, rates, rng, out, fivewish, fourwish);
}

template <class Rng, class Rates, class Out>
void droplogic::standard_wish_on(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out) {
    // The upper half of the coin is the second five-star pool but the first
    // four-star pool; both splits are even.
    auto fivewish = [&] {
        if (rng.Range(0, k_coin_range) >= k_coin_lose_from)
            out.record(1, index_into(rng, pools.fivestar2));
        else
            out.record(0, index_into(rng, pools.fivestar));
        move_counters_after_five_star(b, k_character_four_cap);
    };
    auto fourwish = [&] {
        if (rng.Range(0, k_coin_range) >= k_coin_lose_from)
            out.record(2, index_into(rng, pools.fourstar));
        else
            out.record(3, index_into(rng, pools.fourstar2));
        move_counters_after_four_star(b);
    };
    roll_rarity(b, pools, rates, rng, out, fivewish, fourwish);
}

template <class Rng, class Rates, class Out>
void droplogic::weapon_wish_on(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out) {
    auto take_target = [&] {
        out.record(0, weaponway[b]);
        toway[b] = 0;
    };
    // The other featured weapon earns a path point; the target, or a full
    // path, is taken.
    auto featuredpick = [&] {
        const int j = index_into(rng, pools.fivestar);
        if (!selectway[b]) {
            out.record(0, j);
        } else if (j == weaponway[b] || toway[b] >= k_path_full) {
            take_target();
        } else {
            out.record(0, j);
            raise_counter(toway[b]);
        }
    };
    auto fivewish = [&] {
        if (fivestarff[b]) {
            featuredpick();
            fivestarff[b] = false;
        } else if (rng.Range(0, k_number_range) > k_weapon_lose_to) {
            featuredpick();
        } else {
            const int i = index_into(rng, pools.fivestar2);  // drawn even when a full path overrides it
            if (selectway[b] && toway[b] >= k_path_full) {
                take_target();
                fivestarff[b] = false;
            } else {
                out.record(1, i);
                if (selectway[b]) raise_counter(toway[b]);
                fivestarff[b] = true;
            }
        }
        move_counters_after_five_star(b, k_weapon_four_cap);
    };
    auto fourwish = [&] {
        draw_event_four_star(b, pools, rng, out, [&] { return rng.Range(0, k_number_range) <= k_weapon_lose_to; });
    };
    roll_rarity(b, pools, rates, rng, out, fivewish, fourwish);
}

void droplogic::wishdetector() {
    const int b = banner();
    ListRecord out(*this);
    wish_on(b, wsh->AllBanners[size_t(b)], LiveRates(rates()), *services().random, out);
}

void droplogic::standartwishdetector() {
    const int b = banner();
    ListRecord out(*this);
    standard_wish_on(b, wsh->AllBanners[size_t(b)], LiveRates(rates()), *services().random, out);
}

void droplogic::weaponwishdetector() {
    const int b = banner();
    ListRecord out(*this);
    weapon_wish_on(b, wsh->AllBanners[size_t(b)], LiveRates(rates()), *services().random, out);
}

droplogic::DrawRun::DrawRun(droplogic& engine, int typeban, SeededRandom& rng)
    : m_engine(engine),
      m_rng(rng),
      m_kind(is_banner_kind(typeban) ? typeban
                                     : throw std::out_of_range("droplogic: banner kind " + std::to_string(typeban) +
                                                               " has no detector")),
      m_banner(engine.banner()),
      m_pools(engine.wsh->AllBanners[size_t(m_banner)]),
      m_thresholds(engine.rates()) {}

void droplogic::DrawRun::draw(std::span<Drop> out) {
    // The kind is chosen once for the whole block, so each kind's loop
    // holds its detector's steps inline. The generator is drawn from a copy
    // of its own that lives in registers, handed back at the end. Each draw
    // goes straight into `out`; the drop lists end empty and `drop` holds
    // the last code, as after a wish.
    SeededRandom rng = m_rng;
    auto each = [&](auto detector) {
        for (Drop& d : out) {
            DropRecord r;
            detector(r);
            d = {r.code, r.index};
        }
        m_engine.clear_drop_lists();
        if (!out.empty()) m_engine.drop = out.back().code;
        m_rng = rng;
    };
    switch (m_kind) {
        case 0: return each([&](DropRecord& r) { m_engine.wish_on(m_banner, m_pools, m_thresholds, rng, r); });
        case 2: return each([&](DropRecord& r) { m_engine.standard_wish_on(m_banner, m_pools, m_thresholds, rng, r); });
        default: return each([&](DropRecord& r) { m_engine.weapon_wish_on(m_banner, m_pools, m_thresholds, rng, r); });
    }
}

bool run_detector(droplogic& engine, int typeban) {
    switch (typeban) {
        case 0: engine.wishdetector(); return true;
        case 1:
        case 3: engine.weaponwishdetector(); return true;
        case 2: engine.standartwishdetector(); return true;
    }
    return false;
}

}  // namespace gw
