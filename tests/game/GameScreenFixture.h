#pragma once
// A game window on the offscreen platform with the game and help screens,
// answered message boxes and recorded sounds. Events and timer ticks
// are driven by hand.
#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "core/GameRandom.h"
#include "game/PuzzleView.h"
#include "screens/HelpScreen.h"
#include "store/SavedGameText.h"
#include "store/Settings.h"
#include "support/TestDoubles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class GameScreenTest : public ::testing::Test {
  protected:
    GameScreenTest() {
        GameRandom::shared().restart();
        app_ = std::make_unique<GameApp>(GameAppOptions{settingsFile_.path(), &prompter_, &sound_});
        app_->createWindow();
        app_->show();
        controller_ = std::make_unique<ScreenController>(
            [](ScreenId id, ScreenController& controller, GameApp& app) -> std::unique_ptr<Screen> {
                if (id == ScreenId::Help)
                    return std::make_unique<HelpScreen>(controller, app);
                if (id != ScreenId::Game)
                    return nullptr;
                return std::make_unique<PuzzleView>(controller, app);
            });
        app_->addListener(controller_.get());
        controller_->onShow(5);
        settings().setAnimation(false);
    }
    ~GameScreenTest() override {
        controller_.reset();
        app_.reset();
    }

    Settings& settings() { return app_->settings(); }
    PuzzleView& view() { return *static_cast<PuzzleView*>(controller_->screen(ScreenId::Game)); }
    const Puzzle& puzzle() { return *view().puzzle(); }

    // The main menu's PLAY GAME (or LOAD GAME) and the switch to the game screen.
    void playLevels(bool resume = false) {
        play(resume ? GameStart::savedGame() : GameStart::table());
    }
    void playCustom(int shape, int size, int background) {
        play(GameStart::of(LevelSpec{shape, size, background}));
    }
    // As the menus start a game: handed to the game screen, begun when it shows.
    void play(GameStart start) {
        view().startNext(std::move(start));
        showGame();
    }
    void showGame() {
        if (view().gameInProgress())
            view().returnToMenu();
        controller_->switchTo(ScreenId::Game);
    }

    void tick(int timerId) { controller_->onTimer(timerId, 0); }
    // Runs the board's fade until it rests, so that a lit line is where the keys put it.
    void settleFade() {
        for (int i = 0; i < 100 && app_->isTimerBound(PuzzleView::kPressTimer); ++i)
            tick(PuzzleView::kPressTimer);
    }
    // Fade-in and scramble until the start picture shows.
    void prepare() {
        for (int i = 0; i < 1000 && view().isBusy(); ++i)
            tick(PuzzleView::kFadeTimer);
        ASSERT_TRUE(view().isWaitingForStart());
    }
    void clickBoard() {
        const Point o = view().boardOrigin();
        controller_->onMouseUp(MouseKeys::LeftButton, unsigned(o.x + 168), unsigned(o.y + 168));
    }
    void prepareAndStart() {
        prepare();
        clickBoard();
    }
    // Press, drag and release from one cell's centre to another's, then animate.
    void dragMove(CellPos from, CellPos to) {
        const Point a = view().cellCentre(from);
        const Point b = view().cellCentre(to);
        controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
        controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
        // While the board dims, the line follows at the next fade tick.
        if (app_->isTimerBound(PuzzleView::kPressTimer))
            tick(PuzzleView::kPressTimer);
        controller_->onMouseUp(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    }
    // The far end of some line through a cell.
    CellPos otherEndOfALine(CellPos cell) {
        const NeighbourFlags flags = puzzle().getNeighbours(cell);
        std::array<CellPos, 64> cells{};
        int count = 0;
        for (int d = 0; d < 8; ++d) {
            if (flags[size_t(d)] && puzzle().getLine(cell, d, cells, count) && count > 1)
                return cells[0] == cell ? cells[size_t(count - 1)] : cells[0];
        }
        return {};
    }
    int animate() {
        int ticks = 0;
        while (view().isMoveAnimating() && ticks < 100) {
            tick(PuzzleView::kMoveTimer);
            ++ticks;
        }
        return ticks;
    }
    // LOAD GAME of a saved position of a table level (index 0..23).
    void loadSaved(const std::string& text, int level, int played, int moves) {
        settings().setSavedGame(text.c_str());
        settings().setLevel(level);
        settings().setPlayed(played);
        settings().setMoves(moves);
        playLevels(true);
    }
    // A table level resumed one reversal away from solved: the line through
    // cell along d, reversed on the home board. Returns that layout.
    std::vector<int> loadOneMoveFromHome(int level, CellPos cell, Direction d) {
        loadSaved("-1", level, 0, 0); // starts afresh: home until scrambled
        std::vector<int> position = layout();
        std::array<CellPos, 64> line{};
        int count = 0;
        EXPECT_TRUE(puzzle().getLine(cell, d, line, count));
        const int columns = puzzle().columns();
        for (int j = 0; j < count / 2; ++j) {
            const CellPos a = line[size_t(j)];
            const CellPos b = line[size_t(count - 1 - j)];
            std::swap(position[size_t(a.row * columns + a.column)],
                      position[size_t(b.row * columns + b.column)]);
        }
        loadSaved(SavedGameText::joinIntegers(position), level, 0, 0);
        EXPECT_EQ(layout(), position);
        return position;
    }
    std::vector<int> layout() {
        std::vector<int> cells(size_t(puzzle().columns() * puzzle().rows()));
        puzzle().exportLayout(cells.data(), int(cells.size()));
        return cells;
    }
    void command(int id) { controller_->onCommand(id, 0, 0); }
    // The answers the next message boxes get, in order; earlier boxes are forgotten.
    void answer(std::initializer_list<int> answers) {
        prompter_.answers.assign(answers.begin(), answers.end());
        prompter_.boxes.clear();
    }
    std::vector<QString> captions() {
        std::vector<QString> result;
        for (const auto& box : prompter_.boxes)
            result.push_back(box.caption);
        return result;
    }
    void paint() { app_->dispatchPaint({0, 0, app_->clientWidth(), app_->clientHeight()}); }
    bool clockRunning() { return app_->isTimerBound(PuzzleView::kClockTimer); }
    // Easy Square Tiles solved from one move short of home, after the longest
    // time and most moves a record keeps: the widest completion notes.
    void solveAfterTheLongestRecords() {
        const std::vector<int> position = loadOneMoveFromHome(1, {2, 0}, Directions::Up);
        loadSaved(SavedGameText::joinIntegers(position), 1, 100000 * 3600 - 1, 99999998);
        prepareAndStart();
        dragMove({2, 0}, {2, 5});
        animate();
    }
    // A note's line (0 or 1) in the panel below the completion picture: its
    // margins, and the columns where its light text shows, as last painted.
    struct NoteLine {
        int left, right, first, last;
    };
    NoteLine noteLine(int index) {
        const Point o = view().boardOrigin();
        NoteLine line{o.x + 18 + 8, o.x + 318 - 8, 0, 0};
        line.first = line.right;
        line.last = line.left - 1;
        const int top = o.y + 254 + 9 + 24 * index;
        for (int y = top; y < top + 20; ++y)
            for (int x = line.left; x < line.right; ++x)
                if (((app_->backBuffer().pixel(x, y) >> 16) & 0xff) > 120) {
                    line.first = std::min(line.first, x);
                    line.last = std::max(line.last, x);
                }
        return line;
    }
    bool toolbarEnabled() { return view().toolbarButton(PuzzleView::kPauseCommand).isEnabled(); }

    TempSettingsFile settingsFile_;
    ScriptedPrompter prompter_;
    RecordingSoundPlayer sound_;
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<ScreenController> controller_;
};
