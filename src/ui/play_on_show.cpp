/*
 * Starts sound and animation independently: without a source or clip the sound is skipped, but a
 * named animation still plays.
 */
#include "ui/play_on_show.hpp"

#include "platform/animation.hpp"
#include "platform/audio_source.hpp"
#include "platform/scene_object.hpp"

namespace gw {

void PlayOnShow::on_enable() {
    if (auto* source = object().get_component<AudioSource>(); source && source->clip) source->play();
    if (animation_clip.empty()) return;
    if (auto* animation = object().get_component<Animation>()) animation->play(animation_clip);
}

}  // namespace gw
