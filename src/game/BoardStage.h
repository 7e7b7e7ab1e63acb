#pragma once
// The board as the game screen shows it: the painter's art at the board's
// place in the window, how bright it stands (fading in, dimmed under a press,
// a lit line), and the move in flight. It holds no timer and makes no
// decision: the screen ticks it and tells it what the session did.
#include "core/Geometry.h"
#include "game/BoardFade.h"
#include "game/BoardPainter.h"
#include "game/MoveAnimation.h"
#include "play/Level.h"
#include "play/Move.h"
#include "puzzle/BoardTypes.h"

#include <array>
#include <optional>
#include <span>

class BoardInput;
class Canvas;
class Puzzle;
struct LevelEntry;

class BoardStage {
  public:
    static constexpr int kBoardSize = BoardPainter::kBoardSize;

    BoardStage();

    const BoardPainter& painter() const { return painter_; }
    BoardPainter& painter() { return painter_; }

    // Where the board stands in the window.
    Point origin() const { return painter_.origin(); }
    Rect area() const;
    bool contains(unsigned x, unsigned y) const;
    // The cell under a window pixel; none where no tile is drawn.
    CellPos cellAt(const Puzzle& board, unsigned x, unsigned y) const;
    Point cellCentre(const Puzzle& board, CellPos cell) const;

    // The entry's art cut for the board at the entry's place; false when the
    // board has no art (nothing is left drawn).
    bool setUp(const Puzzle& board, const LevelEntry& entry, bool markedPieces);
    // From dark, as the level starts.
    void startFadeIn();
    // The art cut again (the colour marks changed), as bright as it stood.
    bool cutAgain(const Puzzle& board, const LevelEntry& entry, bool markedPieces);
    // No art, at the place every level starts from.
    void clear();
    // Nothing fading, lit or flying.
    void stopAll();

    // Fading in as a level starts: a step each tick until fully bright.
    float brightness() const { return fade_.brightness(); }
    bool isFadedIn() const { return fade_.brightness() >= 1.0f; }
    void fadeInStep(bool animated);

    // A press dims the board and a release brightens it; true when the
    // ticks must start.
    bool dim(bool dim, bool animated);
    bool isPressFading() const { return fade_.isPressFading(); }
    // A tick of the press dim; the chosen move's line stays lit. True when
    // the dim has come to rest.
    bool pressStep(const Level& level, const std::optional<Move>& chosen);
    // Bright at once; true when a press dim was running.
    bool brightenAtOnce();
    // Every tile opaque, unless a press dims the board.
    void brightenUnlessPressed();
    // The hint's line lit on the dimmed board.
    void lightHint(std::span<const CellPos> line);

    // A move the rules made, flown from the mirrored cells of its line.
    void fly(const Puzzle& board, std::span<const CellPos> line, int steps, bool animated);
    // One step further; false once the tiles have arrived.
    bool flightStep(int steps) { return flight_.step(steps); }
    void land() { flight_.stop(painter_); }
    bool isFlying() const { return flight_.isRunning(); }

    // The tiles where they stand, then what lies over them: the keyboard's
    // cursor where it is shown, the pressed tile's arrows and the flight.
    void drawBoard(Canvas& dc, const Puzzle& board) const { painter_.draw(dc, board); }
    void drawCursor(Canvas& dc, const Puzzle& board, const BoardInput& input);
    void drawFeedback(Canvas& dc, const Puzzle* board, const BoardInput& input) const;

  private:
    static Point originFor(const LevelEntry& entry);
    void light(std::span<const CellPos> cells);

    BoardPainter painter_;
    BoardFade fade_;
    MoveAnimation flight_;
    // The line a drag, a taken tile or a move lights; it outlives the event that named it.
    std::array<CellPos, Level::kLineCapacity> line_{};
    int lineCount_ = 0;
};
