// Stand-ins for the services a scene was given none of (the simulator's
// scene has only a random source): a log that drops its lines, a sound
// device that plays nothing, preferences kept in memory, a clock stopped at
// 1970, English as the system language, a browser that opens nothing, an
// ad service that never has an ad, a picture chooser that is always
// cancelled, a random source that always gives the low end, and folders no
// file can be read from or written to. Behaviours then use every service without
// checking for a missing one.
#pragma once
#include <memory>

#include "platform/services.hpp"

namespace gw {

class NullServices {
public:
    NullServices();
    ~NullServices();
    NullServices(const NullServices&) = delete;
    NullServices& operator=(const NullServices&) = delete;

    // `given` with every null pointer replaced by the stand-in of its kind.
    Services complete(Services given) const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace gw
