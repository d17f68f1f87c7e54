// A full save holds some 50 000 numbers, so the form the game writes is
// read by a direct scan; anything else goes through the JSON library's
// event interface (no document tree), which also says what is wrong.
#include "persistence/encrypted_game_core_struct.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <nlohmann/json.hpp>

namespace gw {

namespace {

constexpr std::string_view k_head = "{\"data\":[", k_tail = "]}";

// Every byte's decimal digits with a comma after them, four bytes apiece
// so that each is copied in one move.
struct ByteText {
    char text[4];
    uint8_t size;
};
constexpr std::array<ByteText, 256> k_byte_texts = [] {
    std::array<ByteText, 256> table{};
    for (int b = 0; b < 256; ++b) {
        ByteText& t = table[size_t(b)];
        if (b >= 100) t.text[t.size++] = char('0' + b / 100);
        if (b >= 10) t.text[t.size++] = char('0' + b / 10 % 10);
        t.text[t.size++] = char('0' + b % 10);
        t.text[t.size++] = ',';
    }
    return table;
}();

}  // namespace

std::string EncryptedGameCoreStruct::to_json() const {
    std::string out(k_head.size() + data.size() * 4 + k_tail.size(), '\0');
    char* p = std::copy(k_head.begin(), k_head.end(), out.data());
    for (const uint8_t b : data) {
        std::memcpy(p, k_byte_texts[b].text, 4);
        p += k_byte_texts[b].size;
    }
    if (!data.empty()) --p;  // no comma after the last
    p = std::copy(k_tail.begin(), k_tail.end(), p);
    out.resize(size_t(p - out.data()));
    return out;
}

namespace {

// Exactly the compact form: numbers without leading zeros up to 255,
// commas between them, no whitespace. Nothing for anything else, which
// the general reader then takes or refuses.
std::optional<std::vector<uint8_t>> read_compact(std::string_view text) {
    if (text.size() < k_head.size() + k_tail.size() || !text.starts_with(k_head) || !text.ends_with(k_tail))
        return std::nullopt;
    const char* p = text.data() + k_head.size();
    const char* const end = text.data() + text.size() - k_tail.size();
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(end - p) / 3);
    while (p != end) {
        const char* const start = p;
        unsigned value = 0;
        while (p != end && p - start < 3 && *p >= '0' && *p <= '9') value = value * 10 + unsigned(*p++ - '0');
        if (p == start || (*start == '0' && p - start > 1) || value > 255) return std::nullopt;
        bytes.push_back(uint8_t(value));
        if (p != end && (*p++ != ',' || p == end)) return std::nullopt;
    }
    return bytes;
}

using json = nlohmann::json;

// Collects the bytes of the top object's "data" member and skips every
// other member; stops at the first thing that cannot be the envelope.
class EnvelopeReader {
public:
    explicit EnvelopeReader(EncryptedGameCoreStruct& out) : m_out(out) {}

    bool null() { return scalar("null"); }
    bool boolean(bool) { return scalar("a boolean"); }
    bool string(std::string&) { return scalar("a string"); }
    bool binary(json::binary_t&) { return scalar("binary"); }
    bool number_float(json::number_float_t, const std::string& text) { return scalar(text); }
    bool number_integer(json::number_integer_t value) { return scalar(std::to_string(value)); }
    bool number_unsigned(json::number_unsigned_t value) {
        if (m_in_data && m_depth == 2 && value <= 255) {
            m_out.data.push_back(uint8_t(value));
            return true;
        }
        return scalar(std::to_string(value));
    }

    bool start_object(size_t) { return open("an object"); }
    bool end_object() { return close(); }
    bool start_array(size_t) {
        if (m_data_next) {
            m_data_next = false;
            m_in_data = m_found = true;
            m_out.data.clear();  // a repeated "data": the last one counts, as in a document
            ++m_depth;
            return true;
        }
        return open("an array");
    }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        m_data_next = m_depth == 1 && name == "data";
        return true;
    }
    bool parse_error(size_t, const std::string&, const json::exception& e) { return fail(std::string("not JSON: ") + e.what()); }

    bool found() const { return m_found; }
    const std::string& problem() const { return m_problem; }

private:
    bool open(const std::string& what) {
        if (m_depth == 0 && what == "an object") {
            ++m_depth;
            return true;
        }
        if (!check_value(what)) return false;
        ++m_depth;
        return true;
    }
    bool close() {
        if (--m_depth == 1) m_in_data = false;
        return true;
    }
    bool scalar(const std::string& what) { return check_value(what); }
    // Values inside other members are skipped. At the top, as the value of
    // "data" or as an entry of it, anything that got here ends the read.
    bool check_value(const std::string& what) {
        if (m_depth == 0) return fail("the file is " + what + ", not an object");
        if (m_data_next) return fail("\"data\" is " + what + ", not an array");
        if (m_in_data && m_depth == 2)
            return fail("data[" + std::to_string(m_out.data.size()) + "] is " + what + ", not a byte from 0 to 255");
        return true;
    }
    bool fail(std::string why) {
        m_problem = std::move(why);
        return false;
    }

    EncryptedGameCoreStruct& m_out;
    int m_depth = 0;
    bool m_data_next = false, m_in_data = false, m_found = false;
    std::string m_problem;
};

}  // namespace

std::optional<EncryptedGameCoreStruct> EncryptedGameCoreStruct::from_json(std::string_view text, std::string& why) {
    if (auto bytes = read_compact(text)) return EncryptedGameCoreStruct{std::move(*bytes)};
    EncryptedGameCoreStruct envelope;
    EnvelopeReader reader(envelope);
    if (!json::sax_parse(text.begin(), text.end(), &reader)) {
        why = reader.problem();
        return std::nullopt;
    }
    if (!reader.found()) {
        why = "there is no \"data\" array";
        return std::nullopt;
    }
    return envelope;
}

}  // namespace gw
