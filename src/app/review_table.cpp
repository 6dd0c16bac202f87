/*
 * Shows the review as a read-only table whose columns share the viewport's width, and copies its
 * rows as text. SetHeadings resets what each column wants (widths_) and the least it can take
 * (floors_), Widen raises a wanted width, and both end in LayOutColumns, as does a resize of the
 * viewport. LayOutColumns sets the section sizes and then has ShowHeadings break the headings to
 * fit them. SetHeadings has to come before Widen, since it discards the widths gathered so far.
 */
#include "review_table.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace velmora {

ReviewTable::ReviewTable(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab moves on to the next control instead of from cell to cell.
    setTabKeyNavigation(false);
    // A row a line; a long slip scrolls rather than making its row tall.
    setWordWrap(false);
    verticalHeader()->hide();
    // LayOutColumns fits the columns to the viewport, so there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed stops the user dragging a section; resizeSection still works from code.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Whole rows selected, every heading would stand in bold over a selected cell, and wider
    // than its column was measured for.
    horizontalHeader()->setHighlightSections(false);
}

void ReviewTable::SetHeadings(const QStringList& headings)
{
    // Kept apart from the header items, whose text ShowHeadings replaces with the broken form.
    headings_ = headings;
    const auto count = static_cast<int>(headings.size());
    setColumnCount(count);
    widths_.fill(0, count);
    floors_.fill(0, count);
    for (int column = 0; column < count; ++column) {
        const QString& heading = headings[column];
        auto* item = new QTableWidgetItem(heading);
        item->setToolTip(heading);
        item->setData(Qt::AccessibleTextRole, heading);
        setHorizontalHeaderItem(column, item);
        // The floor is the widest single word, because BrokenHeading breaks only between words.
        for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            floors_[column] = std::max(floors_[column], HeadingSize(word).width());
        widths_[column] = HeadingSize(heading).width();
    }
    updateGeometry();
    LayOutColumns();
}

QSize ReviewTable::HeadingSize(const QString& text) const
{
    // As the header measures a section for its contents.
    QStyleOptionHeader option;
    option.initFrom(horizontalHeader());
    option.text = text;
    option.orientation = Qt::Horizontal;
    return horizontalHeader()->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(),
                                                         horizontalHeader());
}

QString ReviewTable::BrokenHeading(const QString& heading, int width) const
{
    if (HeadingSize(heading).width() <= width)
        return heading;
    QStringList lines;
    for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Fills each line greedily. A word too wide even alone still gets its own line, so nothing
        // is cut from the heading.
        if (!lines.isEmpty() && HeadingSize(lines.back() + QLatin1Char(' ') + word).width() <= width)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

void ReviewTable::ShowHeadings()
{
    bool changed = false;
    for (int column = 0; column < columnCount() && column < headings_.size(); ++column) {
        QTableWidgetItem* item = horizontalHeaderItem(column);
        const QString shown = BrokenHeading(headings_[column], horizontalHeader()->sectionSize(column));
        // Only a real change counts. Updating the geometries can resize the viewport and lead back
        // here through viewportEvent; a second pass that finds the same text stops there.
        if (item && item->text() != shown) {
            item->setText(shown);
            changed = true;
        }
    }
    // The header's height follows its tallest heading.
    if (changed)
        updateGeometries();
}

void ReviewTable::Widen(int column, int width)
{
    // Covers columns added without SetHeadings. `column` has to be below columnCount(), as it
    // indexes the list unchecked.
    if (widths_.size() < columnCount())
        widths_.resize(columnCount(), 0);
    // A wanted width only grows, so the calls for a column's texts may come in any order.
    if (width <= widths_[column])
        return;
    widths_[column] = width;
    LayOutColumns();
}

int ReviewTable::WholeWidth() const
{
    // The scroll bar is counted even while hidden, so that its appearing takes no width from the
    // columns.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (const int column : widths_)
        width += column;
    return width;
}

QSize ReviewTable::minimumSizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (const int floor : floors_)
        width += std::max(floor, horizontalHeader()->minimumSectionSize());
    // Only the width is raised; the height stays the base class's.
    return QTableWidget::minimumSizeHint().expandedTo(QSize(width, 0));
}

bool ReviewTable::viewportEvent(QEvent* event)
{
    // The columns share the viewport, which narrows without the table when a scroll bar shows.
    const bool handled = QTableWidget::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        LayOutColumns();
    return handled;
}

void ReviewTable::LayOutColumns()
{
    const int count = static_cast<int>(widths_.size());
    if (count == 0)
        return;
    if (floors_.size() < count)
        floors_.resize(count, 0);
    const int available = viewport()->width();

    // The widest columns give up width first, down to a common cap, so that the narrow ones,
    // such as the number and the verdict, stay whole; none below its floor. The cap is the
    // largest whose columns fit.
    // A header keeps its sections no narrower than its minimum.
    const int least = horizontalHeader()->minimumSectionSize();
    const auto widthUnder = [this, least](int column, int cap) {
        // The floor and the header's minimum win over the cap, so a column can be wider than
        // `cap`.
        return std::max({least, floors_[column], std::min(widths_[column], cap)});
    };
    const auto totalUnder = [&](int cap) {
        int total = 0;
        for (int column = 0; column < count; ++column)
            total += widthUnder(column, cap);
        return total;
    };
    // Binary search for the cap, which works because the total never falls as the cap rises.
    // Wanted widths of 40, 300 and 200 in 400 pixels, with low floors, give a cap of 180: 40 + 180
    // + 180. Where all fit, the cap ends at the widest column and nothing is narrowed; where even
    // the floors do not fit, it ends at 0 and each column gets its least width.
    int low = 0;
    int high = *std::max_element(widths_.cbegin(), widths_.cend());
    while (low < high) {
        // Rounded up, so that `low` moves on when the two are one apart; rounded down, 5 and 6
        // would give 5 for ever.
        const int middle = low + (high - low + 1) / 2;
        if (totalUnder(middle) <= available)
            low = middle;
        else
            high = middle - 1;
    }
    int used = 0;
    for (int column = 0; column + 1 < count; ++column) {
        const int width = widthUnder(column, low);
        horizontalHeader()->resizeSection(column, width);
        used += width;
    }
    // The last column takes what is left.
    horizontalHeader()->resizeSection(count - 1, std::max(available - used, widthUnder(count - 1, 0)));
    // Has to follow the resizing, as it reads the section sizes just set.
    ShowHeadings();
}

QList<QStringList> ReviewTable::Rows(bool selectedOnly) const
{
    QSet<int> selected;
    if (selectedOnly) {
        // The selection model lists rows in the order of its ranges, so they go into a set and the
        // loop below restores the table's order.
        for (const QModelIndex& index : selectionModel()->selectedRows())
            selected.insert(index.row());
    }
    QList<QStringList> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (selectedOnly && !selected.contains(row))
            continue;
        QStringList cells;
        // A cell without an item gives an empty string, which keeps later cells in their columns.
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
    // Taken before the base class sees the key, since its own Copy handles just the current cell.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace velmora
