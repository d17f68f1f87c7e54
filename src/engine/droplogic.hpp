// The drop engine: per-banner pity counters, guarantee flags and path
// points (1500 banner slots), the drop lists of the current wish, and the
// three detectors that resolve one draw each on the current banner.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/banner_selection.hpp"
#include "engine/rate_thresholds.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class pullsrates;
class Random;
class SeededRandom;

class droplogic : public Behaviour {
public:
    static constexpr int banner_slots = banner_slot_count;

    std::array<int32_t, banner_slots> countpulls{};
    std::array<int32_t, banner_slots> fivestargrnt{};
    std::array<int32_t, banner_slots> fourstargrnt{};
    std::array<int32_t, banner_slots> weaponway{};
    std::array<int32_t, banner_slots> toway{};
    std::array<bool, banner_slots> selectway{};
    std::array<bool, banner_slots> fivestarff{};
    std::array<bool, banner_slots> fourstarff{};
    std::vector<int32_t> idfivestar;
    std::vector<int32_t> idfivestar2;
    std::vector<int32_t> idfourstar;
    std::vector<int32_t> idfourstar2;
    std::vector<int32_t> idthreestar;
    int32_t drop = 0;
    std::array<int32_t, 10> droped{};
    BannerSelection* wsh = nullptr;

    // Finds the rate tables, which sit on the same object.
    void awake() override;
    const char* class_name() const override { return "droplogic"; }

    void wishdetector();          // character event banners
    void standartwishdetector();  // the standard banner
    void weaponwishdetector();    // weapon event banners, with or without path

    // The drop list that receives the pool indices of a drop code (0 to 4).
    // Here, so that every draw's record of a known code is a plain append.
    std::vector<int32_t>& droplist(int code) {
        switch (code) {
            case 0: return idfivestar;
            case 1: return idfivestar2;
            case 2: return idfourstar;
            case 3: return idfourstar2;
            case 4: return idthreestar;
        }
        bad_drop_code(code);
    }
    // Empties the five drop lists; a wish ends with this.
    void clear_drop_lists();

    // Draws for a caller that owns its generator and changes neither the
    // banner nor the rate tables between draws (the simulator). The banner
    // and the kind are checked and the thresholds taken once, at the start;
    // each draw then runs the kind's detector, the very steps above, with
    // the generator called directly instead of through Random.
    class DrawRun {
    public:
        // What one draw recorded: its drop code and pool index.
        struct Drop {
            int32_t code;
            int32_t index;
        };
        // Throws as the detectors do, and for a kind without a detector.
        DrawRun(droplogic& engine, int typeban, SeededRandom& rng);
        // As many draws as `out` holds, one after the other, each recorded
        // in `out`; the drop lists are left empty.
        void draw(std::span<Drop> out);

    private:
        droplogic& m_engine;
        SeededRandom& m_rng;
        int m_kind;
        int m_banner;
        const RarityGradation& m_pools;
        RateThresholds m_thresholds;
    };

private:
    // The current banner, checked against the slots and the pools.
    int banner() const;
    const pullsrates& rates();
    // Each detector's steps, on a checked banner, reading its thresholds
    // from Rates, drawing from Rng and recording each drop into Out.
    template <class Rng, class Rates, class Out>
    void wish_on(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out);
    template <class Rng, class Rates, class Out>
    void standard_wish_on(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out);
    template <class Rng, class Rates, class Out>
    void weapon_wish_on(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out);
    template <class Rng, class Rates, class Out, class Five, class Four>
    void roll_rarity(int b, const RarityGradation& pools, const Rates& rates, Rng& rng, Out& out, Five fivewish,
                     Four fourwish);
    template <class Rng, class Out, class Lose>
    void draw_event_four_star(int b, const RarityGradation& pools, Rng& rng, Out& out, Lose lose);
    template <class Rng, class Out>
    void threewish(int b, const RarityGradation& pools, Rng& rng, Out& out);
    [[noreturn]] static void bad_drop_code(int code);
    void move_counters_after_five_star(int b, int fourcap);
    void move_counters_after_four_star(int b);

    pullsrates* m_rates = nullptr;
};

// Runs the detector of a banner kind on an engine: the dispatch of the wish
// controller's typedroplogic, callable without the scene's single hub (the
// simulator runs one engine per thread). False for a kind with no detector.
bool run_detector(droplogic& engine, int typeban);

}  // namespace gw
