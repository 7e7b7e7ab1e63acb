/*
 * Draws the round toolbar buttons. A number is looked up in a table that gives a symbol and a
 * state; the state chooses the colours, and the symbol chooses the image size and a vector shape.
 * The shape is built in its own small coordinate box, then scaled and moved onto the button body,
 * with a shadow layer first unless the button is disabled. The finished image has its soft edge
 * hardened against the colour of the recess around it. Nothing is cached, so a request for a known
 * number paints the button anew.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <array>
#include <optional>

namespace {

enum class Symbol {
    SoundOn,
    SoundOff,
    Help,
    Options,
    Pause,
    Leave,
    Undo,
    Redo,
    Hint,
    Solution,
    Restart
};
enum class FaceState { Normal, Pressed, Disabled };

struct ToolbarFace {
    int number;
    Symbol symbol;
    FaceState state;
};

// The state is spelled out in each row because it can't be worked out from the number: most
// symbols run disabled, pressed, normal, but the speaker with sound on uses 255, 272 and 271. The
// array size has to match the rows, since spare entries would be filled with zeros and would
// answer to number 0.
constexpr std::array<ToolbarFace, 33> toolbarFaces = {{
    {255, Symbol::SoundOn, FaceState::Normal},    {272, Symbol::SoundOn, FaceState::Pressed},
    {271, Symbol::SoundOn, FaceState::Disabled},  {256, Symbol::Help, FaceState::Disabled},
    {257, Symbol::Help, FaceState::Pressed},      {258, Symbol::Help, FaceState::Normal},
    {259, Symbol::SoundOff, FaceState::Disabled}, {260, Symbol::SoundOff, FaceState::Pressed},
    {261, Symbol::SoundOff, FaceState::Normal},   {262, Symbol::Options, FaceState::Disabled},
    {263, Symbol::Options, FaceState::Pressed},   {264, Symbol::Options, FaceState::Normal},
    {265, Symbol::Pause, FaceState::Disabled},    {266, Symbol::Pause, FaceState::Pressed},
    {267, Symbol::Pause, FaceState::Normal},      {268, Symbol::Leave, FaceState::Disabled},
    {269, Symbol::Leave, FaceState::Pressed},     {270, Symbol::Leave, FaceState::Normal},
    {316, Symbol::Undo, FaceState::Disabled},     {317, Symbol::Undo, FaceState::Pressed},
    {318, Symbol::Undo, FaceState::Normal},       {319, Symbol::Redo, FaceState::Disabled},
    {320, Symbol::Redo, FaceState::Pressed},      {321, Symbol::Redo, FaceState::Normal},
    {360, Symbol::Hint, FaceState::Disabled},     {361, Symbol::Hint, FaceState::Pressed},
    {362, Symbol::Hint, FaceState::Normal},       {363, Symbol::Solution, FaceState::Disabled},
    {364, Symbol::Solution, FaceState::Pressed},  {365, Symbol::Solution, FaceState::Normal},
    {372, Symbol::Restart, FaceState::Disabled},  {373, Symbol::Restart, FaceState::Pressed},
    {374, Symbol::Restart, FaceState::Normal},
}};

// The recess colour the faces sit on; their rims are smoothed against it.
const QColor socketShade(14, 17, 27);

std::optional<ToolbarFace> findFace(int number) {
    for (const ToolbarFace& face : toolbarFaces) {
        if (face.number == number) {
            return face;
        }
    }
    return std::nullopt;
}

// The side of the square image in pixels. A new symbol gets 29 unless it is given its own case.
int faceSize(Symbol symbol) {
    switch (symbol) {
    case Symbol::Pause:
        return 43;
    case Symbol::Leave:
        return 31;
    default:
        return 29;
    }
}

// The symbols are drawn in a 20 x 20 box centred on the origin. Filled parts
// go in solids, line parts in strokes.
struct SymbolShape {
    // Solids are filled and strokes are drawn with a pen, so a line belongs in strokes and an area
    // in solids; paintSymbol does not fill the strokes.
    QPainterPath solids;
    QPainterPath strokes;
    QPainterPath warning; // the red strike of the muted speaker
};

QPainterPath speakerBody() {
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(-8, -3), QPointF(-4, -3), QPointF(1, -8), QPointF(1, 8),
                               QPointF(-4, 3), QPointF(-8, 3)}));
    path.closeSubpath();
    return path;
}

QPainterPath gearPath() {
    QPainterPath gear;
    QPolygonF teeth;
    constexpr int toothCount = 8;
    for (int i = 0; i < toothCount * 4; ++i) {
        // With 32 points the step is 11.25 degrees, and the half step back centres the first tooth
        // on 0: its two outer points lie at -5.6 and 5.6 degrees. The next two, at 16.9 and 28.1,
        // form the gap.
        const qreal angle = (i - 0.5) * 360.0 / (toothCount * 4);
        const qreal radius = (i % 4 < 2) ? 9.0 : 6.6;
        QTransform turn;
        turn.rotate(angle);
        teeth << turn.map(QPointF(radius, 0));
    }
    gear.addPolygon(teeth);
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 3.0, 3.0);
    // Subtracting the hole leaves a real opening, through which whatever was painted below stays
    // visible.
    return gear.subtracted(hole);
}

// A hooked arrow: the head points left at the top, the shaft turns down and
// back round the right, so it reads as going back. Redo mirrors it.
SymbolShape turnArrow(bool back) {
    SymbolShape shape;
    shape.strokes.moveTo(-2.5, -3.5);
    shape.strokes.lineTo(1.0, -3.5);
    // Qt counts arc angles anticlockwise from three o'clock, so this starts at the top, at (1,
    // -3.5) where the line ended, and the negative sweep runs down the right side to (1, 6.5).
    shape.strokes.arcTo(QRectF(-4.0, -3.5, 10.0, 10.0), 90, -180);
    shape.strokes.lineTo(-3.5, 6.5);
    shape.solids.addPolygon(
        QPolygonF({QPointF(-9.0, -3.5), QPointF(-2.5, -9.0), QPointF(-2.5, 2.0)}));
    shape.solids.closeSubpath();
    // Centre the drawing in its box, then turn it for redo.
    QTransform place = QTransform::fromTranslate(0.9, 0.6);
    // Matrix products in Qt apply the left factor first, so the drawing is centred and then
    // mirrored about its own middle. The shift follows from the extents: with half a line width of
    // 1.3, x runs from -9 to 7.3 and y from -9 to 7.8, with middles near -0.85 and -0.6.
    if (!back) {
        place = place * QTransform::fromScale(-1, 1);
    }
    shape.strokes = place.map(shape.strokes);
    shape.solids = place.map(shape.solids);
    return shape;
}

// A light bulb: a round glass narrowing to a neck, and the screw base as two
// bars under it with the contact below.
SymbolShape lightBulb() {
    SymbolShape shape;
    QPainterPath glass;
    glass.addEllipse(QPointF(0, -3.2), 6.2, 6.2);
    QPainterPath neck;
    neck.addPolygon(QPolygonF(
        {QPointF(-4.6, -0.6), QPointF(4.6, -0.6), QPointF(3.0, 4.0), QPointF(-3.0, 4.0)}));
    neck.closeSubpath();
    // A dark filament seen through the glass, so the solid shape reads as lit glass.
    QPainterPath filament;
    filament.moveTo(-2.2, 2.6);
    filament.lineTo(-2.2, -2.6);
    filament.lineTo(0, -0.6);
    filament.lineTo(2.2, -2.6);
    filament.lineTo(2.2, 2.6);
    // Subtraction works on areas, so the line of the filament is first turned into an outline 1.2
    // wide.
    QPainterPathStroker thin;
    thin.setWidth(1.2);
    thin.setJoinStyle(Qt::MiterJoin);
    // The top of the neck lies inside the glass, where the circle is 5.6 wide on either side
    // against 4.6, so the union has no notch. The contact is added afterwards and takes no part in
    // the cut.
    shape.solids = glass.united(neck).subtracted(thin.createStroke(filament)).simplified();
    shape.strokes.moveTo(-2.6, 6.0);
    shape.strokes.lineTo(2.6, 6.0);
    shape.solids.addRoundedRect(QRectF(-1.8, 7.6, 3.6, 2.0), 0.8, 0.8);
    return shape;
}

// A flag on a pole at the end of a dotted trail: the way to the finish.
SymbolShape trailToFlag() {
    SymbolShape shape;
    shape.strokes.moveTo(2.0, 8.6);
    shape.strokes.lineTo(2.0, -8.0);
    shape.solids.addPolygon(
        QPolygonF({QPointF(2.0, -9.6), QPointF(9.8, -5.6), QPointF(2.0, -1.6)}));
    shape.solids.closeSubpath();
    for (const QPointF& dot : {QPointF(-8.4, 8.0), QPointF(-7.8, 2.6), QPointF(-4.2, -1.2)}) {
        shape.solids.addEllipse(dot, 1.9, 1.9);
    }
    return shape;
}

// An arrow running round a circle back towards where it began: the level
// from its start again.
SymbolShape roundArrow() {
    SymbolShape shape;
    const QRectF circle(-6.5, -6.5, 13.0, 13.0);
    // An arcTo without this move would draw a line from the origin to the start of the arc.
    shape.strokes.arcMoveTo(circle, 110);
    // Running 270 degrees anticlockwise from 110 ends at 380, which is 20, so the ring stays open
    // at the upper right.
    shape.strokes.arcTo(circle, 110, 270);
    shape.solids.addPolygon(
        QPolygonF({QPointF(-9.6, -3.2), QPointF(-1.2, -4.6), QPointF(-6.4, 3.0)}));
    shape.solids.closeSubpath();
    return shape;
}

// Returns the outline in box units, with no colour or state. The switch has no default, so the
// compiler can warn about a symbol without a case; such a symbol would come out as an empty shape,
// a button with nothing on it.
SymbolShape symbolShape(Symbol symbol) {
    SymbolShape shape;
    switch (symbol) {
    case Symbol::SoundOn:
        shape.solids = speakerBody().translated(-1.5, 0);
        shape.strokes.arcMoveTo(QRectF(-4.5, -4.5, 9, 9), -50);
        shape.strokes.arcTo(QRectF(-4.5, -4.5, 9, 9), -50, 100);
        shape.strokes.arcMoveTo(QRectF(-8.5, -8.5, 17, 17), -50);
        shape.strokes.arcTo(QRectF(-8.5, -8.5, 17, 17), -50, 100);
        shape.strokes.translate(1.5, 0);
        break;
    case Symbol::SoundOff:
        shape.solids = speakerBody().translated(-1.0, 0);
        // The strike is kept apart from the strokes because it gets its own colour and a slightly
        // wider pen.
        shape.warning.moveTo(-8, -8);
        shape.warning.lineTo(8, 8);
        break;
    case Symbol::Help: {
        QPainterPath hook;
        hook.moveTo(-4.2, -3.5);
        hook.cubicTo(-4.2, -9.5, 5.2, -9.5, 5.2, -4.0);
        hook.cubicTo(5.2, -0.5, 0.5, -0.5, 0.5, 3.2);
        shape.strokes = hook;
        // The stem ends at 3.2 and its round cap adds 1.3, while the dot begins at 5.7, so a gap
        // of 1.2 stays between them.
        shape.solids.addEllipse(QPointF(0.5, 7.6), 1.9, 1.9);
        break;
    }
    case Symbol::Options:
        shape.solids = gearPath();
        break;
    case Symbol::Pause:
        shape.solids.addRoundedRect(QRectF(-6.5, -7.5, 4.6, 15), 1.0, 1.0);
        shape.solids.addRoundedRect(QRectF(1.9, -7.5, 4.6, 15), 1.0, 1.0);
        break;
    case Symbol::Leave:
        // A doorway open to the right with an arrow going out through it.
        shape.strokes.moveTo(-1, -7.5);
        shape.strokes.lineTo(-7.5, -7.5);
        shape.strokes.lineTo(-7.5, 7.5);
        shape.strokes.lineTo(-1, 7.5);
        shape.solids.addPolygon(
            QPolygonF({QPointF(-4, -1.8), QPointF(2.5, -1.8), QPointF(2.5, -5.5), QPointF(8.5, 0),
                       QPointF(2.5, 5.5), QPointF(2.5, 1.8), QPointF(-4, 1.8)}));
        shape.solids.closeSubpath();
        break;
    case Symbol::Undo:
        return turnArrow(true);
    case Symbol::Redo:
        return turnArrow(false);
    case Symbol::Hint:
        return lightBulb();
    case Symbol::Solution:
        return trailToFlag();
    case Symbol::Restart:
        return roundArrow();
    }
    return shape;
}

struct FaceColours {
    QColor top;
    QColor bottom;
    QColor ink;
    QColor inkShadow;
    QColor warning;
};

// The values are filled in by position, in the order of the struct's fields. Normal runs from
// light to dark down the button, and Pressed runs from dark to light, so it looks pushed in. The
// shadow colour given for Disabled isn't drawn, because paintSymbol leaves that layer out.
FaceColours faceColours(FaceState state) {
    switch (state) {
    case FaceState::Pressed:
        return {QColor(22, 60, 112), QColor(64, 132, 196), QColor(226, 238, 250), QColor(8, 20, 40),
                QColor(220, 40, 36)};
    case FaceState::Disabled:
        return {QColor(124, 128, 136), QColor(104, 108, 116), QColor(160, 164, 170),
                QColor(96, 100, 108), QColor(150, 128, 128)};
    case FaceState::Normal:
        break;
    }
    return {QColor(128, 198, 240), QColor(30, 86, 160), QColor(255, 255, 255), QColor(10, 28, 58),
            QColor(236, 44, 38)};
}

void paintBody(QPainter& painter, QPointF centre, qreal radius, FaceState state,
               const FaceColours& colours) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(socketShade.darker(130));
    painter.drawEllipse(centre, radius, radius);
    QLinearGradient shade(centre - QPointF(0, radius), centre + QPointF(0, radius));
    shade.setColorAt(0.0, colours.top);
    shade.setColorAt(1.0, colours.bottom);
    painter.setBrush(shade);
    // The face is 1.2 smaller than the dark disc beneath it, which leaves that disc visible as a
    // rim.
    painter.drawEllipse(centre, radius - 1.2, radius - 1.2);
    if (state == FaceState::Normal) {
        // A gloss on the upper half, as if lit from above.
        QLinearGradient gloss(centre - QPointF(0, radius), centre);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
        painter.setBrush(gloss);
        painter.drawEllipse(QRectF(centre.x() - radius * 0.7, centre.y() - radius * 0.92,
                                   radius * 1.4, radius * 0.95));
    }
}

// Draws the shape as one or two layers. The path is mapped to pixels before drawing while the
// painter itself stays unscaled, so pen widths have to be multiplied by the scale separately.
void paintSymbol(QPainter& painter, const SymbolShape& shape, QTransform place, FaceState state,
                 const FaceColours& colours) {
    // Reading one matrix entry works because place holds just a uniform scale and a move; a
    // rotation or mirroring would make it wrong.
    const qreal scale = place.m11();
    const qreal line = 2.6;
    auto drawLayer = [&](QPointF shift, QColor ink, QColor warning, qreal widen) {
        // The shift stands on the right and is applied after the scaling, so it is in image
        // pixels, not box units.
        QTransform moved = place * QTransform::fromTranslate(shift.x(), shift.y());
        painter.setBrush(ink);
        // The pen adds half of widen on each side of a filled part, the same amount by which the
        // lines grow below, so the shadow stands out evenly round both.
        painter.setPen(widen > 0
                           ? QPen(ink, widen * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : Qt::NoPen);
        painter.drawPath(moved.map(shape.solids));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(ink, (line + widen) * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(moved.map(shape.strokes));
        painter.setPen(QPen(warning, (line + 0.4 + widen) * scale, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(moved.map(shape.warning));
    };
    // The shadow must come first, as the ink covers its middle. It paints the strike in the shadow
    // colour too.
    if (state != FaceState::Disabled) {
        drawLayer(QPointF(0.6, 1.0), colours.inkShadow, colours.inkShadow, 1.6);
    }
    drawLayer(QPointF(0, 0), colours.ink, colours.warning, 0.0);
}

// For a 29 pixel image the region radius is 12.5 and the body is painted with 13.5, one pixel
// short of the image edge.
QImage paintFace(const ToolbarFace& face) {
    const int size = faceSize(face.symbol);
    QImage image = ScreenBrush::transparentCanvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The button's region is an ellipse inset by 2 pixels; cover it with a
    // pixel to spare so no socket shows through its edge.
    const qreal regionRadius = (size - 4) / 2.0;
    const QPointF centre(size / 2.0, size / 2.0);
    const FaceColours colours = faceColours(face.state);
    paintBody(painter, centre, regionRadius + 1.0, face.state, colours);

    const QPointF pressShift = face.state == FaceState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    // The corners of the 20 x 20 box are 14.14 units from its centre, and 14.14 x 0.066 = 0.93, so
    // the box stays inside the region at each size.
    const qreal unit = regionRadius * 0.066;
    // Scaling comes before the move, so the centre stays in pixels. The press shift thus moves the
    // symbol one pixel right and down, while the body stays where it is.
    QTransform place =
        QTransform::fromScale(unit, unit) *
        QTransform::fromTranslate(centre.x() + pressShift.x(), centre.y() + pressShift.y());
    paintSymbol(painter, symbolShape(face.symbol), place, face.state, colours);
    painter.end();
    return ScreenBrush::hardenAlpha(image, socketShade);
}

} // namespace

// A number without a row in the table gives a null image.
QImage ScreenArt::toolbarButton(int number) {
    const std::optional<ToolbarFace> face = findFace(number);
    return face ? paintFace(*face) : QImage();
}
