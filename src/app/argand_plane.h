#pragma once

#include "complex.h"
#include "practice/plane_figure.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;
class QPainter;

namespace velmora {

// A point the plane marks, with the label written beside it.
struct PlanePoint {
    enum class Mark { Operand, Result, Answer };
    QString label;
    Complex value;
    Mark mark = Mark::Operand;
};

// A label of a figure's point or arc: as the window writes it, and in words for a voice.
struct PlaneLabel {
    QString written;
    QString spoken;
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
    // Replaces what the plane shows with `figure`, on its extent: its circles, polygons,
    // segments, arcs and points, and its edge arrow. `pointLabels` holds one label for each of
    // the figure's points, in order, then one for the edge arrow if it has one; `arcLabels` one
    // for each arc. The roles' colours come from the palette, the answers' from its highlight
    // where that stands out from the base, else from its text.
    void SetFigure(const practice::PlaneFigure& figure, const QList<PlaneLabel>& pointLabels,
                   const QList<PlaneLabel>& arcLabels);
    // The figure last set; empty after SetPoints.
    const practice::PlaneFigure& Figure() const { return figure_; }
    // The points drawn to scale, and the answers drawn as arrows at the edge.
    const QList<PlanePoint>& Points() const { return points_; }
    const QList<PlanePoint>& Beyond() const { return beyond_; }

    // Where each label is written, Points() first, then Beyond(), then the figure's arcs, in
    // the widget's coordinates: inside it and clear of the marks, the arrows, the axes, their
    // figures and one another wherever the plane has room for that.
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
        QList<QRectF> labels;  // Points()'s, then Beyond()'s, then the arcs'
    };

    QRectF PlotArea() const;
    Layout Place() const;
    void Describe();
    void DescribeFigure(const QList<PlaneLabel>& pointLabels);
    void PaintFigure(QPainter& painter) const;
    QColor RoleColor(practice::PlaneRole role) const;
    // Where an arc's label is anchored: on the arc, halfway along it.
    QPointF ArcMiddle(const practice::PlaneArc& arc) const;
    qreal PixelsOf(double length) const;

    QList<PlanePoint> points_;
    QList<PlanePoint> beyond_;
    // What a figure adds to its points; empty after SetPoints.
    practice::PlaneFigure figure_;
    QList<PlaneLabel> arcLabels_;
    double reach_ = 1.0;
};

} // namespace velmora
