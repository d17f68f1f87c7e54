/*
 * Keeps the encrypted record on disk and finds a readable one at the next start. write encodes the
 * text and replaces the file, which becomes the backup. read tries the file and then the backup
 * through the same read_content and codec steps, tries to move aside what it cannot read, and
 * gathers what happened in one string that is logged at the end. The cipher, clock and log are
 * held by reference, so they must outlive the SaveFile.
 */
#include "persistence/save_file.hpp"

#include <cstdio>
#include <fstream>

#include "platform/atomic_file.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace gw {

namespace fs = std::filesystem;

SaveFile::SaveFile(const Files& files, const AES& cipher, const Clock& clock, Log& log)
    : m_codec(cipher), m_clock(clock), m_log(log), m_path(files.data_path(k_file_name)) {
    m_backup = m_path;
    m_backup += ".bak";
}

bool SaveFile::write(const std::string& record_json) {
    std::string error;
    if (write_file_atomically_keeping_backup(m_path, m_codec.encode(record_json), m_backup, &error)) return true;
    m_log.write("Save file not written: " + error);
    return false;
}

namespace {

// Joins the two ways to fail, reading the bytes and decoding them, into one Decoded, so read
// handles a single problem text.
SaveCodec::Decoded decode_file(const fs::path& file, const SaveCodec& codec, const SaveCodec::RecordCheck& check) {
    const SaveFile::Content content = SaveFile::read_content(file);
    if (!content.bytes) return {std::nullopt, content.problem};
    return codec.decode(*content.bytes, check);
}

}  // namespace

SaveFile::Content SaveFile::read_content(const fs::path& file) {
    std::error_code ec;
    // Asked first because on Linux a folder can be opened as a stream and fails only when read,
    // which would give a less helpful reason.
    if (fs::is_directory(file, ec)) return {std::nullopt, "it is a folder"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "it cannot be opened"};
    std::string bytes;
    char buffer[1 << 16];
    // The last, short read reports failure but still delivers bytes, which gcount shows. For 70000
    // bytes the reads give 65536, then 4464, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, size_t(in.gcount()));
        if (bytes.size() > k_largest_save)
            return {std::nullopt, "it is larger than any save (over " + std::to_string(k_largest_save) + " bytes)"};
    }
    // Reaching the end of the file sets eof and fail but not bad, so this catches a real read
    // error, where the bytes so far are not the whole file.
    if (in.bad()) return {std::nullopt, "it cannot be read to the end"};
    return {std::move(bytes), {}};
}

SaveReadOutcome SaveFile::read(const SaveCodec::RecordCheck& check) {
    std::error_code ec;
    // A missing or empty file gives the default outcome, FirstStart, and the backup is not
    // consulted.
    if (!fs::exists(m_path, ec) || fs::is_empty(m_path, ec)) return {};
    auto decoded = decode_file(m_path, m_codec, check);
    if (decoded.text) return {SaveReadOutcome::Kind::Loaded, std::move(*decoded.text), {}, {}};

    SaveReadOutcome outcome{SaveReadOutcome::Kind::Unreadable, {}, decoded.problem, {}};
    std::string line = "Save file " + m_path.string() + " could not be read (" + decoded.problem + ")";
    // Moved away before anything is written, because the next write keeps the file it replaces as
    // the backup, and an unreadable one left here would take the place of a good backup.
    outcome.moved_to = move_aside(m_path, line);
    if (!fs::exists(m_backup, ec)) {
        m_log.write(line + "; there is no backup, the game starts afresh");
        return outcome;
    }
    auto backup = decode_file(m_backup, m_codec, check);
    if (!backup.text) {
        line += "; the backup " + m_backup.string() + " could not be read either (" + backup.problem + ")";
        move_aside(m_backup, line);
        m_log.write(line + "; the game starts afresh");
        return outcome;
    }
    line += "; loaded the backup " + m_backup.string();
    // Put the backup back in the file's place, so that a crash before the
    // next save does not look like a first start. Never over a file that
    // could not be moved aside.
    std::string error;
    // The plain atomic write, not the one that keeps a backup, so the backup file itself stays as
    // it is. If it fails the record is still loaded and the log line says so.
    if (!outcome.moved_to.empty() && !write_file_atomically(m_path, m_codec.encode(*backup.text), &error))
        line += " (not restored as the save file: " + error + ")";
    m_log.write(line);
    outcome.kind = SaveReadOutcome::Kind::LoadedFromBackup;
    outcome.text = std::move(*backup.text);
    return outcome;
}

// Renames the file to "<name>.unreadable-YYYYMMDD-HHMMSS", with "-2", "-3"...
// after it when that name is taken, and notes the outcome in the log line.
fs::path SaveFile::move_aside(const fs::path& file, std::string& note) const {
    const LocalTime t = m_clock.now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    const std::string base = file.filename().string() + ".unreadable-" + stamp;
    fs::path aside = file.parent_path() / base;
    std::error_code ec;
    // Tries the bare name, then -2, -3 and so on until one is free, because a rename may replace a
    // file that already has the name.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = file.parent_path() / (base + "-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) {
        note += "; it could not be kept aside (" + ec.message() + ")";
        // read takes the empty path to mean the file is still in its place, and then does not
        // write over it.
        return {};
    }
    note += "; kept it as " + aside.string();
    return aside;
}

}  // namespace gw
