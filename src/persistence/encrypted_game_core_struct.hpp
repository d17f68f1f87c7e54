// The save file's outer layer: one JSON object whose "data" holds the
// ciphertext's bytes as decimal numbers, written compact as
// {"data":[12,250,...]} with no whitespace.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct EncryptedGameCoreStruct {
    std::vector<uint8_t> data;

    std::string to_json() const;
    // Any JSON object whose "data" is an array of whole numbers from 0 to
    // 255 (whitespace and other members allowed, as a JSON reader takes
    // them). Otherwise nothing, and `why` says what is wrong.
    static std::optional<EncryptedGameCoreStruct> from_json(std::string_view text, std::string& why);
};

}  // namespace gw
