// A scene given only some services fills the rest with stand-ins, so a
// behaviour never meets a null one: the log drops its lines, the sound
// plays nothing, the browser opens nothing, preferences live in memory,
// and no file can be written to or read from the folders.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/atomic_file.hpp"
#include "platform/audio_output.hpp"
#include "platform/audio_source.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/preferences.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/seeded_random.hpp"
#include "platform/system_language.hpp"
#include "platform/url_opener.hpp"

namespace gw {
namespace {

TEST(NullServicesTest, ServicesLeftOutAreStandInsAndTheGivenOneIsKept) {
    SeededRandom random(5);
    Services given;
    given.random = &random;
    Scene scene(given);
    Services& s = scene.services();
    EXPECT_EQ(s.random, &random);
    ASSERT_TRUE(s.log && s.prefs && s.files && s.clock && s.language && s.audio && s.urls);

    s.log->write("dropped");
    EXPECT_FALSE(s.urls->open("https://example.org"));
    EXPECT_EQ(s.language->code(), "en_US");
    EXPECT_EQ(s.clock->now().year, 1970);
    s.prefs->SetInt("LanguageNum", 1);
    EXPECT_EQ(s.prefs->GetInt("LanguageNum"), 1);

    AudioSource& source = scene.create("speaker").add_component<AudioSource>();
    source.play();
    EXPECT_FALSE(source.is_playing());

    std::string why;
    EXPECT_FALSE(write_file_atomically(s.files->data_path("saves.morrowkin"), "x", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(std::ifstream(s.files->content_path("Languages/English.json")).good());
}

TEST(NullServicesTest, EachSceneHasPreferencesOfItsOwn) {
    Scene first{Services{}}, second{Services{}};
    first.services().prefs->SetInt("AboutOverview", 1);
    EXPECT_FALSE(second.services().prefs->HasKey("AboutOverview"));
}

}  // namespace
}  // namespace gw
