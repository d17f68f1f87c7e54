#include "binary_test.hpp"

namespace gw::test {

bool is_png(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    return f && std::string(sig + 1, 3) == "PNG";
}

}  // namespace gw::test
