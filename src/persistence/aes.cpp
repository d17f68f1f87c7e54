/*
 * Encrypts and decrypts whole texts in memory through OpenSSL. Each call sets up its own context
 * from the stored key and vector, so calls share no cipher state. Encrypt throws when the cipher
 * fails, while Decrypt returns nothing for bytes it cannot decrypt.
 */
#include "persistence/aes.hpp"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace gw {

namespace {

constexpr int k_block = 16;
constexpr std::string_view k_byte_order_mark = "\xEF\xBB\xBF";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The unique_ptr frees the context on every way out, including the throws and early returns below.
CipherContext new_context() {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::bad_alloc();
    return ctx;
}

}  // namespace

AES::AES(const SaveKey& key, const SaveIv& iv) : m_key(key), m_iv(iv) {}

std::vector<uint8_t> AES::Encrypt(const std::string& text) const {
    // EVP takes lengths as int; the limit leaves room for one block of padding.
    if (text.size() > size_t(INT_MAX - k_block)) throw std::length_error("AES::Encrypt: text too long");
    const CipherContext ctx = new_context();
    // Padding always adds 1 to 16 bytes: a text of 5 bytes needs 16, and one of exactly 16 needs
    // 32.
    std::vector<uint8_t> out(text.size() / k_block * k_block + k_block);
    int written = 0, last = 0;
    // PKCS#7 padding is EVP's default for block ciphers.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, m_key.data(), m_iv.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const uint8_t*>(text.data()),
                          int(text.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw std::runtime_error("AES::Encrypt: the cipher failed");
    out.resize(size_t(written + last));
    return out;
}

std::optional<std::string> AES::Decrypt(const std::vector<uint8_t>& bytes) const {
    if (bytes.empty() || bytes.size() % k_block != 0 || bytes.size() > size_t(INT_MAX - k_block)) return std::nullopt;
    const CipherContext ctx = new_context();
    // The spare block is room EVP may ask for while decrypting; the resize below cuts the text to
    // the bytes really written.
    std::string out(bytes.size() + k_block, '\0');
    auto* dest = reinterpret_cast<uint8_t*>(out.data());
    int written = 0, last = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, m_key.data(), m_iv.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), dest, &written, bytes.data(), int(bytes.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), dest + written, &last) != 1)
        return std::nullopt;  // bad padding
    out.resize(size_t(written + last));
    if (out.starts_with(k_byte_order_mark)) out.erase(0, k_byte_order_mark.size());
    return out;
}

}  // namespace gw
