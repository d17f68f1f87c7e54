// The item descriptor's derived properties (backgrounds, icons, kind name)
// and the element icon variant rule, which goes by icon name.
#include <gtest/gtest.h>

#include "catalogue/element_variant.hpp"
#include "catalogue/object_img.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"

namespace gw {
namespace {

using elem = ObjectSprites::elem;

// The icon table is filled before the scene starts. Tests then change _type and _elem on the live
// item, which works because the derived properties are worked out at each call.
class Descriptor : public testing::Test {
protected:
    void SetUp() override {
        img = &scene.create("ObjectImg").add_component<ObjectImg>();
        img->fill_placeholders();
        item = &scene.create("Quillwind").add_component<ObjectSprites>();
        scene.start();
    }
    TestServices services;
    Scene scene{services.services()};
    ObjectImg* img = nullptr;
    ObjectSprites* item = nullptr;
};

// Weapon kinds start at 7, so Polearm (7) takes background 1 and Catalyst (11) takes background 5,
// leaving 0 for the characters. The icon table is indexed by the full value, without the shift.
TEST_F(Descriptor, WeaponBackgroundIsItsKindMinusSix) {
    item->_type = ObjectSprites::Type::weapon;
    const std::vector<std::pair<elem, size_t>> rows = {
        {elem::Polearm, 1}, {elem::Sword, 2}, {elem::Claymore, 3}, {elem::Bow, 4}, {elem::Catalyst, 5}};
    for (auto [e, background] : rows) {
        item->_elem = e;
        EXPECT_EQ(item->backg(), img->background_icon[background]) << int(e);
        EXPECT_EQ(item->elemrnt(), img->elements[size_t(e)]) << int(e);
    }
    EXPECT_EQ(item->type(), "weapon");
    // The key is the name of the scene object, so renaming the object changes which texts it looks
    // up.
    EXPECT_EQ(item->key(), "Quillwind");
}

TEST_F(Descriptor, EveryCharacterHasTheFirstBackground) {
    item->_type = ObjectSprites::Type::character;
    // Hydro is the last character element, so this covers values 0 to 6.
    for (int e = 0; e <= int(elem::Hydro); ++e) {
        item->_elem = elem(e);
        EXPECT_EQ(item->backg(), img->background_icon[0]);
        EXPECT_EQ(item->elemrnt()->name, element_icon_name(elem(e)));
    }
    EXPECT_EQ(item->type(), "character");
}

// The variant order is not the elem order: Bow is elem 10 but variant 11, and Sword is elem 8 but
// variant 7, so one number must never stand in for the other. The last three names are unknown,
// empty and in the wrong case, and each falls back to 0.
TEST(ElementVariant, GoesByTheIconsName) {
    const std::vector<std::pair<const char*, int>> rows = {
        {"Element_Anemo", 0},  {"Element_Pyro", 1},  {"Element_Cryo", 2},    {"Element_Electro", 3},
        {"Element_Dendro", 4}, {"Element_Hydro", 5}, {"Element_Geo", 6},     {"Icon_Sword", 7},
        {"Icon_Polearm", 8},   {"Icon_Catalyst", 9}, {"Icon_Claymore", 10},  {"Icon_Bow", 11},
        {"Element_Frost", 0},  {"", 0},              {"icon_bow", 0},
    };
    for (auto [name, index] : rows) EXPECT_EQ(element_variant_index(name), index) << name;
}

// Only the icon's name is read, so sprites without a bitmap will do, and a null icon takes the
// first entry.
TEST(ElementVariant, PicksTheEntryOfAScreensTable) {
    ElementVariantTable table;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = make_sprite("variant" + std::to_string(i), std::make_shared<Bitmap>(1, 1));
    EXPECT_EQ(element_variant(table, make_sprite("Icon_Bow", nullptr)), table[11]);
    EXPECT_EQ(element_variant(table, make_sprite("Element_Pyro", nullptr)), table[1]);
    EXPECT_EQ(element_variant(table, nullptr), table[0]);
}

// The split at 7 is exact: each value fits one kind and not the other. Names are matched with
// their case, so "pyro" finds nothing.
TEST(ElementNames, RoundTripAndFitTheirKind) {
    for (int e = 0; e < ObjectSprites::elem_count; ++e) {
        EXPECT_EQ(ObjectSprites::elem_from_name(ObjectSprites::elem_name(elem(e))), elem(e));
        EXPECT_EQ(ObjectSprites::elem_fits(ObjectSprites::Type::weapon, elem(e)), e >= 7);
        EXPECT_EQ(ObjectSprites::elem_fits(ObjectSprites::Type::character, elem(e)), e < 7);
    }
    EXPECT_FALSE(ObjectSprites::elem_from_name("pyro"));
}

}  // namespace
}  // namespace gw
