// Starting a back end, for the app: the window one for players, the headless
// one for tests and scripts. Each returns null, with a message in error, when
// it cannot start (no display, a missing font); the app then exits with 1.
// This header carries no SDL, so code outside platform/sdl may include it.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.hpp"

namespace gw {

class Bitmap;
class Log;
class Preferences;

// `icon` becomes the window's icon, for docks and task switchers.
std::unique_ptr<Backend> make_window_backend(Preferences& prefs, Log& log, const Bitmap& icon, std::string& error);
std::unique_ptr<Backend> make_headless_backend(Log& log, std::string& error);

}  // namespace gw
