/*
 * Moves pictures from paint callbacks into sprites through one block of state guarded by a mutex.
 * lazy() ties a job to a sprite; want() queues the job, work() paints it on a worker and files it
 * as done, and deliver() finishes it and swaps it into the sprite. Sprites, the asked flags and
 * the list of jobs belong to the main thread, so only the queue, the done list, the counters and
 * the stop flag need the lock. Without calls to deliver(), painted pictures stay unseen.
 */
#include "art/picture_queue.hpp"

namespace gw {

struct PictureQueue::Shared {
    std::mutex mutex;
    std::condition_variable work, done_changed;
    std::deque<std::shared_ptr<Job>> queue;  // asked for, in the order asked
    std::vector<std::shared_ptr<Job>> done;  // made, waiting for deliver()
    // running counts jobs taken from the queue but not yet filed in done; outstanding counts from
    // want() until deliver().
    size_t running = 0, outstanding = 0;
    std::vector<std::weak_ptr<Job>> all;  // every job, main thread only
    bool stopping = false;
};

struct PictureQueue::Job : PictureRequest, std::enable_shared_from_this<Job> {
    // Weak, so a sprite that outlives the queue can still ask: lock() then fails and want() does
    // nothing.
    std::weak_ptr<Shared> shared;
    std::weak_ptr<Sprite> sprite;
    Paint paint;
    Finish finish;
    bool asked = false;  // main thread only
    Made made;

    void want() override {
        if (asked) return;
        const auto s = shared.lock();
        if (!s) return;
        asked = true;
        {
            std::lock_guard lock(s->mutex);
            s->queue.push_back(shared_from_this());
            ++s->outstanding;
        }
        s->work.notify_one();
    }

    // A picture that fails to paint leaves the stand-in in place.
    void make() {
        try {
            made = paint();
        } catch (...) {
            made = {};
        }
    }
};

PictureQueue::PictureQueue(unsigned workers) : m_shared(std::make_shared<Shared>()) {
    for (unsigned i = 0; i < workers; ++i) m_workers.emplace_back([this] { work(); });
}

PictureQueue::~PictureQueue() {
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
        // Jobs not started are dropped; one being painted is finished first, because join() waits
        // for it.
        m_shared->queue.clear();
    }
    m_shared->work.notify_all();
    for (auto& t : m_workers) t.join();
}

SpritePtr PictureQueue::lazy(std::string name, std::shared_ptr<const Bitmap> stand_in, Paint paint, Finish finish) {
    const int w = stand_in->width(), h = stand_in->height();
    auto sprite = std::const_pointer_cast<Sprite>(lazy(std::move(name), w, h, std::move(paint)));
    static_cast<Job&>(*sprite->pending).finish = std::move(finish);
    sprite->bitmap = std::move(stand_in);
    return sprite;
}

SpritePtr PictureQueue::lazy(std::string name, int width, int height, Paint paint) {
    auto job = std::make_shared<Job>();
    job->shared = m_shared;
    job->paint = std::move(paint);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->pending = job;
    sprite->pending_width = width;
    sprite->pending_height = height;
    job->sprite = sprite;
    m_shared->all.push_back(job);
    return sprite;
}

void PictureQueue::want_all() {
    for (const auto& weak : m_shared->all)
        if (const auto job = weak.lock()) job->want();
    m_shared->all.clear();
}

void PictureQueue::work() {
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.work.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        if (s.stopping) return;
        auto job = std::move(s.queue.front());
        s.queue.pop_front();
        // Counted under the lock that popped it, so finish_wanted() can't see an empty queue and
        // no running job in between.
        ++s.running;
        lock.unlock();
        job->make();
        lock.lock();
        --s.running;
        s.done.push_back(std::move(job));
        s.done_changed.notify_all();
    }
}

void PictureQueue::deliver() {
    Shared& s = *m_shared;
    std::vector<std::shared_ptr<Job>> done;
    {
        std::lock_guard lock(s.mutex);
        // Without workers the main thread makes what was asked for.
        if (m_workers.empty())
            for (auto& job : s.queue) {
                job->make();
                s.done.push_back(std::move(job));
            }
        if (m_workers.empty()) s.queue.clear();
        done.swap(s.done);
        s.outstanding -= done.size();
    }
    for (const auto& job : done) {
        auto picture = std::move(job->made.picture);
        if (picture && job->made.unfinished) picture = job->finish ? job->finish(*picture) : nullptr;
        const auto sprite = job->sprite.lock();
        if (!sprite) continue;
        if (picture) sprite->bitmap = std::move(picture);
        // Cleared after a failure too, so the picture isn't tried again.
        sprite->pending.reset();
    }
}

void PictureQueue::finish_wanted() {
    if (!m_workers.empty()) {
        Shared& s = *m_shared;
        std::unique_lock lock(s.mutex);
        s.done_changed.wait(lock, [&] { return s.queue.empty() && s.running == 0; });
    }
    deliver();
}

size_t PictureQueue::outstanding() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->outstanding;
}

}  // namespace gw
