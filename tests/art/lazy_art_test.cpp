// Pictures made when first shown: a sprite shows its stand-in until its
// picture is asked for and delivered; pictures are made in the order asked,
// their last step on the main thread; and the catalogue's and banners'
// pictures made so, cold or from the cache, are the very pictures painted
// at once, with nothing painted again on a warm start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "art/block_text_rasterizer.hpp"
#include "art/lazy_art.hpp"
#include "art_catalogue.hpp"
#include "picture_checks.hpp"

namespace gw {
namespace {
using art_test::CacheFolder;
using art_test::same_pixels;
namespace fs = std::filesystem;

std::shared_ptr<Bitmap> filled(int w, int h, Color32 c) { return std::make_shared<Bitmap>(w, h, c); }

TEST(PictureQueue, AStandInShowsUntilThePictureIsAskedForAndDelivered) {
    // With no workers the queue has to paint on the calling thread, with two it paints elsewhere.
    // The same promises must hold both ways.
    for (const unsigned workers : {0u, 2u}) {
        SCOPED_TRACE(workers);
        PictureQueue queue(workers);
        const auto stand_in = filled(8, 4, {1, 2, 3, 255});
        // A plain counter is enough although a worker may raise it, because the test reads it only
        // after finish_wanted has returned.
        int painted = 0;
        const SpritePtr sprite = queue.lazy("glow", stand_in, [&] {
            ++painted;
            return PictureQueue::Made{filled(8, 4, {200, 100, 50, 255})};
        });
        EXPECT_EQ(sprite->bitmap, stand_in);
        EXPECT_EQ(sprite->name, "glow");
        queue.finish_wanted();
        EXPECT_EQ(painted, 0) << "nothing is made before it is asked for";
        EXPECT_EQ(sprite->bitmap, stand_in);
        want_picture(sprite);
        want_picture(sprite);
        // A picture has to count as outstanding until it is delivered, not just until it is
        // painted. Otherwise a quick worker could bring this to 0 before the check.
        EXPECT_EQ(queue.outstanding(), 1u) << "asking twice asks once";
        queue.finish_wanted();
        EXPECT_EQ(painted, 1);
        EXPECT_EQ(queue.outstanding(), 0u);
        EXPECT_EQ(sprite->bitmap->pixel(3, 2), (Color32{200, 100, 50, 255}));
        // A cleared pending is what tells a settled sprite from a waiting one; the request that
        // follows finds nothing left to make.
        EXPECT_EQ(sprite->pending, nullptr);
        want_picture(sprite);
        queue.finish_wanted();
        EXPECT_EQ(painted, 1) << "made once";
    }
}

TEST(PictureQueue, PicturesAreMadeInTheOrderAskedAndFinishedOnTheMainThread) {
    // Without workers the painting happens inside deliver, so the order is exact and the vector is
    // touched by one thread only.
    PictureQueue queue(0);
    std::vector<int> order;
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < 4; ++i)
        sprites.push_back(queue.lazy("p" + std::to_string(i), 2, 2, [&order, i] {
            // The index is captured by value because this runs long after the loop has moved on,
            // while order is captured by reference to collect the results.
            order.push_back(i);
            return PictureQueue::Made{filled(2, 2, {uint8_t(i), 0, 0, 255})};
        }));
    EXPECT_EQ(sprites[0]->bitmap, nullptr) << "without a stand-in there is no picture yet";
    // The size given to lazy is known before any bitmap exists, so layout need not wait for the
    // painting.
    EXPECT_EQ(sprites[0]->width(), 2);
    for (const int i : {2, 0, 3}) want_picture(sprites[size_t(i)]);
    queue.deliver();
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(sprites[1]->bitmap, nullptr);
    // Three of the four are already made, so asking for all adds only number 1 and the order grows
    // from 2, 0, 3 to 2, 0, 3, 1.
    queue.want_all();
    queue.deliver();
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 1}));

    PictureQueue workers(2);
    const auto main_thread = std::this_thread::get_id();
    std::thread::id painted_on, finished_on;
    const SpritePtr titled = workers.lazy(
        "banner", filled(4, 4, {}),
        [&] {
            painted_on = std::this_thread::get_id();
            return PictureQueue::Made{filled(4, 4, {10, 10, 10, 255}), true};
        },
        [&](const Bitmap& base) {
            finished_on = std::this_thread::get_id();
            // The base arrives as const, so the finishing step works on a copy. The white corner
            // then proves that this step ran, and the dark pixel at (1, 1) that it began from the
            // painted base.
            auto out = std::make_shared<Bitmap>(base);
            out->set_pixel(0, 0, {255, 255, 255, 255});
            return out;
        });
    want_picture(titled);
    workers.finish_wanted();
    // A thread id that was never set would also differ from the main thread's, so this check
    // relies on the pixel checks below to show that the painting ran at all.
    EXPECT_NE(painted_on, main_thread);
    EXPECT_EQ(finished_on, main_thread);
    EXPECT_EQ(titled->bitmap->pixel(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(titled->bitmap->pixel(1, 1), (Color32{10, 10, 10, 255}));
}

TEST(PictureQueue, APictureThatFailsKeepsItsStandInAndTheQueueGoesOn) {
    // A single worker must take both pictures, so the second one arrives only if that worker
    // outlives the exception of the first.
    PictureQueue queue(1);
    const auto stand_in = filled(3, 3, {9, 9, 9, 255});
    // The return type is spelled out because a body that only throws would be deduced as void and
    // would not fit the queue's function type.
    const SpritePtr broken = queue.lazy("broken", stand_in, []() -> PictureQueue::Made { throw std::runtime_error("no"); });
    const SpritePtr fine = queue.lazy("fine", stand_in, [] { return PictureQueue::Made{filled(3, 3, {1, 1, 1, 255})}; });
    want_picture(broken);
    want_picture(fine);
    queue.finish_wanted();
    EXPECT_EQ(broken->bitmap, stand_in);
    EXPECT_EQ(broken->pending, nullptr) << "not asked for again and again";
    EXPECT_EQ(fine->bitmap->pixel(0, 0), (Color32{1, 1, 1, 255}));
    // A queue ended with work asked for and not made returns.
    auto slow = std::make_unique<PictureQueue>(1);
    // Twenty pictures of at least 5 ms each need about 100 ms on one worker, so the reset right
    // after the loop meets a queue with work left. The check is simply that the reset returns.
    for (int i = 0; i < 20; ++i) want_picture(slow->lazy("s", stand_in, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return PictureQueue::Made{filled(3, 3, {})};
    }));
    slow.reset();
}

// What the game shows, made on demand with an empty cache and then from a
// full one, against the same pictures painted at once.
TEST(LazyArt, PicturesMadeOnDemandColdOrWarmAreThePicturesPaintedAtOnce) {
    const auto items = art_test::sample_items();
    const BannerArtRecipe banner = art_test::sample_banners().front();
    BlockTextRasterizer text;
    CardArt eager_cards;
    BannerArt eager_banners(eager_cards, &text);
    const BannerPictures& eager = eager_banners.pictures(banner);
    const ItemArtRecipe character = items.front(), weapon = items.back();
    // The picks rely on the sample list starting with a character and ending with a weapon; these
    // lines stop the test if that order ever changes.
    ASSERT_FALSE(is_weapon_kind(character.kind));
    ASSERT_TRUE(is_weapon_kind(weapon.kind));

    // The folder lives outside the loop so that the second turn finds the files of the first.
    CacheFolder folder;
    for (const char* start : {"cold", "warm"}) {
        SCOPED_TRACE(start);
        // The cache and the LazyArt are new in each turn, so the warm turn has no sprites in
        // memory to fall back on. The cache is declared first and so outlives the LazyArt that
        // uses it.
        ArtCache cache(folder.dir, nullptr);
        LazyArt lazy(cache, &text, 2);
        const ItemArt c = lazy.item_art(character), w = lazy.item_art(weapon);
        const BannerPictures& b = lazy.pictures(banner);
        EXPECT_EQ(lazy.item_art(character).charact, c.charact) << "the same sprites each time";
        // The first language's banner is left out on purpose; the checks further down need it to
        // be still waiting.
        for (const SpritePtr& s : {c.charact, c.gachaicon, w.charact, w.gachaicon, b.banners[1], b.on, b.off}) want_picture(s);
        lazy.queue().finish_wanted();
        const ItemArt ce = eager_cards.item_art(character), we = eager_cards.item_art(weapon);
        EXPECT_TRUE(same_pixels(*c.charact->bitmap, *ce.charact->bitmap));
        EXPECT_TRUE(same_pixels(*c.gachaicon->bitmap, *ce.gachaicon->bitmap));
        EXPECT_TRUE(same_pixels(*w.charact->bitmap, *we.charact->bitmap));
        EXPECT_TRUE(same_pixels(*w.gachaicon->bitmap, *we.gachaicon->bitmap));
        EXPECT_TRUE(same_pixels(*b.banners[1]->bitmap, *eager.banners[1]->bitmap));
        EXPECT_TRUE(same_pixels(*b.on->bitmap, *eager.on->bitmap));
        EXPECT_TRUE(same_pixels(*b.off->bitmap, *eager.off->bitmap));
        EXPECT_EQ(b.on->name, eager.on->name);
        EXPECT_EQ(b.banners[1]->name, eager.banners[1]->name);
        // The other language's picture is made only when asked for.
        EXPECT_NE(b.banners[0]->pending, nullptr);
        EXPECT_FALSE(same_pixels(*b.banners[0]->bitmap, *eager.banners[0]->bitmap));
        // The count belongs to this turn's cache object and starts again with it, so 0 in the warm
        // turn means that nothing new was written.
        if (std::string(start) == "cold")
            EXPECT_GT(cache.stored(), 0u);
        else
            EXPECT_EQ(cache.stored(), 0u) << "a warm start paints nothing it finds";
    }
}

}  // namespace
}  // namespace gw
