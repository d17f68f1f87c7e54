/*
 * Chains the cipher and the envelope in both directions. decode undoes encode step by step and
 * stops at the first that fails, returning that step's reason in place of the text.
 */
#include "persistence/save_codec.hpp"

#include <nlohmann/json.hpp>

#include "persistence/encrypted_game_core_struct.hpp"

namespace gw {

std::optional<std::string> SaveCodec::is_json_object(const std::string& text) {
    try {
        if (!nlohmann::json::parse(text).is_object()) return "the record is not a JSON object";
    } catch (const nlohmann::json::exception& e) {
        return std::string("the record is not JSON: ") + e.what();
    }
    return std::nullopt;
}

std::string SaveCodec::encode(const std::string& record_json) const {
    return EncryptedGameCoreStruct{m_cipher.Encrypt(record_json)}.to_json();
}

SaveCodec::Decoded SaveCodec::decode(std::string_view content, const RecordCheck& check) const {
    std::string why;
    const auto envelope = EncryptedGameCoreStruct::from_json(content, why);
    if (!envelope) return {std::nullopt, why};
    const std::vector<uint8_t>& data = envelope->data;
    // Zero is a multiple of 16, so empty data would pass the length test below and needs its own
    // answer first.
    if (data.empty()) return {std::nullopt, "\"data\" is empty"};
    // The cipher only says yes or no; the length is checked here to say which.
    if (data.size() % 16 != 0)
        return {std::nullopt, "\"data\" holds " + std::to_string(data.size()) + " bytes, not a multiple of 16"};
    auto text = m_cipher.Decrypt(data);
    if (!text) return {std::nullopt, "the data does not decrypt: bad padding, or another key"};
    // That the data decrypts does not make it a record, so the caller's check has the last word on
    // the text.
    if (auto problem = check(*text)) return {std::nullopt, *problem};
    return {std::move(text), {}};
}

}  // namespace gw
