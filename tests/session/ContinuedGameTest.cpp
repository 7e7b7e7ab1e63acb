// A kept game taken up again: until its level is set up the keeper's record
// is the one it goes on with, so that an ending then loses nothing; afterwards
// it is the game itself, with the code it was played on.
#include "SessionFixture.h"

#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "session/KeptRun.h"

class ContinuedGame : public SessionTest {
  protected:
    void continueWith(const KeptGameRecord& record) {
        session_.end();
        const std::optional<RunStart> start = KeptRun::startOf(record);
        ASSERT_TRUE(start);
        session_.begin(*start, record);
        forgetWhatHappened();
    }
    // The level started: every step of its scramble keeps the record as it was.
    void expectKeptThroughScramble(const KeptGameRecord& record) {
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        EXPECT_EQ(lastKept(), record);
        for (int i = 0; i < 5000 && session_.isScrambling(); ++i) {
            ASSERT_EQ(session_.keptRecord(), record) << i;
            session_.scrambleStep();
        }
    }
};

TEST_F(ContinuedGame, APositionInPlayGoesOnAsItWas) {
    struct Case {
        const char* what;
        bool helped;
        bool kept_before_codes;
    };
    for (const Case c : {Case{"as kept", false, false}, Case{"helped", true, false},
                         Case{"kept before codes were kept", false, true}}) {
        SCOPED_TRACE(c.what);
        beginTable();
        startPlaying();
        ASSERT_TRUE(session_.play(someMove()));
        if (c.helped) {
            session_.command(C::Hint);
            session_.answer(Q::ConfirmHint, true);
        }
        for (int i = 0; i < 12; ++i)
            session_.tickSecond();
        std::optional<KeptGameRecord> record = session_.keptRecord();
        ASSERT_TRUE(record);
        const std::string code = session_.gameCodeText();
        ASSERT_EQ(record->code, code);
        if (c.kept_before_codes)
            record->code.clear();

        continueWith(*record);
        expectKeptThroughScramble(*record);
        setUp();
        EXPECT_EQ(session_.keptRecord(), record);
        EXPECT_EQ(session_.level()->layout(), record->layout);
        const SessionView view = session_.view();
        EXPECT_EQ(view.moves, 1);
        EXPECT_EQ(view.seconds, 12);
        EXPECT_EQ(view.helped, c.helped);
        EXPECT_EQ(session_.gameCodeText(), c.kept_before_codes ? "" : code);
        session_.start();
        EXPECT_TRUE(session_.view().canHint);
        session_.command(C::Undo);
        EXPECT_EQ(session_.view().moves, 0);
    }
}

// Cut short in its scramble, a level comes back as the same level from its
// start: the board its code makes, its name and its day.
TEST_F(ContinuedGame, ALevelCutShortInItsScrambleComesBackAsTheSameLevel) {
    beginTable();
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    for (int i = 0; i < 5; ++i)
        session_.scrambleStep();
    const std::optional<KeptGameRecord> record = session_.keptRecord();
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->layout.empty());
    const std::string code = session_.gameCodeText();
    ASSERT_EQ(record->code, code);

    GameRandom::shared().next(); // the next start draws anew: only the code remakes the board
    continueWith(*record);
    expectKeptThroughScramble(*record);
    setUp();
    EXPECT_STREQ(session_.view().entry->name, levelTable[0].name);
    EXPECT_EQ(session_.gameCodeText(), code);
    const std::vector<int> board = session_.level()->layout();

    const std::optional<GameCode> coded = KeptRun::codeOf(*record);
    ASSERT_TRUE(coded);
    session_.end();
    beginCustom(codedLevel(*coded));
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    setUp();
    EXPECT_EQ(session_.level()->layout(), board);
}

TEST_F(ContinuedGame, ACustomLevelComesBackAsItsOwnLevel) {
    const std::string id = "0123456789abcdef";
    for (const OneLevel& choice : {oneLevel(2, 2, 4), oneLevel(1, 3, kOwnPictureBackground, id)}) {
        SCOPED_TRACE(choice.background);
        beginCustom(choice);
        startPlaying();
        ASSERT_TRUE(session_.play(someMove()));
        const std::optional<KeptGameRecord> record = session_.keptRecord();
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->table);
        continueWith(*record);
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        setUp();
        const LevelEntry* entry = session_.view().entry;
        EXPECT_STREQ(entry->name, "Custom Level");
        EXPECT_EQ(std::tie(entry->shape, entry->tileSize, entry->background),
                  std::tie(choice.shape, choice.tileSize, choice.background));
        EXPECT_EQ(session_.run().pictureId(), choice.pictureId);
        EXPECT_EQ(session_.level()->layout(), record->layout);
        EXPECT_EQ(session_.view().moves, 1);
        session_.end();
    }
}

// A solved level keeps the next one, afresh: it goes on scrambled anew.
TEST_F(ContinuedGame, AfterASolveTheNextLevelGoesOnAfresh) {
    scrambleLittle();
    beginTable(freshAt(1));
    startPlaying();
    playHome();
    const std::optional<KeptGameRecord> record = lastKept();
    ASSERT_TRUE(record);
    shelf_.counts = {10, 20, 30, 40};
    continueWith(*record);
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    EXPECT_EQ(session_.view().entry, &levelTable[2]);
    EXPECT_EQ(session_.view().scrambleLeft, 40);
}

// Cut short in its scramble, a coded level and the day's puzzle come back as
// themselves: the board their code makes, their name and their day.
TEST_F(ContinuedGame, ACodedLevelCutShortComesBackAsItself) {
    struct Case {
        const char* what;
        GameCode code;
        int day;
        const char* name;
    };
    const int today = DayPuzzle::today();
    const Case cases[] = {
        {"a game code", GameCode{2, 2, 4, 33, 20261215}, 0, "Custom Level"},
        {"the day's puzzle", DayPuzzle::forDate(today), today, "Puzzle of the Day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OneLevel custom = codedLevel(c.code, c.day);
        beginCustom(custom);
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        for (int i = 0; i < 5; ++i)
            session_.scrambleStep();
        ASSERT_TRUE(session_.isScrambling());
        const std::optional<KeptGameRecord> record = session_.keptRecord();
        ASSERT_TRUE(record);
        session_.end();

        beginCustom(custom);
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        setUp();
        const std::vector<int> board = session_.level()->layout();

        continueWith(*record);
        expectKeptThroughScramble(*record);
        setUp();
        EXPECT_EQ(session_.level()->layout(), board);
        EXPECT_EQ(session_.gameCodeText(), c.code.text());
        EXPECT_STREQ(session_.view().entry->name, c.name);
        const std::optional<KeptGameRecord> kept = session_.keptRecord();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->day, c.day);
        session_.end();
    }
}
