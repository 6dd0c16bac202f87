#include "review_table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

namespace velmora {

ReviewTable::ReviewTable(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
    // A row a line; a long slip scrolls rather than making its row tall.
    setWordWrap(false);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void ReviewTable::Widen(int column, int width)
{
    if (widths_.size() < columnCount())
        widths_.resize(columnCount(), 0);
    if (width <= widths_[column])
        return;
    widths_[column] = width;
    LayOutColumns();
}

int ReviewTable::WholeWidth() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (const int column : widths_)
        width += column;
    return width;
}

void ReviewTable::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    LayOutColumns();
}

void ReviewTable::LayOutColumns()
{
    const int count = static_cast<int>(widths_.size());
    if (count == 0)
        return;
    const int available = viewport()->width();
    // The widest columns give up width first, down to a common cap, so that the narrow ones,
    // such as the number and the verdict, stay whole.
    QList<int> sorted = widths_;
    std::sort(sorted.begin(), sorted.end());
    int cap = sorted.back();
    int below = 0;
    for (int at = 0; at < count; ++at) {
        const int rest = count - at;
        if (below + sorted[at] * rest >= available) {
            cap = std::max((available - below) / rest, 0);
            break;
        }
        below += sorted[at];
    }
    int used = 0;
    for (int column = 0; column + 1 < count; ++column) {
        const int width = std::min(widths_[column], cap);
        horizontalHeader()->resizeSection(column, width);
        used += width;
    }
    // The last column takes what is left.
    horizontalHeader()->resizeSection(count - 1, std::max(available - used, 0));
}

QStringList ReviewTable::Headings() const
{
    QStringList headings;
    for (int column = 0; column < columnCount(); ++column)
        headings << (horizontalHeaderItem(column) ? horizontalHeaderItem(column)->text() : QString());
    return headings;
}

QList<QStringList> ReviewTable::Rows(bool selectedOnly) const
{
    QSet<int> selected;
    if (selectedOnly) {
        for (const QModelIndex& index : selectionModel()->selectedRows())
            selected.insert(index.row());
    }
    QList<QStringList> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (selectedOnly && !selected.contains(row))
            continue;
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells << (item(row, column) ? item(row, column)->text() : QString());
        rows << cells;
    }
    return rows;
}

QString ReviewTable::CopiedText() const
{
    const bool anySelected = selectionModel() && selectionModel()->hasSelection();
    QString text;
    for (const QStringList& cells : Rows(anySelected))
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

void ReviewTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace velmora
