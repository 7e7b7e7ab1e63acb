/*
 * Checks how startGame carries a saved game from Settings into the one shared GameSetup. Saved
 * text together with a true resume flag gives a resumed game; unset text, empty text or a false
 * flag starts afresh. The fixture resets the shared object before and after each test, so no state
 * passes between them.
 */
#include "store/GameSetup.h"

#include "store/Settings.h"
#include "support/TestDoubles.h"

#include <gtest/gtest.h>

namespace {

class GameSetupStart : public testing::Test {
  protected:
    void SetUp() override {
        setup.reset();
        settings.setLevel(11);
        settings.setPlayed(321);
        settings.setMoves(17);
    }
    void TearDown() override { setup.reset(); }

    GameSetup& setup = GameSetup::instance();
    // Must stay declared before settings, whose initializer calls file.path().
    TempSettingsFile file;
    Settings settings{nullptr, file.path()};
};

// The empty field in ";;" is dropped and "x" reads as 0, so six fields give five values.
TEST_F(GameSetupStart, LoadGameParsesTheSavedLayout) {
    settings.setSavedGame("3;-1;;0;x;2");
    setup.startGame(settings, true);
    EXPECT_TRUE(setup.resume());
    EXPECT_EQ(setup.mode(), 2);
    EXPECT_EQ(setup.resumeLevel(), 11);
    EXPECT_EQ(setup.resumePlayed(), 321);
    ASSERT_TRUE(setup.resumeLayout().has_value());
    EXPECT_EQ(*setup.resumeLayout(), (std::vector<int>{3, -1, 0, 0, 2}));
}

TEST_F(GameSetupStart, WithoutUsableSavedGameStartsTheTableAfresh) {
    struct Case {
        const char* saved; // null: never set
        bool resume;
    };
    const Case cases[] = {{nullptr, true}, {"", true}, {"1;2", false}};
    for (const Case& c : cases) {
        // Leftovers of an earlier game, planted so that the checks below show startGame
        // overwriting each of them.
        setup.setResumeLayout(std::vector<int>{9, 9});
        setup.setResumeLevel(5);
        setup.setResumePlayed(5);
        setup.setMode(0);
        Settings fresh(nullptr, file.path());
        fresh.setLevel(11);
        if (c.saved)
            fresh.setSavedGame(c.saved);
        setup.startGame(fresh, c.resume);
        EXPECT_FALSE(setup.resume());
        EXPECT_EQ(setup.mode(), 2);
        EXPECT_EQ(setup.resumeLevel(), 0);
        EXPECT_EQ(setup.resumePlayed(), 0);
        EXPECT_FALSE(setup.resumeLayout().has_value());
    }
}

// Text that is not empty but holds no token still resumes, with an empty layout; "" in the table
// above gives no layout at all.
TEST_F(GameSetupStart, LayoutOfOnlyDelimitersIsEmptyNotMissing) {
    settings.setSavedGame(";;;");
    setup.startGame(settings, true);
    EXPECT_TRUE(setup.resume());
    ASSERT_TRUE(setup.resumeLayout().has_value());
    EXPECT_TRUE(setup.resumeLayout()->empty());
}

TEST_F(GameSetupStart, LoadingAgainReplacesTheEarlierLayout) {
    settings.setSavedGame("1;2;3");
    setup.startGame(settings, true);
    settings.setSavedGame("4");
    setup.startGame(settings, true);
    EXPECT_EQ(*setup.resumeLayout(), std::vector<int>{4});
}

} // namespace
