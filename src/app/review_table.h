#pragma once

#include <QStringList>
#include <QTableWidget>

class QKeyEvent;
class QEvent;

namespace velmora {

// The review of a drill: one row an exercise, read-only, whole rows selected. Ctrl+C (the
// platform's Copy) puts the selected rows on the clipboard as text, a line a row with its
// cells between tabs, or every row when none is selected.
//
// Every column shows, whatever the table's width, so that a screen reader's row reading, which
// reads the cells on view, reads them all: each column is as wide as its widest text where they
// all fit, the last taking what is left; where they do not, the widest are narrowed to a common
// width and their texts cut short (whole in their tooltips). No column is narrowed below the
// longest word of its heading, and a heading too long for its column's width is broken between
// words over as many lines as it needs, the header growing to show them; its tooltip and its
// name for a screen reader are the heading on one line.
class ReviewTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ReviewTable(QWidget* parent = nullptr);

    // The cells of the rows, or of the selected rows, in order.
    QList<QStringList> Rows(bool selectedOnly) const;
    // The columns and their headings, each column at least as wide as its heading whole.
    void SetHeadings(const QStringList& headings);
    // The headings each on one line, as SetHeadings was given them.
    QStringList Headings() const { return headings_; }
    // The text Copy puts on the clipboard.
    QString CopiedText() const;

    // Widens `column` to at least `width`, what a text of it needs.
    void Widen(int column, int width);
    // The width every column needs to show its texts whole, frame and scroll bar included.
    int WholeWidth() const;
    // No narrower than every heading's longest word.
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void LayOutColumns();
    // The width and height a header section needs for `text`, its lines as they are broken.
    QSize HeadingSize(const QString& text) const;
    // `heading` broken between words into lines each of which fits `width`, where it can be.
    QString BrokenHeading(const QString& heading, int width) const;
    void ShowHeadings();

    QStringList headings_;
    QList<int> widths_;
    // The narrowest each column may be: its heading's longest word.
    QList<int> floors_;
};

} // namespace velmora
