/*
 * Checks the TryParse functions, which take a whole text as one number and return whether that
 * worked. Spaces around the number are allowed; anything else left over makes the parse fail, set
 * the value to zero and fill in the optional error text. The floating-point parsers accept numbers
 * out of range and give infinity or zero, while the integer parsers refuse them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/NumberParse.h"

namespace {

using engine::TryParseDouble;
using engine::TryParseFloat;
using engine::TryParseInt;
using engine::TryParseInt64;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TryParseDouble, AcceptedTexts) {
    // The range is judged on the whole number, not on the exponent alone: "0.000001e-320" is
    // 1e-326, below the smallest double of about 4.9e-324, and so gives 0. The case 0.1 + 0.2
    // needs all 17 digits to be read to match exactly.
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5},
        {" 42 ", 42},
        {"\t7\r\n", 7},
        {"+3", 3},
        {"-0.25", -0.25},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+05", 1e5},
        {"2.5e-3", 0.0025},
        {"100000000000000000000", 1e20},
        {"0.30000000000000004", 0.1 + 0.2},
        {"4.9e-324", 4.9e-324},
        {"Infinity", kInf},
        {"-infinity", -kInf},
        {"∞", kInf},
        {"-∞", -kInf},
        // Out of range: infinity when too large, zero when too small.
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"123456789e400", kInf},
        {"1e-400", 0},
        {"0.000001e-320", 0},
    };
    for (const auto& [text, expected] : cases) {
        // No row expects -1, so a parser that returns true without setting the value fails.
        double value = -1;
        std::string error;
        EXPECT_TRUE(TryParseDouble(text, value, &error)) << text << ": " << error;
        EXPECT_EQ(value, expected) << text;
    }
    // NaN is unequal to itself and cannot go through the table. These calls also leave out the
    // error argument.
    double value = 0;
    EXPECT_TRUE(TryParseDouble("nan", value));
    EXPECT_TRUE(std::isnan(value));
}

TEST(TryParseDouble, RejectedTextsGiveZeroAndAReason) {
    // A comma is refused both as a thousands and as a decimal separator. "1e", "12abc" and "1 2"
    // begin with a valid number, so stopping at the first bad character is not enough. "inf" is
    // refused here although engine::FromChars reads it.
    for (const char* text : {"", "   ", "abc", "1,000", "1,5", "1.2.3", "--1", "+-1", "- 1", "1e",
                             "e5", ".", "0x10", "1 2", "inf", "12abc", "1e5.5"}) {
        double value = 9;
        std::string error;
        EXPECT_FALSE(TryParseDouble(text, value, &error)) << text;
        // A failed parse overwrites the 9 with zero, unlike engine::FromChars, which leaves the
        // value alone.
        EXPECT_EQ(value, 0) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TryParseFloat, RoundsToTheNearestFloat) {
    // 1e39 is too large and 1e-50 too small for a float, though both fit a double; they still
    // count as parsed.
    const std::pair<const char*, float> cases[] = {
        {"3.5", 3.5f},       {"0.1", 0.1f},
        {" -2.25 ", -2.25f}, {"1e39", std::numeric_limits<float>::infinity()},
        {"1e-50", 0.0f},
    };
    for (const auto& [text, expected] : cases) {
        float value = -1;
        EXPECT_TRUE(TryParseFloat(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    float value = 9;
    EXPECT_FALSE(TryParseFloat("3,5", value));
    EXPECT_EQ(value, 0.0f);
}

TEST(TryParseInt, AcceptedAndRejectedTexts) {
    // Leading zeros do not mean octal: "007" is 7. The smallest int is written as -2147483647 - 1
    // because 2147483648 by itself does not fit an int.
    const std::pair<const char*, int> accepted[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+5", 5},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, expected] : accepted) {
        int value = -1;
        EXPECT_TRUE(TryParseInt(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // "1e3" is refused although its value is whole and TryParseDouble accepts it.
    for (const char* text :
         {"", " ", "3.5", "1e3", "- 5", "+-5", "--5", "12a", "0x1F", "1,000", "+"}) {
        int value = 9;
        std::string error;
        EXPECT_FALSE(TryParseInt(text, value, &error)) << text;
        EXPECT_EQ(value, 0) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TryParseInt, OutOfRangeSaysSo) {
    // The first two are one step past each end of int. The third does not fit 64 bits either, so
    // overflow in a wider type must be reported as out of range too.
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        int value = 9;
        std::string error;
        EXPECT_FALSE(TryParseInt(text, value, &error)) << text;
        EXPECT_EQ(value, 0);
        // The word "range" tells a number that is too big from a text that is no number.
        EXPECT_NE(error.find("range"), std::string::npos) << error;
    }
}

TEST(TryParseInt64, TakesTheFullRange) {
    std::int64_t value = 0;
    EXPECT_TRUE(TryParseInt64("9223372036854775807", value));
    EXPECT_EQ(value, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(TryParseInt64(" -9223372036854775808", value));
    EXPECT_EQ(value, std::numeric_limits<std::int64_t>::min());
    // The value still holds the minimum from the parse before, so the 0 below shows that the
    // failure reset it.
    EXPECT_FALSE(TryParseInt64("9223372036854775808", value));
    EXPECT_EQ(value, 0);
}

}  // namespace
