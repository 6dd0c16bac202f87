#pragma once

#include "complex.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace velmora {

// A point the plane marks, with the label written beside it.
struct PlanePoint {
    enum class Mark { Operand, Result, Answer };
    QString label;
    Complex value;
    Mark mark = Mark::Operand;
};

// A small Argand diagram: the real axis across, the imaginary axis up, both with the same scale,
// chosen so that every point fits, and the points marked and labelled. Painted in the palette's
// text colour on its base, with the result in its highlight, so that it reads in light and dark
// palettes alike. Its accessible description says each point's coordinates in words.
class ArgandPlane : public QWidget {
    Q_OBJECT

public:
    explicit ArgandPlane(QWidget* parent = nullptr);

    // Replaces the points; an empty list leaves the axes alone. The operands and the result set
    // the scale; an answer more than twice as far out as their reach, which would squeeze them
    // into the origin, is drawn as an arrow at the edge of the plot pointing its way. Points not
    // finite are left out, and operands or results with a part beyond 1000 in magnitude.
    void SetPoints(const QList<PlanePoint>& points);
    // The points drawn to scale, and the answers drawn as arrows at the edge.
    const QList<PlanePoint>& Points() const { return points_; }
    const QList<PlanePoint>& Beyond() const { return beyond_; }

    // Where each label is written, Points() first and then Beyond(), in the widget's coordinates:
    // inside it and clear of the marks, the arrows, the axes, their figures and one another
    // wherever the plane has room for that.
    QList<QRectF> LabelBoxes() const;
    // Where each of Beyond()'s arrows points, on the edge of the plot.
    QList<QPointF> ArrowTips() const;
    // The axes' lines as the thin boxes they are painted in.
    QRectF RealAxis() const;
    QRectF ImaginaryAxis() const;

    // The magnitude the axes reach on either side of the origin: a 1, 2 or 5 times a power of ten
    // at least as large as every part of every point, and at least 1.
    double Reach() const { return reach_; }
    // Where `value` lies on the widget, in its own coordinates.
    QPointF PositionOf(const Complex& value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout {
        QList<QPointF> marks;  // Points()'s
        QList<QPointF> arrows; // Beyond()'s tips
        QList<QRectF> labels;  // Points()'s, then Beyond()'s
    };

    QRectF PlotArea() const;
    Layout Place() const;
    void Describe();

    QList<PlanePoint> points_;
    QList<PlanePoint> beyond_;
    double reach_ = 1.0;
};

} // namespace velmora
