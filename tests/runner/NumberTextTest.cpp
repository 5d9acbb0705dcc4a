/*
 * Holds the number reading and writing built on strtod and printf to the results of the standard
 * library. Each sample text is read by std::from_chars and by parseFloatingWithStrtod, as double
 * and as float, and both must agree on whether it is a number and on its value. In the other
 * direction, floats are written out and must read back unchanged.
 */
#include "NumberText.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Where the standard library reads floating-point numbers itself, its reading is what the strtod
// stand-in of the web build must match.
class FloatingReadings : public ::testing::TestWithParam<const char*> {};

TEST_P(FloatingReadings, MatchFromChars) {
    const std::string text = GetParam();
    double expected = -1, got = -1;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // A reading counts only if it used up the whole text: from_chars takes 12 from "12abc" but
    // stops at the "a", so that text is expected to be refused.
    const bool expectedOk = error == std::errc() && at == text.data() + text.size();
    EXPECT_EQ(parseFloatingWithStrtod(text, got), expectedOk);
    // NaN is unequal even to itself, so for "nan" only the success of the reading is compared.
    if (expectedOk && !std::isnan(expected)) {
        EXPECT_EQ(got, expected);
    }
    // Float is read afresh, not narrowed from the double, because the ranges differ: "3.5e38" fits
    // a double but is past the largest float, about 3.4e38.
    float expectedFloat = -1, gotFloat = -1;
    const auto [atFloat, errorFloat] = std::from_chars(text.data(), text.data() + text.size(), expectedFloat);
    const bool floatOk = errorFloat == std::errc() && atFloat == text.data() + text.size();
    EXPECT_EQ(parseFloatingWithStrtod(text, gotFloat), floatOk);
    if (floatOk && !std::isnan(expectedFloat)) {
        EXPECT_EQ(gotFloat, expectedFloat);
    }
}

// strtod by itself would accept "+1", " 1" and "0x10"; from_chars refuses the first two and stops
// after the 0 of the third.
INSTANTIATE_TEST_SUITE_P(Texts, FloatingReadings,
                         ::testing::Values("1", "-2.5", "0.5", ".5", "5.", "1e3", "-1.25e-3", "768", "inf",
                                           "-infinity", "nan", "", "-", "+1", " 1", "1 ", "--1", "0x10",
                                           "-0X1p3", "1e", "1e999", "3e38", "3.5e38", "12abc"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return velvira_test::readableCaseName(info.param, info.index);
                         });

// The printf stand-in of the web build writes floats that read back exactly.
TEST(ShortestTextWithPrintf, ReadsBackAsTheSameFloat) {
    for (float value : {0.1f, 1.0f / 3.0f, 123456.7f, 1e-7f, 768.0f, -0.5f, 1.2345679e8f, 3e38f,
                        std::numeric_limits<float>::denorm_min(), 0.0f}) {
        const std::string text = shortestTextWithPrintf(value);
        float read = -1;
        ASSERT_TRUE(parseNumber(text, read)) << text;
        EXPECT_EQ(read, value) << text;
        // The printf text may be up to four characters longer than the shortest one, but no more.
        EXPECT_LE(text.size(), shortestText(value).size() + 4) << text << " for " << shortestText(value);
    }
}

} // namespace
