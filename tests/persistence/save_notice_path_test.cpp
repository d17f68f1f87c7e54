// How the save notice shows a file: the folder with the home folder as ~,
// then the file name on its own line, so a long name never wraps in the
// middle of its timestamp.
#include <gtest/gtest.h>

#include "persistence/save_notice.hpp"

namespace gw::test {
namespace {

TEST(SaveNoticePath, FolderWithHomeAsTildeAndTheNameOnItsOwnLine) {
    const struct {
        const char *file, *home, *shown;
    } cases[] = {
        {"/home/ann/.local/share/gleamwish/saves.morrowkin.unreadable-20261225-101010", "/home/ann",
         "~/.local/share/gleamwish/\nsaves.morrowkin.unreadable-20261225-101010"},
        {"/home/ann/saves.morrowkin", "/home/ann/", "~/\nsaves.morrowkin"},
        {"/home/annex/data/saves.morrowkin", "/home/ann", "/home/annex/data/\nsaves.morrowkin"},
        {"/var/games/saves.morrowkin", "/home/ann", "/var/games/\nsaves.morrowkin"},
        {"/var/games/saves.morrowkin", "", "/var/games/\nsaves.morrowkin"},
        {"/srv/saves.morrowkin", "/", "/srv/\nsaves.morrowkin"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveNotice::shown_path(c.file, c.home), c.shown) << c.file << " with home " << c.home;
}

}  // namespace
}  // namespace gw::test
