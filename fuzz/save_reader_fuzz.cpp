// libFuzzer target for the save reader: any file content must decode to a
// record or be refused with a one-line reason, never crash or throw; what
// it accepts must really be a save, its envelope holding exactly the
// ciphertext of the text it gives back; the envelope reader's fast path
// agrees with the general one; and the record reader, given the input as a
// record's text, never crashes, takes nothing from what is not a JSON
// object, and whatever it makes writes out as a record it reads back the
// same. Every record accepted either way is then loaded by the save store
// into a drop engine on the shipped banners, within the rules' limits, and
// a one-wish and a ten-wish are drawn and recorded on every banner: no
// counter may leave its range and the state saved back must pass the save
// tool's check. Built only with GLEAMWISH_FUZZ.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "collection/collection.hpp"
#include "catalogue/content_loader.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "persistence/encrypted_game_core_struct.hpp"
#include "persistence/new_savescript.hpp"
#include "persistence/save.hpp"
#include "persistence/save_codec.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"
#include "platform/seeded_random.hpp"
#include "wishing/wish.hpp"

namespace {

class DroppingLog : public gw::Log {
public:
    void write(std::string_view) override {}
};

// The save store, the wallet, the collection and the drop engine on the
// shipped banners, made once: each record is loaded over the last one.
class Engine {
public:
    Engine() : m_files(std::filesystem::temp_directory_path(), GLEAMWISH_SOURCE_DIR "/content") {
        gw::Services services;
        services.log = &m_log;
        services.random = &m_random;
        services.files = &m_files;
        m_scene = std::make_unique<gw::Scene>(services);
        std::string error;
        if (!gw::load_content(*m_scene, GLEAMWISH_SOURCE_DIR "/content", m_content, error)) std::abort();
        gw::SceneObject& o = m_scene->create("Systems");
        m_rates = &o.add_component<gw::pullsrates>();
        m_dl = &o.add_component<gw::droplogic>();
        m_wish = &o.add_component<gw::wish>();
        m_wallet = &o.add_component<gw::bucks>();
        m_collection = &o.add_component<gw::Collection>();
        m_collection->collect = m_content.catalogue;
        m_wish->AllBanners = m_content.AllBanners;
        m_wish->dl = m_dl;
        m_dl->wsh = m_wish;
        m_store = &o.add_component<gw::new_savescript>(m_files);
        m_store->dl = m_dl;
        m_store->wish = m_wish;
        m_store->bucks = m_wallet;
        m_store->collects = m_collection;
        m_store->limits = gw::RecordLimits::from_content(m_content);
    }

    // Loads the record as the store does at start-up, then wishes on every banner.
    void load_and_draw(const nlohmann::json& record) {
        m_random = gw::SeededRandom(17);
        std::vector<std::string> wrong;
        m_store->sv = gw::Save::read(record, gw::Save{}, wrong);
        m_store->limits.correct(m_store->sv, m_log);
        m_store->LoadSaves();
        if (m_store->limits.check(m_store->sv)) std::abort();
        for (const gw::ContentBanner& banner : m_content.banners) {
            m_wish->idbanner = banner.index;
            gw::load_tables_for_kind(*m_rates, banner.kind);
            wishes(banner.kind, 1);
            wishes(banner.kind, 10);
            m_store->SaveDL(banner.index);
            m_store->SaveCollection();
            if (m_store->limits.check(m_store->sv)) std::abort();
        }
    }

private:
    // The wish flow's draws and recording, without its presentation. The
    // pity counters index the rate tables, a read no sanitizer sees past
    // the end of (the tables sit inside an object), so each draw checks.
    void wishes(int kind, size_t count) {
        const size_t b = size_t(m_wish->idbanner);
        const auto within_tables = [&] {
            return m_dl->fivestargrnt[b] >= 0 && size_t(m_dl->fivestargrnt[b]) < m_rates->droprates.size() &&
                   m_dl->fourstargrnt[b] >= 0 && size_t(m_dl->fourstargrnt[b]) < m_rates->dropratesfourstar.size();
        };
        for (size_t k = 0; k < count; ++k) {
            if (!within_tables() || !gw::run_detector(*m_dl, kind)) std::abort();
            m_dl->droped[k] = m_dl->drop;
            m_wish->spawninstory(int(k));
        }
        if (!within_tables()) std::abort();
        m_wish->idobjs = {};
        m_dl->clear_drop_lists();
    }

    DroppingLog m_log;
    gw::SeededRandom m_random{17};
    gw::Files m_files;
    std::unique_ptr<gw::Scene> m_scene;
    gw::LoadedContent m_content;
    gw::pullsrates* m_rates = nullptr;
    gw::droplogic* m_dl = nullptr;
    gw::wish* m_wish = nullptr;
    gw::bucks* m_wallet = nullptr;
    gw::Collection* m_collection = nullptr;
    gw::new_savescript* m_store = nullptr;
};

Engine& engine() {
    static Engine e;
    return e;
}

void check_record_reader(std::string_view text) {
    const auto record = nlohmann::json::parse(text, nullptr, false);
    const gw::Save initial;
    std::vector<std::string> wrong;
    const gw::Save read = gw::Save::read(record, initial, wrong);
    const auto problem = gw::Save::check(record);
    if (!record.is_object() && (!problem || !wrong.empty() || read.to_json() != initial.to_json())) std::abort();
    if (!problem && !wrong.empty()) std::abort();
    const std::string written = read.to_json();
    const auto again = nlohmann::json::parse(written, nullptr, false);
    if (!again.is_object() || gw::Save::check(again)) std::abort();
    std::vector<std::string> none;
    if (gw::Save::read(again, gw::Save{}, none).to_json() != written || !none.empty()) std::abort();
    if (record.is_object()) engine().load_and_draw(record);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const gw::AES cipher(gw::build_save_key(), gw::build_save_iv());
    static const gw::SaveCodec codec(cipher);
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    check_record_reader(content);
    // A leading space takes the envelope off the reader's fast path for the
    // compact form; both ways must come to the same.
    std::string why;
    const auto envelope = gw::EncryptedGameCoreStruct::from_json(content, why);
    const auto spaced = gw::EncryptedGameCoreStruct::from_json(" " + std::string(content), why);
    if (envelope.has_value() != spaced.has_value() || (envelope && envelope->data != spaced->data)) std::abort();

    const auto decoded = codec.decode(content, gw::SaveCodec::is_json_object);
    if (!decoded.text) {
        if (decoded.problem.empty() || decoded.problem.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (!envelope || gw::SaveCodec::is_json_object(*decoded.text)) std::abort();
    // The cipher drops a leading byte-order mark, so the bytes may hold one.
    const bool same = cipher.Encrypt(*decoded.text) == envelope->data ||
                      cipher.Encrypt("\xEF\xBB\xBF" + *decoded.text) == envelope->data;
    if (!same) std::abort();
    engine().load_and_draw(nlohmann::json::parse(*decoded.text));
    return 0;
}
