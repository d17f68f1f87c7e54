// The save file's cipher: AES-256 in CBC mode with PKCS#7 padding, through
// OpenSSL's EVP interface. Key and initialisation vector are fixed at
// construction, so the same text always gives the same bytes. Attached to
// the scene as the save store's cipher component.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/save_key.hpp"
#include "platform/component.hpp"

namespace gw {

class AES : public Component {
public:
    AES(const SaveKey& key, const SaveIv& iv);

    // A text of n bytes gives 16 * (n / 16 + 1) bytes, padding included.
    std::vector<uint8_t> Encrypt(const std::string& text) const;
    // The text again, a leading UTF-8 byte-order mark dropped. Nothing when
    // the bytes cannot be ciphertext: not a positive multiple of 16 long, or
    // with padding that does not check out once decrypted. The cipher has
    // no error of its own to report; the caller says what it was reading.
    std::optional<std::string> Decrypt(const std::vector<uint8_t>& bytes) const;

private:
    const SaveKey m_key;
    const SaveIv m_iv;
};

}  // namespace gw
