// One independent drop engine for the simulator: its own small scene, its
// own seeded generator, and the pools of one banner, set up the way the hub
// sets a banner up (the kind's rate tables, a chosen target where the
// banner has one). Each thread owns one.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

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

    using Drop = droplogic::DrawRun::Drop;
    // As many draws as `out` holds; the drop lists are left empty.
    void draw(std::span<Drop> out) { m_run->draw(out); }
    // One draw; returns its drop code.
    int draw(int32_t& pool_index) {
        Drop d{};
        draw(std::span<Drop>(&d, 1));
        pool_index = d.index;
        return d.code;
    }
    // Whether a draw is the banner's featured five-star (the target, where
    // there is one).
    bool featured(int code, int32_t pool_index) const {
        const size_t b = size_t(m_banner);
        return code == 0 && (!m_engine->selectway[b] || pool_index == m_engine->weaponway[b]);
    }

    droplogic& engine() { return *m_engine; }
    SeededRandom& random() { return m_random; }

private:
    SeededRandom m_random;
    BannerSelection m_selection;
    std::unique_ptr<Scene> m_scene;
    droplogic* m_engine = nullptr;
    std::optional<droplogic::DrawRun> m_run;  // once the banner is set up
    int32_t m_banner;
};

}  // namespace gw
