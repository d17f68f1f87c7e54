// The hub's own controls pressed by its script in either language: after
// each banner button exactly that banner is lit and its picture in the
// run's language is shown, the featured-character choice shows on double
// banners only and the path box on path banners only, the wheel brings the
// last banner into reach, the featured character chosen is saved with a wish,
// the buttons of later screens open nothing, and the screenshot key leaves
// a picture in the screenshot folder.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using HubTest = BinaryTest;

std::string banner(int i) { return "hub/UI/viewportbanners/List/Banner" + std::to_string(i); }

TEST_F(HubTest, EveryBannerChoiceAndLaterButtonInEnglishAndRussian) {
    const nlohmann::json banners = read_dump(GLEAMWISH_SOURCE_DIR "/content/banners.json");
    std::vector<std::string> titles;
    for (const auto& b : banners.at("banners")) titles.push_back(b.at("title"));
    ASSERT_GE(titles.size(), 8u);  // the script chooses the first eight
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const Outcome r = play("hub", lang);
        ASSERT_EQ(r.code, 0) << r.output;

        EXPECT_FALSE(shown(read_dump(dir / "hub_start.json"), "hub/disclaimer"));
        // The large picture is drawn in the language of the texts.
        const std::string picture_language = lang == "en_US" ? "_1" : "_0";
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE("after Banner" + std::to_string(i));
            const nlohmann::json dump = read_dump(dir / ("banner" + std::to_string(i) + ".json"));
            for (int j = 0; j < 8; ++j)
                EXPECT_EQ(at(dump, banner(j)).value("sprite", ""), titles[size_t(j)] + (i == j ? "_on" : "_off")) << j;
            EXPECT_EQ(at(dump, "hub/UI/bannerr").value("sprite", ""), titles[size_t(i)] + picture_language);
            EXPECT_EQ(shown(dump, "hub/UI/DoubleChoice"), i == 3 || i == 4);
            EXPECT_EQ(shown(dump, "hub/UI/weapway"), i == 6 || i == 7);
        }
        // The shorter list beside the path box turned a little to keep the
        // banner clicked whole, the wheel turned it up to bring the last
        // banner out from under the path box, and back to the top.
        const auto y_of_last = [&](const char* file) { return at(read_dump(dir / file), banner(7)).at("position")[1].get<double>(); };
        EXPECT_LT(y_of_last("banner6.json"), y_of_last("banner5.json"));
        EXPECT_GT(y_of_last("banner6.json"), y_of_last("banner5.json") - 50);
        EXPECT_LT(y_of_last("wheeled.json"), y_of_last("banner6.json") - 100);
        EXPECT_EQ(y_of_last("banner0.json"), y_of_last("banner5.json"));

        const nlohmann::json later = read_dump(dir / "later.json");
        EXPECT_TRUE(shown(later, "hub/UI"));
        for (const char* screen : {"history/Screen", "collection", "hub/menu", "hub/buywishes", "hub/tobuywishes",
                                   "hub/buygleamstones", "hub/weaponwayselect"})
            EXPECT_FALSE(shown(later, screen)) << screen;

        // The first double banner's second choice was taken back; the second's was kept.
        const nlohmann::json saved = saved_record();
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["weaponway"][3], 0);
        EXPECT_EQ(saved["weaponway"][4], 1);

        const std::vector<fs::path> shots = saved_screenshots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_TRUE(drawn_picture(shots[0]));
        for (const char* png : {"hub_disclaimer.png", "hub_banner1.png", "hub_double.png", "hub_banner7.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

}  // namespace
}  // namespace gw::test
