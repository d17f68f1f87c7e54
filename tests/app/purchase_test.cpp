// The purchase dialogs pressed by their script in either language: each
// dialog closes by the control that should close it, the Gleamstone
// dialog opens over the bulk dialog and closes back to it, its way to earn
// more opens the side menu on the minigames, and what the dialogs sold is
// in the save: every Gleamstone spent on event wishes, one of them wished
// with.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using PurchaseTest = BinaryTest;

TEST_F(PurchaseTest, EveryDialogControlInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const Outcome r = play("purchase", lang);
        ASSERT_EQ(r.code, 0) << r.output;

        const struct {
            const char* dump;
            bool missing, bulk, no_gleam, side_menu;
        } states[] = {
            {"missing_closed.json", false, false, false, false},
            {"no_gleam.json", false, true, true, false},
            {"back_to_bulk.json", false, true, false, false},
            {"earn.json", false, false, false, true},
            {"end.json", false, false, false, false},
        };
        for (const auto& s : states) {
            const nlohmann::json dump = read_dump(dir / s.dump);
            EXPECT_EQ(shown(dump, "hub/buywishes"), s.missing) << s.dump;
            EXPECT_EQ(shown(dump, "hub/tobuywishes"), s.bulk) << s.dump;
            EXPECT_EQ(shown(dump, "hub/buygleamstones"), s.no_gleam) << s.dump;
            EXPECT_EQ(shown(dump, "hub/menu"), s.side_menu) << s.dump;
            // The section stays chosen behind a closed menu.
            if (s.side_menu) {
                EXPECT_TRUE(shown(dump, "hub/menu/Sections/Minigames")) << s.dump;
            }
        }

        // The Gleamstone dialog offers only ways that work, the minigames' among them.
        const nlohmann::json no_gleam = read_dump(dir / "no_gleam.json");
        const nlohmann::json& ways = at(no_gleam, "hub/buygleamstones/Panel");
        int buttons = 0;
        for (const auto& child : ways["children"])
            if (child.contains("interactable")) {
                ++buttons;
                EXPECT_TRUE(child["interactable"].get<bool>()) << child["name"];
            }
        EXPECT_GE(buttons, 1);
        EXPECT_NE(object_at(no_gleam, "hub/buygleamstones/Panel/Earn"), nullptr);
        const nlohmann::json saved = saved_record();
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["gleamstones"], 0);
        EXPECT_EQ(saved["molwish"], nlohmann::json::array({49, 0}));
        for (const char* png : {"purchase_missing.png", "purchase_bulk.png", "purchase_no_gleam.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

}  // namespace
}  // namespace gw::test
