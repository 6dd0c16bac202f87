#include "tedit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace velmora {

namespace {

// The Paste of QLineEdit's standard menu, known by its caption as QLineEdit translates it: Qt 6.4
// names none of the menu's actions. Context and text sit in variables, so that lupdate leaves
// them to Qt's own catalogues.
QAction* PasteAction(const QMenu& menu)
{
    static constexpr char kContext[] = "QLineEdit";
    static constexpr char kCaption[] = "&Paste";
    const QString caption = QCoreApplication::translate(kContext, kCaption);
    for (QAction* action : menu.actions()) {
        // Behind a tab the caption may show the shortcut.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    }
    return nullptr;
}

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

bool TEdit::Fits(const QString& pasted, bool replacingSelection) const
{
    const qsizetype kept = text().size() - (replacingSelection ? selectedText().size() : 0);
    return pasted.size() <= maxLength() - kept;
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Only the KDE key scheme binds Ctrl+Shift+Insert to Paste, and there it pastes the
        // selection, as QLineEdit does.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        const QClipboard::Mode mode = selection ? QClipboard::Selection : QClipboard::Clipboard;
        if (!Fits(QGuiApplication::clipboard()->text(mode), true)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // QLineEdit drops the selection before it pastes the X11 selection at a middle click.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()
        && !Fits(QGuiApplication::clipboard()->text(QClipboard::Selection), false)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // QLineEdit's own handler, with the menu's Paste asking first.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = PasteAction(*menu)) {
        paste->disconnect(this);
        connect(paste, &QAction::triggered, this, [this] {
            if (Fits(QGuiApplication::clipboard()->text(), true))
                QLineEdit::paste();
        });
    }
    menu->popup(event->globalPos());
}

void TEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText() && !Fits(event->mimeData()->text(), false)) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

} // namespace velmora
