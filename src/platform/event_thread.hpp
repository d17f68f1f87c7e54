// A thread of its own that runs the jobs posted to it, one at a time, in
// the order they came. Destroying it drops the jobs not yet started, waits
// for the one running, and joins the thread; a job that throws is logged.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace gw {

class Log;

class EventThread {
public:
    // name: how the log names the thread when a job fails.
    EventThread(Log& log, std::string name);
    ~EventThread();
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;

    void post(std::function<void()> job);
    // Returns once every job posted so far has run (at once when stopping).
    void wait_idle();
    std::thread::id id() const { return m_thread.get_id(); }

private:
    void run();

    Log& m_log;
    const std::string m_name;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;  // a job is under way
    bool m_stopping = false;
    std::thread m_thread;  // last: it starts once everything above exists
};

}  // namespace gw
