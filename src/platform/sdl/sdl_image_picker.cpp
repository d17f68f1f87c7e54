/*
 * Gets the game a picture or a progress file without blocking its main thread. Desktop choosers
 * and picture loading run on workers, whose results go through post to the attached dispatcher. In
 * script mode, picks that do not go to the in-game chooser are paired with calls to answer,
 * whichever comes first. m_mutex guards the worker list and m_stopped, so once shutdown has set
 * that flag no worker starts and no action is posted.
 */
#include "platform/sdl/sdl_image_picker.hpp"

#include <cstdlib>

#include "platform/dispatcher.hpp"
#include "platform/log.hpp"
#include "platform/sdl/picture_file.hpp"
#include "platform/sdl/portal_chooser.hpp"
#include "platform/sdl/program_chooser.hpp"

namespace gw {

std::vector<std::unique_ptr<DesktopChooser>> SdlImagePicker::desktop_choosers() {
    std::vector<std::unique_ptr<DesktopChooser>> out;
    out.push_back(std::make_unique<PortalChooser>());
    out.push_back(std::make_unique<ProgramChooser>(ProgramChooser::Program::Zenity));
    out.push_back(std::make_unique<ProgramChooser>(ProgramChooser::Program::Kdialog));
    return out;
}

ChooserAnswer SdlImagePicker::ask_desktop(const FileQuestion& question) {
    for (const auto& chooser : m_choosers) {
        ChooserAnswer answer = chooser->ask(question, m_stopping);
        // Only Unavailable moves on to the next chooser: a player who cancels in one is not asked
        // again by another.
        if (answer.kind != ChooserAnswer::Kind::Unavailable || m_stopping) return answer;
        if (!answer.note.empty()) post([this, note = answer.note] { m_log.write(note); });
    }
    return {};
}

void SdlImagePicker::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        // Taken out under the lock but joined outside it, because a worker finishing its job locks
        // m_mutex in post. A second call, as from the destructor, finds the list empty.
        workers.swap(m_workers);
    }
    // Raised before the interrupts, so that ask_desktop does not go on to another chooser when one
    // returns.
    m_stopping = true;
    for (const auto& chooser : m_choosers) chooser->interrupt();
    for (std::thread& t : workers) t.join();
}

void SdlImagePicker::post(std::function<void()> action) {
    std::lock_guard lock(m_mutex);
    // Without a dispatcher the action is dropped, callback included, so attach must come before
    // the first pick.
    if (!m_stopped && m_dispatcher) m_dispatcher->post(std::move(action), "the picture picker");
}

void SdlImagePicker::run_worker(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    if (m_stopped) return;
    // A finished thread stays in the list until shutdown joins it, since destroying a joinable
    // std::thread ends the program.
    m_workers.emplace_back(std::move(work));
}

void SdlImagePicker::pick(Picked callback, FileQuestion question) {
    if (question.picture && m_force_in_game) {
        choose_in_game(std::move(callback));
        return;
    }
    if (m_chooser == Chooser::Script) {
        if (m_next) {
            // The outer optional tells whether an answer is stored; the inner one is empty when
            // that answer is a cancelled pick.
            const std::optional<std::string> path = *m_next;
            m_next.reset();
            // Posted even though the answer is known, so the callback does not run inside the pick
            // call.
            post([callback, path] { callback(path); });
        } else {
            m_waiting = std::move(callback);
        }
        return;
    }
    run_worker([this, callback, question] {
        const ChooserAnswer answer = ask_desktop(question);
        const bool picture = question.picture;
        post([this, callback, answer, picture] {
            // The notes of unavailable choosers were already logged by ask_desktop.
            if (!answer.note.empty() && answer.kind != ChooserAnswer::Kind::Unavailable) m_log.write(answer.note);
            if (answer.kind != ChooserAnswer::Kind::Unavailable) {
                callback(answer.kind == ChooserAnswer::Kind::Chosen ? std::optional(answer.path) : std::nullopt);
                return;
            }
            m_log.write("No file chooser (the desktop portal, zenity or kdialog) on this desktop");
            if (picture)
                choose_in_game(callback);
            else
                callback(std::nullopt);
        });
    });
}

void SdlImagePicker::PickImage(Picked callback, const std::string& title, const std::string& mime) {
    (void)mime;  // every chooser is given the picture types the loader reads
    const char* home = std::getenv("HOME");
    FileQuestion q;
    // An empty title leaves the one FileQuestion starts with.
    if (!title.empty()) q.title = title;
    q.filter_name = "Pictures";
    q.globs = {"*.png", "*.jpg", "*.jpeg", "*.webp", "*.bmp", "*.gif"};
    q.mime_types = {"image/png", "image/jpeg", "image/webp", "image/bmp", "image/gif"};
    q.zenity = {"--file-selection", "--title=" + q.title, "--file-filter=*.png *.jpg *.jpeg *.webp *.bmp *.gif"};
    q.kdialog = {"--getopenfilename", home ? home : ".", "image/png image/jpeg image/webp image/bmp image/gif"};
    q.picture = true;
    pick(std::move(callback), std::move(q));
}

void SdlImagePicker::PickProgressFile(Picked callback, bool saving) {
    const char* home = std::getenv("HOME");
    const std::string start = std::string(home ? home : ".") + "/gleamwish-progress.json";
    FileQuestion q;
    q.saving = saving;
    q.suggested_name = "gleamwish-progress.json";
    q.filter_name = "JSON";
    q.globs = {"*.json"};
    q.mime_types = {"application/json"};
    q.zenity = {"--file-selection", "--title=Gleamwish", "--file-filter=*.json"};
    if (saving) {
        q.zenity.insert(q.zenity.end(), {"--save", "--confirm-overwrite", "--filename=" + start});
        q.kdialog = {"--getsavefilename", start, "*.json"};
    } else {
        q.kdialog = {"--getopenfilename", home ? home : ".", "*.json"};
    }
    pick(std::move(callback), std::move(q));
}

void SdlImagePicker::answer(std::optional<std::string> path) {
    if (m_waiting) {
        Picked callback = std::move(m_waiting);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly for the
        // next test of m_waiting.
        m_waiting = nullptr;
        post([callback, path] { callback(path); });
    } else {
        // An empty path still fills m_next, so a cancellation given early is remembered; a second
        // early answer replaces the first.
        m_next = std::move(path);
    }
}

void SdlImagePicker::LoadImageAtPath(const std::string& path, int maxSize, bool, bool, bool, Loaded loaded) {
    // Counted up before the worker starts and down in the posted action, so loading() covers the
    // wait in the dispatcher too.
    ++m_loads;
    run_worker([this, path, maxSize, loaded] {
        std::string why;
        std::shared_ptr<Bitmap> picture = PictureFile::load(path, maxSize, why);
        post([this, path, picture, why, loaded] {
            --m_loads;
            if (!picture) m_log.write("The picked picture was not loaded: " + why);
            // A failed load still calls back, with a null sprite.
            loaded(picture ? make_sprite("picked picture", picture) : nullptr);
        });
    });
}

}  // namespace gw
