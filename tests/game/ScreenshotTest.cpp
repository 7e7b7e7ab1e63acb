// Pictures of the game screen, painted by the real paint path: written to
// build-dir/shots for looking at, and each one's board held against a
// reference kept in tests/game/shots/. A reference is the board's mean colour
// in 16 × 16 blocks of 21 × 21 pixels, so a tile out of place, a wrong picture
// or colour, a missing outline, dimming or completion picture shows, while the
// small differences another Qt or JPEG build makes in antialiasing stay within
// the tolerance. ZELVO_WRITE_SHOT_REFERENCES=1 writes the references anew
// (look at the shots first).
#include "GameScreenFixture.h"
#include "support/ShotsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdlib>
#include <string>

namespace {
constexpr int kBoardSize = 336;
constexpr int kBlock = 21;
constexpr int kBlocks = kBoardSize / kBlock;
// Per channel and block, out of 255.
constexpr int kTolerance = 6;

// build-dir/shots, found from the test program's place in the build tree.
QString referenceFile(const char* name) {
    return QString::fromUtf8(ZELVO_TEST_SOURCE_DIR) + "/shots/" + name + ".png";
}

// The mean colour of each block of the board, one pixel a block.
QImage boardBlocks(const QImage& frame, Point origin) {
    QImage blocks(kBlocks, kBlocks, QImage::Format_RGB32);
    for (int by = 0; by < kBlocks; ++by)
        for (int bx = 0; bx < kBlocks; ++bx) {
            int sum[3] = {0, 0, 0};
            for (int y = 0; y < kBlock; ++y)
                for (int x = 0; x < kBlock; ++x) {
                    const QRgb p =
                        frame.pixel(origin.x + bx * kBlock + x, origin.y + by * kBlock + y);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
            const int n = kBlock * kBlock;
            blocks.setPixel(bx, by,
                            qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
        }
    return blocks;
}

// The blocks that differ from the reference by more than the tolerance.
int blocksOff(const QImage& blocks, const QImage& reference) {
    int off = 0;
    for (int y = 0; y < kBlocks; ++y)
        for (int x = 0; x < kBlocks; ++x) {
            const QRgb a = blocks.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            off += std::abs(qRed(a) - qRed(b)) > kTolerance ||
                   std::abs(qGreen(a) - qGreen(b)) > kTolerance ||
                   std::abs(qBlue(a) - qBlue(b)) > kTolerance;
        }
    return off;
}
} // namespace

class ScreenshotTest : public GameScreenTest {
  protected:
    void shoot(const char* name) {
        paint();
        const QImage& frame = app_->backBuffer().image();
        const QString file = shotsFolder() + "/" + name + ".png";
        ASSERT_TRUE(frame.save(file)) << file.toStdString();
        const QImage blocks = boardBlocks(frame, view().boardOrigin());
        const QString reference = referenceFile(name);
        if (std::getenv("ZELVO_WRITE_SHOT_REFERENCES")) {
            ASSERT_TRUE(blocks.save(reference)) << reference.toStdString();
            return;
        }
        const QImage expected(reference);
        ASSERT_EQ(expected.size(), blocks.size()) << "no reference " << reference.toStdString();
        EXPECT_EQ(blocksOff(blocks, expected.convertToFormat(QImage::Format_RGB32)), 0)
            << name << ": see " << file.toStdString();
    }
    void startAt(int level) {
        GameSetup::instance().startGame(settings(), false);
        playLevels();
        while (view().nextLevel() <= level)
            view().startLevel();
    }
};

TEST_F(ScreenshotTest, EachShapeAtHome) {
    const struct {
        int level;
        const char* name;
    } shots[] = {{3, "game-triangle-home"},
                 {4, "game-square-home"},
                 {5, "game-hexagon-home"},
                 {8, "game-hexagon-pattern-home"},
                 {18, "game-triangle-small-home"}};
    for (const auto& shot : shots) {
        startAt(shot.level);
        tick(PuzzleView::kFadeTimer); // faded in, not yet scrambled
        shoot(shot.name);
    }
}

TEST_F(ScreenshotTest, LineBeingDragged) {
    settings().setAnimation(true);
    startAt(4);
    prepareAndStart();
    const Point a = view().cellCentre({2, 2});
    const Point b = view().cellCentre({2, 5});
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    for (int i = 0; i < 30; ++i)
        tick(PuzzleView::kPressTimer);
    shoot("game-square-dragging");
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    for (int i = 0; i < 10; ++i)
        tick(PuzzleView::kMoveTimer);
    shoot("game-square-moving");

    startAt(0);
    prepareAndStart();
    const Point t = view().cellCentre({3, 1});
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(t.x), unsigned(t.y));
    for (int i = 0; i < 30; ++i)
        tick(PuzzleView::kPressTimer);
    shoot("game-triangle-pressed");
}

TEST_F(ScreenshotTest, SolvedWithCompletionPicture) {
    loadOneMoveFromHome(4, {0, 0}, Directions::Right);
    prepareAndStart();
    shoot("game-square-waiting-started");
    dragMove({0, 0}, {5, 0});
    animate();
    ASSERT_TRUE(view().isSolved());
    shoot("game-square-solved");
}

TEST_F(ScreenshotTest, WaitingAndPaused) {
    startAt(2);
    prepare();
    shoot("game-hexagon-waiting");
    clickBoard();
    controller_->onCommand(PuzzleView::kPauseCommand, 0, 0);
    shoot("game-hexagon-paused");
}
