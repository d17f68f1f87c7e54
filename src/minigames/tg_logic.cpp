/*
 * Runs a card memory game from the deal to the last pair. Enabling the component deals the cards
 * and starts the bonus clock. Key presses go through isClick, which turns a card and, on the
 * second one, raises StopPanel and schedules CheckCompare; that keeps the pair open or turns both
 * back, then lowers the panel. isSecond and cur_card carry the current try between these calls.
 */
#include "minigames/tg_logic.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

#include "minigames/card_set.hpp"
#include "minigames/tg_menu.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/audio_source.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
MinigameLogic::Rules card_memory_rules() {
    using O = MinigameLogic::Outcome;
    using S = new_savescript;
    return {.game = "Card memory",
            .outcomes = {O::Win, O::Quit},
            .win_saves = {&S::SaveStatistics, &S::SaveTGL, &S::SaveCountGames, &S::SaveBucks},
            .writes = {true, false, false},
            .reward_save = &S::SaveTGLRew};
}

// Orders the entries by one random key each.
template <class T>
void order_by_keys(std::vector<T>& items, std::mt19937& gen) {
    // Only the keys are compared, so T needs no ordering of its own. Equal keys keep their earlier
    // order, which makes the result depend only on the generator and the starting order.
    std::vector<std::pair<uint32_t, T>> keyed;
    for (T& item : items) keyed.emplace_back(gen(), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

// The cover is the Image on the card's first child; the face is the Image on the card itself.
Image* cover_of(SceneObject* card) {
    return card && card->child_count() > 0 ? card->child(0).get_component<Image>() : nullptr;
}
}  // namespace

TG_Logic::TG_Logic() : MinigameLogic(card_memory_rules()) {}

MinigameMenu* TG_Logic::shell_menu() const { return TGM; }

std::string TG_Logic::bonus_points_text() const {
    return "(" + std::to_string(score) + " + " + std::to_string(times) + ")";
}

void TG_Logic::awake() { register_handler("CheckCompare", [this] { CheckCompare(); }); }

void TG_Logic::on_enable() { StartGame(); }

void TG_Logic::StartGame() {
    begin_game();
    // A generator of its own, seeded from the game's: a seeded run deals the same cards.
    std::mt19937 gen(uint32_t(services().random->Range(0, std::numeric_limits<int>::max())));
    std::vector<int32_t> pairs(marray.begin(), marray.end());
    // marray is reordered in place, so each deal shuffles the previous one; every number still
    // occurs twice. The pictures are shuffled separately, which changes the picture behind each
    // number. If there are more than nine, those after the ninth sit this game out.
    order_by_keys(pairs, gen);
    std::copy(pairs.begin(), pairs.end(), marray.begin());
    order_by_keys(allsprites, gen);
    isSecond = false;
    times = 80;
    toend = 0;
    score = 0;
    cur_card = {};
    for (size_t i = 0; i < k_cards; ++i) {
        SceneObject* card = cards[i];
        card_set* set = card ? card->get_component<card_set>() : nullptr;
        if (!set) continue;
        const int32_t p = marray[i];
        set->isActive = false;
        // A fill of 1 hides the face and 0 shows it, so turn(card, 1, 0) opens a card and
        // turn(card, 0, 1) closes it.
        if (Image* cover = cover_of(card)) cover->fill_amount = 1;
        if (Image* face = card->get_component<Image>())
            face->sprite = size_t(p) < allsprites.size() ? allsprites[size_t(p)] : nullptr;
        set->card_id = p;
    }
    highlighted = 0;
    place_highlight();
    start_routine(BonusTime());
}

// Takes the first point before its first wait, so 80 becomes 79 at once and 0 comes after 79
// waits. It ends there, so the bonus never goes below zero.
Routine TG_Logic::BonusTime() {
    for (;;) {
        if (times <= 0) co_return;
        --times;
        if (times == 0) co_return;
        co_await wait_seconds(1);
    }
}

// Cards of a found pair are ignored through isActive. The first card of a try is not active yet,
// so a second tap on it is caught by the comparison with cur_card[0] and the try stays open.
void TG_Logic::isClick(SceneObject* card) {
    card_set* set = card ? card->get_component<card_set>() : nullptr;
    if (!set || set->isActive) return;
    if (!isSecond) {
        isSecond = true;
        cur_card[0] = card;
        turn(card, 1, 0);
        play_flip(0);
        return;
    }
    if (card == cur_card[0]) return;
    MinigameMenu::show(StopPanel, true);
    isSecond = false;
    cur_card[1] = card;
    turn(card, 1, 0);
    play_flip(1);
    // The delay outlasts the 0.3 s turn, leaving the second picture in view for a moment before
    // the cards are compared.
    invoke("CheckCompare", 0.5);
}

void TG_Logic::CheckCompare() {
    card_set* a = cur_card[0] ? cur_card[0]->get_component<card_set>() : nullptr;
    card_set* b = cur_card[1] ? cur_card[1]->get_component<card_set>() : nullptr;
    if (a && b && cur_card[0] != cur_card[1] && a->card_id == b->card_id) {
        a->isActive = true;
        b->isActive = true;
        ++toend;
        score += 8;
        // The points are added before the game stops, so the ninth pair counts: nine pairs make
        // 72, plus the seconds left in times.
        if (toend == 9) StopGame(0);
        MinigameMenu::show(StopPanel, false);
        return;
    }
    turn(cur_card[0], 0, 1);
    turn(cur_card[1], 0, 1);
    MinigameMenu::show(StopPanel, false);
}

void TG_Logic::play_flip(size_t source) {
    if (!AS[source]) return;
    AS[source]->clip = AC;
    AS[source]->play();
}

void TG_Logic::turn(SceneObject* card, float from, float to) {
    if (card) start_routine(OpenAnim(card, from, to, 0.3f));
}

// Moves the cover's fill in equal steps, one a frame. At 60 frames a second, 0.3 s gives k = 18:
// 19 values with 18 waits between them, the last exactly `to`. When k is 0 the end value is set at
// once.
Routine TG_Logic::OpenAnim(SceneObject* n, float from, float to, float duration) {
    Image* cover = cover_of(n);
    if (!cover) co_return;
    const int k = int(duration * float(scene().time().target_frame_rate));
    for (int i = 0; i <= k; ++i) {
        const float t = k > 0 ? float(i) / float(k) : 1.f;
        cover->fill_amount = from + (to - from) * t;
        if (i < k) co_await next_frame();
    }
}

void TG_Logic::update() {
    // Keys are taps too: none reach the cards while a try is compared.
    if (StopPanel && StopPanel->active_self()) return;
    const Input& in = scene().input();
    const size_t rows = k_cards / k_columns;
    size_t col = highlighted % k_columns, row = highlighted / k_columns;
    // The columns are added before subtracting because size_t cannot go below zero: from column 0,
    // (0 + 6 - 1) % 6 wraps to 5. Rows wrap the same way among three.
    if (in.key_down(Key::Left)) col = (col + k_columns - 1) % k_columns;
    if (in.key_down(Key::Right)) col = (col + 1) % k_columns;
    if (in.key_down(Key::Up)) row = (row + rows - 1) % rows;
    if (in.key_down(Key::Down)) row = (row + 1) % rows;
    if (row * k_columns + col != highlighted) {
        highlighted = row * k_columns + col;
        place_highlight();
    }
    // An empty slot in cards is harmless here, as isClick ignores a null card.
    if (in.key_down(Key::Space) || in.key_down(Key::Enter)) isClick(cards[highlighted]);
}

void TG_Logic::place_highlight() {
    if (!Highlight || !cards[highlighted]) return;
    Highlight->transform().local_position = cards[highlighted]->transform().local_position;
}

// Cancelling CheckCompare also cancels the call that would lower StopPanel, so the panel is hidden
// here; left up, it would keep update from reading keys.
void TG_Logic::stop_own_parts() {
    stop_all_routines();
    cancel_invoke("CheckCompare");
    MinigameMenu::show(StopPanel, false);
}

void TG_Logic::on_gui() {
    // The shown score already includes the remaining bonus, so it drops by one with each tick and
    // rises by 8 with each pair.
    if (myscore) myscore->set_text("Score: " + std::to_string(times + score));
    if (timer) timer->set_text(std::to_string(times));
}

}  // namespace gw
