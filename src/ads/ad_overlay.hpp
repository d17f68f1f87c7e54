// The full-screen overlay the local ad service shows its ads on, drawn by
// the game. An interstitial is a "house break": a generated picture and a
// tip about the pity rules, closable after a few seconds. A rewarded video
// is a clip with a countdown and a progress bar; closing it early (its
// close button or Esc) asks first, and an early close pays nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/ad_screen.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class Image;
class LocalAdService;
class LocalizedText;
class Text;
class VideoPlayer;

class AdOverlay : public Behaviour, public AdScreen {
public:
    // The house break: its countdown label, close button, tip label and the
    // picture that bobs about y = 0 while it shows.
    SceneObject* house_break = nullptr;
    Text* break_countdown = nullptr;
    SceneObject* break_wait = nullptr;  // the "can be closed in" line
    SceneObject* break_close = nullptr;
    LocalizedText* tip = nullptr;
    std::vector<std::string> tip_keys;  // shown in turn, one a break
    SceneObject* picture = nullptr;
    // The rewarded video: its player, countdown, bar, close button and the
    // confirm dialog an early close opens.
    SceneObject* rewarded = nullptr;
    VideoPlayer* video = nullptr;
    Text* video_countdown = nullptr;
    Image* progress = nullptr;
    SceneObject* video_close = nullptr;
    SceneObject* confirm = nullptr;
    // The service that shows through this overlay, told when it goes.
    LocalAdService* service = nullptr;

    bool open(AdShowing showing) override;
    bool showing() const { return m_open; }

    // The buttons: the break's close, the video's close (asks first), the
    // confirm dialog's two answers, and a click on the ad itself.
    void close_break();
    void ask_to_close_video();
    void keep_watching();
    void close_video_early();
    void ad_clicked();

    void awake() override;
    void update() override;
    void on_destroy() override;
    const char* class_name() const override { return "AdOverlay"; }

private:
    bool escape();
    void finish(bool finished);
    void show_time();

    AdShowing m_showing;
    bool m_open = false;
    double m_time = 0;
    size_t m_next_tip = 0;
};

}  // namespace gw
