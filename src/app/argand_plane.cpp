#include "argand_plane.h"

#include "complex.h"
#include "contrast.h"
#include "three_decimal_rounding.h"
#include "working_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLatin1StringView>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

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

// Ten times the bound of every result: beyond it no point is drawn to scale.
constexpr double kFarthestPart = 1000.0;
// How far beyond the exercise's own reach an answer may lie and still be drawn to scale: an
// answer out by a slip of a small factor stays in view, one far beyond is an arrow at the edge.
constexpr double kAnswerReachFactor = 2.0;
constexpr qreal kArrowLength = 14.0;
// What a line in the highlight needs against the base to be told apart, as WCAG 2 asks of
// graphics; below it the answers are drawn in the text colour.
constexpr double kGraphicContrast = 3.0;
// Stands for a label in a sentence said aloud, so that the label's own words are put in after
// the sentence's numbers and signs are said.
constexpr QChar kLabelMark(0xE000);

QString ThreeDecimalText(double value) { return NumberText(RoundedToThreeDecimals(value).value_or(value)); }

double Degrees(double radians) { return radians * (180.0 / std::numbers::pi); }

// Qt reports a widget of a class it does not know as a filler; the plane is a picture.
QAccessibleInterface* AccessiblePlane(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(ArgandPlane::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

ArgandPlane::ArgandPlane(QWidget* parent) : QWidget(parent)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessiblePlane);
        return true;
    }();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Complex plane"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ArgandPlane::SetPoints(const QList<PlanePoint>& points)
{
    figure_ = {};
    arcLabels_.clear();
    points_.clear();
    beyond_.clear();
    // The exercise's own points set the scale; an answer joins them where it lies near enough,
    // and is otherwise an arrow at the edge, pointing its way, so that a far-off answer does
    // not squeeze the others into the origin.
    const auto largestPart = [](const Complex& z) { return std::max(std::fabs(z.re), std::fabs(z.im)); };
    double largest = 0.0;
    for (const PlanePoint& point : points)
        if (point.mark != PlanePoint::Mark::Answer && largestPart(point.value) <= kFarthestPart)
            largest = std::max(largest, largestPart(point.value));
    const double answerReach = std::max(kAnswerReachFactor * ReachFor(largest), 1.0);
    for (const PlanePoint& point : points) {
        if (!std::isfinite(point.value.re) || !std::isfinite(point.value.im))
            continue;
        const double part = largestPart(point.value);
        if (point.mark == PlanePoint::Mark::Answer && part > answerReach) {
            beyond_ << point;
            continue;
        }
        if (part > kFarthestPart)
            continue;
        points_ << point;
        largest = std::max(largest, part);
    }
    reach_ = ReachFor(largest);
    Describe();
    update();
}

void ArgandPlane::SetFigure(const practice::PlaneFigure& figure, const QList<PlaneLabel>& pointLabels,
                            const QList<PlaneLabel>& arcLabels)
{
    const auto labelAt = [](const QList<PlaneLabel>& labels, std::size_t at) {
        return static_cast<qsizetype>(at) < labels.size() ? labels[static_cast<qsizetype>(at)] : PlaneLabel{};
    };
    figure_ = figure;
    points_.clear();
    beyond_.clear();
    for (std::size_t at = 0; at < figure.points.size(); ++at) {
        const practice::PlanePoint& point = figure.points[at];
        const auto mark = point.role == practice::PlaneRole::Given ? PlanePoint::Mark::Operand
            : point.role == practice::PlaneRole::Answer            ? PlanePoint::Mark::Result
                                                                   : PlanePoint::Mark::Answer;
        points_ << PlanePoint{labelAt(pointLabels, at).written, point.at, mark};
    }
    if (figure.edgeArrow)
        beyond_ << PlanePoint{labelAt(pointLabels, figure.points.size()).written, figure.edgeArrow->towards,
                              PlanePoint::Mark::Answer};
    arcLabels_.clear();
    for (std::size_t at = 0; at < figure.arcs.size(); ++at)
        arcLabels_ << labelAt(arcLabels, at);
    reach_ = std::isfinite(figure.extent) && figure.extent > 0.0 ? figure.extent : 1.0;
    DescribeFigure(pointLabels);
    update();
}

// In lines of the font, so that the plane grows with it: at the default font of 9 pt, 220 and
// 160 pixels.
QSize ArgandPlane::sizeHint() const
{
    const int side = 13 * QFontMetrics(font()).height();
    return {side, side};
}

QSize ArgandPlane::minimumSizeHint() const
{
    const int side = 9 * QFontMetrics(font()).height();
    return {side, side};
}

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
    PaintFigure(painter);
    const Layout layout = Place();
    for (qsizetype at = 0; at < points_.size(); ++at) {
        const QPointF position = layout.marks[at];
        switch (points_[at].mark) {
        case PlanePoint::Mark::Operand:
            painter.setPen(QPen(ink, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(position, kMarkRadius, kMarkRadius);
            break;
        case PlanePoint::Mark::Result:
            painter.setPen(QPen(ink, 1));
            painter.setBrush(highlight);
            painter.drawEllipse(position, kMarkRadius + 1, kMarkRadius + 1);
            break;
        case PlanePoint::Mark::Answer:
            painter.setPen(QPen(ink, 2));
            painter.drawLine(position + QPointF(-kMarkRadius, -kMarkRadius),
                             position + QPointF(kMarkRadius, kMarkRadius));
            painter.drawLine(position + QPointF(-kMarkRadius, kMarkRadius),
                             position + QPointF(kMarkRadius, -kMarkRadius));
            break;
        }
    }
    // An answer beyond the scale: an arrow from inside the edge to it, pointing the answer's way.
    painter.setPen(QPen(ink, 2));
    for (const QPointF& tip : layout.arrows) {
        const QPointF direction = (tip - origin) / std::hypot(tip.x() - origin.x(), tip.y() - origin.y());
        const QPointF tail = tip - direction * kArrowLength;
        const QPointF across(-direction.y(), direction.x());
        painter.drawLine(tail, tip);
        painter.drawLine(tip, tip - direction * 5.0 + across * 4.0);
        painter.drawLine(tip, tip - direction * 5.0 - across * 4.0);
    }

    painter.setPen(ink);
    const qsizetype marked = points_.size() + beyond_.size();
    for (qsizetype at = 0; at < layout.labels.size(); ++at) {
        const QString& label = at < points_.size() ? points_[at].label
            : at < marked                          ? beyond_[at - points_.size()].label
                                                   : arcLabels_[at - marked].written;
        painter.drawText(layout.labels[at], Qt::AlignLeft | Qt::AlignTop, label);
    }
}

qreal ArgandPlane::PixelsOf(double length) const { return length / reach_ * PlotArea().width() / 2.0; }

QColor ArgandPlane::RoleColor(practice::PlaneRole role) const
{
    const QColor ink = palette().color(QPalette::Text);
    const QColor highlight = palette().color(QPalette::Highlight);
    if (role != practice::PlaneRole::Answer)
        return ink;
    return ContrastRatio(highlight, palette().color(QPalette::Base)) >= kGraphicContrast ? highlight : ink;
}

QPointF ArgandPlane::ArcMiddle(const practice::PlaneArc& arc) const
{
    const double middle = (arc.from + arc.to) / 2.0;
    return PositionOf({arc.radius * std::cos(middle), arc.radius * std::sin(middle)});
}

void ArgandPlane::PaintFigure(QPainter& painter) const
{
    const QPointF origin = PlotArea().center();
    painter.setBrush(Qt::NoBrush);
    // The circles dashed, so that they read as guides beneath the figure's own lines.
    for (const practice::PlaneCircle& circle : figure_.circles) {
        QPen pen(RoleColor(circle.role), 1, Qt::DashLine);
        painter.setPen(pen);
        const qreal radius = PixelsOf(circle.radius);
        painter.drawEllipse(origin, radius, radius);
    }
    for (const practice::PlanePolygon& polygon : figure_.polygons) {
        painter.setPen(QPen(RoleColor(polygon.role), 1.5));
        QPolygonF corners;
        for (const Complex& vertex : polygon.vertices)
            corners << PositionOf(vertex);
        if (corners.size() == 2)
            painter.drawLine(corners[0], corners[1]);
        else
            painter.drawPolygon(corners);
    }
    for (const practice::PlaneSegment& segment : figure_.segments) {
        painter.setPen(QPen(RoleColor(segment.role), 1.5));
        painter.drawLine(PositionOf(segment.from), PositionOf(segment.to));
    }
    // Each arc turns from its start to its end, with a head at the end that shows which way.
    for (const practice::PlaneArc& arc : figure_.arcs) {
        const QColor color = RoleColor(arc.role);
        painter.setPen(QPen(color, 1.5));
        const qreal radius = PixelsOf(arc.radius);
        const QRectF box(origin - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        QPainterPath path;
        path.arcMoveTo(box, Degrees(arc.from));
        path.arcTo(box, Degrees(arc.from), Degrees(arc.to - arc.from));
        painter.drawPath(path);
        const QPointF end = PositionOf({arc.radius * std::cos(arc.to), arc.radius * std::sin(arc.to)});
        const double turning = arc.to >= arc.from ? 1.0 : -1.0;
        // The tangent at the end, on the screen, whose y runs down.
        const QPointF along(-std::sin(arc.to) * turning, -std::cos(arc.to) * turning);
        const QPointF across(-along.y(), along.x());
        painter.drawLine(end, end - along * 5.0 + across * 3.0);
        painter.drawLine(end, end - along * 5.0 - across * 3.0);
    }
}

ArgandPlane::Layout ArgandPlane::Place() const
{
    Layout layout;
    const QRectF area = PlotArea();
    const QPointF origin = area.center();
    const QFontMetrics metrics(font());
    for (const PlanePoint& point : points_)
        layout.marks << PositionOf(point.value);
    for (const PlanePoint& point : beyond_) {
        // Where the ray from the origin towards the answer leaves the plot area.
        const qreal half = area.width() / 2.0;
        const qreal scale = half / std::max(std::fabs(point.value.re), std::fabs(point.value.im));
        layout.arrows << origin + QPointF(point.value.re * scale, -point.value.im * scale);
    }

    // What a label must keep clear of: the marks, the arrows, the axes and their figures.
    QList<QRectF> taken;
    const qreal mark = kMarkRadius + 1;
    for (const QPointF& at : layout.marks)
        taken << QRectF(at - QPointF(mark, mark), QSizeF(2 * mark, 2 * mark));
    for (const QPointF& tip : layout.arrows)
        taken << QRectF(tip - QPointF(kArrowLength, kArrowLength), QSizeF(2 * kArrowLength, 2 * kArrowLength));
    const QString reach = NumberText(reach_);
    taken << QRectF(QPointF(area.right() - metrics.horizontalAdvance(reach), origin.y() + 4),
                    QSizeF(metrics.horizontalAdvance(reach), metrics.height()))
          << QRectF(QPointF(origin.x() + 5, area.top()),
                    QSizeF(metrics.horizontalAdvance(reach + QLatin1Char('i')), metrics.height()));
    taken << RealAxis() << ImaginaryAxis();

    // A small label-placement step: each label tries the corners of its mark, its sides and the
    // places above and below it flush with it, those facing away from the other marks first, and
    // keeps the first place inside the plane and clear of all that is taken; where none is, the
    // one that covers least.
    QPointF centre;
    for (const QPointF& at : layout.marks)
        centre += at;
    for (const QPointF& at : layout.arrows)
        centre += at;
    if (const qsizetype count = layout.marks.size() + layout.arrows.size(); count > 0)
        centre /= static_cast<qreal>(count);
    const QRectF inside = rect();
    const auto place = [&](const QPointF& at, const QString& label) {
        const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
        const qreal gap = kMarkRadius + 2;
        const qreal w = size.width(), h = size.height();
        QList<QRectF> candidates;
        for (const QPointF& offset : {QPointF(gap, -gap - h), QPointF(gap, gap), QPointF(-gap - w, -gap - h),
                                      QPointF(-gap - w, gap), QPointF(gap + 2, -h / 2), QPointF(-gap - 2 - w, -h / 2),
                                      QPointF(-w / 2, -gap - 2 - h), QPointF(-w / 2, gap + 2), QPointF(-w, gap + 2),
                                      QPointF(-w, -gap - 2 - h), QPointF(0, gap + 2), QPointF(0, -gap - 2 - h)})
            candidates << QRectF(at + offset, size);
        const QPointF away = at - centre;
        std::stable_sort(candidates.begin(), candidates.end(), [&](const QRectF& l, const QRectF& r) {
            return QPointF::dotProduct(l.center() - at, away) > QPointF::dotProduct(r.center() - at, away);
        });
        QRectF best;
        qreal leastCovered = std::numeric_limits<qreal>::max();
        for (const QRectF& candidate : candidates) {
            qreal covered = inside.contains(candidate) ? 0.0 : candidate.width() * candidate.height();
            for (const QRectF& other : taken) {
                if (!other.intersects(candidate))
                    continue;
                const QRectF overlap = other.intersected(candidate);
                covered += 1.0 + (overlap.width() * overlap.height());
            }
            if (covered < leastCovered) {
                leastCovered = covered;
                best = candidate;
            }
            if (covered == 0.0)
                break;
        }
        taken << best;
        layout.labels << best;
    };
    for (qsizetype at = 0; at < points_.size(); ++at)
        place(layout.marks[at], points_[at].label);
    for (qsizetype at = 0; at < beyond_.size(); ++at)
        place(layout.arrows[at], beyond_[at].label);
    for (qsizetype at = 0; at < arcLabels_.size(); ++at)
        place(ArcMiddle(figure_.arcs[static_cast<std::size_t>(at)]), arcLabels_[at].written);
    return layout;
}

QRectF ArgandPlane::RealAxis() const
{
    const QRectF area = PlotArea();
    return {area.left(), area.center().y() - 1.0, area.width(), 2.0};
}

QRectF ArgandPlane::ImaginaryAxis() const
{
    const QRectF area = PlotArea();
    return {area.center().x() - 1.0, area.top(), 2.0, area.height()};
}

QList<QRectF> ArgandPlane::LabelBoxes() const { return Place().labels; }

QList<QPointF> ArgandPlane::ArrowTips() const { return Place().arrows; }

void ArgandPlane::Describe()
{
    // In words, as the working is heard, at the three decimals that the verdict and the working
    // show rather than the exact value of a quotient.
    const auto threeDecimals = [](double part) { return RoundedToThreeDecimals(part).value_or(part); };
    QStringList said;
    for (const PlanePoint& point : points_ + beyond_) {
        const Complex shown{threeDecimals(point.value.re), threeDecimals(point.value.im)};
        //: A point of the complex plane said aloud, such as "result is -1+17i, real part -1,
        //: imaginary part 17." (the numbers are then said in words).
        said << SpokenLine(tr("%1 is %2, real part %3, imaginary part %4.")
                               .arg(point.label, ComplexText(shown), NumberText(shown.re), NumberText(shown.im)));
    }
    setAccessibleDescription(said.join(QLatin1Char(' ')));
}

void ArgandPlane::DescribeFigure(const QList<PlaneLabel>& pointLabels)
{
    // Each sentence in words as the working is heard, the labels' own words put in after.
    const auto spoken = [](const QString& sentence, const QString& label) {
        return SpokenLine(sentence).replace(kLabelMark, label);
    };
    const auto labelAt = [&](std::size_t at) {
        return static_cast<qsizetype>(at) < pointLabels.size() ? pointLabels[static_cast<qsizetype>(at)].spoken
                                                               : QString();
    };
    QStringList said;
    std::size_t at = 0;
    for (const PlanePoint& point : points_ + beyond_) {
        const Complex shown{RoundedToThreeDecimals(point.value.re).value_or(point.value.re),
                            RoundedToThreeDecimals(point.value.im).value_or(point.value.im)};
        const QString sentence = at >= static_cast<std::size_t>(points_.size())
            //: A point too far off to draw to scale, such as "your answer is 300+4i, real part 300,
            //: imaginary part 4, beyond the plane, an arrow at its edge points its way."
            ? tr("%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.")
            : tr("%1 is %2, real part %3, imaginary part %4.");
        said << spoken(sentence.arg(kLabelMark, ComplexText(shown), NumberText(shown.re), NumberText(shown.im)),
                       labelAt(at));
        ++at;
    }
    for (std::size_t arc = 0; arc < figure_.arcs.size(); ++arc) {
        const practice::PlaneArc& shown = figure_.arcs[arc];
        //: An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in
        //: degrees at three decimals, %4 its radius.
        said << spoken(tr("An arc of %1 from %2 to %3 degrees, at radius %4.")
                           .arg(kLabelMark, ThreeDecimalText(Degrees(shown.from)), ThreeDecimalText(Degrees(shown.to)),
                                ThreeDecimalText(shown.radius)),
                       arcLabels_[static_cast<qsizetype>(arc)].spoken);
    }
    for (const practice::PlaneCircle& circle : figure_.circles)
        said << (circle.radius == 1.0
                     ? SpokenLine(tr("The unit circle."))
                     //: %1 the radius at three decimals.
                     : SpokenLine(tr("A circle about the origin of radius %1.").arg(ThreeDecimalText(circle.radius))));
    for (const practice::PlanePolygon& polygon : figure_.polygons) {
        QStringList vertices;
        for (const Complex& vertex : polygon.vertices)
            vertices << ComplexText({RoundedToThreeDecimals(vertex.re).value_or(vertex.re),
                                     RoundedToThreeDecimals(vertex.im).value_or(vertex.im)});
        //: %1 how many vertices, %2 the vertices in order around it, such as "1, -0.5+0.866i, -0.5-0.866i".
        said << SpokenLine(
            tr("A polygon of %1 vertices, %2.").arg(polygon.vertices.size()).arg(vertices.join(QStringLiteral(", "))));
    }
    setAccessibleDescription(said.join(QLatin1Char(' ')));
}

} // namespace velmora
