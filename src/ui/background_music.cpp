/*
 * Carries one piece of music from a worker thread to a looping source: awake() readies the source
 * and launches the job, update() polls for the result, and on_destroy() waits for a job still
 * running.
 */
#include "ui/background_music.hpp"

#include <chrono>
#include <exception>
#include <string>

#include "platform/audio_source.hpp"
#include "platform/log.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"

namespace gw {

void BackgroundMusic::awake() {
    m_source = object().get_component<AudioSource>();
    if (!m_source) m_source = &object().add_component<AudioSource>();
    m_source->group = SoundGroup::Music;
    m_source->loop = true;
    if (compose) m_piece = std::async(std::launch::async, compose);
}

void BackgroundMusic::update() {
    // A zero wait only asks for the state, so no frame blocks here. get() empties the future even
    // when it throws, so later frames stop at valid().
    if (!m_piece.valid() || m_piece.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        m_source->clip = m_piece.get();
    } catch (const std::exception& e) {
        services().log->write(std::string("Music: the piece could not be made (") + e.what() + "); the game plays without it");
        return;
    }
    m_source->play();
}

void BackgroundMusic::on_destroy() {
    if (m_piece.valid()) m_piece.wait();  // the thread ends before the scene it was started for
}

}  // namespace gw
