/*
 * Takes key and value pairs through the save text and back, in memory and through files, and
 * checks both what comes out and what is refused. Sample supplies the awkward values and
 * SameEntries does the comparing. The transfer tests work one layer up: they open a store in a
 * temporary folder, export or import it, and read the files left behind with ReadTransferFile and
 * ReadSaveText. A refused file or import must leave its target as it was. The last test stands
 * apart and picks a language from two locale values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/platform/KeyValueStore.h"
#include "game/shell/Language.h"
#include "game/shell/SaveText.h"
#include "game/shell/SaveTransfer.h"
#include "tests/engine/platform/SmallDisk.h"
#include "tests/support/TempFolder.h"

namespace {

using game::ReadSaveText;
using game::SaveEntries;

// Compares by position, so the same pairs in another order count as different. Values go through
// SameStoreValue because a plain == would fail on Sample's NaN, which never equals itself, and
// would let -0.0f pass for 0.0f.
bool SameEntries(const SaveEntries& a, const SaveEntries& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || !engine::SameStoreValue(a[i].second, b[i].second))
            return false;
    }
    return true;
}

// Values that a careless text form would lose: digits beyond any number type, the lowest int32,
// NaN, negative zero, and quotes, a line break and non-ASCII text. The keys stand in ascending
// byte order. Tests compare this list by position with EntriesOf, so a new entry has to go in its
// sorted place.
SaveEntries Sample() {
    return {{"CurGold", std::string("123456789012345678901234567890")},
            {"FLOOR_LEVEL_1_1", 25},
            {"Minus", std::int32_t{-2147483647 - 1}},
            {"NaN", std::numeric_limits<float>::quiet_NaN()},
            {"NegativeZero", -0.0f},
            {"Volume", 0.8f},
            {"名字", std::string("带\"引号\"\n和换行")}};
}

TEST(SaveText, AnExportReadsBackExactlyEvenAfterAPasteThatMovedItsLines) {
    const SaveEntries entries = Sample();
    const std::string text = game::WriteSaveText(entries);
    ASSERT_TRUE(text.starts_with("BARNSTACK SAVE 1\n"));
    const auto read = ReadSaveText(text);
    ASSERT_TRUE(read.entries) << read.error;
    EXPECT_TRUE(SameEntries(*read.entries, entries));

    // A mail program's line ends, indentation and blank lines around it.
    std::string pasted = "\n\n  ";
    // Each line end grows from one character to five, a carriage return, a line feed and three
    // spaces, so the reader has to strip both ends of a line.
    for (char c : text) pasted += c == '\n' ? std::string("\r\n   ") : std::string(1, c);
    EXPECT_TRUE(ReadSaveText(pasted).entries);
}

TEST(SaveText, ADamagedOrForeignTextIsRefusedWithAReason) {
    const std::string good = game::WriteSaveText(Sample());
    std::string flipped = good;
    // The header is 16 characters long, so its line end is at index 16 and the flip hits index 26,
    // the tenth character of the next line.
    flipped[good.find('\n') + 10] ^= 0x01;  // one character of the body
    // Searching from the end finds the closing checksum line even if the body happens to contain
    // the same letters.
    std::string cut = good.substr(0, good.rfind("CRC32"));
    std::string newer = good;
    // Both headers are 16 characters long, so the body and checksum line stay as written and only
    // the version can be the cause of the refusal.
    newer.replace(0, 16, "BARNSTACK SAVE 2");
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // Each text is wrong in its own way and must give its own reason, so the order of the reader's
    // checks matters too: the changed version has to be reported as such, not as damage.
    const Case cases[] = {
        {"empty", "   \n", "文本是空的。"},
        {"foreign", "{\"gold\": 1}", "这不是 Barnstack 的存档。"},
        {"another version", newer, "这个存档来自另一个版本的游戏，无法读取。"},
        {"cut short", cut, "存档不完整：缺少最后一行。"},
        {"one character changed", flipped, "存档已损坏：校验不符。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ReadSaveText(c.text);
        EXPECT_FALSE(read.entries);
        EXPECT_EQ(read.error, c.reason);
    }
}

TEST(SaveTransfer, AStoredTextThatIsNotUtf8IsExportedAndKeptWithItsBadBytesReplaced) {
    testsupport::TempFolder folder;
    auto opened = engine::KeyValueStore::OpenFile(folder.Path() / "save.db");
    ASSERT_TRUE(opened);
    engine::KeyValueStore& store = **opened;
    // The character 4 is 0x34; with its top bit set it becomes 0xb4, a UTF-8 continuation byte
    // with no lead byte before it.
    store.SetString("Gold", "12\xb4");  // "124" with one bit flipped
    // Keys need the same repair as values, and 0xff occurs nowhere in valid UTF-8.
    store.SetString("Name\xff", "x");

    const game::TransferResult exported = game::ExportSave(store, folder.Path() / "out.txt");
    ASSERT_TRUE(exported.ok) << exported.message;
    std::string text;
    ASSERT_TRUE(game::ReadTransferFile(exported.file, text).ok);
    const auto read = ReadSaveText(text);
    ASSERT_TRUE(read.entries) << read.error;
    EXPECT_TRUE(SameEntries(*read.entries,
                            {{"Gold", std::string("12\uFFFD")}, {"Name\uFFFD", std::string("x")}}));

    // An import first keeps the current save as text.
    const game::TransferResult imported = game::ImportSave(store, game::WriteSaveText(Sample()));
    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_TRUE(SameEntries(game::EntriesOf(store), Sample()));
}

// Opening a pipe that has no writer would block, and /dev/zero has no end, so the kind and size of
// a file must be settled before any reading.
TEST(SaveTransfer, AnImportFileThatIsNoRegularFileOrTooLargeIsRefusedBeforeItIsRead) {
    testsupport::TempFolder folder;
    const auto fifo = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = folder.Path() / "huge.txt";
    { std::ofstream(huge) << "BARNSTACK SAVE 1\n"; }
    // Grows the file to one byte over the limit without writing the content. Its header is right,
    // so the size alone must refuse it.
    std::filesystem::resize_file(huge, game::kMaxSaveTextBytes + 1);
    const auto save = folder.Path() / "save.txt";
    { std::ofstream(save) << game::WriteSaveText(Sample()); }
    const struct {
        std::filesystem::path file;
        const char* message;  // empty when the file is read
    } cases[] = {
        {"/dev/zero", "这不是一个文件，无法导入。"},
        {fifo, "这不是一个文件，无法导入。"},
        {folder.Path(), "这不是一个文件，无法导入。"},
        {huge, "文件太大，不是 Barnstack 的存档。"},
        {folder.Path() / "missing.txt", "找不到要导入的文件。"},
        {save, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        // A marker that shows whether a refused read wrote to its output parameter.
        std::string text = "untouched";
        const game::TransferResult read = game::ReadTransferFile(c.file, text);
        EXPECT_EQ(read.message, c.message);
        EXPECT_EQ(read.ok, *c.message == '\0');
        if (read.ok)
            EXPECT_TRUE(ReadSaveText(text).entries);
        else
            EXPECT_EQ(text, "untouched");
    }
}

TEST(SaveTransfer, ImportReplacesTheWholeStoreAndKeepsACopyOfTheOldOne) {
    testsupport::TempFolder folder;
    auto opened = engine::KeyValueStore::OpenFile(folder.Path() / "save.db");
    ASSERT_TRUE(opened);
    engine::KeyValueStore& store = **opened;
    store.SetString("Old", "kept in the copy");
    const std::string text = game::WriteSaveText(Sample());

    // The header is valid, so the refusal has to come from the lines after it.
    EXPECT_FALSE(game::ImportSave(store, "BARNSTACK SAVE 1\nAAAA\nCRC32 0\n").ok);
    EXPECT_EQ(store.GetString("Old"), "kept in the copy") << "a refused import changes nothing";

    const game::TransferResult result = game::ImportSave(store, text);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(SameEntries(game::EntriesOf(store), Sample()));
    EXPECT_FALSE(store.HasKey("Old"));

    std::string copy;
    ASSERT_TRUE(game::ReadTransferFile(result.file, copy).ok);
    const auto old = ReadSaveText(copy);
    ASSERT_TRUE(old.entries);
    // One entry means the copy was taken before the import put Sample's seven in place.
    EXPECT_EQ(old.entries->size(), 1u);
}

TEST(SaveTransfer, AnImportThatCannotBeWrittenSaysSoAndLeavesTheSaveAsItWas) {
    testsupport::TempFolder folder;
    const auto path = folder.Path() / "save.db";
    storetest::SmallDisk disk(1 << 20);
    {
        auto opened = engine::KeyValueStore::OpenFile(path);
        ASSERT_TRUE(opened);
        engine::KeyValueStore& store = **opened;
        store.SetString("Gold", "111");
        // Puts the old value on disk while there is still room, so the reopened store has
        // something to find.
        ASSERT_TRUE(store.Save());
        disk.SetFree(0);

        const game::TransferResult result = game::ImportSave(store, game::WriteSaveText(Sample()));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "无法写入存档，未导入。");
        EXPECT_EQ(game::EntriesOf(store).size(), 1u);
        EXPECT_EQ(store.GetString("Gold"), "111");
        // The copy made ahead of an import must not be left behind when the import fails.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().filename().string().find("before-import"), std::string::npos);
        // Room returns before the block ends and closes the store. Even then nothing of the failed
        // import may reach the file, which the reopening below checks.
        disk.SetFree(1 << 20);
    }
    auto reopened = engine::KeyValueStore::OpenFile(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(game::EntriesOf(**reopened).size(), 1u);
    EXPECT_EQ((*reopened)->GetString("Gold"), "111");
}

TEST(Language, AFreshGameSpeaksTheLocalesLanguage) {
    struct Case {
        const char* lcAll;
        const char* lang;
        game::Language expected;
    };
    // A null pointer stands for a variable that is not set. LC_ALL wins over LANG when it has
    // text, any zh region gives Chinese, and everything else here gives English.
    const Case cases[] = {
        {nullptr, "zh_CN.UTF-8", game::Language::Chinese},
        {nullptr, "zh_TW", game::Language::Chinese},
        {"", "zh_CN.UTF-8", game::Language::Chinese},  // an empty LC_ALL is unset
        {"en_US.UTF-8", "zh_CN.UTF-8", game::Language::English},
        {"zh_HK.UTF-8", "de_DE", game::Language::Chinese},
        {nullptr, "C", game::Language::English},
        {nullptr, nullptr, game::Language::English},
    };
    for (const Case& c : cases) {
        // A std::string must not be built from a null pointer, so a dash takes its place in the
        // trace.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(game::LanguageFromLocale(c.lcAll, c.lang), c.expected);
    }
}

}  // namespace
