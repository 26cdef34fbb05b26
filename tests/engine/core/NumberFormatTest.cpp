/*
 * Pins down the exact texts that FormatNumber, FormatGeneral and ToText produce. FormatNumber
 * follows a digit pattern, FormatGeneral takes a number of significant digits, and ToText picks
 * the precision from the argument's type, 15 digits for double and 7 for float. The tables
 * concentrate on the edges: ties, signed zero, the switch to scientific notation and non-finite
 * values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"

namespace {

using engine::FormatGeneral;
using engine::FormatNumber;
using engine::ToText;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row: the value, the pattern and the exact text expected.
struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, PatternCases) {
    // Some rows depend on the order of steps. 0.125 as a percentage is scaled to 12.5 first and
    // then rounds to 13. -0.001 becomes -0.1 and rounds to 0, so the sign must be decided after
    // rounding. In 100000000000000.5 - 1.0 / 64 the subtraction gives the next double below the
    // half, which has to round down. With "x 0" the minus sign goes before the literal text, not
    // next to the digit.
    const PatternCase cases[] = {
        // Halves go away from zero.
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1234.6, "0", "1235"},
        {1234.4, "0", "1234"},
        // Reduced to 15 significant digits before rounding: the binary 1.00499999... is 1.005.
        {1.005, "#0.00", "1.01"},
        {0.285, "#0.00", "0.29"},
        // Zero and values that round to zero carry no minus sign.
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {-0.4, "0", "0"},
        {-0.004, "#0.00", "0.00"},
        // Beyond 15 digits: the 15 significant digits followed by zeros.
        {1e20, "0", "100000000000000000000"},
        {123456789012345678.0, "0", "123456789012346000"},
        {-1e16, "0", "-10000000000000000"},
        // A tie at the 15th digit goes away from zero too, as balances are saved.
        {1000000000000005.0, "0", "1000000000000010"},
        {-1000000000000005.0, "0", "-1000000000000010"},
        {100000000000000.5, "0", "100000000000001"},
        {100000000000000.5 - 1.0 / 64, "0", "100000000000000"},
        // The short notation's patterns on the values its worked examples produce.
        {999.6, "#0", "1000"},
        {12.0, "#0.0", "12.0"},
        {12.34, "#0.0", "12.3"},
        {1234 / 1000.0, "#0.00", "1.23"},
        {1500 / 1000.0, "#0.00", "1.50"},
        {12340 / 1000.0, "#0.00", "12.34"},
        {123456 / 1000.0, "#0.0", "123.5"},
        {100049 / 1000.0, "#0", "100"},
        {100960 / 1000.0, "#0.0", "101.0"},
        {999960 / 1000.0, "#0.0", "1000.0"},
        {-5000.0, "#0", "-5000"},
        {0.5, "#0.00", "0.50"},
        // Zero padding, as in the prestige event "PrestigeUp:0003_001".
        {3, "0000", "0003"},
        {1, "000", "001"},
        {12345, "0000", "12345"},
        {-3, "0000", "-0003"},
        // Percent: scaled by 100 before rounding.
        {0.25, "0%", "25%"},
        {1.0, "0%", "100%"},
        {0.125, "0%", "13%"},
        {0.005, "0%", "1%"},
        {3.0, "0%", "300%"},
        {-0.001, "0%", "0%"},
        // '#' writes nothing for an insignificant digit; literals are copied.
        {0.0, "#", ""},
        {0.5, "#.00", ".50"},
        {7, "x 0", "x 7"},
        {-7, "x 0", "-x 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << "\"";
    }
}

// A non-finite value ignores its pattern: no decimals are added for "#0.00" and no percent sign
// for "0%".
TEST(FormatNumber, NonFiniteValuesGiveTheirTexts) {
    EXPECT_EQ(FormatNumber(kInf, "0"), "Infinity");
    EXPECT_EQ(FormatNumber(-kInf, "#0.00"), "-Infinity");
    EXPECT_EQ(FormatNumber(kNaN, "0%"), "NaN");
}

// A pattern outside the supported set must not yield a half-formatted number. The caller gets the
// plain text "1234.5", and the log gets an error that quotes the pattern.
TEST(FormatNumber, UnsupportedPatternIsLoggedAndTheDefaultTextReturned) {
    engine::Log::StartCapture();
    // Among these are digit grouping, a second decimal point, sections, quoted text and digits
    // split by a space. "x0" is refused although "x 0" is accepted in the table above.
    for (const char* pattern : {"#,##0", "0.0.0", "0;-0", "0'x'", "0 0", "N2", "F", "x0"}) {
        // Cleared for each pattern, so a line logged for an earlier one cannot satisfy the checks.
        engine::Log::ClearCapture();
        EXPECT_EQ(FormatNumber(1234.5, pattern), "1234.5") << pattern;
        EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "FORMAT:")) << pattern;
        EXPECT_TRUE(engine::Log::CapturedContains(pattern)) << pattern;
    }
    engine::Log::StopCapture();
}

// Like PatternCase, with a count of significant digits in place of the pattern.
struct GeneralCase {
    double value;
    int significant;
    const char* expected;
};

TEST(FormatGeneral, Cases) {
    // The exponent that decides the notation is the one after rounding: 9999999.6 has exponent 6,
    // but at 7 digits it rounds up to 10000000, whose exponent 7 equals the precision, so the text
    // is "1E+07". Trailing zeros are dropped, and the exponent has a sign and at least two digits.
    const GeneralCase cases[] = {
        {7, 7, "7"},
        {2.5, 7, "2.5"},
        {0.05f * 3 * 100, 7, "15"},  // a float sum widened: 15.0000009...
        {0.05 * 3 * 100, 7, "15"},
        {-2.5, 7, "-2.5"},
        {0, 7, "0"},
        {1.23456789, 7, "1.234568"},
        {1234567, 7, "1234567"},
        // Scientific from an exponent equal to the precision, and below -4.
        {12345678, 7, "1.234568E+07"},
        {1e7, 7, "1E+07"},
        {9999999.6, 7, "1E+07"},
        {1e100, 7, "1E+100"},
        {0.0001, 7, "0.0001"},
        {0.00001, 7, "1E-05"},
        {0.000012345678, 7, "1.234568E-05"},
        {3.14159, 3, "3.14"},
        {1234, 3, "1.23E+03"},
        // Reduced to 15 digits first: 1.00499999999999989... is 1.005, then 1.01.
        {1.005, 3, "1.01"},
        {-0.0, 7, "0"},
        {kInf, 7, "Infinity"},
        {kNaN, 7, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.significant), c.expected)
            << c.value << " with " << c.significant << " digits";
    }
}

TEST(ToText, DoubleCases) {
    // Fifteen digits hide the noise in 0.1 + 0.2 but not that of a float widened to double, so
    // 0.3f gives "0.300000011920929" here. The texts do not always read back to the same value:
    // 9007199254740992 loses its last digit, and the text of the largest double is rounded up
    // beyond the range of double.
    const std::pair<double, const char*> cases[] = {
        {2.0, "2"},
        {-60.0, "-60"},
        {0.1 + 0.2, "0.3"},
        {static_cast<double>(0.3f), "0.300000011920929"},
        {1.0 / 3.0, "0.333333333333333"},
        {100000000000000.5, "100000000000001"},  // the 15th digit's half goes up
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {9007199254740992.0, "9.00719925474099E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-0.0, "0"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {kNaN, "NaN"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToText(value), expected) << expected;
}

TEST(ToText, FloatCases) {
    // The same 0.3f gives "0.3" here, so a float must reach ToText without being widened first.
    // Scientific notation starts at 1e7: 1234567 is written out, while 16777216 needs eight digits
    // and is rounded to "1.677722E+07".
    const std::pair<float, const char*> cases[] = {
        {3.3f, "3.3"},
        {0.3f, "0.3"},
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {0.05f * 3 * 100, "15"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1.677722E+07"},
        {1e7f, "1E+07"},
        {1e20f, "1E+20"},
        {1e-5f, "1E-05"},
        {-0.0f, "0"},
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToText(value), expected) << expected;
}

}  // namespace
