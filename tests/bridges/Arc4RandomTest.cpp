// The seeded random source: a seed fixes the whole sequence, so scripted runs repeat.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Arc4Random.h"

namespace {

std::vector<std::uint32_t> drawAfterSeeding(std::uint64_t seed, int count) {
    engine::seedArc4random(seed);
    std::vector<std::uint32_t> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(engine::arc4random());
    return numbers;
}

TEST(Arc4RandomTest, ASeedRepeatsTheSequenceAndAnotherSeedChangesIt) {
    const auto first = drawAfterSeeding(42, 64);
    EXPECT_EQ(drawAfterSeeding(42, 64), first);
    EXPECT_NE(drawAfterSeeding(43, 64), first);
}

TEST(Arc4RandomTest, NumbersCoverTheHighBitsAndBothParities) {
    // The game takes "AND 1" for a coin flip and "mod n" for choices: both halves must vary.
    const auto numbers = drawAfterSeeding(7, 256);
    int odd = 0;
    int high = 0;
    for (std::uint32_t n : numbers) {
        odd += n & 1u;
        high += (n >> 31) & 1u;
    }
    EXPECT_GT(odd, 64);
    EXPECT_LT(odd, 192);
    EXPECT_GT(high, 64);
    EXPECT_LT(high, 192);
}

}  // namespace
