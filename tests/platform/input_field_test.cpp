// Text entry into an InputField: focus by click, typed and pasted UTF-8
// limited in code points, Backspace by code point, Enter/Escape or a click
// elsewhere ending the edit, and shortcuts kept quiet while a field types.
#include "platform/button.hpp"
#include "platform/image.hpp"
#include "platform/input_field.hpp"
#include "platform/text.hpp"
#include "scene_fixture.hpp"

namespace gw::test {
namespace {

// A behaviour with keyboard shortcuts, as the game's menus have.
class ShortcutWatcher : public Behaviour {
public:
    // Polls key_down once a frame, as a shortcut would, and records each key that it reports.
    // Input focus decides whether anything is reported here, so an empty list means the shortcuts
    // were kept quiet.
    void update() override {
        for (Key k : {Key::T, Key::Escape, Key::Enter})
            if (scene().input().key_down(k)) fired.push_back(std::string(key_name(k)));
    }
    std::vector<std::string> fired;
};

class InputFieldTest : public SceneTest {
protected:
    void SetUp() override {
        SceneObject& o = scene.create("field");
        o.rect().size = {400, 60};
        o.add_component<Image>();
        field = &o.add_component<InputField>();
        // The label that displays the field's text is a child object and has to be connected by
        // hand; the typing cases check that it follows the field.
        field->text_component = &o.add_child("Text").add_component<Text>();
        field->on_end_edit = [this](const std::string& t) { ended.push_back(t); };
        SceneObject& b = scene.create("ok");
        // Local y points up while pointer coordinates point down, so -300 places the button at y
        // 840 on the canvas.
        b.rect().local_position = {0, -300, 0};
        b.add_component<Image>();
        b.add_component<Button>().add_listener([this] { ++ok_clicks; });
        watcher = &scene.create("menu").add_component<ShortcutWatcher>();
        step();
    }
    // The assertion ends only this helper, not the calling test, so after a failed focus the test
    // still runs on and may report further failures.
    void focus() {
        click(kCentre);
        ASSERT_TRUE(field->focused());
    }
    void type(const std::string& utf8) {
        scene.input().queue_text(utf8);
        step();
    }
    // Press and release get a frame each, so pressing the same key again counts as a new press.
    void press(Key key) {
        scene.input().queue_key(key, true);
        step();
        scene.input().queue_key(key, false);
        step();
    }

    InputField* field = nullptr;
    ShortcutWatcher* watcher = nullptr;
    std::vector<std::string> ended;
    int ok_clicks = 0;
};

struct TypingCase {
    const char* name;
    // Counted in code points; 0 means no limit.
    int limit;
    std::vector<std::string> typed;  // one queue_text each, a frame apart
    std::string expected;
    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class TypingTest : public InputFieldTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TextIsCleanedAndLimitedInCodePoints) {
    field->character_limit = GetParam().limit;
    focus();
    for (const std::string& t : GetParam().typed) type(t);
    EXPECT_EQ(field->text(), GetParam().expected);
    // The visible label must show the cleaned and limited text too, not the raw input.
    EXPECT_EQ(field->text_component->text(), GetParam().expected);
}

// With a limit of 3, "ab" then "вг" keeps only "в", and the later "д" finds no room. In the pasted
// text the control characters go before counting, so six letters and two digits fill the limit of
// 8 exactly. Some literals are split after a hex escape because a following "0" or "b" would be
// read as part of that escape.
INSTANTIATE_TEST_SUITE_P(
    Typing, TypingTest,
    testing::Values(TypingCase{"no_limit", 0, {"ab", "вг"}, "abвг"},
                    TypingCase{"cyrillic_counted_by_letter", 5, {"Привет"}, "Приве"},
                    TypingCase{"full_field_takes_no_more", 3, {"ab", "вг", "д"}, "abв"},
                    TypingCase{"four_byte_letter_is_one", 3, {"a", "\xF0\x9F\x8C\x9F", "bc"}, "a\xF0\x9F\x8C\x9F" "b"},
                    TypingCase{"paste_loses_control_characters", 8, {"Звезда\n\t2\x7F" "0"}, "Звезда20"},
                    TypingCase{"broken_sequences_dropped", 0, {"\xFF" "ok" "\xD0", "\xE2\x82"}, "ok"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, BackspaceRemovesOneCodePoint) {
    focus();
    type("aЖЁ");
    // One byte for "a" and two for each Cyrillic letter.
    ASSERT_EQ(field->text().size(), 5u);
    press(Key::Backspace);
    EXPECT_EQ(field->text(), "aЖ");
    EXPECT_EQ(field->text().size(), 3u);  // the two bytes of Ё went together
    press(Key::Backspace);
    press(Key::Backspace);
    press(Key::Backspace);  // on an empty field: nothing
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->focused());
}

TEST_F(InputFieldTest, TypingWithoutFocusChangesNothing) {
    type("lost");
    press(Key::Backspace);
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, EnterOrEscapeEndsTheEdit) {
    for (Key key : {Key::Enter, Key::Escape}) {
        SCOPED_TRACE(std::string(key_name(key)));
        // Both passes use the same field, so the results and the text of the Enter pass are
        // cleared before Escape is tried.
        ended.clear();
        field->set_text("");
        focus();
        type("Луна");
        press(key);
        EXPECT_FALSE(field->focused());
        EXPECT_EQ(ended, std::vector<std::string>{"Луна"});
        // Once the edit has ended, typed text must no longer reach the field.
        type("more");
        EXPECT_EQ(field->text(), "Луна");
    }
}

TEST_F(InputFieldTest, ClickElsewhereEndsTheEditAndStillClicksThere) {
    focus();
    click(kCentre);  // on the field itself: still editing
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(ended.empty());

    type("x");
    // Pointer y grows downwards, so +300 hits the button that SetUp placed at local y -300. This
    // single click has to do both: end the edit and press the button.
    click({kCentre.x, kCentre.y + 300});  // the OK button
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, std::vector<std::string>{"x"});
    EXPECT_EQ(ok_clicks, 1);

    focus();
    click({10, 10});  // empty space
    EXPECT_FALSE(field->focused());
    // This edit ended without any typing and is reported all the same.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, ShortcutsStayQuietWhileTheFieldHasFocus) {
    focus();
    // The key and the text it produces are queued as separate events, so the test can check both:
    // the text goes to the field while the shortcut stays silent.
    scene.input().queue_key(Key::T, true);
    scene.input().queue_text("t");
    step();
    EXPECT_EQ(field->text(), "t");
    EXPECT_TRUE(scene.input().raw_key_down(Key::T));  // the field still sees keys
    scene.input().queue_key(Key::T, false);
    step();
    // The key that ends the edit belonged to the field, not to a shortcut.
    press(Key::Escape);
    EXPECT_FALSE(field->focused());
    EXPECT_TRUE(watcher->fired.empty());

    // With the focus gone the same keys reach the watcher. Each is recorded once although press
    // runs two frames, because key_down holds only for the frame of the press.
    press(Key::T);
    press(Key::Escape);
    EXPECT_EQ(watcher->fired, (std::vector<std::string>{"T", "Escape"}));
}

TEST_F(InputFieldTest, HidingTheFieldDropsTheFocus) {
    focus();
    field->object().set_active(false);
    // Checked before any further frame, so hiding the field has to release the focus at once;
    // otherwise shortcuts would stay quiet for a field nobody can see.
    EXPECT_FALSE(scene.input().text_focused());
    press(Key::T);
    EXPECT_EQ(watcher->fired, std::vector<std::string>{"T"});
}

}  // namespace
}  // namespace gw::test
