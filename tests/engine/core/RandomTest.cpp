#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Random.h"

namespace {

std::vector<int> Draws(std::uint32_t seed) {
    engine::Random::Seed(seed);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(engine::Random::RangeInclusive(1, 100));
    drawn.push_back(static_cast<int>(engine::Random::Range(0.0f, 1000.0f)));
    return drawn;
}

// A recording holds a seed, not the draws: a seed must give the same draws on every build
// and standard library, now and later, or recorded sessions stop replaying.
TEST(Random, ASeedGivesTheSameDrawsOnEveryBuild) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
    EXPECT_EQ(Draws(7), (std::vector<int>{16, 93, 22, 87, 84, 48, 723}));
}

TEST(Random, DrawsStayInTheirRangeAtTheExtremes) {
    engine::Random::Seed(1);
    for (int i = 0; i < 1000; ++i) {
        const int any = engine::Random::RangeInclusive(INT_MIN, INT_MAX);
        (void)any;  // the whole range: no overflow on the way
        const int small = engine::Random::Range(-3, 2);
        EXPECT_GE(small, -3);
        EXPECT_LT(small, 2);
        const float f = engine::Random::Range(-0.25f, 0.25f);
        EXPECT_GE(f, -0.25f);
        EXPECT_LE(f, 0.25f);
    }
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    const int swapped = engine::Random::RangeInclusive(9, 3);
    EXPECT_GE(swapped, 3);
    EXPECT_LE(swapped, 9);
}

}  // namespace
