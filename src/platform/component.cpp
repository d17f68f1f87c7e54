/*
 * Reaches the scene and services through the owning object, which must be set first.
 */
#include "platform/component.hpp"

#include "platform/scene.hpp"

namespace gw {

Scene& Component::scene() const { return m_object->scene(); }
Services& Component::services() const { return m_object->scene().services(); }

}  // namespace gw
