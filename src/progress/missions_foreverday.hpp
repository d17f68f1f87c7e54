// The daily missions: three targets a mission day (50 wishes, one
// five-star copy, three minigames) and a fourth step done from the start,
// shown out of 4; with all done, 50000 Gleamstones once a mission day. The
// mission day is a calendar date in the save record; it moves to today at
// a start on a later date, and progress is counted from the totals the day
// began with.
#pragma once
#include <array>
#include <cstdint>

#include "links/missions_link.hpp"
#include "links/store_links.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class audioManager;
class bucks;
class Collection;
class droplogic;
class InterstitialLink;
class new_savescript;
class SceneObject;
class statistics;
class Text;

class missions_foreverday : public Behaviour, public MissionDay, public MissionsLink {
public:
    static constexpr int32_t pulls_target = 50;
    static constexpr int32_t fivestar_target = 1;
    static constexpr int32_t minigames_target = 3;
    static constexpr int32_t steps = 4;
    static constexpr int32_t reward = 50000;

    gw::Collection* Collection = nullptr;
    droplogic* DL = nullptr;
    bucks* bb = nullptr;
    std::array<Text*, 3> ProgressComplete{};  // wishes, five-star, minigames
    SceneObject* MissionsMainObject = nullptr;  // child 0 the backdrop, child 1 the window
    int32_t Complete = 1;
    int32_t fivestar_complete = 0;
    int32_t pulls_complete = 0;
    new_savescript* NSS = nullptr;
    SceneObject* RewAlreadyTaken = nullptr;
    SceneObject* RewNotTaken = nullptr;
    Text* current_complete = nullptr;
    audioManager* am = nullptr;
    SceneObject* takeRewButton = nullptr;
    // The reward is counted among the Gleamstones from other sources.
    statistics* stat = nullptr;
    InterstitialLink* ads = nullptr;  // null: the reward shows no advertisement
    // What a finished target shows instead of its count: the text of
    // completed_key in the player's language on a label that carries a
    // localised label, else completed_text.
    static constexpr const char* completed_text = "Completed";
    static constexpr const char* completed_key = "MissionCompleted";

    // The day check's delayed step is named before the panel is first shown.
    missions_foreverday();
    // Each showing measures and shows the progress.
    void on_enable() override;
    const char* class_name() const override { return "missions_foreverday"; }

    void SetData() override;
    void CollectionInformationForToday();
    void CheckMissions();
    void UpdateTexts();
    void TotalComplete();
    void TakeRew();
    void openandclose(int cases);

    // Wishes made: the first 100 banner slots only.
    int32_t wishes_made() const;
    int32_t fivestar_owned() const;
};

}  // namespace gw
