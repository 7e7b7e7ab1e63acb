/*
 * Draws the fixed backdrop of the playing screen, from wallpaper and board well to title, status
 * panel, toolbar and footer. gameBackground() runs the helpers from back to front on one image: a
 * first painter lays the wallpaper and the well, two passes then change pixels directly, and a
 * second painter adds the parts that stay free of grain. Positions are fixed pixels, and the
 * constants for board, preview and buttons tie the helpers together. Captions that can be
 * translated are measured by TextFit::fit() before they are drawn.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"
#include "TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace {

constexpr int screenWidth = 537;
constexpr int screenHeight = 474;
// QRect counts its last pixel as inside: this one starts at 27, 78 and is 336 wide and high, so
// right() is 362 and bottom() is 413. The well's frame and its texture are both worked out from
// it.
const QRect boardArea(27, 78, 336, 336);
const QRect previewBox(405, 185, 110, 110);
// Light grounds the game writes its dark status text on.
const QColor porcelain(236, 240, 246);

// The toolbar buttons' windows and the round regions inside them, given as the
// game places them (left, top, right, bottom; right and bottom exclusive).
// A recess is cut under each region.
struct SocketPlace {
    QRect window;
    QRect ellipse; // in the window's own pixels
};
// A QRect built from two corners takes the second as its last pixel, hence the minus one on the
// exclusive edges. For leave, 496 to 525 gives a window 29 pixels wide, and the region 2 to 29 a
// circle 27 wide inside it.
constexpr SocketPlace socketAt(int left, int top, int right, int bottom, int regionFrom,
                               int regionTo) {
    return {QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
            QRect(QPoint(regionFrom, regionFrom), QPoint(regionTo - 1, regionTo - 1))};
}
constexpr std::array<SocketPlace, 10> sockets = {{
    socketAt(496, 336, 525, 365, 2, 29), // leave
    socketAt(389, 383, 416, 410, 2, 27), // help
    socketAt(403, 411, 430, 438, 2, 27), // options
    socketAt(422, 366, 464, 408, 2, 42), // pause
    socketAt(435, 415, 462, 442, 2, 27), // mute
    socketAt(463, 402, 490, 429, 2, 27), // undo
    socketAt(472, 372, 499, 399, 2, 27), // redo
    socketAt(392, 352, 419, 379, 2, 27), // hint
    socketAt(418, 333, 445, 360, 2, 27), // solution
    socketAt(496, 408, 523, 435, 2, 27), // restart
}};

void paintGround(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, screenHeight);
    sky.setColorAt(0.0, QColor(38, 50, 88));
    sky.setColorAt(1.0, QColor(14, 18, 38));
    painter.fillRect(QRect(0, 0, screenWidth, screenHeight), sky);
    // A faint honeycomb of lines, the game's tiles as wallpaper.
    painter.setPen(QPen(QColor(255, 255, 255, 16), 1.0));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = 18.0;
    const qreal rowStep = radius * 1.5;
    const qreal columnStep = radius * std::sqrt(3.0);
    // Rows stand 27 pixels apart and columns about 31.2, with odd rows moved right by half a
    // column so the hexagons interlock. Both loops start at -1 to cover the upper and left edges.
    // Row -1 leaves a remainder of -1 in C++, so the test is for non-zero, not for 1.
    for (int row = -1; row * rowStep < screenHeight + radius; ++row) {
        for (int column = -1; column * columnStep < screenWidth + radius; ++column) {
            const qreal x = column * columnStep + ((row % 2) != 0 ? columnStep / 2 : 0);
            painter.drawPolygon(ScreenBrush::pointyHexagon(QPointF(x, row * rowStep), radius));
        }
    }
}

// Fine grain so the large areas do not band once compressed.
void addGrain(QImage& image) {
    // Rows are read as QRgb and the bounds are not taken from the image, so it must hold 32-bit
    // pixels and be at least the size of the screen.
    for (int y = 0; y < screenHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < screenWidth; ++x) {
            // With noise from 0 to just below 1 this gives whole steps from -4 to 4, so the
            // average brightness holds. The three channels share one step, and qBound keeps a dark
            // value such as 2 - 4 at 0.
            const int grain = static_cast<int>(ScreenBrush::noise(x, y, 278) * 9.0) - 4;
            const QRgb pixel = line[x];
            line[x] =
                qRgb(qBound(0, qRed(pixel) + grain, 255), qBound(0, qGreen(pixel) + grain, 255),
                     qBound(0, qBlue(pixel) + grain, 255));
        }
    }
}

void paintRaisedPlate(QPainter& painter, const QRectF& box, qreal radius) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(box.translated(2, 3), radius, radius);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0.0, QColor(92, 106, 140));
    shade.setColorAt(1.0, QColor(46, 54, 80));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(14, 16, 28), 1.0));
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    painter.restore();
}

void paintBoardWell(QPainter& painter) {
    const QRectF frame = QRectF(boardArea).adjusted(-8, -8, 8, 8);
    paintRaisedPlate(painter, frame, 6);
    // A steel bevel: light on the upper and left edges, shade below and right.
    const QRectF cut = QRectF(boardArea).adjusted(-2, -2, 2, 2);
    // Three overlapping rectangles make the bevel, so their order matters. The light one leaves a
    // dark pixel showing at the top and left, and the last fill leaves a light pixel at the right
    // and bottom, which makes the well look sunk. That fill reaches 2 pixels past the board on
    // each side; addWellTexture() later replaces the inside.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 14, 24));
    painter.drawRect(cut.adjusted(-1, -1, 0, 0));
    painter.setBrush(QColor(150, 162, 190));
    painter.drawRect(cut.adjusted(0, 0, 1, 1));
    painter.setBrush(QColor(18, 20, 30));
    painter.drawRect(cut);
}

// Barely visible texture in the dark well; the board hides it while playing.
void addWellTexture(QImage& image) {
    for (int y = boardArea.top(); y <= boardArea.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = boardArea.left(); x <= boardArea.right(); ++x) {
            // Dividing by 3 gives each block of 3 by 3 pixels one noise value; 27, 78 and 336 all
            // divide by 3, so the blocks fill the well exactly.
            const int lift = static_cast<int>(ScreenBrush::noise(x / 3, y / 3, 11) * 5.0);
            line[x] = qRgb(7 + lift, 8 + lift, 13 + lift);
        }
    }
}

void paintCaption(QPainter& painter, const QRectF& box, const QString& text) {
    const int flags =
        TextFit::fit(painter, ScreenBrush::font(10, true), box, Qt::AlignCenter, text);
    painter.setPen(QColor(70, 82, 110));
    painter.drawText(box, flags, text);
}

void paintNamePlate(QPainter& painter) {
    const QRectF plate(60, 28, 202, 29);
    paintRaisedPlate(painter, plate.adjusted(-5, -5, 5, 5), 8);
    ScreenBrush::sunkenPanel(painter, plate, 5, porcelain);
}

void paintTitle(QPainter& painter) {
    ScreenBrush::emblem(painter, QPointF(36, 42), 17, 1.0);
    QFont font = ScreenBrush::font(34, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    painter.setFont(font);
    const QRectF box(290, 18, 220, 48);
    QLinearGradient goldFill(box.topLeft(), box.bottomLeft());
    goldFill.setColorAt(0.0, QColor(255, 236, 160));
    goldFill.setColorAt(1.0, QColor(226, 150, 40));
    // The word becomes a path because a path can take both a gradient fill and an outline.
    // addText() starts at the baseline, so the word is centred by the box of its real outline, on
    // 400, 42, level with the emblem.
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("zelvo"));
    const QRectF wordBox = word.boundingRect();
    word.translate(box.center() - wordBox.center());
    painter.setPen(QPen(QColor(0, 0, 0, 150), 4.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(word.translated(1, 2));
    painter.setPen(QPen(QColor(60, 30, 6), 1.2));
    painter.setBrush(goldFill);
    painter.drawPath(word);
}

void paintStatusPanel(QPainter& painter) {
    paintRaisedPlate(painter, QRectF(386, 72, 144, 238), 10);
    // level | moves | %: the game writes the numbers below these captions.
    const QRectF numbers(395, 81, 127, 39);
    ScreenBrush::sunkenPanel(painter, numbers, 5, porcelain);
    painter.setPen(QPen(QColor(186, 194, 210), 1.0));
    // At half pixel positions a line one pixel wide covers a single column; on a whole number,
    // antialiasing would spread it over two.
    painter.drawLine(QPointF(433.5, 85), QPointF(433.5, 117));
    painter.drawLine(QPointF(485.5, 85), QPointF(485.5, 117));
    paintCaption(painter, QRectF(396, 84, 37, 14),
                 ScreenBrush::words(QT_TRANSLATE_NOOP("ScreenArt", "level")));
    paintCaption(painter, QRectF(434, 84, 51, 14),
                 ScreenBrush::words(QT_TRANSLATE_NOOP("ScreenArt", "moves")));
    paintCaption(painter, QRectF(486, 84, 35, 14), QStringLiteral("%"));

    // The clock.
    ScreenBrush::sunkenPanel(painter, QRectF(411, 129, 100, 23), 5, porcelain);
    const QPointF dial(399, 140.5);
    painter.setPen(QPen(QColor(20, 24, 36), 1.2));
    painter.setBrush(QColor(236, 240, 246));
    painter.drawEllipse(dial, 7.5, 7.5);
    painter.setPen(QPen(QColor(20, 24, 36), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(dial, dial + QPointF(0, -5));
    painter.drawLine(dial, dial + QPointF(3.5, 1.5));

    // The preview: white where the finished board has no tile.
    const QRectF previewCaption(399, 160, 122, 16);
    const QString preview = ScreenBrush::words(QT_TRANSLATE_NOOP("ScreenArt", "preview"));
    const int flags = TextFit::fit(painter, ScreenBrush::font(11, true), previewCaption,
                                   Qt::AlignCenter, preview);
    painter.setPen(QColor(222, 228, 240));
    painter.drawText(previewCaption, flags, preview);
    const QRectF frame = QRectF(previewBox).adjusted(-6, -6, 6, 6);
    ScreenBrush::sunkenPanel(painter, frame, 4, QColor(60, 68, 92));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 12, 20));
    painter.drawRect(QRectF(previewBox).adjusted(-1, -1, 1, 1));
    painter.fillRect(previewBox, Qt::white);
}

void paintToolbarPlate(QPainter& painter) {
    paintRaisedPlate(painter, QRectF(380, 324, 152, 128), 16);
    for (const SocketPlace& place : sockets) {
        // The region is moved from window to screen pixels before its centre is taken. For leave
        // that is 498 + 27 / 2 = 511.5 across and 351.5 down, with a radius of 13.5 + 0.5 = 14.
        const QRectF region = QRectF(place.ellipse.translated(place.window.topLeft()));
        ScreenBrush::socket(painter, region.center(), region.width() / 2.0 + 0.5);
    }
}

void paintFooter(QPainter& painter) {
    // The words end short of the row of tiles at the right.
    const QRectF box(27, 430, 266, 30);
    const QString hint = ScreenBrush::words(
        QT_TRANSLATE_NOOP("ScreenArt", "Drag along a line to turn it end for end."));
    const int flags =
        TextFit::fit(painter, ScreenBrush::font(10), box, Qt::AlignLeft | Qt::AlignVCenter, hint);
    painter.setPen(QColor(150, 162, 196));
    painter.drawText(box, flags, hint);
    for (int i = 0; i < 5; ++i) {
        ScreenBrush::tile(painter, i % 3, QPointF(300 + i * 15, 445), 6,
                          ScreenBrush::tileColour(i));
    }
}

} // namespace

QImage ScreenArt::gameBackground() {
    QImage image = ScreenBrush::opaqueCanvas(screenWidth, screenHeight, Qt::black);
    {
        QPainter painter(&image);
        // The wallpaper goes down before antialiasing is switched on, so its thin lines are not
        // smoothed.
        paintGround(painter);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBoardWell(painter);
    }
    // Pixel work goes between painters, never under an active one.
    addGrain(image);
    // This pass overwrites its pixels, so it has to follow addGrain(); the other way round the
    // well would be grained too.
    addWellTexture(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintNamePlate(painter);
    paintTitle(painter);
    paintStatusPanel(painter);
    paintToolbarPlate(painter);
    paintFooter(painter);
    return image;
}
