/*
 * Compares three accounts of the same play: the live wallet, the wish history and the save file on
 * disk. begin() must come first: it takes the starting counts and subscribes to the wallet, after
 * which wishes_changed() adds up spending as it happens. check() sets that sum against the growth
 * of the history, then lets check_save() look at the file. check_after_quit() decodes the file
 * once more and compares it with the wallet still in memory, so the wallet must outlive the quit
 * save.
 */
#include "app/player_invariants.hpp"

#include <nlohmann/json.hpp>

#include "collection/story_controller.hpp"
#include "engine/bucks.hpp"
#include "persistence/aes.hpp"
#include "persistence/save.hpp"
#include "persistence/save_codec.hpp"
#include "platform/atomic_file.hpp"

namespace gw {

namespace {
// Built on the first call and kept, so the key and IV are worked out once however often the save
// is decoded.
const AES& save_cipher() {
    static const AES aes(build_save_key(), build_save_iv());
    return aes;
}
std::string wallet_text(int32_t gleamstones, int32_t event_wishes, int32_t standard_wishes) {
    return std::to_string(gleamstones) + " Gleamstones, " + std::to_string(event_wishes) + " event and " +
           std::to_string(standard_wishes) + " standard wishes";
}
}  // namespace

PlayerInvariants::PlayerInvariants(std::filesystem::path save_file) : m_save_file(std::move(save_file)) {}

// The handler captures a bare `this`, so a wallet that outlives this object must lose it here. A
// failed begin() may leave the wallet set with no subscription made.
PlayerInvariants::~PlayerInvariants() {
    // The wallet may have gone with the scene already.
    if (m_wallet && bucks::instance == m_wallet) m_wallet->OnWishesQtyChange.unsubscribe(m_subscription);
}

// Sums over every banner and reads zero without a history. The history may hold draws from before
// the run, so callers compare two readings.
int64_t PlayerInvariants::draws() const {
    int64_t n = 0;
    if (const StoryController* history = StoryController::instance)
        for (const BannersDrop& banner : history->bannersDrops) n += int64_t(banner.droppedItemProps.size());
    return n;
}

// The count of wish kinds is checked before indexing, as two slots are read just below and in
// check().
std::string PlayerInvariants::begin() {
    m_wallet = bucks::instance;
    if (!m_wallet) return "the game has no wallet";
    if (!StoryController::instance) return "the game has no wish history";
    if (m_wallet->molwish->size() != 2) return "the wallet holds " + std::to_string(m_wallet->molwish->size()) + " wish kinds";
    m_last_wishes = {(*m_wallet->molwish)[0], (*m_wallet->molwish)[1]};
    // Every change of a wish count is told at once, so each decrease is
    // one spending, whatever else the same frame does.
    m_subscription = m_wallet->OnWishesQtyChange.subscribe([this](int32_t) { wishes_changed(); });
    // A save with 40 past draws starts the count at 40, so check() first sees 0 drawn and 0 spent.
    m_draws_at_begin = draws();
    return check();
}

// Going from 10 to 7 adds 3 to the spending; going from 7 to 12 only moves the baseline. Comparing
// once per check instead would hide a spending that a gain in the same frame covers.
void PlayerInvariants::wishes_changed() {
    const std::vector<int32_t>& now = *m_wallet->molwish;
    for (size_t k = 0; k < m_last_wishes.size() && k < now.size(); ++k) {
        if (now[k] < m_last_wishes[k]) m_spent += int64_t(m_last_wishes[k]) - now[k];
        m_last_wishes[k] = now[k];
    }
}

// Reports the first rule found broken. The instance is compared before the pointer is used, since
// a destroyed wallet must not be read.
std::string PlayerInvariants::check() {
    if (bucks::instance != m_wallet) return "the wallet was replaced or destroyed";
    if (!StoryController::instance) return "the wish history is gone";
    const std::vector<int32_t>& w = *m_wallet->molwish;
    if (w.size() != 2) return "the wallet holds " + std::to_string(w.size()) + " wish kinds";
    if (m_wallet->gleamstones < 0 || w[0] < 0 || w[1] < 0)
        return "the wallet went below zero: " + wallet_text(m_wallet->gleamstones, w[0], w[1]);
    const int64_t drawn = draws() - m_draws_at_begin;
    if (drawn != m_spent)
        return std::to_string(m_spent) + " wishes were taken from the wallet but " + std::to_string(drawn) + " draws recorded";
    return check_save(false);
}

// `saved_out` is filled at the very end, after the checks have passed. A missing file is no fault
// until one has been seen.
std::string PlayerInvariants::check_save(bool even_unchanged, Save* saved_out) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(m_save_file, ec);
    if (!exists) return m_save_seen ? "the save file " + m_save_file.string() + " has gone" : "";
    const auto time = std::filesystem::last_write_time(m_save_file, ec);
    const uintmax_t size = std::filesystem::file_size(m_save_file, ec);
    // Time and size together stand for the content, which spares a decode after each action.
    // Quitting passes `even_unchanged`, because it needs the record itself.
    if (!even_unchanged && m_save_seen && time == m_save_time && size == m_save_size) return "";
    m_save_seen = true;
    m_save_time = time;
    m_save_size = size;
    // The game makes an empty file at its first start, before its first save.
    if (size == 0) return m_record_seen ? "the save file was emptied" : "";
    m_record_seen = true;

    const auto content = read_whole_file(m_save_file);
    if (!content) return "the save file " + m_save_file.string() + " cannot be read";
    nlohmann::json record;
    // The callback both vets the text and keeps the parsed record for the checks below. Parsing is
    // told not to throw: broken JSON becomes a discarded value, which is no object and so is
    // turned down.
    const auto decoded = SaveCodec(save_cipher()).decode(*content, [&record](const std::string& text) -> std::optional<std::string> {
        record = nlohmann::json::parse(text, nullptr, false);
        if (record.is_object()) return std::nullopt;
        return "the record is not a JSON object";
    });
    if (!decoded.text) return "the save file is not readable: " + decoded.problem;
    if (auto problem = Save::check(record)) return "the save tool refuses the save: " + *problem;
    std::vector<std::string> wrong;
    const Save saved = Save::read(record, Save{}, wrong);
    const std::vector<int32_t>& w = *saved.molwish;
    // The size test stands before the indexing and cuts it short. The message puts 0 for a count
    // that is not there.
    if (saved.gleamstones < 0 || w.size() != 2 || w[0] < 0 || w[1] < 0)
        return "the save holds a wallet below zero: " +
               wallet_text(saved.gleamstones, w.empty() ? 0 : w[0], w.size() < 2 ? 0 : w[1]);
    if (saved_out) *saved_out = saved;
    return "";
}

std::string PlayerInvariants::check_after_quit() {
    if (!m_wallet || bucks::instance != m_wallet) return "the wallet was replaced or destroyed";
    // check_save() accepts a file that was never written, so its absence at quit has to be caught
    // here.
    if (!std::filesystem::exists(m_save_file)) return "the game quit without a save file at " + m_save_file.string();
    Save saved;
    if (std::string broken = check_save(true, &saved); !broken.empty()) return broken;
    const std::vector<int32_t>& live = *m_wallet->molwish;
    const std::vector<int32_t>& kept = *saved.molwish;
    if (saved.gleamstones != m_wallet->gleamstones || kept != live)
        return "the save at quit holds " + wallet_text(saved.gleamstones, kept.at(0), kept.at(1)) + " but the player has " +
               wallet_text(m_wallet->gleamstones, live.at(0), live.at(1));
    return "";
}

}  // namespace gw
