#include "binary_test.hpp"

#include <algorithm>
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

}  // namespace gw::test
