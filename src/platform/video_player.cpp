/*
 * Keeps a clip's playing time and draws the frame for that time into a texture. Enabling registers
 * the player with the scene and may start it, update moves the time on, and draw_frame reads it.
 */
#include "platform/video_player.hpp"

#include "platform/render_texture.hpp"
#include "platform/renderer.hpp"
#include "platform/scene.hpp"

namespace gw {

void VideoPlayer::on_enable() {
    // Disabling stops the player but leaves it registered, so enabling it again must not register
    // it twice.
    if (!m_registered) {
        scene().register_video(this);
        m_registered = true;
    }
    if (play_on_enable) Play();
}

void VideoPlayer::on_disable() { Stop(); }

void VideoPlayer::on_destroy() {
    if (m_registered) scene().unregister_video(this);
    m_registered = false;
}

void VideoPlayer::Play() {
    m_playing = clip != nullptr;
    m_time = 0;
}

void VideoPlayer::Stop() {
    m_playing = false;
    m_time = 0;
}

void VideoPlayer::update() {
    if (!m_playing || paused || !clip) return;
    m_time += scene().time().unscaled_delta_time;
    if (m_time < clip->duration()) return;
    if (loop) {
        // Keeps the overshoot: 10.02 s into a 10 s clip, the next lap starts at 0.02.
        m_time -= clip->duration();
    } else {
        m_time = clip->duration();
        m_playing = false;
    }
    loopPointReached(*this);
}

void VideoPlayer::draw_frame(Renderer& renderer) {
    if (!target_texture || !clip || !object().active_in_hierarchy()) return;
    m_list.reset();
    m_list.width = float(target_texture->width());
    m_list.height = float(target_texture->height());
    m_list.clear = {0, 0, 0, 0};
    clip->draw(m_time, m_list);
    renderer.render(m_list, target_texture);
}

}  // namespace gw
