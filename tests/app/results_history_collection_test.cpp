// Two ten-wishes and three one-wishes on two banners, checked end to end
// from the script's dumps: each results panel holds the banner's first ten
// draws grouped by rarity, the history lists every draw six a page, newest
// first, with wish numbers and pity counts that follow the draws; the
// collection's copy labels count those same draws; the detail view shows
// one marker per extra copy; the preferences count five closes.
#include <algorithm>
#include <map>
#include <vector>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using ResultsHistoryCollectionTest = BinaryTest;

struct Item {
    int rarity = 0;
    bool character = false;
};

// What the shipped catalogue says of every item, and which key each of the
// language's item names belongs to.
struct Catalogue {
    std::map<std::string, Item> items;
    std::map<std::string, std::string> key_of_name;

    explicit Catalogue(const std::string& language_file) {
        const auto cat = read_dump(GLEAMWISH_SOURCE_DIR "/content/catalogue.json");
        for (const auto& i : cat.at("items")) {
            const std::string tag = i.at("tag");
            items[i.at("key")] = {tag[0] - '0', tag.find("character") != std::string::npos};
        }
        const auto texts = read_dump(fs::path(GLEAMWISH_SOURCE_DIR "/content/Languages") / language_file);
        for (const auto& t : texts.at("items"))
            if (items.count(t.at("key"))) key_of_name[t.at("value")] = t.at("key");
    }
};

struct Entry {
    std::string key;
    int wish_number, pity;
};

// The rows a history page shows, top to bottom (newest first).
std::vector<Entry> page_rows(const nlohmann::json& dump, const Catalogue& cat) {
    std::vector<Entry> rows;
    for (int i = 0; i < 6; ++i) {
        const std::string row = "history/Screen/Table/Row" + std::to_string(i);
        if (!at(dump, row).value("active", false)) continue;
        const std::string name = text_at(dump, row + "/HistoryName");
        EXPECT_TRUE(cat.key_of_name.count(name)) << "an unknown name in the history: " << name;
        rows.push_back({cat.key_of_name.count(name) ? cat.key_of_name.at(name) : name,
                        std::stoi(text_at(dump, row + "/HistoryWishNo")), std::stoi(text_at(dump, row + "/HistoryPity"))});
    }
    return rows;
}

// Both pages of a banner's history, oldest first, after checking their
// page sizes, the page indicator, the wish numbers and the pity counts.
std::vector<Entry> banner_history(const fs::path& page1, const fs::path& page2, size_t expected, const Catalogue& cat) {
    const auto one = read_dump(page1), two = read_dump(page2);
    EXPECT_EQ(text_at(one, "history/Screen/Pager/Plate/currentPageText"), "1");
    EXPECT_EQ(text_at(two, "history/Screen/Pager/Plate/currentPageText"), "2");
    EXPECT_EQ(text_at(one, "history/Screen/Pager/Plate/totalPagesText"), "/ 2");
    std::vector<Entry> newest_first = page_rows(one, cat);
    EXPECT_EQ(newest_first.size(), 6u);
    const std::vector<Entry> older = page_rows(two, cat);
    EXPECT_EQ(older.size(), expected - 6);
    newest_first.insert(newest_first.end(), older.begin(), older.end());
    std::vector<Entry> drawn(newest_first.rbegin(), newest_first.rend());
    bool after_five_star = true;  // the banner's first wish counts from 1
    int pity = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].wish_number, int(i) + 1);
        pity = after_five_star ? 1 : pity + 1;
        EXPECT_EQ(drawn[i].pity, pity) << "wish " << i + 1;
        after_five_star = cat.items.count(drawn[i].key) && cat.items.at(drawn[i].key).rarity == 5;
    }
    return drawn;
}

// The results panel of a banner's ten-wish against its first ten draws:
// the same items, five-stars first, then four-stars, then three-stars, and
// the three-stars (one drop list) in the order they were drawn.
void check_results(const fs::path& file, const std::vector<Entry>& drawn, const Catalogue& cat) {
    const auto dump = read_dump(file);
    std::vector<std::string> cells, drawn_keys;
    int previous_rarity = 5;
    for (int i = 0; i < 10; ++i) {
        const std::string card = "wish/finalpanel/Cells/" + std::to_string(i) + "/Card";
        std::string art = at(dump, card + "/Art").value("sprite", "");
        // The picture made for the cell's shape is named for its item.
        if (const size_t suffix = art.rfind("_cell"); suffix != std::string::npos) art.erase(suffix);
        const std::string stars = at(dump, card + "/Band/Stars").value("sprite", "");
        const int rarity = stars.size() > 6 ? stars[6] - '0' : 0;
        ASSERT_TRUE(cat.items.count(art)) << "cell " << i << " shows " << art;
        EXPECT_EQ(rarity, cat.items.at(art).rarity) << "cell " << i;
        EXPECT_LE(rarity, previous_rarity) << "cell " << i << " breaks the rarity order";
        previous_rarity = rarity;
        cells.push_back(art);
    }
    std::vector<std::string> three_star_cells, three_star_draws;
    for (const auto& c : cells)
        if (cat.items.at(c).rarity == 3) three_star_cells.push_back(c);
    for (size_t i = 0; i < 10 && i < drawn.size(); ++i) {
        drawn_keys.push_back(drawn[i].key);
        if (cat.items.count(drawn[i].key) && cat.items.at(drawn[i].key).rarity == 3) three_star_draws.push_back(drawn[i].key);
    }
    EXPECT_EQ(three_star_cells, three_star_draws);
    std::sort(cells.begin(), cells.end());
    std::sort(drawn_keys.begin(), drawn_keys.end());
    EXPECT_EQ(cells, drawn_keys);
}

std::string copy_label(const Item& item, int copies) {
    if (copies == 0) return "";
    if (item.character) return copies <= 7 ? "C" + std::to_string(copies - 1) : "C6 + " + std::to_string(copies - 7);
    return copies <= 5 ? "P" + std::to_string(copies) : "P5 + " + std::to_string(copies - 5);
}

TEST_F(ResultsHistoryCollectionTest, TwoBannersFromResultsToDetailInEnglishAndRussian) {
    for (const char* lang : {"en_US", "ru_RU"}) {
        fresh_player();
        const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/results_history_collection.gwscript",
                              std::string("LANG=") + lang + ".UTF-8", "--seed 17");
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        const Catalogue cat(std::string(lang) + ".json");
        SCOPED_TRACE(lang);

        const auto character = banner_history(dir / "history_character_1.json", dir / "history_character_2.json", 12, cat);
        const auto weapon = banner_history(dir / "history_weapon_1.json", dir / "history_weapon_2.json", 11, cat);
        // The history names the banner it shows.
        const std::string character_title = text_at(read_dump(dir / "history_character_1.json"), "history/Screen/Banner");
        const std::string weapon_title = text_at(read_dump(dir / "history_weapon_1.json"), "history/Screen/Banner");
        EXPECT_FALSE(character_title.empty());
        EXPECT_NE(character_title, weapon_title);
        check_results(dir / "results_character.json", character, cat);
        check_results(dir / "results_weapon.json", weapon, cat);

        std::map<std::string, int> copies;
        for (const auto* list : {&character, &weapon})
            for (const Entry& e : *list) ++copies[e.key];
        const auto characters = read_dump(dir / "collection.json");
        const auto weapons = read_dump(dir / "collection_weapons.json");
        for (const auto& [key, item] : cat.items) {
            const auto& dump = item.character ? characters : weapons;
            const std::string tile = std::string("collection/invent/") + (item.character ? "Characters/" : "Weapons/") + key;
            EXPECT_EQ(text_at(dump, tile + "/Copies"), copy_label(item, copies[key])) << key;
        }

        const auto detail = read_dump(dir / "detail.json");
        const int bramblebows = copies["Bramblebow"];
        ASSERT_GE(bramblebows, 1);
        EXPECT_EQ(cat.key_of_name.at(text_at(detail, "detail/View/Panel/charName")), "Bramblebow");
        int markers_shown = 0;
        for (const auto& m : at(detail, "detail/View/Panel/Consts").at("children"))
            if (m.contains("size") && m.at("size")[0].get<double>() > 0) ++markers_shown;
        EXPECT_EQ(markers_shown, std::min(bramblebows - 1, 6));
        EXPECT_EQ(at(detail, "detail/View/Panel/nonConst").value("active", true), bramblebows == 1);

        const auto prefs = read_dump(dir / "config" / "gleamwish" / "prefs.json");
        EXPECT_EQ(prefs.value("countwishes", 0), 5);
        for (const char* png : {"results.png", "history.png", "collection.png", "detail.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

}  // namespace
}  // namespace gw::test
