/*
 * Paints one level's solve statistics on a dark rounded panel: a title line, two rows of figures,
 * and a chart where time and moves share one grid. setFigures stores the data and asks for a
 * repaint; paintEvent then draws the panel and hands fixed regions to paintFigures and paintChart,
 * which only read what was stored. emptyText decides between the chart and a sentence, and the
 * accessible description uses the same answer. The painting steps change the painter's font and
 * pen without restoring them, so a step added later must set its own.
 */
#include "screens/SolveChart.h"

#include "game/StatusPanel.h"

#include <QFontMetricsF>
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
    return QString::fromStdString(StatusPanel::formatClock(seconds));
}

// A round step for an axis that reaches top in about four steps.
int niceStep(int top) {
    // raw is a quarter of top and power the power of ten at or below it; the first of 1, 2, 5 or
    // 10 times power that is not below raw wins. For top 60, raw is 15 and power 10, so 10 is too
    // small and the step is 20. The floor of 1.0 keeps log10 away from zero and the step at one or
    // more.
    const double raw = std::max(1.0, top / 4.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return std::max(1, int(m * power));
    return int(10 * power);
}

// Time steps a player reads at a glance: whole minutes and hours once past a minute.
int niceTimeStep(int top) {
    // Rounds the quarter of top up, so that four steps reach it: 138 gives 35, and the first
    // listed step not below that is 60.
    const int raw = std::max(1, (top + 3) / 4);
    for (const int step : {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 900, 1200, 1800, 3600})
        if (raw <= step)
            return step;
    // Past the list the step rounds up to whole hours: 4000 becomes 7200.
    return (raw + 3599) / 3600 * 3600;
}

// Times on the axis: seconds, minutes or hours as they grow.
QString shortTime(int seconds) {
    if (seconds < 60)
        return QStringLiteral("%1s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // The seconds are dropped here. The axis has at most four steps, so a label of an hour or more
    // comes from steps of at least 900 seconds, all whole minutes: 5400 reads 1h30.
    return QStringLiteral("%1h%2")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

void star(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QPolygonF points;
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. They start
    // at minus 90 degrees, which is the top point because y grows downwards. With radius 8 the
    // inner corners lie 3.6 from the centre.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    painter.setPen(QPen(kPanel, 1));
    painter.setBrush(colour);
    painter.drawPolygon(points);
}

// A mark's name on a patch of the panel's colour, so a line behind it does not cross it.
// Kept inside the chart's area, clear of the scales.
void markName(QPainter& painter, const QRect& area, QPointF centre, const QString& text,
              const QColor& colour) {
    const QFontMetricsF metrics(painter.font());
    const qreal half = metrics.horizontalAdvance(text) / 2 + 3;
    // Only the sideways position is held in. clamp needs its lower bound not above its upper one,
    // so the padded text must be narrower than the area.
    centre.setX(std::clamp(centre.x(), area.left() + half, area.right() - half));
    const QRectF box(centre.x() - half, centre.y() - metrics.height() / 2,
                     metrics.horizontalAdvance(text) + 6, metrics.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kPanel.red(), kPanel.green(), kPanel.blue(), 210));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

SolveChart::SolveChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kWidth, kHeight);
    setAccessibleName(QStringLiteral("Statistics chart"));
}

void SolveChart::setFigures(const QString& title, const SolveStatistics& figures,
                            const QString& extra) {
    title_ = title;
    extra_ = extra;
    figures_ = figures;
    const QString empty = emptyText();
    setAccessibleDescription(
        empty.isEmpty() ? QStringLiteral("%1 solves charted").arg(figures.solves.size()) : empty);
    update();
}

QString SolveChart::emptyText() const {
    // A level never played has no solves either, so played is tested first; the other way round it
    // would read as played.
    if (figures_.played == 0)
        return QStringLiteral("Not played yet.");
    if (figures_.solves.empty())
        return QStringLiteral("Played, not solved yet.");
    return {};
}

void SolveChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 12, 12);
    painter.fillPath(panel, kPanel);
    painter.setPen(QPen(kRim, 2));
    painter.drawPath(panel);

    painter.setFont(StatusPanel::font(16));
    painter.setPen(kGold);
    painter.drawText(QRect(16, 10, width() - 32, 24), Qt::AlignLeft | Qt::AlignVCenter, title_);
    if (!extra_.isEmpty()) {
        painter.setFont(StatusPanel::font(12));
        painter.setPen(kText);
        painter.drawText(QRect(16, 10, width() - 32, 24), Qt::AlignRight | Qt::AlignVCenter,
                         extra_);
    }
    paintFigures(painter, QRect(16, 38, width() - 32, 44));
    // The margins hold the chart's lettering: 56 on either side for the scales and 34 below for
    // the count of solves. At the least size, 560 by 360, the plot is 448 by 210.
    paintChart(painter, QRect(56, 116, width() - 112, height() - 150));
}

void SolveChart::paintFigures(QPainter& painter, const QRect& area) const {
    const QString none = QStringLiteral("--");
    const SolveStatistics& f = figures_;
    const QString cells[2][3] = {
        {QStringLiteral("Played  %1").arg(f.played), QStringLiteral("Solved  %1").arg(f.solved),
         QStringLiteral("Without help  %1").arg(f.unaided)},
        {QStringLiteral("Best time  %1").arg(f.bestSeconds ? clock(*f.bestSeconds) : none),
         QStringLiteral("Median  %1").arg(f.medianSeconds ? clock(*f.medianSeconds) : none),
         QStringLiteral("Fewest moves  %1")
             .arg(f.fewestMoves ? QString::number(*f.fewestMoves) : none)},
    };
    painter.setFont(StatusPanel::font(13));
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

void SolveChart::paintChart(QPainter& painter, const QRect& area) const {
    const QString empty = emptyText();
    if (!empty.isEmpty()) {
        painter.setFont(StatusPanel::font(18));
        painter.setPen(kMuted);
        painter.drawText(area, Qt::AlignCenter, empty);
        return;
    }
    const std::vector<SolveStatistics::Point>& solves = figures_.solves;
    const int n = int(solves.size());
    // Starting at one keeps both scales above zero even when every solve has zero seconds or
    // moves, so the divisions below are defined.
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
    // A single solve stands in the middle, which also avoids dividing by n - 1 = 0; several spread
    // evenly with 8 left free at either end.
    const auto x = [&](int i) {
        return n == 1 ? area.center().x()
                      : area.left() + 8 + qreal(i) * (area.width() - 16) / qreal(n - 1);
    };
    const auto yTime = [&](int s) { return area.bottom() - qreal(s) * area.height() / timeTop; };
    const auto yMoves = [&](int m) { return area.bottom() - qreal(m) * area.height() / moveTop; };

    // The grid, with the time's scale on the left and the moves' on the right.
    painter.setFont(StatusPanel::font(10));
    for (int k = 0; k <= lines; ++k) {
        const qreal y = area.bottom() - qreal(k) * area.height() / lines;
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(kGold);
        painter.drawText(QRectF(area.left() - 48, y - 8, 44, 16), Qt::AlignRight | Qt::AlignVCenter,
                         shortTime(k * timeStep));
        painter.setPen(kMovesColour);
        painter.drawText(QRectF(area.right() + 4, y - 8, 48, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(k * moveStep));
    }
    painter.setPen(kMuted);
    painter.drawText(QRectF(area.left(), area.bottom() + 4, area.width(), 16), Qt::AlignCenter,
                     n == 1 ? QStringLiteral("1 solve")
                            : QStringLiteral("%1 solves, oldest first").arg(n));
    painter.setPen(kGold);
    painter.drawText(QRectF(area.left() - 48, area.top() - 24, 90, 16), Qt::AlignLeft,
                     QStringLiteral("time"));
    painter.setPen(kMovesColour);
    painter.drawText(QRectF(area.right() - 40, area.top() - 24, 88, 16), Qt::AlignRight,
                     QStringLiteral("moves"));

    // The two series: a line through the solves, a dot on each (hollow when helped).
    const auto series = [&](const QColor& colour, auto yOf, auto valueOf) {
        QPolygonF line;
        for (int i = 0; i < n; ++i)
            line << QPointF(x(i), yOf(valueOf(solves[size_t(i)])));
        painter.setPen(QPen(colour, 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        if (n > kMostDots)
            return;
        for (int i = 0; i < n; ++i) {
            // A helped dot is filled with the panel's colour rather than left unfilled, so the
            // line beneath does not show through it.
            painter.setBrush(solves[size_t(i)].helped ? QBrush(kPanel) : QBrush(colour));
            painter.drawEllipse(line[i], 3.2, 3.2);
        }
    };
    // The time is drawn second, so it lies on top where the two lines cross.
    series(kMovesColour, yMoves, [](const auto& s) { return s.moves; });
    series(kGold, yTime, [](const auto& s) { return s.seconds; });

    // The bests: a star on each, named.
    painter.setFont(StatusPanel::font(11));
    // A negative index means there is no such best. The stars come after both series so that no
    // line covers them, and the names go to opposite sides, below for moves and above for time, so
    // they stay apart when both bests meet at one point.
    if (const int i = figures_.fewestMovesIndex; i >= 0) {
        const QPointF at(x(i), yMoves(solves[size_t(i)].moves));
        star(painter, at, 8, kMovesColour);
        markName(painter, area, at + QPointF(0, 17), QStringLiteral("fewest moves"), kMovesColour);
    }
    if (const int i = figures_.bestTimeIndex; i >= 0) {
        const QPointF at(x(i), yTime(solves[size_t(i)].seconds));
        star(painter, at, 9, kGold);
        markName(painter, area, at - QPointF(0, 18), QStringLiteral("best time"), kGold);
    }
}
