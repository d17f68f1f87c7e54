// What a player relies on, checked by the monkey after every action: the
// Gleamstones and both wish counts never below zero, every wish taken from
// the wallet drawn exactly once (the wish history grows by exactly the
// wishes spent), and the save file, whenever it has been written, readable
// by the game and accepted by the save tool's check; at the end, the save
// written at quit holds the wallet as it stands.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace gw {

class bucks;
struct Save;

class PlayerInvariants {
public:
    explicit PlayerInvariants(std::filesystem::path save_file);
    ~PlayerInvariants();
    PlayerInvariants(const PlayerInvariants&) = delete;
    PlayerInvariants& operator=(const PlayerInvariants&) = delete;

    // Starts watching the wallet and the history of the started scene.
    // Each returns what broke, or an empty text when everything holds.
    std::string begin();
    std::string check();
    // After the quit save: the file holds the wallet the player has.
    std::string check_after_quit();

    int64_t wishes_spent() const { return m_spent; }
    int64_t draws() const;

private:
    void wishes_changed();
    // Decodes the save when it changed since the last look; `saved_out`
    // gets the record when it is not null.
    std::string check_save(bool even_unchanged, Save* saved_out = nullptr);

    std::filesystem::path m_save_file;
    bucks* m_wallet = nullptr;
    int m_subscription = 0;
    std::array<int32_t, 2> m_last_wishes{};
    int64_t m_spent = 0;
    int64_t m_draws_at_begin = 0;
    std::filesystem::file_time_type m_save_time{};
    uintmax_t m_save_size = 0;
    bool m_save_seen = false;
    bool m_record_seen = false;
};

}  // namespace gw
