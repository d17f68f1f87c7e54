// What the game's rules let each field of the save record reach, by banner
// kind where the field belongs to a banner. A record from a file is brought
// into these ranges when it is loaded, and the save tool refuses a record
// outside them; a value the rules can produce is always inside, so neither
// ever touches a save the game wrote itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gw {

class Log;
struct LoadedContent;
struct Save;

class RecordLimits {
public:
    // What the limits of one banner slot depend on.
    struct Banner {
        int kind = -1;         // the hub's typeban; -1: no banner uses the slot
        size_t featured = 0;   // entries of its featured five-star pool
        bool double_banner = false;
    };

    // One field (or array) outside its range, and what it is brought to.
    struct Finding {
        std::string field;    // the record's key
        std::string entry;    // "banner 12", "item 3", "wish kind 0", or empty
        std::string was, now;
        std::string allowed;  // the range, in words
    };

    // No banner and no collection known: every slot allows what any banner
    // kind can reach, and only the banner arrays have a length limit.
    RecordLimits() = default;
    // The shipped banners and the collection's items.
    static RecordLimits from_content(const LoadedContent& content);

    void set_banner(int32_t index, Banner banner);
    void set_collection_size(size_t items) { m_items = items; }

    // Cuts over-long arrays and brings every value into its range, with one
    // log line per array cut and per value changed.
    void correct(Save& sv, Log& log) const;
    // The first array too long or value out of range, with the range it
    // must keep to; nothing when the whole record is within.
    std::optional<std::string> check(const Save& sv) const;

    // The highest value each pity counter reaches on a banner kind: the
    // counter at which the rate tables make a five-star (or a four-star or
    // better) certain. For a kind of -1, the highest over all kinds.
    static int five_star_limit(int kind);
    static int four_star_limit(int kind);

private:
    using Found = std::function<void(const Finding&)>;
    void walk(Save& sv, const Found& found) const;
    void walk_banner_arrays(Save& sv, const Found& found) const;
    const Banner& banner(size_t index) const;

    std::vector<Banner> m_banners;  // by banner index; slots past the end are unused
    std::optional<size_t> m_items;
};

}  // namespace gw
