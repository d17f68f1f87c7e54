// The collection screen: copy labels and tints, taps on owned and unowned
// tiles, page switching, the first-visit hint across launches, and Esc
// closing the detail view before the screen.
#include <cmath>

#include "collection_fixture.hpp"
#include "i18n/localized_text.hpp"
#include "platform/image.hpp"
#include "platform/scroll_view.hpp"
#include "platform/text.hpp"

namespace gw::test {
namespace {

using Type = ObjectSprites::Type;
using elem = ObjectSprites::elem;

// The tolerance of 1e-4 per channel is far below one 8-bit colour step (1/255, about 0.004), so
// float rounding passes while a tint that is off by a single step fails.
bool same_colour(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// A character's first copy is C0, so a count n reads C(n-1) up to C6 at seven copies, and the rest
// is surplus: 12 - 7 gives "C6 + 5". A weapon's count is its own label up to P5, so 11 copies give
// "P5 + 6".
TEST_F(CollectionTest, CopyLabelsAndTintsFollowTheCount) {
    const struct {
        Type type;
        int32_t sum;
        const char* label;
    } rows[] = {
        {Type::character, 1, "C0"},     {Type::character, 2, "C1"},      {Type::character, 7, "C6"},
        {Type::character, 8, "C6 + 1"}, {Type::character, 12, "C6 + 5"}, {Type::character, 0, ""},
        {Type::weapon, 1, "P1"},        {Type::weapon, 5, "P5"},         {Type::weapon, 6, "P5 + 1"},
        {Type::weapon, 11, "P5 + 6"},   {Type::weapon, 0, ""},
        {Type::weapon, -3, ""},  // a damaged count reads as not owned
    };
    // Items go in by row order because the checks below read collect[i] as row i. The element only
    // has to suit the kind: Bow for a weapon, Geo for a character.
    for (size_t i = 0; i < std::size(rows); ++i)
        add_item("item" + std::to_string(i), rows[i].type, rows[i].type == Type::weapon ? elem::Bow : elem::Geo,
                 rows[i].sum);
    begin();
    // Stale labels from an earlier opening must not survive.
    for (SceneObject* item : collection->collect) item->child(0).get_component<Text>()->set_text("old");
    // Opening is what rewrites the labels and tints, so it has to come after the stale text is
    // planted.
    collection->open();
    for (size_t i = 0; i < std::size(rows); ++i) {
        SceneObject& item = *collection->collect[i];
        EXPECT_EQ(text_of(item.child(0)), rows[i].label) << "row " << i;
        // The tint turns on the same condition as the label: a count above zero is drawn in plain
        // white, while zero and -3 both get the unowned tint.
        const Color expected = rows[i].sum > 0 ? Color{1, 1, 1, 1} : to_color(Collection::unowned_tint);
        EXPECT_TRUE(same_colour(item.get_component<Image>()->color(), expected)) << "row " << i;
    }
    // The counter counts tiles, not copies: five characters and four weapons have a positive
    // count, out of twelve rows.
    EXPECT_EQ(collection->ownedCount->text(), "9 / 12");
}

// One tile of each case: a count of 0 must be refused with a notice, a count of 3 must open the
// view filled from that tile's own art and name.
TEST_F(CollectionTest, OnlyOwnedTilesOpenTheDetailView) {
    add_item("Dimmed", Type::character, elem::Pyro, 0);
    ObjectSprites& owned = add_item("Bright", Type::weapon, elem::Sword, 3);
    begin();
    open_collection();
    step();
    // Sounds are compared with the number heard so far, so whatever opening the screen played does
    // not matter.
    const size_t heard = sounds().size();

    // An unowned tile says so over itself for a moment, with a sound, and opens nothing.
    click(tile("Dimmed"));
    EXPECT_FALSE(view->active_self());
    ASSERT_TRUE(collection->notDrawn->active_self());
    // The notice is a single object that moves under the tile that was tapped, so its parent tells
    // which tile it speaks for.
    EXPECT_EQ(collection->notDrawn->parent(), &tile("Dimmed"));
    EXPECT_EQ(sounds().size(), heard + 1);
    seconds(1.6);
    EXPECT_FALSE(collection->notDrawn->active_self());

    // The weapon tile lives on the weapons page, which is inactive while the characters page is
    // shown, so the page is switched before the click.
    collection->selectinvent(weapons);
    click(tile("Bright"));
    ASSERT_TRUE(view->active_self());
    EXPECT_EQ(detail->mainSplash->sprite, owned.charact);
    EXPECT_EQ(detail->subSplash->sprite, owned.gachaicon);
    EXPECT_EQ(detail->element->sprite, owned.elemrnt());
    EXPECT_EQ(detail->charName->get_component<LocalizedText>()->Key(), "Bright");
    // The description's key is the item's name with "Det" added; the content files must hold both
    // keys for each item.
    EXPECT_EQ(detail->charInfo->get_component<LocalizedText>()->Key(), "BrightDet");
    // The star row under the name follows the tile's tag.
    EXPECT_EQ(detail->rarity->sprite, detail->rarityStars[1]);
    // The tag changes after the first click and the view is still open, so the second click must
    // read the tag afresh and refill the view. Index 0 of rarityStars is the five-star row.
    tile("Bright").set_tag("5star_weapon");
    click(tile("Bright"));
    EXPECT_EQ(detail->rarity->sprite, detail->rarityStars[0]);
    EXPECT_TRUE(detail->rarity->object().active_self());
}

// The offsets are set by hand to values other than zero, so that a reset, or the lack of one, can
// be seen.
TEST_F(CollectionTest, SwitchingPagesPlaysEightAndResetsBothPages) {
    add_item("Hero", Type::character, elem::Cryo, 1);
    add_item("Blade", Type::weapon, elem::Sword, 1);
    begin();
    open_collection();
    step();
    characters->rect().local_position.y = 300;  // scrolled down
    const size_t heard = sounds().size();

    // Choosing the page already shown does nothing: no sound, and the player keeps their place at
    // 300.
    collection->selectinvent(characters);
    EXPECT_EQ(sounds().size(), heard);
    EXPECT_EQ(characters->rect().local_position.y, 300);
    EXPECT_TRUE(characters->active_self());
    EXPECT_FALSE(weapons->active_self());

    // The hidden page gets an offset too, since a switch must return both the page left and the
    // page entered to the top.
    weapons->rect().local_position.y = 120;
    collection->selectinvent(weapons);
    // This one is an ASSERT because back() on an empty list would be undefined behaviour.
    ASSERT_EQ(sounds().size(), heard + 1);
    EXPECT_EQ(sounds().back(), "s8");
    EXPECT_FALSE(characters->active_self());
    EXPECT_TRUE(weapons->active_self());
    EXPECT_EQ(characters->rect().local_position.y, 0);
    EXPECT_EQ(weapons->rect().local_position.y, 0);
    EXPECT_EQ(collection->contentinvent, weapons);
    // The scroll view must be handed the new page together with contentinvent, or the wheel would
    // go on moving the page that is hidden.
    EXPECT_EQ(collection->invent->get_component<ScrollView>()->content, weapons);
}

TEST_F(CollectionTest, TheWheelOverATileScrollsThePageShown) {
    add_item("Hero", Type::character, elem::Cryo, 1);
    add_item("Blade", Type::weapon, elem::Sword, 1);
    begin();
    open_collection();
    collection->selectinvent(weapons);
    step();
    // Layout runs first so that the tile's box is current when its centre is read. The event is
    // only queued, and the following frame delivers it.
    auto wheel_over = [&](SceneObject& o, float notches) {
        scene->layout();
        scene->input().queue_pointer({PointerEvent::Type::Wheel, o.world_box().centre, notches});
        step();
    };
    wheel_over(tile("Blade"), -1);
    EXPECT_EQ(weapons->rect().local_position.y, 120);
    EXPECT_EQ(characters->rect().local_position.y, 0);
    // Ten notches at 120 each would take the page from 120 to 1320; it stops at 400, the end of
    // its content.
    wheel_over(tile("Blade"), -10);  // no further than the page's end
    EXPECT_EQ(weapons->rect().local_position.y, 400);

    collection->selectinvent(characters);
    EXPECT_EQ(weapons->rect().local_position.y, 0);
    wheel_over(tile("Hero"), -1);
    EXPECT_EQ(characters->rect().local_position.y, 120);
}

// Three launches share one set of preferences: the first is cut off before the hint finishes, the
// second lets it finish, the third must stay quiet.
TEST_F(CollectionTest, HintShowsOnceAndAgainAfterARestartMidWait) {
    begin();
    seconds(2);
    EXPECT_FALSE(hint->active_self()) << "the hint waits for the screen's first showing";

    open_collection();
    step(2);
    EXPECT_TRUE(hint->active_self());
    // The slide-in has ended by now, so the hint rests exactly at its shown height.
    seconds(0.6);
    EXPECT_FLOAT_EQ(hint->rect().local_position.y, Collection::hint_shown_y);
    // About two seconds after opening the key is still absent: it is written when the hint has run
    // its course, not when it first appears.
    seconds(1.5);
    EXPECT_FALSE(ts.prefs.HasKey(Collection::hint_key));

    restart();  // the game closes during the wait
    begin();
    open_collection();
    step(2);
    EXPECT_TRUE(hint->active_self());
    // Long enough for the slide in, the wait and the slide out, after which the hint is inactive,
    // back at its hidden height, and the key is stored as 1.
    seconds(4.6);
    EXPECT_FALSE(hint->active_self());
    EXPECT_FLOAT_EQ(hint->rect().local_position.y, Collection::hint_hidden_y);
    EXPECT_EQ(ts.prefs.GetInt(Collection::hint_key), 1);

    restart();
    begin();
    open_collection();
    // A whole second is given, although two frames were enough for the hint to appear in the
    // earlier launches.
    seconds(1);
    EXPECT_FALSE(hint->active_self());
}

TEST_F(CollectionTest, EscapeClosesTheDetailViewBeforeTheScreen) {
    add_item("Hero", Type::character, elem::Anemo, 4);
    begin();
    // An offset left before the screen opens must be gone afterwards, as the check for 0 below
    // shows.
    characters->rect().local_position.y = 250;
    open_collection();
    step();
    EXPECT_EQ(characters->rect().local_position.y, 0);
    EXPECT_EQ(text_of(tile("Hero").child(0)), "C3");

    click(tile("Hero"));
    ASSERT_TRUE(view->active_self());
    // One press closes one layer. If both the view and the screen answered the same key press, the
    // root would already be inactive here.
    press(Key::Escape);
    EXPECT_FALSE(view->active_self());
    EXPECT_TRUE(root->active_self());
    EXPECT_EQ(sounds().back(), "s1");

    press(Key::Escape);
    EXPECT_FALSE(root->active_self());
    EXPECT_TRUE(hub->UI->active_self());
    // The hub's own flag has to fall together with the screen, or the hub would still count a menu
    // as open.
    EXPECT_FALSE(hub->menuisopen);
}

}  // namespace
}  // namespace gw::test
