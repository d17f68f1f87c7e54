// The weapon path played through by its script in the game binary: the
// banner list beside the path box keeps the clicked banner in view, the
// path box opens the section, the candidates are switched both ways with
// one highlighted at a time and one confirmed, the box shows the points,
// the target is given up and the section closed; a chosen target is still
// there when the game starts again.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using WeaponPathScenario = BinaryTest;

TEST_F(WeaponPathScenario, PlaysThroughInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();  // each language starts as a first start, without the other's save
        const Outcome r = play("weapon_path", lang);
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const auto& [file, on] : {std::pair{"path_first.json", 0}, std::pair{"path_second.json", 1}}) {
            const nlohmann::json dump = read_dump(dir / file);
            for (int i = 0; i < 2; ++i) {
                const std::string n = std::to_string(i);
                EXPECT_EQ(shown(dump, "hub/weaponwayselect/select/Entries/Entry" + n + "/Chosen"), i == on) << lang << " " << file;
                EXPECT_EQ(shown(dump, "hub/weaponwayselect/select/weapname" + n), i == on) << lang << " " << file;
            }
        }
        // The banner clicked lies whole inside the list's viewport, which is
        // shorter beside the path box.
        const nlohmann::json hub = read_dump(dir / "path_hub.json");
        const nlohmann::json& viewport = at(hub, "hub/UI/viewportbanners");
        const nlohmann::json& banner = at(hub, "hub/UI/viewportbanners/List/Banner6");
        const auto edge = [](const nlohmann::json& o, int side) {
            return o["position"][1].get<float>() + side * o["size"][1].get<float>() / 2;
        };
        EXPECT_LT(viewport["size"][1].get<float>(), 800) << lang << ": the list is not the shorter one";
        EXPECT_GE(edge(banner, -1), edge(viewport, -1) - 0.5f) << lang;
        EXPECT_LE(edge(banner, 1), edge(viewport, 1) + 0.5f) << lang;
        for (const char* png : {"path_hub.png", "path_choice.png", "path_target.png", "path_hub_target.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
    }
}

// The second run reads the target back from the save file the first one left.
TEST_F(WeaponPathScenario, AChosenTargetIsKeptForTheNextStart) {
    const std::string to_banner =
        "wait 3.5\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\nclick hub/UI/viewportbanners/List/Banner6\nwait 0.3\n";
    const Outcome chose = run(write_script(to_banner + "click hub/UI/weapway\nwait 0.2\n"
                                                       "click hub/weaponwayselect/select/Entries/Entry1\n"
                                                       "click hub/weaponwayselect/select/Confirm\nwait 0.2\nquit\n"),
                              "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(chose.code, 0) << chose.output;
    const Outcome again = run(write_script(to_banner + "expect-text hub/UI/weapway/Points 0/2\n"
                                                       "click hub/UI/weapway\nwait 0.2\n"
                                                       "expect-text hub/weaponwayselect/selected/Target/Name \"Starfall Longbow\"\n"),
                              "LANG=en_US.UTF-8", "--seed 17");
    EXPECT_EQ(again.code, 0) << again.output;
}

}  // namespace
}  // namespace gw::test
