// The content loader: the shipped catalogue and banners meet the roster the
// game promises, and every class of fault in a content file is refused with
// one message naming the file, the entry and the problem, creating nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "catalogue/content_loader.hpp"
#include "catalogue/element_variant.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

const fs::path k_source = GLEAMWISH_SOURCE_DIR;
const fs::path k_fixtures = k_source / "tests/fixtures/content";

// One load into a scene of its own, run by the constructor. The result is kept in ok and error
// rather than asserted, so a test can expect failure. The services are declared before the scene
// because members are built in that order and the scene is made from them.
struct Loaded {
    TestServices services;
    Scene scene{services.services()};
    LoadedContent content;
    std::string error;
    bool ok = false;
    // A null art leaves the icon tables to be filled with placeholders.
    explicit Loaded(const fs::path& dir, const IconArt* art = nullptr) {
        ok = load_content(scene, dir, content, error, art);
    }
};

// A copy of the base fixture with the files of one fault laid over it.
fs::path fixture_with(const std::string& fault, const fs::path& temp) {
    // The merged copy goes under the caller's temporary folder, so the fixtures in the source tree
    // are never written to.
    const fs::path dir = temp / fault;
    fs::create_directories(dir);
    for (const auto& file : fs::directory_iterator(k_fixtures / "base"))
        fs::copy_file(file.path(), dir / file.path().filename(), fs::copy_options::overwrite_existing);
    // The second pass overwrites files of the same name, so a fault folder needs to hold only the
    // files that differ from the base. The order of the two loops matters: reversed, the base
    // would wipe out the fault.
    for (const auto& file : fs::directory_iterator(k_fixtures / fault))
        fs::copy_file(file.path(), dir / file.path().filename(), fs::copy_options::overwrite_existing);
    return dir;
}

// One refused case. The fixture is both the folder's name and the test's name, and the file is the
// one whose path must open the message.
struct Fault {
    const char* fixture;
    const char* file;
    std::vector<const char*> message;  // pieces the one message must hold
};

// Entry numbers in the messages count from zero. The base catalogue has seven items, 0 to 6, so
// the repeated "Moss" reported as item 7 is an eighth entry. The fixture names become test names,
// so they must be unique and use only letters, digits and underscores.
const std::vector<Fault> k_faults = {
    {"invalid_json_catalogue", "catalogue.json", {"invalid JSON"}},
    {"invalid_json_banners", "banners.json", {"invalid JSON"}},
    {"unknown_item_key", "banners.json", {"banner 0, pool fourstar", "unknown item key \"Nobody\""}},
    {"empty_pool", "banners.json", {"banner 3, pool fivestar2", "is empty", "kind 3 draws from it"}},
    {"duplicate_key", "catalogue.json", {"item 7 \"Moss\"", "duplicate key"}},
    {"banner_index_too_large", "banners.json", {"banners[1]", "banner index 1500", "0 to 1499"}},
    {"missing_tag", "catalogue.json", {"item 4 \"Moss\"", "no tag"}},
    {"unknown_tag", "catalogue.json", {"item 4 \"Moss\"", "unknown tag \"4star_pet\""}},
    {"weapon_with_element", "catalogue.json", {"item 5 \"Tinblade\"", "a weapon cannot have element \"Hydro\""}},
    {"character_with_weapon_kind", "catalogue.json", {"item 0 \"Sunna\"", "a character cannot have element \"Sword\""}},
    {"pool_rarity", "banners.json", {"banner 0, pool fivestar2", "\"Moss\" is 4star_character, not a 5-star item"}},
    {"unknown_member", "banners.json", {"banner", "unknown member \"fourstar3\""}},
    {"duplicate_banner_index", "banners.json", {"banner 0", "duplicate banner index"}},
    {"double_banner_not_kind_0", "banners.json", {"doubleBanners[1]", "banner 3 is not of kind 0"}},
    {"path_banner_one_featured", "banners.json", {"banner 3", "needs two featured five-stars"}},
    {"bad_kind", "banners.json", {"banner 3", "kind 4 is not a banner kind"}},
    {"missing_title", "banners.json", {"banner 3", "no title"}},
    {"unknown_banner_tag", "banners.json", {"banner 3", "tag \"past_banner\" is neither \"actual_now\" nor \"future_banner\""}},
    {"banner_tag_not_text", "banners.json", {"banner 3", "tag"}},
};

class ContentFault : public testing::TestWithParam<Fault> {};

// Each fault is judged on four points: the load fails, the message is a single line, it starts
// with the right file, and the scene is left empty.
TEST_P(ContentFault, IsRefusedWithOneMessageAndNothingCreated) {
    const Fault& f = GetParam();
    // These services only lend their temporary folder; the load itself runs on the ones inside
    // Loaded.
    TestServices temp;
    const fs::path dir = fixture_with(f.fixture, temp.temp_dir);
    Loaded l(dir);
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.error.find('\n'), std::string::npos) << l.error;
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the full path, a colon and a space.
    EXPECT_EQ(l.error.rfind((dir / f.file).string() + ": ", 0), 0u) << l.error;
    for (const char* piece : f.message) EXPECT_NE(l.error.find(piece), std::string::npos) << l.error;
    // This holds for faults in banners.json as well, where the catalogue alone would have been
    // fine: no items may stay behind from a load that fails later.
    EXPECT_EQ(l.scene.root_count(), 0u);
}

// Naming each case after its fixture makes a failure point straight at the folder to look in.
INSTANTIATE_TEST_SUITE_P(Loader, ContentFault, testing::ValuesIn(k_faults),
                         [](const auto& info) { return std::string(info.param.fixture); });

// With the whole folder absent, the message names the catalogue.
TEST(Loader, AMissingFileIsRefused) {
    Loaded l(k_fixtures / "no_such_folder");
    EXPECT_FALSE(l.ok);
    EXPECT_NE(l.error.find("catalogue.json: cannot be read"), std::string::npos) << l.error;
}

// The base fixture lists banners 0 and 3 only, which shows how gaps in the numbering are filled.
TEST(Loader, BaseFixtureBuildsHiddenTaggedItemsAndPools) {
    Loaded l(k_fixtures / "base");
    ASSERT_TRUE(l.ok) << l.error;
    ASSERT_NE(l.content.items, nullptr);
    EXPECT_FALSE(l.content.items->active_self());
    ASSERT_EQ(l.content.catalogue.size(), 7u);
    const SceneObject* moss = l.scene.find("Items/Moss");
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(moss->tag(), "4star_character");
    // The item is hidden through its inactive parent "Items", so it can hold data without being
    // drawn.
    EXPECT_FALSE(moss->active_in_hierarchy());
    const auto* sprites = moss->get_component<ObjectSprites>();
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->key(), "Moss");
    EXPECT_EQ(sprites->_type, ObjectSprites::Type::character);
    EXPECT_EQ(sprites->_elem, ObjectSprites::elem::Geo);
    // Loading says nothing about ownership: each item's count starts at zero.
    EXPECT_EQ(sprites->sum, 0);

    // Banners are stored at their own index, so the highest index, 3, makes four slots.
    ASSERT_EQ(l.content.AllBanners.size(), 4u);  // slots 1 and 2 are unlisted and empty
    EXPECT_TRUE(l.content.AllBanners[1].fivestar.empty());
    const RarityGradation& path = l.content.AllBanners[3];
    ASSERT_EQ(path.fivestar.size(), 2u);
    EXPECT_EQ(path.fivestar[1]->name(), "Farshot");
    // Pointers are compared, not names: a count raised on the item must be seen from each pool
    // that lists it.
    EXPECT_EQ(path.fourstar[0], moss);  // pools point at the very item objects
    EXPECT_EQ(l.content.banner(3)->kind, 3);
    // banner() answers null for an unlisted index even though AllBanners has an empty slot there,
    // so callers must check before using the result.
    EXPECT_EQ(l.content.banner(2), nullptr);
    EXPECT_EQ(l.content.doubleBanners, std::vector<int32_t>{0});
}

// Three loads of the same content: without art, with one good icon, and with the same icon under a
// wrong name.
TEST(Loader, IconTablesGetNamedPlaceholdersOrTheGivenArt) {
    Loaded plain(k_fixtures / "base");
    ASSERT_TRUE(plain.ok) << plain.error;
    for (int e = 0; e < ObjectSprites::elem_count; ++e) {
        const SpritePtr& icon = plain.content.images->elements[size_t(e)];
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->name, element_icon_name(ObjectSprites::elem(e)));
    }
    for (const SpritePtr& bg : plain.content.images->background_icon) ASSERT_NE(bg, nullptr);
    // The shared instance is looked up only once the scene has started.
    plain.scene.start();
    EXPECT_EQ(ObjectImg::Instance(), plain.content.images);

    IconArt art;
    // Entry 10 is Bow in the elem order. The other entries stay null, and the load must still
    // succeed, so art may be given in part.
    art.elements[10] = make_sprite("Icon_Bow", std::make_shared<Bitmap>(4, 4));
    Loaded given(k_fixtures / "base", &art);
    ASSERT_TRUE(given.ok) << given.error;
    EXPECT_EQ(given.content.images->elements[10], art.elements[10]);

    // The picture is equally good but the name is not. Names matter because the marker variant is
    // chosen by icon name, and an unknown one falls back to variant 0, so a wrong name must be
    // stopped at load.
    art.elements[10] = make_sprite("bow", std::make_shared<Bitmap>(4, 4));
    Loaded misnamed(k_fixtures / "base", &art);
    EXPECT_FALSE(misnamed.ok);
    EXPECT_NE(misnamed.error.find("elements[10]"), std::string::npos) << misnamed.error;
}

// The shipped files.
TEST(ShippedContent, MeetsTheRoster) {
    Loaded l(k_source / "content");
    ASSERT_TRUE(l.ok) << l.error;
    std::map<std::string, int> by_tag;
    // Sets keep distinct values only, so their sizes tell how many elements and weapon kinds have
    // at least one five-star item: all seven and all five.
    std::set<ObjectSprites::elem> character_elements, weapon_kinds;
    for (const SceneObject* item : l.content.catalogue) {
        ++by_tag[item->tag()];
        const auto* s = item->get_component<ObjectSprites>();
        if (item->tag() == "5star_character") character_elements.insert(s->_elem);
        if (item->tag() == "5star_weapon") weapon_kinds.insert(s->_elem);
    }
    // The roster counts are lower bounds, so content can be added without touching the test.
    EXPECT_GE(by_tag["5star_character"], 10);
    EXPECT_GE(by_tag["4star_character"], 12);
    EXPECT_GE(by_tag["5star_weapon"], 8);
    EXPECT_GE(by_tag["4star_weapon"], 12);
    EXPECT_GE(by_tag["3star_weapon"], 13);
    EXPECT_EQ(character_elements.size(), 7u);
    EXPECT_EQ(weapon_kinds.size(), 5u);

    EXPECT_GE(l.content.banners.size(), 14u);
    std::set<int> kinds;
    std::map<std::string, int> by_banner_tag;  // "" for the past ones
    for (const ContentBanner& b : l.content.banners) {
        kinds.insert(b.kind);
        ++by_banner_tag[b.tag];
    }
    // The kinds are compared exactly: each of the four must appear, and no other.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    // The list's filters have something to hide and show.
    EXPECT_GE(by_banner_tag["actual_now"], 3);
    EXPECT_GE(by_banner_tag["future_banner"], 2);
    EXPECT_GE(by_banner_tag[""], 2);
    // The three tags above are each present at least twice, so a size of three rules out a fourth
    // tag.
    EXPECT_EQ(by_banner_tag.size(), 3u);
    EXPECT_EQ(l.content.banners.front().tag, "actual_now") << "the banner the game opens on is a current one";
    EXPECT_GE(l.content.doubleBanners.size(), 2u);
}

TEST(ShippedContent, EveryItemAndBannerHasItsTextsInBothLanguages) {
    Loaded l(k_source / "content");
    ASSERT_TRUE(l.ok) << l.error;
    // Texts by language, then by key.
    std::map<std::string, std::map<std::string, std::string>> texts;
    for (const char* lang : {"en_US", "ru_RU"}) {
        std::ifstream in(k_source / "content/Languages" / (std::string(lang) + ".json"));
        const auto j = nlohmann::json::parse(in);
        for (const auto& entry : j.at("items")) texts[lang][entry.at("key")] = entry.at("value");
    }
    for (const SceneObject* item : l.content.catalogue) {
        for (const std::string& key : {item->name(), item->name() + "Det"}) {
            // Looking up a key that is not there yields an empty string, so a missing text and a
            // blank one fail alike.
            EXPECT_FALSE(texts["en_US"][key].empty()) << key;
            EXPECT_FALSE(texts["ru_RU"][key].empty()) << key;
        }
        const std::string det = item->name() + "Det";
        // Equal descriptions would mean a text copied over without translation. Item names are not
        // compared, since a name may be the same in both languages.
        EXPECT_NE(texts["en_US"][det], texts["ru_RU"][det]) << det;
    }
    // A banner's subtitle follows the same pattern as an item's description: the title key with
    // "Sub" added.
    for (const ContentBanner& b : l.content.banners)
        for (const std::string& key : {b.title, b.title + "Sub"}) {
            EXPECT_FALSE(texts["en_US"][key].empty()) << key;
            EXPECT_NE(texts["en_US"][key], texts["ru_RU"][key]) << key;
        }
}

}  // namespace
}  // namespace gw
