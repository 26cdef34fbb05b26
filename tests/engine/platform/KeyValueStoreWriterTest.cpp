/*
 * Drives a store's disk writes into failure, once by running out of room and once by deleting the
 * save from under it. Each test first lets one save succeed, then breaks the ground below the
 * store and checks the returned result, the captured log, the write state and that values set
 * meanwhile still read back. Log capture starts before the store opens, and the pretend disk is
 * set up before it too, because it governs just the files opened after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStoreWriter.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"
#include "tests/engine/platform/SmallDisk.h"

namespace {

using engine::KeyValueStore;
using engine::Log;
using engine::LogLevel;
using storetest::OpenOrFail;
using storetest::TempFolder;

std::size_t ErrorLinesNaming(const std::filesystem::path& path) {
    const auto lines = Log::Captured();
    return std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& line) {
        return line.level == LogLevel::Error && line.text.find(path.string()) != std::string::npos;
    });
}

TEST(KeyValueStoreWriter, AFailedWriteIsLoggedOnceKeptAndWrittenOnALaterFlush) {
    TempFolder folder;
    const auto path = folder / "save.db";
    Log::StartCapture();
    // Declared before the store and so destroyed after it, once the store has closed its files.
    storetest::SmallDisk disk(1 << 20);
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Save());

    const std::string big(4000, 'z');
    {
        // Fifty values of 4000 bytes need about 200000 bytes, so 4096 cannot hold them.
        disk.SetFree(4096);
        for (int i = 0; i < 50; ++i) store->SetString("big" + std::to_string(i), big);
        EXPECT_FALSE(store->Save());
        // Makes the second save fail as well; the count of one error line below depends on there
        // being two failures.
        store->SetInt("during", 2);
        engine::Result<void> saved = store->Save();
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().message,
                  "STORE: cannot write to save file " + path.string() + " (the disk is full)");
        EXPECT_EQ(ErrorLinesNaming(path), 1u) << "a run of failures is logged once";
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "STORE: cannot write"));
        EXPECT_EQ(store->GetString("big0"), big) << "the game goes on with its values";
        EXPECT_EQ(store->WriteState(), engine::StoreWriteState::DiskFull);
    }
    disk.SetFree(1 << 20);
    // Space again: the next flush is due on its own, though nothing new was written.
    ASSERT_TRUE(store->FlushIfDue(std::chrono::steady_clock::now() + std::chrono::seconds(2)));
    ASSERT_TRUE(store->Save());
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Info, "takes writes again"));
    EXPECT_EQ(store->WriteState(), engine::StoreWriteState::Writing);
    // Closing first makes the checks below read what reached the file, not values held in memory.
    store.reset();

    store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetInt("during"), 2);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(store->GetString("big" + std::to_string(i)), big) << i;
}

TEST(KeyValueStoreWriter, ASaveFileRemovedWhileOpenIsReported) {
    TempFolder folder;
    const auto path = folder / "save.db";
    Log::StartCapture();
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("coins", 1);
    ASSERT_TRUE(store->Save());
    // The write-ahead log and its index go too; remove just returns false for a name that does not
    // exist.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);

    store->SetInt("coins", 2);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "save file " + path.string()));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "removed"));
    EXPECT_EQ(store->WriteState(), engine::StoreWriteState::Failing);
    EXPECT_EQ(store->GetInt("coins"), 2);
}

}  // namespace
