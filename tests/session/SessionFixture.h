#pragma once
// A game session on memory books, with every event and every word to the
// keeper recorded. No application object, no display.
#include "MemoryGameShelf.h"
#include "MemoryHistoryBook.h"
#include "MemoryRecordBook.h"
#include "RecordingKeeper.h"

#include "core/GameRandom.h"
#include "play/GameCode.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>
#include <vector>

class SessionTest : public testing::Test, public GameSession::Listener {
  protected:
    using Kind = SessionEvent::Kind;
    using Q = GameSession::Question;
    using C = GameSession::Command;

    SessionTest() {
        GameRandom::shared().restart();
        session_.setListener(this);
        session_.setKeeper(&keeper_);
    }

    void happened(const SessionEvent& event) override {
        events_.push_back(event.kind);
        if (event.kind == Kind::HintLit)
            hintLine_.assign(event.line.begin(), event.line.end());
        if (event.kind == Kind::MoveMade)
            lastMove_ = {event.move,
                         {event.line.begin(), event.line.end()},
                         event.movesBefore,
                         event.percentBefore};
    }

    void beginTable(std::optional<SavedPosition> saved = std::nullopt) {
        RunStart start;
        start.saved = std::move(saved);
        session_.begin(start);
    }
    // One level, as PLAY LEVEL, a code or the day's puzzle asks for it.
    using OneLevel = decltype(RunStart::custom)::value_type;
    static OneLevel oneLevel(int shape, int tileSize, int background, std::string pictureId = {}) {
        return OneLevel{shape, tileSize, background, std::move(pictureId)};
    }
    static OneLevel codedLevel(const GameCode& code, int day = 0) {
        OneLevel level = oneLevel(code.shape, code.tileSize, code.background);
        level.seed = code.seed;
        level.scrambleCount = code.scrambleCount;
        level.day = day;
        return level;
    }
    void beginCustom(const OneLevel& custom) {
        RunStart start;
        start.custom = custom;
        session_.begin(start);
    }
    // A table level, afresh: the run starts there.
    static SavedPosition freshAt(int level) {
        SavedPosition saved;
        saved.level = level;
        saved.layout = LevelRun::freshLayout();
        return saved;
    }

    // The scramble to its end, then the level is ready for its start.
    void setUp() {
        for (int i = 0; i < 5000 && session_.isScrambling(); ++i)
            session_.scrambleStep();
        ASSERT_FALSE(session_.isScrambling());
        session_.finishSetUp();
        ASSERT_TRUE(session_.view().waitingForStart);
    }
    // The upcoming level made, set up and started.
    void startPlaying() {
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        setUp();
        session_.start();
        ASSERT_TRUE(session_.view().inPlay);
    }
    // The level's way home, all but its last move.
    std::vector<Move> wayHome() const { return session_.level()->wayHome(); }
    void playAllBut(const std::vector<Move>& way, size_t left) {
        for (size_t i = 0; i + left < way.size(); ++i)
            ASSERT_TRUE(session_.play(way[i])) << i;
    }
    // Played home along its way: a board of colours may be solved before the
    // way's end.
    void playHome() {
        const std::vector<Move> way = wayHome();
        ASSERT_FALSE(way.empty());
        wayHomeLength_ = 0;
        for (const Move& move : way) {
            ASSERT_TRUE(session_.play(move)) << wayHomeLength_;
            ++wayHomeLength_;
            if (session_.view().solved)
                return;
        }
        FAIL() << "not solved by its way home";
    }
    // A move that does not solve the level (its board is far from home).
    Move someMove() const { return wayHome().front(); }
    // Every level one move or so from home.
    void scrambleLittle() { shelf_.counts = {1, 1, 1, 1}; }
    void forgetWhatHappened() {
        events_.clear();
        keeper_.calls.clear();
    }
    std::optional<Kind> lastEvent() const {
        return events_.empty() ? std::nullopt : std::optional(events_.back());
    }
    // What the keeper was last told to keep; none when it was told nothing.
    std::optional<KeptGameRecord> lastKept() const {
        return keeper_.calls.empty() ? std::nullopt : keeper_.calls.back().record;
    }

    MemoryRecordBook records_;
    MemoryHistoryBook history_;
    MemoryGameShelf shelf_;
    GameSession session_{{records_, history_, shelf_}};
    RecordingKeeper keeper_{session_};
    std::vector<Kind> events_;
    std::vector<CellPos> hintLine_;
    struct MoveMade {
        Move move;
        std::vector<CellPos> line;
        int movesBefore = 0;
        int percentBefore = 0;
    } lastMove_;               // the last MoveMade event, its line copied
    size_t wayHomeLength_ = 0; // the moves the last playHome() made
};
