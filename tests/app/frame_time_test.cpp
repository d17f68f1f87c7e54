// The frame-time readout: hidden on a first start, shown and hidden again
// with F3, and back as it was left on the next start, through the
// preferences. Its place is the bottom right corner, clear of every
// control and line of the hub.
#include <nlohmann/json.hpp>

#include <array>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using FrameTimeTest = BinaryTest;

TEST_F(FrameTimeTest, F3ShowsAndHidesItAndTheNextStartKeepsIt) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const std::string env = "LANG=" + lang + ".UTF-8";
        const Outcome first = run(write_script("wait 0.2\ndump start.json\nkey F3\nwait 0.1\ndump shown.json\nquit\n"), env, "--seed 17");
        ASSERT_EQ(first.code, 0) << first.output;
        EXPECT_FALSE(shown(read_dump(dir / "start.json"), "FrameTime/Readout"));
        const nlohmann::json on = read_dump(dir / "shown.json");
        ASSERT_TRUE(shown(on, "FrameTime/Readout"));
        // The plate sits in the bottom right corner, clear of the hub's UID line and wish buttons.
        const auto box = [&](const std::string& path) {
            const auto& o = at(on, path);
            const float x = o["position"][0], y = o["position"][1], w = o["size"][0], h = o["size"][1];
            return std::array<float, 4>{x - w / 2, y - h / 2, x + w / 2, y + h / 2};  // y grows downwards
        };
        const auto plate = box("FrameTime/Readout/Plate");
        EXPECT_FLOAT_EQ(plate[2], 1920);
        EXPECT_FLOAT_EQ(plate[3], 1080);
        for (const char* other : {"hub/uid", "hub/UI/TenWish", "hub/UI/HubOwnBanner"}) {
            const auto o = box(other);
            const bool apart = plate[0] >= o[2] || plate[2] <= o[0] || plate[1] >= o[3] || plate[3] <= o[1];
            EXPECT_TRUE(apart) << other;
        }
        EXPECT_EQ(read_dump(dir / "config" / "gleamwish" / "prefs.json").value("ShowFrameTime", -1), 1);

        const Outcome second = run(write_script("wait 0.2\ndump again.json\nkey F3\nwait 0.1\ndump hidden.json\nquit\n"), env, "--seed 17");
        ASSERT_EQ(second.code, 0) << second.output;
        EXPECT_TRUE(shown(read_dump(dir / "again.json"), "FrameTime/Readout"));
        EXPECT_FALSE(shown(read_dump(dir / "hidden.json"), "FrameTime/Readout"));
        EXPECT_EQ(read_dump(dir / "config" / "gleamwish" / "prefs.json").value("ShowFrameTime", -1), 0);
    }
}

}  // namespace
}  // namespace gw::test
