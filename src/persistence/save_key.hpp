// The save file's AES key and initialisation vector, as this build was
// configured with them. The same for every save; never log them.
#pragma once
#include <array>
#include <cstdint>

namespace gw {

using SaveKey = std::array<uint8_t, 32>;
using SaveIv = std::array<uint8_t, 16>;

const SaveKey& build_save_key();
const SaveIv& build_save_iv();

}  // namespace gw
