// The shared random generator: a 32-bit Mersenne twister, seedable, integers with both ends
// included, floats in [0, 1).
#include "tests/engine/EngineTestSupport.h"

#include <climits>
#include <set>

using namespace engine;

namespace {
// Exercises the one generator behind all of Random's static calls, so every draw moves the state
// that the next one sees. Tests that need exact values seed it first; the others check bounds and
// make enough draws that missing an end value is practically impossible.
class RandomTest : public enginetest::EngineTest {};
} // namespace

TEST_F(RandomTest, ItIsThe32BitMersenneTwister) {
    Random::seed(5489u);
    // The 10000th output of mt19937 with the default seed (the C++ standard's check value).
    std::uint32_t value = 0;
    // Only the last output is kept; the 9999 before it just advance the state.
    for (int i = 0; i < 10000; ++i)
        value = Random::generator()();
    EXPECT_EQ(value, 4123659995u);
}

TEST_F(RandomTest, TheSameSeedGivesTheSameRun) {
    // Mixes integer and float draws, so the two kinds have to repeat together from the same state
    // and not only each on its own.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::randomInt(0, 1000));
            values.push_back(Random::random01());
        }
        return values;
    };
    Random::seed(1234);
    auto first = draw();
    Random::seed(1234);
    auto second = draw();
    Random::seed(4321);
    auto third = draw();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
}

TEST_F(RandomTest, IntegersIncludeBothEnds) {
    std::set<int> seen;
    // With five possible values, the chance that 2000 draws miss one is negligible, so the set
    // shows that 3 and 7 both occur and nothing between is skipped.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::randomInt(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
    std::set<int> pair;
    for (int i = 0; i < 200; ++i)
        pair.insert(Random::randomInt(0, 1));
    EXPECT_EQ(pair, (std::set<int>{0, 1}));
    // A range of one value must work as well; its width, high minus low, is 0.
    EXPECT_EQ(Random::randomInt(5, 5), 5);
    std::set<int> negative;
    for (int i = 0; i < 200; ++i)
        negative.insert(Random::randomInt(-2, -1));
    EXPECT_EQ(negative, (std::set<int>{-2, -1}));
}

TEST_F(RandomTest, TheWholeIntRangeIsSafe) {
    for (int i = 0; i < 100; ++i) {
        // The range holds 2^32 values and its width does not fit in an int. Any result is within
        // bounds, so there is nothing to compare: the draw only has to complete.
        int v = Random::randomInt(INT_MIN, INT_MAX);
        (void)v;
    }
    EXPECT_EQ(Random::randomInt(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(Random::randomInt(INT_MIN, INT_MIN), INT_MIN);
}

TEST_F(RandomTest, FloatsAreInZeroToOneExcludingOne) {
    // Each starts at the opposite end, so the draws pull them apart. About 100 of the 100000 draws
    // should fall below 0.001 and as many above 0.999.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::random01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::randomMinus1To1();
        ASSERT_GE(v, -1.0f);
        ASSERT_LT(v, 1.0f);
    }
}
