/*
 * Keeps one save record, `sv`, in step with the live game objects and moves it to and from the
 * encrypted save file. At start-up the record is seeded from the scene, overlaid with what the
 * file holds, brought within its limits and pushed into the objects. Afterwards the small Save
 * operations copy live values back into `sv` only; nothing reaches the disk until SaveInFile, an
 * import or a pause writes the whole record. Linked objects may be null, and the copies that need
 * them are then skipped.
 */
#include "persistence/new_savescript.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "persistence/save_notice.hpp"
#include "platform/atomic_file.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr size_t k_banners = size_t(banner_slot_count);

// The live counterpart of each of the record's banner arrays, in the order
// the counters are walked.
template <class Visit>
void banner_arrays(Save& sv, droplogic& dl, wish& w, Visit&& visit) {
    visit(sv.countpulls, dl.countpulls);
    visit(sv.fivestargrnt, dl.fivestargrnt);
    visit(sv.fourstargrnt, dl.fourstargrnt);
    visit(sv.fivestarff, dl.fivestarff);
    visit(sv.fourstarff, dl.fourstarff);
    visit(sv.selectway, dl.selectway);
    visit(sv.toway, dl.toway);
    visit(sv.weaponway, dl.weaponway);
    visit(sv.fivestarcount, w.fivestarcount);
}
}  // namespace

new_savescript::new_savescript(const Files& files) : path(files.data_path(SaveFile::k_file_name)) {}

SaveFile* new_savescript::save_file() {
    // Built on the first call that finds `aesEncrypt` set and reused after that. Until then
    // callers get null, so a later call can still succeed.
    if (!m_file && aesEncrypt) m_file.emplace(*services().files, *aesEncrypt, *services().clock, *services().log);
    return m_file ? &*m_file : nullptr;
}

Save new_savescript::initial_record() const {
    Save r;
    if (bucks) {
        r.molwish = bucks->molwish;
        r.gleamstones = bucks->gleamstones;
    }
    if (collects)
        for (const SceneObject* item : collects->collect) {
            const ObjectSprites* d = item ? item->get_component<ObjectSprites>() : nullptr;
            // An item that is null or has no ObjectSprites still adds a 0, because `summ` is
            // matched to the collection by position; skipping it would shift the count of each
            // later item.
            r.summ.push_back(d ? d->sum : 0);
        }
    return r;
}

void new_savescript::awake() {
    // Must come before the read below: these values stand in for a field whose stored value has
    // the wrong type.
    sv = initial_record();
    SaveFile* file = save_file();
    if (!file) {
        first_start();
        return;
    }
    // A kill in the middle of an earlier save leaves its temporary files.
    for (const auto& written : {file->path(), file->backup_path()}) remove_stale_temporaries(written, *services().log);
    // The record is parsed once, while the file reader checks it.
    nlohmann::json parsed;
    m_outcome = file->read([&parsed](const std::string& text) -> std::optional<std::string> {
        // With exceptions turned off, broken JSON gives a discarded value, which is not an object,
        // so it falls through to the codec for the reason to report. Each call overwrites
        // `parsed`, leaving it with the last text checked.
        parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_object()) return std::nullopt;
        return SaveCodec::is_json_object(text);
    });
    using Kind = SaveReadOutcome::Kind;
    if (m_outcome.kind == Kind::Loaded || m_outcome.kind == Kind::LoadedFromBackup) {
        std::vector<std::string> wrong;
        sv = Save::read(parsed, sv, wrong);
        for (const std::string& key : wrong)
            services().log->write("Save record: \"" + key + "\" holds a value of the wrong type; the starting value is kept in its place");
        // Runs before LoadSaves so that the live objects receive only corrected values. It can
        // shorten banner arrays that are too long but does not lengthen short ones; FixArray does
        // that.
        limits.correct(sv, *services().log);
        LoadSaves();
    } else {
        first_start();
    }
    if (m_outcome.kind == Kind::Unreadable || m_outcome.kind == Kind::LoadedFromBackup) {
        // An empty `moved_to` means the unreadable file is still in place, and write_record then
        // refuses for the rest of the run. If it was moved aside, saving goes on as usual, also
        // after loading from the backup.
        m_keep_unreadable = m_outcome.moved_to.empty();
        if (notice) notice->tell(m_outcome, path);
    }
}

void new_savescript::first_start() {
    std::error_code ec;
    // The empty file marks the first start as made; an unreadable file that
    // stayed in place is left alone.
    if (!std::filesystem::exists(path, ec)) {
        // Opening a stream creates a file but not its folders, so these have to exist first.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream{path};
    }
    // Gives the arrays their full size; SaveDL then fills the slot of the current banner alone,
    // and the record stays in memory until the next write.
    FixArray();
    if (wish) SaveDL(wish->idbanner);
    SaveBucks();
}

void new_savescript::LoadSaves() {
    // Has to run first: the loop below reads `k_banners` entries from each stored array.
    FixArray();
    if (dl && wish)
        banner_arrays(sv, *dl, *wish, [](const auto& stored, auto& live) {
            for (size_t i = 0; i < k_banners; ++i) live[i] = stored[i];
        });
    if (bucks) {
        // Plain assignments: the hub redraws the wallet on its own schedule.
        bucks->molwish = sv.molwish;
        bucks->gleamstones = sv.gleamstones;
    }
    // Stops at the shorter list. With 3 stored counts and 5 items, items 3 and 4 keep the `sum`
    // they already had.
    if (collects)
        for (size_t i = 0; i < collects->collect.size() && i < sv.summ.size(); ++i)
            if (ObjectSprites* d = collects->collect[i] ? collects->collect[i]->get_component<ObjectSprites>() : nullptr)
                d->sum = sv.summ[i];
    if (FGL) {
        FGL->totalscore = sv.totalscore;
        FGL->surp = sv.surp;
    }
    if (TGL) {
        TGL->totalscore = sv.tg_totalscore;
        TGL->surp = sv.tg_surp;
    }
    if (FoGL) {
        FoGL->surp = sv.fogl_surp;
        FoGL->record = sv.fogl_record;
        FoGL->totalscore = sv.fogl_totalscore;
    }
    if (FifthGameL) {
        FifthGameL->surp = sv.fifgl_surp;
        FifthGameL->record = sv.fifgl_record;
        FifthGameL->totalscore = sv.fifgl_totalscore;
    }
    if (mau) mau->usersbannerunlock = sv.usersbannerunlock;
    if (stat) {
        stat->countminigames = sv.countminigames;
        stat->gleamstonesfromminigames = sv.gleamstonesfromminigames;
        stat->othergleamsource = sv.othergleamsource;
    }
    if (AdsManager) AdsManager->bonus = sv.bonusgleam;
    // An empty uid leaves the text already shown untouched.
    if (!sv.uid.empty() && mau && mau->uid) mau->uid->set_text(sv.uid);
    if (sett) {
        // The stored filter values go in before the two handlers are called, so these run with the
        // restored state.
        sett->set_filters(sv.isAllActual, sv.FutureBanners);
        sett->OnlyActualBanners();
        sett->OnFutureBanners();
    }
}

void new_savescript::FixArray() {
    // The live arrays have their 1500 slots by construction; only the
    // record's can come short or long from a file.
    auto fix = [](auto& stored) {
        // Added slots are 0 or false, and surplus ones are cut from the end, so the slots that
        // remain keep their index.
        if (stored.size() != k_banners) stored.resize(k_banners);
    };
    fix(sv.countpulls);
    fix(sv.fivestargrnt);
    fix(sv.fourstargrnt);
    fix(sv.fivestarff);
    fix(sv.fourstarff);
    fix(sv.selectway);
    fix(sv.toway);
    fix(sv.weaponway);
    fix(sv.fivestarcount);
}

// Copies a single banner's slot across the nine arrays, so a change to another banner stays out of
// the record until this is called with its index. An index outside 0 to `k_banners` - 1 is logged
// and changes nothing.
void new_savescript::SaveDL(int32_t idofbanner) {
    if (!dl || !wish) return;
    if (idofbanner < 0 || size_t(idofbanner) >= k_banners) {
        services().log->write("Save record: no banner " + std::to_string(idofbanner) + " to copy");
        return;
    }
    const size_t b = size_t(idofbanner);
    banner_arrays(sv, *dl, *wish, [b](auto& stored, const auto& live) {
        if (stored.size() != k_banners) stored.resize(k_banners);
        stored[b] = live[b];
    });
}

void new_savescript::SaveBucks() {
    if (!bucks) return;
    sv.molwish = bucks->molwish;
    sv.gleamstones = bucks->gleamstones;
}

void new_savescript::SaveCollection() {
    if (!collects) return;
    const auto& items = collects->collect;
    // Only ever grows the list. Entries beyond the current items, and those of items without
    // ObjectSprites, keep their recorded count.
    if (sv.summ.size() < items.size()) sv.summ.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (const ObjectSprites* d = items[i] ? items[i]->get_component<ObjectSprites>() : nullptr) sv.summ[i] = d->sum;
}

void new_savescript::SaveStatistics() {
    if (!stat) return;
    sv.countminigames = stat->countminigames;
    sv.gleamstonesfromminigames = stat->gleamstonesfromminigames;
    sv.othergleamsource = stat->othergleamsource;
}

void new_savescript::SaveCountGames() {
    // Saved apart from the three daily counters, though LoadForTodayMissions restores all four
    // together.
    if (MFD) sv.minigames_complete = MFD->minigames_complete;
}

void new_savescript::SaveForTodayMissions() {
    if (!MFD) return;
    sv.pulls_fortoday = MFD->pulls_fortoday;
    sv.fivestar_fortoday = MFD->fivestar_fortoday;
    sv.minigames_fortoday = MFD->minigames_fortoday;
}

// LoadSaves does not touch `MFD`, so the mission values return only through this,
// LoadTakeRewMission and LoadCurrentData.
void new_savescript::LoadForTodayMissions() {
    if (!MFD) return;
    MFD->pulls_fortoday = sv.pulls_fortoday;
    MFD->fivestar_fortoday = sv.fivestar_fortoday;
    MFD->minigames_fortoday = sv.minigames_fortoday;
    MFD->minigames_complete = sv.minigames_complete;
}

void new_savescript::SaveTakeRewMission() {
    if (MFD) sv.isTakenRew = MFD->isTakenRew;
}

void new_savescript::LoadTakeRewMission() {
    if (MFD) MFD->isTakenRew = sv.isTakenRew;
}

// Stores the date without the time of day, so LoadCurrentData gives back the start of that day.
void new_savescript::SaveCurrentData() {
    const LocalTime now = services().clock->now();
    sv.n_year = now.year;
    sv.n_month = now.month;
    sv.n_day = now.day;
}

void new_savescript::LoadCurrentData() {
    if (!MFD) return;
    LocalTime day;  // midnight of 1970-01-01 when there is no mission day yet
    // Year 0 marks a record with no mission day; month and day are then ignored.
    if (sv.n_year != 0) {
        day.year = sv.n_year;
        day.month = sv.n_month;
        day.day = sv.n_day;
    }
    MFD->currentData = day;
}

void new_savescript::SaveUsUnlock() {
    if (mau) sv.usersbannerunlock = mau->usersbannerunlock;
}

void new_savescript::SaveAdBonus() {
    if (AdsManager) sv.bonusgleam = AdsManager->bonus;
}

// For each minigame the score, `surp` and, where there is one, the record are copied by separate
// operations, although LoadSaves restores them together. A caller that changes two of them must
// call both.
void new_savescript::SaveFGL() {
    if (FGL) sv.totalscore = FGL->totalscore;
}
void new_savescript::SaveTGL() {
    if (TGL) sv.tg_totalscore = TGL->totalscore;
}
void new_savescript::SaveFoGL() {
    if (FoGL) sv.fogl_totalscore = FoGL->totalscore;
}
void new_savescript::SaveFifGL() {
    if (FifthGameL) sv.fifgl_totalscore = FifthGameL->totalscore;
}
void new_savescript::SaveFGLRew() {
    if (FGL) sv.surp = FGL->surp;
}
void new_savescript::SaveTGLRew() {
    if (TGL) sv.tg_surp = TGL->surp;
}
void new_savescript::SaveFoGLRew() {
    if (FoGL) sv.fogl_surp = FoGL->surp;
}
void new_savescript::SaveFifGLRew() {
    if (FifthGameL) sv.fifgl_surp = FifthGameL->surp;
}
void new_savescript::SaveFoGLRecord() {
    if (FoGL) sv.fogl_record = FoGL->record;
}
void new_savescript::SaveFifGLRecord() {
    if (FifthGameL) sv.fifgl_record = FifthGameL->record;
}

void new_savescript::SaveAllActual() {
    if (sett) sv.isAllActual = sett->all_actual();
}

void new_savescript::SaveFutureBanners() {
    if (sett) sv.FutureBanners = sett->future_banners();
}

void new_savescript::SaveUID() {
    if (mau && mau->uid) sv.uid = mau->uid->text();
}

bool new_savescript::write_record() {
    SaveFile* file = save_file();
    // After a deletion this stops the write made on pause from creating the file again.
    if (!file || m_deleted) return false;
    if (m_keep_unreadable) {
        // Logged once per run, since each later save or pause would otherwise repeat the line.
        if (!m_told_not_saving)
            services().log->write("Save file not written: " + path.string() +
                                  " could not be read or moved aside, so it is left as it was");
        m_told_not_saving = true;
        return false;
    }
    const bool written = file->write(sv.to_json());
    if (notice) {
        if (written)
            notice->tell_written();
        else
            notice->tell_not_written(path);
    }
    return written;
}

void new_savescript::SaveInFile() {
    // Logs successful explicit saves; a write on pause goes through write_record directly and
    // leaves no such line.
    if (write_record()) services().log->write("The game has been saved");
}

void new_savescript::ReplaceRecord(const Save& record) {
    // The backup turns over at every write; this copy of the save replaced stays.
    std::error_code ec;
    std::filesystem::path kept = path;
    // Appends to the file name itself, without a separator, so the copy lies in the same folder as
    // the save.
    kept += k_before_import;
    if (std::filesystem::exists(path, ec))
        std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing, ec);
    // A save that does not exist leaves `ec` clear and is no error. A failed copy is logged, but
    // the import still goes ahead.
    if (ec) services().log->write("Could not keep the save replaced by the import as " + kept.string() + ": " + ec.message());
    sv = record;
    // LoadSaves also sizes the arrays, so the file written next holds full ones.
    LoadSaves();
    SaveInFile();
}

bool new_savescript::DeleteSaveFiles() {
    // Set before anything is removed, and never reset, so the block on writing holds even if a
    // removal fails.
    m_deleted = true;
    std::filesystem::path backup = path, before_import = path;
    backup += ".bak";
    before_import += k_before_import;
    bool gone = true;
    for (const auto& file : {path, backup, before_import}) {
        std::error_code ec;
        // Removing a file that is not there sets no error, so a missing backup still counts as
        // gone. After a failure the loop carries on with the remaining files.
        std::filesystem::remove(file, ec);
        if (ec) {
            services().log->write("Could not delete " + file.string() + ": " + ec.message());
            gone = false;
        }
    }
    if (gone) services().log->write("The saved progress has been deleted");
    return gone;
}

void new_savescript::on_application_pause(bool paused) {
    if (paused) write_record();
}

}  // namespace gw
