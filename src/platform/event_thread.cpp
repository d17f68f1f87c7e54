/*
 * Runs posted jobs on one worker thread. post() queues a job and signals m_wake; run() takes jobs
 * from the front and signals m_idle after each. The mutex guards the queue and both flags, and is
 * not held while a job runs.
 */
#include "platform/event_thread.hpp"

#include <exception>

#include "platform/log.hpp"

namespace gw {

EventThread::EventThread(Log& log, std::string name) : m_log(log), m_name(std::move(name)), m_thread([this] { run(); }) {}

EventThread::~EventThread() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_one();
    m_thread.join();
}

void EventThread::post(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void EventThread::wait_idle() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough, since a job leaves it before it runs. A job must not call this
    // itself: its own m_running would keep it waiting.
    m_idle.wait(lock, [this] { return m_stopping || (m_jobs.empty() && !m_running); });
}

void EventThread::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_running = true;
        }
        // An exception leaving the thread's function would terminate the program.
        try {
            job();
        } catch (const std::exception& e) {
            m_log.write(m_name + ": a job failed and was skipped: " + e.what());
        } catch (...) {
            m_log.write(m_name + ": a job failed and was skipped");
        }
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
        }
        m_idle.notify_all();
    }
    // Stopping also ends the wait in wait_idle(), even though the dropped jobs never ran.
    m_idle.notify_all();
}

}  // namespace gw
