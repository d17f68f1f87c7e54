// Files from outside that the game never writes that way: a language file
// with an endless title, leftovers of saves the game was killed in, and
// preferences edited by hand. Each start goes on, draws, and says so once.
#include <stb_image.h>

#include <nlohmann/json.hpp>

#include <set>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using BadInputTest = BinaryTest;

// Distinct colours in a PNG: a blank or failed frame has one or two.
size_t colours_in(const fs::path& png) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(png.string().c_str(), &w, &h, &channels, 4);
    if (!data) return 0;
    std::set<uint32_t> seen;
    const auto* pixels = reinterpret_cast<const uint32_t*>(data);
    for (size_t i = 0; i < size_t(w) * size_t(h); i += 7) seen.insert(pixels[i]);
    stbi_image_free(data);
    return seen.size();
}

// A copy of the shipped content whose first banner's title, in both
// languages, is `title`.
fs::path content_with_title(const fs::path& dir, const std::string& title) {
    const fs::path content = dir / "content";
    fs::copy(GLEAMWISH_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    const std::string key = nlohmann::json::parse(std::ifstream(content / "banners.json"))["banners"][0]["title"];
    for (const char* lang : {"en_US", "ru_RU"}) {
        const fs::path file = content / "Languages" / (std::string(lang) + ".json");
        nlohmann::json texts = nlohmann::json::parse(std::ifstream(file));
        for (auto& item : texts["items"])
            if (item["key"] == key) item["value"] = title;
        std::ofstream(file) << texts.dump();
    }
    return content;
}

TEST_F(BadInputTest, AnEndlessBannerTitleIsCutAndTheGameStarts) {
    const std::string title(200000, 'W');
    const fs::path content = content_with_title(dir, title);
    const fs::path script = write_script(
        "wait 3.5\nclick hub/disclaimer/Panel/closediscl\nclick hub/UI/viewportbanners/List/Banner0\nwait 0.5\n"
        "screenshot hub.png\ndump hub.json\nquit\n");
    const Outcome r = run(script, "LANG=en_US.UTF-8 GLEAMWISH_CONTENT='" + content.string() + "'", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output.substr(0, 2000);
    EXPECT_GT(colours_in(dir / "hub.png"), 100u);
    const nlohmann::json dump = read_dump(dir / "hub.json");
    const nlohmann::json* label = object_at(dump, "hub/UI/viewportbanners/List/Banner0/Title");
    ASSERT_TRUE(label);
    const std::string shown = label->value("text", "");
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), title.size());
    EXPECT_TRUE(title.starts_with(shown));
}

}  // namespace
}  // namespace gw::test
