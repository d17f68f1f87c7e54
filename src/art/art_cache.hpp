// Painted pictures kept on disk between runs, so that a later start loads
// what an earlier one painted instead of painting it again. A file holds
// one picture: a header (the art version, the picture's key, its size, a
// checksum of the pixels) and the raw pixels. A file of another art
// version, another key or a broken one is not used: the picture is painted
// again and the file replaced. A folder that cannot be read or written
// turns the cache off for the run. Each kind of trouble is logged once.
// Safe to call from several threads.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/bitmap.hpp"
#include "platform/log.hpp"

namespace gw {

class ArtCache {
public:
    // The art's version: a digest of the code that paints, made by the build,
    // so that any change to how art looks leaves the old files unused.
    static const char* art_version();

    // `dir` empty: no cache, every picture is painted. `log` may be null.
    ArtCache(std::filesystem::path dir, Log* log);

    // The picture stored under `key`, when a file of this art version holds
    // one of that size; else null.
    std::shared_ptr<Bitmap> load(const std::string& key, int width, int height);
    // Keeps the picture for later runs (written beside and renamed, so a
    // reader never sees half a file).
    void store(const std::string& key, const Bitmap& picture);
    // The stored picture, else `paint`'s, stored.
    std::shared_ptr<const Bitmap> load_or_paint(const std::string& key, int width, int height,
                                                const std::function<std::shared_ptr<const Bitmap>()>& paint);
    // Pictures stored in this run: every picture painted is, so none on a
    // start that found everything it showed.
    size_t stored() const;
    bool enabled() const;

private:
    std::filesystem::path file_for(const std::string& key) const;
    void trouble(const std::string& kind, const std::string& line, bool turn_off);
    std::filesystem::path m_dir;
    Log* m_log;
    mutable std::mutex m_mutex;
    bool m_enabled;
    size_t m_stored = 0;
    std::set<std::string> m_told;
};

}  // namespace gw
