/*
 * Simulates the life of an ad in each format: a countdown ends a load, the load succeeds or fails,
 * and a loaded ad is shown or goes stale before the next load begins. advance() drives the
 * countdowns, show() hands an ad to the screen, and closed() takes the outcome back. State changes
 * at once in the calling thread, while the matching event is posted through deliver() and heard
 * later, so a listener may learn of a state that has already moved on.
 */
#include "platform/local_ad_service.hpp"

#include "platform/ad_listeners.hpp"
#include "platform/ad_screen.hpp"

namespace gw {

namespace {
// All times are in seconds, as passed to advance().
constexpr double k_first_load_min = 1.5, k_first_load_max = 4;
constexpr double k_reload_min = 2, k_reload_max = 5;
constexpr double k_retry_min = 4, k_retry_max = 8;
constexpr double k_expires_after = 600;  // a cached ad goes stale, as network ones do
constexpr double k_video_length = 15;
constexpr double k_break_closable_after = 4;
constexpr int k_one_load_in = 5;  // normal loads: one in this many fails
}  // namespace

LocalAdService::LocalAdService(AdBehaviour behaviour, uint64_t seed, Log& log)
    : m_behaviour(behaviour), m_random(seed), m_events(log, "the ad service's event thread") {}

// The event thread is joined first (it is the last member); a listener it
// was calling has returned by then.
LocalAdService::~LocalAdService() = default;

std::optional<AdBehaviour> LocalAdService::behaviour_named(std::string_view name) {
    if (name == "normal") return AdBehaviour::Normal;
    if (name == "instant") return AdBehaviour::Instant;
    if (name == "never") return AdBehaviour::NeverLoaded;
    if (name == "failing") return AdBehaviour::AlwaysFailing;
    return std::nullopt;
}

LocalAdService::Format* LocalAdService::format(int type) {
    for (Format& f : m_formats)
        if (f.type == type) return &f;
    return nullptr;
}

const LocalAdService::Format* LocalAdService::format(int type) const {
    return const_cast<LocalAdService*>(this)->format(type);
}

double LocalAdService::uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

void LocalAdService::deliver(std::function<void(const Listeners&)> event) {
    // The lock is taken when the job runs, not when it is posted, so the job sees the listeners
    // registered by then and must check for null. As the mutex is not recursive and stays held
    // during the call, a listener must not register or clear listeners from its callback.
    m_events.post([this, event = std::move(event)] {
        std::lock_guard lock(m_listeners_mutex);
        event(m_listeners);
    });
}

void LocalAdService::set_auto_cache(int types, bool on) {
    for (Format& f : m_formats) {
        if (!(types & f.type)) continue;
        f.cached = on;
        // Before initialize() only the wish is recorded, and initialize() starts the load. The
        // other tests prevent a second load beside one that is under way, finished or on screen.
        // Turning caching off does not stop a load already running.
        if (on && m_initialized && !f.loaded && f.load_in < 0 && !f.showing)
            start_load(f, k_first_load_min, k_first_load_max);
    }
}

void LocalAdService::initialize(const std::string& /*app_key*/, int types, AdInitializationListener* listener) {
    {
        // Stored before the event below is posted, so that the job finds this listener.
        std::lock_guard lock(m_listeners_mutex);
        m_listeners.init = listener;
    }
    const bool failing = m_behaviour == AdBehaviour::AlwaysFailing;
    deliver([failing](const Listeners& l) {
        if (!l.init) return;
        if (failing)
            l.init->on_initialization_finished(std::vector<std::string>{"no fill:", "every load is set to fail"});
        else
            l.init->on_initialization_finished(std::nullopt);
    });
    m_initialized = true;
    for (Format& f : m_formats)
        // Even an instant load ends at the next step at the soonest: the
        // listeners are registered just after this call, and an event
        // delivered before them would reach nobody.
        if ((types & f.type) && f.cached && !f.loaded && f.load_in < 0)
            start_load(f, k_first_load_min, k_first_load_max, LoadEnd::AtNextStep);
}

void LocalAdService::set_rewarded_video_listener(RewardedVideoAdListener* listener) {
    std::lock_guard lock(m_listeners_mutex);
    m_listeners.rewarded = listener;
}

void LocalAdService::set_interstitial_listener(InterstitialAdListener* listener) {
    std::lock_guard lock(m_listeners_mutex);
    m_listeners.interstitial = listener;
}

// After this returns, no listener is called until one is registered again, so their owners may
// destroy them. Jobs still queued find null pointers and do nothing.
void LocalAdService::clear_listeners() {
    // Waits for a listener running on the event thread: it holds the lock.
    std::lock_guard lock(m_listeners_mutex);
    m_listeners = {};
}

bool LocalAdService::is_loaded(int type) const {
    const Format* f = format(type);
    return f && f->loaded;
}

void LocalAdService::start_load(Format& f, double shortest, double longest, LoadEnd end) {
    if (m_behaviour == AdBehaviour::NeverLoaded) return;
    // Zero still counts as a load under way, because only a negative value means none; the next
    // advance() then ends it.
    f.load_in = m_behaviour == AdBehaviour::Instant ? 0 : uniform(shortest, longest);
    // Only the instant behaviour gives exactly 0, as the random ranges used here all start above
    // it. The format can therefore be loaded again before this call returns.
    if (f.load_in == 0 && end == LoadEnd::AtOnceIfInstant) end_load(f);
}

void LocalAdService::end_load(Format& f) {
    // Cleared first, because the retry below sets a new countdown that must not be overwritten.
    f.load_in = -1;
    // In normal behaviour a number from 0 to 4 is drawn and 0 fails, so one load in five does on
    // average. The instant behaviour never fails, so the retry below cannot call straight back
    // into this method.
    const bool fails = m_behaviour == AdBehaviour::AlwaysFailing ||
                       (m_behaviour == AdBehaviour::Normal &&
                        std::uniform_int_distribution<int>(0, k_one_load_in - 1)(m_random) == 0);
    const bool rewarded = f.type == ad_type::rewarded_video;
    if (fails) {
        deliver([rewarded](const Listeners& l) {
            if (rewarded && l.rewarded) l.rewarded->on_rewarded_video_failed_to_load();
            if (!rewarded && l.interstitial) l.interstitial->on_interstitial_failed_to_load();
        });
        start_load(f, k_retry_min, k_retry_max);
        return;
    }
    f.loaded = true;
    f.loaded_for = 0;
    deliver([rewarded](const Listeners& l) {
        if (rewarded && l.rewarded) l.rewarded->on_rewarded_video_loaded(false);
        if (!rewarded && l.interstitial) l.interstitial->on_interstitial_loaded(false);
    });
}

void LocalAdService::advance(double seconds) {
    for (Format& f : m_formats) {
        if (f.load_in >= 0) {
            // Time left over from a long step is not carried on: with 2 s to go, a step of 10 s
            // ends the load and the ad's age still starts at 0.
            f.load_in -= seconds;
            if (f.load_in <= 0) end_load(f);
        } else if (f.loaded && (f.loaded_for += seconds) >= k_expires_after) {
            // Only an ad waiting to be shown grows stale; show() clears this flag, so the one on
            // screen is not affected.
            f.loaded = false;
            const bool rewarded = f.type == ad_type::rewarded_video;
            deliver([rewarded](const Listeners& l) {
                if (rewarded && l.rewarded) l.rewarded->on_rewarded_video_expired();
                if (!rewarded && l.interstitial) l.interstitial->on_interstitial_expired();
            });
            if (f.cached) start_load(f, k_reload_min, k_reload_max);
        }
    }
}

bool LocalAdService::show(int type) {
    Format* f = format(type);
    const bool rewarded = type == ad_type::rewarded_video;
    const auto show_failed = [&] {
        deliver([rewarded](const Listeners& l) {
            if (rewarded && l.rewarded) l.rewarded->on_rewarded_video_show_failed();
            if (!rewarded && l.interstitial) l.interstitial->on_interstitial_show_failed();
        });
        return false;
    };
    // An unknown type returns false without an event, since it has no format to report on; the
    // other refusals also send the show-failed event.
    if (!f || !f->loaded || f->showing || !m_screen) return f ? show_failed() : false;
    const bool instant = m_behaviour == AdBehaviour::Instant;
    AdShowing showing;
    showing.type = type;
    showing.length = instant ? 0 : rewarded ? k_video_length : k_break_closable_after;
    showing.clicked = [this, rewarded] {
        deliver([rewarded](const Listeners& l) {
            if (rewarded && l.rewarded) l.rewarded->on_rewarded_video_clicked();
            if (!rewarded && l.interstitial) l.interstitial->on_interstitial_clicked();
        });
    };
    // The callback holds a bare pointer to this service, so the screen must not call it once the
    // service is gone.
    showing.closed = [this, type](bool finished) { closed(type, finished); };
    // The format is changed only after the screen accepts the ad; if it refuses, the ad stays
    // loaded and can be shown later.
    if (!m_screen->open(std::move(showing))) return show_failed();
    f->loaded = false;
    f->showing = true;
    deliver([rewarded](const Listeners& l) {
        if (rewarded && l.rewarded) l.rewarded->on_rewarded_video_shown();
        if (!rewarded && l.interstitial) l.interstitial->on_interstitial_shown();
    });
    return true;
}

void LocalAdService::closed(int type, bool finished) {
    Format* f = format(type);
    // A close is accepted once per showing, so a repeated report cannot grant the reward twice.
    if (!f || !f->showing) return;
    f->showing = false;
    if (type == ad_type::rewarded_video)
        deliver([finished](const Listeners& l) {
            if (!l.rewarded) return;
            // The reward is announced before the close, so a listener already knows of it when the
            // video closes.
            if (finished) l.rewarded->on_rewarded_video_finished(1, "Gleamstones");
            l.rewarded->on_rewarded_video_closed(finished);
        });
    else
        deliver([](const Listeners& l) {
            if (l.interstitial) l.interstitial->on_interstitial_closed();
        });
    // The showing flag is already down here, which matters for an instant load: the next ad is
    // ready when this returns.
    if (f->cached) start_load(*f, k_reload_min, k_reload_max);
}

}  // namespace gw
