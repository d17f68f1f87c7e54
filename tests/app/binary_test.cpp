#include "binary_test.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace gw::test {

::testing::AssertionResult drawn_picture(const fs::path& file) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return ::testing::AssertionFailure() << file << " is not a readable PNG";
    std::unordered_map<uint32_t, size_t> counts;
    const size_t total = size_t(width) * size_t(height);
    for (size_t i = 0; i < total; ++i) {
        uint32_t rgba;
        std::memcpy(&rgba, pixels.get() + 4 * i, 4);
        ++counts[rgba];
    }
    size_t commonest = 0;
    for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
    // Every screen of the game has gradients, glows and text: thousands of
    // colours, none covering most of the picture.
    if (counts.size() < 256 || commonest * 10 > total * 9)
        return ::testing::AssertionFailure() << file << " looks blank: " << width << "x" << height << ", " << counts.size()
                                             << " colours, the commonest on " << commonest * 100 / std::max<size_t>(total, 1)
                                             << "% of it";
    return ::testing::AssertionSuccess();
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

}  // namespace gw::test
