/*
 * Runs a mission day by comparing running totals with the totals held at its start. SetData
 * compares the stored date with the clock and either goes on with the stored day or clears the
 * progress and asks for new starting totals half a second later. Each showing measures, writes the
 * plain counts, then marks finished targets; that order matters, because the last step adds to the
 * Complete that the first resets and overwrites labels the second wrote. TakeRew relies on that
 * Complete and on isTakenRew to pay once a day.
 */
#include "progress/missions_foreverday.hpp"

#include <cstdio>
#include <string>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "i18n/localized_text.hpp"
#include "links/interstitial_link.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/button.hpp"
#include "platform/clock.hpp"
#include "platform/image.hpp"
#include "platform/log.hpp"
#include "platform/saturating.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "progress/statistics.hpp"
#include "ui/audio_manager.hpp"
#include "ui/kinetra.hpp"

namespace gw {

namespace {
constexpr float kSlide = 0.3f;
constexpr Vec3 kAway{-960, 0, 0}, kHome{0, 0, 0};
constexpr Color32 kClear{0, 0, 0, 0}, kDim{0, 0, 0, 100};

// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
int64_t day_number(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Taking 399 off a negative year makes the division round down: year -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March, from 0; the 153/5 step follows the 31 and 30 day months, so 1 January
    // gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01. That date gives
    // era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

std::string date_text(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

std::string progress_text(int32_t done, int32_t target) {
    return std::to_string(done) + "/" + std::to_string(target);
}

// A target's label shows its count, or once the target is met the
// completed text, through the label's localised label where it has one.
void show_count(Text* label, int32_t done, int32_t target) {
    if (!label) return;
    if (auto* localized = label->object().get_component<LocalizedText>()) localized->Key("");
    label->set_text(progress_text(done, target));
}

void show_completed(Text* label) {
    if (!label) return;
    if (auto* localized = label->object().get_component<LocalizedText>())
        localized->Key(missions_foreverday::completed_key);
    else
        label->set_text(missions_foreverday::completed_text);
}
}  // namespace

missions_foreverday::missions_foreverday() {
    // SetData passes this same name to invoke, so the two strings have to be changed together.
    register_handler("CollectionInformationForToday", [this] { CollectionInformationForToday(); });
}

void missions_foreverday::on_enable() {
    CheckMissions();
    UpdateTexts();
    TotalComplete();
}

// Gives 0 without a drop engine. The index is not checked, so countpulls must hold at least
// counted_banners entries.
int32_t missions_foreverday::wishes_made() const {
    int32_t sum = 0;
    if (DL)
        for (int b = 0; b < statistics::counted_banners; ++b) sum = saturating_add(sum, DL->countpulls[size_t(b)]);
    return sum;
}

// Adds copies, not distinct items: two five-stars owned 3 and 2 times give 5, so another copy of
// an owned item meets the target too.
int32_t missions_foreverday::fivestar_owned() const {
    int32_t sum = 0;
    if (Collection)
        for (const SceneObject* item : Collection->collect)
            if (item && (item->tag() == "5star_character" || item->tag() == "5star_weapon"))
                if (const ObjectSprites* d = item->get_component<ObjectSprites>()) sum = saturating_add(sum, d->sum);
    return sum;
}

void missions_foreverday::SetData() {
    if (NSS) NSS->LoadCurrentData();
    Log& log = *services().log;
    log.write("Mission day " + date_text(currentData));
    const LocalTime now = services().clock->now();
    // Whole calendar dates are compared, not hours: from 31 January to 1 February is 1, even
    // minutes after midnight.
    const int64_t days = day_number(now.year, now.month, now.day) -
                         day_number(currentData.year, currentData.month, currentData.day);
    if (days < 1) {
        // A stored day ahead of the clock (the clock set back, or a day far off) goes on.
        if (days < 0)
            log.write("The mission day " + date_text(currentData) + " lies after today, " + date_text(now) +
                      ": it goes on until a start on a later date");
        if (NSS) NSS->LoadForTodayMissions();
        log.write("All ok");
        return;
    }
    // From here a new day begins. The progress, the taken flag and the date change together,
    // before the store is told to save them.
    fivestar_complete = 0;
    minigames_complete = 0;
    pulls_complete = 0;
    isTakenRew = false;
    currentData = LocalTime{now.year, now.month, now.day};
    if (NSS) {
        NSS->SaveCountGames();
        NSS->SaveTakeRewMission();
        NSS->SaveCurrentData();
    }
    // The starting totals keep their earlier values until this named step replaces them.
    invoke("CollectionInformationForToday", 0.5);
}

// Makes the present totals the day's zero point: with 1230 wishes made so far, the target of 50 is
// met at 1280. Minigames start from 0 because SetData has cleared their count as well.
void missions_foreverday::CollectionInformationForToday() {
    pulls_fortoday = wishes_made();
    fivestar_fortoday = fivestar_owned();
    minigames_fortoday = 0;
    if (NSS) NSS->SaveForTodayMissions();
}

// Measures the two totals that can be recounted; the minigame count stays as it is. Complete goes
// back to 1, the step done from the start, or each showing would add the finished targets again.
void missions_foreverday::CheckMissions() {
    pulls_complete = wishes_made();
    fivestar_complete = fivestar_owned();
    Complete = 1;
}

void missions_foreverday::UpdateTexts() {
    show_count(ProgressComplete[0], saturating_sub(pulls_complete, pulls_fortoday), pulls_target);
    show_count(ProgressComplete[1], saturating_sub(fivestar_complete, fivestar_fortoday), fivestar_target);
    show_count(ProgressComplete[2], saturating_sub(minigames_complete, minigames_fortoday), minigames_target);
    if (RewNotTaken) RewNotTaken->set_active(!isTakenRew);
    if (RewAlreadyTaken) RewAlreadyTaken->set_active(isTakenRew);
}

// Adds one step per met target, so it must run once after each CheckMissions; a second run alone
// would count the same targets twice. With all three met, 1 + 3 shows as 4/4.
void missions_foreverday::TotalComplete() {
    if (saturating_sub(fivestar_complete, fivestar_fortoday) >= fivestar_target) {
        ++Complete;
        show_completed(ProgressComplete[1]);
    }
    if (saturating_sub(pulls_complete, pulls_fortoday) >= pulls_target) {
        ++Complete;
        show_completed(ProgressComplete[0]);
    }
    if (saturating_sub(minigames_complete, minigames_fortoday) >= minigames_target) {
        ++Complete;
        show_completed(ProgressComplete[2]);
    }
    if (current_complete) current_complete->set_text(progress_text(Complete, steps));
}

void missions_foreverday::TakeRew() {
    if (am) am->PlaySound(1);
    // The stored flag is loaded before the decision to pay; a flag already true needs no load.
    if (!isTakenRew && NSS) NSS->LoadTakeRewMission();
    if (Button* button = takeRewButton ? takeRewButton->get_component<Button>() : nullptr)
        button->is_interactable = !isTakenRew;
    // Complete is the value from the last measuring; a press does not count the progress again.
    if (Complete == steps || isTakenRew) {
        if (isTakenRew) {
            if (RewNotTaken) RewNotTaken->set_active(false);
            if (RewAlreadyTaken) RewAlreadyTaken->set_active(true);
        } else {
            // Set before paying, so that a later press the same day takes the branch above and
            // adds nothing.
            isTakenRew = true;
            if (bb) bb->AddGleamstones(reward);
            if (stat) stat->othergleamsource = saturating_add(stat->othergleamsource, reward);
            if (NSS) {
                NSS->SaveStatistics();
                NSS->SaveBucks();
            }
            if (ads) ads->ShowInterstitial();
            services().log->write("GG, man");
        }
    }
    // Runs on every press, paid or not. SaveInFile comes last, after the balance, the statistics
    // and the flag have each had their save call.
    if (NSS) {
        NSS->SaveTakeRewMission();
        NSS->SaveInFile();
    }
}

// Case 0 slides the window in, case 1 slides it out, and other values do nothing. Both need the
// backdrop as child 0 and the window as child 1, hence the check for two children.
void missions_foreverday::openandclose(int cases) {
    if (!MissionsMainObject || MissionsMainObject->child_count() < 2) return;
    Image* backdrop = MissionsMainObject->child(0).get_component<Image>();
    RectTransform& window = MissionsMainObject->child(1).rect();
    if (cases == 0) {
        if (am) am->PlaySound(4);
        MissionsMainObject->set_active(true);
        Kinetra::Move(window, kAway, kHome, kSlide);
        if (backdrop) Kinetra::EditColor(*backdrop, kClear, kDim, kSlide);
    } else if (cases == 1) {
        if (am) am->PlaySound(1);
        Kinetra::Move(window, kHome, kAway, kSlide);
        if (backdrop) Kinetra::EditColor(*backdrop, kDim, kClear, kSlide, MissionsMainObject);
    }
}

}  // namespace gw
