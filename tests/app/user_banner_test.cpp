// The user banner played through script mode in both languages: the locked
// page, the unlock, the editor given a picture through the script's pick,
// the wish and its card; the balance is the only thing of the save that
// moves. And the bad input a player can give it, as one table.
#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using UserBannerTest = BinaryTest;

// A picture of w x h with a soft gradient, as PNG or JPEG bytes.
std::string picture(int w, int h, bool jpeg = false) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.set_pixel(x, y, Color32{uint8_t(40 + 200 * x / w), uint8_t(60 + 150 * y / h), 180, 255});
    if (!jpeg) {
        const std::vector<uint8_t> png = encode_png(b);
        return std::string(png.begin(), png.end());
    }
    std::string out;
    stbi_write_jpg_to_func([](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size_t(size)); },
                           &out, w, h, 4, b.data(), 85);
    return out;
}

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST_F(UserBannerTest, UnlockedGivenAPictureNameAndRarityAndWishedOnWithOnlyTheBalanceMoving) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        write(dir / "picture.png", picture(1600, 1200));
        const std::string env = "LANG=" + lang + ".UTF-8";
        const Outcome r = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/user_banner.gwscript", lang, dir), env,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;

        // The start state: the page shows the locked half only.
        const nlohmann::json locked = read_dump(dir / "locked.json");
        EXPECT_TRUE(shown(locked, "hub/UI/polzgo"));
        EXPECT_TRUE(shown(locked, "hub/UI/polzgo/Locked"));
        EXPECT_FALSE(shown(locked, "hub/UI/polzgo/Editor"));
        EXPECT_FALSE(shown(locked, "hub/UI/bannerr")) << "the page takes the banner picture's place";

        const nlohmann::json editor = read_dump(dir / "editor.json");
        EXPECT_TRUE(shown(editor, "hub/UI/polzgo/Editor/Frame/Preview"));
        EXPECT_FALSE(shown(editor, "hub/UI/polzgo/Editor/Frame/NoPicture"));
        // 1600 x 1200 fitted into the 560 x 560 frame.
        EXPECT_EQ(at(editor, "hub/UI/polzgo/Editor/Frame/Preview").at("size"), nlohmann::json::array({560.0, 420.0}));
        EXPECT_EQ(at(editor, "hub/UI/polzgo/Editor/ChosenRarity").value("text", ""), "★★★★");

        const nlohmann::json opening = read_dump(dir / "opening.json");
        EXPECT_TRUE(shown(opening, "wish/open1"));
        EXPECT_FALSE(shown(opening, "hub/UI"));
        EXPECT_FALSE(shown(opening, "wish/skip")) << "no skip on the user banner";
        const nlohmann::json card = read_dump(dir / "card.json");
        EXPECT_TRUE(shown(card, "wish/userdrop"));
        EXPECT_TRUE(shown(card, "wish/background"));
        EXPECT_EQ(at(card, "wish/userdrop/Root/Name/Label").value("text", ""), "Aster Vale");
        EXPECT_TRUE(shown(card, "wish/userdrop/Root/Name/Stars"));
        // The picture fitted into 1920 x 1080: 4:3 fills the height.
        EXPECT_EQ(at(card, "wish/userdrop/Root/Picture").at("size"), nlohmann::json::array({1440.0, 1080.0}));
        EXPECT_TRUE(shown(read_dump(dir / "early.json"), "wish/userdrop")) << "a tap before 0.5 s does nothing";
        const nlohmann::json closed = read_dump(dir / "closed.json");
        EXPECT_FALSE(shown(closed, "wish/userdrop"));
        EXPECT_TRUE(shown(closed, "hub/UI"));
        EXPECT_FALSE(shown(closed, "wish/background"));
        EXPECT_FALSE(shown(closed, "hub/Watermark"));
        for (const char* png : {"locked.png", "editor.png", "card.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;

        // No wish of the wish flow ran (the next test compares the whole save).
        EXPECT_EQ(r.output.find("maybe clear"), std::string::npos);
        const nlohmann::json after = nlohmann::json::parse(command("save decode").output, nullptr, false);
        ASSERT_TRUE(after.is_object());
        EXPECT_EQ(after["gleamstones"], 2800);
        EXPECT_EQ(after["usersbannerunlock"], true);
    }
}

// The save written before the unlock and the one at the end differ in the
// balance and the unlock flag alone.
// A desktop without a file chooser: the game's own chooser lists the
// pictures of ~/Pictures and its subfolders (other files left out) with
// thumbnails; a click picks one, Esc keeps the picture the editor had.
TEST_F(UserBannerTest, TheInGameChooserPicksAPictureFromThePicturesFolderAndEscKeepsIt) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const fs::path pictures = dir / "home" / "Pictures";
        fs::create_directories(pictures / "trips");
        write(pictures / "a.png", picture(400, 300));
        write(pictures / "trips" / "b.png", picture(300, 600));
        write(pictures / "z.jpg", picture(500, 500, true));
        write(pictures / "notes.txt", "not a picture");
        const std::string env = "XDG_PICTURES_DIR= HOME='" + (dir / "home").string() + "' GLEAMWISH_PICKER=in-game LANG=" + lang + ".UTF-8";
        const Outcome r = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/picture_chooser.gwscript", lang, dir), env,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;

        EXPECT_FALSE(shown(read_dump(dir / "start.json"), "hub/picturechooser")) << "hidden until a pick";
        const nlohmann::json chooser = read_dump(dir / "chooser.json");
        const std::string list = "hub/picturechooser/Panel/List/Content/";
        ASSERT_TRUE(shown(chooser, "hub/picturechooser"));
        EXPECT_FALSE(shown(chooser, "hub/picturechooser/Panel/Empty"));
        EXPECT_EQ(at(chooser, "hub/picturechooser/Panel/Folder").value("text", ""), pictures.string());
        const std::vector<std::string> names{"a.png", "b.png", "z.jpg"};
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string tile = list + "Picture" + std::to_string(i);
            EXPECT_EQ(at(chooser, tile + "/Name").value("text", ""), names[i]);
            EXPECT_TRUE(shown(chooser, tile + "/Thumbnail")) << names[i] << "'s thumbnail has come";
        }
        EXPECT_EQ(object_at(chooser, list + "Picture3"), nullptr) << "the text file is not listed";
        EXPECT_TRUE(drawn_picture(dir / "chooser.png"));

        const nlohmann::json picked = read_dump(dir / "picked.json");
        EXPECT_FALSE(shown(picked, "hub/picturechooser"));
        EXPECT_NE(r.output.find("Image path: " + (pictures / "trips" / "b.png").string()), std::string::npos) << r.output;
        // 300 x 600 fitted into the 560 x 560 frame.
        EXPECT_EQ(at(picked, "hub/UI/polzgo/Editor/Frame/Preview").at("size"), nlohmann::json::array({280.0, 560.0}));

        const nlohmann::json cancelled = read_dump(dir / "cancelled.json");
        EXPECT_FALSE(shown(cancelled, "hub/picturechooser"));
        EXPECT_TRUE(shown(cancelled, "hub/UI/polzgo/Editor/Frame/Preview"));
        EXPECT_EQ(at(cancelled, "hub/UI/polzgo/Editor/Frame/Preview").at("size"), nlohmann::json::array({280.0, 560.0}));
    }
}

// No Pictures folder at all: the chooser says so, and Esc closes it.
TEST_F(UserBannerTest, TheInGameChooserOfAMissingPicturesFolderSaysItHoldsNoPictures) {
    std::ifstream in(GLEAMWISH_SOURCE_DIR "/tests/scripts/picture_chooser.gwscript");
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t cut = whole.find("click hub/picturechooser/Panel/List/Content/Picture1");
    ASSERT_NE(cut, std::string::npos);
    const fs::path script =
        localised_script(write_script(whole.substr(0, cut) + "key Escape\nwait 0.3\ndump closed.json\nquit\n"), "en_US", dir);
    const fs::path home = dir / "no-such-home";
    const Outcome r = run(script, "XDG_PICTURES_DIR= HOME='" + home.string() + "' GLEAMWISH_PICKER=in-game LANG=en_US.UTF-8",
                          "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json chooser = read_dump(dir / "chooser.json");
    ASSERT_TRUE(shown(chooser, "hub/picturechooser"));
    EXPECT_TRUE(shown(chooser, "hub/picturechooser/Panel/Empty"));
    EXPECT_EQ(at(chooser, "hub/picturechooser/Panel/Folder").value("text", ""), (home / "Pictures").string());
    EXPECT_EQ(object_at(chooser, "hub/picturechooser/Panel/List/Content/Picture0"), nullptr);
    const nlohmann::json closed = read_dump(dir / "closed.json");
    EXPECT_FALSE(shown(closed, "hub/picturechooser"));
    EXPECT_TRUE(shown(closed, "hub/UI/polzgo/Editor/Frame/NoPicture")) << "the editor is still open, with no picture";
}

TEST_F(UserBannerTest, AWishOnItLeavesEveryCounterOfTheSaveAsItWas) {
    fresh_player();
    write(dir / "picture.png", picture(800, 600));
    // Played to the dump before the unlock, whose save the background made.
    const std::string script_text = [] {
        std::ifstream in(GLEAMWISH_SOURCE_DIR "/tests/scripts/user_banner.gwscript");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const size_t cut = script_text.find("dump before.json");
    ASSERT_NE(cut, std::string::npos);
    const fs::path first_half = localised_script(write_script(script_text.substr(0, cut) + "quit\n"), "en_US", dir);
    ASSERT_EQ(run(first_half, "LANG=en_US.UTF-8", "--seed 17").code, 0);
    const nlohmann::json before = nlohmann::json::parse(command("save decode").output, nullptr, false);
    ASSERT_TRUE(before.is_object());
    // The second half on the same save: a fresh start, then on from the unlock.
    const std::string second = "wait 4\nkey Escape\nwait 0.5\nclick hub/UI/HubOwnBanner\nwait 0.3\n" + script_text.substr(cut);
    const Outcome r = run(localised_script(write_script(second), "en_US", dir), "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    nlohmann::json after = nlohmann::json::parse(command("save decode").output, nullptr, false);
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(before["gleamstones"], 38000);
    EXPECT_EQ(after["gleamstones"], 2800);
    EXPECT_EQ(before["usersbannerunlock"], false);
    EXPECT_EQ(after["usersbannerunlock"], true);
    for (auto& [key, value] : before.items())
        if (key != "gleamstones" && key != "usersbannerunlock") {
            EXPECT_EQ(after[key], value) << key;
        }
}

// Bad input, one case a row: each gets its log line, the editor keeps the
// picture it had (the first, good one), nothing crashes, the texts typed
// are shown as typed, and the save stays readable.
TEST_F(UserBannerTest, BadInputIsLoggedAndTheEditorKeepsItsPicture) {
    fresh_player();
    const fs::path pics = dir / "pics";
    fs::create_directories(pics);
    write(pics / "good.png", picture(400, 300));
    write(pics / "notes.png", "these are my notes, not a picture\n");
    const std::string jpeg = picture(1200, 900, true);
    write(pics / "cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    // A PNG header that claims 30000 x 30000 pixels: refused before decoding.
    std::string huge = picture(4, 4);
    for (int i = 0; i < 2; ++i) {
        const uint32_t side = 30000;
        for (int k = 0; k < 4; ++k) huge[size_t(16 + 4 * i + k)] = char((side >> (24 - 8 * k)) & 0xFF);
    }
    write(pics / "huge.png", huge);
    write(pics / "empty.png", "");
    write(pics / "bad\xff\xfename.png", picture(300, 300));
    struct Case {
        std::string file;
        std::string log;  // a line the pick must write
        bool loads;       // the picture is taken
    };
    const std::vector<Case> cases = {
        {"pics/missing.png", "there is no such file", false},
        {"pics/notes.png", "it is not a PNG, JPEG, WebP, BMP or GIF picture", false},
        {"pics/cut.jpg", "the file is cut short", false},
        {"pics/huge.png", "the picture is 30000x30000, more than 64 million pixels", false},
        {"pics/empty.png", "the file is empty", false},
        {"pics", "it is not a file", false},
        {"pics/bad\xff\xfename.png", "Image path: pics/bad\\xFF\\xFEname.png", true},
    };
    std::string script =
        "wait 4\nkey Escape\nwait 0.5\nclick hub/UI/MenuButton\nwait 0.6\n"
        // 68000 Gleamstones: the UID and the unlock.
        + [] {
              std::string presses;
              for (int i = 0; i < 12; ++i) presses += "click hub/menu/Sections/Settings/pluswis\n";
              return presses;
          }() +
        // The UID field: 10,000 characters with tags are cut to the field and shown as typed.
        "click hub/menu/Sections/Settings/inf\ntype <b>" + std::string(10000, '7') + "\nkey Enter\n"
        "click hub/menu/Sections/Settings/SetUid\nwait 0.2\nclick hub/menu/Close\nwait 0.6\n"
        "click hub/UI/HubOwnBanner\nwait 0.3\nclick hub/UI/polzgo/Locked/buybanner\nwait 0.3\n"
        "click hub/UI/polzgo/Editor/selectimage\npick pics/good.png\nwait-pictures\ndump good.json\n";
    for (size_t i = 0; i < cases.size(); ++i)
        script += "click hub/UI/polzgo/Editor/selectimage\npick " + cases[i].file + "\nwait-pictures\ndump case" +
                  std::to_string(i) + ".json\n";
    // The name field: a name of 10,000 characters, then tags.
    script += "click hub/UI/polzgo/Editor/setnam\ntype " + std::string(10000, 'n') + "\nkey Enter\ndump long.json\n";
    script += "click hub/UI/polzgo/Editor/setnam\n";
    for (int i = 0; i < 40; ++i) script += "key Backspace\n";
    script += "type \"<color=red>Red</color>\\n<b>\"\nkey Enter\ndump tags.json\nquit\n";
    const Outcome r = run(write_script(script), "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;

    const auto preview = [](const nlohmann::json& dump) { return at(dump, "hub/UI/polzgo/Editor/Frame/Preview").at("size"); };
    const nlohmann::json good = read_dump(dir / "good.json");
    const nlohmann::json good_size = preview(good);
    EXPECT_EQ(good_size, nlohmann::json::array({560.0, 420.0}));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_NE(r.output.find(cases[i].log), std::string::npos) << r.output.substr(0, 4000);
        if (!cases[i].loads) {
            EXPECT_NE(r.output.find("Couldn't load texture from " + std::string(cases[i].file == "pics" ? "pics" : "")),
                      std::string::npos);
            EXPECT_EQ(preview(read_dump(dir / ("case" + std::to_string(i) + ".json"))), i == 0 ? good_size : preview(read_dump(dir / ("case" + std::to_string(i - 1) + ".json"))));
        }
    }
    // The non-UTF-8 name loaded: a square picture now.
    EXPECT_EQ(preview(read_dump(dir / ("case" + std::to_string(cases.size() - 1) + ".json"))), nlohmann::json::array({560.0, 560.0}));
    // Every log line is one line: no raw control character or broken UTF-8 reached it.
    EXPECT_EQ(r.output.find("\xff"), std::string::npos);

    const nlohmann::json long_name = read_dump(dir / "long.json");
    EXPECT_EQ(at(long_name, "hub/UI/polzgo/Editor/setnam/Text").value("text", ""), std::string(40, 'n'));
    const nlohmann::json tags = read_dump(dir / "tags.json");
    // Shown as typed: the tags stay text (the dump's own reading drops a lone tag), the line break is dropped.
    EXPECT_EQ(at(tags, "hub/UI/polzgo/Editor/setnam/Text").value("text", "").rfind("<color=red>Red</color>", 0), 0u);

    const Outcome decoded = command("save decode");
    EXPECT_EQ(decoded.code, 0) << decoded.output;
    EXPECT_EQ(nlohmann::json::parse(decoded.output, nullptr, false)["uid"], "UID: <b>" + std::string(13, '7'));
}

}  // namespace
}  // namespace gw::test
