#pragma once

#include "complex.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class QPaintEvent;

namespace velmora {

// A point the plane marks, with the label written beside it.
struct PlanePoint {
    enum class Mark { Operand, Result, Answer };
    QString label;
    Complex value;
    Mark mark = Mark::Operand;
};

// Lines a figure draws beside its points, all about the origin: segments from one value to
// another, circles of a radius, and arcs of a radius between two angles (radians, counter-
// clockwise from `from` to `to`). `result` ones are drawn in the result's colour. An answer
// too far off to show is an arrow at the edge, pointing its way (radians).
struct PlaneLines {
    struct Segment {
        Complex from;
        Complex to;
        bool result = false;
    };
    struct Arc {
        double radius = 1.0;
        double from = 0.0;
        double to = 0.0;
        bool result = false;
    };
    QList<Segment> segments;
    QList<double> circles;
    QList<Arc> arcs;
    std::optional<double> edgeArrow;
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
    // Replaces the points and draws `lines` under them; the reach holds the circles and arcs too.
    void SetPoints(const QList<PlanePoint>& points, const PlaneLines& lines);
    const QList<PlanePoint>& Points() const { return points_; }
    const PlaneLines& Lines() const { return lines_; }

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
    PlaneLines lines_;
    double reach_ = 1.0;
};

} // namespace velmora
