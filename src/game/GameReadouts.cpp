#include "game/GameReadouts.h"

#include "app/AppFrame.h"
#include "game/PuzzleView.h"
#include "game/StatusPanel.h"
#include "puzzle/Puzzle.h"

#include <QStringList>
#include <array>

namespace {
// By colour, as the pattern tables number them, with the symbol of its mark.
constexpr std::array<const char*, 5> kColours{"red", "green", "magenta", "blue", "yellow"};
constexpr std::array<const char*, 5> kSymbols{"disc", "plus", "cross", "frame", "triangle"};

QString rowAndColumn(const Puzzle& board, CellPos cell) {
    return QStringLiteral("row %1, column %2").arg(board.rows() - cell.row).arg(cell.column + 1);
}

Rect boardArea(const PuzzleView& view) {
    const Point o = view.boardOrigin();
    return {o.x, o.y, o.x + PuzzleView::kBoardSize, o.y + PuzzleView::kBoardSize};
}
} // namespace

QString GameReadouts::cellText(const Puzzle& board, CellPos cell, bool pattern) {
    QString text = rowAndColumn(board, cell);
    text[0] = text[0].toUpper();
    const Tile* tile = board.tileAt(cell);
    if (!tile)
        return text + QStringLiteral(": empty");
    if (pattern && tile->id() >= 0 && size_t(tile->id()) < kColours.size())
        return text + QStringLiteral(": %1, %2")
                          .arg(QLatin1String(kColours[size_t(tile->id())]),
                               QLatin1String(kSymbols[size_t(tile->id())]));
    if (!pattern && tile->homeCell() == cell)
        return text + QStringLiteral(": in place");
    return text;
}

void GameReadouts::setHint(const Puzzle& board, std::span<const CellPos> line) {
    hint_.clear();
    if (line.empty())
        return;
    hint_ = QStringLiteral("Hint: reverse the line from %1 to %2.")
                .arg(rowAndColumn(board, line.front()), rowAndColumn(board, line.back()));
}

QString GameReadouts::notice(const PuzzleView& view) const {
    if (view.isPaused())
        return QStringLiteral("Paused. Press P or click the board to go on.");
    if (view.isSolved()) {
        QStringList lines{
            QStringLiteral("Level solved in %1 moves, time %2.")
                .arg(view.moveCount())
                .arg(QString::fromStdString(PuzzleView::formatClock(view.elapsedSeconds())))};
        for (const std::string& line : view.completionNotes())
            lines << QString::fromStdString(line);
        lines << QStringLiteral("Click the board or press Return for the next level.");
        return lines.join(QLatin1Char(' '));
    }
    if (view.isWaitingForStart())
        return QStringLiteral("Click the board or press Return to start the level.");
    if (view.isHintLit())
        return hint_;
    return {};
}

QString GameReadouts::boardText(const PuzzleView& view, bool pattern) {
    const Puzzle* board = view.puzzle();
    if (!board || !view.isCursorShown() || !view.levelInPlay() ||
        !board->isBoardCell(view.cursorCell()))
        return QStringLiteral("Board");
    const QString cell = cellText(*board, view.cursorCell(), pattern);
    return view.isTileTaken() ? QStringLiteral("Board, taken: ") + cell
                              : QStringLiteral("Board: ") + cell;
}

void GameReadouts::update(AppFrame& frame, const PuzzleView& view) const {
    const LevelEntry* entry = view.level() ? view.currentEntry() : nullptr;
    if (!entry) {
        clear(frame);
        return;
    }
    const std::array<Rect, 5> areas = StatusPanel::lineAreas();
    const std::array<QString, 5> texts{
        QStringLiteral("Level name: %1").arg(QString::fromUtf8(entry->name)),
        QStringLiteral("Level: %1").arg(QString::fromUtf8(entry->label)),
        QStringLiteral("Moves: %1").arg(view.moveCount()),
        QStringLiteral("Correct: %1%").arg(view.percentCorrect()),
        QStringLiteral("Time: %1")
            .arg(QString::fromStdString(PuzzleView::formatClock(view.elapsedSeconds()))),
    };
    for (size_t i = 0; i < texts.size(); ++i)
        frame.setReadout(kName + int(i), ReadoutRole::Text, areas[i], texts[i]);
    frame.setReadout(kNotice, ReadoutRole::Notice, boardArea(view), notice(view));
    const bool pattern = entry->background == 0;
    frame.setReadout(kBoard, ReadoutRole::Board, boardArea(view), boardText(view, pattern));
    const bool cursor = view.isCursorShown() && view.levelInPlay();
    frame.focusReadout(cursor ? kBoard : -1);
}

void GameReadouts::clear(AppFrame& frame) const {
    frame.clearReadouts();
}
