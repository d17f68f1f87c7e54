// The simulator's engine: the game's own droplogic and pullsrates on a
// scene of one object.
#include "sim/sim_engine.hpp"

#include "engine/pullsrates.hpp"
#include "platform/scene.hpp"

namespace gw {

SimEngine::SimEngine(const RarityGradation& pools, int32_t banner, int kind, bool has_target, uint64_t seed)
    : m_random(seed), m_banner(banner), m_kind(kind) {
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
}

SimEngine::~SimEngine() = default;

int SimEngine::draw(int32_t& pool_index) {
    run_detector(*m_engine, m_kind);
    const int code = m_engine->drop;
    std::vector<int32_t>& list = m_engine->droplist(code);
    pool_index = list.back();
    list.clear();
    return code;
}

bool SimEngine::featured(int code, int32_t pool_index) const {
    const size_t b = size_t(m_banner);
    return code == 0 && (!m_engine->selectway[b] || pool_index == m_engine->weaponway[b]);
}

}  // namespace gw
