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

    // Replaces the points; an empty list leaves the axes alone. Points with a part beyond 1000 in
    // magnitude, or not finite, are left out: no scale that holds them shows the others.
    void SetPoints(const QList<PlanePoint>& points);
    const QList<PlanePoint>& Points() const { return points_; }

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
    QRectF PlotArea() const;
    void Describe();

    QList<PlanePoint> points_;
    double reach_ = 1.0;
};

} // namespace velmora
