/*
 * Hands out sprites at once and has their pictures made later by jobs on a queue. The item and
 * banner calls keep what they hand out in maps, so a repeated request adds no jobs. The jobs reach
 * the painters through one function that shares a picture between threads asking for the same key.
 * Its mutex guards just the table of pictures in progress; the sprite maps have no lock, so the
 * public calls belong on one thread.
 */
#include "art/lazy_art.hpp"

namespace gw {

LazyArt::LazyArt(ArtCache& cache, TextRasterizer* text, unsigned workers)
    : m_cache(cache), m_text(text), m_stand_ins(cache), m_queue(workers) {}

std::shared_ptr<const Bitmap> LazyArt::made(const std::string& key, int width, int height,
                                            const std::function<std::shared_ptr<const Bitmap>()>& paint) {
    std::unique_lock lock(m_mutex);
    if (auto it = m_in_hand.find(key); it != m_in_hand.end()) {
        auto pending = it->second;
        // The wait must not hold the mutex: the painting thread needs it to remove its entry, and
        // painters come back here for other keys.
        lock.unlock();
        return pending.get();
    }
    std::promise<std::shared_ptr<const Bitmap>> promise;
    // Entered before the mutex is released, so a second thread finds it and waits instead of
    // painting too.
    m_in_hand[key] = promise.get_future().share();
    lock.unlock();
    std::shared_ptr<const Bitmap> picture;
    std::exception_ptr failed;
    try {
        picture = m_cache.load_or_paint(key, width, height, paint);
        promise.set_value(picture);
    } catch (...) {
        failed = std::current_exception();
        // Waiting threads get the same exception as this one, rather than a broken promise.
        promise.set_exception(failed);
    }
    lock.lock();
    // Removed after success and failure alike, so a failed picture is tried again on the next
    // request. Waiters hold their own copy of the future.
    m_in_hand.erase(key);
    lock.unlock();
    if (failed) std::rethrow_exception(failed);
    return picture;
}

std::shared_ptr<const Bitmap> LazyArt::card(const ItemArtRecipe& recipe) {
    return made("card\n" + CardArt::key(recipe), CardArt::kArtWidth, CardArt::kArtHeight,
                [&] { return CardArt::paint_card(recipe); });
}

std::shared_ptr<const Bitmap> LazyArt::icon(const ItemArtRecipe& recipe) {
    return made("icon\n" + CardArt::key(recipe), CardArt::kIconSize, CardArt::kIconSize, [&] {
        // For other kinds the icon is made from the card, under its own key. The temporary pointer
        // keeps the card alive until paint_icon returns.
        return CardArt::paint_icon(recipe, is_weapon_kind(recipe.kind) ? nullptr : card(recipe).get());
    });
}

ItemArt LazyArt::item_art(const ItemArtRecipe& recipe) {
    if (!is_art_kind(int(recipe.kind))) return {};
    const std::string k = CardArt::key(recipe);
    if (auto it = m_items.find(k); it != m_items.end()) return it->second;
    const auto figure = [&](int size_w, int size_h) { return m_stand_ins.get(StandIns::Look::figure, size_w, size_h); };
    ItemArt art;
    // The jobs run after this call has returned, so they hold the recipe by value.
    art.charact = m_queue.lazy(recipe.name, figure(CardArt::kArtWidth, CardArt::kArtHeight),
                               [this, recipe] { return PictureQueue::Made{card(recipe)}; });
    art.gachaicon = m_queue.lazy(recipe.name + "_icon", figure(CardArt::kIconSize, CardArt::kIconSize),
                                 [this, recipe] { return PictureQueue::Made{icon(recipe)}; });
    return m_items[k] = art;
}

std::string LazyArt::banner_key(const BannerArtRecipe& recipe) {
    // The titles are left out because the base does not carry them; the finished pictures add them
    // to their own keys.
    std::string k = recipe.name + '\n' + std::to_string(recipe.kind);
    for (const auto& f : recipe.featured) k += '\n' + CardArt::key({f.name, f.kind, f.rarity});
    return k;
}

std::shared_ptr<const Bitmap> LazyArt::base(const BannerArtRecipe& recipe) {
    return made("banner base\n" + banner_key(recipe), BannerArt::kWidth, BannerArt::kHeight, [&] {
        // The painter needs pixels now, so it gets finished pictures here and not the lazy
        // sprites.
        return BannerArt::paint_base(recipe, [this](const ItemArtRecipe& item) {
            return ItemArt{make_sprite(item.name, card(item)), make_sprite(item.name + "_icon", icon(item))};
        });
    });
}

const BannerPictures& LazyArt::pictures(const BannerArtRecipe& recipe) {
    // Looked up by name alone, so banners need distinct names. The returned reference survives
    // later insertions, as map entries do not move.
    if (auto it = m_banners.find(recipe.name); it != m_banners.end()) return it->second;
    const auto panel = [&](int w, int h) { return m_stand_ins.get(StandIns::Look::panel, w, h); };
    BannerPictures out;
    for (int lang = 0; lang < kBannerLanguages; ++lang) {
        // The title is drawn on the main thread, so the finished picture is
        // stored there; a worker only loads it or makes the base.
        const std::string key = "banner\n" + banner_key(recipe) + '\n' + std::to_string(lang) + '\n' +
                                recipe.title[size_t(lang)] + '\n' + recipe.subtitle[size_t(lang)];
        out.banners[size_t(lang)] = m_queue.lazy(
            recipe.name + "_" + std::to_string(lang), panel(BannerArt::kWidth, BannerArt::kHeight),
            [this, recipe, key] {
                if (auto done = m_cache.load(key, BannerArt::kWidth, BannerArt::kHeight)) return PictureQueue::Made{done};
                return PictureQueue::Made{base(recipe), true};
            },
            [this, recipe, lang, key](const Bitmap& base_picture) {
                auto picture = BannerArt::paint_picture(m_text, recipe, lang, base_picture);
                m_cache.store(key, *picture);
                return picture;
            });
    }
    for (const bool selected : {true, false}) {
        const std::string key = std::string(selected ? "button on\n" : "button off\n") + banner_key(recipe);
        (selected ? out.on : out.off) =
            m_queue.lazy(recipe.name + (selected ? "_on" : "_off"), panel(BannerArt::kButtonWidth, BannerArt::kButtonHeight),
                         [this, recipe, key, selected] {
                             return PictureQueue::Made{made(key, BannerArt::kButtonWidth, BannerArt::kButtonHeight,
                                                            [&] { return BannerArt::paint_button(*base(recipe), selected); })};
                         });
    }
    return m_banners[recipe.name] = out;
}

}  // namespace gw
