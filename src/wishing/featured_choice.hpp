// The double banner's featured-character choice: a button a featured
// character, with the portrait and the name, the chosen one lit and
// ticked; and the same portrait and name on the wish screen's badge, so
// the player sees whom a featured five-star brings before and during
// the wish.
#pragma once
#include <array>
#include <cstddef>

#include "platform/bitmap.hpp"
#include "platform/component.hpp"

namespace gw {

class SceneObject;

class FeaturedChoice : public Component {
public:
    struct Entry {
        SceneObject* button = nullptr;    // its Image takes the plate
        SceneObject* portrait = nullptr;  // an Image
        SceneObject* name = nullptr;      // a LocalizedText on a Text
        SceneObject* mark = nullptr;      // shown on the chosen one
    };
    std::array<Entry, 2> entries{};
    SpritePtr lit, quiet;                // the chosen and the other button's plates
    SceneObject* badge = nullptr;        // the wish screen's: children Portrait and Name as above
    Color name_lit{0.2f, 0.15f, 0.1f, 1}, name_quiet{0.96f, 0.94f, 0.9f, 1};

    // Shows banner b's two featured characters and its choice, on the
    // buttons and the badge.
    void show(size_t banner);
    // The badge is shown from a wish's start to its end, on double banners.
    void show_badge(bool on);

private:
    bool m_double = false;  // the banner shown last is a double banner
};

}  // namespace gw
