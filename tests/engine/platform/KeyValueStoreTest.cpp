/*
 * Checks the store's values, its deletes and the timing and safety of its flushes, mostly by
 * writing through one store and reading through a second one or a raw SQLite connection. Changes
 * collect in memory until FlushIfDue hands them to a writer thread, Save writes them, or closing
 * the store flushes them. Tests that reopen a file close the first store beforehand. Two pieces of
 * process-wide state, the current store and the environment, are put back by the tests that change
 * them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"

namespace {

using engine::KeyValueStore;
using storetest::OpenOrFail;
using storetest::RawInt;
using storetest::RawSql;
using storetest::TempFolder;
using namespace std::chrono_literals;

// Floats are compared by bit pattern because NaN is unequal to itself under ==, while -0.0f equals
// 0.0f and a lost sign would go unseen.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Keys that would break SQL built from text, and texts that would too.
const std::vector<std::string> kAwkwardKeys = {
    "plain",           "", "it's", "say \"hi\"", "a;b", "'); DROP TABLE keyvalues; --", "金币",
    "key with spaces",
};

TEST(KeyValueStore, EveryKindRoundTripsThroughTheFileExactly) {
    TempFolder folder;
    const auto path = folder / "nested/folders/save.db";  // created on the way
    const std::vector<std::int32_t> ints = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    const std::vector<std::string> strings = {
        "",       "it's \"quoted\"", "'; DELETE FROM keyvalues; --",
        "请等待", "钻石不多 🐄",      std::string(100000, 'x')};
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        for (std::size_t i = 0; i < ints.size(); ++i)
            store->SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            store->SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i)
            store->SetString("string" + std::to_string(i), strings[i]);
        for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i)
            store->SetInt(kAwkwardKeys[i], static_cast<int>(i));
        // No Save: closing the store must flush.
    }
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    // The default of 7 is not among the stored ints, so a lost key cannot pass for a value that
    // came back. The loops below choose their defaults in the same way.
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(store->GetInt("int" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(Bits(store->GetFloat("float" + std::to_string(i), 7.0f)), Bits(floats[i]))
            << "float #" << i;
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store->GetString("string" + std::to_string(i), "default"), strings[i])
            << "string #" << i;
    for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i)
        EXPECT_EQ(store->GetInt(kAwkwardKeys[i], -1), static_cast<int>(i))
            << "key " << kAwkwardKeys[i];
    // The kinds came back too.
    EXPECT_EQ(store->GetString("int2", "d"), "d");
    EXPECT_EQ(store->GetInt("float0", 5), 5);
    EXPECT_EQ(store->GetFloat("string3", 2.5f), 2.5f);
}

TEST(KeyValueStore, ReadingAnotherKindOrAnAbsentKeyGivesTheDefault) {
    auto store = KeyValueStore::OpenInMemory();
    // The three keys hold the same number in three kinds, so a store that converted between them
    // would return 3 instead of the default.
    store->SetInt("int", 3);
    store->SetFloat("float", 3.0f);
    store->SetString("string", "3");
    struct Case {
        const char* key;
        bool intDefault, floatDefault, stringDefault;
    };
    const Case cases[] = {
        {"int", false, true, true},
        {"float", true, false, true},
        {"string", true, true, false},
        {"absent", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The result equals -9 only when the default was used, because no key holds that value.
        // HasKey, by contrast, ignores the kind and is false only for "absent".
        EXPECT_EQ(store->GetInt(c.key, -9) == -9, c.intDefault);
        EXPECT_EQ(store->GetFloat(c.key, -9.0f) == -9.0f, c.floatDefault);
        EXPECT_EQ(store->GetString(c.key, "-9") == "-9", c.stringDefault);
        EXPECT_EQ(store->HasKey(c.key), std::string(c.key) != "absent");
    }
}

TEST(KeyValueStore, AWriteOfAnotherKindReplacesTheKindAcrossReopen) {
    TempFolder folder;
    const auto path = folder / "save.db";
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        store->SetInt("k", 5);
        // Puts the int into the file first, so the string has to replace an existing row and not
        // just an earlier change still in memory.
        ASSERT_TRUE(store->Save());
        store->SetString("k", "five");
    }
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("k"), "five");
    EXPECT_EQ(store->GetInt("k", -1), -1);
}

TEST(KeyValueStore, DeletesSurviveReopen) {
    struct Case {
        const char* name;
        void (*afterSave)(KeyValueStore&);
        std::vector<std::string> keysLeft;
    };
    // The two cases that mix DeleteAll with a write differ only in order: a write after the clear
    // survives, one before it does not, though both reach the file in one flush.
    const Case cases[] = {
        {"delete one key", [](KeyValueStore& s) { s.DeleteKey("a"); }, {"b", "c"}},
        {"delete all", [](KeyValueStore& s) { s.DeleteAll(); }, {}},
        {"delete all, then write",
         [](KeyValueStore& s) {
             s.DeleteAll();
             s.SetInt("new", 1);
         },
         {"new"}},
        {"write, then delete all",
         [](KeyValueStore& s) {
             s.SetInt("new", 1);
             s.DeleteAll();
         },
         {}},
        {"delete, then write again",
         [](KeyValueStore& s) {
             s.DeleteKey("a");
             s.SetInt("a", 9);
         },
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "save.db";
        {
            auto store = OpenOrFail(path);
            ASSERT_TRUE(store);
            for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
            // The three keys must be in the file before afterSave runs; otherwise a delete might
            // cancel a pending write and never be tested against stored rows.
            ASSERT_TRUE(store->Save());
            c.afterSave(*store);
        }
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        for (const char* key : {"a", "b", "c", "new"}) {
            // The list holds std::string, so find compares the text of the key and not its
            // address.
            const bool expected =
                std::find(c.keysLeft.begin(), c.keysLeft.end(), key) != c.keysLeft.end();
            EXPECT_EQ(store->HasKey(key), expected) << key;
        }
    }
}

TEST(KeyValueStore, FlushIfDueHandsOverOnlyOnceTheIntervalHasPassed) {
    TempFolder folder;
    const auto path = folder / "save.db";
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    // Times are passed in, so the test need not sleep through the interval. Taken after the open,
    // start can only lengthen the time since then: 500 ms must be too early and 1100 ms enough.
    const auto start = std::chrono::steady_clock::now();

    store->SetInt("coins", 10);
    EXPECT_FALSE(store->FlushIfDue(start + 500ms)) << "the store opened half a second ago";
    ASSERT_TRUE(store->FlushIfDue(start + 1100ms));
    store->SetInt("coins", 20);
    EXPECT_FALSE(store->FlushIfDue(start + 1600ms)) << "the last flush was half a second ago";
    ASSERT_TRUE(store->FlushIfDue(start + 2200ms));
    // 2800 ms have passed since the last flush, so only the lack of changes can hold this one
    // back.
    EXPECT_FALSE(store->FlushIfDue(start + 5s)) << "nothing is dirty";

    // Written by the writer thread, without Save: wait for it, then read the file directly.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // FlushIfDue only hands work over; FlushesWritten counts what has reached the file. The
    // deadline turns a stuck writer into a failed test instead of an endless wait.
    while (store->FlushesWritten() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(store->FlushesWritten(), 2u);
    EXPECT_EQ(RawInt(path, "coins"), 20);
}

TEST(KeyValueStore, AFlushWritesOnlyTheKeysChangedSinceTheLastOne) {
    TempFolder folder;
    const auto path = folder / "save.db";
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    for (const char* key : {"changed", "untouched", "rewritten"}) store->SetInt(key, 1);
    ASSERT_TRUE(store->Save());

    // Another program changes every row behind the store's back; a flush that rewrote keys
    // that did not change would undo that.
    RawSql(path, "UPDATE keyvalues SET value = 99");
    store->SetInt("changed", 2);
    // Setting an equal value must not mark the key as changed, so the 99 written from outside
    // stays in the file.
    store->SetInt("rewritten", 1);  // the value it already has
    ASSERT_TRUE(store->Save());

    // Shows that the second Save did write something; without it the two checks below would also
    // pass if no flush had happened.
    EXPECT_EQ(RawInt(path, "changed"), 2);
    EXPECT_EQ(RawInt(path, "untouched"), 99);
    EXPECT_EQ(RawInt(path, "rewritten"), 99);
}

TEST(KeyValueStore, InMemoryStoreKeepsValuesWithoutAFile) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetString("name", "农场");
    // A change is pending and ten seconds have passed, yet without a file there is no flush to
    // hand over. Save still reports success.
    EXPECT_FALSE(store->FlushIfDue(std::chrono::steady_clock::now() + 10s));
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetString("name"), "农场");
    EXPECT_TRUE(store->Path().empty());
}

TEST(KeyValueStore, CurrentIsInMemoryUntilAStoreIsInstalled) {
    // The current store is shared by the whole process, so one installed by an earlier test is
    // dropped first.
    KeyValueStore::ResetCurrentForTests();
    EXPECT_TRUE(KeyValueStore::Current().Path().empty());
    KeyValueStore::Current().SetInt("x", 1);

    TempFolder folder;
    // The installed store replaces the in-memory one and takes over none of its values, which is
    // why "x" is gone below.
    KeyValueStore::SetCurrent(OpenOrFail(folder / "save.db"));
    EXPECT_EQ(KeyValueStore::Current().Path(), folder / "save.db");
    EXPECT_FALSE(KeyValueStore::Current().HasKey("x"));
    KeyValueStore::Current().SetInt("y", 2);

    KeyValueStore::ResetCurrentForTests();  // closes the file store, which flushes
    EXPECT_FALSE(KeyValueStore::Current().HasKey("y"));
    auto reopened = OpenOrFail(folder / "save.db");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("y"), 2);
}

// Sets an environment variable for the length of a scope, or unsets it when value is null, and
// puts the former state back at the end.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may no longer hold the old text
        // once setenv has run.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    // Empty when the variable was not set at all, which the destructor must tell apart from one
    // set to an empty string.
    std::optional<std::string> old_;
};

TEST(KeyValueStore, DefaultSavePathFollowsXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/me", "/data/me/barnstack/save.db"},
        {nullptr, "/home/me/.local/share/barnstack/save.db"},
        {"", "/home/me/.local/share/barnstack/save.db"},
        {"relative/dir", "/home/me/.local/share/barnstack/save.db"},  // relative values are ignored
    };
    // Fixed for all rows, so the fallback path does not depend on who runs the test.
    ScopedEnv home("HOME", "/home/me");
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each row starts from the original environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(KeyValueStore::DefaultSavePath(), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "unset");
    }
}

// A child process writes as a game would, a few keys a frame, while telling the parent which
// of its writes the store reports as written. The parent kills it at a random point; the
// file must then hold every write up to the last reported flush and no half of a flush.
TEST(KeyValueStore, AKillLosesNothingOlderThanTheLastCompletedFlush) {
    TempFolder folder;
    const auto path = folder / "save.db";
    // The rounds share one file. Each child continues from the stored "a" plus one, so later
    // rounds also check that earlier writes survived.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto opened = KeyValueStore::OpenFile(path);
            // _exit ends the child without running the parent's cleanup in it, which would
            // otherwise happen a second time.
            if (!opened) _exit(2);
            KeyValueStore& store = **opened;
            // Entry n - 1 holds the last write handed over with flush n. If FlushesWritten returns
            // 3, entry 2 tells the parent how far the file must reach.
            std::vector<int> lastWriteOfFlush;  // per ticket, counting from 1
            std::uint64_t reported = 0;
            // A simulated clock that moves 10 ms a frame while the loop sleeps about 0.1 ms, so
            // flushes fall due far more often than in real time.
            auto frameTime = std::chrono::steady_clock::now();
            for (int i = store.GetInt("a") + 1;; ++i) {
                // "a" is written first and "b" last in a frame, and a flush is requested only
                // after both, so a complete flush leaves them equal.
                store.SetInt("a", i);
                store.SetString("w" + std::to_string(i), std::to_string(i));
                store.SetInt("b", i);
                frameTime += 10ms;
                if (store.FlushIfDue(frameTime)) lastWriteOfFlush.push_back(i);
                const std::uint64_t written = store.FlushesWritten();
                // The count may rise by more than one between frames; only the newest flush is
                // reported, since it covers the ones before it.
                if (written > reported) {
                    reported = written;
                    const int value = lastWriteOfFlush[written - 1];
                    if (write(pipeFds[1], &value, sizeof value) != sizeof value) _exit(3);
                }
                usleep(100);
            }
        }
        // The parent must give up its own writing end, or the reading loop after the kill would
        // wait forever for an end of input.
        close(pipeFds[1]);
        int durable = 0;
        // Waits for 10, 17 and then 24 reports, so the kill falls after a different amount of work
        // in each round.
        for (int reports = 0; reports < 10 + 7 * round; ++reports) {
            ASSERT_EQ(read(pipeFds[0], &durable, sizeof durable),
                      static_cast<ssize_t>(sizeof durable))
                << "the child stopped early";
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Confirms that the child died by the signal; an exit of its own would mean that opening
        // the save or writing to the pipe had failed.
        ASSERT_TRUE(WIFSIGNALED(status));
        // Collects reports sent between the last read and the kill. They rise in order, so the
        // last one is the furthest write promised to be in the file.
        for (int value; read(pipeFds[0], &value, sizeof value) == sizeof value;) durable = value;
        close(pipeFds[0]);

        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        const int a = store->GetInt("a");
        // It may be greater: a flush can be finished in the file before the child has had time to
        // report it.
        EXPECT_GE(a, durable);
        EXPECT_EQ(store->GetInt("b"), a) << "a flush was written in part";
        for (int i = 1; i <= a; ++i)
            ASSERT_EQ(store->GetString("w" + std::to_string(i)), std::to_string(i)) << i;
        // Frame a + 1 would have stored its own "a" in the same flush, so finding its "w" key
        // alone would mean a flush written in part.
        EXPECT_FALSE(store->HasKey("w" + std::to_string(a + 1)));
    }
}

}  // namespace
