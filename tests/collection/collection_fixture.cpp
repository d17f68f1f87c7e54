// Builds the fixture scene of collection_fixture.hpp.
#include "collection_fixture.hpp"

#include "catalogue/object_img.hpp"
#include "collection/open_detail.hpp"
#include "platform/closes_on_escape.hpp"
#include "i18n/localization_manager.hpp"
#include "i18n/localized_text.hpp"
#include "platform/audio_source.hpp"
#include "platform/image.hpp"
#include "platform/scroll_view.hpp"
#include "platform/text.hpp"
#include "ui/audio_manager.hpp"
#include "ui/kinetra.hpp"

namespace gw::test {

namespace {

// Every picture has the same size and colour, so tests tell them apart by name or by pointer.
SpritePtr sprite(const std::string& name) { return make_sprite(name, std::make_shared<Bitmap>(2, 2, Color32{})); }

// Only position and size are written, and anchors and pivot keep their values. The same object is
// returned so that the call can wrap the one that creates it.
SceneObject& sized(SceneObject& o, Vec2 at, Vec2 size) {
    o.rect().local_position = {at.x, at.y, 0};
    o.rect().size = size;
    return o;
}

// These pictures do not take the pointer, so a click on them reaches what lies beneath. The tiles
// in add_item get their Image directly and keep the default, since they are meant to be clicked.
Image& image_on(SceneObject& o) {
    Image& i = o.add_component<Image>();
    i.raycast_target = false;
    return i;
}

SceneObject& localized(SceneObject& o) {
    o.add_component<Text>();
    o.add_component<LocalizedText>();
    return o;
}

// The page hangs from the top edge and spans its parent's width, which is why its own width is 0.
// At 1200 tall in a view of 800 it leaves 400 to scroll.
SceneObject& page(SceneObject& invent, const std::string& name) {
    SceneObject& p = invent.add_child(name);
    p.rect().anchor_min = {0, 1};
    p.rect().anchor_max = {1, 1};
    p.rect().pivot = {0.5f, 1};
    p.rect().size = {0, 1200};
    return p;
}

}  // namespace

void CollectionTest::build() {
    scene = std::make_unique<Scene>(ts.services());
    // Tile places are worked out from this count, so a new scene has to start again at the first
    // place.
    m_tiles = 0;
    SceneObject& systems = scene->create("systems");
    systems.add_component<Kinetra>();
    systems.add_component<AudioSource>();
    audioManager& am = systems.add_component<audioManager>();
    for (int i = 0; i < 12; ++i) {
        auto clip = std::make_shared<SoundClip>();
        // The number in the name is the clip's index in sounds, so a test can read from sounds()
        // which entry was played.
        clip->name = "s" + std::to_string(i);
        clip->samples.assign(441, 0);
        am.sounds.push_back(clip);
    }
    LocalizationManager& lm = systems.add_component<LocalizationManager>();
    scene->create("ObjectImg").add_component<ObjectImg>().fill_placeholders();
    for (size_t i = 0; i < variants.size(); ++i) variants[i] = sprite("variant" + std::to_string(i));

    SceneObject& hub_root = scene->create("hub");
    hub = &hub_root.add_component<menuandui>();
    hub->UI = &hub_root.add_child("UI");
    hub->am = &am;

    root = &scene->create("collection");
    root->rect().stretch();
    collection = &root->add_component<Collection>();
    collection->am = &am;
    SceneObject& invent = sized(root->add_child("invent"), {0, 400}, {1600, 800});
    invent.rect().pivot = {0.5f, 1};
    invent.add_component<ScrollView>();
    characters = &page(invent, "Characters");
    weapons = &page(invent, "Weapons");
    weapons->set_active(false);
    // The active page, the scroll view's content and the collection's contentinvent have to agree,
    // and all begin at the characters.
    invent.get_component<ScrollView>()->content = characters;
    collection->invent = &invent;
    collection->contentinvent = characters;
    hint = &sized(root->add_child("hint"), {0, 650}, {800, 120});
    hint->set_active(false);
    collection->aboutOverview = hint;
    collection->ownedCount = &root->add_child("Owned").add_component<Text>();
    collection->notDrawn = &root->add_child("NotDrawn");
    collection->notDrawn->set_active(false);
    // The collection starts closed; open_collection hands this same object to the hub.
    root->set_active(false);
    hub->clect = &collection->link();

    SceneObject& detail_root = scene->create("detail");
    detail = &detail_root.add_component<Item_Detail>();
    view = &detail_root.add_child("View");
    view->rect().stretch();
    detail->mainSplash = &image_on(view->add_child("mainSplash"));
    detail->subSplash = &image_on(view->add_child("subSplash"));
    detail->element = &image_on(view->add_child("element"));
    detail->element2 = &image_on(view->add_child("element2"));
    detail->charName = &localized(view->add_child("charName"));
    detail->charInfo = &localized(view->add_child("charInfo"));
    for (int i = 0; i < 6; ++i) {
        SceneObject& marker = view->add_child("Const" + std::to_string(i));
        image_on(marker.add_child("Icon"));
        // The markers are pushed in the order of their names, so entry i of _const is the object
        // called Const followed by i.
        detail->_const.push_back(&marker);
    }
    detail->nonConst = &view->add_child("nonConst");
    detail->nonConst->set_active(false);
    detail->detailObject = view;
    detail->elementvar2 = variants;
    detail->lm = &lm;
    detail->rarity = &image_on(view->add_child("Rarity"));
    // The order runs down from five stars: index 0 is five, 1 is four and 2 is three.
    detail->rarityStars = {sprite("stars5"), sprite("stars4"), sprite("stars3")};
    // As the scene does: Esc closes the view through the collection.
    ClosesOnEscape::attach(view, [c = collection] { return c->close_detail(); });
    view->set_active(false);
}

void CollectionTest::restart() {
    // Assigning in build would construct the new scene before destroying the old one. Resetting
    // first keeps two scenes from using the same services at once.
    scene.reset();
    build();
}

// Needs build to have run, since the item goes onto one of its pages and into its collection. The
// reference returned lets a test change the data, and it is good until the next restart.
ObjectSprites& CollectionTest::add_item(const std::string& name, ObjectSprites::Type type, ObjectSprites::elem e,
                                        int32_t sum) {
    const bool weapon = type == ObjectSprites::Type::weapon;
    SceneObject& item = scene->create(name, weapon ? weapons : characters);
    item.set_tag(weapon ? "4star_weapon" : "4star_character");
    // Eight tiles a row, 150 apart, from the top of the page.
    sized(item, {-525.f + 150.f * float(m_tiles % 8), -80.f - 150.f * float(m_tiles / 8)}, {120, 120});
    // Anchored to the middle of the page's top edge, a row runs evenly from -525 to 525. The tenth
    // item, with m_tiles at 9, sits in column 1 of row 1, at (-375, -230).
    item.rect().anchor_min = item.rect().anchor_max = {0.5f, 1};
    // One count serves both pages, so a weapon added after three characters takes the fourth place
    // on its own page.
    ++m_tiles;
    ObjectSprites& d = item.add_component<ObjectSprites>();
    d._type = type;
    d._elem = e;
    d.sum = sum;
    d.charact = sprite(name);
    d.gachaicon = sprite(name + "_icon");
    item.add_component<Image>(d.gachaicon);
    item.add_component<OpenDetail>();
    item.add_child("Copies").add_component<Text>();
    collection->collect.push_back(&item);
    return d;
}

void CollectionTest::begin() {
    scene->start();
    step();
}

// Scene and sound move on by the same step, so anything timed by a clip stays level with the
// frames.
void CollectionTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene->frame(kStep);
        ts.audio.advance(kStep);
    }
}

void CollectionTest::click(SceneObject& o) {
    // Objects may have been moved or shown since the last frame, and the box would be out of date
    // without a new layout.
    scene->layout();
    const Vec2 at = o.world_box().centre;
    scene->input().queue_pointer({PointerEvent::Type::Down, at});
    // Press and release are both queued before the single frame, so one call is a whole click. It
    // goes to whatever lies on top at the object's centre, which need not be the object itself.
    scene->input().queue_pointer({PointerEvent::Type::Up, at});
    step();
}

void CollectionTest::press(Key key) {
    scene->input().queue_key(key, true);
    step();
    // The release is only queued here and is taken up by the next frame, so a test that depends on
    // it has to step once more.
    scene->input().queue_key(key, false);
}

// No frame is run here, so callers step before looking at anything that needs one.
void CollectionTest::open_collection() { hub->openandcloseinvent(root); }

std::vector<std::string> CollectionTest::sounds() const {
    std::vector<std::string> names;
    for (const auto& p : ts.audio.plays()) names.push_back(p.clip);
    return names;
}

std::string CollectionTest::text_of(const SceneObject& o) const {
    const Text* t = o.get_component<Text>();
    // The marker text sets an object without a Text apart from one whose text is empty.
    return t ? t->text() : "<no text>";
}

SceneObject& CollectionTest::tile(const std::string& name) const {
    // Characters are searched first, so a name used on both pages gives the character. An unknown
    // name throws, which ends the test with the name in the message.
    SceneObject* o = characters->find(name);
    if (!o) o = weapons->find(name);
    if (!o) throw std::runtime_error("no tile " + name);
    return *o;
}

}  // namespace gw::test
