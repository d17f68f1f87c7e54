// One independent drop engine for the simulator: its own small scene, its
// own seeded generator, and the pools of one banner, set up the way the hub
// sets a banner up (the kind's rate tables, a chosen target where the
// banner has one). Each thread owns one.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/banner_selection.hpp"
#include "engine/droplogic.hpp"
#include "platform/seeded_random.hpp"

namespace gw {

class Scene;

class SimEngine {
public:
    // has_target: a double banner or a path banner, whose target is entry 0.
    SimEngine(const RarityGradation& pools, int32_t banner, int kind, bool has_target, uint64_t seed);
    ~SimEngine();
    SimEngine(const SimEngine&) = delete;
    SimEngine& operator=(const SimEngine&) = delete;

    // One draw; returns its drop code and leaves the drop lists empty.
    int draw(int32_t& pool_index);
    // Whether a draw is the banner's featured five-star (the target, where
    // there is one).
    bool featured(int code, int32_t pool_index) const;

    droplogic& engine() { return *m_engine; }
    SeededRandom& random() { return m_random; }

private:
    SeededRandom m_random;
    BannerSelection m_selection;
    std::unique_ptr<Scene> m_scene;
    droplogic* m_engine = nullptr;
    int32_t m_banner;
    int m_kind;
};

}  // namespace gw
