/*
 * Draws the help screen: a title, four numbered cards that teach a move step by step, and lines
 * below on starting and on the keys. help() pairs each card rectangle with the step of the same
 * index, paints the four cards, and only then paints an illustration into the band each card
 * leaves free between heading and text. Two illustrations reuse images from ScreenArt::arrow() and
 * ScreenArt::toolbarButton(). Sentences and captions pass through ScreenBrush::words() and are
 * then measured by TextFit::fit(), as their length can change with the language.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"
#include "TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int screenWidth = 537;
constexpr int screenHeight = 474;
const QColor ink(26, 34, 60);
const QColor cardFill(238, 242, 248);

struct Step {
    const char* heading;
    const char* text;
};

// The order here is the order of the cards: help() uses one index for this table and for its list
// of rectangles, so both need four entries. QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and leaves it as it is, which lets the table be constexpr; words() receives it
// at paint time.
constexpr std::array<Step, 4> steps = {{
    {QT_TRANSLATE_NOOP("ScreenArt", "Press on a tile"),
     QT_TRANSLATE_NOOP("ScreenArt",
                       "Press the mouse button on any tile of the board and keep it held down.")},
    {QT_TRANSLATE_NOOP("ScreenArt", "Drag along a line"),
     QT_TRANSLATE_NOOP("ScreenArt",
                       "Arrows show the ways you can go: along a row, a column or a diagonal. "
                       "Drag to another tile; its line lights up.")},
    {QT_TRANSLATE_NOOP("ScreenArt", "Let go"),
     QT_TRANSLATE_NOOP("ScreenArt",
                       "The whole line is reversed end for end: the first tile goes to the last "
                       "place, the last to the first.")},
    {QT_TRANSLATE_NOOP("ScreenArt", "Put every tile home"),
     QT_TRANSLATE_NOOP("ScreenArt",
                       "Rebuild the picture, or match every colour to solve the level. The clock "
                       "runs, pause stops it, the preview shows the goal.")},
}};

void paintGround(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, screenHeight);
    sky.setColorAt(0.0, QColor(36, 48, 90));
    sky.setColorAt(1.0, QColor(12, 16, 36));
    painter.fillRect(QRect(0, 0, screenWidth, screenHeight), sky);
}

void paintTitle(QPainter& painter) {
    ScreenBrush::emblem(painter, QPointF(150, 27), 14, 1.0);
    const QRectF box(172, 6, 260, 42);
    const QString title = ScreenBrush::words(QT_TRANSLATE_NOOP("ScreenArt", "How to play"));
    // The text is measured against a box 2 pixels narrower than the one it is drawn in, which
    // leaves room at the right for the outline.
    const int flags = TextFit::fit(painter, ScreenBrush::font(26, true), box.adjusted(0, 0, -2, 0),
                                   Qt::AlignLeft | Qt::AlignVCenter, title);
    ScreenBrush::outlinedText(painter, box, flags, title, QColor(255, 222, 110), QColor(40, 24, 6),
                              1.5);
}

// Paints frame, number, heading and text, and keeps a band free from 36 to 114 pixels below the
// card's top, which help() fills with the illustration. A change to the offsets here has to be
// matched there.
void paintCard(QPainter& painter, const QRectF& card, int number, const Step& step) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(card.translated(2, 3), 10, 10);
    painter.setBrush(cardFill);
    painter.setPen(QPen(QColor(130, 146, 186), 1.5));
    painter.drawRoundedRect(card, 10, 10);

    // The badge's centre lies 19 pixels down, as does the middle of the heading box (6 + 26 / 2),
    // so number and heading share a line.
    const QPointF badge(card.left() + 20, card.top() + 19);
    QLinearGradient gold(badge - QPointF(0, 12), badge + QPointF(0, 12));
    gold.setColorAt(0.0, QColor(255, 226, 120));
    gold.setColorAt(1.0, QColor(214, 140, 20));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(90, 50, 6), 1.2));
    painter.drawEllipse(badge, 12, 12);
    painter.setFont(ScreenBrush::font(15, true));
    painter.setPen(QColor(60, 30, 0));
    painter.drawText(QRectF(badge.x() - 12, badge.y() - 12, 24, 24), Qt::AlignCenter,
                     QString::number(number));

    const QRectF headingBox(card.left() + 40, card.top() + 6, card.width() - 46, 26);
    const QString heading = ScreenBrush::words(step.heading);
    const int headingFlags = TextFit::fit(painter, ScreenBrush::font(15, true), headingBox,
                                          Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.setPen(ink);
    painter.drawText(headingBox, headingFlags, heading);

    // This box ends at 116 + 58 = 174, 4 pixels above the bottom of a card 178 high. TextWordWrap
    // is among the flags given to fit(), so the text is measured as wrapped lines.
    const QRectF textBox(card.left() + 12, card.top() + 116, card.width() - 24, 58);
    const QString text = ScreenBrush::words(step.text);
    const int textFlags = TextFit::fit(painter, ScreenBrush::font(11.5), textBox,
                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.setPen(QColor(44, 54, 80));
    painter.drawText(textBox, textFlags, text);
}

// Lets callers work in side lengths: half the diagonal of a square is its side divided by the root
// of 2, so a side of 24 becomes about 17.
void paintSquareTile(QPainter& painter, QPointF centre, qreal size, QColor colour) {
    ScreenBrush::tile(painter, 1, centre, size / std::sqrt(2.0), colour);
}

void paintPointer(QPainter& painter, QPointF tip) {
    // The first point is the tip, at 0, 0, so after the move it sits exactly on the spot passed in
    // and the body hangs up to 20 pixels below it.
    QPolygonF pointer({QPointF(0, 0), QPointF(0, 17), QPointF(4, 13), QPointF(7, 20),
                       QPointF(10, 19), QPointF(7, 12), QPointF(12, 12)});
    pointer.translate(tip);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(pointer);
}

// 1: a board of tiles, one of them pressed.
void paintPressIllustration(QPainter& painter, const QRectF& area) {
    const qreal cell = 24;
    // Stepping back three columns and one and a half rows from the middle centres a grid of 144 by
    // 72 pixels in a band 78 high.
    const QPointF origin(area.center().x() - cell * 3, area.center().y() - cell * 1.5);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const QPointF centre = origin + QPointF((column + 0.5) * cell, (row + 0.5) * cell);
            paintSquareTile(painter, centre, cell, ScreenBrush::tileColour(column + row * 2));
        }
    }
    // The half steps give a tile's centre: column 2, row 1, counted from 0. Frame, ring and
    // pointer follow the loop so that neighbouring tiles cannot cover them, and NoBrush keeps the
    // tile visible inside the frame.
    const QPointF pressed = origin + QPointF(2.5 * cell, 1.5 * cell);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.drawRect(QRectF(pressed - QPointF(cell / 2, cell / 2), QSizeF(cell, cell)));
    painter.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
    painter.drawEllipse(pressed, 8, 8);
    paintPointer(painter, pressed + QPointF(-1, -1));
}

// 2: the pressed tile with its arrows, the chosen row lit.
void paintDragIllustration(QPainter& painter, const QRectF& area) {
    const qreal cell = 22;
    const QPointF origin(area.center().x() - cell * 3.5, area.center().y() - cell * 1.5);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QPointF centre = origin + QPointF((column + 0.5) * cell, (row + 0.5) * cell);
            QColor colour = ScreenBrush::tileColour(column * 3 + row);
            if (row != 1) {
                // A factor of 260 divides the brightness by 2.6, so only the middle row stays lit.
                colour = colour.darker(260);
            }
            paintSquareTile(painter, centre, cell, colour);
        }
    }
    const QPointF pressed = origin + QPointF(3.5 * cell, 1.5 * cell);
    for (int direction = 0; direction < 8; ++direction) {
        const QImage arrow = ScreenArt::arrow(194 + direction);
        // Direction 0 gives -90 degrees, which is up because y grows downwards; each step turns 45
        // degrees clockwise, so 2 is right and 4 is down. The distance of 22 equals the cell: a
        // straight arrow lands on the centre of the next tile, a diagonal one about 15.6 pixels
        // off each way.
        const qreal angle = (direction * 45.0 - 90.0) * 3.14159265358979 / 180.0;
        const QPointF at = pressed + QPointF(std::cos(angle), std::sin(angle)) * 22.0;
        painter.drawImage(at - QPointF(arrow.width() / 2.0, arrow.height() / 2.0), arrow);
    }
    // Column 6 is the last tile of the lit row, where the drag ends.
    paintPointer(painter, origin + QPointF(6.3 * cell, 1.4 * cell));
}

// 3: one line before and after the move, the tiles' paths crossing.
void paintReverseIllustration(QPainter& painter, const QRectF& area) {
    const qreal cell = 26;
    const int count = 5;
    const qreal left = area.center().x() - cell * count / 2.0;
    const qreal upper = area.top() + 14;
    const qreal lower = area.bottom() - 14;
    painter.setPen(QPen(QColor(120, 130, 160), 1.4, Qt::DashLine));
    for (int i = 0; i < count; ++i) {
        // Slot i at the top goes to slot count - 1 - i below: 0 to 4, 1 to 3, and 2 straight down.
        // Each end lies 11 pixels from a tile's centre while the tile reaches 12, so the tiles
        // painted afterwards hide the line ends.
        painter.drawLine(QPointF(left + (i + 0.5) * cell, upper + cell / 2 - 2),
                         QPointF(left + (count - i - 0.5) * cell, lower - cell / 2 + 2));
    }
    painter.setFont(ScreenBrush::font(12, true));
    for (int i = 0; i < count; ++i) {
        const QPointF top(left + (i + 0.5) * cell, upper);
        const QPointF bottom(left + (count - i - 0.5) * cell, lower);
        // Both places get the colour and number of tile i, so the lower row reads 5 4 3 2 1.
        for (const QPointF& centre : {top, bottom}) {
            paintSquareTile(painter, centre, cell - 2, ScreenBrush::tileColour(i));
            const QRectF label(centre - QPointF(cell / 2, cell / 2), QSizeF(cell, cell));
            ScreenBrush::outlinedText(painter, label, Qt::AlignCenter, QString::number(i + 1),
                                      Qt::white, QColor(20, 20, 30), 1.0);
        }
    }
}

// 4: the preview of the finished board, the clock and the pause button.
void paintGoalIllustration(QPainter& painter, const QRectF& area) {
    const QRectF preview(area.left() + 16, area.top() + 4, 70, 70);
    painter.setPen(QPen(QColor(60, 70, 100), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(preview);
    // A solved pattern level: every colour in its own band.
    const qreal cell = 13;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Five cells of 13 make 65 pixels, set 3 pixels inside the 70 pixel square so that its
            // border stays visible.
            const QPointF centre(preview.left() + 3 + (column + 0.5) * cell,
                                 preview.top() + 3 + (row + 0.5) * cell);
            paintSquareTile(painter, centre, cell, ScreenBrush::tileColour(row));
        }
    }
    const QPolygonF tick({preview.center() + QPointF(-14, 0), preview.center() + QPointF(-4, 12),
                          preview.center() + QPointF(16, -14)});
    // The tick is drawn twice: the green line, 5 wide, over the white one, 9 wide, leaves a white
    // rim of 2 pixels that sets it off from the coloured bands.
    painter.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
    painter.setPen(QPen(QColor(20, 150, 60), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);

    const QRectF clock(area.left() + 100, area.top() + 14, 84, 22);
    painter.setPen(QPen(QColor(110, 120, 150), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(clock, 5, 5);
    painter.setFont(ScreenBrush::font(13, true));
    painter.setPen(ink);
    painter.drawText(clock, Qt::AlignCenter, QStringLiteral("00:04:27"));
    const QImage pause = ScreenArt::toolbarButton(267);
    painter.drawImage(QPointF(area.left() + 120, area.top() + 40), pause);
    const QRectF pauseBox(area.left() + 168, area.top() + 50, 60, 24);
    const QString pauseWord = ScreenBrush::words(QT_TRANSLATE_NOOP("ScreenArt", "pause"));
    const int flags = TextFit::fit(painter, ScreenBrush::font(10), pauseBox,
                                   Qt::AlignLeft | Qt::AlignVCenter, pauseWord);
    painter.setPen(QColor(80, 90, 120));
    painter.drawText(pauseBox, flags, pauseWord);
}

void paintFooter(QPainter& painter) {
    // The lower cards end at 414 and their shadows at 417, so this line starts right below them.
    const QRectF startBox(0, 417, screenWidth, 26);
    const QString start = ScreenBrush::words(
        QT_TRANSLATE_NOOP("ScreenArt", "Click anywhere or press Return to start"));
    const int startFlags = TextFit::fit(painter, ScreenBrush::font(18, true),
                                        startBox.adjusted(4, 0, -4, 0), Qt::AlignCenter, start);
    ScreenBrush::outlinedText(painter, startBox, startFlags, start, Qt::white, QColor(20, 30, 70),
                              1.5);
    // The keys, for players without a mouse, and where the arrows go on the
    // boards whose rows do not line up in a grid.
    const std::array<const char*, 2> keyLines = {
        QT_TRANSLATE_NOOP("ScreenArt", "Keys: arrows move, Space takes a tile, a direction key "
                                       "lights its line, Return moves it"),
        QT_TRANSLATE_NOOP("ScreenArt", "Hexagons: Up/Down straight, Left/Right zig-zag. "
                                       "Triangles: Up/Down to the tile above/below")};
    painter.setPen(QColor(226, 232, 250));
    for (std::size_t i = 0; i < keyLines.size(); ++i) {
        // Two lines of 15 pixels from 442 end at 472, just inside the screen height of 474; a
        // third would not fit.
        const QRectF box(4, 442 + 15 * qreal(i), screenWidth - 8, 15);
        const QString keys = ScreenBrush::words(keyLines[i]);
        painter.drawText(
            box, TextFit::fit(painter, ScreenBrush::font(10), box, Qt::AlignCenter, keys), keys);
    }
}

} // namespace

QImage ScreenArt::help() {
    QImage image = ScreenBrush::opaqueCanvas(screenWidth, screenHeight, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintGround(painter);
    paintTitle(painter);
    const std::array<QRectF, 4> cards = {QRectF(12, 50, 251, 178), QRectF(274, 50, 251, 178),
                                         QRectF(12, 236, 251, 178), QRectF(274, 236, 251, 178)};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        paintCard(painter, cards[i], static_cast<int>(i) + 1, steps[i]);
    }
    // Insets the picture by 10 pixels at each side and stops 2 pixels above the card's text. For
    // the first card that gives 22, 86 with a size of 231 by 78.
    const auto illustration = [&cards](std::size_t i) {
        return QRectF(cards[i].left() + 10, cards[i].top() + 36, cards[i].width() - 20, 78);
    };
    paintPressIllustration(painter, illustration(0));
    paintDragIllustration(painter, illustration(1));
    paintReverseIllustration(painter, illustration(2));
    paintGoalIllustration(painter, illustration(3));
    paintFooter(painter);
    return image;
}
