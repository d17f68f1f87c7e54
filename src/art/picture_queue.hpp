// Pictures made when they are first shown, not all at start-up: a sprite
// from the queue shows a stand-in of the picture's size until its picture
// is made. Showing the sprite asks for it (PictureRequest), and worker
// threads make it (load or paint), in the order asked, so the first
// screen's pictures come first. A last step may run on the main thread
// (text, which a rasterizer draws there only); the picture then goes into
// the sprite on the main thread, in deliver(), so nothing drawing sees it
// change half-way.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/bitmap.hpp"

namespace gw {

class PictureQueue {
public:
    // What a worker made: the picture, or what `Finish` completes into it.
    struct Made {
        std::shared_ptr<const Bitmap> picture;
        bool unfinished = false;
    };
    // Runs on a worker thread.
    using Paint = std::function<Made()>;
    // Runs on the main thread, in deliver(), on what Paint left unfinished.
    using Finish = std::function<std::shared_ptr<const Bitmap>(const Bitmap&)>;

    // `workers` 0: none; the main thread makes what was asked for in deliver().
    explicit PictureQueue(unsigned workers);
    ~PictureQueue();
    PictureQueue(const PictureQueue&) = delete;
    PictureQueue& operator=(const PictureQueue&) = delete;

    // A sprite named `name` showing `stand_in` until its picture is made by
    // `paint` (then `finish`, if given).
    SpritePtr lazy(std::string name, std::shared_ptr<const Bitmap> stand_in, Paint paint, Finish finish = {});
    // The same without a stand-in: nothing is drawn of it until it comes.
    SpritePtr lazy(std::string name, int width, int height, Paint paint);
    // Asks for every picture of the queue not asked for yet, in the order
    // their sprites were made: to have them all ready before they are shown.
    void want_all();
    // Puts every picture made so far into its sprite. Main thread, once a frame.
    void deliver();
    // Waits until every picture asked for is made, and delivers them.
    void finish_wanted();
    // Pictures asked for and not delivered yet.
    size_t outstanding() const;

private:
    struct Job;
    struct Shared;
    void work();
    std::shared_ptr<Shared> m_shared;
    std::vector<std::thread> m_workers;
};

}  // namespace gw
