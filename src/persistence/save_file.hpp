// The save file "saves.morrowkin" in the private data folder. Writes are
// atomic and keep the file they replace as "saves.morrowkin.bak"; a file
// that cannot be read is moved aside under a time-stamped name, never
// overwritten or deleted, and the backup is tried in its place.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/save_codec.hpp"

namespace gw {

class Clock;
class Files;
class Log;

struct SaveReadOutcome {
    enum class Kind {
        FirstStart,        // no file, or an empty one: the game ended before its first save
        Loaded,            // `text` is the record
        Unreadable,        // neither the file nor a backup could be read: start afresh
        LoadedFromBackup,  // the file could not be read; `text` is the backup's record
    };
    Kind kind = Kind::FirstStart;
    std::string text;                // the record's JSON text, when one was loaded
    std::string reason;              // why the file could not be read
    std::filesystem::path moved_to;  // where the unreadable file was kept; empty if it could not be moved
};

class SaveFile {
public:
    static constexpr const char* k_file_name = "saves.morrowkin";
    // A full record is about 170 KB of text and 700 KB as a file; nothing
    // this large is a save, so reading stops there (an endless input too).
    static constexpr size_t k_largest_save = size_t(16) << 20;

    struct Content {
        std::optional<std::string> bytes;
        std::string problem;  // when there are none: "it is a folder" and the like
    };
    // The whole file, when it is a file and no larger than any save.
    static Content read_content(const std::filesystem::path& file);

    SaveFile(const Files& files, const AES& cipher, const Clock& clock, Log& log);

    const std::filesystem::path& path() const { return m_path; }
    const std::filesystem::path& backup_path() const { return m_backup; }

    // Encrypts the record's text and replaces the file with it. False, with
    // one log line saying why, when it could not; the old file is then whole.
    bool write(const std::string& record_json);
    // An unreadable file or backup costs one log line with the reason and
    // where the file was kept; the caller tells the player.
    SaveReadOutcome read(const SaveCodec::RecordCheck& check = SaveCodec::is_json_object);

private:
    std::filesystem::path move_aside(const std::filesystem::path& file, std::string& note) const;

    SaveCodec m_codec;
    const Clock& m_clock;
    Log& m_log;
    std::filesystem::path m_path, m_backup;
};

}  // namespace gw
