// The drop engine: per-banner pity counters, guarantee flags and path
// points (1500 banner slots), the drop lists of the current wish, and the
// three detectors that resolve one draw each on the current banner.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/banner_selection.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class pullsrates;
class Random;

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
    std::vector<int32_t>& droplist(int code);
    // Empties the five drop lists; a wish ends with this.
    void clear_drop_lists();

private:
    // The current banner, checked against the slots and the pools.
    int banner() const;
    const pullsrates& rates();
    template <class Five, class Four>
    void roll_rarity(int b, Random& rng, Five fivewish, Four fourwish);
    template <class Lose>
    void draw_event_four_star(int b, const RarityGradation& pools, Random& rng, Lose lose);
    void threewish(int b, const RarityGradation& pools, Random& rng);
    void record(int code, int32_t index);
    void move_counters_after_five_star(int b, int fourcap);
    void move_counters_after_four_star(int b);

    pullsrates* m_rates = nullptr;
};

// Runs the detector of a banner kind on an engine: the dispatch of the wish
// controller's typedroplogic, callable without the scene's single hub (the
// simulator runs one engine per thread). False for a kind with no detector.
bool run_detector(droplogic& engine, int typeban);

}  // namespace gw
