/*
 * Checks how a Result carries a value or a failure through a chain of calls. Small helper
 * functions return a Result, their callers unwrap it with ENGINE_TRY_ASSIGN and ENGINE_TRY, and
 * the tests compare what comes out. One chain uses the default error with a message, the other an
 * error type of its own and a move-only value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace engine {
namespace {

Result<int> Parse(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return Fail("not a number: \"" + text + "\"");
    return std::stoi(text);
}

Result<void> CheckEven(int value) {
    if (value % 2 != 0) return Fail(std::to_string(value) + " is odd");
    return {};
}

// Each step's failure is handed on unchanged; the value only when every step worked.
Result<int> HalfOf(const std::string& text) {
    // For "7" this line gives 7 and CheckEven then fails with "7 is odd"; for "4x" it returns
    // already, so CheckEven never sees a value.
    ENGINE_TRY_ASSIGN(const int value, Parse(text));
    ENGINE_TRY(CheckEven(value));
    return value / 2;
}

TEST(ResultTest, TryHandsOnTheFirstFailureOrGivesTheValue) {
    struct Case {
        std::string text;
        std::string failure;  // empty: it works
        int half;
    };
    const Case cases[] = {
        {"42", "", 21},
        {"4x", "not a number: \"4x\"", 0},
        {"", "not a number: \"\"", 0},
        {"7", "7 is odd", 0},
    };
    for (const Case& c : cases) {
        const Result<int> half = HalfOf(c.text);
        // An ASSERT, because the branches below read the value or the error, and each exists in
        // one state only.
        ASSERT_EQ(half.ok(), c.failure.empty()) << c.text;
        if (half) {
            EXPECT_EQ(*half, c.half);
        } else {
            EXPECT_EQ(half.error().message, c.failure);
        }
    }
}

struct Refusal {
    int code = 0;
};

Result<std::unique_ptr<int>, Refusal> Open(int code) {
    if (code != 0) return Fail(Refusal{code});
    return std::make_unique<int>(5);
}

Result<int, Refusal> ReadOpened(int code) {
    // The value types differ here, a pointer inside and an int outside, so just the Refusal passes
    // through unchanged.
    ENGINE_TRY_ASSIGN(std::unique_ptr<int> opened, Open(code));
    return *opened;
}

TEST(ResultTest, CarriesMoveOnlyValuesAndErrorsOfItsOwnType) {
    Result<std::unique_ptr<int>, Refusal> opened = Open(0);
    ASSERT_TRUE(opened);
    // The Result must be an rvalue here: a unique_ptr cannot be copied out of it.
    std::unique_ptr<int> taken = std::move(opened).value();
    EXPECT_EQ(*taken, 5);

    EXPECT_EQ(*ReadOpened(0), 5);
    const Result<int, Refusal> refused = ReadOpened(3);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, 3);
}

}  // namespace
}  // namespace engine
