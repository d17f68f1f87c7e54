// Progress as a file of its own: the save record written out as readable
// JSON (as `gleamwish save decode` prints it), and such a file read back
// with the save tool's checks (`gleamwish save encode`): known keys of the
// right types, values the shipped banners' rules can reach.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/save.hpp"

namespace gw {

class RecordLimits;

class ProgressFile {
public:
    // Indented JSON, the record's keys in their order.
    static std::string text(const Save& record);

    struct Reading {
        std::optional<Save> record;
        std::string problem;  // when there is no record: why, in a few words
    };
    static Reading read(const std::filesystem::path& file, const RecordLimits& limits);

    // What taking `incoming` in place of `current` changes, as a player counts it.
    struct Change {
        int64_t gleamstones_now = 0, gleamstones_then = 0;
        int64_t wishes_now = 0, wishes_then = 0;
        int64_t copies_now = 0, copies_then = 0;
    };
    static Change compare(const Save& current, const Save& incoming);
};

}  // namespace gw
