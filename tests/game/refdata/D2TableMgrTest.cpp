/*
 * Checks the two steps that turn design tables into records. LoadTableByText splits tab-separated
 * text into rows keyed by their first cell; LoadByTable then builds a record from each row and
 * stores it under the record's own key column, which may be another one. Bad rows are logged and
 * left out while the rest go on, so most tests compare both the surviving rows and the exact
 * messages. Two small record types stand in for the game's, and their static tables outlive a test
 * unless cleared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/FactoryType.h"

namespace {

using engine::Log;
using engine::LogLevel;
using game::D2TableMgr;
using game::FactoryType;
using game::ParsedTable;

// A record of the shape the game's records have, keyed by "Id".
class RefSample : public game::RefRecord<RefSample> {
public:
    static constexpr std::string_view kTypeName = "RefSample";
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const game::TableRow& row, int lineNumber) override {
        // The base call comes first: GetInt and GetString are given a column name but no row, so
        // they depend on what it keeps.
        RefBase::LoadByLine(row, lineNumber);
        Id = GetInt("Id");
        Name = GetString("Name");
        // Fails after the fields are filled, to show that a record which throws halfway is not
        // stored.
        if (Name == "explode") throw std::runtime_error("cannot read this row");
    }
    int Id = 0;
    std::string Name;
};

// Keyed by its "Kind" column, to show enumeration keys.
class RefKinded : public game::RefRecord<RefKinded> {
public:
    static constexpr std::string_view kTypeName = "RefKinded";
    std::string_view GetFirstKeyName() const override { return "Kind"; }
    void LoadByLine(const game::TableRow& row, int lineNumber) override {
        RefBase::LoadByLine(row, lineNumber);
        Name = GetString("Name");
    }
    std::string Name;
};

ParsedTable Parse(std::string_view text) {
    return D2TableMgr::LoadTableByText("sample", text, 2, 3);
}

// Each row as "key|column=cell|…" for the columns given.
std::vector<std::string> Dump(const ParsedTable& table, const std::vector<std::string>& columns) {
    std::vector<std::string> rows;
    for (const auto& [key, row] : table) {
        std::string text = key;
        for (const std::string& column : columns) {
            const std::string* cell = row.Find(column);
            // Keeps a column that does not exist apart from a cell that is merely empty, which
            // prints as nothing.
            text += "|" + column + "=" + (cell ? *cell : "<none>");
        }
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : Log::Captured())
        if (line.level != LogLevel::Info) errors.push_back(line.text);
    return errors;
}

class D2TableMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::StartCapture();
        Log::ClearCapture();
        // This map is shared by the whole test program, so records of an earlier test would
        // otherwise still be found.
        RefSample::cacheMap.clear();
    }
};

TEST_F(D2TableMgrTest, RowsComeInTextOrderKeyedByTheirFirstCell) {
    // The keys are neither sorted by number nor by text, so the expected order can only be that of
    // the lines. Spaces around column names and cells are trimmed.
    ParsedTable table = Parse(
        "free header\tdescribing\n"
        " Id \tName\tCount \n"
        "30\tthirty\t3\n"
        "4\t four \t\n"
        "12\ttwelve\t1\n");
    EXPECT_EQ(Dump(table, {"Id", "Name", "Count"}),
              (std::vector<std::string>{"30|Id=30|Name=thirty|Count=3", "4|Id=4|Name=four|Count=",
                                        "12|Id=12|Name=twelve|Count=1"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, LineEndsAndEmptyLinesDoNotChangeTheResult) {
    const std::vector<std::string> expected{"1|Id=1|Name=a", "2|Id=2|Name=b"};
    const std::string texts[] = {
        "h\nId\tName\n1\ta\n2\tb",           "h\nId\tName\n1\ta\n2\tb\n",
        "h\r\nId\tName\r\n1\ta\r\n2\tb\r\n", "h\nId\tName\n1\ta\n\n\n2\tb\n\n",
        "h\nId\tName\n1\ta\n   \t \n2\tb\n",
        "\n\nh\nId\tName\n1\ta\n2\tb\n",  // empty lines are not counted at all
    };
    for (const std::string& text : texts) {
        // Names the text in a failure message, as the loop body is the same for each of them.
        SCOPED_TRACE(text);
        EXPECT_EQ(Dump(Parse(text), {"Id", "Name"}), expected);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, EmptyTextGivesEmptyTableSilently) {
    EXPECT_TRUE(Parse("").empty());
    EXPECT_TRUE(Parse("\n\n").empty());
    // A missing text is treated like an empty one, without a message.
    EXPECT_TRUE(D2TableMgr::LoadTable(std::nullopt, 2, 3).empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, RowWithoutTabInMultiColumnTableIsSkippedWithItsLineNumber) {
    // Blank-looking lines keep their number, truly empty ones ("\n\n") get none.
    ParsedTable table = Parse("h\nId\tName\n1\ta\n  \n5\n\n\n6\tf\n7\n");
    EXPECT_EQ(Dump(table, {"Name"}), (std::vector<std::string>{"1|Name=a", "6|Name=f"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"这是一个空行,表:sample , 行:5",
                                                  "这是一个空行,表:sample , 行:7"}));
}

TEST_F(D2TableMgrTest, SingleColumnTableTakesRowsWithoutTab) {
    // With one column there is no tab to expect, so a bare value is a full row and not an error.
    EXPECT_EQ(Dump(Parse("h\nId\n1\n2\n"), {"Id"}), (std::vector<std::string>{"1|Id=1", "2|Id=2"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, ShortRowsGetEmptyCellsAndLongRowsAreCut) {
    // The field line sets the width to three: the first row is filled up with an empty Count, and
    // the second loses its last two cells.
    ParsedTable table = Parse("h\nId\tName\tCount\n1\ta\n2\tb\t3\textra\textra\n");
    EXPECT_EQ(Dump(table, {"Name", "Count", "extra"}),
              (std::vector<std::string>{"1|Name=a|Count=|extra=<none>",
                                        "2|Name=b|Count=3|extra=<none>"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, SecondRowWithSameFirstCellIsDropped) {
    // Keys are compared as written, without trimming, so \"1 \" is a row of its own while the
    // second \"1\" is refused and the first kept.
    ParsedTable table = Parse("h\nId\tName\n1\tfirst\n2\tb\n1\tsecond\n1 \tspaced\n");
    EXPECT_EQ(Dump(table, {"Name"}),
              (std::vector<std::string>{"1|Name=first", "2|Name=b", "1 |Name=spaced"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "An item with the same key has already been added. name: sample, "
                            "key: 1, line: 5"}));
}

TEST_F(D2TableMgrTest, MissingFieldLineDropsTheRestOfTheTable) {
    EXPECT_TRUE(Parse("h\n   \n1\ta\n2\tb\n").empty());
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"ParseTable fieldCnt null(fieldLine: 2), name: sample"}));
    // Clears the message of the first text, so the check below speaks for the one-line text alone.
    Log::ClearCapture();
    EXPECT_TRUE(Parse("Id\tName\n").empty());  // a one-line text has no field line either
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, ColumnWrittenTwiceIsReportedAndTheFirstCounts) {
    // The repeated column still takes up its place in the row, but its cell \"second\" is not
    // used.
    ParsedTable table = Parse("h\nId\tName\tName\n1\tfirst\tsecond\n");
    EXPECT_EQ(Dump(table, {"Name"}), (std::vector<std::string>{"1|Name=first"}));
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{"ParseTable duplicate field: Name(fieldLine: 2), name: sample"}));
}

TEST_F(D2TableMgrTest, LoadByTableStoresRecordsAndLogsTheEnd) {
    ParsedTable table = Parse("h\nId\tName\n30\tthirty\n4\tfour\n12\ttwelve\n");
    EXPECT_TRUE(D2TableMgr::LoadByTable(RefSample::cacheMap, table));

    std::vector<int> order;
    for (const auto& [key, record] : RefSample::cacheMap) order.push_back(key);
    // The record map keeps the order of insertion, so the text order survives this step too.
    EXPECT_EQ(order, (std::vector<int>{30, 4, 12}));
    ASSERT_NE(RefSample::GetRef(4), nullptr);
    EXPECT_EQ(RefSample::GetRef(4)->Name, "four");
    // Rows count from 3, so the second one is 4; that it equals the key is chance.
    EXPECT_EQ(RefSample::GetRef(4)->line, 4);
    EXPECT_EQ(Log::Captured().back().text, "LoadTable:<sample> end !!! cnt:3");
    EXPECT_EQ(Log::Captured().back().level, LogLevel::Info);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, BadRowIsLoggedAndTheGoodRowsAreStored) {
    // Two rows are lost at different steps: \"3\" has no tab and never leaves the parser, while
    // \"explode\" is parsed and fails when its record is loaded.
    ParsedTable table = Parse("h\nId\tName\n1\tgood\n2\texplode\n3\n4\tgood too\n");
    D2TableMgr::LoadByTable(RefSample::cacheMap, table);

    EXPECT_EQ(RefSample::cacheMap.size(), 2u);
    EXPECT_NE(RefSample::GetRef(1), nullptr);
    EXPECT_NE(RefSample::GetRef(4), nullptr);
    // Removes the loading errors, because looking up a key that is absent logs a message of its
    // own.
    Log::ClearCapture();
    EXPECT_EQ(RefSample::GetRef(2), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"error RefSample key:2"});
}

TEST_F(D2TableMgrTest, BadRowMessagesNameTheRowCounter) {
    // The counter counts parsed rows from 3, so it lags behind the text's line number once a
    // line was skipped (the "3" row here).
    ParsedTable table = Parse("h\nId\tName\n1\tgood\n3\n2\texplode\n4\tgood too\n");
    // Drops the parser's message about the \"3\" row, leaving just those of the loading step.
    Log::ClearCapture();
    D2TableMgr::LoadByTable(RefSample::cacheMap, table);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "cannot read this row",
                            "sample表第4行解析错误 字段填写错误或是枚举不存在或是存在空行"}));
    EXPECT_EQ(RefSample::GetRef(4)->line, 5);
    // The count is of records stored, not of rows tried.
    EXPECT_EQ(Log::Captured().back().text, "LoadTable:<sample> end !!! cnt:2");
}

TEST_F(D2TableMgrTest, IntKeysThatMeanTheSameNumberReplaceSilently) {
    // Name comes first here, so the parser keys the rows by name and sees no duplicates. The clash
    // arises only when the Id cells are turned into numbers.
    ParsedTable table = Parse("h\nName\tId\nfirst\t01\nother\t2\nsecond\t1\nx\tabc\ny\t\n");
    D2TableMgr::LoadByTable(RefSample::cacheMap, table);

    std::vector<std::string> names;
    for (const auto& [key, record] : RefSample::cacheMap)
        names.push_back(std::to_string(key) + "=" + record.Name);
    // "01" and "1" are both 1: the later row wins in the earlier place; text that is not a
    // number, and an empty key cell, are both 0.
    EXPECT_EQ(names, (std::vector<std::string>{"1=second", "2=other", "0=y"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(D2TableMgrTest, StringAndEnumerationKeys) {
    // The lower-case \"cow\" still finds Cow, so names are matched without regard to case.
    ParsedTable table = Parse("h\nKind\tName\ncow\tmoo\nSheep\tbaa\npig\toink\n");
    tsl::ordered_map<FactoryType, RefKinded> byKind;
    D2TableMgr::LoadByTable(byKind, table);
    EXPECT_EQ(byKind.size(), 2u);
    EXPECT_EQ(byKind.at(FactoryType::Cow).Name, "moo");
    EXPECT_EQ(byKind.at(FactoryType::Sheep).Name, "baa");
    // The third row counts as 5. An unknown name fails its row instead of falling back to a
    // default value, unlike the number keys above.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "key \"pig\" of column \"Kind\" is not a FactoryType",
                            "kinded表第5行解析错误 字段填写错误或是枚举不存在或是存在空行"}));

    Log::ClearCapture();
    tsl::ordered_map<std::string, RefSample> byText;  // RefSample's key column "Id" is absent
    D2TableMgr::LoadByTable(byText, table);
    EXPECT_TRUE(byText.empty());
    // A missing key column is met by each row in turn, so the first message is enough to show the
    // cause.
    EXPECT_EQ(Errors().front(), "no key column \"Id\" in the row");

    Log::ClearCapture();
    tsl::ordered_map<std::string, RefKinded> byName;
    D2TableMgr::LoadByTable(byName, table);
    // As plain text any key is accepted, including \"pig\", which the enumeration refused.
    EXPECT_EQ(byName.at("pig").Name, "oink");
    EXPECT_TRUE(Errors().empty());
}

TEST(D2TableMgrNames, ShortNameDropsRefAndLowersTheCase) {
    EXPECT_EQ(D2TableMgr::ShortName("RefTipGuide"), "tipguide");
    // Capitals in a row are lowered as they are, with no separator put between the words.
    EXPECT_EQ(D2TableMgr::ShortName("RefCEOSkill"), "ceoskill");
}

}  // namespace
