/*
 * Helpers behind the tests that run the game binary: they prepare a script in the player's
 * language, then read back what the run left, a scene dump as JSON and screenshots as bitmaps. A
 * slash path ties the two together: object_at walks the dump to an object, and its position and
 * size give the rectangle of pixels to measure in a shot. Broken input mostly throws, which ends
 * the test with a message; object_at answers null and drawn_picture a failed assertion, so the
 * caller can decide.
 */
#include "binary_test.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/rich_text.hpp"

namespace gw::test {

::testing::AssertionResult drawn_picture(const fs::path& file) {
    Bitmap shot;
    // An unreadable file becomes a failed assertion, so an EXPECT on one shot lets the test go on
    // to the next.
    try {
        shot = read_png(file);
    } catch (const std::runtime_error&) {
        return ::testing::AssertionFailure() << file << " is not a readable PNG";
    }
    std::unordered_map<uint32_t, size_t> counts;
    const size_t total = size_t(shot.width()) * size_t(shot.height());
    for (size_t i = 0; i < total; ++i) {
        uint32_t rgba;
        std::memcpy(&rgba, shot.data() + i, 4);
        ++counts[rgba];
    }
    // The limit below is nine tenths in whole numbers: of 2,073,600 pixels (1920x1080), one colour
    // may cover at most 1,866,240. The percentage in the message divides by at least 1, as a
    // picture without pixels also ends there.
    size_t commonest = 0;
    for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
    // Every screen of the game has gradients, glows and text: thousands of
    // colours, none covering most of the picture.
    if (counts.size() < 256 || commonest * 10 > total * 9)
        return ::testing::AssertionFailure() << file << " looks blank: " << shot.width() << "x" << shot.height() << ", "
                                             << counts.size() << " colours, the commonest on "
                                             << commonest * 100 / std::max<size_t>(total, 1) << "% of it";
    return ::testing::AssertionSuccess();
}

// LANG comes after `env`, so the shell lets it win over a LANG given there, and the run's language
// agrees with the script's texts.
Outcome BinaryTest::play(const std::string& name, const std::string& language, const std::string& env) {
    const fs::path script = fs::path(GLEAMWISH_SOURCE_DIR "/tests/scripts") / (name + ".gwscript");
    return run(localised_script(script, language, dir), env + " LANG=" + language + ".UTF-8", "--seed 17");
}

std::string language_text(const std::string& language, const std::string& key) {
    const nlohmann::json file = read_dump(fs::path(GLEAMWISH_SOURCE_DIR "/content/Languages") / (language + ".json"));
    for (const auto& item : file.at("items"))
        if (item.at("key") == key) return item.at("value");
    throw std::runtime_error(language + " has no text for " + key);
}

// Copies the script piece by piece, `from` marking what is still to be copied. An inserted text is
// not searched again, so braces inside a translation stay as they are. The quotes are added here,
// so a mark in a script stands without its own.
fs::path localised_script(const fs::path& script, const std::string& language, const fs::path& folder) {
    std::ifstream in(script);
    if (!in) throw std::runtime_error("cannot read " + script.string());
    std::string text(std::istreambuf_iterator<char>(in), {}), out;
    size_t from = 0;
    for (size_t open; (open = text.find("{{", from)) != std::string::npos;) {
        const size_t close = text.find("}}", open);
        if (close == std::string::npos) throw std::runtime_error("an open {{ in " + script.string());
        std::string key = text.substr(open + 2, close - open - 2), lang = language;
        // The first colon splits the mark: ru_RU:Play takes Play from ru_RU, while a plain Play
        // keeps the run's language. A key that itself holds a colon therefore needs the language
        // in front.
        if (const size_t colon = key.find(':'); colon != std::string::npos) {
            lang = key.substr(0, colon);
            key.erase(0, colon + 1);
        }
        out += text.substr(from, open - from) + '"';
        // As a label shows it, then written the way a quoted script text is read.
        for (const char c : strip_rich_text(language_text(lang, key))) {
            if (c == '"' || c == '\\') out += '\\';
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        out += '"';
        from = close + 2;
    }
    out += text.substr(from);
    // The language goes into the name, as in hub.ru_RU.gwscript for hub.gwscript, so one folder
    // can hold the script in both languages.
    const fs::path written = folder / (script.stem().string() + "." + language + script.extension().string());
    std::ofstream(written) << out;
    return written;
}

// Counts without overlap: "aa" occurs twice in "aaaa". `what` must not be empty, since the search
// moves on by its length.
size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
    return n;
}

nlohmann::json read_dump(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no dump at " + file.string());
    return nlohmann::json::parse(in);
}

// Takes one name per level: "hub/UI/bannerr" is cut at 3 and 6, and the last name ends at the
// path's size, 14. Among siblings of the same name the last one wins. The result points into
// `dump`, which must outlive it.
const nlohmann::json* object_at(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* level = &dump.at("objects");
    const nlohmann::json* found = nullptr;
    size_t from = 0;
    while (from <= path.size()) {
        const size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        found = nullptr;
        for (const auto& o : *level)
            if (o.value("name", "") == name) found = &o;
        if (!found) return nullptr;
        if (to == path.size()) break;
        if (!found->contains("children")) return nullptr;
        level = &found->at("children");
        from = to + 1;
    }
    return found;
}

const nlohmann::json& at(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = object_at(dump, path);
    if (!o) throw std::runtime_error(path + " is not in the dump");
    return *o;
}

// For example, banner 2 with value 5 gives [0, 0, 5], and banner 1 with true gives [false, true].
nlohmann::json at_banner(int banner, const nlohmann::json& value) {
    nlohmann::json a = nlohmann::json::array();
    for (int i = 0; i < banner; ++i) a.push_back(value.is_boolean() ? nlohmann::json(false) : nlohmann::json(0));
    a.push_back(value);
    return a;
}

std::string text_at(const nlohmann::json& dump, const std::string& path) { return at(dump, path).value("text", ""); }

bool shown(const nlohmann::json& dump, const std::string& path) { return at(dump, path).value("active", false); }

// Asks stb for four channels whatever the PNG holds, so the copy is four bytes a pixel. The
// decoded buffer belongs to stb and is freed once copied.
Bitmap read_png(const fs::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) throw std::runtime_error("no picture at " + file.string());
    Bitmap out(w, h);
    std::memcpy(out.data(), pixels, size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return out;
}

namespace {
// Half-open: x1 and y1 lie just past the last pixel. The count is at least 1, so a box that is
// empty after clipping measures 0 instead of dividing by zero.
struct PixelBox {
    int x0, y0, x1, y1;
    double count() const { return double(std::max(1, (x1 - x0) * (y1 - y0))); }
};
// The dump gives an object's centre and full size: a centre of 100 and a width of 50 span 75 to
// 125. Clipping to the shot keeps the pixel reads inside it when an object reaches over the edge.
PixelBox box_of(const Bitmap& shot, const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = object_at(dump, path);
    if (!o) throw std::runtime_error(path + " is not in the dump");
    const float cx = o->at("position")[0], cy = o->at("position")[1];
    const float half_w = float(o->at("size")[0]) / 2, half_h = float(o->at("size")[1]) / 2;
    return {std::max(0, int(cx - half_w)), std::max(0, int(cy - half_h)), std::min(shot.width(), int(cx + half_w)),
            std::min(shot.height(), int(cy + half_h))};
}
}  // namespace

float mean_brightness(const Bitmap& shot, const nlohmann::json& dump, const std::string& path) {
    const PixelBox box = box_of(shot, dump, path);
    double sum = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const Color32 c = shot.pixel(x, y);
            sum += c.r + c.g + c.b;
        }
    return float(sum / box.count() / 255);
}

// The sizes must match because the box is clipped to `a` alone and then used to read `b` as well.
double share_changed(const Bitmap& a, const Bitmap& b, const nlohmann::json& dump, const std::string& path) {
    if (a.width() != b.width() || a.height() != b.height()) throw std::runtime_error("shots of different sizes");
    const PixelBox box = box_of(a, dump, path);
    int changed = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) changed += !(a.pixel(x, y) == b.pixel(x, y));
    return changed / box.count();
}

std::string card_path(int i) { return "cardmemory/CardMemoryPlay/Cards/Card" + std::to_string(i); }

// Goes through cards 0 to 17, so the numbers under each face are ascending; a dump that lacks one
// of them throws.
std::map<std::string, std::vector<int>> cards_by_face(const nlohmann::json& deal) {
    std::map<std::string, std::vector<int>> faces;
    for (int i = 0; i < 18; ++i) faces[at(deal, card_path(i)).value("sprite", "")].push_back(i);
    return faces;
}

}  // namespace gw::test
