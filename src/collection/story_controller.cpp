// The history's single instance, its per-banner lists and its paging: a
// page touches its six rows and nothing else, so a list of any length
// opens and turns at once.
#include "collection/story_controller.hpp"

#include <utility>

#include "i18n/localized_text.hpp"
#include "platform/button.hpp"
#include "platform/object_edits.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr int32_t k_rows = 6;


Text* text_of(SceneObject& o) { return o.get_component<Text>(); }

// A localised label that shows the key itself when the table lacks it,
// rather than the text of the entry it showed before.
void show_key(SceneObject& o, const std::string& key) {
    if (Text* t = text_of(o)) t->set_text(key);
    if (LocalizedText* l = o.get_component<LocalizedText>()) l->Key(key);
}

void show_text(SceneObject& o, const std::string& s) {
    if (Text* t = text_of(o)) t->set_text(s);
}
}  // namespace

void StoryController::awake() {
    instance = this;
    if (wish::instance) bannersDrops.resize(wish::instance->AllBanners.size());
}

void StoryController::on_destroy() {
    if (instance == this) instance = nullptr;
}

BannersDrop& StoryController::history(int32_t b) {
    if (size_t(b) >= bannersDrops.size()) bannersDrops.resize(size_t(b) + 1);
    return bannersDrops[size_t(b)];
}

void StoryController::record(int32_t b, DroppedItemProp entry) {
    history(b).droppedItemProps.push_back(std::move(entry));
}

const std::vector<DroppedItemProp>& StoryController::entries() const {
    static const std::vector<DroppedItemProp> none;
    const int32_t b = wish::instance ? wish::instance->idbanner : -1;
    return b >= 0 && size_t(b) < bannersDrops.size() ? bannersDrops[size_t(b)].droppedItemProps : none;
}

void StoryController::Open() {
    const int32_t b = wish::instance ? wish::instance->idbanner : -1;
    if (bannerTitle && b >= 0 && size_t(b) < bannerTitleKeys.size()) bannerTitle->Key(bannerTitleKeys[size_t(b)]);
    currentPage = 1;
    totalPages = int32_t((entries().size() + k_rows - 1) / k_rows);
    SetValues();
}

void StoryController::Switch(bool direction) {
    if (currentPage == 1 && !direction) return;
    if (direction && (currentPage == totalPages || totalPages == 0)) return;
    currentPage += direction ? 1 : -1;
    SetValues();
}

void StoryController::go_to(int32_t page) {
    if (totalPages == 0 || page == currentPage) return;
    currentPage = page;
    SetValues();
}

void StoryController::update() {
    if (!screen || !screen->active_in_hierarchy()) return;
    const Input& in = scene().input();  // reports no keys while a text field has focus
    if (in.key_down(Key::Left)) Switch(false);
    if (in.key_down(Key::Right)) Switch(true);
    if (in.key_down(Key::Home)) go_to(1);
    if (in.key_down(Key::End)) go_to(totalPages);
}

void StoryController::SetValues() {
    if (currentPageText) currentPageText->set_text(std::to_string(currentPage));
    if (totalPagesText) totalPagesText->set_text("/ " + std::to_string(totalPages));
    const std::vector<DroppedItemProp>& list = entries();
    show(emptyNote, list.empty());
    show(pageControls, !list.empty());
    if (pageButtons[0]) pageButtons[0]->is_interactable = currentPage > 1;
    if (pageButtons[1]) pageButtons[1]->is_interactable = currentPage < totalPages;

    const int64_t n = int64_t(list.size());
    for (int32_t i = 0; i < k_rows; ++i) {
        const int64_t index = n - 1 - (int64_t(currentPage - 1) * k_rows + i);
        if (index < 0) {
            for (int32_t j = i; j < k_rows; ++j) show(storyCells[size_t(j)], false);
            return;
        }
        if (SceneObject* row = storyCells[size_t(i)]) {
            fill_row(*row, list[size_t(index)]);  // before it shows, so its labels start with their keys
            row->set_active(true);
        }
    }
}

void StoryController::fill_row(SceneObject& row, const DroppedItemProp& entry) {
    if (row.child_count() < 4) return;
    show_key(row.child(0), entry.type);
    show_key(row.child(1), entry.key);
    if (Text* name = text_of(row.child(1))) name->set_color(entry.textColor[0]);
    show_text(row.child(2), entry.numberOfWish);
    show_text(row.child(3), entry.fromFiveStar);
    if (Text* pity = text_of(row.child(3))) pity->set_color(entry.textColor[1]);
    if (row.child_count() > 4) show_text(row.child(4), format_time(entry.drawnAt));
}

std::string StoryController::format_time(const LocalTime& t) {
    // Digit by digit: six rows a page turn, and no locale to consult.
    std::string s = "0000-00-00 00:00:00";
    auto put = [&s](size_t end, int value, int digits) {
        for (int i = 0; i < digits; ++i, value /= 10) s[end - size_t(i)] = char('0' + (value % 10 + 10) % 10);
    };
    put(3, t.year, 4);
    put(6, t.month, 2);
    put(9, t.day, 2);
    put(12, t.hour, 2);
    put(15, t.minute, 2);
    put(18, t.second, 2);
    return s;
}

}  // namespace gw
