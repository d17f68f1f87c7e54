// The rate tables shared by all banners: five-star and four-star chances in
// percent, indexed by the pity counters. Rebuilt whenever a banner kind is
// chosen; they always describe the kind chosen last.
#pragma once
#include <array>

#include "platform/behaviour.hpp"

namespace gw {

class pullsrates : public Behaviour {
public:
    std::array<float, 90> droprates{};
    std::array<float, 10> dropratesfourstar{};

    // The scene starts on the character tables.
    void awake() override;
    const char* class_name() const override { return "pullsrates"; }

    void newfivestarrates();
    void fivestarweapon();
    void fourstarrates();
    void weaponfourstarrates();
};

// Threshold of a percentage: percentage x 100 in single precision, truncated.
inline int rate_threshold(float percent) { return int(percent * 100.0f); }

// Loads the tables the hub loads for a banner kind: weapon tables for the
// weapon kinds, character tables otherwise.
void load_tables_for_kind(pullsrates& rates, int typeban);

}  // namespace gw
