/*
 * Draws the status texts, the small picture of the solved board and the colour legend at fixed
 * places on the game screen. The text is passed in for each draw, and the translated name and its
 * fitted font are kept until the name changes. The preview is rendered once by makePreview and
 * afterwards only scaled onto the screen, with the key colour marking what stays transparent.
 */
#include "game/StatusPanel.h"

#include "app/PanelText.h"
#include "game/BoardPainter.h"
#include "platform/Blit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <cstdio>
#include <vector>

namespace {
constexpr Rect kNameRect{72, 35, 72 + StatusPanel::kNameWidth, 50};
constexpr int kNamePixels = 13;
// A long name in another language shrinks no further than this.
constexpr int kNameFloorPixels = 8;
constexpr Rect kLabelRect{403, 100, 426, 115};
constexpr Rect kMovesRect{440, 100, 478, 115};
constexpr Rect kPercentRect{492, 100, 514, 115};
constexpr Rect kTimeRect{417, 133, 504, 148};
constexpr Colour kStatusText = rgb(40, 28, 16);

constexpr Rect kPreviewBox{405, 185, 515, 295};
constexpr int kBoardSize = BoardPainter::kBoardSize;

// Under the board, where the screen's picture shows the five colours plainly.
constexpr Rect kLegendPanel{229, 428, 365, 462};
constexpr int kLegendLeft = 234;
constexpr int kLegendTop = 431;
constexpr int kLegendSpacing = 26;
constexpr Colour kPanel = rgb(14, 16, 26);
constexpr Colour kPanelEdge = rgb(70, 78, 104);

std::string formatNumber(int value) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}
} // namespace

// This order is not that of stamps_, where per cent comes second and label fourth.
std::array<Rect, 5> StatusPanel::lineAreas() {
    return {kNameRect, kLabelRect, kMovesRect, kPercentRect, kTimeRect};
}

void StatusPanel::draw(Canvas& dc, const Figures& figures) {
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(kStatusText);
    // Must come before the font is set, since it works out nameShown_ and nameShownFont_.
    showName(figures.name);
    dc.setFont(nameShownFont_);
    stamps_[0].draw(dc, nameShown_, kNameRect, TextAlign::Centre);
    dc.setFont(figureFont_);
    stamps_[1].draw(dc, formatNumber(figures.percent), kPercentRect, TextAlign::Right);
    stamps_[2].draw(dc, formatNumber(figures.moves), kMovesRect, TextAlign::Centre);
    stamps_[3].draw(dc, figures.label, kLabelRect, TextAlign::Right);
    stamps_[4].draw(dc, PanelText::clock(figures.seconds), kTimeRect, TextAlign::Centre);
}

void StatusPanel::showName(std::string_view name) {
    // The source is optional, so even an empty first name is worked out once.
    if (nameSource_ && *nameSource_ == name)
        return;
    nameSource_ = std::string(name);
    const QString shown = nameShown(name);
    nameShown_ = shown.toStdString();
    nameShownFont_ = nameFont(shown);
}

QString StatusPanel::nameShown(std::string_view name) {
    // translate needs a terminated string, which a string_view does not promise.
    const std::string source(name);
    return QCoreApplication::translate("LevelTable", source.c_str());
}

QFont StatusPanel::nameFont(const QString& shown) {
    QFont font = PanelText::font(kNamePixels);
    // Each pass measures the current size before going one smaller. A name that first fits at 11
    // pixels is measured at 13, 12 and 11. At 8 the loop ends even if the name is still too wide.
    for (int pixels = kNamePixels - 1;
         pixels >= kNameFloorPixels && QFontMetrics(font).horizontalAdvance(shown) > kNameWidth;
         --pixels)
        font.setPixelSize(pixels);
    return font;
}

// The preview is as large as the window's corner down to the board's far
// edge, so the painter draws into it at the board's own place.
void StatusPanel::makePreview(const BoardPainter& painter, const Puzzle& board, Point origin) {
    preview_.release();
    preview_ = Surface(origin.x + kBoardSize, origin.y + kBoardSize);
    previewOrigin_ = origin;
    Canvas& dc = preview_.dc();
    // What the painter leaves untouched keeps the key colour and is skipped by drawPreview.
    dc.fill({0, 0, dc.width(), dc.height()}, kKeyGreen);
    painter.drawHome(dc, board);
}

void StatusPanel::drawPreview(Canvas& dc) const {
    if (preview_.isEmpty())
        return;
    // Takes only the board's square, from its origin on, and scales it into the box of 110 by 110
    // pixels.
    transparentBlt(dc, kPreviewBox.left, kPreviewBox.top, kPreviewBox.width(), kPreviewBox.height(),
                   preview_.dc(), previewOrigin_.x, previewOrigin_.y, kBoardSize, kBoardSize,
                   kKeyGreen);
}

// So the player can learn which symbol stands for which colour.
void StatusPanel::drawColourLegend(Canvas& dc, const BoardPainter& painter,
                                   TileShapeKind shape) const {
    if (!legendMarked_)
        return;
    const std::vector<Surface>& pieces = painter.markedPieces(shape);
    // The inner fill is one pixel smaller on each side, which leaves this colour as a frame.
    dc.fill(kLegendPanel, kPanelEdge);
    dc.fill({kLegendPanel.left + 1, kLegendPanel.top + 1, kLegendPanel.right - 1,
             kLegendPanel.bottom - 1},
            kPanel);
    // The pieces stand at x 234, 260, 286, 312 and 338; the size test stops early if the painter
    // has fewer than five.
    for (int colour = 0; colour < 5 && size_t(colour) < pieces.size(); ++colour)
        pieces[size_t(colour)].drawTransparent(dc, kLegendLeft + colour * kLegendSpacing,
                                               kLegendTop, kKeyGreen);
}
