// A visit to the collection before and after a ten-wish, driven by its
// script in either language: the copy labels the wish brought, both tabs
// with the bar under the one shown, the wheel turning the weapons page, a
// detail view with its marker and one with its single copy, Esc and the
// close button closing the detail view, Esc the screen (read from the
// script's dumps).
#include <sstream>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using CollectionVisitTest = BinaryTest;

// Whether the centre of the object at `path` lies inside the collection's
// view in the dump, so that a press there reaches it.
bool in_view(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json& view = at(dump, "collection/invent");
    const double top = view.at("position")[1].get<double>() - view.at("size")[1].get<double>() / 2;
    const double y = at(dump, path).at("position")[1].get<double>();
    return y > top && y < top + view.at("size")[1].get<double>();
}

TEST_F(CollectionVisitTest, CopiesDetailAndEscapeInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();
        const Outcome r = play("collection_visit", lang);
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"collection_empty.png", "collection_characters.png", "collection_weapons.png", "detail.png",
                                "detail_one_copy.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
        EXPECT_TRUE(shown(read_dump(dir / "detail_open.json"), "detail/View")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_open.json"), "detail/View/Panel/nonConst")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_closed.json"), "detail/View")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "detail_closed.json"), "collection")) << lang;
        const auto y_of_bramblebow = [&](const char* file) {
            return at(read_dump(dir / file), "collection/invent/Weapons/Bramblebow").at("position")[1].get<double>();
        };
        EXPECT_LT(y_of_bramblebow("weapons_wheeled.json"), y_of_bramblebow("weapons.json") - 100) << lang;
        const nlohmann::json weapons = read_dump(dir / "weapons.json");
        EXPECT_TRUE(shown(weapons, "collection/TabWeapons/Selected")) << lang;
        EXPECT_FALSE(shown(weapons, "collection/TabCharacters/Selected")) << lang;
        const nlohmann::json one_copy = read_dump(dir / "detail_one_copy.json");
        EXPECT_TRUE(shown(one_copy, "detail/View/Panel/nonConst")) << lang;
        EXPECT_TRUE(shown(one_copy, "collection/invent/Characters")) << lang;
        EXPECT_FALSE(shown(one_copy, "collection/invent/Weapons")) << lang;
        EXPECT_TRUE(shown(one_copy, "collection/TabCharacters/Selected")) << lang;
        EXPECT_FALSE(shown(one_copy, "collection/TabWeapons/Selected")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_closed_by_button.json"), "detail/View")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "detail_closed_by_button.json"), "collection")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "collection_closed.json"), "collection")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "collection_closed.json"), "hub/UI")) << lang;
    }
}

// A tile of an item not owned opens nothing; once every item is owned,
// every tile opens the detail view of its own item. The tiles are read
// from dumps of the open screen (with the weapons page turned to its end
// by the wheel, for the row under the view's edge); then each is pressed
// in turn, its detail view's name read, and the view closed by Esc. The
// names are read in English: both languages' names are checked above.
TEST_F(CollectionVisitTest, EveryTileOpensItsOwnDetail) {
    const std::string env = "LANG=en_US.UTF-8";
    const Outcome looked = run(write_script("wait 4.2\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\n"
                                            "click hub/UI/HubCollection\nwait 0.6\ndump characters.json\n"
                                            "click collection/invent/Characters/Boruk\nwait 0.5\ndump not_owned.json\n"
                                            "click collection/TabWeapons\nwait 0.3\ndump weapons.json\n"
                                            "wheel collection/invent -5\nwait 0.3\ndump weapons_end.json\nquit\n"),
                               env, "--seed 17");
    ASSERT_EQ(looked.code, 0) << looked.output;
    EXPECT_FALSE(shown(read_dump(dir / "not_owned.json"), "detail/View"));

    const size_t items = read_dump(GLEAMWISH_SOURCE_DIR "/content/catalogue.json").at("items").size();
    std::ofstream(dir / "owned.json") << nlohmann::json{{"summ", std::vector<int>(items, 1)}}.dump();
    ASSERT_EQ(command("save encode owned.json").code, 0);
    std::ostringstream script;
    script << "wait 4.2\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\nclick hub/UI/HubCollection\nwait 0.6\n";
    size_t tiles = 0;
    for (const char* page : {"Characters", "Weapons"}) {
        const nlohmann::json top = read_dump(dir / (page == std::string("Characters") ? "characters.json" : "weapons.json"));
        const nlohmann::json end = read_dump(dir / "weapons_end.json");
        script << "click collection/Tab" << page << "\nwait 0.3\n";
        for (const auto& tile : at(top, std::string("collection/invent/") + page).at("children")) {
            const std::string key = tile.at("name"), path = std::string("collection/invent/") + page + "/" + key;
            const bool turned = !in_view(top, path);
            if (turned) {
                ASSERT_TRUE(in_view(end, path)) << key << " is out of reach";
                script << "wheel collection/invent -5\n";
            }
            script << "click " << path << "\nwait 0.3\nexpect-text detail/View/Panel/charName {{" << key
                   << "}}\nkey Escape\nwait 0.3\n";
            if (turned) script << "wheel collection/invent 5\n";
            ++tiles;
        }
    }
    EXPECT_EQ(tiles, items);
    const Outcome pressed = run(localised_script(write_script(script.str() + "quit\n"), "en_US", dir), env, "--seed 17");
    EXPECT_EQ(pressed.code, 0) << pressed.output;
}

}  // namespace
}  // namespace gw::test
