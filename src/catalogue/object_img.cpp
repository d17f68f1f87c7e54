// The shared sprite tables: the single instance, and the flat-coloured
// placeholders that stand in until an art module hands in real icons.
#include "catalogue/object_img.hpp"

#include <memory>

#include "catalogue/element_variant.hpp"

namespace gw {

namespace {
constexpr int k_placeholder_size = 16;

// One flat colour per element and weapon kind, in elem order.
constexpr std::array<Color32, ObjectSprites::elem_count> k_element_colours = {{
    {226, 92, 52, 255},   // Pyro
    {150, 214, 236, 255}, // Cryo
    {214, 170, 62, 255},  // Geo
    {92, 214, 170, 255},  // Anemo
    {172, 110, 230, 255}, // Electro
    {130, 196, 60, 255},  // Dendro
    {60, 130, 230, 255},  // Hydro
    {190, 190, 200, 255}, // Polearm
    {210, 210, 220, 255}, // Sword
    {170, 170, 180, 255}, // Claymore
    {200, 200, 210, 255}, // Bow
    {180, 180, 196, 255}, // Catalyst
}};

constexpr std::array<std::string_view, ObjectImg::background_count> k_background_names = {
    "Background_Character", "Background_Polearm", "Background_Sword",
    "Background_Claymore",  "Background_Bow",     "Background_Catalyst",
};

SpritePtr flat_sprite(std::string_view name, Color32 colour) {
    return make_sprite(std::string(name), std::make_shared<Bitmap>(k_placeholder_size, k_placeholder_size, colour));
}
}  // namespace

void ObjectImg::awake() { s_instance = this; }

void ObjectImg::on_destroy() {
    if (s_instance == this) s_instance = nullptr;
}

void ObjectImg::fill_placeholders() {
    for (size_t i = 0; i < elements.size(); ++i)
        if (!elements[i]) elements[i] = flat_sprite(element_sprite_name(ObjectSprites::elem(i)), k_element_colours[i]);
    for (size_t i = 0; i < background_icon.size(); ++i)
        if (!background_icon[i]) {
            const uint8_t shade = uint8_t(40 + 24 * i);
            background_icon[i] = flat_sprite(k_background_names[i], {shade, uint8_t(shade / 2), 90, 255});
        }
}

std::string_view ObjectImg::element_sprite_name(ObjectSprites::elem e) { return element_icon_name(e); }

std::string_view ObjectImg::background_sprite_name(size_t index) { return k_background_names.at(index); }

}  // namespace gw
