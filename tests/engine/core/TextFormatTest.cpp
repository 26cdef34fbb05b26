/*
 * Checks FormatComposite, which fills numbered placeholders such as {0}, {0,5} or {0:0.00} from
 * its arguments. Good formats are compared with the exact text expected, including number rounding
 * and padding. A bad format must come back unchanged with a single error in the log, so those
 * cases run under a log capture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace {

using engine::FormatArg;
using engine::FormatComposite;

TEST(FormatComposite, FillsPlaceholdersWithDefaultTexts) {
    std::string tag = "FLOOR_LEVEL";
    EXPECT_EQ(FormatComposite("{0}_{1}_{2}", tag, 3, 1), "FLOOR_LEVEL_3_1");
    EXPECT_EQ(FormatComposite("{0}_animal{1}_{2}", 1, 5, "UnLock"), "1_animal5_UnLock");
    // Arguments are picked by number, so one may be used twice and in any order.
    EXPECT_EQ(FormatComposite("{1}:{0}:{1}", "a", "b"), "b:a:b");
    EXPECT_EQ(FormatComposite("no placeholders"), "no placeholders");
    EXPECT_EQ(FormatComposite(""), "");
    EXPECT_EQ(FormatComposite("{0}", std::string_view("view")), "view");
}

TEST(FormatComposite, WritesEachArgumentKind) {
    // Floating point numbers are written short: 0.3f does not show its float error, and 0.1 + 0.2,
    // which is 0.30000000000000004 as a double, gives "0.3".
    EXPECT_EQ(FormatComposite("{0}|{1}|{2}|{3}", 0.3f, 0.1 + 0.2, 1e20, 2.0), "0.3|0.3|1E+20|2");
    // A double cannot hold -9007199254740993, which is -(2^53 + 1), so this fails if integers are
    // ever passed through one. The unsigned value is the largest of 64 bits.
    EXPECT_EQ(FormatComposite("{0} {1} {2}", std::int64_t{-9007199254740993}, 42u,
                              std::uint64_t{18446744073709551615u}),
              "-9007199254740993 42 18446744073709551615");
    EXPECT_EQ(FormatComposite("{0} {1} {2}", true, false, 'x'), "True False x");
    EXPECT_EQ(FormatComposite("[{0}]", static_cast<const char*>(nullptr)), "[]");
}

// A positive width pads on the left, a negative one on the right, and a longer text is never cut.
// Halves round away from zero on the decimal digits: 2.675 is stored slightly below that value and
// still gives "2.68", and 0.125 as a percentage is 12.5 and gives "13%". The chicken takes two of
// its three places, its length in UTF-16 units, so one blank is added.
TEST(FormatComposite, ItemsAlignAndFormatTheirArgument) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {FormatComposite("[{0,5}]", 42), "[   42]"},
        {FormatComposite("[{0,-5}]", 42), "[42   ]"},
        {FormatComposite("[{0 , -5 }]", 42), "[42   ]"},
        {FormatComposite("[{0,2}]", "longer"), "[longer]"},
        {FormatComposite("{0:0.00}", 3.14159), "3.14"},
        {FormatComposite("{0:0.00}", 2.675), "2.68"},
        {FormatComposite("[{0,8:0.0}]", 3.14159), "[     3.1]"},
        {FormatComposite("[{0,-7:#0.0}]", -2.25), "[-2.3   ]"},
        {FormatComposite("{0:0000}", 7), "0007"},
        {FormatComposite("{0,4:0%}", 0.125f), " 13%"},
        {FormatComposite("{0:}", 2.5), "2.5"},
        // Texts, chars and bools take no pattern; widths count characters, not bytes.
        {FormatComposite("{0:0.00}|{1:0}|{2:0}", "text", 'c', true), "text|c|True"},
        {FormatComposite("[{0,4}]", "金币"), "[  金币]"},
        {FormatComposite("[{0,3}]", "🐔"), "[ 🐔]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(FormatComposite, DoubledBracesAreLiteral) {
    EXPECT_EQ(FormatComposite("{{0}}"), "{0}");
    // The outer pairs become single braces and the inner {0} is filled, so 7 gives "{7}".
    EXPECT_EQ(FormatComposite("{{{0}}}", 7), "{7}");
    EXPECT_EQ(FormatComposite("a}}b{{c"), "a}b{c");
}

TEST(FormatComposite, TakesARuntimeListOfArguments) {
    std::vector<FormatArg> args{"Speed", 2};
    EXPECT_EQ(FormatComposite("Get {0} x{1}!", args), "Get Speed x2!");
}

TEST(FormatComposite, BadFormatIsLoggedAndReturnedRaw) {
    struct Case {
        const char* format;
        const char* reason;
    };
    // Each format gets the single argument "x", so {1} is already out of range. Blanks are allowed
    // after the number but not before it, so "{ 0}" is refused. In "{0}}" the placeholder is
    // complete and the second brace is the lone one.
    const Case cases[] = {
        {"Get {9} Cash!", "{9} has no argument (1 given)"},
        {"Get {1} Cash!", "{1} has no argument (1 given)"},
        {"{99999999999999999999999}", "has no argument"},
        {"a { b", "bad placeholder"},
        {"ends with {", "bad placeholder"},
        {"{0", "bad placeholder"},
        {"{x}", "bad placeholder"},
        {"{}", "bad placeholder"},
        {"{-1}", "bad placeholder"},
        {"{ 0}", "bad placeholder"},
        {"{0,}", "bad placeholder"},
        {"{0,-}", "bad placeholder"},
        {"{0,x}", "bad placeholder"},
        {"{0,1000001}", "bad placeholder"},
        {"{0:0.0", "bad placeholder"},
        {"{0:{0}", "bad placeholder"},
        {"{0 x}", "bad placeholder"},
        {"a } b", "lone '}'"},
        {"{0}}", "lone '}'"},
    };
    engine::Log::StartCapture();
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of one line below belongs to this format alone.
        engine::Log::ClearCapture();
        EXPECT_EQ(FormatComposite(c.format, "x"), c.format);
        auto lines = engine::Log::Captured();
        ASSERT_EQ(lines.size(), 1u) << c.format;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
        // rfind with position 0 matches at the start only, so this is a test for the prefix.
        EXPECT_EQ(lines[0].text.rfind("FORMAT: ", 0), 0u) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(std::string("\"") + c.format + "\""), std::string::npos)
            << lines[0].text;
    }
    engine::Log::StopCapture();
}

}  // namespace
