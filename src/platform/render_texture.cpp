/*
 * Numbers render textures from 1 with an atomic counter, so concurrent constructions get different
 * ids.
 */
#include "platform/render_texture.hpp"

#include <atomic>

namespace gw {

namespace {
std::atomic<uint64_t> next_render_texture_id{1};
}

RenderTexture::RenderTexture(int width, int height)
    : m_width(width), m_height(height), m_id(next_render_texture_id++) {}

}  // namespace gw
