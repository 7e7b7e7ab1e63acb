#pragma once
// The game screen's status: the level's name and label, the moves, the per
// cent in place and the clock, the small picture of the solved board, and the
// colour legend under a board of marked pieces. It is told what to show and
// keeps none of the game's state.
#include "app/PanelText.h"
#include "core/Geometry.h"
#include "platform/CanvasTextStamp.h"
#include "platform/Surface.h"
#include "puzzle/BoardTypes.h"

#include <QFont>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

class BoardPainter;
class Canvas;
class Puzzle;

class StatusPanel {
  public:
    struct Figures {
        std::string_view name;
        std::string_view label;
        int moves = 0;
        int percent = 0;
        int seconds = 0;
    };

    // Where the name, label, moves, per cent and clock are drawn, in that order.
    static std::array<Rect, 5> lineAreas();
    // Each line is drawn again from its stamp while it does not change.
    void draw(Canvas& dc, const Figures& figures);

    // The solved board, drawn once when a level is set up; the board stands at
    // origin in the window.
    void makePreview(const BoardPainter& painter, const Puzzle& board, Point origin);
    void drawPreview(Canvas& dc) const;
    const Surface& preview() const { return preview_; }

    // Whether the level on the board was painted with marked pieces.
    void setLegendMarked(bool marked) { legendMarked_ = marked; }
    bool legendMarked() const { return legendMarked_; }
    // The five Small marked pieces of the shape, in colour order, when marked.
    void drawColourLegend(Canvas& dc, const BoardPainter& painter, TileShapeKind shape) const;

    // The width of the level name's box, in pixels.
    static constexpr int kNameWidth = 178;
    // A level's name as shown: in the player's language.
    static QString nameShown(std::string_view name);
    // The name's font: the panel's, shrunk where a longer language would not
    // fit the box, down to a floor.
    static QFont nameFont(const QString& shown);

  private:
    // The name and its font, worked out once a name.
    void showName(std::string_view name);

    std::optional<std::string> nameSource_;
    std::string nameShown_;
    QFont nameShownFont_;
    QFont figureFont_ = PanelText::font(11);
    // Name, per cent, moves, label, clock.
    std::array<CanvasTextStamp, 5> stamps_;
    Surface preview_;
    Point previewOrigin_{};
    bool legendMarked_ = false;
};
