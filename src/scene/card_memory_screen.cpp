/*
 * Lays out the cards and hands the game logic the objects it works on. The logic keeps plain
 * pointers to the cards, the highlight, the labels, the overlay and the audio sources, so these
 * must live as long as it uses them. Taps go the other way: a card's button calls the logic with
 * that card.
 */
#include "scene/card_memory_screen.hpp"

#include "art/minigame_art.hpp"
#include "art/minigame_sounds.hpp"
#include "catalogue/object_sprites.hpp"
#include "minigames/card_set.hpp"
#include "minigames/tg_logic.hpp"
#include "minigames/tg_menu.hpp"
#include "platform/audio_source.hpp"
#include "platform/image.hpp"
#include "scene/minigame_shell_screen.hpp"
#include "scene/scene_context.hpp"

namespace gw {

namespace {
constexpr Vec2 k_card{210, 270};
constexpr Vec2 k_pitch{240, 300};
}  // namespace

TG_Menu& build_card_memory_screen(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    auto [menu, logic, play] = build_game_parts<TG_Menu, TG_Logic>(
        ctx, "CardMemorySystems", "CardMemoryPlay", {"cardmemory", "MinigameCardMemory", "CmAbout", f.art().backdrop(1920, 1080), false, 3});
    menu.TGL = &logic;
    logic.TGM = &menu;

    // The catalogue's portraits and weapon pictures: every item, at least nine.
    for (SceneObject* item : ctx.content.catalogue)
        if (const ObjectSprites* d = item->get_component<ObjectSprites>(); d && d->charact) logic.allsprites.push_back(d->charact);

    const SpritePtr back = MinigameArt::card_back(int(k_card.x), int(k_card.y));
    SceneObject& table = f.object(&play, "Cards", {0, -40}, {k_pitch.x * 6, k_pitch.y * 3});
    const SpritePtr face_plate = f.art().panel(int(k_card.x), int(k_card.y), 18, {250, 245, 235, 255}, {220, 210, 230, 255});
    for (size_t i = 0; i < TG_Logic::k_cards; ++i) {
        // The 2.5 and the 1 centre six columns and three rows on the table. Card 0 lands at (-600,
        // 300) and card 17, in column 5 and row 2, at (600, -300). Another column count needs new
        // offsets here and a new table size.
        const float x = (float(i % TG_Logic::k_columns) - 2.5f) * k_pitch.x;
        const float y = (1.f - float(i / TG_Logic::k_columns)) * k_pitch.y;
        f.image(table, "Plate" + std::to_string(i), face_plate, {x, y}, k_card);
        // At 194 by 254 the picture leaves 8 units of the plate showing on each side; the cover
        // keeps the full 210 by 270 and hides that rim too.
        SceneObject& card = f.object(&table, "Card" + std::to_string(i), {x, y}, k_card - Vec2{16, 16});
        card.add_component<Image>().preserve_aspect = true;
        card.add_component<card_set>();
        Button& b = card.add_component<Button>();
        // The capture binds the card object itself, not the loop's local name, so it outlasts this
        // pass.
        b.add_listener([&logic, &card] { logic.isClick(&card); });
        SceneObject& cover = f.image(card, "Cover", back, {0, 0}, k_card);
        cover.get_component<Image>()->preserve_aspect = false;
        logic.cards[i] = &card;
    }
    // At 234 by 294 it reaches 12 units past a card on each side.
    SceneObject& highlight = f.image(table, "Highlight", MinigameArt::card_highlight(int(k_card.x) + 24, int(k_card.y) + 24),
                                     {0, 0}, k_card + Vec2{24, 24});
    logic.Highlight = &highlight;

    const PlayHud hud = build_play_hud(ctx, play, menu, "80");
    logic.myscore = hud.score;
    logic.timer = hud.timer;

    // Over the cards while a try is compared: the taps stop here.
    SceneObject& stop = f.full_screen(&play, "StopPanel");
    stop.add_component<Image>(nullptr, Color{0, 0, 0, 0.001f});
    stop.set_active(false);
    logic.StopPanel = &stop;

    logic.AC = make_card_flip_sound();
    for (size_t i = 0; i < 2; ++i) logic.AS[i] = &f.object(&play, "Flip" + std::to_string(i), {0, 0}, {0, 0}).add_component<AudioSource>();
    return menu;
}

}  // namespace gw
