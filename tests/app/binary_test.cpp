#include "binary_test.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gw::test {

bool is_png(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    return f && std::string(sig + 1, 3) == "PNG";
}

nlohmann::json read_dump(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no dump at " + file.string());
    return nlohmann::json::parse(in);
}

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

bool shown(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = object_at(dump, path);
    if (!o) throw std::runtime_error(path + " is not in the dump");
    return o->value("active", false);
}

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
struct PixelBox {
    int x0, y0, x1, y1;
    double count() const { return double(std::max(1, (x1 - x0) * (y1 - y0))); }
};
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

double share_changed(const Bitmap& a, const Bitmap& b, const nlohmann::json& dump, const std::string& path) {
    if (a.width() != b.width() || a.height() != b.height()) throw std::runtime_error("shots of different sizes");
    const PixelBox box = box_of(a, dump, path);
    int changed = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) changed += !(a.pixel(x, y) == b.pixel(x, y));
    return changed / box.count();
}

}  // namespace gw::test
