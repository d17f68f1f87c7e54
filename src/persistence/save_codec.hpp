// Turns a record's JSON text into the save file's content and back: the
// text encrypted, the ciphertext in the envelope. No files here, so the
// fuzzer and the benchmark drive it directly.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/aes.hpp"

namespace gw {

class SaveCodec {
public:
    // Says why a decrypted text is not a record, or nothing when it is one.
    using RecordCheck = std::function<std::optional<std::string>(const std::string& text)>;
    // The check for callers that take any JSON object as a record.
    static std::optional<std::string> is_json_object(const std::string& text);

    struct Decoded {
        std::optional<std::string> text;  // the record's JSON text when readable
        std::string problem;              // otherwise why not, in a few words
    };

    explicit SaveCodec(const AES& cipher) : m_cipher(cipher) {}
    std::string encode(const std::string& record_json) const;
    Decoded decode(std::string_view content, const RecordCheck& check) const;

private:
    const AES& m_cipher;
};

}  // namespace gw
