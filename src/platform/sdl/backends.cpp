#include "platform/sdl/backends.hpp"

#include "platform/sdl/headless_backend.hpp"
#include "platform/sdl/sdl_window_backend.hpp"

namespace gw {

std::unique_ptr<Backend> make_window_backend(Preferences& prefs, Log& log, const Bitmap& icon, std::string& error) {
    return SdlWindowBackend::create(prefs, log, icon, error);
}

// Headless runs have no device to report on; the log is for symmetry with
// the window back end and stays silent.
std::unique_ptr<Backend> make_headless_backend(Log&, std::string& error) { return HeadlessBackend::create(error); }

}  // namespace gw
