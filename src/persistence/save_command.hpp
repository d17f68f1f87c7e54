// The `gleamwish save` command line: `decode` prints a save file's record
// as indented JSON, `encode` checks a JSON record against the record's
// fields and against the values the shipped banners' rules can reach, and
// writes it as a save file, keeping the file it replaces as ".bak".
// Returns the exit code: 0, 1 when the file cannot be written (or the
// content to check against cannot be read), 2 for bad arguments or bad
// input (the existing save is then untouched).
#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace gw {

// args: the words after "save"; content_dir: the shipped content.
int run_save(const std::vector<std::string>& args, const std::filesystem::path& content_dir, std::ostream& out,
             std::ostream& err);

}  // namespace gw
