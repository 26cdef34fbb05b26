/*
 * Checks engine::FromChars, which reads a number from the start of a character range and returns
 * where it stopped together with an error code. The cases cover the value, the error and the
 * stopping point, for double and for float.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/FloatChars.h"

namespace {

struct Case {
    std::string_view text;
    std::errc error;
    double value;      // what the value holds afterwards (it starts at 7)
    std::size_t read;  // characters consumed
};

TEST(FromChars, MatchesStandardResults) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"1.5", std::errc(), 1.5, 3},
        {"-0.25x", std::errc(), -0.25, 5},
        {"1e3", std::errc(), 1000, 3},
        {"inf", std::errc(), kInf, 3},
        {"-Infinity", std::errc(), -kInf, 9},
        // Too large: an error, and the value is left alone.
        {"1e400", std::errc::result_out_of_range, 7, 5},
        {"-1e400", std::errc::result_out_of_range, 7, 6},
        {"abc", std::errc::invalid_argument, 7, 0},
        {"", std::errc::invalid_argument, 7, 0},
        {"+1", std::errc::invalid_argument, 7, 0},
    };
    for (const Case& c : cases) {
        // No expected result of a good text is 7, so a 7 afterwards proves that a failed read did
        // not touch the value.
        double value = 7;
        const auto [end, error] =
            engine::FromChars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // An out-of-range number is still consumed whole, 5 characters for "1e400". For an invalid
        // text the stopping point is not checked.
        if (error != std::errc::invalid_argument) {
            EXPECT_EQ(static_cast<std::size_t>(end - c.text.data()), c.read) << c.text;
        }
    }
}

TEST(FromChars, FloatOverflowIsOutOfRange) {
    float value = 7;
    // The largest float is about 3.4e38.
    const std::string_view text = "1e39";  // fits a double, not a float
    const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc::result_out_of_range);
    EXPECT_EQ(value, 7.0f);
    // Starts at 0 so that a read that writes nothing fails the check; isnan is needed because NaN
    // never equals itself.
    float nan = 0;
    const std::string_view nanText = "nan";
    engine::FromChars(nanText.data(), nanText.data() + nanText.size(), nan);
    EXPECT_TRUE(std::isnan(nan));
}

}  // namespace
