/*
 * Shared helpers of the screen builders: labels and buttons whose text follows the language, the
 * frame of a covering screen, groups of labels with one size, and the recipes from which item and
 * banner pictures are made. The label helper is the base that captions, buttons and covering
 * screens go through. The recipes only gather names, kinds, rarities and texts; they paint
 * nothing.
 */
#include "scene/scene_context.hpp"

#include "catalogue/object_sprites.hpp"
#include "i18n/localized_text.hpp"
#include "platform/button.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "ui/text_size_group.hpp"

namespace gw {

// The label starts empty and its text comes from the language component through the key. Callers
// also pass an empty key where the text is chosen later, and reach the component through the
// returned label.
Text& SceneContext::localized_label(SceneObject& parent, const std::string& name, const std::string& key,
                                    int font_size, Vec2 pos, Vec2 size, Color colour, TextAnchor anchor) {
    Text& t = widgets.label(parent, name, "", font_size, pos, size, colour, anchor);
    t.object().add_component<LocalizedText>().Key(key);
    return t;
}

// The screen has no parent, so it is a root of its own with its own canvas, and it is returned
// hidden.
SceneObject& SceneContext::covering_screen(const std::string& name, const std::string& title_key,
                                          std::function<void(SceneObject&)> close) {
    SceneObject& root = widgets.full_screen(nullptr, name);
    root.add_component<Canvas>(8);
    root.add_component<Image>(nullptr, Color{0.03f, 0.02f, 0.08f, 0.9f});
    localized_label(root, "Title", title_key, 48, {-700, 470}, {440, 70}, palette::gold, TextAnchor::MiddleLeft);
    Button& button = widgets.button(root, "Close", "", {800, 470}, {240, 64}, ButtonStyle::Quiet);
    localized_caption(button, "DialogClose", 28);
    // The function is moved into the listener, so the parameter must not be used after this line.
    // It gets the screen itself as its argument.
    button.add_listener([close = std::move(close), &root] { close(root); });
    root.set_active(false);
    return root;
}

// The caption's box is worked out from the button's size at this moment; resizing the button later
// does not resize the caption.
Text& SceneContext::localized_caption(Button& button, const std::string& key, int font_size, Color colour) {
    return localized_label(button.object(), "Caption", key, font_size, {0, 0},
                           WidgetFactory::caption_box(button.object().rect().size), colour);
}

Button& SceneContext::localized_button(SceneObject& parent, const std::string& name, const std::string& key, Vec2 pos,
                                       Vec2 size, ButtonStyle style) {
    Button& b = widgets.button(parent, name, "", pos, size, style);
    localized_caption(b, key, 30, style == ButtonStyle::Gold ? palette::text_dark : palette::text_light);
    return b;
}

// Each call adds another group to the host, so one host can have several. The rasterizer is copied
// now and must be set before. A path that leads to no text is skipped silently, so a misspelt one
// just leaves its label out.
void SceneContext::same_text_size(SceneObject& host, const std::vector<std::string>& paths) {
    TextSizeGroup& group = host.add_component<TextSizeGroup>();
    group.text = text;
    for (const std::string& path : paths) {
        SceneObject* o = host.find(path);
        if (o && !o->get_component<Text>() && o->child_count() > 0) o = &o->child(0);  // a button: its caption
        if (Text* t = o ? o->get_component<Text>() : nullptr) group.members.push_back(t);
    }
}

SceneObject* SceneContext::item(const std::string& key) const {
    // The first object with that name wins if the catalogue has duplicates.
    for (SceneObject* o : content.catalogue)
        if (o->name() == key) return o;
    return nullptr;
}

ItemArtRecipe SceneContext::item_recipe(const SceneObject& item) {
    const ObjectSprites* d = item.get_component<ObjectSprites>();
    // The rarity is the tag's first character read as a digit, so a tag that starts with '5' gives
    // 5. An empty tag counts as 4.
    const int rarity = item.tag().empty() ? 4 : item.tag()[0] - '0';
    // The element is converted to the art kind by its number, so the two enums have to keep the
    // same order. An item without sprites counts as Pyro.
    return {item.name(), ArtKind(int(d ? d->_elem : ObjectSprites::elem::Pyro)), rarity};
}

BannerArtRecipe SceneContext::banner_recipe(const ContentBanner& banner) const {
    BannerArtRecipe recipe;
    recipe.name = banner.title;
    recipe.kind = banner.kind;
    for (int lang = 0; lang < 2; ++lang) {
        // A key missing from the table gives the key itself, which then shows up in the picture.
        auto text = [&](const std::string& key) {
            auto it = texts[size_t(lang)].find(key);
            return it != texts[size_t(lang)].end() ? it->second : key;
        };
        recipe.title[size_t(lang)] = text(banner.title);
        recipe.subtitle[size_t(lang)] = text(banner.title + "Sub");
    }
    // Featured five-stars lead, then up to three featured four-stars.
    const RarityGradation& pools = content.AllBanners.at(size_t(banner.index));
    // Takes the pool's first items in their order, and fewer if the pool is shorter than the
    // limit.
    auto add = [&](const std::vector<SceneObject*>& pool, size_t most) {
        for (size_t i = 0; i < pool.size() && i < most; ++i) {
            const ItemArtRecipe s = item_recipe(*pool[i]);
            recipe.featured.push_back({s.name, s.kind, s.rarity});
        }
    };
    // A banner of kind 2 leads with up to three five-stars, the others with up to two, so a recipe
    // has at most six featured items.
    add(pools.fivestar, banner.kind == 2 ? 3 : 2);
    add(pools.fourstar, 3);
    return recipe;
}

}  // namespace gw
