// The simulator is the game's own engine: on every shipped banner, a
// seeded simulator engine and the wish flow's path (the hub choosing the
// banner and its kind, the wish controller's typedroplogic, the generator
// reached through the services) draw the same items and leave the same
// counters, flags and path points after every draw, over a whole chunk
// with many five-stars, pity caps and guarantees; and `simulate` counts
// exactly what that path draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "catalogue/content_loader.hpp"
#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "platform/scene.hpp"
#include "platform/seeded_random.hpp"
#include "sim/sim_engine.hpp"
#include "sim/simulation.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {
namespace {

constexpr uint64_t k_seed = 2024;

const LoadedContent& shipped() {
    static Scene scene{Services{}};
    static const LoadedContent content = [] {
        LoadedContent c;
        std::string error;
        if (!load_content(scene, std::string(GLEAMWISH_SOURCE_DIR) + "/content", c, error))
            throw std::runtime_error(error);
        return c;
    }();
    return content;
}

bool has_target(const ContentBanner& banner) {
    const auto& doubles = shipped().doubleBanners;
    return banner.kind == 3 || std::count(doubles.begin(), doubles.end(), banner.index) != 0;
}

// The game's wish flow on one banner: hub, wish controller and engine on
// one scene, the banner chosen as the hub chooses it.
class GameFlow {
public:
    GameFlow(const ContentBanner& banner, uint64_t seed)
        : m_random(seed), m_scene(Services{nullptr, &m_random}) {
        SceneObject& host = m_scene.create("droplogic");
        pullsrates& rates = host.add_component<pullsrates>();
        dl = &host.add_component<droplogic>();
        menuandui& hub = m_scene.create("hub").add_component<menuandui>();
        m_wish = &m_scene.create("wish").add_component<wish>();
        m_wish->AllBanners = shipped().AllBanners;
        m_wish->dl = dl;
        dl->wsh = m_wish;
        hub.dl = dl;
        hub.ps = &rates;
        hub.doubleBanners = shipped().doubleBanners;
        m_scene.start();
        hub.SelectBanner(banner.index);
        hub.SelectTypeOfBanner(banner.kind);
        hub.SetPath();
        if (banner.kind == 3) {  // the weapon path screen choosing the first featured weapon
            dl->weaponway[size_t(banner.index)] = 0;
            dl->selectway[size_t(banner.index)] = true;
        }
    }
    // One wish of the flow; returns its drop code and pool index.
    std::pair<int, int32_t> draw() {
        m_wish->typedroplogic();
        const std::pair<int, int32_t> d{dl->drop, dl->droplist(dl->drop).back()};
        dl->clear_drop_lists();
        return d;
    }

    droplogic* dl = nullptr;

private:
    SeededRandom m_random;
    Scene m_scene;
    wish* m_wish = nullptr;
};

struct BannerState {
    int32_t five, four, points;
    bool ff5, ff4;
    bool operator==(const BannerState&) const = default;
};

BannerState state_of(const droplogic& e, int32_t b) {
    const size_t i = size_t(b);
    return {e.fivestargrnt[i], e.fourstargrnt[i], e.toway[i], e.fivestarff[i], e.fourstarff[i]};
}

std::string describe(const BannerState& s) {
    std::ostringstream out;
    out << "five " << s.five << " four " << s.four << " points " << s.points << " ff5 " << s.ff5 << " ff4 " << s.ff4;
    return out.str();
}

TEST(SimAgreement, TheSimulatorDrawsExactlyAsTheWishFlowOnEveryShippedBanner) {
    const LoadedContent& content = shipped();
    std::set<int> kinds;
    for (const ContentBanner& banner : content.banners) kinds.insert(banner.kind);
    ASSERT_EQ(kinds, (std::set<int>{0, 1, 2, 3})) << "every banner kind is shipped";
    ASSERT_FALSE(content.doubleBanners.empty()) << "a double banner is shipped";
    for (const ContentBanner& banner : content.banners) {
        SCOPED_TRACE("banner " + std::to_string(banner.index) + " kind " + std::to_string(banner.kind));
        const uint64_t seed = chunk_seed(k_seed, 0);
        const RarityGradation& pools = content.AllBanners[size_t(banner.index)];
        GameFlow game(banner, seed);
        SimEngine sim(pools, banner.index, banner.kind, has_target(banner), seed);
        // What the run went through, so that it is known to cross the rules.
        int rising = 0, guaranteed = 0, full_path = 0, fives = 0;
        int32_t highest = 0;
        const int rises_from = banner.kind == 1 || banner.kind == 3 ? 62 : 73;  // the tables' rising part
        std::array<uint64_t, 5> by_code{};
        for (uint64_t n = 0; n < sim_chunk_wishes; ++n) {
            const BannerState before = state_of(*game.dl, banner.index);
            const auto [code, index] = game.draw();
            int32_t sim_index = -1;
            const int sim_code = sim.draw(sim_index);
            const BannerState after = state_of(*game.dl, banner.index);
            const BannerState sim_after = state_of(sim.engine(), banner.index);
            if (code != sim_code || index != sim_index || !(after == sim_after))
                FAIL() << "draw " << n << ": the game drew code " << code << " index " << index << " ("
                       << describe(after) << "), the simulator code " << sim_code << " index " << sim_index << " ("
                       << describe(sim_after) << ")";
            ++by_code[size_t(code)];
            if (code <= 1) {
                ++fives;
                rising += before.five >= rises_from;
                highest = std::max(highest, before.five);
                guaranteed += before.ff5;
                full_path += before.points == 2;
            }
        }
        EXPECT_GT(fives, 2000);
        EXPECT_GT(rising, 1000) << "few five-stars on the rising rates";
        EXPECT_GE(highest, rises_from + 8) << "the pity counter never climbed far";
        if (banner.kind != 2) {
            EXPECT_GT(guaranteed, 500) << "few guaranteed five-stars";
        }
        if (banner.kind == 3) {
            EXPECT_GT(full_path, 50) << "few five-stars with a full path";
        }

        SimulateOptions o;
        o.banner = banner.index;
        o.kind = banner.kind;
        o.has_target = has_target(banner);
        o.wishes = sim_chunk_wishes;
        o.seed = k_seed;
        EXPECT_EQ(simulate(pools, o).by_code, by_code);
    }
}

}  // namespace
}  // namespace gw
