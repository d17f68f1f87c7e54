// The card memory: eighteen cards hide nine pairs of pictures; two are
// turned at a time, a pair stays open and scores 8, a mismatch turns back.
// The bonus clock counts from 80 to 0 and adds what is left to the points
// when the ninth pair is found. Keyboard: the arrows move a highlight over
// the cards, Space or Enter turns the highlighted one.
#pragma once
#include <array>
#include <vector>

#include "minigames/minigame_logic.hpp"
#include "platform/bitmap.hpp"
#include "platform/sound_clip.hpp"

namespace gw {

class AudioSource;
class TG_Menu;
class Text;

class TG_Logic : public MinigameLogic {
public:
    static constexpr size_t k_cards = 18;
    static constexpr size_t k_columns = 6;

    TG_Logic();
    const char* class_name() const override { return "TG_Logic"; }

    std::vector<SpritePtr> allsprites;  // at least nine
    std::array<int32_t, k_cards> marray{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
    std::array<SceneObject*, k_cards> cards{};
    bool isSecond = false;
    std::array<SceneObject*, 2> cur_card{};
    int32_t toend = 0;
    Text* myscore = nullptr;
    int32_t times = 0;
    Text* timer = nullptr;
    SceneObject* StopPanel = nullptr;
    TG_Menu* TGM = nullptr;
    std::array<AudioSource*, 2> AS{};
    SoundClipPtr AC;
    SceneObject* Highlight = nullptr;  // the keyboard's frame over a card
    size_t highlighted = 0;

    // Each showing of the play area starts a new game.
    void on_enable() override;
    void awake() override;
    void update() override;
    void on_gui() override;

    void StartGame();
    void isClick(SceneObject* card);
    void CheckCompare();
    MinigameMenu* shell_menu() const override;
    std::string bonus_points_text() const override;

protected:
    void stop_own_parts() override;
    int32_t points() const override { return score + times; }

private:
    Routine BonusTime();
    Routine OpenAnim(SceneObject* n, float from, float to, float duration);
    void turn(SceneObject* card, float from, float to);
    void play_flip(size_t source);
    void place_highlight();
};

}  // namespace gw
