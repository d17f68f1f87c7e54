// Slides the strip between its two pages with the tween runner.
#include "ui/open_close_anim.hpp"

#include "platform/scene_object.hpp"
#include "ui/audio_manager.hpp"
#include "ui/kinetra.hpp"

namespace gw {

namespace {
constexpr float kPageOffset = 960;
constexpr float kSlideSeconds = 0.35f;
}  // namespace

void OpenCloseAnim::on_enable() {
    audioManager->PlaySound(3);
    Kinetra::MoveHorizontalTo(*SMain, kPageOffset, kSlideSeconds, firstObj);
}

void OpenCloseAnim::CloseDialog() {
    firstObj->set_active(true);
    audioManager->PlaySound(0);
    Kinetra::MoveHorizontalTo(*SMain, -kPageOffset, kSlideSeconds, secondObj);
}

}  // namespace gw
