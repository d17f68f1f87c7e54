// The save store on a small scene: first start, loading into the live
// objects, the copy operations, the shared wish-count array, the file
// writes (SaveInFile and the background save) and unreadable files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "i18n/localized_text.hpp"
#include "persistence/new_savescript.hpp"
#include "persistence/save_notice.hpp"
#include "platform/canvas_group.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "save_test_support.hpp"
#include "ui/kinetra.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;
using save_test::build_cipher;
using save_test::file_text;

class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() {
        SceneObject& o = scene.create("SaveStore");
        store = &o.add_component<new_savescript>(*ts.files);
        store->aesEncrypt = &o.add_component<AES>(build_save_key(), build_save_iv());
        SceneObject& systems = scene.create("Systems");
        store->bucks = wallet = &systems.add_component<bucks>();
        store->dl = dl = &systems.add_component<droplogic>();
        store->wish = w = &systems.add_component<wish>();
        store->mau = hub = &systems.add_component<menuandui>();
        hub->uid = &scene.create("uid").add_component<Text>("UID: scene");
        store->collects = collection = &systems.add_component<Collection>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& item = scene.create("Item" + std::to_string(i));
            item.add_component<ObjectSprites>().sum = i;
            collection->collect.push_back(&item);
        }
        wallet->gleamstones = 8000;
        *wallet->molwish = {2, 5};
        w->idbanner = 3;
        wallet->OnGleamstonesQtyChange.subscribe([this](int32_t) { ++notifications; });
        wallet->OnWishesQtyChange.subscribe([this](int32_t) { ++notifications; });
    }

    int32_t sum(size_t item) const { return collection->collect[item]->get_component<ObjectSprites>()->sum; }
    // A save file holding this record text.
    void store_record(const std::string& text) {
        ASSERT_TRUE(write_file_atomically(store->path, SaveCodec(build_cipher()).encode(text)));
    }
    // The record in the save file now.
    nlohmann::json stored() const {
        const auto decoded = SaveCodec(build_cipher()).decode(file_text(store->path), SaveCodec::is_json_object);
        return decoded.text ? nlohmann::json::parse(*decoded.text) : nlohmann::json();
    }
    // The store's notice with a hidden dialog and its labels.
    SaveNotice& add_notice() {
        SceneObject& dialog = scene.create("notice");
        dialog.add_component<CanvasGroup>();
        dialog.set_active(false);
        SaveNotice& notice = scene.create("SaveNoticeHolder").add_component<SaveNotice>();
        notice.dialog = &dialog;
        notice.title = &scene.create("title").add_component<LocalizedText>();
        notice.message = &scene.create("message").add_component<LocalizedText>();
        notice.where = &scene.create("where").add_component<Text>();
        store->notice = &notice;
        return notice;
    }
    size_t saved_lines() const {
        size_t n = 0;
        for (const auto& line : ts.log.lines()) n += line == "The game has been saved";
        return n;
    }

    TestServices ts;
    Scene scene{ts.services()};
    new_savescript* store = nullptr;
    bucks* wallet = nullptr;
    droplogic* dl = nullptr;
    wish* w = nullptr;
    menuandui* hub = nullptr;
    Collection* collection = nullptr;
    int notifications = 0;
};

TEST_F(SaveStoreTest, PathIsTheSaveFileInThePrivateDataFolder) {
    EXPECT_EQ(store->path, ts.files->data_dir() / "saves.morrowkin");
}

class FirstStartTest : public SaveStoreTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstStartTest, LeavesAnEmptyFileAndARecordOfTheLiveValues) {
    if (GetParam()) {
        ASSERT_TRUE(write_file_atomically(store->path, ""));
    }
    dl->countpulls[3] = 12;
    dl->fivestarff[3] = true;
    dl->toway[4] = 2;  // another banner: not copied
    w->fivestarcount[3] = 7;
    store->awake();

    EXPECT_TRUE(fs::exists(store->path));
    EXPECT_EQ(file_text(store->path), "");
    EXPECT_EQ(store->read_outcome().kind, SaveReadOutcome::Kind::FirstStart);
    for (const size_t n : {store->sv.countpulls.size(), store->sv.fivestargrnt.size(), store->sv.fourstargrnt.size(),
                           store->sv.weaponway.size(), store->sv.toway.size(), store->sv.selectway.size(),
                           store->sv.fivestarff.size(), store->sv.fourstarff.size(), store->sv.fivestarcount.size()})
        EXPECT_EQ(n, 1500u);
    EXPECT_EQ(store->sv.countpulls[3], 12);
    EXPECT_TRUE(store->sv.fivestarff[3]);
    EXPECT_EQ(store->sv.fivestarcount[3], 7);
    EXPECT_EQ(store->sv.toway[4], 0);
    EXPECT_EQ(store->sv.molwish, wallet->molwish);
    EXPECT_EQ(store->sv.gleamstones, 8000);
    EXPECT_EQ(store->sv.summ, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(wallet->gleamstones, 8000);
    EXPECT_TRUE(ts.log.lines().empty());

    store->SaveInFile();
    EXPECT_EQ(stored()["countpulls"][3], 12);
    EXPECT_EQ(saved_lines(), 1u);
}

INSTANTIATE_TEST_SUITE_P(NoFileOrEmpty, FirstStartTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "EmptyFile" : "NoFile"; });

TEST_F(SaveStoreTest, LoadingPushesTheRecordIntoTheLiveObjectsWithoutWalletNotifications) {
    std::vector<int> pulls(100, 0);
    for (int i = 0; i < 100; ++i) pulls[size_t(i)] = i + 1;
    dl->countpulls[1200] = 99;  // a scene value past the stored entries
    // The history's count since the last five-star moves with the pity counter.
    nlohmann::json r = {{"countpulls", pulls},       {"fivestarff", {false, true}}, {"fivestarcount", {0, 0, 0, 44}},
                        {"fivestargrnt", {0, 0, 0, 44}}, {"gleamstones", 321},  {"molwish", {7, 1}},
                        {"summ", {5, 6, 7}},         {"usersbannerunlock", true},   {"uid", "UID: 42"},
                        {"bonusgleam", 2}};
    store_record(r.dump());
    store->awake();

    EXPECT_EQ(store->read_outcome().kind, SaveReadOutcome::Kind::Loaded);
    ASSERT_EQ(store->sv.countpulls.size(), 1500u);
    for (size_t i = 0; i < 1500; ++i) {
        const int32_t expected = i < 100 ? int32_t(i + 1) : 0;
        EXPECT_EQ(store->sv.countpulls[i], expected) << i;
        EXPECT_EQ(dl->countpulls[i], expected) << i;
    }
    EXPECT_TRUE(dl->fivestarff[1]);
    EXPECT_EQ(w->fivestarcount[3], 44);
    EXPECT_EQ(wallet->gleamstones, 321);
    EXPECT_EQ(*wallet->molwish, (std::vector<int32_t>{7, 1}));
    EXPECT_EQ(wallet->molwish, store->sv.molwish);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(sum(0), 5);
    EXPECT_EQ(sum(2), 7);
    EXPECT_TRUE(hub->usersbannerunlock);
    EXPECT_EQ(hub->uid->text(), "UID: 42");
    EXPECT_EQ(store->sv.bonusgleam, 2);  // no advertising manager yet: kept for the next write
    store->SaveInFile();
    EXPECT_EQ(stored()["bonusgleam"], 2);
}

TEST_F(SaveStoreTest, AnEmptyUidLeavesTheLabelAndMissingKeysKeepTheScenesValues) {
    store_record(R"({"uid":"","summ":[9],"molwish":[4],"gleamstones":"many"})");
    store->awake();
    EXPECT_EQ(hub->uid->text(), "UID: scene");
    EXPECT_EQ(sum(0), 9);
    EXPECT_EQ(sum(1), 1);
    EXPECT_EQ(sum(2), 2);
    EXPECT_EQ(*wallet->molwish, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(wallet->gleamstones, 8000);
    ASSERT_EQ(ts.log.lines().size(), 1u);
    EXPECT_NE(ts.log.lines()[0].find("\"gleamstones\""), std::string::npos) << ts.log.lines()[0];
}

TEST_F(SaveStoreTest, SaveDLCopiesOneBannerOfEachOfTheNineArrays) {
    store->awake();
    for (size_t b : {6, 7, 8}) {
        dl->countpulls[b] = 10;
        dl->fivestargrnt[b] = 11;
        dl->fourstargrnt[b] = 12;
        dl->weaponway[b] = 13;
        dl->toway[b] = 14;
        dl->selectway[b] = dl->fivestarff[b] = dl->fourstarff[b] = true;
        w->fivestarcount[b] = 15;
    }
    store->SaveDL(7);
    const Save& sv = store->sv;
    for (size_t b : {6, 7, 8}) {
        const bool copied = b == 7;
        EXPECT_EQ(sv.countpulls[b], copied ? 10 : 0);
        EXPECT_EQ(sv.fivestargrnt[b], copied ? 11 : 0);
        EXPECT_EQ(sv.fourstargrnt[b], copied ? 12 : 0);
        EXPECT_EQ(sv.weaponway[b], copied ? 13 : 0);
        EXPECT_EQ(sv.toway[b], copied ? 14 : 0);
        EXPECT_EQ(sv.selectway[b], copied);
        EXPECT_EQ(sv.fivestarff[b], copied);
        EXPECT_EQ(sv.fourstarff[b], copied);
        EXPECT_EQ(sv.fivestarcount[b], copied ? 15 : 0);
    }
}

TEST_F(SaveStoreTest, WishCountsAreInTheRecordAtOnceGleamstonesOnlyAfterSaveBucks) {
    store->awake();
    store->SaveBucks();
    wallet->AddWishes(3, 0);
    wallet->AddGleamstones(50);
    EXPECT_EQ((*store->sv.molwish)[0], 5);
    EXPECT_EQ(store->sv.gleamstones, 8000);
    store->SaveBucks();
    EXPECT_EQ(store->sv.gleamstones, 8050);
}

// A save from outside may hold the top of the 32-bit range: what comes on
// top of it stops there, in the wallet and in the record it shares.
TEST_F(SaveStoreTest, TheWalletStopsAtTheTopOfALoadedSaveInsteadOfWrapping) {
    store_record(R"({"gleamstones":2147483647,"molwish":[2147483647,-2147483648]})");
    store->awake();
    ASSERT_EQ(*wallet->molwish, (std::vector<int32_t>{2147483647, 0}));  // below zero is brought to 0
    wallet->AddGleamstones(160);
    wallet->AddWishes(10, 0);
    wallet->DecGleamstones(-2147483647 - 1);
    EXPECT_EQ(wallet->gleamstones, 2147483647);
    EXPECT_EQ((*store->sv.molwish)[0], 2147483647);
    wallet->DecWishes(2147483647, 1);
    wallet->DecWishes(5, 1);
    wallet->AddWishes(-2147483647 - 1, 1);
    EXPECT_EQ((*wallet->molwish)[1], -2147483647 - 1);
}

TEST_F(SaveStoreTest, SaveCollectionCopiesEveryItemsCount) {
    store->awake();
    collection->collect[1]->get_component<ObjectSprites>()->sum = 6;
    store->SaveCollection();
    EXPECT_EQ(store->sv.summ, (std::vector<int32_t>{0, 6, 2}));
}

TEST_F(SaveStoreTest, TheBackgroundWritesTheRecordAsLastUpdatedAndTheForegroundNothing) {
    store->awake();
    store->SaveBucks();
    wallet->AddGleamstones(-1000);  // not copied: the record still says 8000
    store->on_application_pause(false);
    EXPECT_EQ(file_text(store->path), "");
    store->on_application_pause(true);
    EXPECT_EQ(stored(), nlohmann::json::parse(store->sv.to_json()));
    EXPECT_EQ(stored()["gleamstones"], 8000);
    EXPECT_EQ(saved_lines(), 0u);

    const std::string before = file_text(store->path);
    store->SaveBucks();
    store->on_application_pause(false);
    EXPECT_EQ(file_text(store->path), before);
}

TEST_F(SaveStoreTest, AFailedWriteIsNotReportedAsASave) {
    store->awake();
    store->SaveInFile();
    store->SaveInFile();  // now there is a backup to replace
    const std::string before = file_text(store->path);
    fs::remove(store->path.string() + ".bak");
    fs::create_directories(store->path.string() + ".bak/in-the-way");
    wallet->AddGleamstones(5);
    store->SaveBucks();
    store->SaveInFile();
    EXPECT_EQ(saved_lines(), 2u);
    EXPECT_TRUE(ts.log.lines().back().starts_with("Save file not written: ")) << ts.log.lines().back();
    EXPECT_EQ(file_text(store->path), before);
}

// A save that cannot be written is told once: not again at the next failed
// save, not after the player has closed it; a save that goes through
// closes it, and the next failure after that is told again.
TEST_F(SaveStoreTest, AnUnwrittenSaveIsToldOnceUntilASaveGoesThrough) {
    scene.create("tweens").add_component<Kinetra>();  // the dialog pops in and out
    SaveNotice& notice = add_notice();
    SceneObject& dialog = *notice.dialog;
    scene.start();  // the store's start-up among the rest
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) scene.frame(1.0 / 60);
    };
    const auto block = [&](bool blocked) {
        fs::remove_all(store->path);
        if (blocked) fs::create_directories(store->path / "in-the-way");
    };
    frames(1);

    block(true);
    store->SaveInFile();
    frames(20);
    EXPECT_TRUE(dialog.active_self());
    EXPECT_EQ(notice.title->Key(), "SaveNotWrittenTitle");
    EXPECT_EQ(notice.message->Key(), "SaveNotWritten");
    EXPECT_EQ(notice.where->text(), SaveNotice::shown_path(store->path));
    notice.close();
    frames(20);
    ASSERT_FALSE(dialog.active_self());
    store->on_application_pause(true);  // fails again: already told
    frames(20);
    EXPECT_FALSE(dialog.active_self());

    block(false);
    store->SaveInFile();
    block(true);
    store->SaveInFile();  // the first failure since a good save
    frames(20);
    EXPECT_TRUE(dialog.active_self());
    block(false);
    store->on_application_pause(true);
    frames(20);
    EXPECT_FALSE(dialog.active_self());
    EXPECT_EQ(saved_lines(), 1u);
}

TEST_F(SaveStoreTest, AnUnreadableFileIsKeptAsideTheGameStartsAfreshAndThePlayerIsTold) {
    SaveNotice& notice = add_notice();
    store_record("{\"countpulls\":[1,2");  // cut short: not JSON
    dl->countpulls[3] = 4;

    store->awake();
    const SaveReadOutcome& outcome = store->read_outcome();
    EXPECT_EQ(outcome.kind, SaveReadOutcome::Kind::Unreadable);
    ASSERT_FALSE(outcome.moved_to.empty());
    EXPECT_EQ(notice.message->Key(), "SaveUnreadableFresh");
    EXPECT_EQ(notice.where->text(), SaveNotice::shown_path(outcome.moved_to));
    EXPECT_EQ(file_text(store->path), "");  // a first start's empty file in its place
    EXPECT_EQ(dl->countpulls[3], 4);
    store->SaveInFile();
    EXPECT_EQ(stored()["countpulls"][3], 4);
    EXPECT_FALSE(file_text(outcome.moved_to).empty());  // the old one kept as it was
}

TEST_F(SaveStoreTest, ABackupLoadsInPlaceOfAnUnreadableFile) {
    SaveNotice& notice = scene.create("SaveNoticeHolder").add_component<SaveNotice>();
    notice.message = &scene.create("message").add_component<LocalizedText>();
    store->notice = &notice;
    store_record(R"({"gleamstones":2})");
    // That record becomes the backup of a garbled file.
    ASSERT_TRUE(write_file_atomically_keeping_backup(store->path, "garbage", store->path.string() + ".bak"));
    store->awake();
    EXPECT_EQ(store->read_outcome().kind, SaveReadOutcome::Kind::LoadedFromBackup);
    EXPECT_EQ(notice.message->Key(), "SaveUnreadableBackup");
    EXPECT_EQ(wallet->gleamstones, 2);
}

}  // namespace
}  // namespace gw
