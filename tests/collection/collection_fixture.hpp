// A small collection scene for the collection and detail view tests: the
// sound player, tween runner and localisation manager, the hub, the
// collection screen with a characters and a weapons page, and the detail
// view with six markers. Frames are 1/60 s; restart() starts a new scene on
// the same preferences, as a new launch would.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/element_variant.hpp"
#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "collection/item_detail.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "wishing/menuandui.hpp"

namespace gw::test {

class CollectionTest : public testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    CollectionTest() { build(); }
    // A new scene on the same services; items must be added again.
    void restart();
    // An item tile on its kind's page, tagged and with art of its own.
    ObjectSprites& add_item(const std::string& name, ObjectSprites::Type type, ObjectSprites::elem e, int32_t sum);
    void begin();  // starts the scene and runs its first frame
    void step(int frames = 1);
    void seconds(double s) { step(int(s * 60 + 0.5)); }
    void click(SceneObject& o);
    void press(Key key);
    void open_collection();  // the hub's door
    std::vector<std::string> sounds() const;
    std::string text_of(const SceneObject& o) const;
    SceneObject& tile(const std::string& name) const;

    TestServices ts;
    std::unique_ptr<Scene> scene;
    ElementVariantTable variants{};

    menuandui* hub = nullptr;
    Collection* collection = nullptr;
    Item_Detail* detail = nullptr;
    SceneObject* root = nullptr;  // the collection screen
    SceneObject* characters = nullptr;
    SceneObject* weapons = nullptr;
    SceneObject* hint = nullptr;
    SceneObject* view = nullptr;  // the detail view

private:
    void build();
    int m_tiles = 0;
};

}  // namespace gw::test
