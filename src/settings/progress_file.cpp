/*
 * Turns a save record into indented text and back, and counts what a swap would change. Reading
 * goes from bytes to JSON, to a check of the JSON's shape, to a record, to the limits, and the
 * first step that fails ends it with a reason and no record.
 */
#include "settings/progress_file.hpp"

#include <numeric>

#include <nlohmann/json.hpp>

#include "persistence/record_limits.hpp"
#include "persistence/save_file.hpp"

namespace gw {

namespace {
// The sum starts from a 64-bit zero, so many large 32-bit entries cannot overflow it.
int64_t total(const std::vector<int32_t>& values) { return std::accumulate(values.begin(), values.end(), int64_t(0)); }
}  // namespace

std::string ProgressFile::text(const Save& record) { return nlohmann::ordered_json::parse(record.to_json()).dump(2) + "\n"; }

ProgressFile::Reading ProgressFile::read(const std::filesystem::path& file, const RecordLimits& limits) {
    Reading out;
    const SaveFile::Content content = SaveFile::read_content(file);
    if (!content.bytes) {
        out.problem = content.problem.empty() ? "the file cannot be read" : content.problem;
        return out;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    const nlohmann::json parsed = nlohmann::json::parse(*content.bytes, nullptr, false);
    if (parsed.is_discarded()) {
        out.problem = "it is not JSON";
        return out;
    }
    if (auto problem = Save::check(parsed)) {
        out.problem = *problem;
        return out;
    }
    std::vector<std::string> wrong;  // empty: the check has passed
    Save record = Save::read(parsed, Save{}, wrong);
    if (auto problem = limits.check(record)) {
        out.problem = *problem;
        return out;
    }
    out.record = std::move(record);
    return out;
}

// A record without wish counters counts as 0 wishes.
ProgressFile::Change ProgressFile::compare(const Save& current, const Save& incoming) {
    Change c;
    c.gleamstones_now = current.gleamstones;
    c.gleamstones_then = incoming.gleamstones;
    c.wishes_now = current.molwish ? total(*current.molwish) : 0;
    c.wishes_then = incoming.molwish ? total(*incoming.molwish) : 0;
    c.copies_now = total(current.summ);
    c.copies_then = total(incoming.summ);
    return c;
}

}  // namespace gw
