// The wish flow: all draws are resolved and recorded before anything is
// shown, so the saved state already holds the outcome while the clip plays.
// The presentation then runs on the clip's end, delayed calls by name and
// taps; a tap counts only while the card is tappable, so a double click or
// a key held with a click cannot skip a card.
#include "wishing/wish.hpp"

#include <string>

#include "catalogue/object_sprites.hpp"
#include "engine/droplogic.hpp"
#include "i18n/localized_text.hpp"
#include "links/history_record_link.hpp"
#include "links/results_panel_link.hpp"
#include "links/save_store_link.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas.hpp"
#include "platform/clock.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/log.hpp"
#include "platform/object_edits.hpp"
#include "platform/pointer_click_handler.hpp"
#include "platform/renderer.hpp"
#include "platform/saturating.hpp"
#include "platform/scene.hpp"
#include "platform/shadow.hpp"
#include "platform/text.hpp"
#include "platform/video_player.hpp"
#include "wishing/drawn_item.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {

constexpr double k_skip_after = 2.4;
constexpr int k_closed_card_layer = 5;

void set_sprite(SceneObject& o, const SpritePtr& sprite) {
    if (Image* image = o.get_component<Image>()) image->sprite = sprite;
}

void set_shadow(SceneObject& o, bool on) {
    if (Shadow* s = o.get_component<Shadow>()) s->enabled = on;
}

}  // namespace

std::array<Color, 2> wish::history_colours(int code) {
    const Color gold = to_color({150, 80, 30, 255});
    const Color violet = to_color({130, 60, 190, 255});
    const Color grey = to_color({100, 100, 100, 255});
    switch (rarity_class(code)) {
        case 0: return {gold, gold};
        case 1: return {violet, grey};
        default: return {grey, grey};
    }
}

LocalTime wish::draw_time() const { return services().clock->now(); }

wish::wish() {
    register_handler("skipbutton", [this] { skipbutton(); });
    register_handler("continuedrop", [this] { continuedrop(); });
}

void wish::awake() {
    instance = this;
    if (!vp && open1) vp = open1->get_component<VideoPlayer>();
    // Esc skips while the skip button shows, like the button.
    ClosesOnEscape::attach(skip, [this] {
        skipvideo();
        return true;
    });
}

void wish::on_destroy() {
    if (instance == this) instance = nullptr;
}

void wish::update() {
    const Input& input = scene().input();
    if (m_tappable && (input.key_down(Key::Space) || input.key_down(Key::Enter))) create();
}

void wish::typedroplogic() {
    // Without a hub or an engine there is no kind to dispatch on.
    if (menuandui::instance && dl) run_detector(*dl, menuandui::instance->typeban);
}

void wish::onewish() {
    if (menuandui* hub = menuandui::instance) {
        show(hub->UI, false);
        show(hub->bganim, false);
    }
    m_presenting = true;
    check = 0;
    typedroplogic();
    oneorten = false;
    dl->droped[0] = dl->drop;
    spawninstory(0);
    if (const int r = rarity_class(dl->droped[0]); r >= 0 && vp) vp->clip = fivefourthree[size_t(2 + r)];
    start_opening();
    idobjs = {};
}

void wish::tenwish() {
    if (menuandui* hub = menuandui::instance) {
        show(hub->UI, false);
        show(hub->bganim, false);
    }
    m_presenting = true;
    check = 0;
    oneorten = true;
    bool five_star = false;
    for (size_t k = 0; k < dl->droped.size(); ++k) {
        typedroplogic();
        dl->droped[k] = dl->drop;
        spawninstory(int(k));
        five_star = five_star || rarity_class(dl->droped[k]) == 0;
    }
    if (vp) vp->clip = fivefourthree[five_star ? 0 : 1];
    idobjs = {};
    start_opening();
}

void wish::start_opening() {
    invoke("skipbutton", k_skip_after);
    show(open1, true);  // the player starts when its screen is shown
    if (vp && !m_checkover) m_checkover = vp->loopPointReached.subscribe([this](VideoPlayer& p) { CheckOver(p); });
}

void wish::stop_opening() {
    if (vp && m_checkover) vp->loopPointReached.unsubscribe(m_checkover);
    m_checkover = 0;
}

void wish::CheckOver(VideoPlayer&) {
    forskip = true;
    if (!oneorten) show(skip, false);
    show(background, true);
    show(bgeff, true);
    spawnobject();
    show(globalobj, true);
    show(open1, false);
    stop_opening();
}

SceneObject& wish::card_root() const { return globalobj->child(0); }

void wish::spawnobject() {
    ClearRenderTexture();
    SceneObject& root = card_root();
    SceneObject& effect = root.child(0);
    SceneObject& art = root.child(2);
    effect.set_active(true);
    set_shadow(art, false);

    const int c = dl->droped[size_t(check)];
    const int r = rarity_class(c);
    VideoPlayer* player = effect.get_component<VideoPlayer>();
    if (r >= 0) {  // the engine gives no other codes
        SceneObject* item = drawn_item(*this, *dl, c, idobj[size_t(c)]);
        const ObjectSprites* d = item ? item->get_component<ObjectSprites>() : nullptr;
        if (player) player->clip = dropeffect[size_t(r)];
        if (d) {
            set_sprite(root.child(1), d->backg());
            set_sprite(art, d->charact);
            set_sprite(root.child(3), d->elemrnt());
            root.child(4).child(0).add_component<LocalizedText>().Key(d->key());
        }
        if (AudioSource* source = globalobj->get_component<AudioSource>())
            source->clip = ops[size_t(check == 0 ? r : r + 3)];
        if (d && d->type() == "weapon") set_shadow(art, true);
        advance_cursor(*dl, c, idobj[size_t(c)]);
    }

    // The effect hides when it has played once. One handler serves every
    // card: a card tapped before its effect ends must leave none behind.
    if (player && !m_effect_end) {
        player->loopPointReached.subscribe([](VideoPlayer& p) { p.object().set_active(false); });
        m_effect_end = true;
    }
    if (counter) {
        counter->object().set_active(oneorten);
        counter->set_text(std::to_string(check + 1) + " / " + std::to_string(dl->droped.size()));
    }
    show(tapHint, false);
    invoke("continuedrop", tappable_after);
}

void wish::continuedrop() {
    // A card closed by a skip before its time was up gets no tap handler.
    if (!globalobj || m_tappable) return;
    m_tappable = true;
    globalobj->add_component<PointerClickHandler>([this] { create(); });
    show(tapHint, true);
}

void wish::close_card() {
    m_tappable = false;
    cancel_invoke("continuedrop");
    show(tapHint, false);
    SceneObject& root = card_root();
    globalobj->set_active(false);
    root.child(4).child(1).set_active(false);
    if (Canvas* canvas = root.get_component<Canvas>()) canvas->sorting_order = k_closed_card_layer;
    if (auto* handler = globalobj->get_component<PointerClickHandler>()) globalobj->destroy_component(*handler);
    SceneObject& name = root.child(4).child(0);
    if (auto* label = name.get_component<LocalizedText>()) name.destroy_component(*label);
}

void wish::create() {
    if (!m_tappable) return;  // while its stars come in, or a second tap on a closed card
    close_card();
    if (check <= 8 && oneorten) {
        ++check;
        spawnobject();
        show(globalobj, true);
        return;
    }
    ClearRenderTexture();
    services().log->write("maybe clear");
    if (oneorten) {
        show_results();
    } else {
        show(background, false);
        show(bgeff, false);
        if (FPScript) FPScript->closefinalpanel();
    }
    forskip = false;
    show(skip, false);
}

void wish::show_results() {
    if (FPScript) FPScript->show_results();
}

bool wish::results_shown() const { return FPScript && FPScript->results_shown(); }

void wish::skipbutton() {
    // Only while the clip or the cards are on screen: a wish that ended
    // early leaves no skip button on the hub.
    if (presenting() && !results_shown()) show(skip, true);
}

void wish::skipvideo() {
    if (forskip) {
        close_card();
        show_results();
        show(skip, false);
        forskip = false;
    } else {
        show(background, true);
        show(bgeff, true);
        show(open1, false);
        show(skip, false);
        if (oneorten) {
            show_results();
        } else {
            spawnobject();
            show(globalobj, true);
        }
        stop_opening();
    }
    ClearRenderTexture();
    services().log->write("maybe clear");
}

void wish::ClearRenderTexture() {
    Renderer* renderer = scene().renderer();
    if (renderer && renderTexture) renderer->clear(*renderTexture, {0, 0, 0, 0});
}

void wish::spawninstory(int droppedRarity) {
    const int32_t b = idbanner;
    if (!dl || b < 0 || b >= banner_slot_count || droppedRarity < 0 || size_t(droppedRarity) >= dl->droped.size())
        return;
    raise_counter(dl->countpulls[size_t(b)]);
    const int c = dl->droped[size_t(droppedRarity)];
    if (rarity_class(c) >= 0) {
        int32_t& since_five = fivestarcount[size_t(b)];
        raise_counter(since_five);
        SceneObject* item = drawn_item(*this, *dl, c, idobjs[size_t(c)]);
        if (ObjectSprites* d = item ? item->get_component<ObjectSprites>() : nullptr) {
            // Its card and results pictures are made while the opening plays.
            want_picture(d->charact);
            want_picture(d->gachaicon);
            if (story)
                story->record(b, DroppedItemProp(std::string(d->type()), d->key(),
                                                 std::to_string(dl->countpulls[size_t(b)]),
                                                 std::to_string(since_five), history_colours(c), draw_time()));
            raise_counter(d->sum);
        }
        if (rarity_class(c) == 0) since_five = 0;
        advance_cursor(*dl, c, idobjs[size_t(c)]);
    }
    if (NSS) NSS->SaveCollection();
}

}  // namespace gw
