// Pseudo-random choices seeded from a name, so that every generated picture
// of an item or banner comes out the same on every run and every machine
// (no std distributions: their results differ between standard libraries).
#pragma once
#include <cstdint>
#include <string_view>

namespace gw {

class NameRandom {
public:
    explicit NameRandom(std::string_view name, uint64_t salt = 0);
    static uint64_t hash(std::string_view text);

    uint64_t next();
    // 0 .. count - 1; 0 when count <= 0.
    int below(int count);
    // Uniform in [from, to).
    float range(float from, float to);
    bool chance(float probability);

private:
    uint64_t m_state;
};

}  // namespace gw
