// Shared pieces of the save file tests: the build's cipher, record texts
// shaped like a save, and raw looks at files and ciphertext.
#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "persistence/aes.hpp"
#include "persistence/encrypted_game_core_struct.hpp"
#include "persistence/save_key.hpp"
#include "platform/atomic_file.hpp"

namespace gw::save_test {

inline const AES& build_cipher() {
    static const AES cipher(build_save_key(), build_save_iv());
    return cipher;
}

// A record text like a save's, its uid in Cyrillic, an emoji included.
inline std::string record_text(int gleamstones) {
    return "{\"countpulls\":[3,0,12],\"selectway\":[true,false],\"uid\":\"UID: Лиса ✨🌙\",\"gleamstones\":" +
           std::to_string(gleamstones) + ",\"bonusgleam\":2}";
}

inline std::string file_text(const std::filesystem::path& path) { return read_whole_file(path).value_or("<missing>"); }

// The ciphertext inside a save file's envelope; empty when there is none.
inline std::vector<uint8_t> data_of(const std::string& envelope) {
    std::string why;
    const auto parsed = EncryptedGameCoreStruct::from_json(envelope, why);
    return parsed ? parsed->data : std::vector<uint8_t>{};
}

inline std::string hex(const uint8_t* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

inline std::set<std::string> folder_entries(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

}  // namespace gw::save_test
