// Plays a clip into a render texture. It starts when its object is shown
// (play_on_enable), advances on unscaled time, and raises the end-of-clip
// event once the clip's length has passed (each lap when looping). The
// picture is drawn into the target whenever the scene is rendered.
#pragma once
#include "platform/behaviour.hpp"
#include "platform/event.hpp"
#include "platform/video_clip.hpp"

namespace gw {

class RenderTexture;
class Renderer;

class VideoPlayer : public Behaviour {
public:
    const char* class_name() const override { return "VideoPlayer"; }
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void update() override;

    void Play();
    void Stop();
    bool isPlaying() const { return m_playing; }
    double time() const { return m_time; }

    // The end-of-clip event; a handler may unsubscribe itself while it runs.
    Event<VideoPlayer&> loopPointReached;

    // Draws the current frame into the target (the scene calls this).
    void draw_frame(Renderer& renderer);

    VideoClipPtr clip;
    const RenderTexture* target_texture = nullptr;
    bool play_on_enable = true;
    bool loop = false;
    bool paused = false;  // holds the picture where it is until cleared

private:
    bool m_playing = false;
    bool m_registered = false;
    double m_time = 0;
    DrawList m_list;
};

}  // namespace gw
