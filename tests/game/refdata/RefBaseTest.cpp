/*
 * Pins how the RefBase readers turn one text cell into an int, float, bool, string or enum value,
 * and what they log when the cell does not fit. ReadCell builds a one-row table, loads the row
 * into a RefProbe, clears the log capture and runs one reader; ErrorsLogged then returns what that
 * read logged. The next ReadCell clears the capture again, so the errors of a read must be checked
 * before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/RefBase.h"
#include "game/refdata/enums/FactoryType.h"

namespace {

using engine::Log;
using engine::LogLevel;
using game::FactoryType;

// The name handed to the base constructor is the one the logged messages show as the table name.
class RefProbe : public game::RefBase {
public:
    RefProbe() : RefBase("RefProbe") {}
};

// Reads one cell of a one-row table (column "Cell") through `read`, with the row at line 7.
template <typename Read>
auto ReadCell(const std::string& cell, Read read) {
    // For the cell "42" this text is a line "about", the column names Id and Cell, and one row
    // holding 1 and 42.
    game::ParsedTable table =
        game::D2TableMgr::LoadTableByText("probe", "about\nId\tCell\n1\t" + cell + "\n", 2, 3);
    RefProbe probe;
    // The 7 is passed by hand and has nothing to do with the row's place in the text; the messages
    // print it as the row number.
    probe.LoadByLine(table.begin()->second, 7);
    Log::StartCapture();
    // Cleared after parsing and loading, so that the lines left come from the reader under test.
    Log::ClearCapture();
    auto value = read(probe);
    probe.ClearData();
    return value;
}

std::vector<std::string> ErrorsLogged() {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : Log::Captured()) {
        // Fails the running test on a line of another level, so a stray warning or info line does
        // not pass unnoticed.
        EXPECT_EQ(line.level, LogLevel::Error) << line.text;
        errors.push_back(line.text);
    }
    return errors;
}

// Nothing follows the final colon and space, because a column that does not exist has no cell text
// to show.
const std::string kMissingColumn = "表\"RefProbe\"：第7行第Other列数据填写错误: ";

struct IntCase {
    std::string cell;
    int expected;
};

TEST(RefBaseReaders, GetIntParsesDecimalsAndGivesZeroSilently) {
    // The whole cell must be a decimal integer that fits: 2147483647 is kept, one more gives 0
    // instead of wrapping, and "3.5" gives 0, not 3. Outer spaces and a plus sign are allowed.
    const IntCase cases[] = {
        {"42", 42},       {"-7", -7}, {"+7", 7},   {" 12 ", 12}, {"3.5", 0},
        {"abc", 0},       {"", 0},    {"0x10", 0}, {"1e3", 0},   {"2147483647", 2147483647},
        {"2147483648", 0}};
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ReadCell(c.cell, [](RefProbe& p) { return p.GetInt("Cell"); }), c.expected);
        EXPECT_TRUE(ErrorsLogged().empty());
    }
}

TEST(RefBaseReaders, GetFloatUsesTheDotAndGivesZeroSilently) {
    // Exponents count here, unlike in GetInt: "1e3" is 1000. Leftover text spoils the whole cell,
    // so "1.5.2" gives 0 and not 1.5.
    const std::pair<std::string, float> cases[] = {
        {"3.5", 3.5f}, {"-0.25", -0.25f}, {"90", 90.0f}, {"1e3", 1000.0f},
        {".5", 0.5f},  {"abc", 0.0f},     {"", 0.0f},    {"1.5.2", 0.0f}};
    for (const auto& [cell, expected] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_FLOAT_EQ(ReadCell(cell, [](RefProbe& p) { return p.GetFloat("Cell"); }), expected);
        EXPECT_TRUE(ErrorsLogged().empty());
    }
}

TEST(RefBaseReaders, GetBoolTakesTrueOrFalseInAnyCaseAndLogsOtherText) {
    struct Case {
        std::string cell;
        bool expected;
        bool logged;
    };
    // An empty cell is a silent false. Numbers are not booleans, so "1" gives false and is logged.
    const Case cases[] = {{"true", true, false}, {"FALSE", false, false}, {"True", true, false},
                          {"", false, false},    {"yes", false, true},    {"1", false, true},
                          {"truex", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ReadCell(c.cell, [](RefProbe& p) { return p.GetBool("Cell"); }), c.expected);
        std::vector<std::string> expected;
        if (c.logged) expected.push_back("表\"RefProbe\"：第7行第Cell列数据填写错误: " + c.cell);
        EXPECT_EQ(ErrorsLogged(), expected);
    }
}

TEST(RefBaseReaders, GetStringGivesTheTrimmedCell) {
    EXPECT_EQ(ReadCell("  两个 words\xE3\x80\x80", [](RefProbe& p) { return p.GetString("Cell"); }),
              "两个 words");
    EXPECT_EQ(ReadCell("", [](RefProbe& p) { return p.GetString("Cell"); }), "");
    // Covers the empty cell alone, since its ReadCell cleared whatever the first read had logged.
    EXPECT_TRUE(ErrorsLogged().empty());
}

TEST(RefBaseReaders, GetEnumTakesNamesInAnyCaseOrNumbers) {
    struct Case {
        std::string cell;
        FactoryType expected;
        bool logged;
    };
    // An empty cell gives value 0 silently, while an unknown name or a list of two names gives 0
    // with a message. The number 7 passes without one.
    const Case cases[] = {{"chicken", FactoryType::Chicken, false},
                          {"SHEEP", FactoryType::Sheep, false},
                          {"Cow", FactoryType::Cow, false},
                          {"7", static_cast<FactoryType>(7), false},
                          {"", static_cast<FactoryType>(0), false},
                          {"pig", static_cast<FactoryType>(0), true},
                          {"Chicken,Cow", static_cast<FactoryType>(0), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ReadCell(c.cell, [](RefProbe& p) { return p.GetEnum<FactoryType>("Cell"); }),
                  c.expected);
        std::vector<std::string> expected;
        if (c.logged)
            expected.push_back("字段名Cell:填写错误 FactoryType枚举不存在" + c.cell +
                               "这个值, 将返回一个默认值");
        EXPECT_EQ(ErrorsLogged(), expected);
    }
}

TEST(RefBaseReaders, MissingColumnIsLoggedByEveryReaderWithItsNeutralValue) {
    EXPECT_EQ(ReadCell("5", [](RefProbe& p) { return p.GetInt("Other"); }), 0);
    EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{kMissingColumn});
    EXPECT_EQ(ReadCell("5", [](RefProbe& p) { return p.GetFloat("Other"); }), 0.0f);
    EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{kMissingColumn});
    EXPECT_FALSE(ReadCell("true", [](RefProbe& p) { return p.GetBool("Other"); }));
    EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{kMissingColumn});
    EXPECT_EQ(ReadCell("x", [](RefProbe& p) { return p.GetString("Other"); }), "");
    EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{kMissingColumn});
    EXPECT_EQ(ReadCell("Cow", [](RefProbe& p) { return p.GetEnum<FactoryType>("Other"); }),
              static_cast<FactoryType>(0));
    // GetEnum logs twice here: first the missing column, then the unknown value, with empty text
    // where the cell would stand. An empty cell in an existing column logs nothing.
    EXPECT_EQ(
        ErrorsLogged(),
        (std::vector<std::string>{
            kMissingColumn, "字段名Other:填写错误 FactoryType枚举不存在这个值, 将返回一个默认值"}));
}

TEST(RefBaseReaders, NoRowBeingReadCountsAsMissingColumn) {
    RefProbe probe;
    // No row has been loaded, so the number is set by hand; the message must show this 4, which
    // proves that readers take it from the field.
    probe.line = 4;
    Log::StartCapture();
    EXPECT_EQ(probe.GetInt("Id"), 0);
    EXPECT_EQ(ErrorsLogged(),
              std::vector<std::string>{"表\"RefProbe\"：第4行第Id列数据填写错误: "});
}

}  // namespace
