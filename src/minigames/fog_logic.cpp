/*
 * Runs the guessing round as a cycle. Showing the play area resets the streak and has REGame pose
 * a question and start Timer; SelectButt judges a pick and stops the clock; ContinueGame then
 * poses the next question or ends the game. They share curTimer, which is true while a question is
 * open, so a second pick on the same question does nothing.
 */
#include "minigames/fog_logic.hpp"

#include <algorithm>
#include <limits>
#include <random>

#include "catalogue/object_sprites.hpp"
#include "i18n/localized_text.hpp"
#include "minigames/fog_menu.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/animator.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
MinigameLogic::Rules guess_game_rules() {
    using O = MinigameLogic::Outcome;
    using S = new_savescript;
    return {.game = "Guess game",
            .outcomes = {O::Win, O::Quit},
            .win_saves = {&S::SaveFoGLRecord, &S::SaveFoGL, &S::SaveStatistics, &S::SaveCountGames, &S::SaveBucks},
            .writes = {true, false, false},
            .reward_save = &S::SaveFoGLRew};
}

LocalizedText* label_of(SceneObject& button) {
    return button.child_count() ? button.child(0).get_component<LocalizedText>() : nullptr;
}
}  // namespace

FoG_Logic::FoG_Logic() : MinigameLogic(guess_game_rules()) {
    // Here score is the points for one right answer, not a running total: a streak of 3 makes 33.
    score = 11;
    record = 1;
}

MinigameMenu* FoG_Logic::shell_menu() const { return FoGM; }

size_t FoG_Logic::button_count() const { return select_buttons ? select_buttons->child_count() : 0; }

// The first four questions get 5 seconds; the fourth right answer comes in with a strike of 3 and
// cuts the fifth question to 4.
int32_t FoG_Logic::clock_after(int32_t strike) {
    if (strike <= 2) return 5;
    if (strike <= 5) return 4;
    if (strike <= 8) return 3;
    if (strike <= 11) return 2;
    return 1;
}

void FoG_Logic::awake() {
    if (!animator) animator = object().get_component<Animator>();
}

void FoG_Logic::on_enable() {
    // REGame indexes tObj and others without checks, so a pool too small must be turned away here
    // too.
    if (!can_play()) return;  // the menu refuses the start
    begin_game();
    strike = 0;
    times = 5;
    REGame();
}

void FoG_Logic::REGame() {
    currentIDchar = services().random->Range(0, int(tObj.size()));
    currentID = services().random->Range(0, int(button_count()));
    const ObjectSprites* right = tObj[size_t(currentIDchar)]->get_component<ObjectSprites>();
    if (currentImage) currentImage->sprite = right ? right->charact : nullptr;
    if (currentLabel) currentLabel->set_text("???");
    // A generator of its own, seeded from the game's: a seeded run asks the same.
    std::mt19937 gen(uint32_t(services().random->Range(0, std::numeric_limits<int>::max())));
    std::vector<std::pair<uint32_t, SceneObject*>> keyed;
    for (SceneObject* item : tObj) keyed.emplace_back(gen(), item);
    // Sorting by random keys shuffles the items. Only the keys are compared: ties settled by
    // pointer could differ from run to run.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SceneObject*> others;
    for (const auto& [key, item] : keyed)
        if (item != tObj[size_t(currentIDchar)]) others.push_back(item);
    for (size_t i = 0; i < button_count(); ++i) {
        // others is read by button number, so one entry goes unused: with four buttons and
        // currentID 1, the wrong names are others 0, 2 and 3. That takes four others, hence the
        // extra item can_play asks for.
        const SceneObject* item = int32_t(i) == currentID ? tObj[size_t(currentIDchar)] : others[i];
        const ObjectSprites* d = item->get_component<ObjectSprites>();
        if (LocalizedText* label = label_of(select_buttons->child(i)); label && d) label->Key(d->key());
    }
    curTimer = true;
    start_routine(Timer());
}

Routine FoG_Logic::Timer() {
    for (;;) {
        // Waits before it counts, so a clock of 5 lasts five full seconds.
        co_await wait_seconds(1);
        if (!curTimer) co_return;
        if (times <= 0) co_return;
        --times;
        if (times == 0) {
            curTimer = false;
            StopGame(0);
            co_return;
        }
    }
}

void FoG_Logic::SelectButt(int InID) {
    // Only an open question takes a pick: not during the reveal, nor after the end.
    if (!curTimer || !playing() || InID < 0 || size_t(InID) >= button_count()) return;
    currentAnswer = InID == currentID;
    const Text* picked = select_buttons->child(size_t(InID)).get_component_in_children<Text>(true);
    if (currentLabel && picked) currentLabel->set_text(picked->text());
    if (animator) {
        animator->SetBool("Answer", currentAnswer);
        animator->SetBool("Ready", true);
    }
    // Closes the question and cancels Timer, so the clock stands still until ContinueGame.
    curTimer = false;
    stop_all_routines();
}

void FoG_Logic::ContinueGame() {
    if (!playing()) return;
    if (currentAnswer) {
        // Set before REGame starts Timer, which would quit on a clock of zero.
        times = clock_after(strike);
        REGame();
        ++strike;
    } else {
        StopGame(0);
    }
    if (animator) animator->SetBool("Ready", false);
}

void FoG_Logic::update() {
    const Key keys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4};
    // With two keys in one frame the lower number wins, as its pick closes the question.
    for (int i = 0; i < 4; ++i)
        if (scene().input().key_down(keys[i])) SelectButt(i);
}

// The level is one above the streak, as in the lvl label: 4 right answers reach level 5.
void FoG_Logic::update_record() { record = std::max(record, strike + 1); }

void FoG_Logic::stop_own_parts() {
    curTimer = false;
    stop_all_routines();
    if (animator) animator->SetBool("Ready", false);
}

void FoG_Logic::on_gui() {
    if (tScore) tScore->set_text("Score: " + std::to_string(int64_t(strike) * score));
    if (lvl) lvl->set_text("lvl: " + std::to_string(strike + 1));
    if (tTime) tTime->set_text(std::to_string(times));
}

}  // namespace gw
