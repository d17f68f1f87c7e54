// The one way the game meets an exception from its own code: a hook of a
// behaviour, a click handler, an animation event, a routine, a task, a
// delayed call or a dispatcher action that throws is caught where the frame
// loop called it, logged with its source, and the frame goes on.
//
// Logged once: the first failure of a source (say, "update of wish on
// Canvas/Wish") is written with its message; later failures of the same
// source are only counted, so an update that throws every frame costs one
// line, and the scene's end writes one line with the count. The failing
// code is not switched off: a fault that depends on the state (one bad
// banner) must not take the rest of its screen with it.
#pragma once
#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace gw {

class Log;

class FaultLog {
public:
    explicit FaultLog(Log& log) : m_log(log) {}
    ~FaultLog();
    FaultLog(const FaultLog&) = delete;
    FaultLog& operator=(const FaultLog&) = delete;

    // Runs fn; an exception out of it is reported under source(), which is
    // built only then (a string per call would cost every update). True
    // when fn returned normally.
    template <class Fn, class Source>
    bool run(Fn&& fn, Source&& source) {
        try {
            fn();
            return true;
        } catch (...) {
            report(source(), std::current_exception());
            return false;
        }
    }

    // Reports an exception caught elsewhere (a routine keeps its own).
    void report(const std::string& source, std::exception_ptr error);
    // How many times source has failed.
    size_t failures(const std::string& source) const;
    // How many failures there have been, of every source.
    size_t total() const { return m_total; }

private:
    Log& m_log;
    std::map<std::string, size_t, std::less<>> m_failures;
    size_t m_total = 0;
};

}  // namespace gw
