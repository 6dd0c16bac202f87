#include "review_table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSet>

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
