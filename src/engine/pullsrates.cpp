// The rate tables. The rising parts are built by repeated single-precision
// addition, so the stored values (and their truncated thresholds) are the
// rounded sums, e.g. 36.599998 at character entry 78.
#include "engine/pullsrates.hpp"

#include "engine/banner_kind.hpp"

namespace gw {

namespace {
template <size_t N>
void fill_rising(std::array<float, N>& table, float base, size_t flat_until, float step) {
    for (size_t i = 0; i < N; ++i) table[i] = i <= flat_until ? base : table[i - 1] + step;
}
}  // namespace

void pullsrates::awake() {
    newfivestarrates();
    fourstarrates();
}

void pullsrates::newfivestarrates() { fill_rising(droprates, 0.6f, 72, 6.0f); }

void pullsrates::fivestarweapon() { fill_rising(droprates, 0.7f, 61, 7.0f); }

void pullsrates::fourstarrates() {
    dropratesfourstar = {5.18f, 4.88f, 4.68f, 4.42f, 4.18f, 3.98f, 3.76f, 3.58f, 37.0f, 100.0f};
}

void pullsrates::weaponfourstarrates() {
    dropratesfourstar = {6.21f, 5.82f, 5.46f, 5.09f, 4.79f, 4.51f, 4.28f, 42.28f, 100.0f, 100.0f};
}

void load_tables_for_kind(pullsrates& rates, int typeban) {
    if (is_weapon_kind(typeban)) {
        rates.fivestarweapon();
        rates.weaponfourstarrates();
    } else {
        rates.newfivestarrates();
        rates.fourstarrates();
    }
}

}  // namespace gw
