// AES: the ciphertext's length and padding, agreement with the published
// AES-256-CBC test vector, fixed output for a fixed text, UTF-8 round
// trips, and refusal of bytes that cannot be ciphertext.
#include <gtest/gtest.h>

#include "save_test_support.hpp"

namespace gw {
namespace {

using save_test::build_cipher;

std::vector<uint8_t> from_hex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

template <size_t N>
std::array<uint8_t, N> array_from_hex(const std::string& hex) {
    std::array<uint8_t, N> out{};
    const auto bytes = from_hex(hex);
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

TEST(AesTest, PadsEveryTextToTheNextWholeBlockAndDecryptsItBack) {
    for (size_t n : {0, 1, 15, 16, 17, 31, 32, 100}) {
        SCOPED_TRACE(n);
        const std::string text(n, 'x');
        const auto bytes = build_cipher().Encrypt(text);
        EXPECT_EQ(bytes.size(), 16 * (n / 16 + 1));
        EXPECT_EQ(build_cipher().Decrypt(bytes), text);
    }
}

TEST(AesTest, MatchesThePublishedCbcVectorWithAPaddingBlockAfterIt) {
    // AES-256 CBC example of NIST SP 800-38A, F.2.5: four whole blocks.
    const AES cipher(array_from_hex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                     array_from_hex<16>("000102030405060708090a0b0c0d0e0f"));
    const auto plain = from_hex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto expected = from_hex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    const std::string text(plain.begin(), plain.end());
    const auto bytes = cipher.Encrypt(text);
    ASSERT_EQ(bytes.size(), 80u);  // a whole block of padding follows a whole-block text
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 64), expected);
    EXPECT_EQ(cipher.Decrypt(bytes), text);
}

TEST(AesTest, TheSameTextAlwaysGivesTheSameBytesAndOtherTextsOthers) {
    const std::string text = save_test::record_text(160);
    EXPECT_EQ(build_cipher().Encrypt(text), build_cipher().Encrypt(text));
    EXPECT_NE(build_cipher().Encrypt(text), build_cipher().Encrypt(save_test::record_text(161)));
    SaveIv other_iv = build_save_iv();
    other_iv[0] ^= 1;
    EXPECT_NE(AES(build_save_key(), other_iv).Encrypt(text), build_cipher().Encrypt(text));
}

TEST(AesTest, KeepsUtf8TextAsItIsAndDropsALeadingByteOrderMark) {
    const std::string text = save_test::record_text(5);
    ASSERT_NE(text.find("Лиса"), std::string::npos);
    EXPECT_EQ(build_cipher().Decrypt(build_cipher().Encrypt(text)), text);
    EXPECT_EQ(build_cipher().Decrypt(build_cipher().Encrypt("\xEF\xBB\xBF" + text)), text);
    // Only a leading mark is the encoding's; one later on is text.
    const std::string inner = "{\"uid\":\"\xEF\xBB\xBF\"}";
    EXPECT_EQ(build_cipher().Decrypt(build_cipher().Encrypt(inner)), inner);
}

TEST(AesTest, RefusesBytesThatAreNotWholeBlocks) {
    const auto good = build_cipher().Encrypt(std::string(40, 'y'));  // 48 bytes
    for (size_t n : {0, 1, 15, 17, 47}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(build_cipher().Decrypt(std::vector<uint8_t>(good.begin(), good.begin() + long(n))), std::nullopt);
    }
}

// Ciphertext whose last block decrypts to `last` as it stands: the first
// two blocks of a three-block ciphertext, the padding block cut off.
std::vector<uint8_t> ending_in(const std::string& last) {
    const auto bytes = build_cipher().Encrypt(std::string(16, 'a') + last);
    return {bytes.begin(), bytes.begin() + 32};
}

TEST(AesTest, RefusesPaddingThatDoesNotCheckOut) {
    const std::string body(14, 'b');
    // The same construction with valid padding decrypts, so the cases below
    // fail for their padding alone.
    EXPECT_EQ(build_cipher().Decrypt(ending_in(body + "\x02\x02")), std::string(16, 'a') + body);
    for (const std::string& last : {body + std::string("}\0", 2), body + "\x05\x11", body + "\x01\x02", body + "}]"}) {
        SCOPED_TRACE(save_test::hex(reinterpret_cast<const uint8_t*>(last.data()) + 14, 2));
        ASSERT_EQ(last.size(), 16u);
        EXPECT_EQ(build_cipher().Decrypt(ending_in(last)), std::nullopt);
    }
}

}  // namespace
}  // namespace gw
