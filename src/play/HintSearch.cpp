/*
 * Runs a depth-first search over line reversals on a light copy of the board's ids. find first
 * replays the way home to learn the hash of each position on it and the step where it is solved,
 * which gives an answer to beat. explore then reverses each line in turn, looks the result up
 * among those positions and goes deeper while a shorter answer is still possible. All depths share
 * one Arrangement, so each reversal is taken back before the next line is tried.
 */
#include "play/HintSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace {

// Spreads small cell numbers over all 64 bits without collisions, so that neighbouring cells get
// unrelated weights.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct Line {
    Move move;
    std::vector<int> cells; // cell indices in line order
};

// The ids on the board, with a hash and the count of cells not yet right,
// both kept up to date as lines are reversed.
class Arrangement {
  public:
    explicit Arrangement(const Puzzle& board) {
        const int count = board.columns() * board.rows();
        ids_.assign(size_t(count), -1);
        expected_.assign(size_t(count), -1);
        weights_.resize(size_t(count));
        // An odd weight can be undone modulo 2^64, so two different ids in one cell never give the
        // same term.
        for (int i = 0; i < count; ++i)
            weights_[size_t(i)] = mix(std::uint64_t(i)) | 1;
        for (int i = 0; i < count; ++i) {
            const CellPos cell{i % board.columns(), i / board.columns()};
            if (const Tile* tile = board.tileAt(cell)) {
                ids_[size_t(i)] = tile->id();
                expected_[size_t(i)] = board.expectedId(cell);
            }
            // A cell without a tile holds -1 in both lists: it counts as right, yet still has its
            // term in the hash.
            hash_ += term(i, ids_[size_t(i)]);
            wrong_ += ids_[size_t(i)] != expected_[size_t(i)] ? 1 : 0;
        }
    }
    void reverse(const Line& line) {
        const std::vector<int>& c = line.cells;
        // Four cells swap 0 with 3 and 1 with 2; with an odd count the middle one stays.
        for (size_t a = 0, b = c.size() - 1; a < b; ++a, --b)
            swapCells(c[a], c[b]);
    }
    bool solved() const { return wrong_ == 0; }
    std::uint64_t hash() const { return hash_; }

  private:
    // A cell holding an id, as a term of the hash: a sum, so a swap costs little.
    std::uint64_t term(int cell, int id) const {
        // The -1 of an empty cell becomes 1 and id 0 becomes 2, so neither drops out of the sum
        // through a factor of zero.
        return weights_[size_t(cell)] * std::uint64_t(std::int64_t(id) + 2);
    }
    void swapCells(int a, int b) {
        if (ids_[size_t(a)] == ids_[size_t(b)])
            return; // tiles of one colour: nothing changes
        // Both cells must leave the hash and the count before the swap, while their old ids are
        // still there to work the terms out from.
        forget(a);
        forget(b);
        std::swap(ids_[size_t(a)], ids_[size_t(b)]);
        learn(a);
        learn(b);
    }
    void forget(int i) {
        hash_ -= term(i, ids_[size_t(i)]);
        wrong_ -= ids_[size_t(i)] != expected_[size_t(i)] ? 1 : 0;
    }
    void learn(int i) {
        hash_ += term(i, ids_[size_t(i)]);
        wrong_ += ids_[size_t(i)] != expected_[size_t(i)] ? 1 : 0;
    }

    std::vector<int> ids_;
    std::vector<int> expected_;
    std::vector<std::uint64_t> weights_;
    std::uint64_t hash_ = 0;
    int wrong_ = 0;
};

Line lineOf(const Puzzle& board, const Move& move) {
    std::array<CellPos, 1000> cells{};
    int count = 0;
    board.getLine(move.cell, move.axis, cells, count);
    Line line{move, {}};
    for (int k = 0; k < count; ++k)
        line.cells.push_back(cells[size_t(k)].row * board.columns() + cells[size_t(k)].column);
    return line;
}

// Every line of the board once, named by its first cell.
std::vector<Line> allLines(const Puzzle& board) {
    std::vector<Line> lines;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            if (!board.isBoardCell({c, r}))
                continue;
            for (Direction axis = Directions::Up; axis <= Directions::DownRight; ++axis) {
                Line line = lineOf(board, {{c, r}, axis});
                const int first = r * board.columns() + c;
                // A line is met from each of its cells and kept only from the first; reversing a
                // single cell would change nothing.
                if (line.cells.size() > 1 && line.cells.front() == first)
                    lines.push_back(std::move(line));
            }
        }
    }
    return lines;
}

struct Search {
    const std::vector<Line>& lines;
    const std::unordered_map<std::uint64_t, int>& onTheWay; // hash -> furthest step
    int goal;                                               // step of the way that is solved
    int depth;
    HintSearch::Result best;

    void offer(int length, const Move& first) {
        // On a tie the earlier answer stays, so the way home wins over a detour of equal length.
        if (length < best.length) {
            best.length = length;
            best.move = first;
        }
    }
    void explore(Arrangement& here, int made, const Move* first, int lastLine) {
        for (int i = 0; i < int(lines.size()); ++i) {
            if (i == lastLine)
                continue; // a line reversed twice in a row goes nowhere
            const Line& line = lines[size_t(i)];
            here.reverse(line);
            const Move& start = first ? *first : line.move;
            if (here.solved()) {
                offer(made + 1, start);
            } else if (auto it = onTheWay.find(here.hash()); it != onTheWay.end()) {
                // The rest of the way follows the moves made: reaching step 7 of a way solved at
                // step 10 with a second move gives 1 + 1 + 10 - 7 = 5.
                offer(made + 1 + goal - it->second, start);
            }
            // The next depth can offer made + 2 at the least, so it is entered only if that beats
            // the best. Depth 3 lets made 0 and 1 go deeper, but not 2.
            if (made + 2 <= depth && made + 2 < best.length)
                explore(here, made + 1, &start, i);
            here.reverse(line);
        }
    }
};

} // namespace

// 24 lines at depth 3 mean at most 24 * 23 * 23 = 12696 full sequences; 25 lines at depth 2 mean
// 25 * 24 = 600.
int HintSearch::depthFor(int lineCount) {
    return lineCount <= kLinesForFullDepth ? kMaxDepth : 2;
}

HintSearch::Result HintSearch::find(const Puzzle& board, const std::vector<Move>& wayHome) {
    Arrangement here(board);
    if (here.solved())
        return {};
    // The positions along the way home, by hash.
    std::vector<std::uint64_t> hashes{here.hash()};
    // Entry i of both lists describes the board after i moves, so they are one longer than
    // wayHome.
    std::vector<bool> solved{false};
    {
        Arrangement walk = here;
        for (const Move& move : wayHome) {
            walk.reverse(lineOf(board, move));
            hashes.push_back(walk.hash());
            solved.push_back(walk.solved());
        }
    }
    // Where the way passes this very arrangement again, it can start from there.
    int from = 0;
    // The latest repeat wins: if step 4 equals the start, the first four moves were a loop and the
    // way begins at wayHome[4].
    for (int i = int(hashes.size()) - 1; i > 0; --i) {
        if (hashes[size_t(i)] == hashes[0]) {
            from = i;
            break;
        }
    }
    int goal = -1;
    for (int i = from; i < int(solved.size()); ++i) {
        if (solved[size_t(i)]) {
            goal = i;
            break;
        }
    }
    Result best;
    // Longer than any real answer, so the search's first find replaces it when the way reaches no
    // solved board.
    best.length = 1 << 30;
    std::unordered_map<std::uint64_t, int> onTheWay;
    if (goal >= 0) {
        best = {wayHome[size_t(from)], goal - from};
        // A position passed twice keeps its later step, which leaves fewer moves to make.
        for (int i = from + 1; i <= goal; ++i)
            onTheWay[hashes[size_t(i)]] = i;
    }
    const std::vector<Line> lines = allLines(board);
    Search search{lines, onTheWay, goal, depthFor(int(lines.size())), best};
    search.explore(here, 0, nullptr, -1);
    return search.best.move ? search.best : Result{};
}
