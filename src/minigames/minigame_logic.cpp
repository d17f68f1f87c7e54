/*
 * Takes a minigame from its end to its payout and saves. `begin_game` arms `StopGame`, which maps
 * the code to an outcome, stops the game's own parts, reads the points once and hands them to
 * `win` or `loss`. Whatever the outcome, the one-time reward and the interstitial count follow.
 * `totalscore` links these steps: wins and losses raise it, and both the multiplier and the reward
 * depend on it.
 */
#include "minigames/minigame_logic.hpp"

#include <algorithm>
#include <limits>

#include "engine/bucks.hpp"
#include "links/interstitial_link.hpp"
#include "minigames/minigame_menu.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/log.hpp"
#include "platform/preferences.hpp"
#include "platform/saturating.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
void set_child_text(SceneObject* panel, size_t child, const std::string& text) {
    if (!panel || child >= panel->child_count()) return;
    if (Text* t = panel->child(child).get_component_in_children<Text>(true)) t->set_text(text);
}

// Points times multiplier: a total near the 32-bit limit pays the most the
// wallet can hold, never a wrapped, negative amount.
int32_t payout_of(int32_t points, int32_t mult) {
    // Negative points count as 0. 20,000,000 points at 200 make 4,000,000,000, which fits in 64
    // bits and is then cut to 2,147,483,647.
    const int64_t full = int64_t(std::max(points, 0)) * int64_t(mult);
    return int32_t(std::min<int64_t>(full, std::numeric_limits<int32_t>::max()));
}
}  // namespace

// Integer division makes this a staircase of one step per 75 points: a total of 0 gives 75, 150
// gives 77 and 9374 gives 199. From 9375 on it stays at 200.
int32_t MinigameLogic::multiplier(int32_t total) {
    if (total > k_reward_total - 1) return 200;
    return total / 75 + 75;
}

SceneObject* MinigameLogic::win_panel() const {
    const MinigameMenu* m = shell_menu();
    return m ? m->youwin : nullptr;
}

void MinigameLogic::begin_game() { m_playing = true; }

void MinigameLogic::StopGame(int code) {
    if (!m_playing) {
        services().log->write(std::string(m_rules.game) + ": the game has ended already; its second end (code " +
                              std::to_string(code) + ") is not counted");
        return;
    }
    // Cleared before any of the steps below, so a further call made while they run is turned away
    // too.
    m_playing = false;
    Outcome outcome = Outcome::Quit;
    // The sign is tested before the cast, which would make a negative code a huge index.
    if (code >= 0 && size_t(code) < m_rules.outcomes.size()) {
        outcome = m_rules.outcomes[size_t(code)];
    } else {
        services().log->write(std::string(m_rules.game) + ": no outcome " + std::to_string(code) +
                              "; the game ends as quit");
    }

    // Must come before `points` is read below, so an override may stop clocks and objects but has
    // to leave the points intact.
    stop_own_parts();
    MinigameMenu* m = shell_menu();
    if (m) {
        MinigameMenu::show(m->menu, true);
        MinigameMenu::show(m->gamee, false);
    }
    const int32_t p = points();
    switch (outcome) {
        case Outcome::Win:
            win(p);
            break;
        case Outcome::Loss:
            loss(p);
            break;
        case Outcome::Quit:
            if (m) m->play(1);
            run_saves(m_rules.quit_saves);
            break;
    }
    // The enum's order is the index: win 0, loss 1, quit 2. With `write_last` the file is written
    // after the reward and the interstitial count, so one write takes in both.
    const bool writes = m_rules.writes[size_t(outcome)];
    if (writes && !m_rules.write_last) write_file();
    one_time_reward();
    count_for_interstitial();
    if (m_rules.write_last) write_file();
}

void MinigameLogic::win(int32_t p) {
    MinigameMenu* m = shell_menu();
    MinigameMenu::show(m ? m->youwin : nullptr, true);
    MinigameMenu::show(AdButton, true);
    // The game's own points count toward the multiplier that pays them.
    totalscore = saturating_add(totalscore, p);
    if (m) m->play(10);
    // Read after the total has grown: 100 points on a total of 9300 make 9400, so they are paid at
    // 200 rather than 199.
    const int32_t mult = Mult();
    set_child_text(m ? m->youwin : nullptr, 1, "Score: " + std::to_string(p));
    set_child_text(m ? m->youwin : nullptr, 2,
                   bonus_points_text() + " * " + std::to_string(mult) + " = " + std::to_string(int64_t(p) * mult));
    m_last_payout = payout_of(p, mult);
    credit(m_last_payout);
    if (MFD) raise_counter(MFD->minigames_complete);
    if (stat) {
        raise_counter(stat->countminigames);
        stat->gleamstonesfromminigames = saturating_add(stat->gleamstonesfromminigames, m_last_payout);
    }
    // The record is raised before the win's saves run, so they find the new value.
    update_record();
    run_saves(m_rules.win_saves);
}

void MinigameLogic::loss(int32_t p) {
    MinigameMenu* m = shell_menu();
    // Counted toward the multiplier although nothing is paid.
    totalscore = saturating_add(totalscore, p);
    MinigameMenu::show(m ? m->youlose : nullptr, true);
    if (MFD) raise_counter(MFD->minigames_complete);
    if (stat) raise_counter(stat->countminigames);
    run_saves(m_rules.loss_saves);
}

// `surp` makes this a single payment. It is set before `reward_save` runs, because that step saves
// the game's copy of it. Unless `write_last` is set, the file is written here even for an outcome
// that `writes` leaves out.
void MinigameLogic::one_time_reward() {
    if (surp || totalscore < k_reward_total) return;
    credit(k_one_time_reward);
    if (NSS) NSS->SaveBucks();
    surp = true;
    if (NSS) (NSS->*m_rules.reward_save)();
    if (!m_rules.write_last) write_file();
}

// Without a menu or a wallet the amount is dropped silently, though `m_last_payout` still holds it
// after a win.
void MinigameLogic::credit(int32_t amount) {
    MinigameMenu* m = shell_menu();
    if (!m || !m->bb) return;
    if (m_rules.credits_quietly) m->bb->gleamstones = saturating_add(m->bb->gleamstones, amount);
    else m->bb->AddGleamstones(amount);
}

// Shows an interstitial at every third game end, counting 0, 1, 2 and back to 0. A stored count
// overrides the field, and the count goes round even when `ads` is null.
void MinigameLogic::count_for_interstitial() {
    Preferences& prefs = *services().prefs;
    int32_t c = gamescount;
    if (prefs.HasKey(k_games_key)) {
        gamescount = prefs.GetInt(k_games_key);
        c = gamescount;
    }
    // A count the game never stores (a hand-edited preference) would never
    // reach the third end again: it starts over.
    if (c < 0 || c > 2) {
        services().log->write(std::string("Preferences: \"") + k_games_key + "\" holds " + std::to_string(c) +
                              ", not 0 to 2; the count of game ends starts again from 0");
        // The branch below then stores 1, so this end counts as the first of a new three.
        c = 0;
    }
    if (c == 2) {
        if (ads) ads->ShowInterstitial();
        prefs.SetInt(k_games_key, 0);
        gamescount = 0;
    } else {
        prefs.SetInt(k_games_key, c + 1);
        gamescount = c + 1;
    }
}

void MinigameLogic::run_saves(const std::vector<SaveStep>& steps) {
    // Without a save object no step runs; otherwise the order of the list is the order of the
    // saves.
    if (!NSS) return;
    for (SaveStep s : steps) (NSS->*s)();
}

void MinigameLogic::write_file() {
    if (NSS) NSS->SaveInFile();
}

}  // namespace gw
