/*
 * Builds the message panels shown over the game, looked up by number in a fixed table. A lookup
 * that succeeds paints the panel, an optional row of tiles and then the centred lines of text on a
 * transparent canvas, and last turns the soft edges into fully opaque or fully clear pixels. The
 * rim colour is shared by the panel and that last step, so the two must stay the same. The table
 * holds untranslated wording, and translation happens while the lines are painted.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"
#include "TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <vector>

namespace {

struct NoticeLine {
    // Points to a string literal in the source language, which is also the key for the
    // translation.
    const char* text;
    int pixelSize;
    bool bold;
    QRgb colour;
};

struct Notice {
    int number;
    int width;
    int height;
    bool tileRow; // the larger notices carry a row of tiles above the words
    std::vector<NoticeLine> lines;
};

constexpr QRgb gold = qRgb(255, 214, 90);
constexpr QRgb pale = qRgb(226, 236, 250);
constexpr QRgb white = qRgb(255, 255, 255);

// The outer rim colour; the hard-edged corners are smoothed against it.
const QColor rimShade(10, 14, 30);

// The table is built on the first call and kept for the life of the program, so references into it
// stay valid. QT_TRANSLATE_NOOP merely marks the words for the translation tools and leaves the
// literal as it is.
const std::vector<Notice>& notices() {
    static const std::vector<Notice> table = {
        {300,
         226,
         72,
         false,
         {{QT_TRANSLATE_NOOP("ScreenArt", "Game paused"), 22, true, white},
          {QT_TRANSLATE_NOOP("ScreenArt", "Click to continue"), 13, false, pale}}},
        {301,
         300,
         160,
         true,
         {{QT_TRANSLATE_NOOP("ScreenArt", "Well done!"), 26, true, gold},
          {QT_TRANSLATE_NOOP("ScreenArt", "You have solved this level."), 14, false, white},
          {QT_TRANSLATE_NOOP("ScreenArt", "click to return to the start screen"), 13, false,
           pale}}},
        {302,
         300,
         160,
         true,
         {{QT_TRANSLATE_NOOP("ScreenArt", "Congratulations!"), 26, true, gold},
          {QT_TRANSLATE_NOOP("ScreenArt", "Level complete."), 14, false, white},
          {QT_TRANSLATE_NOOP("ScreenArt", "click to go on to the next level"), 13, false, pale}}},
        {304,
         300,
         160,
         true,
         {{QT_TRANSLATE_NOOP("ScreenArt", "Champion!"), 26, true, gold},
          {QT_TRANSLATE_NOOP("ScreenArt", "You have beaten every level."), 14, false, white},
          {QT_TRANSLATE_NOOP("ScreenArt", "click to return to the start screen"), 13, false,
           pale}}},
        {305,
         262,
         81,
         false,
         {{QT_TRANSLATE_NOOP("ScreenArt", "Ready?"), 22, true, gold},
          {QT_TRANSLATE_NOOP("ScreenArt", "Click on the board to start"), 14, false, white}}},
    };
    return table;
}

void paintPanel(QPainter& painter, QRectF box) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(rimShade);
    painter.drawRoundedRect(box, 12, 12);
    // The inset of 3 matches the drop in corner radius from 12 to 9, so the rim keeps an even
    // width round the corners.
    const QRectF body = box.adjusted(3, 3, -3, -3);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0.0, QColor(46, 92, 168));
    shade.setColorAt(0.5, QColor(26, 56, 118));
    shade.setColorAt(1.0, QColor(16, 34, 78));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(gold), 1.5));
    painter.drawRoundedRect(body, 9, 9);
    // A soft sheen across the upper part.
    QLinearGradient sheen(body.topLeft(), QPointF(body.left(), body.center().y()));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    // The sheen ends at the middle of the body, exactly where its gradient reaches zero alpha, so
    // no edge shows there.
    painter.drawRoundedRect(body.adjusted(2, 2, -2, -body.height() / 2), 7, 7);
}

void paintTileRow(QPainter& painter, qreal centreX, qreal y) {
    constexpr int count = 7;
    const qreal spacing = 28.0;
    for (int i = 0; i < count; ++i) {
        // Counting from the middle tile keeps the row centred: seven tiles sit at offsets -84,
        // -56, -28, 0, 28, 56 and 84.
        const qreal x = centreX + (i - (count - 1) / 2.0) * spacing;
        ScreenBrush::tile(painter, i % 3, QPointF(x, y), 10.5, ScreenBrush::tileColour(i));
    }
}

// Each line takes 1.5 times its pixel size, and the block is centred in the area. For sizes 26, 14
// and 13 the total is 79.5; in an area from 42 to 154 the first row starts at 98 - 39.75 = 58.25.
// A block taller than the area would stick out equally above and below, as the heights are not
// limited here.
void paintLines(QPainter& painter, const Notice& notice, QRectF area) {
    qreal total = 0;
    for (const NoticeLine& line : notice.lines) {
        total += line.pixelSize * 1.5;
    }
    qreal y = area.center().y() - total / 2.0;
    for (const NoticeLine& line : notice.lines) {
        const qreal height = line.pixelSize * 1.5;
        const QRectF row(area.left(), y, area.width(), height);
        const qreal outline = line.bold ? 1.5 : 1.0;
        const QString text = ScreenBrush::words(line.text);
        // The outline reaches past the letters on both sides, so the width offered to the text is
        // reduced by it. The outlinedText call below sets no font and draws with the one the
        // painter holds by then.
        const int flags =
            TextFit::fit(painter, ScreenBrush::font(line.pixelSize, line.bold),
                         row.adjusted(outline, 0, -outline, 0), Qt::AlignCenter, text);
        ScreenBrush::outlinedText(painter, row, flags, text, QColor::fromRgb(line.colour),
                                  QColor(8, 16, 40), outline);
        y += height;
    }
}

QImage paintNotice(const Notice& notice) {
    QImage image = ScreenBrush::transparentCanvas(notice.width, notice.height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(0, 0, notice.width, notice.height);
    paintPanel(painter, box);
    QRectF words = box.adjusted(8, 6, -8, -6);
    if (notice.tileRow) {
        paintTileRow(painter, box.center().x(), 27);
        // The tiles reach down to 27 + 10.5 = 37.5, so the words begin just under them; setTop
        // leaves the bottom edge in place.
        words.setTop(42);
    }
    paintLines(painter, notice, words);
    // Painting has to be finished before the pixels are read and converted.
    painter.end();
    return ScreenBrush::hardenAlpha(image, rimShade);
}

} // namespace

// Paints a new image on each call. A number that is not in the table, such as 303, gives a null
// image.
QImage ScreenArt::notice(int number) {
    for (const Notice& notice : notices()) {
        if (notice.number == number) {
            return paintNotice(notice);
        }
    }
    return {};
}
