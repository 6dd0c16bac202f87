/*
 * Draws counts as bars on a base line and gives screen readers the same bars in words. SetBars
 * stores the bars, rewrites the accessible description and asks for a repaint; paintEvent then
 * takes its geometry from PlotArea and BarBoxes. Box n belongs to bar n, so the two lists must
 * keep the same length and order.
 */
#include "class_review_chart.h"

#include "decimal_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLatin1StringView>
#include <QPainter>
#include <QPalette>
#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

// Qt reports a widget of a class it does not know as a filler; the chart is a picture.
QAccessibleInterface* AccessibleChart(const QString& className, QObject* object)
{
    // Returning null lets Qt go on to its other factories for every other class. The match on the
    // name is also what makes the cast below valid.
    if (className != QLatin1StringView(ClassReviewChart::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

constexpr int kMargin = 4;

} // namespace

ClassReviewChart::ClassReviewChart(QWidget* parent) : QWidget(parent)
{
    // A static initialiser runs once, so the first chart installs the factory for all later ones.
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleChart);
        return true;
    }();
    // Keyboard focus lets a screen reader's user reach the chart and hear its description.
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ClassReviewChart::SetBars(const QList<ChartBar>& bars, QString (*describe)(const ChartBar&))
{
    bars_ = bars;
    QStringList words;
    for (const ChartBar& bar : bars_)
        words << describe(bar);
    setAccessibleDescription(words.join(QStringLiteral("; ")));
    update();
}

QRectF ClassReviewChart::PlotArea() const
{
    // One line of text is kept free above for the tallest bar's count and one below for the
    // labels. With 160 pixels of height and a 16 pixel font, the bars get 20 to 140.
    const QFontMetrics metrics(font());
    return QRectF(rect()).adjusted(kMargin, kMargin + metrics.height(), -kMargin, -kMargin - metrics.height());
}

QList<QRectF> ClassReviewChart::BarBoxes() const
{
    QList<QRectF> boxes;
    if (bars_.isEmpty())
        return boxes;
    const QRectF area = PlotArea();
    // All bars share one scale, the largest whole. Starting at 1 avoids a division by zero when
    // every whole is 0. With a whole of 24 and 120 pixels of height, a count of 6 is 30 high.
    int whole = 1;
    for (const ChartBar& bar : bars_)
        whole = std::max(whole, bar.of);
    const qreal slot = area.width() / static_cast<qreal>(bars_.size());
    // A bar takes 70% of its slot and is centred in it: a slot of 30 gives a width of 21 with 4.5
    // free on each side. Very narrow slots still get a bar one pixel wide.
    const qreal width = std::max<qreal>(1.0, slot * 0.7);
    for (qsizetype at = 0; at < bars_.size(); ++at) {
        const qreal height = area.height() * bars_[at].count / whole;
        boxes << QRectF(area.left() + slot * static_cast<qreal>(at) + (slot - width) / 2, area.bottom() - height, width,
                        height);
    }
    return boxes;
}

QSize ClassReviewChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {std::max<int>(240, static_cast<int>(bars_.size()) * 3 * metrics.horizontalAdvance(u'0')),
            8 * metrics.height()};
}

QSize ClassReviewChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {120, 5 * metrics.height()};
}

void ClassReviewChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::Text);
    const QColor fill = palette().color(QPalette::Highlight);
    const QRectF area = PlotArea();
    const QFontMetrics metrics(font());
    painter.setPen(QPen(ink, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    const QList<QRectF> boxes = BarBoxes();
    // With no bars only the base line is painted, and the division by the number of boxes is not
    // reached. Texts are centred in the whole slot, which must be worked out as in BarBoxes to
    // stay in line with the bars.
    for (qsizetype at = 0; at < boxes.size(); ++at) {
        const QRectF& box = boxes[at];
        painter.setBrush(fill);
        painter.drawRect(box);
        const qreal slot = area.width() / static_cast<qreal>(boxes.size());
        const QRectF column(area.left() + slot * static_cast<qreal>(at), 0, slot, height());
        painter.drawText(QRectF(column.left(), box.top() - metrics.height(), slot, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignBottom, DecimalText(bars_[at].count));
        painter.drawText(QRectF(column.left(), area.bottom(), slot, metrics.height() + kMargin),
                         Qt::AlignHCenter | Qt::AlignTop, bars_[at].label);
    }
}

} // namespace velmora
