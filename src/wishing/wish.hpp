// The wish controller: holds the current banner index and every banner's
// pools, resolves and records all draws of a one-wish or ten-wish at once,
// then presents them: the opening clip chosen by the best rarity, one card
// per draw advanced by a tap (or Space / Enter), the skip button after
// 2.4 s (or Esc), and for ten draws the results panel.
#pragma once
#include <array>
#include <cstdint>

#include "engine/banner_selection.hpp"
#include "platform/behaviour.hpp"
#include "platform/clock.hpp"
#include "platform/sound_clip.hpp"
#include "platform/video_clip.hpp"

namespace gw {

class droplogic;
class HistoryRecordLink;
class RenderTexture;
class ResultsPanelLink;
class SaveStoreLink;
class SceneObject;
class Text;
class VideoPlayer;

class wish : public Behaviour, public BannerSelection {
public:
    static inline wish* instance = nullptr;
    // A card counts a tap once its stars are in (0.45 s into its entrance, then 0.6 s to fill).
    static constexpr double tappable_after = 1.1;
    // The history row colours of a drop code: [0] the name, [1] the count;
    // gold, violet and grey, each at 4.5:1 or more on the history's paper.
    static std::array<Color, 2> history_colours(int code);
    Text* counter = nullptr;         // "3 / 10" on the cards of a ten-wish
    SceneObject* tapHint = nullptr;  // shown while the card can be tapped on

    wish();

    SceneObject* open1 = nullptr;  // the opening clip's screen
    SceneObject* skip = nullptr;
    SceneObject* scr = nullptr;  // the main screen
    int32_t check = 0;           // the draw whose card is shown
    bool oneorten = false;       // the current wish is a ten-wish
    VideoPlayer* vp = nullptr;   // open1's player, taken from it at start when not set
    // [0] ten with a five-star, [1] ten without, [2] single five-star, [3] four-star, [4] three-star.
    std::array<VideoClipPtr, 5> fivefourthree{};
    SceneObject* background = nullptr;
    SceneObject* bgeff = nullptr;
    std::array<int32_t, 5> idobj{};   // presentation cursors, one per drop code
    std::array<int32_t, 5> idobjs{};  // recording cursors, one per drop code
    // Card sounds by rarity class: [0..2] the first card, [3..5] the following ones.
    std::array<SoundClipPtr, 6> ops{};
    std::array<VideoClipPtr, 3> dropeffect{};  // card effect clips by rarity class
    droplogic* dl = nullptr;
    std::array<int32_t, banner_slot_count> fivestarcount{};  // per banner, draws since the last five-star
    SceneObject* globalobj = nullptr;                        // the card
    ResultsPanelLink* FPScript = nullptr;
    HistoryRecordLink* story = nullptr;  // null: draws are not recorded in the history
    SaveStoreLink* NSS = nullptr;  // null: the collection counts are not saved
    bool forskip = false;          // the opening clip has ended, cards are shown
    const RenderTexture* renderTexture = nullptr;

    void awake() override;
    void on_destroy() override;
    void update() override;
    const char* class_name() const override { return "wish"; }

    void onewish();
    void tenwish();
    void CheckOver(VideoPlayer& player);
    void spawnobject();
    void continuedrop();
    void create();
    void skipbutton();
    void skipvideo();
    void ClearRenderTexture();
    // Runs the detector of the hub's current banner kind once.
    void typedroplogic();
    void spawninstory(int droppedRarity);

    // A wish is under way from its draws until the results panel's close
    // ends it; no other wish may start meanwhile.
    bool presenting() const { return m_presenting; }
    void end_presentation() { m_presenting = false; }

private:
    SceneObject& card_root() const;
    // The local date and time a draw is recorded with (the epoch without a clock).
    LocalTime draw_time() const;
    // The skip button's timer, the opening screen and the end-of-clip handler.
    void start_opening();
    void stop_opening();
    // Closes the card shown: hidden, star row off, back on layer 5, tap
    // handler and name label removed, and no longer tappable.
    void close_card();
    void show_results();
    bool results_shown() const;

    int m_checkover = 0;  // subscription of CheckOver, 0 when none
    bool m_effect_end = false;  // the card effect hides itself at its clip's end: subscribed once for all cards
    bool m_tappable = false;
    bool m_presenting = false;
};

}  // namespace gw
