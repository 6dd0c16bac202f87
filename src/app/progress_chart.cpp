#include "progress_chart.h"

#include "contrast.h"
#include "decimal_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace velmora {

namespace {

// What WCAG 2 asks of the parts of a graphic against what lies next to them.
constexpr double kGraphicContrast = 3.0;

// The chart is a picture to a screen reader, not a filler.
QAccessibleInterface* AccessibleChart(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(ProgressChart::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

// 1, 2 or 5 times a power of ten, at least `count` and at least 1: the top of the scale.
int ScaleTop(int count)
{
    for (int power = 1;; power *= 10)
        for (const int step : {1, 2, 5})
            if (step * power >= count)
                return step * power;
}

} // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleChart);
        return true;
    }();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chart of progress"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ProgressChart::SetBars(const QList<ChartBar>& bars)
{
    bars_ = bars;
    update();
}

QSize ProgressChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 60, metrics.height() * 12};
}

QSize ProgressChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 30, metrics.height() * 7};
}

int ProgressChart::Top() const
{
    int most = 0;
    for (const ChartBar& bar : bars_)
        most = std::max(most, bar.right + bar.wrong);
    return ScaleTop(most);
}

QRect ProgressChart::PlotArea() const
{
    const QFontMetrics metrics(font());
    // The scale's figures on the left, the legend above, the periods below.
    const int left = metrics.horizontalAdvance(DecimalText(Top())) + 8;
    const int top = metrics.height() * 2;
    const int bottom = metrics.height() + 6;
    return QRect(QPoint(left, top), QPoint(width() - 8, height() - bottom));
}

QRect ProgressChart::Column(qsizetype bar) const
{
    const QRect area = PlotArea();
    const auto count = std::max<qsizetype>(bars_.size(), 1);
    const int left = area.left() + static_cast<int>(area.width() * bar / count);
    const int right = area.left() + static_cast<int>(area.width() * (bar + 1) / count);
    // A gap of a third between bars, at least two pixels.
    const int gap = std::max((right - left) / 3, 2);
    return QRect(QPoint(left + gap / 2, area.top()), QPoint(right - (gap - gap / 2) - 1, area.bottom()));
}

int ProgressChart::HeightOf(int count) const
{
    return static_cast<int>(static_cast<long long>(PlotArea().height()) * count / Top());
}

QRect ProgressChart::RightPart(qsizetype bar) const
{
    const ChartBar& shown = bars_.at(bar);
    if (shown.right == 0)
        return {};
    const QRect column = Column(bar);
    const int height = std::max(HeightOf(shown.right), 1);
    return QRect(column.left(), column.bottom() - height + 1, column.width(), height);
}

QRect ProgressChart::WrongPart(qsizetype bar) const
{
    const ChartBar& shown = bars_.at(bar);
    if (shown.wrong == 0)
        return {};
    const QRect column = Column(bar);
    const int below = shown.right == 0 ? 0 : std::max(HeightOf(shown.right), 1);
    // At least three pixels, so that the outline shows a box.
    const int height = std::max(HeightOf(shown.right + shown.wrong) - below, 3);
    return QRect(column.left(), column.bottom() - below - height + 1, column.width(), height);
}

QColor ProgressChart::RightColor() const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    return ContrastRatio(highlight, palette().color(QPalette::Base)) >= kGraphicContrast
        ? highlight
        : palette().color(QPalette::Text);
}

QColor ProgressChart::WrongColor() const { return palette().color(QPalette::Text); }

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::Text);
    const QFontMetrics metrics(font());
    const QRect area = PlotArea();

    // The legend: a swatch of each part and its name.
    const int swatch = metrics.height() - 4;
    int x = area.left();
    const auto legend = [&](const QString& name, bool right) {
        const QRect box(x, 2, swatch, swatch);
        if (right) {
            painter.fillRect(box, RightColor());
        } else {
            painter.setPen(WrongColor());
            painter.setBrush(QBrush(WrongColor(), Qt::BDiagPattern));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        painter.setPen(ink);
        const QRect text(x + swatch + 4, 0, metrics.horizontalAdvance(name) + 1, metrics.height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
        x = text.right() + metrics.averageCharWidth() * 2;
    };
    legend(tr("Right"), true);
    legend(tr("Wrong"), false);

    // The scale: 0 at the axis, its top at the top, a line at each.
    painter.setPen(ink);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.topLeft(), area.topLeft() + QPoint(3, 0));
    const QString top = DecimalText(Top());
    const QString zero = DecimalText(0);
    painter.drawText(QRect(0, area.top() - metrics.height() / 2, area.left() - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, top);
    painter.drawText(QRect(0, area.bottom() - metrics.height() / 2, area.left() - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, zero);

    int widest = 0;
    for (const ChartBar& bar : bars_)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    const int slot = bars_.isEmpty() ? 1 : std::max(area.width() / static_cast<int>(bars_.size()), 1);
    // Only every so many periods are labelled where their labels would touch.
    const int every = std::max((widest + metrics.averageCharWidth() + slot - 1) / slot, 1);
    for (qsizetype bar = 0; bar < bars_.size(); ++bar) {
        if (const QRect right = RightPart(bar); !right.isEmpty())
            painter.fillRect(right, RightColor());
        if (const QRect wrong = WrongPart(bar); !wrong.isEmpty()) {
            painter.setPen(WrongColor());
            painter.setBrush(QBrush(WrongColor(), Qt::BDiagPattern));
            painter.drawRect(wrong.adjusted(0, 0, -1, -1));
        }
        // Counted back from the newest, so that today's or this week's is always labelled.
        if ((bars_.size() - 1 - bar) % every != 0)
            continue;
        const QRect column = Column(bar);
        const int middle = column.center().x();
        painter.setPen(ink);
        painter.drawText(QRect(middle - widest, area.bottom() + 3, widest * 2, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, bars_[bar].label);
    }
}

} // namespace velmora
