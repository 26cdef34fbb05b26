// The save's own write-ahead log is never set aside: not while another process holds the save
// for a moment, and not after a kill at any step of an open.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStoreFile.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"

namespace {

using engine::KeyValueStoreFile;
using engine::Log;
using engine::StoreOpenOptions;
using storetest::OpenOrFail;
using storetest::ReadBytes;
using storetest::TempFolder;
using testing::HasSubstr;
namespace fs = std::filesystem;

// save.db as a kill leaves it: Gold 111 in the file, Gold 222 in the log beside it. The files
// are copied while the store is open, since closing folds the log into the file.
void MakeKilledSave(const TempFolder& folder) {
    const fs::path live = folder / "live.db";
    { OpenOrFail(live)->SetString("Gold", "111"); }
    auto store = OpenOrFail(live);
    store->SetString("Gold", "222");
    ASSERT_TRUE(store->Save());
    fs::copy_file(live, folder / "save.db");
    fs::copy_file(live.string() + "-wal", folder / "save.db-wal");
    ASSERT_GT(fs::file_size(folder / "save.db-wal"), 32u);
}

std::string StoredGold(const fs::path& path) {
    auto opened = KeyValueStoreFile::Open(path);
    if (!opened) return "refused: " + opened.error().message;
    const auto found = opened->values.find("Gold");
    return found == opened->values.end() ? "" : std::get<std::string>(found->second);
}

std::vector<std::string> FilesWith(const fs::path& folder, const std::string& part) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(part) != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// What another process reading the save may be doing when the game starts.
enum class Holding {
    // Rebuilding the log's index, as the first reader after a kill does: the next one waits.
    IndexRebuild,
    // Holding the checkpoint lock (a rebuild takes it too): a checkpoint fails at once.
    CheckpointLock,
};

bool Lock(int fd, short type, off_t start, off_t length) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_start = start;
    lock.l_len = length;
    return fcntl(fd, F_SETLK, &lock) == 0;
}

// A child process that holds SQLite's locks on the save's log index as `what` does, for
// `holdMilliseconds`; returns its id once it holds them.
pid_t HoldTheLogIndex(const fs::path& save, Holding what, int holdMilliseconds) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const std::string index = save.string() + "-shm";
        if (what == Holding::CheckpointLock) {
            // A reader of its own leaves a sound index behind, and keeps it open.
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(("file:" + save.string() + "?mode=ro").c_str(), &db,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK ||
                sqlite3_exec(db, "SELECT count(*) FROM keyvalues", nullptr, nullptr, nullptr) !=
                    SQLITE_OK)
                std::_Exit(2);
        }
        const int fd = open(index.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd < 0) std::_Exit(3);
        if (what == Holding::IndexRebuild) {
            // A zeroed index that whoever comes next must rebuild, while this one holds the
            // write, checkpoint and rebuild locks (bytes 120 to 127) and has it open (128).
            const std::string zeros(32768, '\0');
            if (write(fd, zeros.data(), zeros.size()) != ssize_t(zeros.size()) ||
                !Lock(fd, F_RDLCK, 128, 1) || !Lock(fd, F_WRLCK, 120, 8))
                std::_Exit(4);
        } else if (!Lock(fd, F_WRLCK, 121, 1)) {
            std::_Exit(4);
        }
        if (write(ready[1], "x", 1) != 1) std::_Exit(5);
        usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
        std::_Exit(0);
    }
    char byte = 0;
    const bool held = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    return held ? child : -1;
}

TEST(KeyValueStoreOpenSafety, ASaveHeldByAnotherProcessIsWaitedForOrRefusedButItsLogIsKept) {
    struct Case {
        const char* name;
        Holding what;
        int holdMilliseconds;
        int waitMilliseconds;
        const char* refusal;  // none when the open waits and works
    };
    const Case cases[] = {
        {"rebuilding the index for a moment", Holding::IndexRebuild, 300, 5000, nullptr},
        {"holding the checkpoint lock for a moment", Holding::CheckpointLock, 300, 5000, nullptr},
        {"rebuilding the index for longer than the wait", Holding::IndexRebuild, 10000, 100,
         "cannot be read (database is locked); it was left untouched"},
        {"holding the checkpoint lock for longer than the wait", Holding::CheckpointLock, 10000,
         100, "cannot be written (database is locked); it was left untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        MakeKilledSave(folder);
        const fs::path path = folder / "save.db";
        const std::string file = ReadBytes(path);
        const std::string log = ReadBytes(path.string() + "-wal");
        const pid_t holder = HoldTheLogIndex(path, c.what, c.holdMilliseconds);
        ASSERT_GT(holder, 0);

        Log::StartCapture();
        StoreOpenOptions options;
        options.busyWait = std::chrono::milliseconds(c.waitMilliseconds);
        auto opened = KeyValueStoreFile::Open(path, options);
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        EXPECT_FALSE(Log::CapturedContains("write-ahead log"));
        Log::StopCapture();
        EXPECT_THAT(FilesWith(folder.path(), "foreign"), testing::IsEmpty());
        if (!c.refusal) {
            ASSERT_TRUE(opened) << opened.error().message;
            EXPECT_EQ(std::get<std::string>(opened->values.at("Gold")), "222");
        } else {
            ASSERT_FALSE(opened);
            EXPECT_THAT(opened.error().message, HasSubstr(c.refusal));
            EXPECT_EQ(ReadBytes(path), file);
            EXPECT_EQ(ReadBytes(path.string() + "-wal"), log);
            EXPECT_EQ(StoredGold(path), "222") << "once it is free";
        }
    }
}

// Each case leaves save.db (and what is beside it) as the open that is killed finds it.
struct KillCase {
    const char* name;
    void (*make)(const TempFolder& folder);
    bool restore;
    std::vector<std::string> goldAfter;  // what the next open may find
};

void MakeNothing(const TempFolder&) {}

void MakeKilledSaveWithABackup(const TempFolder& folder) {
    MakeKilledSave(folder);
    const fs::path other = folder / "other.db";
    { OpenOrFail(other)->SetString("Gold", "999"); }
    fs::copy_file(other, folder / "save.db.backup.20260101-120000");
}

std::vector<std::string> StepsOfAnOpen(const KillCase& c) {
    TempFolder folder;
    c.make(folder);
    std::vector<std::string> steps;
    StoreOpenOptions options;
    options.restoreNewestBackup = c.restore;
    options.afterStep = [&](std::string_view step) { steps.emplace_back(step); };
    auto opened = KeyValueStoreFile::Open(folder / "save.db", options);
    EXPECT_TRUE(opened) << opened.error().message;
    return steps;
}

TEST(KeyValueStoreOpenSafetyDeathTest, AKillAtAnyStepOfAnOpenLosesNothing) {
    const KillCase cases[] = {
        {"a new save", MakeNothing, false, {""}},
        {"a save whose last write is in its log", MakeKilledSave, false, {"222"}},
        // The log of the file that was replaced is kept beside its copy.
        {"a restore from a backup", MakeKilledSaveWithABackup, true, {"222", "999"}},
    };
    for (const KillCase& c : cases) {
        const std::vector<std::string> steps = StepsOfAnOpen(c);
        ASSERT_GE(steps.size(), 5u) << c.name;
        for (const std::string& killedAt : steps) {
            SCOPED_TRACE(std::string(c.name) + ", killed after: " + killedAt);
            TempFolder folder;
            c.make(folder);
            const fs::path path = folder / "save.db";
            StoreOpenOptions options;
            options.restoreNewestBackup = c.restore;
            options.afterStep = [&](std::string_view step) {
                if (step == killedAt) std::raise(SIGKILL);
            };
            EXPECT_EXIT(KeyValueStoreFile::Open(path, options), testing::KilledBySignal(SIGKILL),
                        "");

            Log::StartCapture();
            const std::string gold = StoredGold(path);
            EXPECT_THAT(c.goldAfter, testing::Contains(gold));
            if (!c.restore) {
                EXPECT_FALSE(Log::CapturedContains("write-ahead log"));
                EXPECT_THAT(FilesWith(folder.path(), "foreign"), testing::IsEmpty());
            } else if (gold == "999") {
                EXPECT_EQ(FilesWith(folder.path(), "before-restore").size(), 2u)
                    << "the replaced file and its log";
            }
            Log::StopCapture();
        }
    }
}

}  // namespace
