// The wish history screen on the fixture scene: pages of six rows newest
// first, the page buttons' bounds, the keys that turn pages, the rows'
// colours and draw times, a name key the language lacks, and a drop code
// that records nothing.
#include "wishing_fixture.hpp"

#include "i18n/localization_manager.hpp"
#include "i18n/localized_text.hpp"
#include "platform/input_field.hpp"

namespace gw::test {
namespace {

class History : public WishingTest {
protected:
    // Builds the screen by hand and links it to the hub and the story before SetUp calls begin(),
    // so that the links are in place when the scene starts.
    History() {
        SceneObject& screen = hidden_child(scene.create("historyscreen"));
        for (size_t i = 0; i < 6; ++i) {
            SceneObject& row = screen.add_child("row" + std::to_string(i));
            // The order matters: the tests read the cells by index, 0 for type, 1 name, 2 number,
            // 3 pity and 4 time. Only the first two hold translated words, so only they get a
            // LocalizedText.
            for (const char* part : {"type", "name", "number", "pity", "time"}) row.add_child(part).add_component<Text>();
            for (size_t k = 0; k < 2; ++k) row.child(k).add_component<LocalizedText>();
            story->storyCells[i] = &row;
        }
        story->currentPageText = &screen.add_child("page").add_component<Text>();
        story->totalPagesText = &screen.add_child("total").add_component<Text>();
        story->emptyNote = &screen.add_child("empty");
        story->pageControls = &screen.add_child("pager");
        // Index 0 leads to newer entries and index 1 to older ones; the tests on the buttons rely
        // on this order.
        story->pageButtons = {&story->pageControls->add_child("newer").add_component<Button>(),
                              &story->pageControls->add_child("older").add_component<Button>()};
        story->screen = &screen;
        // The hub opens and closes the same object that the story treats as its screen, so the two
        // agree on whether the history is shown.
        hub->storyparent = &screen;
        hub->story = story;
        language = &scene.create("language").add_component<LocalizationManager>();
    }
    // isReady is static and outlives the fixture. Left true, it would tell the next test that a
    // language is loaded when its own table is still empty.
    ~History() override { LocalizationManager::isReady = false; }

    void SetUp() override {
        (*bb->molwish)[0] = 100;
        begin();
        // A small table in place of a language file. A key missing from it, such as the lost_blade
        // used below, takes the route for untranslated names.
        language->localizedText = {{"character", "Character"}, {"weapon", "Weapon"},   {"five_0", "Frostmere"},
                                   {"four_0", "Emberwick"},    {"three_0", "Tin Saber"}, {"three_1", "Reed Bow"},
                                   {"three_2", "Slate Maul"}};
        LocalizationManager::isReady = true;
    }

    // Hides the object before handing it back, so that the rows are added under a parent that is
    // already inactive.
    static SceneObject& hidden_child(SceneObject& o) {
        o.set_active(false);
        return o;
    }

    // n entries on the fixture's banner, numbered 1 to n in draw order.
    void record(int n) {
        // The list is kept oldest first, as the wishes append to it; turning it newest first is
        // the work of the screen.
        auto& list = story->history(kBanner).droppedItemProps;
        for (int i = 1; i <= n; ++i)
            list.emplace_back("weapon", "three_0", std::to_string(i), std::to_string(i), std::array<Color, 2>{});
    }

    // The wish numbers of the rows shown, top to bottom; hidden rows end the list.
    std::vector<std::string> shown_numbers() {
        std::vector<std::string> numbers;
        for (SceneObject* row : story->storyCells) {
            // Rows are filled from the top, so the first hidden one ends the page. A gap followed
            // by more rows would be missed here, which is why the tests also compare
            // hidden_rows().
            if (!row->active_self()) break;
            numbers.push_back(text_of(row->child(2)));
        }
        return numbers;
    }
    size_t hidden_rows() const {
        size_t n = 0;
        // Adds 1 for each row that is switched off, wherever it stands in the list.
        for (SceneObject* row : story->storyCells) n += !row->active_self();
        return n;
    }

    LocalizationManager* language = nullptr;
};

TEST_F(History, AnEmptyHistoryShowsPageOneWithNoRowsAndNeitherDirectionMoves) {
    story->Open();
    // There are no pages at all, yet the page shown is 1. Moving either way must not take it to 0
    // or 2.
    EXPECT_EQ(story->totalPages, 0);
    EXPECT_EQ(hidden_rows(), 6u);
    EXPECT_TRUE(story->emptyNote->active_self());
    EXPECT_FALSE(story->pageControls->active_self());
    for (bool direction : {true, false}) {
        story->Switch(direction);
        EXPECT_EQ(story->currentPage, 1);
        EXPECT_EQ(story->currentPageText->text(), "1");
    }
}

TEST_F(History, PagesHoldSixEntriesNewestFirst) {
    struct Case {
        int entries, page;
        std::vector<std::string> rows;
        const char* total;
    };
    // Pages are entries divided by six, rounded up: 7 gives 2, 12 gives exactly 2 with no empty
    // third page, and 13 gives 3. The last page holds what is left over, so with 7 or 13 entries
    // it shows only the oldest, number 1.
    const Case cases[] = {
        {7, 1, {"7", "6", "5", "4", "3", "2"}, "/ 2"},
        {7, 2, {"1"}, "/ 2"},
        {12, 2, {"6", "5", "4", "3", "2", "1"}, "/ 2"},
        {13, 3, {"1"}, "/ 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, page " << c.page);
        // The cases share one story, so the entries of the case before have to go first.
        story->history(kBanner).droppedItemProps.clear();
        record(c.entries);
        // Open must return to page one. The loop below starts counting from there, and the case
        // before may have ended on a later page.
        story->Open();
        for (int p = 1; p < c.page; ++p) story->Switch(true);
        EXPECT_EQ(story->currentPage, c.page);
        EXPECT_EQ(story->currentPageText->text(), std::to_string(c.page));
        EXPECT_EQ(story->totalPagesText->text(), c.total);
        EXPECT_EQ(shown_numbers(), c.rows);
        EXPECT_EQ(hidden_rows(), 6 - c.rows.size());
        EXPECT_FALSE(story->emptyNote->active_self());
    }
}

TEST_F(History, SwitchStopsAtBothEndsAndTheButtonsSayWhichWayIsOpen) {
    record(7);
    story->Open();
    EXPECT_FALSE(story->pageButtons[0]->is_interactable);
    EXPECT_TRUE(story->pageButtons[1]->is_interactable);
    // On the newest page there is nothing newer, so the page stays at 1 and the matching button is
    // switched off.
    story->Switch(false);
    EXPECT_EQ(story->currentPage, 1);
    story->Switch(true);
    // Seven entries make two pages, so the second step toward older entries must change nothing.
    story->Switch(true);
    EXPECT_EQ(story->currentPage, 2);
    EXPECT_EQ(shown_numbers(), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(story->pageButtons[0]->is_interactable);
    EXPECT_FALSE(story->pageButtons[1]->is_interactable);
    story->Switch(false);
    EXPECT_EQ(shown_numbers().front(), "7");
}

TEST_F(History, KeysTurnPagesOnlyWhileTheScreenIsShownAndNoFieldHasFocus) {
    // 20 entries are three full pages and one with two rows.
    record(20);  // four pages
    hub->openstory();
    ASSERT_TRUE(hub->storyparent->active_self());
    EXPECT_FALSE(hub->UI->active_self());
    struct Step {
        Key key;
        int page;
    };
    // The second Right follows the first to page 3, End jumps to 4, and the Right after it stays
    // there. Home returns to 1, where Left has nowhere to go.
    const Step steps[] = {{Key::Right, 2}, {Key::Right, 3}, {Key::End, 4}, {Key::Right, 4},
                          {Key::Left, 3},  {Key::Home, 1},  {Key::Left, 1}};
    for (const Step& s : steps) {
        press(s.key);
        step();
        EXPECT_EQ(story->currentPage, s.page) << key_name(s.key);
    }
    EXPECT_EQ(shown_numbers().front(), "20");

    InputField& field = scene.create("field").add_component<InputField>();
    scene.input().set_focus(&field);
    // End would jump to page 4 if the history took it, so a page still at 1 proves that the key
    // was left to the field.
    press(Key::End);
    step();
    EXPECT_EQ(story->currentPage, 1) << "the key went to the text field";
    scene.input().set_focus(nullptr);

    // With the focus cleared the keys reach the hub again, and Esc has to undo everything that
    // openstory changed.
    press(Key::Escape);
    step();
    EXPECT_FALSE(hub->storyparent->active_self());
    EXPECT_TRUE(hub->UI->active_self());
    EXPECT_FALSE(hub->menuisopen);
    press(Key::End);
    step();
    EXPECT_EQ(story->currentPage, 1) << "a hidden history takes no keys";
}

TEST_F(History, RowsShowWhatWasDrawnInItsColoursWithTheTimeOfTheDraw) {
    // The wishes are made on one date and the history is opened under another, so a row that
    // showed the present time instead of the time of the draw would fail.
    ts.clock.set({2026, 3, 7, 9, 5, 3});
    // Wish 4 is the five-star, which restarts the pity count; the six three-stars after it are
    // wishes 5 to 10.
    std::vector<std::vector<int>> d = {draw::three(0), draw::four(0), draw::three(1), draw::five(0)};
    for (int i = 0; i < 6; ++i) d.push_back(draw::three(2));
    script(d);
    hub->tenwishbutton();
    play_to_end(true);
    // The panel has to be closed before the hub will take the single wish that becomes number 11.
    click(fp->finalpanel->child(1));
    ts.clock.set({2026, 12, 31, 23, 59, 58});
    script({draw::three(1)});
    hub->onewishbutton();
    play_to_end(false);

    hub->openstory();
    step();
    SceneObject& newest = *story->storyCells[0];
    EXPECT_EQ(text_of(newest.child(4)), "2026-12-31 23:59:58");
    EXPECT_EQ(text_of(newest.child(2)), "11");
    // Eleven entries make two pages: 11 to 6 on the first and 5 to 1 on the second.
    story->Switch(true);  // wishes 5 to 1
    const Color gold = to_color({150, 80, 30, 255}), violet = to_color({130, 60, 190, 255}),
                grey = to_color({100, 100, 100, 255});
    struct Row {
        const char *type, *name, *number, *pity;
        Color name_colour, pity_colour;
    };
    // Wish 5 shows pity 1 because the five-star came just before it, while wish 4 shows the 4 it
    // took. A five-star colours both its name and its pity; a four-star colours its name only.
    const Row rows[] = {
        {"Weapon", "Slate Maul", "5", "1", grey, grey},   {"Character", "Frostmere", "4", "4", gold, gold},
        {"Weapon", "Reed Bow", "3", "3", grey, grey},     {"Character", "Emberwick", "2", "2", violet, grey},
        {"Weapon", "Tin Saber", "1", "1", grey, grey},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        SceneObject& row = *story->storyCells[i];
        EXPECT_EQ(text_of(row.child(0)), rows[i].type);
        EXPECT_EQ(text_of(row.child(1)), rows[i].name);
        EXPECT_EQ(colour_of(row.child(1)), rows[i].name_colour);
        EXPECT_EQ(text_of(row.child(2)), rows[i].number);
        EXPECT_EQ(text_of(row.child(3)), rows[i].pity);
        EXPECT_EQ(colour_of(row.child(3)), rows[i].pity_colour);
        EXPECT_EQ(text_of(row.child(4)), "2026-03-07 09:05:03");
    }
    // Five entries are left for this page, so the sixth row, filled on the page before, must be
    // hidden again.
    EXPECT_FALSE(story->storyCells[5]->active_self());
}

TEST_F(History, ANameTheLanguageLacksShowsItsKeyAndIsReported) {
    // Added before the other six, so it is the oldest of seven and stands alone on page two.
    story->history(kBanner).droppedItemProps.emplace_back("weapon", "lost_blade", "1", "1", std::array<Color, 2>{});
    record(6);
    story->Open();
    // Page one puts a translated name into the first row, so a failed lookup that left the old
    // text there would be caught below.
    ASSERT_EQ(text_of(story->storyCells[0]->child(1)), "Tin Saber");
    story->Switch(true);  // the oldest entry, in the row that named another item
    EXPECT_EQ(text_of(story->storyCells[0]->child(1)), "lost_blade");
    EXPECT_TRUE(ts.log.contains("Localized text with key \"lost_blade\" not found"));
}

TEST_F(History, ADropCodeOutsideTheFiveCountsTheWishButRecordsNothing) {
    const int32_t since_five = w->fivestarcount[kBanner];
    // The codes used for drops run from 0 to 4. 7 has no item behind it, so there is nothing to
    // name, colour or count as a five-star.
    dl->droped[0] = 7;
    // The recording step is called directly, because a real wish would not produce such a code.
    w->spawninstory(0);
    EXPECT_EQ(dl->countpulls[kBanner], 1);
    EXPECT_TRUE(story->history(kBanner).droppedItemProps.empty());
    EXPECT_EQ(w->fivestarcount[kBanner], since_five);
    // No item cursor may move, or the next drop recorded would be matched with the wrong item.
    EXPECT_EQ(w->idobjs, (std::array<int32_t, 5>{}));
}

}  // namespace
}  // namespace gw::test
