#pragma once
// The art of the board on screen: the masks, overlays and colour pieces of
// the three shapes, the background of the level in play with the art of each
// tile cut from it, and the drawing of the rules' board from that art, keyed
// by each tile's home index. Its own state is only what drawing needs: where
// the board stands, how opaque each cell is, and which cells are empty
// while their tiles are in flight.
#include "core/Geometry.h"
#include "game/CursorRing.h"
#include "game/TileArt.h"
#include "platform/Picture.h"
#include "platform/Surface.h"
#include "puzzle/BoardTypes.h"

#include <array>
#include <span>
#include <vector>

class Puzzle;
struct LevelEntry;

class BoardPainter {
  public:
    static constexpr int kBoardSize = 336;

    // The pictures of every shape and size, once.
    void load();
    // The background of the entry (its picture, or its pattern painted with
    // marked or plain pieces) and the art of every tile of the board cut from
    // it; every cell opaque and shown. False when the board has no art.
    bool setUp(const Puzzle& board, const LevelEntry& entry, bool markedPieces);
    // The art of every tile of the board cut from a background with a mask and
    // an overlay of the board's tile size; every cell opaque and shown.
    void cut(const Puzzle& board, const Surface& mask, const Surface& background, Picture& overlay);
    void clear();
    // The picture a level of the player's own picture (kOwnPictureBackground)
    // is cut from; drawn at the board's corner, so kBoardSize square.
    void setOwnPicture(const QImage& picture) { ownPicture_ = Picture(picture); }
    // Copies the colour piece of every coloured cell of the board's pattern
    // onto the background: pieces[firstPiece + colour], downPieces for
    // downward cells. The tiles are cut from it afterwards.
    static void paintPattern(const Puzzle& board, int firstPiece,
                             const std::vector<Surface>& pieces,
                             const std::vector<Surface>& downPieces, Surface& background);

    void setOrigin(Point origin) { origin_ = origin; }
    Point origin() const { return origin_; }
    // A cell's corner and centre in the window.
    Point cellCorner(const Puzzle& board, CellPos cell) const;
    Point cellCentre(const Puzzle& board, CellPos cell) const;

    // 1 draws a cell's tile opaque, 0 not at all; in between it is blended.
    void setAllOpacity(float value);
    void setOpacity(float value, CellPos cell); // ignored off the grid
    float opacity(CellPos cell) const;          // 0 off the grid
    // Cells drawn empty while their tiles travel, until showAllCells.
    void hideCells(std::span<const CellPos> cells);
    void showAllCells();

    // Every tile of the board where it stands, bottom row first and left to
    // right, so that where boxes overlap the later tile lies on top.
    void draw(Canvas& target, const Puzzle& board) const;
    // The solved board: every tile in the cell it was cut for.
    void drawHome(Canvas& target, const Puzzle& board) const;
    // One tile at a window point, opaque (a tile in flight).
    void drawTile(Canvas& target, int homeIndex, PointF at) const;
    // The arrows round a pressed tile along the lines that go on from it.
    void drawArrows(Canvas& target, const Puzzle& board, CellPos cell,
                    const NeighbourFlags& lines) const;
    // The pictures over the board's centre: paused, solved (0..3), waiting for the start click.
    void drawPausePicture(Canvas& target) const;
    void drawCompletionPicture(Canvas& target, int picture) const;
    void drawStartPicture(Canvas& target) const;
    // The keyboard cursor's ring inside a cell's shape.
    void drawCursor(Canvas& target, const Puzzle& board, CellPos cell);

    // The art of a tile by its home index (the benchmark compares with it).
    const TileArt& tileArt(int homeIndex) const { return tiles_.at(size_t(homeIndex)); }
    // The five marked Small pieces of a shape, in colour order.
    const std::vector<Surface>& markedPieces(TileShapeKind kind) const;
    const Surface& background() const { return background_; }

  private:
    struct ShapeArt {
        std::array<Surface, 4> masks;
        std::array<Picture, 4> overlays;
        std::vector<Surface> pieces;
        std::vector<Surface> markedPieces;
        // Triangles only: the pieces of downward cells.
        std::vector<Surface> downPieces;
        std::vector<Surface> markedDownPieces;
    };

    ShapeArt& artOf(TileShapeKind kind);
    void drawCentred(Canvas& target, const Picture& picture) const;
    void makeBackground(int picture);
    int cellIndex(CellPos cell) const;

    std::array<ShapeArt, 3> shapes_;
    std::array<Picture, 8> squareArrows_;
    std::array<Picture, 8> triangleArrows_;
    CursorRing cursorRing_;
    Picture pausePicture_;
    std::array<Picture, 4> completionPictures_;
    Picture startPicture_;
    Surface background_;
    Picture ownPicture_;
    std::vector<TileArt> tiles_; // by home index
    std::vector<float> opacity_;
    std::vector<char> hidden_;
    int columns_ = 0;
    int rows_ = 0;
    Point origin_;
};
