// Whole-file reads and atomic whole-file writes (temporary file in the same
// folder, fsync, rename), so a crash never leaves a half-written file.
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

}  // namespace gw
