// The guess game: a collectible's picture and four answer buttons with
// names; the right one before the answer clock runs out asks the next
// question, on a shorter clock as the streak grows. A wrong pick or an
// empty clock ends the game, always a win, paying the streak times the
// points per answer. The record is the best level reached. Keys 1 to 4
// pick an answer.
#pragma once
#include <vector>

#include "minigames/minigame_logic.hpp"

namespace gw {

class Animator;
class FoG_Menu;
class Image;
class Text;

class FoG_Logic : public MinigameLogic {
public:
    FoG_Logic();
    const char* class_name() const override { return "FoG_Logic"; }

    std::vector<SceneObject*> tObj;  // the items, each with its descriptor
    Image* currentImage = nullptr;
    SceneObject* select_buttons = nullptr;
    int32_t currentIDchar = 0;
    int32_t currentID = 0;
    Text* currentLabel = nullptr;
    bool currentAnswer = false;
    Animator* animator = nullptr;  // taken from this object at scene start unless set
    Text* tScore = nullptr;
    Text* lvl = nullptr;
    Text* tTime = nullptr;
    int32_t strike = 0;
    int32_t times = 0;
    bool curTimer = false;  // the answer clock runs
    FoG_Menu* FoGM = nullptr;

    void awake() override;
    // Each showing of the play area starts a game.
    void on_enable() override;
    void update() override;
    void on_gui() override;

    void REGame();
    void SelectButt(int InID);
    void ContinueGame();
    // Whether the pool fills every button: a right name and distinct wrong ones.
    bool can_play() const { return tObj.size() >= button_count() + 1; }
    size_t button_count() const;
    // The clock of the question after a right answer, by the streak before it.
    static int32_t clock_after(int32_t strike);

    MinigameMenu* shell_menu() const override;
    std::string bonus_points_text() const override { return std::to_string(points()); }

protected:
    void stop_own_parts() override;
    int32_t points() const override { return strike * score; }
    void update_record() override;

private:
    Routine Timer();
};

}  // namespace gw
