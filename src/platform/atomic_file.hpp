// Whole-file reads and atomic whole-file writes (temporary file in the same
// folder, fsync, rename, fsync of the folder), so a crash never leaves a
// half-written file.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

std::optional<std::string> read_whole_file(const std::filesystem::path& path);
// Creates missing parent folders. Returns false (and leaves any old file
// untouched) when the write fails; `error` then says why.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
// The same, and the content it replaces is kept as `backup` (swapped in by
// one rename, so `backup` too is always whole). An old file that is missing
// or empty has nothing worth keeping and leaves `backup` as it was.
bool write_file_atomically_keeping_backup(const std::filesystem::path& path, std::string_view bytes,
                                          const std::filesystem::path& backup, std::string* error = nullptr);

}  // namespace gw
