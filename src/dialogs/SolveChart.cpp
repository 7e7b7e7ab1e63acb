#include "dialogs/SolveChart.h"

#include "app/PanelText.h"
#include "platform/DialogZoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The completion notes' panel and the status panel's colours.
const QColor kPanel(24, 30, 52);
const QColor kRim(210, 190, 140);
const QColor kText(250, 240, 210);
const QColor kGold(255, 214, 90);
const QColor kMovesColour(120, 190, 255);
const QColor kGrid(255, 255, 255, 34);
const QColor kMuted(170, 176, 196);
// Beyond this many solves the dots would touch: the lines alone are drawn.
constexpr int kMostDots = 120;

QString clock(int seconds) {
    return QString::fromStdString(PanelText::clock(seconds));
}

// The least of 1, 2 or 5 times a power of ten that is at least raw.
int roundUp(double raw) {
    raw = std::max(1.0, raw);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return std::max(1, int(m * power));
    return int(10 * power);
}

// A round step for an axis that reaches top in about four steps.
int niceStep(int top) {
    return roundUp(top / 4.0);
}

// Time steps a player reads at a glance: whole minutes and hours once past a minute.
int niceTimeStep(int top) {
    const int raw = std::max(1, (top + 3) / 4);
    for (const int step : {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 900, 1200, 1800, 3600})
        if (raw <= step)
            return step;
    return roundUp((raw + 3599) / 3600) * 3600; // whole, round hours
}

// Times on the axis: seconds, minutes or hours as they grow.
QString shortTime(int seconds) {
    if (seconds < 60)
        //: Seconds on the chart's time scale: "45s".
        return QCoreApplication::translate("SolveChart", "%1s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds % 3600 == 0) // an axis of hours counts whole hours: "27000h"
        //: Whole hours on the chart's time scale: "3h".
        return QCoreApplication::translate("SolveChart", "%1h").arg(seconds / 3600);
    //: Hours and minutes on the chart's time scale: "3h05".
    return QCoreApplication::translate("SolveChart", "%1h%2")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

void star(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    painter.setPen(QPen(kPanel, 1));
    painter.setBrush(colour);
    painter.drawPolygon(points);
}

// A text's box in its font, centred on a point.
QRectF boxAround(QPointF centre, const QString& text, int pixelSize) {
    const QFontMetricsF metrics(PanelText::font(pixelSize));
    const QSizeF size(metrics.horizontalAdvance(text) + 6, metrics.height());
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

} // namespace

SolveChart::SolveChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(sizeHint());
    // Tab reaches it, so that a screen reader reads its figures.
    setFocusPolicy(Qt::TabFocus);
}

// A zoomed dialog tells its widgets of their new measures with a style change.
void SolveChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        setMinimumSize(sizeHint());
    QWidget::changeEvent(event);
}

QSize SolveChart::sizeHint() const {
    return QSize(kWidth, kHeight) * DialogZoom::zoomOf(this);
}

QRect SolveChart::chartRoom() const {
    const QSize whole = size() / DialogZoom::zoomOf(this);
    return {16, 116, whole.width() - 32, whole.height() - 150};
}

void SolveChart::setFigures(const QString& title, const SolveStatistics& figures,
                            const QString& extra) {
    title_ = title;
    extra_ = extra;
    figures_ = figures;
    setAccessibleName(tr("Statistics of %1").arg(title));
    setAccessibleDescription(spokenText());
    update();
}

QString SolveChart::spokenText() const {
    const SolveStatistics& f = figures_;
    //: Read by a screen reader for a figure that does not exist yet.
    const QString none = tr("none");
    //: A sentence of its own: the level's name, or the days solved in a row.
    QStringList sentences{tr("%1.").arg(title_)};
    if (!extra_.isEmpty())
        sentences << tr("%1.").arg(extra_);
    sentences << tr("Played %L1, solved %L2, without help %L3.")
                     .arg(f.played)
                     .arg(f.solved)
                     .arg(f.unaided);
    sentences << tr("Best time %1, median %2, fewest moves %3.")
                     .arg(f.bestSeconds ? clock(*f.bestSeconds) : none,
                          f.medianSeconds ? clock(*f.medianSeconds) : none,
                          f.fewestMoves ? QLocale().toString(*f.fewestMoves) : none);
    const QString empty = emptyText();
    if (!empty.isEmpty())
        sentences << empty;
    else
        sentences << tr("The chart shows %Ln solve(s), oldest first.", "", int(f.solves.size()));
    return sentences.join(QLatin1Char(' '));
}

QString SolveChart::emptyText() const {
    if (figures_.played == 0)
        return tr("Not played yet.");
    if (figures_.solves.empty())
        return tr("Played, not solved yet.");
    return {};
}

// Drawn in pixels of 1×, scaled to the zoom of the dialog it stands in.
void SolveChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int zoom = DialogZoom::zoomOf(this);
    painter.scale(zoom, zoom);
    const QRect whole(QPoint(0, 0), size() / zoom);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(whole).adjusted(1.5, 1.5, -1.5, -1.5), 12, 12);
    painter.fillPath(panel, kPanel);
    painter.setPen(QPen(kRim, 2));
    painter.drawPath(panel);

    const QRect heading(16, 10, whole.width() - 32, 24);
    painter.setFont(PanelText::font(16));
    painter.setPen(kGold);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, title_);
    if (!extra_.isEmpty()) {
        painter.setFont(PanelText::font(12));
        painter.setPen(kText);
        painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, extra_);
    }
    paintFigures(painter, QRect(16, 38, whole.width() - 32, 44));
    paintChart(painter, chartRoom());
    if (hasFocus()) {
        painter.setPen(QPen(kRim, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(whole).adjusted(5.5, 5.5, -5.5, -5.5), 9, 9);
    }
}

void SolveChart::paintFigures(QPainter& painter, const QRect& area) const {
    const QString none = QStringLiteral("--");
    const SolveStatistics& f = figures_;
    const QString cells[2][3] = {
        {tr("Played  %L1").arg(f.played), tr("Solved  %L1").arg(f.solved),
         tr("Without help  %L1").arg(f.unaided)},
        {tr("Best time  %1").arg(f.bestSeconds ? clock(*f.bestSeconds) : none),
         tr("Median  %1").arg(f.medianSeconds ? clock(*f.medianSeconds) : none),
         tr("Fewest moves  %1").arg(f.fewestMoves ? QLocale().toString(*f.fewestMoves) : none)},
    };
    painter.setFont(PanelText::font(13));
    const int columnWidth = area.width() / 3;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.setPen(row == 1 && column != 1 ? kGold : kText);
            painter.drawText(
                QRect(area.left() + column * columnWidth, area.top() + row * 22, columnWidth, 20),
                Qt::AlignLeft | Qt::AlignVCenter, cells[row][column]);
        }
    }
}

// Within `room`: the plot, with the time's scale to its left, the moves' to its
// right and the count of solves beneath; each best marked and named.
SolveChart::Plan SolveChart::plan(const QRect& room) const {
    Plan out;
    const std::vector<SolveStatistics::Point>& solves = figures_.solves;
    const int n = int(solves.size());
    int mostSeconds = 1;
    int mostMoves = 1;
    for (const auto& s : solves) {
        mostSeconds = std::max(mostSeconds, s.seconds);
        mostMoves = std::max(mostMoves, s.moves);
    }
    // A little room above the highest point; the moves' scale shares the time's grid lines.
    const int timeStep = niceTimeStep(mostSeconds + mostSeconds / 10 + 1);
    const int lines = (mostSeconds + mostSeconds / 10 + timeStep) / timeStep;
    const int timeTop = lines * timeStep;
    const int moveStep = niceStep((mostMoves + mostMoves / 10 + lines) / lines * 4);
    const int moveTop = lines * moveStep;

    // The scales as wide as their longest figures, however large those grow.
    const QFontMetricsF scaleMetrics(PanelText::font(kScaleFont));
    qreal left = 36;
    qreal right = 36;
    for (int k = 0; k <= lines; ++k) {
        left = std::max(left, scaleMetrics.horizontalAdvance(shortTime(k * timeStep)));
        right = std::max(right, scaleMetrics.horizontalAdvance(QString::number(k * moveStep)));
    }
    const int leftRoom = int(std::ceil(left)) + 8;
    const int rightRoom = int(std::ceil(right)) + 8;
    const QRect area = room.adjusted(leftRoom, 0, -rightRoom, 0);
    out.plot = area;
    for (int k = 0; k <= lines; ++k) {
        const qreal y = area.bottom() - qreal(k) * area.height() / lines;
        out.gridLines.push_back(y);
        out.timeScale.push_back(
            {QRectF(room.left(), y - 8, leftRoom - 4, 16), shortTime(k * timeStep)});
        out.moveScale.push_back(
            {QRectF(area.right() + 4, y - 8, rightRoom - 4, 16), QString::number(k * moveStep)});
    }
    out.caption = {QRectF(area.left(), area.bottom() + 4, area.width(), 16),
                   //: Beneath the chart; the solves stand left to right, oldest first.
                   tr("%Ln solve(s), oldest first", "", n)};

    const auto x = [&](int i) {
        return n == 1 ? area.center().x()
                      : area.left() + 8 + qreal(i) * (area.width() - 16) / qreal(n - 1);
    };
    for (int i = 0; i < n; ++i) {
        const auto& s = solves[size_t(i)];
        out.times << QPointF(x(i), area.bottom() - qreal(s.seconds) * area.height() / timeTop);
        out.moves << QPointF(x(i), area.bottom() - qreal(s.moves) * area.height() / moveTop);
    }
    // The fewest moves named below its mark, the best time above, unless there
    // is no room in the plot there.
    if (const int i = figures_.fewestMovesIndex; i >= 0 && i < n)
        out.fewestMoves = markName(area, out.moves[i], 17, tr("fewest moves"));
    if (const int i = figures_.bestTimeIndex; i >= 0 && i < n) {
        out.bestTime = markName(area, out.times[i], -18, tr("best time"));
        // Where the two names would meet, the best time's goes below its mark.
        if (out.fewestMoves && out.fewestMoves->box.intersects(out.bestTime->box))
            out.bestTime = markName(area, out.times[i], 18, tr("best time"));
    }
    return out;
}

// A mark's name `drop` below its mark (above for a negative drop), inside the
// plot, clear of the scales and of the caption: where there is no room on one
// side of the mark, it goes on the other.
SolveChart::Text SolveChart::markName(const QRect& area, QPointF mark, qreal drop,
                                      const QString& text) {
    QRectF box = boxAround(mark + QPointF(0, drop), text, kMarkFont);
    if (box.bottom() > area.bottom() || box.top() < area.top())
        box = boxAround(mark - QPointF(0, drop), text, kMarkFont);
    box.moveLeft(std::clamp(box.left(), qreal(area.left()), area.right() - box.width()));
    return {box, text};
}

void SolveChart::paintChart(QPainter& painter, const QRect& room) const {
    const QString empty = emptyText();
    if (!empty.isEmpty()) {
        painter.setFont(PanelText::font(18));
        painter.setPen(kMuted);
        painter.drawText(room, Qt::AlignCenter, empty);
        return;
    }
    const Plan p = plan(room);
    const QRect& area = p.plot;
    painter.setFont(PanelText::font(kScaleFont));
    for (size_t k = 0; k < p.gridLines.size(); ++k) {
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(area.left(), p.gridLines[k]),
                         QPointF(area.right(), p.gridLines[k]));
        painter.setPen(kGold);
        painter.drawText(p.timeScale[k].box, Qt::AlignRight | Qt::AlignVCenter,
                         p.timeScale[k].text);
        painter.setPen(kMovesColour);
        painter.drawText(p.moveScale[k].box, Qt::AlignLeft | Qt::AlignVCenter, p.moveScale[k].text);
    }
    painter.setPen(kMuted);
    painter.drawText(p.caption.box, Qt::AlignCenter, p.caption.text);
    painter.setPen(kGold);
    painter.drawText(QRectF(room.left(), area.top() - 24, 90, 16), Qt::AlignLeft,
                     //: The name of the chart's left scale.
                     tr("time"));
    painter.setPen(kMovesColour);
    painter.drawText(QRectF(room.right() - 90, area.top() - 24, 90, 16), Qt::AlignRight,
                     //: The name of the chart's right scale.
                     tr("moves"));

    // The two series: a line through the solves, a dot on each (hollow when helped).
    const auto series = [&](const QColor& colour, const QPolygonF& line) {
        painter.setPen(QPen(colour, 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        if (line.size() > kMostDots)
            return;
        for (int i = 0; i < line.size(); ++i) {
            painter.setBrush(figures_.solves[size_t(i)].helped ? QBrush(kPanel) : QBrush(colour));
            painter.drawEllipse(line[i], 3.2, 3.2);
        }
    };
    series(kMovesColour, p.moves);
    series(kGold, p.times);

    // The bests: a star on each, named on a patch of the panel's colour, so a
    // line behind the name does not cross it.
    painter.setFont(PanelText::font(kMarkFont));
    const auto named = [&](const std::optional<Text>& name, QPointF mark, qreal radius,
                           const QColor& colour) {
        if (!name)
            return;
        star(painter, mark, radius, colour);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(kPanel.red(), kPanel.green(), kPanel.blue(), 210));
        painter.drawRoundedRect(name->box, 4, 4);
        painter.setPen(colour);
        painter.drawText(name->box, Qt::AlignCenter, name->text);
    };
    if (p.fewestMoves)
        named(p.fewestMoves, p.moves[figures_.fewestMovesIndex], 8, kMovesColour);
    if (p.bestTime)
        named(p.bestTime, p.times[figures_.bestTimeIndex], 9, kGold);
}
