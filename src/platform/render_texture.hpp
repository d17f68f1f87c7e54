// An off-screen picture the renderer draws into (video frames, camera
// captures). The back end keeps the pixels; this is the game's handle.
#pragma once
#include <cstdint>

namespace gw {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    uint64_t id() const { return m_id; }

private:
    int m_width, m_height;
    uint64_t m_id;
};

}  // namespace gw
