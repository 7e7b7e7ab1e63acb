#include "game/GameReadouts.h"

#include "app/AppFrame.h"
#include "app/PanelText.h"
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

QString clockText(int seconds) {
    return QString::fromStdString(PanelText::clock(seconds));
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

QString GameReadouts::notice(const Shown& shown) const {
    if (shown.session.paused)
        return QStringLiteral("Paused. Press P or click the board to go on.");
    if (shown.solved) {
        QStringList lines{QStringLiteral("Level solved in %1 moves, time %2.")
                              .arg(shown.moves)
                              .arg(clockText(shown.session.seconds))};
        if (shown.notes)
            for (const std::string& line : *shown.notes)
                lines << QString::fromStdString(line);
        lines << QStringLiteral("Click the board or press Return for the next level.");
        return lines.join(QLatin1Char(' '));
    }
    if (shown.session.waitingForStart)
        return QStringLiteral("Click the board or press Return to start the level.");
    if (shown.session.hintLit)
        return hint_;
    return {};
}

QString GameReadouts::boardText(const Shown& shown, bool pattern) {
    const Puzzle* board = shown.board;
    if (!board || !shown.cursorShown || !shown.session.inPlay || !board->isBoardCell(shown.cursor))
        return QStringLiteral("Board");
    const QString cell = cellText(*board, shown.cursor, pattern);
    return shown.tileTaken ? QStringLiteral("Board, taken: ") + cell
                           : QStringLiteral("Board: ") + cell;
}

void GameReadouts::update(AppFrame& frame, const Shown& shown) const {
    const LevelEntry* entry = shown.session.hasLevel ? shown.session.entry : nullptr;
    if (!entry) {
        clear(frame);
        return;
    }
    const std::array<Rect, 5> areas = StatusPanel::lineAreas();
    const std::array<QString, 5> texts{
        QStringLiteral("Level name: %1").arg(QString::fromUtf8(entry->name)),
        QStringLiteral("Level: %1").arg(QString::fromUtf8(entry->label)),
        QStringLiteral("Moves: %1").arg(shown.moves),
        QStringLiteral("Correct: %1%").arg(shown.percent),
        QStringLiteral("Time: %1").arg(clockText(shown.session.seconds)),
    };
    for (size_t i = 0; i < texts.size(); ++i)
        frame.setReadout(kName + int(i), ReadoutRole::Text, areas[i], texts[i]);
    frame.setReadout(kNotice, ReadoutRole::Notice, shown.boardArea, notice(shown));
    const bool pattern = entry->background == 0;
    frame.setReadout(kBoard, ReadoutRole::Board, shown.boardArea, boardText(shown, pattern));
    const bool cursor = shown.cursorShown && shown.session.inPlay;
    frame.focusReadout(cursor ? kBoard : -1);
}

void GameReadouts::clear(AppFrame& frame) const {
    frame.clearReadouts();
}
