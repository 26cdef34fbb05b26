/*
 * Checks how the file-backed store treats what it finds on disk: unsound files, damaged rows,
 * stray write-ahead logs, folders without write access, a second opener and a full disk. Each test
 * prepares a scratch folder with raw bytes, raw SQL or a real store, opens the save, and compares
 * error text, captured log lines and file bytes. Stores sit in blocks of their own or are reset
 * before a reopen, because a save admits one store at a time and closing folds its log into the
 * file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStoreFile.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"
#include "tests/engine/platform/SmallDisk.h"

namespace {

using engine::KeyValueStore;
using storetest::OpenOrFail;
using storetest::RawSql;
using storetest::ReadBytes;
using storetest::TempFolder;
using storetest::WriteBytes;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The fixed seed gives the same bytes on every run, so a failure can be repeated. They do not
// begin with SQLite's header text, hence "file is not a database".
void MakeRandomBytes(const std::filesystem::path& path) {
    std::mt19937 random(1234);
    std::string bytes(8192, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    WriteBytes(path, bytes);
}

// A real save of several pages, cut in the middle.
void MakeTruncatedSave(const std::filesystem::path& path) {
    {
        // The block closes the store before the file is measured, so the 200 * 300 = 60000 bytes
        // of values are in the file itself and not in a log beside it.
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        for (int i = 0; i < 200; ++i)
            store->SetString("key" + std::to_string(i), std::string(300, 'v'));
    }
    // The first half keeps SQLite's header, so the file still looks like a database; the missing
    // pages have to be noticed for it to be called damaged.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

// SQLite alone would read this as an empty database and a first write would replace it.
void MakeOneByteFile(const std::filesystem::path& path) {
    WriteBytes(path, "x");
}

// A sound SQLite file that has no keyvalues table. The refusal lists the tables it found, which is
// why the expected text ends in "users".
void MakeForeignDatabase(const std::filesystem::path& path) {
    RawSql(path, "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('someone');");
}

void MakeSaveWithWrongColumns(const std::filesystem::path& path) {
    // The table name and version 1 are right, so only the columns can give it away: a real row has
    // a key, a kind and a value, and here the kind is absent.
    RawSql(path, "CREATE TABLE keyvalues(key TEXT PRIMARY KEY, value); PRAGMA user_version=1;");
}

void MakeSaveOfANewerLayout(const std::filesystem::path& path) {
    { OpenOrFail(path); }
    // Everything but the version number stays as the store wrote it, so the number alone must
    // cause the refusal.
    RawSql(path, "PRAGMA user_version=2;");
}

TEST(KeyValueStoreFile, RefusesAFileThatIsNoSoundSaveAndLeavesItUntouched) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* problem;
    };
    const Case cases[] = {
        {"random bytes", MakeRandomBytes, "is not a Barnstack save (file is not a database)"},
        {"truncated save", MakeTruncatedSave, "is damaged"},
        {"a single byte", MakeOneByteFile, "is not a Barnstack save (file is not a database)"},
        {"another program's database", MakeForeignDatabase,
         "is not a Barnstack save (it holds other tables: users)"},
        {"wrong columns", MakeSaveWithWrongColumns, "has the wrong layout"},
        {"newer layout", MakeSaveOfANewerLayout, "has an unknown layout (version 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "save.db";
        c.make(path);
        // A log already present here would make the check for one after the attempts meaningless,
        // and the bytes read below would not be the whole save.
        ASSERT_FALSE(std::filesystem::exists(path.string() + "-wal"));
        const std::string before = ReadBytes(path);

        // The second attempt must fail just like the first, which shows that a refusal neither
        // repairs, replaces nor moves the file.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto opened = KeyValueStore::OpenFile(path);
            ASSERT_FALSE(opened);
            EXPECT_THAT(opened.error().message,
                        StartsWith("STORE: save file " + path.string() + " " + c.problem));
            EXPECT_THAT(opened.error().message, HasSubstr("; it was left untouched"));
        }
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));
    }
}

TEST(KeyValueStoreFile, AnEmptyFileIsTakenAsASaveNotYetWritten) {
    // What a crash between creating the file and its first write leaves behind.
    TempFolder folder;
    const auto path = folder / "save.db";
    WriteBytes(path, "");
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        store->SetInt("k", 1);
    }
    // A fresh store has to read the value from disk, so this proves that the empty file became a
    // working save.
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("k"), 1);
}

TEST(KeyValueStoreFile, ARowWithADamagedValueReadsAsTheDefaultAndIsReported) {
    TempFolder folder;
    const auto path = folder / "save.db";
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        store->SetInt("good", 7);
    }
    // The columns are key, kind and value, with kind 0 for int, 1 for float and 2 for string.
    // 5000000000 is above the 32-bit limit of 2147483647, and 9 is no known kind.
    RawSql(path,
           "INSERT INTO keyvalues VALUES('text in an int', 0, 'abc'), ('int too large', 0, "
           "5000000000), "
           "('unknown kind', 9, 1), ('text in a float', 1, 'x'), ('number in a string', 2, 12)");
    // Capture starts before the store opens, so that warnings raised while the rows are loaded are
    // caught as well.
    engine::Log::StartCapture();
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("good"), 7);
    for (const char* key : {"text in an int", "int too large", "unknown kind", "text in a float",
                            "number in a string"}) {
        SCOPED_TRACE(key);
        // GetInt would give the default for a sound float or string too; HasKey is what shows that
        // a damaged row counts as absent.
        EXPECT_FALSE(store->HasKey(key));
        EXPECT_EQ(store->GetInt(key, -1), -1);
        EXPECT_TRUE(engine::Log::CapturedContains(
            engine::LogLevel::Warning, "STORE: key \"" + std::string(key) + "\" in save file " +
                                           path.string() + " holds a damaged value"));
    }
    // Writing the key mends it.
    store->SetInt("text in an int", 3);
    // Closing flushes the mended value and frees the save. Without the reset, the assignment below
    // would open the second store while the first still held the file.
    store.reset();
    engine::Log::ClearCapture();
    store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("text in an int"), 3);
    EXPECT_FALSE(engine::Log::CapturedContains("text in an int"));
}

// Compares only the start of the message, since callers stop at the opening bracket and the reason
// after it comes from the system.
void ExpectRefusedWith(const std::filesystem::path& path, const std::string& start) {
    auto opened = KeyValueStore::OpenFile(path);
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.error().message, StartsWith(start));
}

TEST(KeyValueStoreFile, AFolderThatCannotBeCreatedIsReported) {
    TempFolder folder;
    // A plain file stands where a folder is needed. This fails for root as well, so unlike the
    // read-only test it needs no change of user.
    WriteBytes(folder / "a file", "not a folder");
    const auto path = folder / "a file" / "barnstack" / "save.db";
    ExpectRefusedWith(path, "STORE: cannot create save file " + path.string() + " (");
}

TEST(KeyValueStoreFile, AReadOnlyFolderIsReported) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const auto readOnly = folder / "read-only";
    const auto existing = readOnly / "existing.db";
    const auto fresh = readOnly / "new.db";
    fs::create_directory(readOnly);
    {
        auto store = OpenOrFail(existing);
        ASSERT_TRUE(store);
        store->SetInt("k", 1);
    }
    const std::string before = ReadBytes(existing);
    const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
    // Read and write for everyone, so that a refusal of the existing save can only come from its
    // folder.
    fs::permissions(existing, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                 fs::perms::others_exec));
    // Comes after the existing save is made, because from here on an ordinary user can create no
    // file in the folder.
    fs::permissions(readOnly, readAndEnter);
    // Kept in a lambda because it runs either in this process or in the child that has given up
    // root.
    auto expectRefusals = [&] {
        ExpectRefusedWith(fresh, "STORE: cannot create save file " + fresh.string() + " (");
        // The file itself takes writes, but its write-ahead log cannot be made next to it.
        ExpectRefusedWith(existing,
                          "STORE: save file " + existing.string() + " cannot be written (");
    };
    if (geteuid() != 0) {
        expectRefusals();
    } else {
        // Permissions do not stop root: try it as an unprivileged user in a child process.
        fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
        // The child's failed expectations do not reach this process, so its exit code carries
        // them: 0 for success, 1 for a failed expectation, 2 if the user could not be changed. The
        // group is changed first, since after setuid the process would lack the right to do so.
        EXPECT_EXIT(
            {
                if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(2);
                expectRefusals();
                std::_Exit(testing::Test::HasFailure() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
    }
    EXPECT_EQ(ReadBytes(existing), before);
    EXPECT_FALSE(fs::exists(fresh));
}

}  // namespace

namespace more {

using engine::Log;
using engine::LogLevel;
namespace fs = std::filesystem;

// A save with `cash` whose last write is still in its write-ahead log: the log is copied out
// while the store is open (closing folds it into the file).
std::string SaveAndTakeItsLog(const fs::path& path, const std::string& cash) {
    auto store = OpenOrFail(path);
    // ASSERT needs a function returning void, so a failed open gives back an empty log here and
    // OpenOrFail has already recorded the failure.
    if (!store) return {};
    store->SetString("Gold", cash);
    EXPECT_TRUE(store->Save());
    // The result is built before the local store is destroyed, so the log is read while it still
    // exists.
    return ReadBytes(path.string() + "-wal");
}

// rfind with position 0 can match only at the very start of the name. Subfolders are not searched,
// and the paths returned include the folder.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

TEST(KeyValueStoreFile, AWriteAheadLogThatDoesNotBelongToTheSaveIsSetAside) {
    struct Case {
        const char* name;
        // Leaves save.db holding cash 111 with a log beside it that was written elsewhere.
        void (*make)(const TempFolder& folder);
    };
    const Case cases[] = {
        {"another save's log",
         [](const TempFolder& folder) {
             { OpenOrFail(folder / "save.db")->SetString("Gold", "111"); }
             // other.db has its own history, so its log describes pages that were never laid over
             // save.db. If it were applied, 424242 could show up in place of 111.
             const std::string log = SaveAndTakeItsLog(folder / "other.db", "424242");
             WriteBytes(folder / "save.db-wal", log);
         }},
        {"a later log of the same save beside an older copy of it",
         [](const TempFolder& folder) {
             { OpenOrFail(folder / "save.db")->SetString("Gold", "111"); }
             // Copied while save.db is closed, so the copy holds 111 without needing a log.
             fs::copy_file(folder / "save.db", folder / "older.db");
             const std::string log = SaveAndTakeItsLog(folder / "save.db", "424242");
             fs::copy_file(folder / "older.db", folder / "save.db",
                           fs::copy_options::overwrite_existing);
             // The -shm file is SQLite's index of the log. Removing it keeps an index from the
             // newer run from sitting beside the older file; an absent one is no error.
             fs::remove(folder / "save.db-shm");
             WriteBytes(folder / "save.db-wal", log);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "save.db";
        c.make(folder);
        // A SQLite log opens with a 32-byte header, so a longer one holds page data that could be
        // mistaken for this save's own writes.
        ASSERT_GT(fs::file_size(path.string() + "-wal"), 32u);
        const std::string log = ReadBytes(path.string() + "-wal");

        Log::StartCapture();
        {
            auto store = OpenOrFail(path);
            ASSERT_TRUE(store);
            EXPECT_EQ(store->GetString("Gold"), "111");
            store->SetString("Gold", "112");
        }
        EXPECT_TRUE(Log::CapturedContains(
            LogLevel::Warning, "STORE: the write-ahead log " + path.string() +
                                   "-wal was not written on top of save file " + path.string()));
        const auto aside = FilesStartingWith(folder.path(), "save.db-wal.foreign.");
        // Exactly one file: the log is moved aside once, neither deleted nor copied repeatedly.
        // The rest of its name is left open by this test.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside.front()), log) << "kept as it was";
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, aside.front().string()));

        Log::ClearCapture();
        // The second open shows that the write of 112 went into a log that does belong to the
        // save, and that the warning does not return.
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetString("Gold"), "112");
        EXPECT_FALSE(Log::CapturedContains("write-ahead log"));
        Log::StopCapture();
    }
}

TEST(KeyValueStoreFile, ASaveIsForOneStoreAtATime) {
    TempFolder folder;
    const auto path = folder / "save.db";
    auto first = OpenOrFail(path);
    ASSERT_TRUE(first);
    first->SetInt("coins", 5);
    // Tried while the first store holds an unsaved write. The refusal must disturb neither that
    // value nor the Save that follows.
    auto second = KeyValueStore::OpenFile(path);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().message,
              "STORE: save file " + path.string() + " is in use by another copy of the game");
    EXPECT_EQ(first->GetInt("coins"), 5);
    ASSERT_TRUE(first->Save());
    first.reset();
    auto after = OpenOrFail(path);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->GetInt("coins"), 5);
}

TEST(KeyValueStoreFile, ADiskFullAtTheStartIsSaidSoAndLeavesNothingBehind) {
    TempFolder folder;
    const auto existing = folder / "save.db";
    { OpenOrFail(existing)->SetInt("coins", 5); }
    const std::string before = ReadBytes(existing);
    const auto fresh = folder / "new" / "deeper" / "save.db";

    // Set up only after the existing save is written and its bytes are read, since from here on
    // there is no room for writes.
    storetest::SmallDisk disk(0);
    auto opened = KeyValueStore::OpenFile(existing);
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.error().message, StartsWith("STORE: save file " + existing.string() +
                                                   " cannot be written (the disk is full)"));
    EXPECT_EQ(ReadBytes(existing), before);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(existing.string() + suffix)) << suffix;

    opened = KeyValueStore::OpenFile(fresh);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message,
              "STORE: cannot create save file " + fresh.string() + " (the disk is full)");
    // The save needs two new folders, "new" and "deeper". Checking the outer one shows that both
    // were removed again after the failure.
    EXPECT_FALSE(fs::exists(folder / "new"));

    // With room again, both open.
    disk.SetFree(1 << 20);
    // The same paths are used again, so a lock or half-made file left by the refused attempts
    // would show here. Each temporary store closes at the end of its statement.
    EXPECT_EQ(OpenOrFail(existing)->GetInt("coins"), 5);
    EXPECT_TRUE(OpenOrFail(fresh));
}

}  // namespace more
