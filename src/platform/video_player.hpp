// Plays a clip into a render texture. It starts when its object is shown
// (play_on_enable), advances on unscaled time, and raises the end-of-clip
// event once the clip's length has passed (each lap when looping). The
// picture is drawn into the target whenever the scene is rendered.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/video_clip.hpp"

namespace gw {

class RenderTexture;
class Renderer;

class VideoPlayer : public Behaviour {
public:
    using Handler = std::function<void(VideoPlayer&)>;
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
    int subscribe_end(Handler handler);
    void unsubscribe_end(int id);
    size_t end_subscribers() const { return m_handlers.size(); }

    // Draws the current frame into the target (the scene calls this).
    void draw_frame(Renderer& renderer);

    VideoClipPtr clip;
    const RenderTexture* target_texture = nullptr;
    bool play_on_enable = true;
    bool loop = false;

private:
    void raise_end();
    bool m_playing = false;
    bool m_registered = false;
    double m_time = 0;
    int m_next_id = 1;
    std::vector<std::pair<int, Handler>> m_handlers;
    DrawList m_list;
};

}  // namespace gw
