// The painted screens, faces, notices and arrows: their sizes, where they are
// transparent, that button faces cover the windows' regions, and that the
// states of a button can be told apart.
#include "art/ScreenArt.h"

#include <QPolygonF>
#include <QSize>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Measures painted pictures pixel by pixel and holds the results against exact sizes or
// thresholds. Small helpers reduce a QImage to numbers: how its alpha covers it, holes inside a
// region, mean colour difference, saturation and luminance. Tables of picture numbers say which
// faces belong to one button, and the tests walk those tables. A region is a predicate on a point
// and is asked about pixel centres, so hexagons and ellipses pass through the same measuring
// loops.
struct Sized {
    int number;
    QSize size;
};

// Scales the offset from the centre by the half axes, which turns the ellipse into the unit
// circle; points on the edge count as inside. The box needs a width and height above zero, as both
// are divisors. For the box (13, 13, 49, 49) the centre is (37.5, 37.5): the point (13.5, 37.5)
// gives 0.96 and is inside, (13.5, 13.5) gives 1.92 and is not.
bool insideEllipse(const QRectF& box, QPointF point) {
    const QPointF centre = box.center();
    const qreal dx = (point.x() - centre.x()) / (box.width() / 2.0);
    const qreal dy = (point.y() - centre.y()) / (box.height() / 2.0);
    return dx * dx + dy * dy <= 1.0;
}

using Region = std::function<bool(QPointF)>;

// The lambda holds its own copy of the polygon, so the region may outlive the argument. The
// outline is closed implicitly, which is why the hexagons list six corners without repeating the
// first.
Region polygonRegion(const QPolygonF& polygon) {
    return [polygon](QPointF point) { return polygon.containsPoint(point, Qt::WindingFill); };
}

Region ellipseRegion(const QRectF& box) {
    return [box](QPointF point) { return insideEllipse(box, point); };
}

// The windows' regions of the menu buttons, in the buttons' own pixels.
const QPolygonF largeHexagon({QPointF(83, 11), QPointF(153, 52), QPointF(153, 132),
                              QPointF(83, 173), QPointF(12, 132), QPointF(12, 52)});
const QPolygonF smallHexagon({QPointF(50, 5), QPointF(93, 30), QPointF(93, 80), QPointF(50, 106),
                              QPointF(6, 80), QPointF(6, 30)});

struct MenuSet {
    // First of three consecutive numbers: pressed is normal + 1 and disabled is normal + 2. The
    // tests rely on this and store no other numbers.
    int normal;
    Region region;
};

std::vector<MenuSet> menuSets() {
    return {{282, polygonRegion(largeHexagon)},           {285, polygonRegion(largeHexagon)},
            {288, polygonRegion(largeHexagon)},           {306, polygonRegion(smallHexagon)},
            {313, ellipseRegion(QRectF(13, 13, 49, 49))}, {366, polygonRegion(smallHexagon)}};
}

// Toolbar sets as normal, pressed, disabled, with the size of their faces.
struct ToolbarSet {
    // The three numbers are stored one by one because no single step leads from one state to the
    // next in every set: 258 goes down to 257 and 256, but 255 goes with 272 and 271.
    int normal;
    int pressed;
    int disabled;
    // Width and height alike. The round region is derived from it by leaving 2 pixels free on each
    // side, so a 29-pixel face has a region 25 pixels across.
    int size;
};

const std::vector<ToolbarSet> toolbarSets = {
    {255, 272, 271, 29}, {258, 257, 256, 29}, {261, 260, 259, 29}, {264, 263, 262, 29},
    {267, 266, 265, 43}, {270, 269, 268, 31}, {318, 317, 316, 29}, {321, 320, 319, 29},
    {362, 361, 360, 29}, {365, 364, 363, 29}, {374, 373, 372, 29}};

// The position must lie inside the picture. A picture without an alpha channel reads as 255
// everywhere.
int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

// Counts pixels by how they cover the picture.
struct Coverage {
    int clear = 0;
    int partial = 0;
    int opaque = 0;
};

// Sorts every pixel into exactly one of three counts, so they add up to width times height. Alpha
// 0 is clear, 255 is opaque and anything from 1 to 254 is partial.
Coverage coverage(const QImage& image) {
    Coverage counts;
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const int alpha = alphaAt(plain, x, y);
            (alpha == 0 ? counts.clear : alpha == 255 ? counts.opaque : counts.partial)++;
        }
    }
    return counts;
}

// Pixels whose centre lies in the region but that are not fully opaque.
int holesInRegion(const QImage& image, const Region& region) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int holes = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            // Half a pixel is added because the region is asked about the pixel's centre: pixel
            // (0, 0) is tested at (0.5, 0.5). Even an alpha of 254 makes a hole. Parts of the
            // region beyond the picture are not visited.
            if (region(QPointF(x + 0.5, y + 0.5)) && alphaAt(plain, x, y) != 255) {
                ++holes;
            }
        }
    }
    return holes;
}

// Mean of the per-channel differences over the pixels of a region.
double meanDifference(const QImage& a, const QImage& b, const Region& region) {
    // Both pictures must have the same size, since the loops run over the left one and read the
    // right one at the same places.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    int pixels = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (!region(QPointF(x + 0.5, y + 0.5))) {
                continue;
            }
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            // Only colour counts here, alpha does not. A pixel that differs by 30 in red alone
            // adds 30 to the total and so contributes 10 to the mean after the division by three
            // channels.
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
            ++pixels;
        }
    }
    // A region that catches no pixel gives 0 instead of a division by zero, and so fails every
    // test that asks for a minimum difference.
    return pixels == 0 ? 0.0 : total / (3.0 * pixels);
}

// Averages the HSV saturation, which runs from 0 for any grey to 1 for a pure colour. Brightness
// has no part in it, so a face that is merely darker does not pass as grey.
double meanSaturation(const QImage& image, const Region& region) {
    double total = 0;
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (region(QPointF(x + 0.5, y + 0.5))) {
                total += image.pixelColor(x, y).hsvSaturationF();
                ++pixels;
            }
        }
    }
    return pixels == 0 ? 0.0 : total / pixels;
}

// Averages qGray, a weighted grey value from 0 to 255. The box must be non-empty and lie inside
// the picture, as neither is checked.
double meanLuminance(const QImage& image, const QRect& box) {
    double total = 0;
    // QRect's bottom() and right() name the last row and column inside the box, hence the <= in
    // both loops. A box of 10 by 10 visits exactly the 100 pixels that the sum is divided by.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            total += qGray(image.pixel(x, y));
        }
    }
    return total / (box.width() * box.height());
}

} // namespace

TEST(ScreenArt, PicturesHaveTheirCatalogueSizes) {
    const std::vector<std::pair<QImage, QSize>> screens = {
        {ScreenArt::gameBackground(), QSize(537, 474)},
        {ScreenArt::intro(), QSize(537, 474)},
        {ScreenArt::menuBackground(), QSize(537, 474)},
        {ScreenArt::help(), QSize(537, 474)}};
    for (const auto& [picture, size] : screens) {
        EXPECT_EQ(picture.size(), size);
    }

    const std::vector<Sized> buttons = {{282, {165, 185}}, {283, {165, 185}}, {284, {165, 185}},
                                        {285, {165, 185}}, {286, {165, 185}}, {287, {165, 185}},
                                        {288, {165, 185}}, {289, {165, 185}}, {290, {165, 185}},
                                        {306, {104, 117}}, {307, {104, 117}}, {308, {104, 117}},
                                        {313, {76, 78}},   {314, {76, 78}},   {315, {76, 78}},
                                        {366, {104, 117}}, {367, {104, 117}}, {368, {104, 117}},
                                        {369, {104, 117}}, {370, {104, 117}}, {371, {104, 117}}};
    for (const Sized& face : buttons) {
        EXPECT_EQ(ScreenArt::menuButton(face.number).size(), face.size) << face.number;
    }
    for (const ToolbarSet& set : toolbarSets) {
        for (int number : {set.normal, set.pressed, set.disabled}) {
            EXPECT_EQ(ScreenArt::toolbarButton(number).size(), QSize(set.size, set.size)) << number;
        }
    }
    // The number 303 is skipped on purpose of the numbering: the next test expects no picture for
    // it.
    const std::vector<Sized> notices = {{300, {226, 72}},
                                        {301, {300, 160}},
                                        {302, {300, 160}},
                                        {304, {300, 160}},
                                        {305, {262, 81}}};
    for (const Sized& notice : notices) {
        EXPECT_EQ(ScreenArt::notice(notice.number).size(), notice.size) << notice.number;
    }
    // Indexed by direction and shared by both arrow families, so direction 3 asks for 26 by 26
    // from arrow 197 and from arrow 205. Directions 0 and 4 are taller than wide, 2 and 6 wider
    // than tall.
    const std::vector<QSize> arrowSizes = {{17, 31}, {26, 27}, {31, 17}, {26, 26},
                                           {18, 31}, {26, 26}, {32, 18}, {26, 26}};
    for (int direction = 0; direction < 8; ++direction) {
        EXPECT_EQ(ScreenArt::arrow(194 + direction).size(), arrowSizes[direction]) << direction;
        EXPECT_EQ(ScreenArt::arrow(202 + direction).size(), arrowSizes[direction]) << direction;
    }
    for (int size : {16, 24, 32, 48, 64, 72, 96, 128}) {
        EXPECT_EQ(ScreenArt::icon(size).size(), QSize(size, size));
    }
}

// The numbers sit just outside each run, such as 281 and 291 around 282 to 290. Some belong to
// another family: 305 is a notice but no menu button, and 366 is a menu button but no toolbar
// button. Each function must refuse its neighbours' numbers with a null image.
TEST(ScreenArt, NumbersOutsideEachFamilyGiveNoPicture) {
    for (int number : {-1, 0, 281, 291, 305, 309, 312, 316, 365, 372}) {
        EXPECT_TRUE(ScreenArt::menuButton(number).isNull()) << number;
    }
    for (int number : {-1, 254, 273, 282, 315, 322, 359, 366}) {
        EXPECT_TRUE(ScreenArt::toolbarButton(number).isNull()) << number;
    }
    for (int number : {-1, 299, 303, 306}) {
        EXPECT_TRUE(ScreenArt::notice(number).isNull()) << number;
    }
    for (int number : {-1, 193, 210}) {
        EXPECT_TRUE(ScreenArt::arrow(number).isNull()) << number;
    }
    EXPECT_TRUE(ScreenArt::icon(0).isNull());
    EXPECT_TRUE(ScreenArt::icon(-16).isNull());
}

TEST(ScreenArt, ScreensAreOpaque) {
    for (const QImage& screen : {ScreenArt::gameBackground(), ScreenArt::intro(),
                                 ScreenArt::menuBackground(), ScreenArt::help()}) {
        const Coverage counts = coverage(screen);
        // Clear and partial pixels are added, so a single pixel with an alpha below 255 fails the
        // screen.
        EXPECT_EQ(counts.clear + counts.partial, 0);
    }
}

TEST(ScreenArt, GifPicturesAreHardEdgedWithClearCorners) {
    std::vector<QImage> pictures;
    for (const ToolbarSet& set : toolbarSets) {
        for (int number : {set.normal, set.pressed, set.disabled}) {
            pictures.push_back(ScreenArt::toolbarButton(number));
        }
    }
    for (int number : {300, 301, 302, 304, 305}) {
        pictures.push_back(ScreenArt::notice(number));
    }
    for (const QImage& picture : pictures) {
        const Coverage counts = coverage(picture);
        // GIF transparency is all or nothing, so an alpha between 1 and 254 could not be kept in
        // that format.
        EXPECT_EQ(counts.partial, 0);
        // Keeps a nearly empty picture from passing. The division is in whole numbers: a face of
        // 29 by 29 has 841 pixels and needs more than 420 opaque ones.
        EXPECT_GT(counts.opaque, picture.width() * picture.height() / 2);
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        EXPECT_EQ(alphaAt(picture, 0, 0), 0);
        EXPECT_EQ(alphaAt(picture, right, bottom), 0);
        EXPECT_EQ(alphaAt(picture, picture.width() / 2, picture.height() / 2), 255);
    }
}

TEST(ScreenArt, MenuFacesFillTheirRegionsWithSoftEdgesOutside) {
    for (const MenuSet& set : menuSets()) {
        for (int state = 0; state < 3; ++state) {
            const int number = set.normal + state;
            const QImage face = ScreenArt::menuButton(number);
            // With no holes allowed inside the region, the partial pixels demanded below can only
            // lie outside it. Together the two checks place the soft edge beyond the part of the
            // face that the window shows.
            EXPECT_EQ(holesInRegion(face, set.region), 0) << number;
            const Coverage counts = coverage(face);
            EXPECT_GT(counts.partial, 0) << number;
            EXPECT_EQ(alphaAt(face, 0, 0), 0) << number;
        }
    }
}

TEST(ScreenArt, ToolbarFacesFillTheirRoundRegions) {
    for (const ToolbarSet& set : toolbarSets) {
        // An ellipse inset by 2 pixels on each side. For 43 it is 39 across, for 31 it is 27.
        // roundRegion in ScreenShotsTest.cpp uses the same inset, so the two belong together.
        const Region region = ellipseRegion(QRectF(2, 2, set.size - 4, set.size - 4));
        for (int number : {set.normal, set.pressed, set.disabled}) {
            EXPECT_EQ(holesInRegion(ScreenArt::toolbarButton(number), region), 0) << number;
        }
    }
}

TEST(ScreenArt, ButtonStatesAreVisiblyDifferentAndDisabledIsGrey) {
    // Brings both numbering schemes into one shape, so that menu and toolbar buttons go through
    // the same checks. The field first keeps the normal face's number for the failure message.
    struct Triple {
        QImage normal;
        QImage pressed;
        QImage disabled;
        Region region;
        int first;
    };
    std::vector<Triple> triples;
    for (const MenuSet& set : menuSets()) {
        triples.push_back({ScreenArt::menuButton(set.normal), ScreenArt::menuButton(set.normal + 1),
                           ScreenArt::menuButton(set.normal + 2), set.region, set.normal});
    }
    for (const ToolbarSet& set : toolbarSets) {
        triples.push_back({ScreenArt::toolbarButton(set.normal),
                           ScreenArt::toolbarButton(set.pressed),
                           ScreenArt::toolbarButton(set.disabled),
                           ellipseRegion(QRectF(2, 2, set.size - 4, set.size - 4)), set.normal});
    }
    for (const Triple& t : triples) {
        // All three pairs are compared, because two faces may each differ from the normal one and
        // still look alike. The limit is a mean of 8 out of 255 per colour channel.
        EXPECT_GT(meanDifference(t.normal, t.pressed, t.region), 8.0) << t.first;
        EXPECT_GT(meanDifference(t.normal, t.disabled, t.region), 8.0) << t.first;
        EXPECT_GT(meanDifference(t.pressed, t.disabled, t.region), 8.0) << t.first;
        // The limit is relative to the button's own colour: a normal face with a mean saturation
        // of 0.6 needs a disabled one below 0.3. A normal face without any colour would fail, as
        // nothing is less than zero.
        EXPECT_LT(meanSaturation(t.disabled, t.region), 0.5 * meanSaturation(t.normal, t.region))
            << t.first;
    }
}

TEST(ScreenArt, MutedSpeakerDiffersFromTheSpeaker) {
    // The region of a 29-pixel face: 25 pixels across, starting at 2.
    const Region region = ellipseRegion(QRectF(2, 2, 25, 25));
    EXPECT_GT(meanDifference(ScreenArt::toolbarButton(255), ScreenArt::toolbarButton(261), region),
              4.0);
}

// Two buttons showing the same symbol would leave the player guessing.
TEST(ScreenArt, EverySmallToolbarSymbolIsItsOwn) {
    const Region region = ellipseRegion(QRectF(2, 2, 25, 25));
    std::vector<ToolbarSet> small;
    for (const ToolbarSet& set : toolbarSets) {
        // Comparing needs faces of equal size, so the 43 and 31 pixel buttons stay out. Nine sets
        // remain.
        if (set.size == 29) {
            small.push_back(set);
        }
    }
    for (size_t i = 0; i < small.size(); ++i) {
        // Starting at i + 1 takes each pair once and never sets a button against itself: 36 pairs
        // for nine sets.
        for (size_t j = i + 1; j < small.size(); ++j) {
            // Normal is held against normal and pressed against pressed, so a difference that
            // comes from the state alone cannot hide two equal symbols.
            for (const auto& [a, b] : {std::pair{small[i].normal, small[j].normal},
                                       std::pair{small[i].pressed, small[j].pressed}}) {
                EXPECT_GT(meanDifference(ScreenArt::toolbarButton(a), ScreenArt::toolbarButton(b),
                                         region),
                          4.0)
                    << a << " " << b;
            }
        }
    }
}

TEST(ScreenArt, RedoIsUndoTurnedRound) {
    const Region region = ellipseRegion(QRectF(2, 2, 25, 25));
    // The normal faces first, then the disabled ones.
    for (const auto& [undoNumber, redoNumber] : {std::pair{318, 321}, std::pair{316, 319}}) {
        const QImage undo = ScreenArt::toolbarButton(undoNumber);
        const QImage redo = ScreenArt::toolbarButton(redoNumber);
        // The plain difference serves as the yardstick. If undo and redo are 10 apart, redo
        // flipped left to right must come within 5 of undo. The region is centred on 14.5, the
        // middle of a 29-pixel face, so the flip maps it onto itself.
        const double apart = meanDifference(undo, redo, region);
        EXPECT_GT(apart, 4.0) << undoNumber;
        // Only the ink's drop shadow keeps its side when mirrored.
        EXPECT_LT(meanDifference(undo, redo.mirrored(true, false), region), 0.5 * apart)
            << undoNumber;
    }
}

namespace {

// The direction an arrow points in, from the spread of its opaque pixels: the
// long axis gives the line, the heavier end (the head) its sense.
QPointF arrowHeading(const QImage& arrow) {
    const QImage plain = arrow.convertToFormat(QImage::Format_ARGB32);
    // First pass: the total weight and the centre of mass. The arrow must have some pixel that is
    // not clear, or the divisions by mass below have no meaning.
    double mass = 0, mx = 0, my = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            // A soft edge pixel counts by its share, so alpha 128 weighs about a half. This places
            // the edges more finely than a plain opaque or clear decision would.
            const double weight = alphaAt(plain, x, y) / 255.0;
            mass += weight;
            mx += weight * x;
            my += weight * y;
        }
    }
    mx /= mass;
    my /= mass;
    // Second pass: the spread about the centre. It needs the finished centre of mass, so it cannot
    // be merged into the first pass.
    double xx = 0, yy = 0, xy = 0, third = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const double weight = alphaAt(plain, x, y) / 255.0;
            xx += weight * (x - mx) * (x - mx);
            yy += weight * (y - my) * (y - my);
            xy += weight * (x - mx) * (y - my);
        }
    }
    // The angle of the long axis from the second moments. For an upright arrow xy is 0 and yy
    // exceeds xx, so atan2 gives 180 degrees and the half of it is 90. The result is a line
    // without a sense, since both ends yield the same moments.
    const double axis = 0.5 * std::atan2(2 * xy, xx - yy);
    const QPointF along(std::cos(axis), std::sin(axis));
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const double weight = alphaAt(plain, x, y) / 255.0;
            const double t = (x - mx) * along.x() + (y - my) * along.y();
            // The cube keeps the sign of t, so the two ends do not cancel as they would after
            // squaring, and far pixels weigh most. The sign of the sum then tells the ends apart.
            third += weight * t * t * t;
        }
    }
    // The wide head pulls the centroid towards itself, so the thin tail reaches
    // further on the other side: the skew points away from the head.
    return third < 0 ? along : -along;
}

// Turns the heading into degrees from 0 up to 360. A heading straight up is (0, -1) on the screen
// and gives 90; one down to the right gives -45, which becomes 315.
double headingDegrees(const QImage& arrow) {
    const QPointF heading = arrowHeading(arrow);
    // Screen y grows downwards; report the usual counter-clockwise angle.
    double degrees = std::atan2(-heading.y(), heading.x()) * 180.0 / 3.14159265358979;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// The shorter way round between two angles, from 0 to 180. For 359 and 1 the plain difference is
// 358, and the smaller of 358 and 2 is 2.
double angleGap(double a, double b) {
    const double gap = std::fmod(std::abs(a - b), 360.0);
    return std::min(gap, 360.0 - gap);
}

} // namespace

TEST(ScreenArt, ArrowsPointTheirWay) {
    // Counter-clockwise from the right, for directions 0 up to 7 up-left.
    const std::vector<double> square = {90, 45, 0, 315, 270, 225, 180, 135};
    // The slanted arrows lie at 60 degrees to the horizontal here and at 45 in the square set. The
    // two are 15 degrees apart, so with a tolerance of 6 an arrow from the wrong set fails.
    const std::vector<double> triangle = {90, 60, 0, 300, 270, 240, 180, 120};
    for (int direction = 0; direction < 8; ++direction) {
        EXPECT_LT(angleGap(headingDegrees(ScreenArt::arrow(194 + direction)), square[direction]),
                  6.0)
            << direction;
        EXPECT_LT(angleGap(headingDegrees(ScreenArt::arrow(202 + direction)), triangle[direction]),
                  6.0)
            << direction;
    }
}

TEST(ScreenArt, ArrowsShareStraightPicturesAndHaveSoftEdges) {
    for (int direction = 0; direction < 8; ++direction) {
        const QImage square = ScreenArt::arrow(194 + direction);
        const QImage triangle = ScreenArt::arrow(202 + direction);
        // Even directions are the upright and level ones, whose angles are the same in both tables
        // above, and there both numbers must give the same pixels. Odd directions slant
        // differently and must not be equal.
        if (direction % 2 == 0) {
            EXPECT_EQ(square, triangle) << direction;
        } else {
            EXPECT_NE(square, triangle) << direction;
        }
        const Coverage counts = coverage(square);
        EXPECT_GT(counts.partial, 0) << direction;
        EXPECT_GT(counts.clear, 0) << direction;
        EXPECT_EQ(alphaAt(square, 0, 0), 0) << direction;
    }
}

TEST(ScreenArt, GameBackgroundKeepsTheGamesAreasClear) {
    const QImage screen = ScreenArt::gameBackground();
    // The board well is nearly black.
    const QRect board(27, 78, 336, 336);
    // The brightest pixel is tested rather than the mean, so one light speck in the well is enough
    // to fail.
    int brightest = 0;
    for (int y = board.top(); y <= board.bottom(); ++y) {
        for (int x = board.left(); x <= board.right(); ++x) {
            brightest = std::max(brightest, qGray(screen.pixel(x, y)));
        }
    }
    EXPECT_LT(brightest, 40);
    // The preview box is pure white to its edges.
    const QRect preview(405, 185, 110, 110);
    for (int y = preview.top(); y <= preview.bottom(); ++y) {
        for (int x = preview.left(); x <= preview.right(); ++x) {
            // ASSERT ends the test at the first wrong pixel instead of reporting up to 12100 of
            // them. qRgb carries full alpha, so the box must be opaque as well as white.
            ASSERT_EQ(screen.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
    }
    // Dark status text must read: its grounds are light.
    const std::vector<QRect> textAreas = {QRect(72, 35, 178, 15), QRect(403, 100, 23, 15),
                                          QRect(440, 100, 38, 15), QRect(492, 100, 22, 15),
                                          QRect(417, 133, 87, 15)};
    for (const QRect& area : textAreas) {
        EXPECT_GT(meanLuminance(screen, area), 200.0) << area.x() << "," << area.y();
    }
    // Every button sits in a hollow, darker than the bare plate beside them.
    const double plate = meanLuminance(screen, QRect(506, 380, 12, 12));
    // These points match the button places in toolbar() of ScreenShotsTest.cpp: the 31-pixel face
    // placed at (496, 336) is centred on about (511, 351). A button that moves needs both lists
    // changed.
    const std::vector<QPoint> socketCentres = {{511, 351}, {403, 397}, {417, 425},
                                               {444, 388}, {449, 429}, {477, 416},
                                               {486, 386}, {406, 366}, {432, 347},
                                               {509, 421}};
    for (const QPoint& centre : socketCentres) {
        // Samples 10 by 10 pixels around the centre; for (511, 351) that is 506 to 515 across and
        // 346 to 355 down. The limit follows the plate's own brightness, so a lighter or darker
        // plate needs no new number.
        EXPECT_LT(meanLuminance(screen, QRect(centre - QPoint(5, 5), QSize(10, 10))), plate - 30)
            << centre.x() << "," << centre.y();
    }
}

TEST(ScreenArt, MenuBackgroundSeatsEveryButton) {
    // The centres of the buttons' windows on the menu: each lies in a dark cut in the frame.
    const QImage menu = ScreenArt::menuBackground();
    const std::vector<QPoint> centres = {{104, 262}, {270, 262}, {436, 262}, {186, 365},
                                         {353, 365}, {487, 387}, {53, 380}};
    for (const QPoint& centre : centres) {
        EXPECT_LT(meanLuminance(menu, QRect(centre - QPoint(5, 5), QSize(10, 10))), 20.0)
            << centre.x() << "," << centre.y();
    }
}

// Two calls must agree in every pixel. Any random grain in the painting therefore needs a fixed
// seed, and no call may leave state behind that alters the next.
TEST(ScreenArt, PaintingIsRepeatable) {
    EXPECT_EQ(ScreenArt::menuBackground(), ScreenArt::menuBackground());
    EXPECT_EQ(ScreenArt::gameBackground(), ScreenArt::gameBackground());
    EXPECT_EQ(ScreenArt::notice(302), ScreenArt::notice(302));
}

TEST(ScreenArt, IconIsTheMarkOnClearGround) {
    for (int size : {16, 32, 128}) {
        const QImage icon = ScreenArt::icon(size);
        // Asserted first, because without an alpha channel every pixel reads as opaque and the
        // corner checks would fail for a less obvious reason.
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(alphaAt(icon, 0, 0), 0) << size;
        EXPECT_EQ(alphaAt(icon, size - 1, size - 1), 0) << size;
        EXPECT_EQ(alphaAt(icon, size / 2, size / 2), 255) << size;
    }
}
