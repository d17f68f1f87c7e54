// The detectors. Every draw is a rarity roll followed by the step of its
// rarity; the order and the ranges of the random draws are part of the
// behaviour (tests script them), so each step draws exactly as written.
#include "engine/droplogic.hpp"

#include <stdexcept>
#include <string>

#include "engine/pullsrates.hpp"
#include "platform/random.hpp"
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

int index_into(Random& rng, const std::vector<SceneObject*>& pool) { return rng.Range(0, int(pool.size())); }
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

std::vector<int32_t>& droplogic::droplist(int code) {
    switch (code) {
        case 0: return idfivestar;
        case 1: return idfivestar2;
        case 2: return idfourstar;
        case 3: return idfourstar2;
        case 4: return idthreestar;
    }
    throw std::out_of_range("droplogic: drop code " + std::to_string(code));
}

void droplogic::clear_drop_lists() {
    for (int code = 0; code < 5; ++code) droplist(code).clear();
}

void droplogic::record(int code, int32_t index) {
    drop = code;
    droplist(code).push_back(index);
}

void droplogic::move_counters_after_five_star(int b, int fourcap) {
    fivestargrnt[b] = 0;
    if (fourstargrnt[b] != fourcap) raise_counter(fourstargrnt[b]);
}

void droplogic::move_counters_after_four_star(int b) {
    raise_counter(fivestargrnt[b]);
    fourstargrnt[b] = 0;
}

template <class Five, class Four>
void droplogic::roll_rarity(int b, Random& rng, Five fivewish, Four fourwish) {
    const pullsrates& r = rates();
    const int roll = rng.Range(0, k_roll_range);
    const int t5 = rate_threshold(r.droprates[size_t(fivestargrnt[b])]);
    if (roll <= t5) return fivewish();
    const int t4 = rate_threshold(r.dropratesfourstar[size_t(fourstargrnt[b])]);
    if (roll <= t5 + t4) return fourwish();
    threewish(b, wsh->AllBanners[size_t(b)], rng);
}

void droplogic::threewish(int b, const RarityGradation& pools, Random& rng) {
    record(4, index_into(rng, pools.threestar));
    raise_counter(fivestargrnt[b]);
    raise_counter(fourstargrnt[b]);
}

// The four-star step of both event detectors; `lose` draws the split.
template <class Lose>
void droplogic::draw_event_four_star(int b, const RarityGradation& pools, Random& rng, Lose lose) {
    if (fourstarff[b]) {
        record(2, index_into(rng, pools.fourstar));
        fourstarff[b] = false;
    } else if (lose()) {
        record(3, index_into(rng, pools.fourstar2));
        fourstarff[b] = true;
    } else {
        record(2, index_into(rng, pools.fourstar));
    }
    move_counters_after_four_star(b);
}

void droplogic::wishdetector() {
    const int b = banner();
    const RarityGradation& pools = wsh->AllBanners[size_t(b)];
    Random& rng = *services().random;
    // On a double banner every featured five-star is the chosen character.
    auto featured = [&] { return selectway[b] ? weaponway[b] : index_into(rng, pools.fivestar); };
    auto fivewish = [&] {
        if (fivestarff[b]) {
            record(0, featured());
            fivestarff[b] = false;
        } else if (rng.Range(0, k_coin_range) >= k_coin_lose_from) {
            record(1, index_into(rng, pools.fivestar2));
            fivestarff[b] = true;
        } else {
            record(0, featured());
        }
        move_counters_after_five_star(b, k_character_four_cap);
    };
    auto fourwish = [&] {
        draw_event_four_star(b, pools, rng, [&] { return rng.Range(0, k_coin_range) >= k_coin_lose_from; });
    };
    roll_rarity(b, rng, fivewish, fourwish);
}

void droplogic::standartwishdetector() {
    const int b = banner();
    const RarityGradation& pools = wsh->AllBanners[size_t(b)];
    Random& rng = *services().random;
    // The upper half of the coin is the second five-star pool but the first
    // four-star pool; both splits are even.
    auto fivewish = [&] {
        if (rng.Range(0, k_coin_range) >= k_coin_lose_from)
            record(1, index_into(rng, pools.fivestar2));
        else
            record(0, index_into(rng, pools.fivestar));
        move_counters_after_five_star(b, k_character_four_cap);
    };
    auto fourwish = [&] {
        if (rng.Range(0, k_coin_range) >= k_coin_lose_from)
            record(2, index_into(rng, pools.fourstar));
        else
            record(3, index_into(rng, pools.fourstar2));
        move_counters_after_four_star(b);
    };
    roll_rarity(b, rng, fivewish, fourwish);
}

void droplogic::weaponwishdetector() {
    const int b = banner();
    const RarityGradation& pools = wsh->AllBanners[size_t(b)];
    Random& rng = *services().random;
    auto take_target = [&] {
        record(0, weaponway[b]);
        toway[b] = 0;
    };
    // The other featured weapon earns a path point; the target, or a full
    // path, is taken.
    auto featuredpick = [&] {
        const int j = index_into(rng, pools.fivestar);
        if (!selectway[b]) {
            record(0, j);
        } else if (j == weaponway[b] || toway[b] >= k_path_full) {
            take_target();
        } else {
            record(0, j);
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
                record(1, i);
                if (selectway[b]) raise_counter(toway[b]);
                fivestarff[b] = true;
            }
        }
        move_counters_after_five_star(b, k_weapon_four_cap);
    };
    auto fourwish = [&] {
        draw_event_four_star(b, pools, rng, [&] { return rng.Range(0, k_number_range) <= k_weapon_lose_to; });
    };
    roll_rarity(b, rng, fivewish, fourwish);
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
