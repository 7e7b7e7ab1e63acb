/*
 * Looks up a painter by picture code and runs it on every call; no finished picture is kept here.
 */
#include "art/BoardArt.h"

#include "art/BoardScenes.h"

#include <array>

namespace {

using Painter = QImage (*)();

// Indexed by background code minus one.
constexpr std::array<Painter, 8> painters = {
    BoardScenes::portal, BoardScenes::forestFloor, BoardScenes::hooverDam, BoardScenes::sidewalk,
    BoardScenes::ruins,  BoardScenes::waterfall,   BoardScenes::dragon,    BoardScenes::swirl,
};

} // namespace

QImage BoardArt::paint(int code) {
    if (code < 1 || code > int(painters.size()))
        return {};
    // Codes start at 1, so code 8 reads index 7.
    return painters[size_t(code - 1)]();
}
