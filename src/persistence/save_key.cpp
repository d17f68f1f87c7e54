// Turns the configured hex digits into bytes at compile time, so a wrong
// length or a stray character stops the build rather than a save.
#include "persistence/save_key.hpp"

#include <cstddef>

#include "persistence/save_key_config.hpp"

namespace gw {

namespace {

constexpr uint8_t hex_digit(char c) {
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    if (c >= 'a' && c <= 'f') return uint8_t(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return uint8_t(c - 'A' + 10);
    throw "not a hex digit";  // in a constant expression: a compile error
}

template <size_t N, size_t Digits>
constexpr std::array<uint8_t, N> from_hex(const char (&hex)[Digits]) {
    static_assert(Digits == 2 * N + 1, "wrong number of hex digits");
    std::array<uint8_t, N> bytes{};
    for (size_t i = 0; i < N; ++i) bytes[i] = uint8_t(hex_digit(hex[2 * i]) << 4 | hex_digit(hex[2 * i + 1]));
    return bytes;
}

constexpr SaveKey k_key = from_hex<32>(save_key_config::k_key_hex);
constexpr SaveIv k_iv = from_hex<16>(save_key_config::k_iv_hex);

}  // namespace

const SaveKey& build_save_key() { return k_key; }
const SaveIv& build_save_iv() { return k_iv; }

}  // namespace gw
