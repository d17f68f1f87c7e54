// A visit to the collection before and after a ten-wish, driven by its
// script in either language: the copy labels the wish brought, the weapons
// tab, a detail view with its marker, and Esc closing the detail view
// first, then the screen (read from the script's dumps).
#include <nlohmann/json.hpp>

#include <fstream>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using CollectionVisitTest = BinaryTest;

// The object at a slash path in a dump, or null.
const nlohmann::json* object_at(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* level = &dump.at("objects");
    const nlohmann::json* found = nullptr;
    size_t from = 0;
    while (from <= path.size()) {
        const size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        found = nullptr;
        for (const auto& o : *level)
            if (o.value("name", "") == name) found = &o;
        if (!found) return nullptr;
        if (to == path.size()) break;
        if (!found->contains("children")) return nullptr;
        level = &found->at("children");
        from = to + 1;
    }
    return found;
}

bool shown(const fs::path& dump_file, const std::string& path) {
    const nlohmann::json dump = nlohmann::json::parse(std::ifstream(dump_file));
    const nlohmann::json* o = object_at(dump, path);
    if (!o) throw std::runtime_error(path + " is not in " + dump_file.string());
    return o->value("active", false);
}

TEST_F(CollectionVisitTest, CopiesDetailAndEscapeInEnglishAndRussian) {
    for (const char* lang : {"en_US.UTF-8", "ru_RU.UTF-8"}) {
        // A fresh player each time: no preferences, no save.
        fs::remove_all(dir / "config");
        fs::remove_all(dir / "data");
        const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/collection_visit.gwscript", std::string("LANG=") + lang,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"collection_empty.png", "collection_characters.png", "collection_weapons.png", "detail.png"})
            EXPECT_TRUE(is_png(dir / png)) << lang << " " << png;
        EXPECT_TRUE(shown(dir / "detail_open.json", "detail/View")) << lang;
        EXPECT_FALSE(shown(dir / "detail_open.json", "detail/View/Panel/nonConst")) << lang;
        EXPECT_FALSE(shown(dir / "detail_closed.json", "detail/View")) << lang;
        EXPECT_TRUE(shown(dir / "detail_closed.json", "collection")) << lang;
        EXPECT_FALSE(shown(dir / "collection_closed.json", "collection")) << lang;
        EXPECT_TRUE(shown(dir / "collection_closed.json", "hub/UI")) << lang;
    }
}

}  // namespace
}  // namespace gw::test
