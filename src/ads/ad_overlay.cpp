/*
 * Shows one ad at a time over the game and reports how it ended. open() takes the showing and
 * picks its panels, update() advances the clock and ends a video whose time is up, and the button
 * handlers close a break or break off a video. These endings all pass through finish(), which
 * hides the overlay and calls the showing's closed callback with true or false.
 */
#include "ads/ad_overlay.hpp"

#include <cmath>

#include "i18n/localized_text.hpp"
#include "platform/ad_service.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/local_ad_service.hpp"
#include "platform/object_edits.hpp"
#include "platform/scene.hpp"
#include "platform/scene_object.hpp"
#include "platform/text.hpp"
#include "platform/video_player.hpp"

namespace gw {

void AdOverlay::awake() { ClosesOnEscape::attach(&object(), [this] { return escape(); }); }

void AdOverlay::on_destroy() {
    if (service) service->set_screen(nullptr);
}

bool AdOverlay::open(AdShowing showing) {
    // A second ad is refused while one is up, so the first one's closed callback is not lost.
    if (m_open) return false;
    const bool video_ad = showing.type == ad_type::rewarded_video;
    m_showing = std::move(showing);
    m_open = true;
    m_time = 0;
    // The counter moves on only for breaks, and the remainder wraps it: with 3 tips the fourth
    // break shows the first again.
    if (!video_ad && tip && !tip_keys.empty()) tip->Key(tip_keys[m_next_tip++ % tip_keys.size()]);
    show(house_break, !video_ad);
    show(rewarded, video_ad);
    show(confirm, false);
    if (video) video->paused = false;
    show_time();
    object().set_active(true);
    return true;
}

void AdOverlay::update() {
    if (!m_open) return;
    // The player's time, not the game's: an ad runs as long whatever the game does.
    if (!confirm || !confirm->active_self()) m_time += scene().time().unscaled_delta_time;
    // An ad with no length ends as finished on its first update, without a break waiting for its
    // close button.
    if (m_showing.length <= 0) return finish(true);
    if (m_showing.type == ad_type::rewarded_video && m_time >= m_showing.length) return finish(true);
    show_time();
}

void AdOverlay::show_time() {
    const double left = std::max(0.0, m_showing.length - m_time);
    // Rounded up, so 3.8 seconds left reads 4 and 0 appears only once the time is up.
    const std::string seconds = std::to_string(int(std::ceil(left)));
    if (m_showing.type == ad_type::rewarded_video) {
        if (video_countdown) video_countdown->set_text(seconds);
        if (progress) progress->fill_amount = m_showing.length > 0 ? float(std::min(1.0, m_time / m_showing.length)) : 1.f;
        return;
    }
    const bool closable = left <= 0;
    if (break_countdown) break_countdown->set_text(seconds);
    show(break_wait, !closable);
    show(break_close, closable);
    if (picture) {
        // A slow bob and breath, so the break is alive while it waits.
        const float t = float(m_time);
        picture->transform().local_position.y = 10.f * std::sin(t * 2.2f);
        const float s = 1.f + 0.03f * std::sin(t * 3.1f);
        picture->transform().local_scale = {s, s, 1};
    }
}

void AdOverlay::close_break() {
    // The time is tested here as well as by hiding the button, since Escape calls this directly.
    if (m_open && m_showing.type == ad_type::interstitial && m_time >= m_showing.length) finish(true);
}

void AdOverlay::ask_to_close_video() {
    if (!m_open || m_showing.type != ad_type::rewarded_video) return;
    // The open dialog also stops the clock in update().
    show(confirm, true);
    if (video) video->paused = true;  // the clip waits for the answer
}

void AdOverlay::keep_watching() {
    show(confirm, false);
    if (video) video->paused = false;
}

void AdOverlay::close_video_early() {
    if (m_open && confirm && confirm->active_self()) finish(false);
}

void AdOverlay::ad_clicked() {
    if (m_open && m_showing.clicked) m_showing.clicked();
}

bool AdOverlay::escape() {
    // The overlay keeps the key while it shows: nothing under it may close.
    if (m_showing.type == ad_type::rewarded_video) {
        if (confirm && confirm->active_self())
            keep_watching();
        else
            ask_to_close_video();
    } else {
        close_break();
    }
    return true;
}

void AdOverlay::finish(bool finished) {
    m_open = false;
    object().set_active(false);
    // The report last: it may open the next ad at once.
    auto closed = std::move(m_showing.closed);
    // Emptied before the callback runs; clearing afterwards would wipe the showing of an ad opened
    // from it.
    m_showing = {};
    if (closed) closed(finished);
}

}  // namespace gw
