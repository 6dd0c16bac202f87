#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace velmora {

// A bar of the chart: how many of how many, and what it stands for, written under it.
struct ChartBar {
    QString label;
    int count = 0;
    int of = 0;
};

// A bar chart of counts out of a whole, such as how many pupils got each exercise right: one
// bar a count, as high as its share of the tallest whole, its count written above it and its
// label below. Painted in the palette's text colour on its base, the bars filled with its
// highlight and outlined in the text colour, so that they stand out in light and dark palettes
// alike. Its accessible description says each bar in words.
class ClassReviewChart : public QWidget {
    Q_OBJECT

public:
    explicit ClassReviewChart(QWidget* parent = nullptr);

    // Replaces the bars; `describe` turns one into the words a screen reader says of it.
    void SetBars(const QList<ChartBar>& bars, QString (*describe)(const ChartBar&));
    const QList<ChartBar>& Bars() const { return bars_; }
    // Where each bar is painted, in the widget's coordinates.
    QList<QRectF> BarBoxes() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF PlotArea() const;

    QList<ChartBar> bars_;
};

} // namespace velmora
