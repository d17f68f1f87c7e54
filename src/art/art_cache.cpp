/*
 * Keeps painted pictures as checksummed files in one folder. load_or_paint tries load first; on a
 * miss it runs the caller's painter and hands the result to store. Both derive the file name from
 * the key alone, and load reads the header fields in the order store lays them down. The mutex
 * guards the enabled flag, the stored count and the kinds of trouble already told; file work runs
 * outside it, so threads do not wait for each other's reads and writes.
 */
#include "art/art_cache.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace gw {

namespace {
constexpr char kMagic[8] = {'G', 'W', 'A', 'R', 'T', '1', '\n', '\0'};
// Larger than any picture the game paints: a header claiming more is broken.
constexpr int kMaxSide = 8192;

uint64_t fnv1a(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The pixels' checksum, eight bytes a step: cheap beside reading them.
uint64_t checksum(const Bitmap& b) {
    const size_t bytes = size_t(b.width()) * size_t(b.height()) * sizeof(Color32);
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    uint64_t h = 1469598103934665603ull;
    size_t i = 0;
    // Whole words first, then fnv1a carries the same hash on over the 0 to 7 bytes left: 20 bytes
    // make two words and a tail of 4.
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
    }
    return fnv1a(p + i, bytes - i, h);
}

void put_string(std::string& out, const std::string& s) {
    const uint32_t n = uint32_t(s.size());
    out.append(reinterpret_cast<const char*>(&n), 4);
    out += s;
}

bool get_string(std::istream& in, std::string& s) {
    uint32_t n = 0;
    // The bound is tested before the resize, so a damaged length cannot ask for gigabytes. Length
    // 0 is valid and gives an empty string.
    if (!in.read(reinterpret_cast<char*>(&n), 4) || n > 4096) return false;
    s.resize(n);
    return bool(in.read(s.data(), n));
}
}  // namespace

// The flag is taken from m_dir because dir has been moved from by then; this needs m_dir declared
// before m_enabled in the class.
ArtCache::ArtCache(std::filesystem::path dir, Log* log) : m_dir(std::move(dir)), m_log(log), m_enabled(!m_dir.empty()) {
    if (!m_enabled) return;
    std::error_code ec;
    std::filesystem::create_directories(m_dir, ec);
    // Writable is checked now, so that a read-only cache is told at once.
    if (ec || ::access(m_dir.c_str(), R_OK | W_OK | X_OK) != 0)
        trouble("folder", "art cache: " + m_dir.string() + " cannot be used (" + (ec ? ec.message() : std::string("no access")) +
                              "); pictures are painted each run",
                true);
}

bool ArtCache::enabled() const {
    std::lock_guard lock(m_mutex);
    return m_enabled;
}

std::filesystem::path ArtCache::file_for(const std::string& key) const {
    char name[32];
    // 16 hex digits, ".px" and the terminator take 20 of the 32 bytes. Two keys may share a hash,
    // which is why load compares the stored key.
    std::snprintf(name, sizeof name, "%016llx.px", static_cast<unsigned long long>(fnv1a(key.data(), key.size())));
    return m_dir / name;
}

void ArtCache::trouble(const std::string& kind, const std::string& line, bool turn_off) {
    std::lock_guard lock(m_mutex);
    // Cleared ahead of the once-only test, so a kind already told still turns the cache off.
    // Callers must not hold m_mutex, which is not recursive.
    if (turn_off) m_enabled = false;
    if (m_told.insert(kind).second && m_log) m_log->write(line);
}

std::shared_ptr<Bitmap> ArtCache::load(const std::string& key, int width, int height) {
    if (!enabled()) return nullptr;
    const std::filesystem::path file = file_for(key);
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Not there yet is the usual case; there and unreadable is trouble.
    if (!std::filesystem::exists(status)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    // Opening a directory can succeed on Linux, so the file type is tested too.
    if (!in || !std::filesystem::is_regular_file(status)) {
        trouble("read", "art cache: " + file.string() + " cannot be read; pictures are painted each run", true);
        return nullptr;
    }
    char magic[sizeof kMagic];
    std::string version, stored_key;
    int32_t w = 0, h = 0;
    uint64_t sum = 0;
    const bool header = in.read(magic, sizeof magic) && std::memcmp(magic, kMagic, sizeof kMagic) == 0 &&
                        get_string(in, version) && get_string(in, stored_key) &&
                        in.read(reinterpret_cast<char*>(&w), 4) && in.read(reinterpret_cast<char*>(&h), 4) &&
                        in.read(reinterpret_cast<char*>(&sum), 8) && w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
    // The version is not part of the file name, so the next store under this key replaces the
    // outdated file.
    if (header && version != art_version()) {
        trouble("version", "art cache: pictures of another art version in " + m_dir.string() + " are painted again", false);
        return nullptr;
    }
    // Another key with the same file name, or another size: simply not this picture.
    if (header && (stored_key != key || w != width || h != height)) return nullptr;
    // A bad header may leave w and h zero or negative; a 1 x 1 bitmap is made then, and the test
    // below stops at !header before reading into it.
    auto out = std::make_shared<Bitmap>(header ? w : 1, header ? h : 1);
    const std::streamsize bytes = std::streamsize(size_t(w) * size_t(h) * sizeof(Color32));
    // The file must end right after the last pixel: extra bytes count as broken, like missing
    // ones.
    if (!header || !in.read(reinterpret_cast<char*>(out->data()), bytes) || in.peek() != EOF || checksum(*out) != sum) {
        trouble("broken", "art cache: " + file.string() + " is broken; it is painted again", false);
        return nullptr;
    }
    return out;
}

void ArtCache::store(const std::string& key, const Bitmap& picture) {
    if (!enabled()) return;
    std::string head(kMagic, sizeof kMagic);
    put_string(head, art_version());
    put_string(head, key);
    const int32_t w = picture.width(), h = picture.height();
    const uint64_t sum = checksum(picture);
    head.append(reinterpret_cast<const char*>(&w), 4);
    head.append(reinterpret_cast<const char*>(&h), 4);
    head.append(reinterpret_cast<const char*>(&sum), 8);
    const std::filesystem::path file = file_for(key);
    // A name of this process and thread's own, so that writers never share one.
    std::filesystem::path temp = file;
    // `head` lives on the calling thread's stack, so its address differs between calls running at
    // once.
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(uint64_t(reinterpret_cast<uintptr_t>(&head)));
    bool ok;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(head.data(), std::streamsize(head.size()));
        out.write(reinterpret_cast<const char*>(picture.data()), std::streamsize(size_t(w) * size_t(h) * sizeof(Color32)));
        // Flushing brings out a late write error, such as a full disk, before the rename can put a
        // short file in place.
        ok = bool(out.flush());
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (ok && !ec) {
        std::lock_guard lock(m_mutex);
        ++m_stored;
    } else {
        std::filesystem::remove(temp, ec);
        trouble("write", "art cache: " + file.string() + " cannot be written; pictures are painted each run", true);
    }
}

std::shared_ptr<const Bitmap> ArtCache::load_or_paint(const std::string& key, int width, int height,
                                                      const std::function<std::shared_ptr<const Bitmap>()>& paint) {
    if (auto done = load(key, width, height)) return done;
    // `paint` must not return null, as its result is dereferenced. Threads missing the same key at
    // once each paint it, and the last rename wins.
    auto picture = paint();
    store(key, *picture);
    return picture;
}

size_t ArtCache::stored() const {
    std::lock_guard lock(m_mutex);
    return m_stored;
}

const char* ArtCache::art_version() { return GLEAMWISH_ART_VERSION; }

}  // namespace gw
