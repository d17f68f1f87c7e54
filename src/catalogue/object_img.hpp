// The shared sprite tables: element and weapon-kind icons (indexed by
// ObjectSprites::elem) and the six card backgrounds. One instance in the
// scene, reachable through Instance() once the scene has started.
#pragma once
#include <array>

#include "catalogue/object_sprites.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class ObjectImg : public Behaviour {
public:
    static constexpr size_t background_count = 6;

    std::array<SpritePtr, ObjectSprites::elem_count> elements;
    std::array<SpritePtr, background_count> background_icon;

    static ObjectImg* Instance() { return s_instance; }

    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "ObjectImg"; }

    // Gives every empty slot a small flat-coloured picture bearing the name
    // the icon rules expect, so that the game runs before real art exists.
    void fill_placeholders();
    // The name a slot's sprite must bear.
    static std::string_view element_sprite_name(ObjectSprites::elem e);
    static std::string_view background_sprite_name(size_t index);

private:
    static inline ObjectImg* s_instance = nullptr;
};

}  // namespace gw
