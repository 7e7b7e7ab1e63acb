/*
 * Turns a solve report into one or two lines and an optional footer, and paints them on a rounded
 * panel over the lower part of the board. show() does all the choosing and wording and replaces
 * what an earlier report left. draw() reads only the stored text, so it can run at every repaint,
 * and it paints nothing before show() or after clear().
 */
#include "game/CompletionNotes.h"

#include "app/PanelText.h"
#include "platform/Canvas.h"
#include "session/SolveReport.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// Below the completion picture, inside the board (window pixels at the usual origin).
constexpr Rect kNotesBox{45, 332, 345, 396};
// Belongs to kNotesBox: draw() shifts the box by the board's distance from this point, so the two
// must change together.
constexpr Point kUsualOrigin{27, 78};
constexpr Colour kNotesText = rgb(250, 240, 210);
constexpr Colour kNotesHighlight = rgb(255, 214, 90);
// fittingFont stops here even if the text is still too wide.
constexpr int kSmallestNoteSize = 7;
constexpr Colour kFooterText = rgb(170, 200, 235);
// The panel's bottom goes from 396 to 408, which leaves 6 pixels to the edge at 414.
constexpr int kFooterDrop = 12; // the board's edge is 18 pixels below the panel

} // namespace

void CompletionNotes::clear() {
    lines_.clear();
    footer_.clear();
}

void CompletionNotes::show(const SolveReport& report) {
    clear();
    const QString best = report.bestSeconds
                             ? QString::fromStdString(PanelText::clock(*report.bestSeconds))
                             : QStringLiteral("--:--:--");
    const QString fewest =
        report.fewestMoves ? QString::number(*report.fewestMoves) : QStringLiteral("--");
    //: The three spaces part the two records on one line.
    lines_.push_back(tr("Best time %1   Fewest moves %2").arg(best, fewest).toStdString());
    // Help outranks the record flags. With neither help nor news, only the records line is stored.
    if (report.helped)
        lines_.push_back(tr("Solved with help: no record.").toStdString());
    else if (const QString news = newsOf(report); !news.isEmpty())
        lines_.push_back(news.toStdString());
    footer_ = footerOf(report).toStdString();
}

QString CompletionNotes::newsOf(const SolveReport& report) {
    // Both records are tested first, or the single tests below would report just one of them.
    if (report.newBestTime && report.newFewestMoves)
        return tr("New best time!  Fewest moves yet!");
    if (report.newBestTime)
        return tr("New best time!");
    if (report.newFewestMoves)
        return tr("Fewest moves yet!");
    return {};
}

QString CompletionNotes::footerOf(const SolveReport& report) {
    const QString code = QString::fromStdString(report.code);
    // The day count goes in as tr's plural number, which fills %n and picks the wording; arg then
    // fills %1 with the code.
    if (report.dayPuzzle && !code.isEmpty())
        //: %1 is the level's game code.
        return tr("Day's puzzle: %n day(s) in a row   Code %1", "", report.daysInRow).arg(code);
    if (report.dayPuzzle)
        return tr("Day's puzzle: %n day(s) in a row", "", report.daysInRow);
    if (!code.isEmpty())
        return tr("Game code %1").arg(code);
    return {};
}

void CompletionNotes::draw(Canvas& dc, Point boardOrigin) const {
    if (lines_.empty() || dc.isEmpty())
        return;
    const int dx = boardOrigin.x - kUsualOrigin.x;
    const int dy = boardOrigin.y - kUsualOrigin.y;
    // A footer takes the room down to the board's edge, and a line more if need be.
    const int footerRoom = footer_.empty() ? 0 : std::max(0, 24 * int(lines_.size()) - 41);
    const int lower = footer_.empty() ? 0 : kFooterDrop;
    // The top rises only when a footer and two lines must share the panel: 24 * 2 - 41 = 7, so it
    // moves from 332 to 325. The second line then ends at 378 and the footer starts at 382. With
    // one line the sum is negative and the top stays.
    const Rect box{kNotesBox.left + dx, kNotesBox.top + dy - footerRoom, kNotesBox.right + dx,
                   kNotesBox.bottom + dy + lower};
    {
        // The braces end this painter before dc draws the text, as Qt allows only one active
        // painter on an image at a time.
        QPainter painter(&dc.image());
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath panel;
        panel.addRoundedRect(
            QRectF(box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1), 10, 10);
        // Filled before the outline is drawn, so the fill does not cover the inner half of the
        // border.
        painter.fillPath(panel, QColor(24, 30, 52, 225));
        painter.setPen(QPen(QColor(210, 190, 140), 2));
        painter.drawPath(panel);
    }
    dc.setBackgroundMode(BackgroundMode::Transparent);
    int top = box.top + 9;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Rect line{box.left + 8, top, box.right - 8, top + 20};
        dc.setFont(fittingFont(lines_[i], i == 0 ? 12 : 13, line.width()));
        dc.setTextColour(i == 0 ? kNotesText : kNotesHighlight);
        dc.drawText(lines_[i], line, TextAlign::Centre);
        top += 24;
    }
    if (!footer_.empty()) {
        // Measured up from the bottom, while the lines above are measured down from the top;
        // footerRoom keeps them apart.
        const Rect line{box.left + 8, box.bottom - 26, box.right - 8, box.bottom - 6};
        dc.setFont(fittingFont(footer_, 12, line.width()));
        dc.setTextColour(kFooterText);
        dc.drawText(footer_, line, TextAlign::Centre);
    }
}

// Records run to six-figure hours and eight-figure moves: a long note gets a
// smaller size rather than losing its ends.
QFont CompletionNotes::fittingFont(const std::string& text, int pixelSize, int width) {
    // The stored strings are UTF-8, so they are decoded before measuring; the width must count
    // characters, not bytes.
    const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
    QFont font = PanelText::font(pixelSize);
    // Tries one pixel less each time: a footer starting at 12 can go down to 7, and text that
    // already fits keeps its size.
    while (pixelSize > kSmallestNoteSize && QFontMetrics(font).horizontalAdvance(line) > width)
        font = PanelText::font(--pixelSize);
    return font;
}
