// Whole-window pictures of every table level at the moments of a level's
// life, written as PNGs to ZELVO_FRAMES_DIR for comparing two builds byte for
// byte (a change that should show nothing new must leave every file equal).
// Without the variable the test does nothing.
#include "GameScreenFixture.h"

#include <QDir>
#include <QImage>

namespace {
// Empty when the variable is not set, which makes the test skip itself.
QString framesFolder() {
    return qEnvironmentVariable("ZELVO_FRAMES_DIR");
}
} // namespace

// Takes each level through one fixed script of ticks, clicks and commands and saves the back
// buffer at ten points. Pictures of two builds can be compared because the fixture restarts the
// shared random generator and time moves by counted ticks.
class FramesTest : public GameScreenTest {
  protected:
    // Paints first, since the picture is taken from the back buffer. Level 3 at "2-home" gives
    // level03-2-home.png.
    void shoot(int level, const char* moment) {
        paint();
        const QString name = QStringLiteral("%1/level%2-%3.png")
                                 .arg(framesFolder())
                                 .arg(level, 2, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(moment));
        EXPECT_TRUE(app_->backBuffer().image().save(name)) << name.toStdString();
    }
    // nextLevel() is one past the level on screen, so for level 2 the loop stops once it reads 3.
    void startAt(int level) {
        playLevels();
        while (view().nextLevel() <= level)
            view().startLevel();
    }
    // The same point that clickBoard() releases on, turned into whichever cell the level's shape
    // has there.
    CellPos middleCell() {
        const Point o = view().boardOrigin();
        return view().cellAtWindowPoint(unsigned(o.x + 168), unsigned(o.y + 168));
    }
};

TEST_F(FramesTest, EveryLevelAtEveryMoment) {
    if (framesFolder().isEmpty())
        GTEST_SKIP() << "ZELVO_FRAMES_DIR names no folder";
    QDir().mkpath(framesFolder());
    // Needed for the flight picture, as the fixture turns animation off.
    settings().setAnimation(true);
    for (int level = 0; level < 24; ++level) {
        startAt(level);
        for (int i = 0; i < 30; ++i)
            tick(PuzzleView::kFadeTimer);
        shoot(level, "1-fading");
        for (int i = 0; i < 200 && view().fadeLevel() < 1.0f; ++i)
            tick(PuzzleView::kFadeTimer);
        shoot(level, "2-home");
        prepare();
        shoot(level, "3-scrambled");
        clickBoard();
        shoot(level, "4-playing");

        const CellPos from = middleCell();
        const CellPos to = otherEndOfALine(from);
        const Point a = view().cellCentre(from);
        const Point b = view().cellCentre(to);
        controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
        controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
        // The button is still down, so these ticks advance the board's dimming during the drag.
        for (int i = 0; i < 30; ++i)
            tick(PuzzleView::kPressTimer);
        shoot(level, "5-dragging");
        controller_->onMouseUp(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
        // Stops ten ticks into the move; animate() below plays out the rest.
        for (int i = 0; i < 10; ++i)
            tick(PuzzleView::kMoveTimer);
        shoot(level, "6-flight");
        animate();
        settleFade();
        shoot(level, "7-moved");

        command(PuzzleView::kPauseCommand);
        shoot(level, "8-paused");
        clickBoard(); // the pause ends

        answer({MessageBox::IdYes});
        command(PuzzleView::kHintCommand);
        shoot(level, "9-hint");
        // Puts the hint out before the solution is asked for.
        tick(PuzzleView::kHintTimer);

        answer({MessageBox::IdYes});
        command(PuzzleView::kSolutionCommand);
        for (int i = 0; i < 2000 && !view().isSolved(); ++i) {
            // Plays the current move to its end, then the solution timer, if bound, brings on the
            // next one.
            animate();
            if (app_->isTimerBound(PuzzleView::kSolutionTimer))
                tick(PuzzleView::kSolutionTimer);
        }
        shoot(level, "10-solved");
    }
}
