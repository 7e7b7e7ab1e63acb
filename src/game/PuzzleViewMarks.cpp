#include "game/PuzzleView.h"

namespace {
// Under the board, where the screen's picture shows the five colours plainly.
constexpr Rect kLegendPanel{229, 428, 365, 462};
constexpr int kLegendLeft = 234;
constexpr int kLegendTop = 431;
constexpr int kLegendSpacing = 26;
constexpr Colour kPanel = rgb(14, 16, 26);
constexpr Colour kPanelEdge = rgb(70, 78, 104);
} // namespace

// The five Small marked pieces of the level's shape, in colour order, so the
// player can learn which symbol stands for which colour.
void PuzzleView::drawColourLegend(Canvas& dc) const {
    const LevelEntry* entry = currentEntry();
    if (!legendMarked_ || !entry || !level_)
        return;
    const std::vector<Surface>& pieces = painter_.markedPieces(TileShapeKind(entry->shape));
    dc.fill(kLegendPanel, kPanelEdge);
    dc.fill({kLegendPanel.left + 1, kLegendPanel.top + 1, kLegendPanel.right - 1,
             kLegendPanel.bottom - 1},
            kPanel);
    for (int colour = 0; colour < 5 && size_t(colour) < pieces.size(); ++colour)
        pieces[size_t(colour)].drawTransparent(dc, kLegendLeft + colour * kLegendSpacing,
                                               kLegendTop, kKeyGreen);
}
