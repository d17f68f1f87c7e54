// The item detail view: one owned item shown large, with its two pieces of
// art, its element or weapon-kind icon, its localised name and description,
// and a row of up to six markers for the copies beyond the first, which
// appear one after another with a short turn-and-grow. One instance,
// reachable through `instance`; hiding the view is left to the screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/element_variant.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class Image;
class LocalizationManager;
class SceneObject;

class Item_Detail : public Behaviour {
public:
    // The view of the scene, set when the scene starts.
    static inline Item_Detail* instance = nullptr;
    // Markers past this many are never animated.
    static constexpr size_t most_markers = 6;

    Image* mainSplash = nullptr;
    Image* subSplash = nullptr;
    Image* element = nullptr;
    Image* element2 = nullptr;
    SceneObject* charName = nullptr;      // carries a LocalizedText for the name
    SceneObject* charInfo = nullptr;      // carries a LocalizedText for the description
    SceneObject* detailObject = nullptr;  // the view itself
    std::vector<SceneObject*> _const;     // copy markers; child 0 of each shows the icon variant
    ElementVariantTable elementvar2{};
    SceneObject* nonConst = nullptr;      // shown instead of markers for a single copy
    LocalizationManager* lm = nullptr;
    // The item's rarity as a star row under its name: [0] five, [1] four, [2] three stars.
    Image* rarity = nullptr;
    std::array<SpritePtr, 3> rarityStars{};

    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "Item_Detail"; }

    void SetInfo(const SpritePtr& main_s, const SpritePtr& sub_s, const SpritePtr& elem, const std::string& char_key,
                 int32_t sum);
    void ConstAnim(size_t index);
    SpritePtr Elemfp(const SpritePtr& elemnt) const;
    // The view of an item's object: its art, name, copies and stars.
    void show_item(const SceneObject& item);
    // Shows the star row of a three-, four- or five-star item; anything else hides it.
    void ShowRarity(int stars);

private:
    Task text_fix();
    Task marker_animation(int32_t sum);
};

}  // namespace gw
