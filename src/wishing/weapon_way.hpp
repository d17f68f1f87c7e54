// The weapon path section of weapon banners with a path: the player picks
// one of the banner's two featured five-star weapons as the target, sees
// it with its path points, or gives it up. It writes the banner's path
// entries in the drop engine, saves them and has the hub redraw its box.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/behaviour.hpp"

namespace gw {

class audioManager;
class droplogic;
class PathBoxHub;
class SaveStoreLink;
class SceneObject;
class Text;
class Toggle;
struct BannerSelection;

// "<color=#F38F00>n</color>/2": the points towards the target, in the
// section and in the hub's path box alike.
std::string path_points_text(int32_t toway);

class WeaponWay : public Behaviour {
public:
    droplogic* dl = nullptr;
    PathBoxHub* mau = nullptr;
    SceneObject* weaponwayselect = nullptr;  // the section panel
    // The chosen-target view: child 0 the target's image (its child 0 the
    // name label), child 1 the points label.
    SceneObject* selected = nullptr;
    // The choice view: child 0 holds one entry per candidate, each with
    // child 0 an image and child 1 a name label.
    SceneObject* select = nullptr;
    BannerSelection* wishscript = nullptr;
    SceneObject* backgrounds = nullptr;  // child 0 shown while a target is chosen
    std::array<Text*, 2> weapname{};     // the highlighted candidate's name, one shown
    std::array<Toggle*, 2> weap{};       // the candidate toggles; their wiring calls selectt
    int32_t selweap = 0;                 // the highlighted candidate
    audioManager* am = nullptr;
    SaveStoreLink* NSS = nullptr;  // null: nothing is saved

    // Esc closes the section while it is shown.
    void awake() override;
    const char* class_name() const override { return "WeaponWay"; }

    void opensection();
    void closesection();
    void selectt(int32_t klk);
    void detectselect();
    void exitselect();

private:
    // The current banner index, or -1 when there is none to work on.
    int banner() const;
    // Candidate i of the current banner: entry i of its fivestar pool.
    SceneObject* candidate(int32_t i) const;
    SceneObject& entry(size_t i) const;
    void show_target_view(bool target);
    void fill_target(int b);
    void fill_choice();
    void unbind_choice();
    void reset_toggles();
    void play(int sound);
};

}  // namespace gw
