// The simulator's engine: the game's own droplogic and pullsrates on a
// scene of one object.
#include "sim/sim_engine.hpp"

#include "engine/pullsrates.hpp"
#include "platform/scene.hpp"

namespace gw {

// Builds a self-contained drop engine for one banner: a scene with a single host object, the pools
// in the banner's own slot and the rate tables of its kind. The draw run is created last, once the
// engine, tables and target are in place.
SimEngine::SimEngine(const RarityGradation& pools, int32_t banner, int kind, bool has_target, uint64_t seed)
    : m_random(seed), m_banner(banner) {
    // Sized to banner + 1 so that the banner number itself is a valid index.
    m_selection.AllBanners.resize(size_t(banner) + 1);
    m_selection.AllBanners[size_t(banner)] = pools;
    m_selection.idbanner = banner;
    Services services;
    services.random = &m_random;
    m_scene = std::make_unique<Scene>(services);
    SceneObject& host = m_scene->create("droplogic");
    pullsrates& rates = host.add_component<pullsrates>();
    m_engine = &host.add_component<droplogic>();
    m_engine->wsh = &m_selection;
    m_scene->start();
    load_tables_for_kind(rates, kind);
    if (has_target) {
        m_engine->selectway[size_t(banner)] = true;
        m_engine->weaponway[size_t(banner)] = 0;
    }
    m_run.emplace(*m_engine, kind, m_random);
}

SimEngine::~SimEngine() = default;

}  // namespace gw
