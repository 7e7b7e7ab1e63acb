/*
 * Turns one snapshot of the game screen into texts for a screen reader and hands them to the
 * frame. update() sends five status lines, a notice and the board's text, then sets the reader's
 * focus; without a level it clears the readouts instead. The hint is the one thing kept between
 * calls: setHint() words it once, and notice() gives it out only while the session says it is lit
 * and no other state comes first.
 */
#include "game/GameReadouts.h"

#include "app/AppFrame.h"
#include "app/PanelText.h"
#include "game/StatusPanel.h"
#include "puzzle/Puzzle.h"

#include <QStringList>
#include <array>

namespace {
// By colour, as the pattern tables number them, with the symbol of its mark.
constexpr std::array<const char*, 5> kColours{
    QT_TRANSLATE_NOOP("GameReadouts", "red"), QT_TRANSLATE_NOOP("GameReadouts", "green"),
    QT_TRANSLATE_NOOP("GameReadouts", "magenta"), QT_TRANSLATE_NOOP("GameReadouts", "blue"),
    QT_TRANSLATE_NOOP("GameReadouts", "yellow")};
// Both tables are indexed by the same tile id, so their entries must stay in step: id 0 reads
// "red, disc".
constexpr std::array<const char*, 5> kSymbols{
    QT_TRANSLATE_NOOP("GameReadouts", "disc"), QT_TRANSLATE_NOOP("GameReadouts", "plus"),
    QT_TRANSLATE_NOOP("GameReadouts", "cross"), QT_TRANSLATE_NOOP("GameReadouts", "frame"),
    QT_TRANSLATE_NOOP("GameReadouts", "triangle")};

QString words(const char* text) {
    return QCoreApplication::translate("GameReadouts", text);
}

// Rows counted from the bottom, columns from the left, from 1.
int rowOf(const Puzzle& board, CellPos cell) {
    // On a board of 8 rows, stored row 0 is read as row 8 and stored row 7 as row 1.
    return board.rows() - cell.row;
}

QString clockText(int seconds) {
    return QString::fromStdString(PanelText::clock(seconds));
}
} // namespace

QString GameReadouts::cellText(const Puzzle& board, CellPos cell, bool pattern) {
    const int row = rowOf(board, cell);
    const int column = cell.column + 1;
    const Tile* tile = board.tileAt(cell);
    if (!tile)
        return tr("Row %1, column %2: empty").arg(row).arg(column);
    // An id outside the tables falls through to the plain row and column, as a pattern level is
    // never told "in place".
    if (pattern && tile->id() >= 0 && size_t(tile->id()) < kColours.size())
        //: %3 is the tile's colour, %4 the symbol that marks it: "red, disc".
        return tr("Row %1, column %2: %3, %4")
            .arg(row)
            .arg(column)
            .arg(words(kColours[size_t(tile->id())]), words(kSymbols[size_t(tile->id())]));
    if (!pattern && tile->homeCell() == cell)
        return tr("Row %1, column %2: in place").arg(row).arg(column);
    return tr("Row %1, column %2").arg(row).arg(column);
}

void GameReadouts::setHint(const Puzzle& board, std::span<const CellPos> line) {
    hint_.clear();
    if (line.empty())
        return;
    hint_ = tr("Hint: reverse the line from row %1, column %2 to row %3, column %4.")
                .arg(rowOf(board, line.front()))
                .arg(line.front().column + 1)
                .arg(rowOf(board, line.back()))
                .arg(line.back().column + 1);
}

// The first state that holds gives the text, so a pause hides the rest and a lit hint comes last.
// An empty string means there is nothing to tell.
QString GameReadouts::notice(const Shown& shown) const {
    if (shown.session.paused)
        //: P is the key.
        return tr("Paused. Press P or click the board to go on.");
    if (shown.solved) {
        QStringList lines{tr("Level solved in %n move(s), time %1.", "", shown.moves)
                              .arg(clockText(shown.session.seconds))};
        if (shown.notes)
            for (const std::string& line : *shown.notes)
                lines << QString::fromStdString(line);
        //: Return is the key.
        lines << tr("Click the board or press Return for the next level.");
        return lines.join(QLatin1Char(' '));
    }
    if (shown.session.waitingForStart)
        return tr("Click the board or press Return to start the level.");
    if (shown.session.hintLit)
        return hint_;
    return {};
}

QString GameReadouts::boardText(const Shown& shown, bool pattern) {
    const Puzzle* board = shown.board;
    if (!board || !shown.cursorShown || !shown.session.inPlay || !board->isBoardCell(shown.cursor))
        return tr("Board");
    const QString cell = cellText(*board, shown.cursor, pattern);
    //: %1 is the cell under the cursor: "Row 2, column 5: in place".
    return shown.tileTaken ? tr("Board, taken: %1").arg(cell) : tr("Board: %1").arg(cell);
}

void GameReadouts::update(AppFrame& frame, const Shown& shown) const {
    const LevelEntry* entry = shown.session.hasLevel ? shown.session.entry : nullptr;
    if (!entry) {
        clear(frame);
        return;
    }
    const std::array<Rect, 5> areas = StatusPanel::lineAreas();
    const std::array<QString, 5> texts{
        tr("Level name: %1").arg(StatusPanel::nameShown(entry->name)),
        tr("Level: %1").arg(QString::fromUtf8(entry->label)),
        tr("Moves: %1").arg(shown.moves),
        //: The share of tiles in place.
        tr("Correct: %1%").arg(shown.percent),
        tr("Time: %1").arg(clockText(shown.session.seconds)),
    };
    // Texts and areas are paired by position and must follow the order of the ids: i = 0 goes out
    // as kName (1) and i = 4 as kTime (5).
    for (size_t i = 0; i < texts.size(); ++i)
        frame.setReadout(kName + int(i), ReadoutRole::Text, areas[i], texts[i]);
    frame.setReadout(kNotice, ReadoutRole::Notice, shown.boardArea, notice(shown));
    // A background of 0 means a pattern level, whose tiles are told by colour and symbol instead
    // of by home cell.
    const bool pattern = entry->background == 0;
    frame.setReadout(kBoard, ReadoutRole::Board, shown.boardArea, boardText(shown, pattern));
    // Without a visible cursor on a level in play, the focus is set to -1, which is none of the
    // readout ids.
    const bool cursor = shown.cursorShown && shown.session.inPlay;
    frame.focusReadout(cursor ? kBoard : -1);
}

void GameReadouts::clear(AppFrame& frame) const {
    frame.clearReadouts();
}
