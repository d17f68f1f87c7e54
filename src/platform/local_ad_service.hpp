// The game's own advertising service: it "loads" both formats after a
// short random time on game time, shows them through an overlay the game
// draws (AdScreen), and delivers every event on a thread of its own, as a
// real network service would. How it behaves is chosen at start:
//   Normal         loads 1.5 to 4 s after start-up and 2 to 5 s after each
//                  show; one load in five fails and is retried 4 to 8 s later;
//                  a video runs 15 s, a house break can be closed after 4 s
//   Instant        loads at once and again at once after each show; every ad
//                  ends on its first frame (for scripted runs)
//   NeverLoaded    nothing ever loads
//   AlwaysFailing  every load fails and is retried
// Its state is the main thread's; the event thread sees only the jobs
// posted to it and the listeners, which it calls under their own lock.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "platform/ad_service.hpp"
#include "platform/event_thread.hpp"

namespace gw {

class AdScreen;
class Log;

enum class AdBehaviour { Normal, Instant, NeverLoaded, AlwaysFailing };

class LocalAdService : public AdService {
public:
    LocalAdService(AdBehaviour behaviour, uint64_t seed, Log& log);
    ~LocalAdService() override;

    // "normal", "instant", "never", "failing"; nothing for any other name.
    static std::optional<AdBehaviour> behaviour_named(std::string_view name);
    AdBehaviour behaviour() const { return m_behaviour; }

    // Where ads are shown; null: none can be (a show fails).
    void set_screen(AdScreen* screen) { m_screen = screen; }
    // Main thread, once a frame: loading runs on game time.
    void advance(double seconds);
    // Returns once every event so far has reached the listeners: scripted
    // runs wait for it each frame, so that an event is seen on the frame
    // after it happened whatever the machine's speed.
    void wait_for_events() { m_events.wait_idle(); }
    // The thread the events arrive on.
    std::thread::id events_thread() const { return m_events.id(); }

    void set_auto_cache(int types, bool on) override;
    void initialize(const std::string& app_key, int types, AdInitializationListener* listener) override;
    void set_rewarded_video_listener(RewardedVideoAdListener* listener) override;
    void set_interstitial_listener(InterstitialAdListener* listener) override;
    void clear_listeners() override;
    bool is_loaded(int type) const override;
    bool show(int type) override;

private:
    struct Listeners {
        AdInitializationListener* init = nullptr;
        RewardedVideoAdListener* rewarded = nullptr;
        InterstitialAdListener* interstitial = nullptr;
    };
    struct Format {
        int type;
        bool cached = false;
        bool loaded = false;
        bool showing = false;
        double load_in = -1;  // seconds to the end of a load under way; < 0: none
        double loaded_for = 0;
    };
    Format* format(int type);
    const Format* format(int type) const;
    // Starts a load that ends after a random time between the two.
    enum class LoadEnd { AtOnceIfInstant, AtNextStep };
    void start_load(Format& f, double shortest, double longest, LoadEnd end = LoadEnd::AtOnceIfInstant);
    void end_load(Format& f);
    void closed(int type, bool finished);
    // Runs `event` on the event thread with the listeners as they are then.
    void deliver(std::function<void(const Listeners&)> event);
    double uniform(double low, double high);

    const AdBehaviour m_behaviour;
    std::mt19937_64 m_random;
    bool m_initialized = false;
    std::array<Format, 2> m_formats{Format{ad_type::interstitial}, Format{ad_type::rewarded_video}};
    AdScreen* m_screen = nullptr;
    std::mutex m_listeners_mutex;  // held while a listener runs
    Listeners m_listeners;
    EventThread m_events;  // last: it goes first, before what its jobs use
};

}  // namespace gw
