// The save's own write-ahead log is never set aside: not while another process holds the save
// for a moment, and not after a kill at any step of an open.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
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

// Another process rebuilding the log's index, as the first reader after a kill does: it
// holds SQLite's lock bytes of the index file until it ends. Returns its id once it holds them.
pid_t HoldTheLogIndex(const fs::path& save, int holdMilliseconds) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open((save.string() + "-shm").c_str(), O_RDWR | O_CREAT, 0644);
        // A zeroed index: whoever comes next must rebuild it, and cannot while this holds it.
        const std::string zeros(32768, '\0');
        if (fd < 0 || write(fd, zeros.data(), zeros.size()) != ssize_t(zeros.size())) std::_Exit(2);
        struct flock sharedOpen = {};
        sharedOpen.l_type = F_RDLCK;
        sharedOpen.l_start = 128;
        sharedOpen.l_len = 1;
        struct flock rebuilding = {};
        rebuilding.l_type = F_WRLCK;
        rebuilding.l_start = 120;
        rebuilding.l_len = 8;
        if (fcntl(fd, F_SETLK, &sharedOpen) != 0 || fcntl(fd, F_SETLK, &rebuilding) != 0)
            std::_Exit(3);
        if (write(ready[1], "x", 1) != 1) std::_Exit(4);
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
        int holdMilliseconds;
        int waitMilliseconds;
        bool opens;
    };
    const Case cases[] = {
        {"held for a moment", 300, 5000, true},
        {"held for longer than the wait", 10000, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        MakeKilledSave(folder);
        const fs::path path = folder / "save.db";
        const std::string file = ReadBytes(path);
        const std::string log = ReadBytes(path.string() + "-wal");
        const pid_t holder = HoldTheLogIndex(path, c.holdMilliseconds);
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
        if (c.opens) {
            ASSERT_TRUE(opened) << opened.error().message;
            EXPECT_EQ(std::get<std::string>(opened->values.at("Gold")), "222");
        } else {
            ASSERT_FALSE(opened);
            EXPECT_THAT(opened.error().message,
                        HasSubstr("cannot be read (database is locked); it was left untouched"));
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
