/*
 * Carries a level from an untouched board to a solved one. create supplies the board,
 * beginScramble or resume prepares the set-up, and repeated calls of scrambleStep lead to
 * WaitingForStart, from where start opens play. Scramble, play, undo and redo all change the board
 * through reverse, which is its own inverse: making the same move again takes it back. The
 * scramble and the history therefore hold enough to find the way home, and judge follows the
 * changes to refresh the per cent and to notice the solve.
 */
#include "play/Level.h"

#include "core/GameRandom.h"
#include "play/HintSearch.h"
#include "puzzle/HexPuzzle.h"
#include "puzzle/TileShape.h"
#include "puzzle/TrianglePuzzle.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
// A scramble that ends on a solved board goes on; boards that every move
// leaves solved cannot exist with the pattern tables, but the loop stays bounded.
constexpr int kMaxExtraScrambles = 1000;
} // namespace

std::unique_ptr<Puzzle> Level::makeBoard(int shape) {
    switch (shape) {
    case 0:
        return std::make_unique<TrianglePuzzle>();
    case 2:
        return std::make_unique<HexPuzzle>();
    default:
        return std::make_unique<Puzzle>();
    }
}

std::unique_ptr<Level> Level::create(const LevelEntry& entry, std::unique_ptr<Level> spare) {
    if (entry.shape < 0 || entry.shape > 2)
        return nullptr;
    const int n = gridParameter(entry.shape, entry.tileSize);
    if (n == 0)
        return nullptr;
    // The new level takes the board out of the spare, which is then destroyed without one; the
    // scramble, history and clock start afresh.
    if (spare && spare->hasBoardOf(entry)) {
        spare->board_->returnHome();
        return std::unique_ptr<Level>(new Level(entry, std::move(spare->board_)));
    }
    std::unique_ptr<Puzzle> board = makeBoard(entry.shape);
    if (entry.background == 0)
        board->selectPattern(n);
    const int edge = TileShape::boxEdge(board->shapeKind(), entry.tileSize);
    if (!board->createCells(n, edge, edge))
        return nullptr;
    return std::unique_ptr<Level>(new Level(entry, std::move(board)));
}

Level::Level(const LevelEntry& entry, std::unique_ptr<Puzzle> board)
    : entry_(entry), board_(std::move(board)) {
    judge();
}

// Picture backgrounds share a board, so 3 can follow 5, but a pattern board (0) only serves
// another pattern level.
bool Level::hasBoardOf(const LevelEntry& entry) const {
    return board_ && entry.shape == entry_.shape && entry.tileSize == entry_.tileSize &&
           (entry.background == 0) == (entry_.background == 0);
}

void Level::beginScramble(int count) {
    ownRandom_.reset();
    // Read before the first draw, so that the state recorded is the one the whole scramble starts
    // from.
    scrambleSeed_ = GameRandom::shared().state();
    scrambleCount_ = std::max(0, count);
    phase_ = Phase::SettingUp;
    scrambleLeft_ = std::max(0, count);
    // The set-up's ticks record a move each; the room is made before they run.
    scramble_.reserve(scramble_.size() + size_t(scrambleLeft_));
}

void Level::beginScramble(int count, std::uint32_t seed) {
    // This call must come first: it clears ownRandom_ and notes the shared generator's state, and
    // the next two lines replace both.
    beginScramble(count);
    ownRandom_.emplace(seed);
    scrambleSeed_ = ownRandom_->state();
}

bool Level::resume(std::span<const int> layout, int seconds, int moves, const std::string& history,
                   const std::string& scramble) {
    // A layout that is refused ends the resume before any of the level's own fields change.
    if (!board_->restoreLayout(layout))
        return false;
    phase_ = Phase::SettingUp;
    scrambleLeft_ = 0;
    seconds_ = std::max(0, seconds);
    const int counted = std::max(0, moves);
    // An empty span asks lineOf for the count alone. Each move that passes has a line, so
    // canonical below has a value to give.
    const auto isMove = [this](const Move& m) { return lineOf(m, std::span<CellPos>()) > 0; };
    auto saved = History::fromText(history, isMove);
    // A history longer than the moves counted cannot have led here.
    if (saved && saved->depth() <= counted) {
        for (const Move& move : saved->moves())
            history_.record(*canonical(move));
    }
    // With 30 moves counted and 12 in the history, 18 stay here: moveCount says 30 at once, and 29
    // after an undo.
    movesBefore_ = counted - history_.depth();
    const auto scrambled = History::fromText(scramble, isMove);
    if (scrambled) {
        for (const Move& move : scrambled->moves())
            scramble_.push_back(*canonical(move));
    }
    wayKnown_ = scrambled && leadsHome(wayHome());
    // Noted before the solved board below sets wayKnown_ again, since this flag speaks of the
    // saved path and not of the new scramble.
    savedPathHeld_ = wayKnown_;
    // Undo may only walk a path that really led here.
    if (!wayKnown_)
        forgetPath(counted);
    // A solved board is scrambled again from where it stands: that scramble
    // alone is the way home, whatever led to the board.
    if (board_->checkSolved(nullptr)) {
        forgetPath(counted);
        wayKnown_ = true;
    }
    judge();
    return true;
}

void Level::forgetPath(int counted) {
    history_ = History();
    scramble_.clear();
    movesBefore_ = counted;
}

// Tries the moves on the real board, then takes them back last first, so the arrangement ends as
// it began. percent_ is not touched.
bool Level::leadsHome(const std::vector<Move>& moves) {
    for (const Move& move : moves)
        reverse(move);
    const bool home = board_->checkSolved(nullptr);
    for (auto it = moves.rbegin(); it != moves.rend(); ++it)
        reverse(*it);
    return home;
}

std::optional<Move> Level::canonical(const Move& move) const {
    std::array<CellPos, kLineCapacity> cells;
    if (lineOf(move, cells) == 0)
        return std::nullopt;
    return Move{cells[0], move.axis};
}

// Works as a stack: a move equal to the one on top removes it. Scramble A, B, C and history C, D
// leave A, B, D, returned as D, B, A. Equal moves are recognised only because recorded moves name
// their line by its first cell. Moves that could be redone are left out.
std::vector<Move> Level::wayHome() const {
    std::vector<Move> way;
    const auto take = [&way](const Move& move) {
        if (!way.empty() && way.back() == move)
            way.pop_back();
        else
            way.push_back(move);
    };
    for (const Move& move : scramble_)
        take(move);
    for (int i = 0; i < history_.depth(); ++i)
        take(history_.moves()[size_t(i)]);
    std::reverse(way.begin(), way.end());
    return way;
}

std::optional<Move> Level::hint() {
    if (!canHint())
        return std::nullopt;
    // The help counts from the asking, whatever the search returns.
    assisted_ = true;
    return HintSearch::find(*board_, wayHome()).move;
}

std::string Level::scrambleText() const {
    std::string text;
    for (const Move& move : scramble_) {
        if (!text.empty())
            text += ';';
        text += move.toText();
    }
    return text;
}

void Level::scrambleStep() {
    if (phase_ != Phase::SettingUp)
        return;
    // Each call makes one move at most, and the change of phase takes a call of its own: a count
    // of 3 needs at least four calls. Whether the board is solved matters only once the count is
    // used up.
    if (scrambleLeft_ > 0) {
        randomMove();
        --scrambleLeft_;
    } else if (board_->checkSolved(nullptr) && extraScrambles_ < kMaxExtraScrambles) {
        randomMove();
        ++extraScrambles_;
    } else {
        phase_ = Phase::WaitingForStart;
    }
    judge();
}

void Level::start() {
    if (phase_ == Phase::WaitingForStart)
        phase_ = Phase::Playing;
}

// The seed's draw order: a direction to start from, then the column, then the row.
void Level::randomMove() {
    const int columns = board_->columns();
    const int rows = board_->rows();
    if (columns <= 0 || rows <= 0)
        return;
    GameRandom& random = ownRandom_ ? *ownRandom_ : GameRandom::shared();
    const int first = random.next() % 8;
    // Braces evaluate from left to right, so the column is drawn before the row; as function
    // arguments the two draws could come in either order, and a seed would not fix the board.
    const CellPos cell{random.next() % columns, random.next() % rows};
    const NeighbourFlags flags = board_->getNeighbours(cell);
    // The search begins one past the drawn direction: 6 tries 7, 0, 1 and on to 5. Changing this
    // order would change the board that a seed gives.
    for (int k = 1; k < 8; ++k) {
        const int d = (first + k) % 8;
        if (flags[size_t(d)] == 0)
            continue;
        if (const auto made = reverse(Move::along(cell, d)))
            scramble_.push_back(*made);
        return;
    }
}

std::optional<Move> Level::moveBetween(CellPos pressed, CellPos dragged) const {
    if (!acceptsPlay() || !board_->tileAt(pressed) || !board_->tileAt(dragged))
        return std::nullopt;
    const Direction d = board_->directionBetween(pressed, dragged);
    if (d == Directions::None)
        return std::nullopt;
    // Named by the line's first cell, so two drags along one line give the same move wherever they
    // were pressed.
    return canonical(Move::along(pressed, d));
}

int Level::lineOf(const Move& move, std::span<CellPos> out) const {
    if (!board_->isBoardCell(move.cell) || move.axis < Directions::Up ||
        move.axis > Directions::DownRight)
        return 0;
    int count = 0;
    // A caller's buffer that holds any line takes it directly: moves and the
    // hint search come here thousands of times.
    if (out.size() >= size_t(kLineCapacity)) {
        board_->getLine(move.cell, move.axis, out, count);
        return count;
    }
    std::array<CellPos, kLineCapacity> cells;
    board_->getLine(move.cell, move.axis, cells, count);
    // A short buffer gets only the cells that fit, yet the count returned is that of the whole
    // line.
    std::copy_n(cells.begin(), std::min(size_t(count), out.size()), out.begin());
    return count;
}

std::optional<Move> Level::reverse(const Move& move) {
    std::array<CellPos, kLineCapacity> cells;
    const int n = lineOf(move, cells);
    if (n == 0)
        return std::nullopt;
    std::array<Tile*, kLineCapacity> tiles; // the first n are written before they are read
    // All tiles are read before one is placed, since placing overwrites cells still to be read.
    // With four cells the tile of cell 0 goes to cell 3, that of 1 to 2.
    for (int j = 0; j < n; ++j)
        tiles[size_t(j)] = board_->tileAt(cells[size_t(j)]);
    for (int j = 0; j < n; ++j)
        board_->placeTile(tiles[size_t(j)], cells[size_t(n - 1 - j)]);
    return Move{cells[0], move.axis};
}

bool Level::play(const Move& move) {
    if (!acceptsPlay())
        return false;
    const auto made = reverse(move);
    if (!made)
        return false;
    // Recorded before judge, which may end play; from then on acceptsPlay refuses moves, undo and
    // redo.
    history_.record(*made);
    judge();
    return true;
}

std::optional<Move> Level::undo() {
    if (!canUndo())
        return std::nullopt;
    const auto move = history_.undo();
    // Reversing the line once more restores it, so undo and redo differ only in which way the
    // history steps.
    reverse(*move);
    judge();
    return move;
}

std::optional<Move> Level::redo() {
    if (!canRedo())
        return std::nullopt;
    const auto move = history_.redo();
    reverse(*move);
    judge();
    return move;
}

void Level::judge() {
    const bool solved = board_->checkSolved(&percent_);
    // Only play can end in Solved; a board that happens to be solved during the scramble just
    // changes the per cent.
    if (solved && phase_ == Phase::Playing) {
        phase_ = Phase::Solved;
        paused_ = false;
    }
}

void Level::setPaused(bool on) {
    // Outside play a request to pause leaves the level unpaused.
    paused_ = on && phase_ == Phase::Playing;
}

void Level::tickClock() {
    // The count stops at INT_MAX, as one more would overflow.
    if (clockRuns() && seconds_ < INT_MAX)
        ++seconds_;
}

int Level::moveCount() const {
    // Added in a wider type, because a resumed count may already be near INT_MAX; the sum is then
    // capped.
    const long long count = (long long)movesBefore_ + history_.depth();
    return count > INT_MAX ? INT_MAX : int(count);
}

std::vector<int> Level::layout() const {
    std::vector<int> cells(size_t(board_->columns()) * size_t(board_->rows()), -1);
    board_->exportLayout(cells.data(), int(cells.size()));
    return cells;
}

bool Level::restart() {
    if (!canRestart())
        return false;
    board_->returnHome();
    // The scramble is made in its recorded order from home, the reverse of how wayHome takes it
    // back.
    for (const Move& move : scramble_)
        reverse(move);
    history_ = History();
    movesBefore_ = 0;
    judge();
    return true;
}
