#include "argand_plane.h"

#include "complex.h"
#include "working_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velmora {

namespace {

// The smallest 1, 2 or 5 times a power of ten that is at least `magnitude`, and at least 1:
// 1, 2, 5, 10, 20, 50, ..., each step exact in doubles.
double ReachFor(double magnitude)
{
    constexpr double kSteps[] = {2.0, 2.5, 2.0};
    double reach = 1.0;
    for (std::size_t step = 0; reach < magnitude; ++step)
        reach *= kSteps[step % 3];
    return reach;
}

constexpr int kMarkRadius = 4;

// Ten times the bound of every result: an answer out by a slip of a factor stays in view, while
// an answer far beyond would squeeze the exercise's own points into the origin.
constexpr double kFarthestPart = 1000.0;

} // namespace

ArgandPlane::ArgandPlane(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Complex plane"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ArgandPlane::SetPoints(const QList<PlanePoint>& points) { SetPoints(points, {}); }

void ArgandPlane::SetPoints(const QList<PlanePoint>& points, const PlaneLines& lines)
{
    points_.clear();
    lines_ = lines;
    double largest = 0.0;
    for (const double radius : lines.circles)
        if (radius <= kFarthestPart)
            largest = std::max(largest, radius);
    for (const PlanePoint& point : points) {
        if (!(std::fabs(point.value.re) <= kFarthestPart && std::fabs(point.value.im) <= kFarthestPart))
            continue;
        points_ << point;
        largest = std::max({largest, std::fabs(point.value.re), std::fabs(point.value.im)});
    }
    reach_ = ReachFor(largest);
    Describe();
    update();
}

QSize ArgandPlane::sizeHint() const { return {220, 220}; }

QSize ArgandPlane::minimumSizeHint() const { return {160, 160}; }

QRectF ArgandPlane::PlotArea() const
{
    // Room for the reach's figures below and left of the axes' ends.
    const QFontMetrics metrics(font());
    const qreal margin = metrics.height() + metrics.horizontalAdvance(NumberText(-reach_)) / 2.0 + kMarkRadius;
    // Whole pixels with the origin on one, so that the axes are drawn sharp, one pixel wide.
    const int side = std::max(static_cast<int>(std::min(width(), height()) - 2 * margin) / 2 * 2, 10);
    return {static_cast<qreal>((width() - side) / 2), static_cast<qreal>((height() - side) / 2),
            static_cast<qreal>(side), static_cast<qreal>(side)};
}

QPointF ArgandPlane::PositionOf(const Complex& value) const
{
    const QRectF area = PlotArea();
    const qreal half = area.width() / 2.0;
    return {area.center().x() + value.re / reach_ * half, area.center().y() - value.im / reach_ * half};
}

void ArgandPlane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::Text);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QRectF area = PlotArea();
    const QFontMetrics metrics(font());

    // The axes through the origin, a tick at either reach, the reach written at the positive ends.
    painter.setPen(QPen(ink, 1));
    const QPointF origin = area.center();
    painter.drawLine(QPointF(area.left(), origin.y()), QPointF(area.right(), origin.y()));
    painter.drawLine(QPointF(origin.x(), area.top()), QPointF(origin.x(), area.bottom()));
    for (const double sign : {-1.0, 1.0}) {
        const QPointF onReal = PositionOf({sign * reach_, 0.0});
        const QPointF onImaginary = PositionOf({0.0, sign * reach_});
        painter.drawLine(onReal - QPointF(0, 3), onReal + QPointF(0, 3));
        painter.drawLine(onImaginary - QPointF(3, 0), onImaginary + QPointF(3, 0));
    }
    const QString reach = NumberText(reach_);
    const QString reachI = reach + QLatin1Char('i');
    const QRectF reachText(QPointF(area.right() - metrics.horizontalAdvance(reach), origin.y() + 4),
                           QSizeF(metrics.horizontalAdvance(reach), metrics.height()));
    const QRectF reachIText(QPointF(origin.x() + 5, area.top()),
                            QSizeF(metrics.horizontalAdvance(reachI), metrics.height()));
    painter.drawText(reachText, Qt::AlignLeft | Qt::AlignTop, reach);
    painter.drawText(reachIText, Qt::AlignLeft | Qt::AlignTop, reachI);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const qreal scale = area.width() / 2.0 / reach_;
    const auto linePen = [&](bool result) { return QPen(result ? highlight : ink, result ? 2.0 : 1.0); };
    for (const PlaneLines::Segment& segment : lines_.segments) {
        painter.setPen(linePen(segment.result));
        painter.drawLine(PositionOf(segment.from), PositionOf(segment.to));
    }
    painter.setPen(QPen(ink, 1.0, Qt::DashLine));
    for (const double radius : lines_.circles)
        painter.drawEllipse(origin, radius * scale, radius * scale);
    for (const PlaneLines::Arc& arc : lines_.arcs) {
        painter.setPen(linePen(arc.result));
        const qreal r = arc.radius * scale;
        // Qt counts sixteenths of a degree, counter-clockwise as the plane does.
        constexpr double kSixteenthsPerRadian = 16.0 * 180.0 / 3.14159265358979323846;
        painter.drawArc(QRectF(origin - QPointF(r, r), QSizeF(2 * r, 2 * r)),
                        static_cast<int>(std::lround(arc.from * kSixteenthsPerRadian)),
                        static_cast<int>(std::lround((arc.to - arc.from) * kSixteenthsPerRadian)));
    }
    if (lines_.edgeArrow) {
        // From just inside the plot's edge outwards, its head on the edge.
        const double direction = *lines_.edgeArrow;
        const QPointF outwards(std::cos(direction), -std::sin(direction));
        // Where the direction leaves the square plot.
        const qreal edge = area.width() / 2.0 / std::max(std::fabs(outwards.x()), std::fabs(outwards.y()));
        const QPointF head = origin + outwards * edge;
        const QPointF tail = origin + outwards * (edge - 4 * kMarkRadius);
        const QPointF across(-outwards.y(), outwards.x());
        painter.setPen(QPen(ink, 2));
        painter.drawLine(tail, head);
        painter.drawLine(head, head - outwards * kMarkRadius * 1.5 + across * kMarkRadius);
        painter.drawLine(head, head - outwards * kMarkRadius * 1.5 - across * kMarkRadius);
    }
    QList<QRectF> marks;
    for (const PlanePoint& point : points_) {
        const QPointF at = PositionOf(point.value);
        switch (point.mark) {
        case PlanePoint::Mark::Operand:
            painter.setPen(QPen(ink, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, kMarkRadius, kMarkRadius);
            break;
        case PlanePoint::Mark::Result:
            painter.setPen(QPen(ink, 1));
            painter.setBrush(highlight);
            painter.drawEllipse(at, kMarkRadius + 1, kMarkRadius + 1);
            break;
        case PlanePoint::Mark::Answer:
            painter.setPen(QPen(ink, 2));
            painter.drawLine(at + QPointF(-kMarkRadius, -kMarkRadius), at + QPointF(kMarkRadius, kMarkRadius));
            painter.drawLine(at + QPointF(-kMarkRadius, kMarkRadius), at + QPointF(kMarkRadius, -kMarkRadius));
            break;
        }
        marks << QRectF(at - QPointF(kMarkRadius + 1, kMarkRadius + 1),
                        QSizeF(2 * kMarkRadius + 2, 2 * kMarkRadius + 2));
    }

    // Each label at the first corner of its mark where it is inside the widget and clear of the
    // marks, the axes' figures and the labels placed before it; failing that, at the first corner.
    painter.setPen(ink);
    QList<QRectF> taken = marks;
    taken << reachText << reachIText;
    const QRectF inside = rect();
    for (const PlanePoint& point : points_) {
        const QPointF at = PositionOf(point.value);
        const QSizeF size(metrics.horizontalAdvance(point.label), metrics.height());
        const qreal gap = kMarkRadius + 2;
        const QRectF corners[] = {
            QRectF(at + QPointF(gap, -gap - size.height()), size),
            QRectF(at + QPointF(gap, gap), size),
            QRectF(at + QPointF(-gap - size.width(), -gap - size.height()), size),
            QRectF(at + QPointF(-gap - size.width(), gap), size),
        };
        QRectF chosen = corners[0];
        for (const QRectF& corner : corners) {
            const bool clear = inside.contains(corner)
                && std::none_of(taken.cbegin(), taken.cend(),
                                [&](const QRectF& other) { return other.intersects(corner); });
            if (clear) {
                chosen = corner;
                break;
            }
        }
        taken << chosen;
        painter.drawText(chosen, Qt::AlignLeft | Qt::AlignTop, point.label);
    }
}

void ArgandPlane::Describe()
{
    QStringList said;
    for (const PlanePoint& point : points_)
        //: A point of the complex plane, such as "result is -1+17i: real part -1, imaginary part 17."
        said << tr("%1 is %2: real part %3, imaginary part %4.")
                    .arg(point.label, ComplexText(point.value), NumberText(point.value.re), NumberText(point.value.im));
    setAccessibleDescription(said.join(QLatin1Char(' ')));
}

} // namespace velmora
