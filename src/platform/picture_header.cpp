/*
 * Recognises a picture format by its leading signature and reads the size from where that format
 * stores it. The byte helpers index without a check, so each caller tests the length first. JPEG
 * needs a walk over its segments and WebP a choice by chunk type. The numbers are passed on as
 * stored, so a zero can come back.
 */
#include "platform/picture_header.hpp"

#include <cstdlib>

namespace gw {

namespace {
// Goes through uint8_t because a plain char may be signed, and 0xFF would then spread ones over
// the upper bits.
uint32_t be16(std::string_view b, size_t at) { return uint32_t(uint8_t(b[at])) << 8 | uint8_t(b[at + 1]); }
uint32_t be32(std::string_view b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }
uint32_t le16(std::string_view b, size_t at) { return uint32_t(uint8_t(b[at + 1])) << 8 | uint8_t(b[at]); }
uint32_t le24(std::string_view b, size_t at) { return le16(b, at) | uint32_t(uint8_t(b[at + 2])) << 16; }
uint32_t le32(std::string_view b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

std::optional<PictureSize> jpeg(std::string_view b) {
    // Walk the markers to the first start-of-frame.
    size_t at = 2;
    // A frame is read up to at + 8, which this bound keeps inside the data.
    while (at + 9 < b.size()) {
        if (uint8_t(b[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = uint8_t(b[at + 1]);
        // Extra 0xFF bytes may pad the space before a marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // C4, C8 and CC lie in the frame range but do not start a frame; C4, for one, holds
        // Huffman tables.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return PictureSize{be16(b, at + 7), be16(b, at + 5)};
        const uint32_t length = be16(b, at + 2);
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureSize> webp(std::string_view b) {
    const std::string_view chunk = b.substr(12, 4);
    if (chunk == "VP8X" && b.size() >= 30) return PictureSize{int64_t(le24(b, 24)) + 1, int64_t(le24(b, 27)) + 1};
    if (chunk == "VP8L" && b.size() >= 25 && uint8_t(b[20]) == 0x2F) {
        // Two 14-bit fields, each one less than the size: low bits of 99 mean a width of 100.
        const uint32_t bits = le32(b, 21);
        return PictureSize{int64_t(bits & 0x3FFF) + 1, int64_t((bits >> 14) & 0x3FFF) + 1};
    }
    // The top two bits of each field are a scaling hint, not part of the size.
    if (chunk == "VP8 " && b.size() >= 30) return PictureSize{le16(b, 26) & 0x3FFF, le16(b, 28) & 0x3FFF};
    return std::nullopt;
}
}  // namespace

std::optional<PictureSize> read_picture_size(std::string_view b) {
    if (b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n" && b.substr(12, 4) == "IHDR")
        return PictureSize{be32(b, 16), be32(b, 20)};
    if (b.size() >= 4 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8) return jpeg(b);
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) return PictureSize{le16(b, 6), le16(b, 8)};
    if (b.size() >= 26 && b.substr(0, 2) == "BM") {
        // Rows stored top-down give a negative height.
        return PictureSize{std::abs(int64_t(int32_t(le32(b, 18)))), std::abs(int64_t(int32_t(le32(b, 22))))};
    }
    if (b.size() >= 16 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WEBP") return webp(b);
    return std::nullopt;
}

}  // namespace gw
