#include "spoken_text_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLatin1StringView>
#include <QTextBlock>

#include <algorithm>

namespace velmora {

namespace {

// The text as AT-SPI reads it, its offsets into the spoken lines.
class AccessibleSpokenText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleSpokenText(SpokenTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Edit()->SpokenText();
        return QAccessibleWidget::text(kind);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return Edit()->SpokenOffset(Edit()->textCursor().position()); }

    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Edit()->textCursor();
        const QTextBlock block = Edit()->document()->findBlockByNumber(LineOf(position));
        cursor.setPosition(block.position());
        Edit()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return Edit()->SpokenText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(Edit()->SpokenText().size()); }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(Edit()->document()->findBlockByNumber(LineOf(offset)));
        const QRect rect = Edit()->cursorRect(cursor);
        return QRect(Edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QTextCursor cursor = Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(point));
        return Edit()->SpokenLineStart(cursor.blockNumber());
    }

    void scrollToSubstring(int startIndex, int) override
    {
        QTextCursor cursor(Edit()->document()->findBlockByNumber(LineOf(startIndex)));
        const QTextCursor kept = Edit()->textCursor();
        Edit()->setTextCursor(cursor);
        Edit()->ensureCursorVisible();
        Edit()->setTextCursor(kept);
    }

    // One run without attributes over the whole text: a reader that reads a line run by run
    // would otherwise leave out the end of each empty run.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    SpokenTextEdit* Edit() const { return static_cast<SpokenTextEdit*>(widget()); }

    int LineOf(int offset) const
    {
        const QStringList& lines = Edit()->SpokenLines();
        int line = 0;
        while (line + 1 < lines.size() && Edit()->SpokenLineStart(line + 1) <= offset)
            ++line;
        return line;
    }
};

// QTextEdit tells of its caret and selection in offsets into the text shown; a screen reader
// compares them with the offsets of the text it reads, which are the spoken text's, and reads a
// line twice, or loses its place, where they differ. Each is turned into the spoken text's
// before it goes out; the handler steps aside while it hands the event on.
void SpokenOffsetsUpdate(QAccessibleEvent* event)
{
    auto* edit = qobject_cast<SpokenTextEdit*>(event->object());
    if (edit && event->type() == QAccessible::TextCaretMoved) {
        auto* moved = static_cast<QAccessibleTextCursorEvent*>(event);
        moved->setCursorPosition(edit->SpokenOffset(moved->cursorPosition()));
    } else if (edit && event->type() == QAccessible::TextSelectionChanged) {
        auto* selected = static_cast<QAccessibleTextSelectionEvent*>(event);
        const int caret = edit->SpokenOffset(selected->cursorPosition());
        selected->setSelection(caret, caret);
        selected->setCursorPosition(caret);
    }
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

QAccessibleInterface* AccessibleEdit(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(SpokenTextEdit::staticMetaObject.className()))
        return nullptr;
    return new AccessibleSpokenText(static_cast<SpokenTextEdit*>(object));
}

} // namespace

SpokenTextEdit::SpokenTextEdit(QWidget* parent) : QTextEdit(parent)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleEdit);
        // Another handler would be left out: none is installed anywhere else in the program.
        QAccessible::installUpdateHandler(SpokenOffsetsUpdate);
        return true;
    }();
    setReadOnly(true);
    // Read-only, the caret still moves by the keyboard, as a screen reader's user reads with it.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
}

void SpokenTextEdit::SetLines(const QStringList& shown, const QStringList& spoken)
{
    spoken_ = spoken.mid(0, shown.size());
    for (qsizetype line = spoken_.size(); line < shown.size(); ++line)
        spoken_ << shown[line];
    spokenText_ = spoken_.join(QLatin1Char('\n'));
    setPlainText(shown.join(QLatin1Char('\n')));
}

void SpokenTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool up = event->key() == Qt::Key_Up;
    if ((!up && event->key() != Qt::Key_Down) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // Past the first or the last line the caret stays, and a screen reader has nothing to read
    // again.
    QTextCursor cursor = textCursor();
    const QTextBlock next = up ? cursor.block().previous() : cursor.block().next();
    if (next.isValid()) {
        cursor.setPosition(next.position());
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    event->accept();
}

int SpokenTextEdit::SpokenOffset(int shownOffset) const
{
    const QTextBlock block = document()->findBlock(shownOffset);
    const int line = block.blockNumber();
    const int inLine = std::clamp(shownOffset - block.position(), 0, static_cast<int>(spoken_.value(line).size()));
    return SpokenLineStart(line) + inLine;
}

int SpokenTextEdit::SpokenLineStart(int line) const
{
    int start = 0;
    for (int before = 0; before < line && before < spoken_.size(); ++before)
        start += static_cast<int>(spoken_[before].size()) + 1;
    return start;
}

} // namespace velmora
