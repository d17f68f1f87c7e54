// What the four minigame logics share: the multiplier, and the end of a
// game, `StopGame`, which pays the win, counts the game for the missions
// and the statistics, pays the one-time total-score reward, counts game
// ends for interstitials and saves. A game differs from the others only in
// its rules (the table below) and in four small steps it overrides.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "links/minigame_bonus_link.hpp"
#include "links/store_links.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class InterstitialLink;
class MinigameMenu;
class new_savescript;
class SceneObject;

class MinigameLogic : public Behaviour, public MinigameScores, public MinigameBonusLink {
public:
    enum class Outcome { Win, Loss, Quit };
    using SaveStep = void (new_savescript::*)();
    // A game's part of the shared end, as data.
    struct Rules {
        const char* game;                 // names the game in log lines
        std::vector<Outcome> outcomes;    // by outcome code
        std::vector<SaveStep> win_saves;  // copied into the record, in order
        std::vector<SaveStep> loss_saves{};
        std::vector<SaveStep> quit_saves{};
        std::array<bool, 3> writes{};     // whether the file is written, by outcome
        SaveStep reward_save;             // the game's own copy of `surp`
        // The food catcher writes the file once, as the very last step;
        // the others after the win's saves and again after the reward.
        bool write_last = false;
        // The runner puts its payouts straight into the wallet's field: the
        // wallet's display shows them at its next change notification.
        bool credits_quietly = false;
    };

    static constexpr int32_t k_reward_total = 9375;   // where the multiplier reaches its cap
    static constexpr int32_t k_one_time_reward = 700000;
    static constexpr const char* k_games_key = "gamescount";

    explicit MinigameLogic(Rules rules) : m_rules(std::move(rules)) {}

    int32_t score = 0;
    int32_t gamescount = 0;
    SceneObject* AdButton = nullptr;
    MissionDay* MFD = nullptr;           // null until the daily missions are in the scene
    StatisticsTotals* stat = nullptr;    // null until the statistics are
    new_savescript* NSS = nullptr;
    InterstitialLink* ads = nullptr;     // null: no interstitial is asked for

    static int32_t multiplier(int32_t total);
    int32_t Mult() const { return multiplier(totalscore); }

    // Ends the running game with an outcome code. A second end of the same
    // game (a bomb in the frame the clock runs out) is logged and ignored.
    void StopGame(int code);
    bool playing() const { return m_playing; }
    // What the last win paid, for the ad bonus.
    int32_t last_payout() const { return m_last_payout; }

    virtual MinigameMenu* shell_menu() const = 0;

    // What the ad bonus reads of the win on the panel.
    int32_t bonus_points() const override { return points(); }
    int32_t bonus_multiplier() const override { return Mult(); }
    SceneObject* win_panel() const override;
    SceneObject* ad_button() const override { return AdButton; }

protected:
    // Called by a game's start: from here a game end counts.
    void begin_game();
    // Step 1: stop the game's own routines, objects and clocks.
    virtual void stop_own_parts() = 0;
    // The points that the multiplier multiplies; the formula line writes
    // them as bonus_points_text says.
    virtual int32_t points() const = 0;
    // The best result, for the games that keep one.
    virtual void update_record() {}

private:
    void win(int32_t p);
    void loss(int32_t p);
    void one_time_reward();
    void count_for_interstitial();
    void credit(int32_t amount);
    void run_saves(const std::vector<SaveStep>& steps);
    void write_file();

    Rules m_rules;
    bool m_playing = false;
    int32_t m_last_payout = 0;
};

}  // namespace gw
