// The local path a file:// address names, as the desktop portal's file
// chooser answers. Only a local file is taken: an empty host or
// "localhost", an absolute path, every %XX escape of two hex digits and
// none that makes a NUL byte or a slash of an escape; no query or fragment.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace gw {

class FileUri {
public:
    static std::optional<std::string> to_path(std::string_view uri);
};

}  // namespace gw
