// The game's own picture chooser lists the picture files of the Pictures
// folder and its subfolders, at most a given number; the Pictures folder
// is the variable's, else the one user-dirs.dirs names, else ~/Pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "platform/files.hpp"
#include "platform/picture_folder.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and puts the environment back afterwards, since the
// variables belong to the whole process and would carry over into later tests.
class PictureFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("gleamwish-picture-folder-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // The value is copied into a string because a later setenv may invalidate getenv's
        // pointer. A variable that is not set gets no entry, which keeps it distinct from one set
        // to empty.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"})
            if (const char* v = std::getenv(name)) m_saved[name] = v;
    }
    void TearDown() override {
        // No entry means the variable was unset before the test, so it is removed rather than left
        // as an empty string.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"})
            if (m_saved.count(name))
                ::setenv(name, m_saved[name].c_str(), 1);
            else
                ::unsetenv(name);
        fs::remove_all(root);
    }
    // Creates missing parent folders first, as opening an ofstream does not. The temporary stream
    // closes at the end of its statement, so the text is written before the caller reads on.
    void touch(const fs::path& file, const std::string& text = "x") {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    fs::path root;

private:
    std::map<std::string, std::string> m_saved;
};

TEST_F(PictureFolderTest, ListsThePicturesOfTheFolderAndItsSubfoldersSorted) {
    // b.PNG shows that the case of the extension does not matter, g.png.bak that only the last
    // extension counts, and h that a name without one is passed over.
    for (const char* name : {"b.PNG", "a.jpg", "trips/c.jpeg", "trips/deep/d.webp", "e.bmp", "f.gif", "notes.txt", "g.png.bak", "h"})
        touch(root / name);
    fs::create_directories(root / "folder.png");  // a folder with a picture's name is no picture
    const PictureFolder::Listing l = PictureFolder::list(root);
    EXPECT_TRUE(l.found);
    EXPECT_FALSE(l.capped);
    // The vectors are compared in order, so this also pins the sorting: a.jpg comes first although
    // b.PNG was created before it.
    const std::vector<fs::path> expected{root / "a.jpg", root / "b.PNG", root / "e.bmp", root / "f.gif",
                                         root / "trips/c.jpeg", root / "trips/deep/d.webp"};
    EXPECT_EQ(l.files, expected);
}

TEST_F(PictureFolderTest, StopsAtTheCapAndSaysSo) {
    for (int i = 0; i < 5; ++i) touch(root / ("p" + std::to_string(i) + ".png"));
    struct Case {
        size_t most;
        size_t listed;
        bool capped;
    };
    // capped means that something was left out, not that the limit was reached: five files with a
    // limit of 5 are all listed and capped stays false.
    for (const Case c : {Case{3, 3, true}, Case{5, 5, false}, Case{8, 5, false}}) {
        SCOPED_TRACE(c.most);
        const PictureFolder::Listing l = PictureFolder::list(root, c.most);
        EXPECT_EQ(l.files.size(), c.listed);
        EXPECT_EQ(l.capped, c.capped);
    }
}

TEST_F(PictureFolderTest, AMissingFolderIsNotFoundAndListsNothing) {
    const PictureFolder::Listing l = PictureFolder::list(root / "nowhere");
    // found is what tells a missing folder from one that exists but holds no pictures, as files is
    // empty in both.
    EXPECT_FALSE(l.found);
    EXPECT_TRUE(l.files.empty());
}

TEST_F(PictureFolderTest, ThePicturesFolderComesFromTheVariableUserDirsOrHome) {
    // Both locations are moved under root, so the real user's settings cannot affect the result
    // and $HOME in user-dirs.dirs expands to a known path.
    const fs::path home = root / "home", config = root / "config";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    struct Case {
        const char* variable;   // XDG_PICTURES_DIR, or null
        const char* user_dirs;  // the line in user-dirs.dirs, or null
        fs::path expected;
    };
    // The variable wins over the file in the first row, but an empty one counts as unset in the
    // third. A line for another folder or a relative path is ignored, and the answer falls back to
    // Pictures under home.
    const Case cases[] = {
        {"/data/pics", "XDG_PICTURES_DIR=\"$HOME/Photos\"", "/data/pics"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/Photos\"", home / "Photos"},
        {"", "XDG_PICTURES_DIR=\"/srv/shared pictures\"", "/srv/shared pictures"},
        {nullptr, "XDG_MUSIC_DIR=\"$HOME/Music\"", home / "Pictures"},
        {nullptr, "XDG_PICTURES_DIR=\"relative\"", home / "Pictures"},
        {nullptr, nullptr, home / "Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        if (c.variable)
            ::setenv("XDG_PICTURES_DIR", c.variable, 1);
        else
            ::unsetenv("XDG_PICTURES_DIR");
        // Each case starts without a config folder, so a row with no line is tested with no file
        // at all instead of the one left by the row before.
        fs::remove_all(config);
        if (c.user_dirs) touch(config / "user-dirs.dirs", std::string("# written by xdg-user-dirs-update\n") + c.user_dirs + "\n");
        EXPECT_EQ(default_pictures_dir(), c.expected);
    }
}

}  // namespace
}  // namespace gw
