/*
 * Pins down the text form of integer lists, in which semicolons separate decimal numbers.
 * joinIntegers writes it; splitIntegers reads it into a caller's array, or only counts when given
 * no array; readIntegers returns the values as a vector. The parameterized cases run the two
 * readers on the same text where the array was large enough, and the last test feeds joined text
 * back through splitIntegers.
 */
#include "store/SavedGameText.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

// The separator stands only between values: an empty list gives empty text and a single value has
// no semicolon.
TEST(JoinIntegers, WritesDecimalTokensSeparatedBySemicolons) {
    struct Case {
        std::vector<int> values;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},
        {{5, -1, 12}, "5;-1;12"},
        {{0}, "0"},
        {{INT_MIN, INT_MAX}, "-2147483648;2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavedGameText::joinIntegers(c.values), c.text);
}

TEST(JoinIntegers, SolvedSquareBoardListsHomeIndicesInOrder) {
    std::vector<int> layout(36);
    std::iota(layout.begin(), layout.end(), 0);
    const std::string text = SavedGameText::joinIntegers(layout);
    // Ten one-digit and 26 two-digit numbers make 62 digits, plus 35 separators: 97.
    EXPECT_EQ(text.size(), 97u);
    EXPECT_EQ(text.substr(0, 8), "0;1;2;3;");
    EXPECT_EQ(text.substr(text.size() - 6), ";34;35");
}

// The cut goes by characters, not by tokens. The full text has 2699 characters; 113 values with
// their separators fill 1017 of the 1023, and the remaining six hold "-10000", a broken number.
TEST(JoinIntegers, DropsOutputPast1023Characters) {
    const std::vector<int> values(300, -1000000); // 9 characters each with the separator
    std::string full = "-1000000";
    for (std::size_t i = 1; i < values.size(); ++i)
        full += ";-1000000";
    const std::string text = SavedGameText::joinIntegers(values);
    EXPECT_EQ(text, full.substr(0, 1023));
}

struct SplitCase {
    const char* text;
    // Slots offered to splitIntegers. Without an array it does not limit the count: capacity 0
    // still counts three tokens.
    int capacity;
    bool withArray;
    std::vector<int> values; // stored values (or, without array, only their count matters)
    // The count expected back. When the array is too small this is the number stored, not the
    // number of tokens in the text.
    int count;
    bool result;
};

class SplitIntegers : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitIntegers, ParsesLikeTokenizerAndAtoi) {
    const SplitCase& c = GetParam();
    // One slot more than the capacity passed on, so that out[count] can be checked for 12345 even
    // when the array is filled to capacity.
    std::vector<int> out(static_cast<std::size_t>(c.capacity) + 1, 12345);
    // A count no parse can give, so a call that leaves it unset fails the check, even where 0 is
    // expected.
    int count = -7;
    const bool result = SavedGameText::splitIntegers(
        c.text, ";", c.withArray ? out.data() : nullptr, c.capacity, count);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(count, c.count);
    if (c.withArray) {
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(out[i], c.values[i]) << "token " << i;
        EXPECT_EQ(out[static_cast<std::size_t>(c.count)], 12345) << "wrote past the count";
    }
    // The one-pass reader gives every value of the text, whatever the capacity.
    if (c.withArray && c.result) {
        // Cases with a false result are left out because their values hold only what fitted: {5,
        // -1} of "5;-1;12".
        EXPECT_EQ(SavedGameText::readIntegers(c.text, ";"), c.values);
    }
}

// Runs of delimiters, leading or trailing ones included, make no tokens. Leading blanks and one
// sign are accepted; a second sign, a lone sign or a letter in front gives 0, and "3x" stops at 3.
// Numbers out of range clamp to INT_MAX or INT_MIN. The last literal is split after \x80 because
// the 9 would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitIntegers,
    testing::Values(SplitCase{"5;-1;12", 0, false, {}, 3, true},
                    SplitCase{"5;-1;12", 2, false, {}, 3, true},
                    SplitCase{"5;-1;12", 2, true, {5, -1}, 2, false},
                    SplitCase{"5;-1;12", 3, true, {5, -1, 12}, 3, true},
                    SplitCase{";;7;;", 4, true, {7}, 1, true},
                    SplitCase{"3x;y", 4, true, {3, 0}, 2, true},
                    SplitCase{"", 4, true, {}, 0, true}, SplitCase{";;;", 4, true, {}, 0, true},
                    SplitCase{"7", 0, true, {}, 0, false},
                    SplitCase{" \t42; +8;-0;--5;-;+", 8, true, {42, 8, 0, 0, 0, 0}, 6, true},
                    SplitCase{"2147483647;-2147483648;2147483648;-2147483649",
                              4,
                              true,
                              {INT_MAX, INT_MIN, INT_MAX, INT_MIN},
                              4,
                              true},
                    SplitCase{"99999999999999999999999;-99999999999999999999999",
                              2,
                              true,
                              {INT_MAX, INT_MIN},
                              2,
                              true},
                    SplitCase{"\xff\xfe;12\xc3\xa9;\x80"
                              "9",
                              4,
                              true,
                              {0, 12, 0},
                              3,
                              true}));

TEST(SplitIntegersEdges, NullTextFailsAndLeavesCountAlone) {
    int count = 99;
    EXPECT_FALSE(SavedGameText::splitIntegers(nullptr, ";", nullptr, 0, count));
    EXPECT_EQ(count, 99);
}

TEST(SplitIntegersEdges, SplitsAtAnyOfSeveralDelimiters) {
    int out[4] = {};
    int count = 0;
    // The second argument is a set of characters, not one separator string: the mixed run ",,;"
    // counts as a single gap.
    EXPECT_TRUE(SavedGameText::splitIntegers(",1;2,,;3", ";,", out, 4, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(out[2], 3);
    EXPECT_EQ(SavedGameText::readIntegers(",1;2,,;3", ";,"), (std::vector<int>{1, 2, 3}));
}

// Each token ends in a semicolon, and the last one adds no empty token, so the count is exactly
// 2,000,000. The single number of five million digits must clamp like a short one.
TEST(SplitIntegersEdges, HandlesHugeTexts) {
    std::string many;
    const int tokens = 2'000'000;
    many.reserve(tokens * 3);
    for (int i = 0; i < tokens; ++i)
        many += "-7;";
    int count = 0;
    EXPECT_TRUE(SavedGameText::splitIntegers(many.c_str(), ";", nullptr, 0, count));
    EXPECT_EQ(count, tokens);
    std::vector<int> values(tokens);
    EXPECT_TRUE(SavedGameText::splitIntegers(many.c_str(), ";", values.data(), tokens, count));
    EXPECT_EQ(values.back(), -7);

    const std::string digits(5'000'000, '9');
    int one[1] = {};
    EXPECT_TRUE(SavedGameText::splitIntegers(digits.c_str(), ";", one, 1, count));
    EXPECT_EQ(one[0], INT_MAX);
}

// The array has exactly as many slots as there are values, which is enough for a true result. The
// text is far below the 1023 characters at which joinIntegers cuts.
TEST(SplitIntegersEdges, RoundTripsWhatJoinWrites) {
    const std::vector<int> layout = {-1, 0, 143, -1, 7, INT_MAX};
    const std::string text = SavedGameText::joinIntegers(layout);
    std::vector<int> back(layout.size());
    int count = 0;
    EXPECT_TRUE(
        SavedGameText::splitIntegers(text.c_str(), ";", back.data(), int(back.size()), count));
    EXPECT_EQ(back, layout);
}

} // namespace
