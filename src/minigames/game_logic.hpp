// The runner: the character stands at the left while the background, the
// platform strip and the barriers scroll toward it ever faster; it jumps
// over them. Each barrier it runs into costs one of its three hearts, and
// the last one ends the run as a win paying two points a second survived
// (and one at the start). The record is the best score. The physics is the
// minigames' world: the character's body, the ground, the barriers and the
// left edge's trigger.
#pragma once
#include <array>
#include <vector>

#include "minigames/minigame_logic.hpp"
#include "platform/math.hpp"

namespace gw {

class AudioSource;
class Game_Menu;
class moveobj;
class PhysicsWorld;
class Random;
class Text;
}  // namespace gw
class b2Body;
namespace gw {

class Game_Logic : public MinigameLogic {
public:
    Game_Logic();
    const char* class_name() const override { return "Game_Logic"; }

    SceneObject* mainBG = nullptr;     // the scrolling background, canvas pixels
    SceneObject* platforms = nullptr;  // the scrolling platform strip
    std::vector<SceneObject*> barrier;  // the pool; in use while shown
    float platforms_speed = 8;          // world units a second
    float bg_speed = 160;               // canvas pixels a second
    float speed_scale = 1;
    Vec3 bgTargetPos{-1920, 0, 0};
    Vec3 pltTargetPos{-29.24f, 0, 1};  // world units
    bool gameStart = false;
    Text* scoreText = nullptr;
    moveobj* player = nullptr;
    std::array<SceneObject*, 3> hp{};
    Game_Menu* FoGM = nullptr;
    std::array<AudioSource*, 2> AS{};
    SceneObject* playerTemplate = nullptr;  // carries a RunnerTemplate
    SceneObject* playerParent = nullptr;
    SceneObject* playerObj = nullptr;
    PhysicsWorld* physics = nullptr;
    b2Body* ground = nullptr;  // the character slides along it, up and down

    void StartG();
    // The jump button.
    void Jump();
    void update() override;
    void on_gui() override;

    MinigameMenu* shell_menu() const override;
    std::string bonus_points_text() const override { return std::to_string(score); }

    static constexpr Color32 k_heart{112, 0, 22, 220};
    // Seconds to the next barrier, a draw of `random` at this speed.
    static float barrier_wait(float speed_scale, Random& random);

protected:
    void stop_own_parts() override;
    int32_t points() const override { return score; }
    void update_record() override;

private:
    // The heart as the start shows it: the same icon when it is untouched,
    // else a new one in its place.
    SceneObject& restored(SceneObject& heart);
    Routine ActivateObj();
    Routine ScoreCounter();
    Routine SpeedCounter();
};

}  // namespace gw
