/*
 * Converts the save record to compact JSON text and back, and checks JSON from outside against the
 * record's keys and types. Save::fields drives all of it by handing each key and field to a
 * visitor, so the order of keys and the set of known ones come from one list. On the way out,
 * to_json adds up the size_bound of the fields, reserves that much and lets Writer append into it.
 * On the way in, the take overloads convert one JSON value to one field's type and return false
 * when it does not fit; read collects the failing keys, check reports the first.
 */
#include "persistence/save.hpp"

#include <charconv>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gw {

namespace {

using nlohmann::json;

// ---- writing ----------------------------------------------------------------------

size_t size_bound(int32_t) { return 11; }
size_t size_bound(bool) { return 5; }
size_t size_bound(const std::string& s) { return 2 + 6 * s.size(); }
// Eleven characters for -2147483648 and a comma, plus 2 for the brackets: three entries get 38
// bytes. The array form of put writes through a raw pointer into this much room, so a smaller
// bound would let it run past the end.
size_t size_bound(const std::vector<int32_t>& v) { return 2 + 12 * v.size(); }
size_t size_bound(const std::vector<bool>& v) { return 2 + 6 * v.size(); }
size_t size_bound(const std::shared_ptr<std::vector<int32_t>>& p) { return p ? size_bound(*p) : 2; }

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one
// (stray continuation byte, overlong form, surrogate, past U+10FFFF, cut off).
size_t utf8_sequence(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    size_t n;
    // lo and hi bound the second byte alone. After E0 it must be at least A0 or the form is
    // overlong, after ED at most 9F or it is a surrogate, after F0 at least 90, and after F4 at
    // most 8F or it passes U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Tested before any later byte is looked at, so a sequence cut off by the end of the text is
    // not read past it.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// Visitor for Save::fields that appends one JSON object to m_out. The opening brace comes with the
// first field, so at least one field must be visited before finish. Keys go out unescaped, which
// suits the plain literals that fields passes.
class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        m_out += m_first ? "{\"" : ",\"";
        m_first = false;
        m_out += key;
        m_out += "\":";
        put(value);
    }
    void finish() { m_out += '}'; }

private:
    void put(int32_t v) {
        char buf[12];
        m_out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    void put(bool b) { m_out += b ? "true" : "false"; }
    // A text that is not valid UTF-8 gets U+FFFD for each bad byte: a JSON
    // reader refuses the whole record over one bad byte, and the record is
    // the player's progress.
    void put(const std::string& s) {
        static const char hex[] = "0123456789abcdef";
        m_out += '"';
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += char(c);
            } else if (c == '\n') {
                m_out += "\\n";
            } else if (c == '\t') {
                m_out += "\\t";
            } else if (c == '\r') {
                m_out += "\\r";
            } else if (c == '\b') {
                m_out += "\\b";
            } else if (c == '\f') {
                m_out += "\\f";
            } else if (c < 0x20) {
                m_out += "\\u00";
                m_out += hex[c >> 4];
                m_out += hex[c & 15];
            } else if (const size_t n = utf8_sequence(s, i); n == 0) {
                // One byte is replaced and the scan moves on by one, so the bytes after it are
                // judged afresh: a lone E2 followed by the letter A comes out as U+FFFD and then
                // A.
                m_out += "\xEF\xBF\xBD";
            } else {
                m_out.append(s, i, n);
                i += n;
                continue;
            }
            ++i;
        }
        m_out += '"';
    }
    // The arrays are nearly all of a save: written straight into room made
    // for their longest form, then cut to what was used.
    void put(const std::vector<int32_t>& v) {
        char* p = room(size_bound(v));
        *p++ = '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) *p++ = ',';
            // Eleven characters hold the longest int32_t, so the call cannot run out of room and
            // its error code needs no test.
            p = std::to_chars(p, p + 11, v[i]).ptr;
        }
        *p++ = ']';
        used(p);
    }
    void put(const std::vector<bool>& v) {
        char* p = room(size_bound(v));
        *p++ = '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) *p++ = ',';
            const bool b = v[i];
            std::memcpy(p, b ? "true" : "false", b ? 4 : 5);
            p += b ? 4 : 5;
        }
        *p++ = ']';
        used(p);
    }
    // Grows m_out by the longest form and returns where the new part starts. The pointer holds
    // until m_out next grows, so used must cut the string to the written end before anything else
    // is appended.
    char* room(size_t bytes) {
        const size_t at = m_out.size();
        m_out.resize(at + bytes);
        return m_out.data() + at;
    }
    void used(const char* end) { m_out.resize(size_t(end - m_out.data())); }
    void put(const std::shared_ptr<std::vector<int32_t>>& p) {
        if (p)
            put(*p);
        else
            m_out += "[]";
    }

    std::string& m_out;
    bool m_first = true;
};

// ---- reading ----------------------------------------------------------------------

bool take(const json& j, int32_t& out) {
    // An unsigned number is compared as uint64_t first, since one beyond int64_t would wrap in the
    // conversion below. 2147483648 is refused here and 1.5 by the next test; out keeps its value
    // either way.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) return false;
    } else if (!j.is_number_integer()) {
        return false;
    } else if (const int64_t v = j.get<int64_t>();
               v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = int32_t(j.get<int64_t>());
    return true;
}

bool take(const json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool take(const json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

// Element by element: an entry of the wrong type keeps the starting value
// at its place (0 or false past its end), so one damaged number does not
// cost the other fifteen hundred. False when any entry was wrong.
template <class T>
bool take(const json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    bool all = true;
    // The result takes the record's length, not the starting one. With out holding 5, 6, the array
    // [1, "x", 3] gives 1, 6, 3 and false.
    std::vector<T> v(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const T start = i < out.size() ? T(out[i]) : T{};
        // A plain T, because an element of vector<bool> is a bit that cannot bind to the bool& of
        // take.
        T e = start;
        if (!take(j[i], e)) {
            all = false;
            e = start;
        }
        v[i] = e;
    }
    out = std::move(v);
    return all;
}

bool take(const json& j, std::shared_ptr<std::vector<int32_t>>& out) {
    if (!j.is_array()) return false;
    std::vector<int32_t> v = out ? *out : std::vector<int32_t>{};
    const bool all = take(j, v);
    // A fresh array instead of a change to the one out points at: read starts from a copy of the
    // initial record, so both point at the same array and writing through it would alter the
    // initial one too.
    out = std::make_shared<std::vector<int32_t>>(std::move(v));
    return all;
}

// Chosen by the field's type alone to word the message in check; the value passed is not looked
// at.
const char* kind_of(int32_t) { return "an integer from -2147483648 to 2147483647"; }
const char* kind_of(bool) { return "true or false"; }
const char* kind_of(const std::string&) { return "a string"; }
const char* kind_of(const std::vector<int32_t>&) { return "an array of integers from -2147483648 to 2147483647"; }
const char* kind_of(const std::vector<bool>&) { return "an array of true and false"; }
const char* kind_of(const std::shared_ptr<std::vector<int32_t>>&) { return kind_of(std::vector<int32_t>{}); }

// before "key" after, built in one string (GCC 12 warns wrongly about chains of + here).
std::string quoted(std::string_view before, std::string_view key, std::string_view after) {
    std::string s;
    s.reserve(before.size() + key.size() + after.size() + 2);
    s.append(before).append(1, '"').append(key).append(1, '"').append(after);
    return s;
}

// A v of [7] with an initial [1, 2, 3] becomes [7, 2, 3]; one that is as long or longer stays as
// it is.
void keep_initial_tail(std::vector<int32_t>& v, const std::vector<int32_t>& initial) {
    if (v.size() < initial.size()) v.insert(v.end(), initial.begin() + std::ptrdiff_t(v.size()), initial.end());
}

}  // namespace

std::string Save::to_json() const {
    size_t bound = 2;
    // The 4 covers the key's two quotes, the colon, and the comma or brace before it. Because the
    // sum covers the longest form of every field, the temporary growth in room stays within the
    // reserved space.
    fields(*this, [&](const char* key, const auto& value) { bound += std::char_traits<char>::length(key) + 4 + size_bound(value); });
    std::string out;
    out.reserve(bound);
    Writer writer(out);
    fields(*this, writer);
    writer.finish();
    return out;
}

Save Save::read(const json& object, const Save& initial, std::vector<std::string>& wrong) {
    Save r = initial;
    if (!object.is_object()) return r;
    fields(r, [&](const char* key, auto& field) {
        const auto it = object.find(key);
        if (it != object.end() && !take(*it, field)) wrong.emplace_back(key);
    });
    keep_initial_tail(r.summ, initial.summ);
    // A new array only when the record had one; otherwise the initial one, still shared.
    if (r.molwish != initial.molwish && initial.molwish) keep_initial_tail(*r.molwish, *initial.molwish);
    return r;
}

std::optional<std::string> Save::check(const json& object) {
    if (!object.is_object()) return "the record is not a JSON object";
    // The views point at the string literals in fields, which outlive the set.
    std::set<std::string_view> known;
    // A scratch record: take needs a field to convert into, and the converted values are dropped.
    Save probe;
    fields(probe, [&](const char* key, auto&) { known.insert(key); });
    for (const auto& item : object.items())
        if (!known.count(item.key())) return quoted("unknown key ", item.key(), "");
    std::optional<std::string> problem;
    fields(probe, [&](const char* key, auto& field) {
        // A missing key is accepted. Once a problem is found the remaining fields are passed over,
        // so the first one in declaration order is reported.
        const auto it = object.find(key);
        if (!problem && it != object.end() && !take(*it, field))
            problem = quoted("", key, std::string(" must be ") + kind_of(field));
    });
    return problem;
}

}  // namespace gw
