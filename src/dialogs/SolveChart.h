#pragma once
// One level's statistics drawn as the game draws its panels: the figures on
// top, and below them the time and the moves of every solve in order, the
// best of each marked. A level never played says so. A screen reader reads
// the figures as text.
#include "store/SolveStatistics.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class SolveChart : public QWidget {
    Q_OBJECT
  public:
    explicit SolveChart(QWidget* parent = nullptr);

    void setFigures(const QString& title, const SolveStatistics& figures,
                    const QString& extra = {});
    const SolveStatistics& figures() const { return figures_; }
    // The sentence shown in place of the chart; empty when the chart is drawn.
    QString emptyText() const;
    // Every figure in words, as a screen reader tells the chart.
    QString spokenText() const;

    // 560 × 360 at 1×, times the zoom of the dialog it stands in.
    QSize sizeHint() const override;

    // Where each part of the chart goes within `room`, in the fonts of the sizes below.
    struct Text {
        QRectF box;
        QString text;
    };
    struct Plan {
        QRect plot;
        std::vector<qreal> gridLines;
        std::vector<Text> timeScale; // left of the plot, one a grid line
        std::vector<Text> moveScale; // right of it
        Text caption;                // beneath it: the count of solves
        QPolygonF times;             // one point a solve
        QPolygonF moves;
        std::optional<Text> bestTime; // the names of the marks on the bests
        std::optional<Text> fewestMoves;
    };
    static constexpr int kScaleFont = 10; // the scales and the caption
    static constexpr int kMarkFont = 11;
    Plan plan(const QRect& room) const;
    // The room of the plan as the widget paints it, in pixels of 1×.
    QRect chartRoom() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 360;
    void paintFigures(class QPainter& painter, const QRect& area) const;
    void paintChart(class QPainter& painter, const QRect& room) const;
    static Text markName(const QRect& area, QPointF mark, qreal drop, const QString& text);

    QString title_;
    QString extra_;
    SolveStatistics figures_;
};
