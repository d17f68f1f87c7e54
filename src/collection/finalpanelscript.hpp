// The results panel: after a ten-wish it shows all ten items at once,
// five-stars first, then four-stars, then three-stars; its close (also the
// end of a single wish) returns to the hub, empties the drop lists, resets
// every read cursor and counts the close, offering an interstitial on
// every fifth one. Esc closes it like its close button. Each cell shows
// the item's picture cut to the cell's shape, its stars and its name, and
// a tap on it opens the item's detail view.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "catalogue/element_variant.hpp"
#include "links/results_panel_link.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class droplogic;
class InterstitialLink;
class menuandui;
class SceneObject;
class wish;

class finalpanelscript : public Behaviour, public ResultsPanelLink {
public:
    SceneObject* finalpanel = nullptr;
    droplogic* dl = nullptr;
    menuandui* mau = nullptr;
    wish* wishscript = nullptr;
    std::array<SpritePtr, 3> starsforfp{};  // [0] five-star, [1] four-star, [2] three-star strip
    ElementVariantTable elementvar2{};
    std::array<int32_t, 5> idobjf{};        // read cursors, one per drop code
    std::array<SpritePtr, 2> fpbgdrop{};    // [0] five-star, [1] four- and three-star cell
    int32_t countwishes = 0;
    InterstitialLink* ads = nullptr;  // null: the fifth close shows nothing
    // A cell's picture, made for the cell's shape from the item (null: the card art).
    std::function<SpritePtr(const SceneObject& item)> cell_picture;
    std::array<SceneObject*, 10> cell_items{};  // the item each cell shows, null when empty

    void awake() override;
    const char* class_name() const override { return "finalpanelscript"; }

    void finpansprites();
    void closefinalpanel() override;
    // Shows the panel and fills it.
    void show_results() override;
    bool results_shown() const override;
    // A tap on a cell: the item's detail view, over the panel.
    void open_cell(size_t index);

};

}  // namespace gw
