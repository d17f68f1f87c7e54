#include "scene/game_assets.hpp"

#include "art/parallel_jobs.hpp"
#include "art/sound_synth.hpp"
#include "art/wish_clips.hpp"

namespace gw {

namespace {
// A card's reveal: a chord whose brightness and length grow with rarity;
// the first card of a wish rings longer than the ones after it.
SoundClipPtr card_sound(int rarity_class, bool first) {
    static const double roots[] = {523.25, 440.0, 392.0};
    const double root = roots[rarity_class];
    const double length = (first ? 1.4 : 0.9) - 0.2 * rarity_class;
    SoundSynth s(length + 0.2);
    const double intervals[] = {1.0, 1.25, 1.5, 2.0};
    const int voices = 4 - rarity_class;
    for (int i = 0; i < voices; ++i)
        s.tone(i * 0.05, length, root * intervals[i], root * intervals[i], 0.35f, SoundSynth::Wave::Sine, 0.003,
               rarity_class == 0 ? 0.7f : 0.35f);
    if (rarity_class == 0) s.noise(0, length, 6000, 11000, 0.15f, 29);
    return s.finish(std::string("card_") + "543"[rarity_class] + "star" + (first ? "_first" : ""));
}
}  // namespace

GameAssets::GameAssets(TextRasterizer* text, std::filesystem::path cache_dir, Log* log, unsigned art_workers)
    : cache(std::move(cache_dir), log),
      interface_pictures(art_workers),
      pictures(cache, text, art_workers) {
    art.paint_later(interface_pictures, cache);
    cards.paint_later(interface_pictures, cache);
    // Four independent pieces, made side by side while the screens are built.
    m_clips_and_sounds = std::async(std::launch::async, [this] {
        ParallelJobs::run(4, [this](size_t i) {
            if (i == 0) interface_sounds = make_interface_sounds();
            if (i == 1) opening_clips = make_opening_clips();
            if (i == 2) card_effects = make_card_effect_clips();
            if (i == 3)
                for (bool first : {true, false})
                    for (int r = 0; r < 3; ++r) card_sounds.push_back(card_sound(r, first));
        });
    });
}

GameAssets::~GameAssets() { finish_clips_and_sounds(); }

void GameAssets::finish_clips_and_sounds() {
    if (m_clips_and_sounds.valid()) m_clips_and_sounds.get();
}

}  // namespace gw
