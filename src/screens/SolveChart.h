#pragma once
// One level's statistics drawn as the game draws its panels: the figures on
// top, and below them the time and the moves of every solve in order, the
// best of each marked. A level never played says so.
#include "store/SolveStatistics.h"

#include <QString>
#include <QWidget>

class SolveChart : public QWidget {
  public:
    explicit SolveChart(QWidget* parent = nullptr);

    void setFigures(const QString& title, const SolveStatistics& figures,
                    const QString& extra = {});
    const SolveStatistics& figures() const { return figures_; }
    // The sentence shown in place of the chart; empty when the chart is drawn.
    QString emptyText() const;

    QSize sizeHint() const override { return {kWidth, kHeight}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 360;
    void paintFigures(class QPainter& painter, const QRect& area) const;
    void paintChart(class QPainter& painter, const QRect& area) const;

    QString title_;
    QString extra_;
    SolveStatistics figures_;
};
