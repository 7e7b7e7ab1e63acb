#pragma once
// What a screen reader finds on the game screen, told to the frame as
// readouts: the status (level name, level, moves, per cent, clock), a notice
// (paused, solved, waiting for the start, the lit hint) and the board, whose
// text names the keyboard cursor's cell and which has the reader's focus while
// the cursor shows. The frame passes on only what changed.
#include "core/Geometry.h"
#include "puzzle/BoardTypes.h"
#include "session/SessionView.h"

#include <QCoreApplication>
#include <QString>
#include <span>
#include <string>
#include <vector>

class AppFrame;
class Puzzle;

class GameReadouts {
    Q_DECLARE_TR_FUNCTIONS(GameReadouts)
  public:
    enum Id { kName = 1, kLabel, kMoves, kPercent, kTime, kNotice, kBoard };

    // What the game screen shows at one moment.
    struct Shown {
        SessionView session;
        int moves = 0; // the status's figures: a move in flight counts once it lands
        int percent = 0;
        bool solved = false; // and the solving move has landed
        const Puzzle* board = nullptr;
        Rect boardArea;
        const std::vector<std::string>* notes = nullptr; // the completion picture's
        CellPos cursor;
        bool cursorShown = false;
        bool tileTaken = false;
    };

    void update(AppFrame& frame, const Shown& shown) const;
    void clear(AppFrame& frame) const;
    // The lit hint's line, told until it goes out.
    void setHint(const Puzzle& board, std::span<const CellPos> line);
    void clearHint() { hint_.clear(); }

    // "Row 2, column 5" counted from the top left, and on pattern levels the
    // tile's colour and the symbol that marks it: "Row 2, column 5: red, disc".
    static QString cellText(const Puzzle& board, CellPos cell, bool pattern);

  private:
    QString notice(const Shown& shown) const;
    static QString boardText(const Shown& shown, bool pattern);

    QString hint_;
};
