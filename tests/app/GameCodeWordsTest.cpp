// A refused game code: the rules say why, with what was typed, and the player
// reads one sentence worded for it, never a character that could break the
// line or turn the text.
#include "app/GameCodeWords.h"

#include <gtest/gtest.h>

namespace {

using Refusal = GameCode::Reading::Refusal;

TEST(GameCodeWords, BadCodesAreRefusedWithAReason) {
    const std::string good = GameCode{1, 2, 3, 40, 5555}.text();
    std::string oneWrong = good;
    // Picks a letter that differs from the one in place, so the code is changed whatever good
    // holds there.
    oneWrong[6] = oneWrong[6] == 'A' ? 'B' : 'A';
    std::string swapped = good;
    std::swap(swapped[5], swapped[6]);
    // Swapping two equal characters leaves a valid code, which would not be refused; another pair
    // is swapped then.
    if (swapped == good)
        std::swap(swapped[10], swapped[12]);
    // The common start of the Character sentences: a case adds either the typed character in
    // quotes or just the full stop.
    const std::string only = "A game code has only the letters A to Z and the digits 0 to 9";
    struct Case {
        std::string typed;
        Refusal refusal;
        std::string sentence;
    };
    // Spaces and dashes do not count as characters, so " - - " is empty. A foreign character is
    // refused as such and not for its length, though the euro sign takes three bytes in UTF-8. The
    // line feed, the line separator U+2028, the right-to-left override U+202E and bytes that are
    // not valid UTF-8 are refused without being quoted. The first character carries the version,
    // with Z standing for 31, and a wrong one is reported as a version rather than as a typing
    // mistake.
    const Case cases[] = {
        {"", Refusal::Empty, "No game code was given."},
        {" - - ", Refusal::Empty, "No game code was given."},
        {"1K7Q", Refusal::Length, "A game code has 12 letters and digits; this one has 4."},
        {good + "7", Refusal::Length, "A game code has 12 letters and digits; this one has more."},
        // Each refusal names what was typed, and says nothing untrue of it.
        {good.substr(0, 5) + "U" + good.substr(6), Refusal::LetterU,
         "A game code never has the letter U."},
        {good.substr(0, 5) + "u" + good.substr(6), Refusal::LetterU,
         "A game code never has the letter U."},
        {good.substr(0, 5) + "!" + good.substr(6), Refusal::Character, only + ", never '!'."},
        {good.substr(0, 5) + "?" + good.substr(6), Refusal::Character, only + ", never '?'."},
        {good.substr(0, 5) + "\u00c9" + good.substr(6), Refusal::Character,
         only + ", never '\u00c9'."},
        {good.substr(0, 5) + "\u20ac" + good.substr(6), Refusal::Character,
         only + ", never '\u20ac'."},
        {good.substr(0, 4) + "\u2026" + good.substr(5), Refusal::Character,
         only + ", never '\u2026'."},
        // Nothing that could break the line or turn the text is repeated.
        {good.substr(0, 5) + "\n" + good.substr(6), Refusal::Character, only + "."},
        {good.substr(0, 5) + "\u2028" + good.substr(6), Refusal::Character, only + "."},
        {good.substr(0, 5) + "\u202e" + good.substr(6), Refusal::Character, only + "."},
        {good.substr(0, 5) + "\xff" + good.substr(6), Refusal::Character, only + "."},
        {good.substr(0, 5) + "\xe2\x80" + good.substr(6), Refusal::Character, only + "."},
        {"2" + good.substr(1), Refusal::Version,
         "This game code is of version 2, which this zelvo does not know (it reads version 1)."},
        {"Z" + good.substr(1), Refusal::Version,
         "This game code is of version 31, which this zelvo does not know (it reads version 1)."},
        {oneWrong, Refusal::Mistyped, "This game code has a mistyped letter or digit."},
        {swapped, Refusal::Mistyped, "This game code has a mistyped letter or digit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const GameCode::Reading reading = GameCode::read(c.typed);
        // A refused reading must carry no code, so a caller can test code alone.
        EXPECT_FALSE(reading.code);
        EXPECT_EQ(reading.refusal, c.refusal);
        EXPECT_EQ(GameCodeWords::refusal(reading), c.sentence);
    }
    // The unchanged code is the counterpart: it reads well, which shows that the cases above fail
    // by their changes, and an accepted reading has no sentence.
    const GameCode::Reading read = GameCode::read(good);
    EXPECT_TRUE(read.code);
    EXPECT_EQ(GameCodeWords::refusal(read), "");
}

} // namespace
