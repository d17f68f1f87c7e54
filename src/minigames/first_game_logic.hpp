// The food catcher: five pieces of food and bombs fall, spinning, onto the
// play area; the character catches them (player_control). A bomb ends the
// game as a loss; the clock ends it as a win 59 seconds after the start.
#pragma once
#include <array>
#include <vector>

#include "minigames/minigame_logic.hpp"
#include "platform/bitmap.hpp"

namespace gw {

class FirstGame;
class PhysicsWorld;
class Text;

class FirstGameLogic : public MinigameLogic {
public:
    FirstGameLogic();
    const char* class_name() const override { return "FirstGameLogic"; }

    SceneObject* spawnFood = nullptr;  // the template, carries a FoodTemplate
    std::vector<SpritePtr> foods5, foods4, foods3, bomb;
    SceneObject* ObjParent = nullptr;
    std::array<SpritePtr, 2> NibbetStat{};  // [0] normal, [1] after a catch
    SceneObject* Nibbet = nullptr;
    FirstGame* fg = nullptr;
    Text* myscore = nullptr;
    int32_t times = 0;
    Text* timer = nullptr;
    std::array<SceneObject*, 5> fod{};
    PhysicsWorld* physics = nullptr;

    void StartGame();
    // Tags the object with a kind drawn at random and returns a picture of it.
    SpritePtr RandomToFood(SceneObject& obj);
    // Relaunches a falling object: spin, falling speed, new kind and picture.
    void FoodEdit(SceneObject& obj);
    // Moves a falling object to x from -8 to 7 and y from y_min to y_max - 1, in world units.
    void move_above(SceneObject& obj, int y_min, int y_max);

    void on_gui() override;
    MinigameMenu* shell_menu() const override;
    std::string bonus_points_text() const override { return std::to_string(score); }

protected:
    void stop_own_parts() override;
    int32_t points() const override { return score; }

private:
    Routine TimeToEnd();
    Routine SpawnFoods();
};

}  // namespace gw
