// A small hub-and-wish scene for the wishing tests: the wallet, the drop
// engine on one character banner with small pools, the wish controller with
// its card and opening screen, the results panel, the history, the hub with
// its wish buttons and purchase dialogs, and fakes for the save store, the
// advertisements and the missions. Draws are scripted; frames are 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "collection/finalpanelscript.hpp"
#include "collection/story_controller.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "links/interstitial_link.hpp"
#include "links/missions_link.hpp"
#include "links/save_store_link.hpp"
#include "platform/button.hpp"
#include "platform/renderer.hpp"
#include "platform/scene.hpp"
#include "platform/slider.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "platform/video_clip.hpp"
#include "ui/audio_manager.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw::test {

class NamedClip : public VideoClip {
public:
    NamedClip(std::string name, double seconds) : m_name(std::move(name)), m_seconds(seconds) {}
    const std::string& name() const override { return m_name; }
    double duration() const override { return m_seconds; }
    void draw(double, DrawList&) const override {}

private:
    std::string m_name;
    double m_seconds;
};

struct FakeSaveStore : SaveStoreLink {
    void SaveBucks() override { calls.push_back("SaveBucks"); }
    void SaveDL(int32_t b) override { calls.push_back("SaveDL " + std::to_string(b)); }
    void SaveInFile() override { calls.push_back("SaveInFile"); }
    void SaveCollection() override { calls.push_back("SaveCollection"); }
    size_t count(const std::string& call) const;
    std::vector<std::string> calls;
};

struct FakeAds : InterstitialLink {
    void ShowInterstitial() override { ++shown; }
    int shown = 0;
};

struct FakeMissions : MissionsLink {
    void SetData() override { ++day_checks; }
    int day_checks = 0;
};

struct CountingRenderer : Renderer {
    void render(const DrawList&, const RenderTexture*) override {}
    void clear(const RenderTexture&, Color c) override {
        ++clears;
        last_clear = c;
    }
    bool read_pixels(const RenderTexture*, Bitmap&) override { return false; }
    void present() override {}
    int screen_width() const override { return 1920; }
    int screen_height() const override { return 1080; }
    int clears = 0;
    Color last_clear;
};

// Scripted Range results for one draw on a banner whose counters allow it.
namespace draw {
std::vector<int> five(int index);      // featured five-star: code 0
std::vector<int> five_off(int index);  // lost 50/50: code 1
std::vector<int> four(int index);      // featured four-star: code 2
std::vector<int> four_off(int index);  // off-banner four-star: code 3
std::vector<int> three(int index);     // code 4
}  // namespace draw

class WishingTest : public testing::Test {
protected:
    static constexpr int kBanner = 3;
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kOpening = 3.0;  // every opening clip is longer than the skip delay
    static constexpr double kEffect = 1.0;

    WishingTest();
    // Starts the scene and runs the hub's asynchronous start to its end.
    void begin();
    void step(int frames = 1);
    void seconds(double s);
    void queue_click(SceneObject& o);
    void click(SceneObject& o);
    void press(Key key);  // down for one frame, then up
    void script(const std::vector<std::vector<int>>& draws);
    // Ten draws: one featured five-star, one four-star and eight three-stars.
    void script_ten_with_five();

    // Runs a wish to its last card (taps once each card can be tapped) and, for ten, to the results panel.
    void play_to_end(bool ten);
    void tap_card();  // waits until the card can be tapped, then taps it

    std::vector<std::string> sounds() const;
    std::string last_sound() const;
    std::string text_of(SceneObject& o) const;
    Color colour_of(SceneObject& o) const;
    int32_t wishes(int kind) const { return (*bb->molwish)[size_t(kind)]; }
    size_t drop_entries() const;
    SceneObject& card_root() const { return w->globalobj->child(0); }
    std::string card_art() const;  // the name of the card art's sprite

    TestServices ts;
    Scene scene{ts.services()};
    FakeSaveStore saves;
    FakeAds ads;
    FakeMissions missions;
    CountingRenderer renderer;
    RenderTexture effect_texture{64, 64};

    menuandui* hub = nullptr;
    wish* w = nullptr;
    droplogic* dl = nullptr;
    pullsrates* ps = nullptr;
    bucks* bb = nullptr;
    finalpanelscript* fp = nullptr;
    StoryController* story = nullptr;
    audioManager* am = nullptr;

    std::array<std::shared_ptr<NamedClip>, 5> openings;
    std::array<std::shared_ptr<NamedClip>, 3> effects;
    Button* one_button = nullptr;
    Button* ten_button = nullptr;
    Button* buy_button = nullptr;
    Button* cancel_button = nullptr;
    Button* bulk_buy_button = nullptr;
    SceneObject* banner_button = nullptr;
    SceneObject* other_banner_button = nullptr;
};

}  // namespace gw::test
