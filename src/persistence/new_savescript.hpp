// The save store: owns the save record, loads it at the first start-up
// step and pushes it into the live objects, keeps it up to date through
// the small Save… operations the other screens call, and writes it to the
// save file after a wish, a purchase and the like, and whenever the game
// goes to the background or quits.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "links/save_store_link.hpp"
#include "links/store_links.hpp"
#include "persistence/record_limits.hpp"
#include "persistence/save.hpp"
#include "persistence/save_file.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class AES;
class bucks;
class Collection;
class droplogic;
class Files;
class menuandui;
class SaveNotice;
class wish;

class new_savescript : public Behaviour, public SaveStoreLink {
public:
    explicit new_savescript(const Files& files);

    AES* aesEncrypt = nullptr;
    gw::bucks* bucks = nullptr;
    gw::wish* wish = nullptr;
    droplogic* dl = nullptr;
    menuandui* mau = nullptr;
    Collection* collects = nullptr;
    MinigameScores* FGL = nullptr;         // food catcher
    MinigameScores* TGL = nullptr;         // card memory
    MinigameScores* FoGL = nullptr;        // guess game
    MinigameScores* FifthGameL = nullptr;  // runner
    BannerFilters* sett = nullptr;
    MissionDay* MFD = nullptr;
    StatisticsTotals* stat = nullptr;
    AdBonus* AdsManager = nullptr;
    SaveNotice* notice = nullptr;  // tells the player about a save that could not be read or written
    // What the rules let each field reach: a loaded record is brought within.
    RecordLimits limits;

    Save sv;
    const std::filesystem::path path;

    // Start-up: the save file loaded into the live objects, or a first start.
    void awake() override;
    // Going to the background (and quitting) writes the record as it stands.
    void on_application_pause(bool paused) override;
    const char* class_name() const override { return "new_savescript"; }

    void LoadSaves();
    void FixArray();

    void SaveDL(int32_t idofbanner) override;
    void SaveBucks() override;
    void SaveCollection() override;
    void SaveInFile() override;
    void SaveStatistics();
    void SaveCountGames();
    void SaveForTodayMissions();
    void LoadForTodayMissions();
    void SaveTakeRewMission();
    void LoadTakeRewMission();
    void SaveCurrentData();
    void LoadCurrentData();
    void SaveUsUnlock();
    void SaveAdBonus();
    void SaveFGL();
    void SaveTGL();
    void SaveFoGL();
    void SaveFifGL();
    void SaveFGLRew();
    void SaveTGLRew();
    void SaveFoGLRew();
    void SaveFifGLRew();
    void SaveFoGLRecord();
    void SaveFifGLRecord();
    void SaveAllActual();
    void SaveFutureBanners();
    void SaveUID();
    // Importing progress: `record` (already checked) takes the record's
    // place, goes into the live objects as a loaded save does, and is
    // written to the file. The save it replaces becomes the backup, and a
    // copy stays beside it under this suffix, which later writes leave alone.
    static constexpr const char* k_before_import = ".before-import.bak";
    void ReplaceRecord(const Save& record);
    // Deleting all progress: removes the save file, its backup and the copy
    // an import kept (a backup
    // left behind would bring the progress back the next time the file
    // cannot be read) and writes nothing more, not even at the quit that
    // follows. Files kept aside as unreadable stay. False, with a log line
    // each, when a file could not be removed.
    bool DeleteSaveFiles();

    // How the file read at start-up went.
    const SaveReadOutcome& read_outcome() const { return m_outcome; }

private:
    void first_start();
    // The record before anything is loaded: the scene's own values.
    Save initial_record() const;
    // Serialises, encrypts and replaces the file; false when nothing was written.
    bool write_record();
    SaveFile* save_file();

    std::optional<SaveFile> m_file;
    SaveReadOutcome m_outcome;
    // A file that could not be read and could not be moved aside is never
    // written over: the game runs on without saving.
    bool m_keep_unreadable = false;
    bool m_told_not_saving = false;
    bool m_deleted = false;  // the progress was deleted: nothing is written again
};

}  // namespace gw
