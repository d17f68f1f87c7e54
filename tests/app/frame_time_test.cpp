// The frame-time readout: hidden on a first start, shown and hidden again
// with F3, and back as it was left on the next start, through the
// preferences. Its place is the bottom left corner, under every control
// of the hub.
#include <nlohmann/json.hpp>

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
        // The plate sits in the corner, below the lowest hub button.
        const auto& plate = at(on, "FrameTime/Readout/Plate");
        const auto& own = at(on, "hub/UI/HubOwnBanner");
        const float plate_top = plate["position"][1].get<float>() - plate["size"][1].get<float>() / 2;
        const float button_bottom = own["position"][1].get<float>() + own["size"][1].get<float>() / 2;
        EXPECT_GT(plate_top, button_bottom) << "y grows downwards in dumps";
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
