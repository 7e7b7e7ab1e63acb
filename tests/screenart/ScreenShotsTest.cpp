// Composes the screens the way the game shows them and saves them as PNGs
// under shots/ beside the test programs' folder (or ZELVO_SHOTS_DIR), for
// looking at the art in place.
#include "art/ScreenArt.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Builds whole screens with QPainter from the painted parts and writes them to disk. The tables
// from toolbar() and menuButtons() give each button's place, visible region and three face
// numbers, and drawButtons serves both, taking the painting function as a pointer. gameScreen
// fixes the order from back to front: background, board and status, buttons, then the notice. The
// only thing measured is that notices fit in this rectangle; for the composed screens the tests
// check that saving succeeds, and judging the look is left to the eye.
const QRect boardArea(27, 78, 336, 336);

// An empty variable counts the same as an unset one. The folder is made together with any missing
// parents before its path is returned, so saveShot can write at once.
QString shotsFolder() {
    const QByteArray chosen = qgetenv("ZELVO_SHOTS_DIR");
    const QString folder =
        chosen.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../shots")
                         : QString::fromLocal8Bit(chosen);
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

// QImage picks the file format from the .png suffix. The result is false when the file cannot be
// written, which is how a missing folder comes to light.
bool saveShot(const QImage& image, const QString& name) {
    return image.save(shotsFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

struct PlacedButton {
    // Drawing uses only the top left corner. The face is neither scaled nor cut to this size: a
    // 29-pixel face goes into a place of 27, and the region decides what shows.
    QRect place;
    QRegion region; // in the button's own pixels
    int normal;
    int pressed;
    int disabled;
};

// The same inset as the toolbar regions in ScreenArtTest.cpp, so what is checked there for holes
// is what shows here.
QRegion roundRegion(int size) {
    return QRegion(2, 2, size - 4, size - 4, QRegion::Ellipse);
}

std::vector<PlacedButton> toolbar() {
    return {{QRect(389, 383, 27, 27), roundRegion(29), 258, 257, 256},
            {QRect(403, 411, 27, 27), roundRegion(29), 264, 263, 262},
            {QRect(422, 366, 42, 42), roundRegion(43), 267, 266, 265},
            {QRect(435, 415, 27, 27), roundRegion(29), 255, 272, 271},
            {QRect(496, 336, 29, 29), roundRegion(31), 270, 269, 268},
            {QRect(463, 402, 27, 27), roundRegion(29), 318, 317, 316},
            {QRect(472, 372, 27, 27), roundRegion(29), 321, 320, 319},
            {QRect(392, 352, 27, 27), roundRegion(29), 362, 361, 360},
            {QRect(418, 333, 27, 27), roundRegion(29), 365, 364, 363},
            {QRect(496, 408, 27, 27), roundRegion(29), 374, 373, 372}};
}

// The hexagons repeat the corners of largeHexagon and smallHexagon in ScreenArtTest.cpp in whole
// pixels. A changed outline has to be changed in both files.
std::vector<PlacedButton> menuButtons() {
    const QRegion large(QPolygon({QPoint(83, 11), QPoint(153, 52), QPoint(153, 132),
                                  QPoint(83, 173), QPoint(12, 132), QPoint(12, 52)}));
    const QRegion small(QPolygon({QPoint(50, 5), QPoint(93, 30), QPoint(93, 80), QPoint(50, 106),
                                  QPoint(6, 80), QPoint(6, 30)}));
    return {{QRect(22, 170, 166, 185), large, 282, 283, 284},
            {QRect(188, 170, 165, 185), large, 285, 286, 287},
            {QRect(354, 170, 164, 185), large, 288, 289, 290},
            {QRect(137, 310, 101, 109), small, 306, 307, 308},
            {QRect(304, 310, 101, 109), small, 366, 367, 368},
            {QRect(450, 350, 76, 78), QRegion(13, 13, 49, 49, QRegion::Ellipse), 313, 314, 315}};
}

// The order matters for the file names: the values 0, 1 and 2 end up in menu-0, menu-1 and menu-2.
enum class State { Normal, Pressed, Disabled };

// A button window shows its face clipped to its region, as the window system does.
void drawButtons(QPainter& painter, const std::vector<PlacedButton>& buttons, QImage (*face)(int),
                 State state) {
    for (const PlacedButton& button : buttons) {
        const int number = state == State::Normal
                               ? button.normal
                               : (state == State::Pressed ? button.pressed : button.disabled);
        // Saving and restoring confines the clip to one button. Without it the last button's clip
        // would stay on the painter and cut off the notice that gameScreen draws next.
        painter.save();
        // The region is in the button's own pixels and has to move to the screen: its corner (2,
        // 2) becomes (391, 385) for the button at (389, 383).
        painter.setClipRegion(button.region.translated(button.place.topLeft()));
        painter.drawImage(button.place.topLeft(), face(number));
        painter.restore();
    }
}

// 168 is half the board's 336 pixels. A notice of 300 by 160 is shifted by (18, 88) and lands at
// (45, 166). A picture larger than the board gets a negative shift, which NoticesFitInsideTheBoard
// would report.
QPoint centredOnBoard(const QImage& picture) {
    return boardArea.topLeft() + QPoint(168 - picture.width() / 2, 168 - picture.height() / 2);
}

// The boxes are the text areas whose brightness ScreenArtTest.cpp checks, so the black sample text
// falls on ground known to be light.
void drawStatus(QPainter& painter) {
    painter.setPen(Qt::black);
    painter.drawText(QRect(72, 35, 178, 15), Qt::AlignCenter, QStringLiteral("Medium Hex Image"));
    painter.drawText(QRect(403, 100, 23, 15), Qt::AlignRight, QStringLiteral("14"));
    painter.drawText(QRect(440, 100, 38, 15), Qt::AlignCenter, QStringLiteral("127"));
    painter.drawText(QRect(492, 100, 22, 15), Qt::AlignRight, QStringLiteral("85"));
    painter.drawText(QRect(417, 133, 87, 15), Qt::AlignCenter, QStringLiteral("01:02:05"));
}

// A stand-in board: a checker of tile colours, with the arrows round one cell.
void drawBoard(QPainter& painter) {
    const QColor colours[] = {QColor(200, 60, 50), QColor(60, 160, 80), QColor(50, 90, 200)};
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            // Twelve cells of 28 pixels fill the 336 of the board. Tiles of 27 leave a one-pixel
            // line of the dark well between them.
            painter.fillRect(
                QRect(boardArea.left() + column * 28, boardArea.top() + row * 28, 27, 27),
                colours[(row + column) % 3]);
        }
    }
    painter.fillRect(QRect(405, 185, 110, 110), QColor(120, 150, 200));
    // The middle of the cell in row 5, column 5, counted from 0: (27 + 154, 78 + 154) is (181,
    // 232).
    const QPoint anchor = boardArea.topLeft() + QPoint(5 * 28 + 14, 5 * 28 + 14);
    // Top left corners of the arrows relative to the anchor, indexed by direction. The up arrow is
    // 31 tall and starts 33 above the anchor, so it ends just short of it.
    const QPoint offsets[] = {{-5, -33}, {8, -25}, {10, -6},  {8, 3},
                              {-6, 7},   {-28, 4}, {-32, -6}, {-28, -25}};
    for (int direction = 0; direction < 8; ++direction) {
        painter.drawImage(anchor + offsets[direction], ScreenArt::arrow(194 + direction));
    }
}

// An overlay of 0 means no notice. The notice is drawn last so that it covers the board and any
// button it meets.
QImage gameScreen(State toolbarState, int overlay, bool withBoard) {
    QImage screen =
        ScreenArt::gameBackground().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    if (withBoard) {
        drawBoard(painter);
        drawStatus(painter);
    }
    drawButtons(painter, toolbar(), &ScreenArt::toolbarButton, toolbarState);
    if (overlay != 0) {
        const QImage notice = ScreenArt::notice(overlay);
        painter.drawImage(centredOnBoard(notice), notice);
    }
    return screen;
}

} // namespace

TEST(ScreenShots, NoticesFitInsideTheBoard) {
    for (int number : {300, 301, 302, 304, 305}) {
        const QImage notice = ScreenArt::notice(number);
        EXPECT_TRUE(boardArea.contains(QRect(centredOnBoard(notice), notice.size()))) << number;
    }
}

TEST(ScreenShots, ComposedScreensAreSaved) {
    EXPECT_TRUE(saveShot(gameScreen(State::Normal, 0, false), QStringLiteral("game-empty")));
    EXPECT_TRUE(saveShot(gameScreen(State::Normal, 0, true), QStringLiteral("game-playing")));
    EXPECT_TRUE(saveShot(gameScreen(State::Pressed, 0, true), QStringLiteral("game-pressed")));
    EXPECT_TRUE(saveShot(gameScreen(State::Disabled, 300, true), QStringLiteral("game-paused")));
    EXPECT_TRUE(saveShot(gameScreen(State::Disabled, 305, true), QStringLiteral("game-start")));
    for (int number : {301, 302, 304}) {
        EXPECT_TRUE(saveShot(gameScreen(State::Disabled, number, true),
                             QStringLiteral("game-solved-%1").arg(number)));
    }
    for (State state : {State::Normal, State::Pressed, State::Disabled}) {
        QImage menu =
            ScreenArt::menuBackground().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&menu);
        drawButtons(painter, menuButtons(), &ScreenArt::menuButton, state);
        // Painting has to be finished before the picture is saved.
        painter.end();
        EXPECT_TRUE(saveShot(menu, QStringLiteral("menu-%1").arg(static_cast<int>(state))));
    }
    EXPECT_TRUE(saveShot(ScreenArt::intro(), QStringLiteral("intro")));
    EXPECT_TRUE(saveShot(ScreenArt::help(), QStringLiteral("help")));
    // The icons take 312 pixels and the 70 covers the gaps: five gaps of 10 between six icons
    // leave 20 free at the right. The height is that of the largest icon.
    QImage icons(16 + 24 + 32 + 48 + 64 + 128 + 70, 128, QImage::Format_ARGB32_Premultiplied);
    icons.fill(QColor(210, 214, 222));
    QPainter painter(&icons);
    int x = 0;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        painter.drawImage(x, 0, ScreenArt::icon(size));
        x += size + 10;
    }
    painter.end();
    EXPECT_TRUE(saveShot(icons, QStringLiteral("icons")));
}
