#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStoreFile.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"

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

void MakeRandomBytes(const std::filesystem::path& path) {
    std::mt19937 random(1234);
    std::string bytes(8192, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    WriteBytes(path, bytes);
}

// A real save of several pages, cut in the middle.
void MakeTruncatedSave(const std::filesystem::path& path) {
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        for (int i = 0; i < 200; ++i)
            store->SetString("key" + std::to_string(i), std::string(300, 'v'));
    }
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

void MakeForeignDatabase(const std::filesystem::path& path) {
    RawSql(path, "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('someone');");
}

void MakeSaveWithWrongColumns(const std::filesystem::path& path) {
    RawSql(path, "CREATE TABLE keyvalues(key TEXT PRIMARY KEY, value); PRAGMA user_version=1;");
}

void MakeSaveOfANewerLayout(const std::filesystem::path& path) {
    { OpenOrFail(path); }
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
        ASSERT_FALSE(std::filesystem::exists(path.string() + "-wal"));
        const std::string before = ReadBytes(path);

        for (int attempt = 0; attempt < 2; ++attempt) {
            engine::StoreOpenResult opened = KeyValueStore::OpenFile(path);
            ASSERT_FALSE(opened);
            EXPECT_THAT(opened.Error(),
                        StartsWith("STORE: save file " + path.string() + " " + c.problem));
            EXPECT_THAT(opened.Error(), EndsWith("; it was left untouched"));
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
    RawSql(path,
           "INSERT INTO keyvalues VALUES('text in an int', 0, 'abc'), ('int too large', 0, "
           "5000000000), "
           "('unknown kind', 9, 1), ('text in a float', 1, 'x'), ('number in a string', 2, 12)");
    engine::Log::StartCapture();
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("good"), 7);
    for (const char* key : {"text in an int", "int too large", "unknown kind", "text in a float",
                            "number in a string"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store->HasKey(key));
        EXPECT_EQ(store->GetInt(key, -1), -1);
        EXPECT_TRUE(engine::Log::CapturedContains(
            engine::LogLevel::Warning, "STORE: key \"" + std::string(key) + "\" in save file " +
                                           path.string() + " holds a damaged value"));
    }
    // Writing the key mends it.
    store->SetInt("text in an int", 3);
    store.reset();
    engine::Log::ClearCapture();
    store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("text in an int"), 3);
    EXPECT_FALSE(engine::Log::CapturedContains("text in an int"));
}

void ExpectRefusedWith(const std::filesystem::path& path, const std::string& start) {
    engine::StoreOpenResult opened = KeyValueStore::OpenFile(path);
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.Error(), StartsWith(start));
}

TEST(KeyValueStoreFile, AFolderThatCannotBeCreatedIsReported) {
    TempFolder folder;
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
    fs::permissions(existing, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                 fs::perms::others_exec));
    fs::permissions(readOnly, readAndEnter);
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
