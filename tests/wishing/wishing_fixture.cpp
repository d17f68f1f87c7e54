// Builds the fixture scene of wishing_fixture.hpp.
#include "wishing_fixture.hpp"

#include <algorithm>

#include "catalogue/object_img.hpp"
#include "catalogue/object_sprites.hpp"
#include "i18n/localized_text.hpp"
#include "platform/animation.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/shadow.hpp"
#include "platform/video_player.hpp"
#include "ui/kinetra.hpp"
#include "wishing/bannersprite.hpp"
#include "wishing/skipvideo.hpp"

namespace gw::test {

// Builds a complete wishing scene in the WishingTest constructor, wires its controllers to each
// other and to the fakes, and then lets a test drive it in fixed 1/60 s frames. A test calls
// begin() first, queues the random results with script(), clicks buttons or presses keys, and lets
// time pass with step() or seconds(). Input reaches the scene only when a frame runs, so the
// queueing helpers have no effect by themselves. The readers at the end report played sounds,
// label texts, drop lists and the card's sprite without changing anything.
size_t FakeSaveStore::count(const std::string& call) const { return size_t(std::count(calls.begin(), calls.end(), call)); }

namespace draw {
// The last value is the index within the pool, and the one before it decides between featured (0)
// and not (9). For example five(1) gives {0, 0, 1}.
std::vector<int> five(int index) { return {0, 0, index}; }
std::vector<int> five_off(int index) { return {0, 9, index}; }
std::vector<int> four(int index) { return {100, 0, index}; }
std::vector<int> four_off(int index) { return {100, 9, index}; }
// Two values instead of three: a three-star draw has no featured-or-not step, so a third value
// would be left over for the next draw.
std::vector<int> three(int index) { return {9999, index}; }
}  // namespace draw

namespace {

// The bitmap is a blank 2 by 2, so sprites differ by name alone, which is what card_art() reports.
SpritePtr sprite(const std::string& name) { return make_sprite(name, std::make_shared<Bitmap>(2, 2, Color32{})); }

// The samples are all zero; a sound is recognised by its name, which sounds() and last_sound()
// read back.
SoundClipPtr sound(const std::string& name) {
    auto c = std::make_shared<SoundClip>();
    c->name = name;
    c->samples.assign(4410, 0);
    return c;
}

// Returns the object so that calls can be chained. Pass false for pictures that must not take the
// pointer from a button they lie on.
SceneObject& with_image(SceneObject& o, bool catches = true) {
    o.add_component<Image>().raycast_target = catches;
    return o;
}

SceneObject& with_text(SceneObject& o, const std::string& text = "") {
    o.add_component<Text>(text);
    return o;
}

SceneObject& hidden(SceneObject& o) {
    o.set_active(false);
    return o;
}

// A button of its own at a place on the canvas (x, y from the centre, y up).
Button& button_at(SceneObject& o, float x, float y) {
    o.rect().local_position = {x, y, 0};
    o.rect().size = {80, 40};
    with_image(o);
    return o.add_component<Button>();
}

// Builds just the children and the position. The constructor adds the Button, the image that
// catches clicks and the 120 by 60 size afterwards.
SceneObject& wish_button(SceneObject& parent, const std::string& name, float x) {
    SceneObject& b = parent.add_child(name);
    with_text(b.add_child("caption"));
    with_image(b.add_child("icon"), false).rect().size = {10, 10};
    with_text(b.add_child("price"));
    b.rect().local_position = {x, -400, 0};
    return b;
}

}  // namespace

// Only assembles objects and pointers; nothing runs until begin() starts the scene, so a test can
// still change the setup before that. Objects are created before the pointers to them are handed
// out, which fixes much of the order below.
WishingTest::WishingTest() {
    scene.set_renderer(&renderer);
    scene.create("tweens").add_component<Kinetra>();
    SceneObject& sound_host = scene.create("sound");
    sound_host.add_component<AudioSource>();
    am = &sound_host.add_component<audioManager>();
    for (int i = 0; i < 12; ++i) am->sounds.push_back(sound("ui" + std::to_string(i)));
    scene.create("images").add_component<ObjectImg>().fill_placeholders();

    bb = &scene.create("wallet").add_component<bucks>();

    // Items and the banner's pools.
    SceneObject& items = hidden(scene.create("items"));
    RarityGradation pools;
    // Creates one item under the inactive parent and appends it to the given pool. The position in
    // the pool is the index that a scripted draw names, so the order of the calls below matters.
    auto item = [&](std::vector<SceneObject*>& pool, const std::string& name, ObjectSprites::Type type,
                    ObjectSprites::elem e) {
        SceneObject& o = items.add_child(name);
        auto& d = o.add_component<ObjectSprites>();
        d.charact = sprite(name + "_art");
        d.gachaicon = sprite(name + "_icon");
        d._type = type;
        d._elem = e;
        pool.push_back(&o);
    };
    using T = ObjectSprites::Type;
    using E = ObjectSprites::elem;
    // Three three-star items allow indices 0 to 2; the four- and five-star pools below hold two
    // each and allow 0 and 1. Scripts must stay within these ranges.
    for (int i = 0; i < 3; ++i) item(pools.threestar, "three_" + std::to_string(i), T::weapon, E::Sword);
    item(pools.fourstar, "four_0", T::character, E::Pyro);
    item(pools.fourstar, "four_1", T::character, E::Hydro);
    item(pools.fourstar2, "fourb_0", T::weapon, E::Bow);
    item(pools.fourstar2, "fourb_1", T::character, E::Geo);
    item(pools.fivestar, "five_0", T::character, E::Cryo);
    item(pools.fivestar, "five_1", T::character, E::Anemo);
    item(pools.fivestar2, "fiveb_0", T::character, E::Electro);
    item(pools.fivestar2, "fiveb_1", T::weapon, E::Claymore);

    SceneObject& engine = scene.create("engine");
    ps = &engine.add_component<pullsrates>();
    dl = &engine.add_component<droplogic>();

    // The wish controller, its opening screen and its card.
    SceneObject& wish_host = scene.create("wishctl");
    w = &wish_host.add_component<wish>();
    // kBanner is 3, so four entries are needed for index 3 to exist; entries 0 to 2 stay
    // default-constructed.
    w->AllBanners.resize(kBanner + 1);
    // Comes after the pools are filled, because items added to the local object later would not
    // reach the controller.
    w->AllBanners[kBanner] = pools;
    w->idbanner = kBanner;
    w->dl = dl;
    // The controller and the drop engine point at each other, so both must exist before either
    // link is set.
    dl->wsh = w;
    w->open1 = &hidden(scene.create("open1"));
    w->open1->add_component<VideoPlayer>();
    const char* opening_names[] = {"ten_five", "ten_plain", "one_five", "one_four", "one_three"};
    for (size_t i = 0; i < openings.size(); ++i) {
        // The fixture keeps a second shared pointer to each clip at the same index, so a test can
        // compare the clip being played with openings[i].
        openings[i] = std::make_shared<NamedClip>(opening_names[i], kOpening);
        w->fivefourthree[i] = openings[i];
    }
    const char* effect_names[] = {"effect_five", "effect_four", "effect_three"};
    for (size_t i = 0; i < effects.size(); ++i) {
        effects[i] = std::make_shared<NamedClip>(effect_names[i], kEffect);
        w->dropeffect[i] = effects[i];
    }
    const char* op_names[] = {"first_five", "first_four", "first_three", "next_five", "next_four", "next_three"};
    // The loop is bounded by the size of ops, so op_names must have at least as many names; extend
    // both together.
    for (size_t i = 0; i < w->ops.size(); ++i) w->ops[i] = sound(op_names[i]);
    w->background = &hidden(scene.create("background"));
    w->bgeff = &hidden(scene.create("bgeff"));
    w->renderTexture = &effect_texture;

    SceneObject& card = hidden(scene.create("card"));
    card.add_component<AudioSource>();
    Animation& animation = card.add_component<Animation>();
    for (const char* name : {"5starsanim", "4starsanim", "3starsanim"}) animation.add_clip({name, 1, {}, {}});
    card.add_component<skipvideo>().wish = w;
    // Must be the card's first child, since card_root() fetches it as child(0); the two layers are
    // added after it.
    SceneObject& root = card.add_child("root");
    root.add_component<Canvas>(5);
    // Targets the same texture that the controller received as renderTexture, so the player draws
    // where the controller looks.
    root.add_child("effect").add_component<VideoPlayer>().target_texture = &effect_texture;
    with_image(root.add_child("background"), false);
    // Must stay the third child of root, after effect and background, because card_art() reads
    // child(2).
    SceneObject& art = with_image(root.add_child("art"), false);
    art.add_component<Shadow>();
    with_image(root.add_child("element"), false);
    SceneObject& holder = root.add_child("nameholder");
    with_text(holder.add_child("name"), "scene name");
    hidden(holder.add_child("stars"));
    hidden(card.add_child("layer1"));
    hidden(card.add_child("layer2"));
    w->globalobj = &card;

    w->skip = &hidden(scene.create("skip"));
    // The listener captures the fixture and reads w when clicked, not now. That works because the
    // scene is a member of the same fixture.
    button_at(*w->skip, 800, 450).add_listener([this] { w->skipvideo(); });

    // The results panel and the history.
    SceneObject& panel = hidden(scene.create("results"));
    SceneObject& cells = panel.add_child("cells");
    // Ten cells, one for each draw of a ten-wish.
    for (int i = 0; i < 10; ++i) {
        SceneObject& cell_card = with_image(cells.add_child("cell" + std::to_string(i)).add_child("card"), false);
        with_image(cell_card.add_child("Art"), false);
        SceneObject& band = cell_card.add_child("Band");
        with_image(band.add_child("Stars"), false);
        with_text(band.add_child("Name"), "").add_component<LocalizedText>();
        with_image(cell_card.add_child("Icon"), false);
    }
    fp = &scene.create("resultsctl").add_component<finalpanelscript>();
    fp->finalpanel = &panel;
    fp->dl = dl;
    fp->wishscript = w;
    fp->starsforfp = {sprite("stars5"), sprite("stars4"), sprite("stars3")};
    for (size_t i = 0; i < fp->elementvar2.size(); ++i) fp->elementvar2[i] = sprite("variant" + std::to_string(i));
    fp->fpbgdrop = {sprite("cell_gold"), sprite("cell_plain")};
    fp->ads = &ads;
    button_at(panel.add_child("close"), 0, -450).add_listener([this] { fp->closefinalpanel(); });
    // Closes the loop between the controller and the results panel, which already holds w as
    // wishscript. The panel's link to the hub has to wait until the hub is created below.
    w->FPScript = fp;
    w->NSS = &saves;
    story = &scene.create("story").add_component<StoryController>();
    w->story = story;

    // The hub.
    SceneObject& hub_host = scene.create("hub");
    hub = &hub_host.add_component<menuandui>();
    fp->mau = hub;
    hub->bb = bb;
    hub->dl = dl;
    hub->ps = ps;
    hub->am = am;
    hub->MFD = &missions;
    hub->NewSaveManager = &saves;
    hub->molitvi = {sprite("event_wish"), sprite("standard_wish")};
    SceneObject& ui = hub_host.add_child("UI");
    hub->UI = &ui;
    SceneObject& one = wish_button(ui, "one", -300);
    SceneObject& ten = wish_button(ui, "ten", 300);
    hub->wishbut = {&one, &ten};
    one_button = &one.add_component<Button>();
    one_button->add_listener([this] { hub->onewishbutton(); });
    ten_button = &ten.add_component<Button>();
    ten_button->add_listener([this] { hub->tenwishbutton(); });
    with_image(one, true).rect().size = {120, 60};
    with_image(ten, true).rect().size = {120, 60};
    SceneObject& mol = ui.add_child("mol");
    with_image(mol.add_child("icon"), false);
    // Texts such as "?" or "scene points" are starting values; as long as text_of() still returns
    // them, nothing has written to the label.
    with_text(mol.add_child("count"), "?");
    hub->mol = &mol;
    SceneObject& gleam = ui.add_child("gleam");
    with_image(gleam.add_child("icon"), false);
    with_text(gleam.add_child("balance"), "?");
    hub->gleam = &gleam;
    hub->info = &ui.add_child("info").add_component<Text>();
    SceneObject& weapway = hidden(ui.add_child("weapway"));
    with_text(weapway.add_child("points"), "scene points");
    weapway.add_child("choose");
    hub->weapway = &weapway;
    hub->pathTarget = &weapway.add_child("target").add_component<Image>();
    hub->viewportbanners = &ui.add_child("viewport");
    hub->bannerr = &with_image(ui.add_child("bannerr"), false);
    // Returns the address of an object owned by the scene, so it stays valid after the lambda's
    // local reference is gone. Sprite names derive from the given name: banner_a yields
    // banner_a_on, banner_a_off, banner_a_ru and banner_a_en.
    auto banner_button_named = [&](const std::string& name) {
        SceneObject& b = with_image(ui.add_child(name), false);
        auto& s = b.add_component<bannersprite>();
        s.on = sprite(name + "_on");
        s.off = sprite(name + "_off");
        s.banners = {sprite(name + "_ru"), sprite(name + "_en")};
        return &b;
    };
    banner_button = banner_button_named("banner_a");
    other_banner_button = banner_button_named("banner_b");
    // The hub starts with banner_a as its previous banner, so banner_b is the one to use for a
    // change of banner.
    hub->prevbanner = banner_button;
    hub->bganim = &hub_host.add_child("bganim");
    hub->watermark = &hidden(hub_host.add_child("watermark")).add_component<Text>("watermark");

    SceneObject& disclaimer = hidden(hub_host.add_child("disclaimer"));
    hub->closediscl = &hidden(disclaimer.add_child("close"));
    hub->disctime = &disclaimer.add_child("time").add_component<Text>("4");
    hub->disclaimer = &disclaimer;

    SceneObject& buywishes = hidden(hub_host.add_child("buywishes"));
    buywishes.add_child("backdrop");
    SceneObject& body = buywishes.add_child("body");
    with_text(body.add_child("price"), "scene price");
    // Buy and cancel lie 200 apart and are 80 wide, so their boxes cannot overlap and a click on
    // one centre misses the other. Both call byuwis, with 1 for buy and 0 for cancel; 2 closes the
    // other dialog below.
    buy_button = &button_at(body.add_child("buy"), 100, 0);
    buy_button->add_listener([this] { hub->byuwis(1); });
    cancel_button = &button_at(body.add_child("cancel"), -100, 0);
    cancel_button->add_listener([this] { hub->byuwis(0); });
    hub->buywishes = &buywishes;
    SceneObject& buygleamstones = hidden(hub_host.add_child("buygleamstones"));
    button_at(buygleamstones.add_child("close"), 0, 200).add_listener([this] { hub->byuwis(2); });
    hub->buygleamstones = &buygleamstones;

    SceneObject& bulk = hidden(hub_host.add_child("tobuywishes"));
    bulk.add_child("backdrop");
    with_text(bulk.add_child("count_a"), "scene");
    with_text(bulk.add_child("max"), "scene");
    with_text(bulk.add_child("count_b"), "scene");
    with_image(bulk.add_child("kind").add_child("icon"), false);
    SceneObject& price = bulk.add_child("price");
    price.add_child("backdrop");
    with_text(price.add_child("label"), "scene");
    Slider& slider = bulk.add_child("slider").add_component<Slider>();
    slider.whole_numbers = true;
    // The value passed to the listener is dropped; the hub has the slider itself through sl.
    slider.add_listener([this](float) { hub->tobuywishslider(); });
    hub->sl = &slider;
    bulk_buy_button = &button_at(bulk.add_child("buy"), 0, -200);
    bulk_buy_button->add_listener([this] { hub->tobuywush(1); });
    hub->tobuywishes = &bulk;
    for (size_t k = 0; k < 2; ++k) {
        hub->neme[k] = &hidden(bulk.add_child("name" + std::to_string(k)));
        hub->aboutneme[k] = &hidden(bulk.add_child("about" + std::to_string(k)));
    }

    SceneObject& polzgo = hidden(hub_host.add_child("polzgo"));
    hidden(polzgo.add_child("editor"));
    hidden(polzgo.add_child("locked"));
    hub->polzgo = &polzgo;
    hub->menu = &hidden(hub_host.add_child("menu"));
    hub->protect = &hidden(hub_host.add_child("protect"));
    hub->stata = &hidden(hub_host.add_child("stata"));
    hub->storyparent = &hidden(hub_host.add_child("storyparent"));
}

void WishingTest::begin() {
    scene.start();
    // 1.05 s comes to 63 frames. A longer asynchronous start in the hub would need a longer wait
    // here.
    seconds(1.05);
}

void WishingTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Scene and audio advance by the same step in each round, the scene first, so a sound
        // started in a frame already moves on by that frame's time.
        scene.frame(kStep);
        ts.audio.advance(kStep);
    }
}

// Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the product falls
// just below a whole number. For example 3.05 s gives 183.5, cut to 183 frames.
void WishingTest::seconds(double s) { step(int(s * 60 + 0.5)); }

void WishingTest::queue_click(SceneObject& o) {
    // Brings positions up to date first, since objects may have been moved or shown since the last
    // frame and the centre is read right after.
    scene.layout();
    const Vec2 at = o.world_box().centre;
    scene.input().queue_pointer({PointerEvent::Type::Down, at});
    scene.input().queue_pointer({PointerEvent::Type::Up, at});
}

void WishingTest::click(SceneObject& o) {
    queue_click(o);
    step();
}

void WishingTest::press(Key key) {
    scene.input().queue_key(key, true);
    step();
    // The release is only queued; it takes effect in the next frame, so step once more before
    // testing what happens with the key up.
    scene.input().queue_key(key, false);
}

// Draws are consumed in the order given, so call this before the click that starts the wish.
void WishingTest::script(const std::vector<std::vector<int>>& draws) {
    for (const auto& d : draws) ts.random.push(d);
}

void WishingTest::script_ten_with_five() {
    std::vector<std::vector<int>> d = {draw::five(1), draw::four(0)};
    // The indices run 0, 1, 2, 0, 1, 2, 0, 1, staying inside the pool of three; with the two draws
    // above that makes ten.
    for (int i = 0; i < 8; ++i) d.push_back(draw::three(i % 3));
    script(d);
}

void WishingTest::tap_card() {
    // The extra 0.05 s is three frames, enough to be past the delay rather than exactly on it.
    seconds(wish::tappable_after + 0.05);
    click(*w->globalobj);
}

void WishingTest::play_to_end(bool ten) {
    // Expects a wish that has just started and whose opening is not skipped: it waits out the 3 s
    // clip plus three frames, and each tap then waits its own delay.
    seconds(kOpening + 0.05);
    for (int card = 0; card < (ten ? 10 : 1); ++card) tap_card();
}

std::vector<std::string> WishingTest::sounds() const {
    std::vector<std::string> names;
    for (const auto& p : ts.audio.plays()) names.push_back(p.clip);
    return names;
}

std::string WishingTest::last_sound() const { return ts.audio.plays().empty() ? "" : ts.audio.plays().back().clip; }

std::string WishingTest::text_of(SceneObject& o) const {
    const Text* t = o.get_component<Text>();
    // The marker tells an object without a label from one whose label is empty.
    return t ? t->text() : "<no label>";
}

Color WishingTest::colour_of(SceneObject& o) const {
    const Text* t = o.get_component<Text>();
    // Without a label the result is a default Color, which looks the same as a label that really
    // has that colour.
    return t ? t->color() : Color{};
}

size_t WishingTest::drop_entries() const {
    size_t n = 0;
    // Adds up the lists of codes 0 to 4, the same codes that the draw helpers are described by, so
    // a ten-wish should raise the total by ten.
    for (int code = 0; code < 5; ++code) n += dl->droplist(code).size();
    return n;
}

std::string WishingTest::card_art() const {
    const Image* art = card_root().child(2).get_component<Image>();
    // A missing image and an image without a sprite both give an empty string.
    return art && art->sprite ? art->sprite->name : "";
}

}  // namespace gw::test
