#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace velmora {

// One period of the chart: its label under the bar and its answers.
struct ChartBar {
    QString label;
    int right = 0;
    int wrong = 0;
};

// Answers right and wrong per period as stacked bars, oldest on the left: the right ones a
// solid block from the axis up, the wrong ones above them outlined and hatched, so that the two
// differ without colour too. Painted on the palette's base, the right answers in its highlight
// where that contrasts 3:1 with the base, else in its text colour; the wrong ones, the axes, the
// labels and the legend in its text colour. To assistive technologies it is a picture with a
// name; the window gives it the summary in words as its description.
class ProgressChart : public QWidget {
    Q_OBJECT

public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void SetBars(const QList<ChartBar>& bars);
    const QList<ChartBar>& Bars() const { return bars_; }

    // Where the bar's right and wrong parts are painted, outline included; empty for a part
    // without answers.
    QRect RightPart(qsizetype bar) const;
    QRect WrongPart(qsizetype bar) const;
    QColor RightColor() const;
    QColor WrongColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PlotArea() const;
    // The bar's column and the height of `count` answers on the scale.
    QRect Column(qsizetype bar) const;
    int HeightOf(int count) const;
    int Top() const;

    QList<ChartBar> bars_;
};

} // namespace velmora
