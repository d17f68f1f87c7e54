// Whole-file reads and atomic whole-file writes (temporary file in the same
// folder, fsync, rename, fsync of the folder), so a crash never leaves a
// half-written file.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Log;

std::optional<std::string> read_whole_file(const std::filesystem::path& path);
// Creates missing parent folders. Returns false (and leaves any old file
// untouched) when the write fails; `error` then says why.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
// The same, and the content it replaces is kept as `backup` (swapped in by
// one rename, so `backup` too is always whole). An old file that is missing
// or empty has nothing worth keeping and leaves `backup` as it was.
bool write_file_atomically_keeping_backup(const std::filesystem::path& path, std::string_view bytes,
                                          const std::filesystem::path& backup, std::string* error = nullptr);

// A write killed half-way leaves its temporary file, "<name>.tmp<pid>",
// beside `path`. Removes those of ended processes, of processes that are
// not this program, and of this very process id (call it before this
// process writes `path`); a running copy of the game may be mid-write and
// keeps its own. Other names are never touched. One log line names what
// was removed, which is returned.
std::vector<std::filesystem::path> remove_stale_temporaries(const std::filesystem::path& path, Log& log);

}  // namespace gw
