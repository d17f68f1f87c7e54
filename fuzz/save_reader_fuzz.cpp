// libFuzzer target for the save reader: any file content must decode to a
// record or be refused with a one-line reason, never crash or throw; what
// it accepts must really be a save, its envelope holding exactly the
// ciphertext of the text it gives back; the envelope reader's fast path
// agrees with the general one; and the record reader, given the input as a
// record's text, never crashes, takes nothing from what is not a JSON
// object, and whatever it makes writes out as a record it reads back the
// same. Built only with GLEAMWISH_FUZZ.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "persistence/encrypted_game_core_struct.hpp"
#include "persistence/save.hpp"
#include "persistence/save_codec.hpp"

namespace {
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
    return 0;
}
