/*
 * Exercises the life of a save's backups: which are kept, which names count, which one a restore
 * takes and what a restore leaves behind. Tests that need files work in a scratch folder, write
 * through a real store and then look at the files beside the save. A backup comes from a
 * successful Save with the interval set to zero, so tests save first and list backups afterwards.
 * Damage is simulated by cutting a file in half, and restoring is requested through the open
 * options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/SaveBackups.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"

namespace {

using engine::KeyValueStore;
using engine::StoreOpenOptions;
using storetest::ReadBytes;
using storetest::TempFolder;
using storetest::WriteBytes;
using testing::HasSubstr;
namespace fs = std::filesystem;

// With a zero interval no time has to pass between backups, so a test can make several in a row
// without waiting.
const StoreOpenOptions kBackUpEveryWrite = [] {
    StoreOpenOptions options;
    options.backupInterval = std::chrono::seconds(0);
    return options;
}();
const StoreOpenOptions kRestore = [] {
    StoreOpenOptions options;
    options.restoreNewestBackup = true;
    return options;
}();

// For opens that are expected to work; tests of a refusal call OpenFile themselves so they can
// read the error.
std::unique_ptr<KeyValueStore> Open(const fs::path& path, const StoreOpenOptions& options) {
    auto opened = KeyValueStore::OpenFile(path, options);
    EXPECT_TRUE(opened) << opened.error().message;
    return std::move(opened).value();
}

// A save with one write, and so one backup; the store is closed when the result is let go.
std::unique_ptr<KeyValueStore> SavedOnce(const fs::path& path, const char* gold) {
    auto store = Open(path, kBackUpEveryWrite);
    store->SetString("Gold", gold);
    // The backup is made during this Save, so it already exists while the returned store is still
    // open.
    EXPECT_TRUE(store->Save());
    return store;
}

// Keeps only the front half, so the file still begins like a database but has lost the rest of its
// content.
void Damage(const fs::path& path) {
    std::string bytes = ReadBytes(path);
    bytes.resize(bytes.size() / 2);
    WriteBytes(path, bytes);
}

TEST(SaveBackups, TheNewestFewAndOnePerEarlierDayAreKept) {
    const fs::path save = "/saves/save.db";
    auto backup = [&](const char* stamp) {
        return fs::path("/saves/save.db.backup." + std::string(stamp));
    };
    // Newest first, as ListBackups gives them.
    const std::vector<fs::path> backups = {
        backup("20261224-150000"), backup("20261224-140000"), backup("20261224-130000"),
        backup("20261224-120000"),  // same day as the recent ones
        backup("20261223-230000"), backup("20261223-090000"), backup("20261222-100000"),
        backup("20261220-100000"), backup("20261201-100000"),
    };
    // The three newest stay whatever their day. The 12:00 one goes because its day is already
    // covered, and 23 December keeps only its 23:00 backup. The one from 1 December goes although
    // it is alone on its day, so daily backups are not kept without limit.
    EXPECT_THAT(engine::BackupsToRemove(backups),
                testing::ElementsAre(backup("20261224-120000"), backup("20261223-090000"),
                                     backup("20261201-100000")));
    EXPECT_TRUE(engine::BackupsToRemove({backups.begin(), backups.begin() + 3}).empty());
    EXPECT_FALSE(engine::BackupTime(fs::path("/saves/save.db.backup.notastamp")));
}

// Both the shape and the calendar count: 29 February 2024 exists, 30 February 2026 does not, and
// hour 24 or second 60 is refused. A trailing number such as -12 is allowed, but not an empty one,
// a zero or one with letters after it. A proper date before 1970 is refused too.
TEST(SaveBackups, OnlyNamesThatAreRealTimesAreBackups) {
    const struct {
        const char* stamp;
        bool real;
    } cases[] = {
        {"20261224-135501", true},    {"20240229-235959", true},     {"20261224-135501-12", true},
        {"20261399-999999", false},   {"20260230-120000", false},    {"20261224-240000", false},
        {"20261224-135960", false},   {"20261224-1355", false},      {"20261224-135501-", false},
        {"20261224-135501-0", false}, {"20261224-135501-2x", false}, {"2026122a-135501", false},
        {"19691231-235959", false},   {"notastamp", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::BackupTime("/saves/save.db.backup." + std::string(c.stamp)).has_value(),
                  c.real)
            << c.stamp;
}

TEST(SaveBackups, ADamagedSaveNamesTheNewestGoodBackupAndRestoringTakesIt) {
    TempFolder folder;
    const auto path = folder / "save.db";
    // The returned store is dropped at the end of this statement, which closes the save before it
    // is damaged below.
    SavedOnce(path, "100");
    const std::vector<fs::path> backups = engine::ListBackups(path);
    ASSERT_EQ(backups.size(), 1u);
    Damage(path);
    const std::string damaged = ReadBytes(path);

    // Without the restore option a damaged save is only reported, never replaced, even though a
    // good backup is at hand.
    auto refused = KeyValueStore::OpenFile(path);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message, HasSubstr("is damaged"));
    EXPECT_THAT(refused.error().message,
                HasSubstr("the newest good backup is " + backups[0].string()));
    EXPECT_THAT(refused.error().message, HasSubstr("--restore-backup"));

    engine::Log::StartCapture();
    {
        auto store = Open(path, kRestore);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetString("Gold"), "100");
        // No Save follows, so the 150 read at the end also shows that closing the store writes out
        // what is pending.
        store->SetString("Gold", "150");
    }
    EXPECT_TRUE(engine::Log::CapturedContains("was restored from backup " + backups[0].string()));
    engine::Log::StopCapture();
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().rfind("save.db.before-restore.", 0) == 0)
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), damaged) << "the damaged file is kept as it was";
    EXPECT_TRUE(fs::exists(backups[0])) << "the backup stays a backup";
    // Opened without the restore option: the restored file is now the save itself, and 150 rather
    // than the backup's 100 shows that later writes went into it.
    EXPECT_EQ(Open(path, {})->GetString("Gold"), "150");
}

// The backup a restore takes is the last one made that passes its check: neither a name
// stamped while the clock was ahead nor a newer backup that is damaged outranks it.
TEST(SaveBackups, TheNewestGoodBackupIsTheLastMadeThatPassesItsCheck) {
    const struct {
        const char* name;
        // Given the save, its store and the one backup made so far: the backup to be taken.
        std::function<fs::path(const fs::path& save, KeyValueStore& store, const fs::path& made)>
            arrange;
    } cases[] = {
        {"a backup made while the clock was a year ahead",
         [](const fs::path& save, KeyValueStore& store, const fs::path& made) {
             // The trailing 7 matters: the next backup must end in 8, which is how it ranks above
             // a name whose date lies far ahead.
             const fs::path ahead = save.string() + ".backup.20991231-000000-7";
             fs::rename(made, ahead);
             // The bytes are a good backup, so only the impossible date in the name can keep this
             // file off the list.
             WriteBytes(save.string() + ".backup.20261399-999999", ReadBytes(ahead));
             store.SetString("Gold", "2");
             EXPECT_TRUE(store.Save());
             const std::vector<fs::path> backups = engine::ListBackups(save);
             EXPECT_EQ(backups.size(), 2u) << "the name that is no time is no backup";
             // Leaves before indexing a list of the wrong size; the empty path then fails the
             // comparison in the loop below.
             if (backups.size() != 2u) return fs::path();
             EXPECT_THAT(backups[0].filename().string(), testing::EndsWith("-8"));
             EXPECT_EQ(backups[1], ahead);
             return backups[0];
         }},
        {"a newer backup that is damaged",
         [](const fs::path& save, KeyValueStore&, const fs::path& made) {
             // The name outranks the good backup by date, so the search has to check the content
             // and move on to the older one.
             const fs::path newer = save.string() + ".backup.22001231-000000";
             fs::copy_file(made, newer);
             Damage(newer);
             return made;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "save.db";
        // The store stays open through the case, since the first arrangement saves through it
        // again.
        auto store = SavedOnce(path, "1");
        const fs::path taken = c.arrange(path, *store, engine::ListBackups(path).at(0));
        EXPECT_EQ(engine::NewestGoodBackup(path), taken);
    }
}

TEST(SaveBackups, RestoringWithNoBackupIsRefusedByNameAndChangesNothing) {
    TempFolder folder;
    const auto path = folder / "save.db";
    SavedOnce(path, "1");
    for (const fs::path& backup : engine::ListBackups(path)) fs::remove(backup);
    ASSERT_TRUE(engine::ListBackups(path).empty());
    const std::string before = ReadBytes(path);
    // The save itself is intact here, yet the open is refused: a requested restore does not fall
    // back to the existing file.
    auto refused = KeyValueStore::OpenFile(path, kRestore);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "STORE: no good backup of save file " + path.string() + " was found beside it");
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(SaveBackups, EachBackupIsAWholeFileOfItsOwn) {
    TempFolder folder;
    const auto path = folder / "save.db";
    auto store = Open(path, kBackUpEveryWrite);
    for (int i = 0; i < 5; ++i) {
        store->SetInt("round", i);
        ASSERT_TRUE(store->Save());
    }
    const std::vector<fs::path> backups = engine::ListBackups(path);
    // Made within a second or two: all of one day, so only the recent ones stay.
    EXPECT_EQ(backups.size(), static_cast<std::size_t>(engine::kRecentBackupsKept));
    for (const auto& backup : backups) {
        // A log left beside a backup would mean that the file alone might lack its last writes.
        EXPECT_FALSE(fs::exists(backup.string() + "-wal"));
        // RawInt gives -1 for a missing key and the rounds start at 0, so this shows that the
        // backup can be read by itself and holds a round.
        EXPECT_EQ(storetest::RawInt(backup, "round") >= 0, true) << backup;
    }
    // The front of the list is the newest backup, so it must hold the last of the rounds 0 to 4.
    EXPECT_EQ(storetest::RawInt(backups.front(), "round"), 4);
}

}  // namespace
