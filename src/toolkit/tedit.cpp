#include "tedit.h"

#include "decimal_text.h"
#include "notice_balloon.h"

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

TEdit::~TEdit() = default;

bool TEdit::Admits(const QString& pasted, bool replacingSelection)
{
    // QString's length, which is maxLength's measure: UTF-16 code units, two for a character
    // beyond Unicode's basic plane, such as most emoji.
    const qsizetype kept = text().size() - (replacingSelection ? selectedText().size() : 0);
    if (pasted.size() <= maxLength() - kept)
        return true;
    if (!refusal_)
        refusal_ = std::make_unique<NoticeBalloon>();
    refusal_->Show(this,
                   QCoreApplication::translate("TEdit",
                                               "Text refused: this field holds up to %1 characters "
                                               "(an emoji counts as two); with this text it would hold %2.")
                       .arg(DecimalText(maxLength()), DecimalText(kept + pasted.size())));
    return false;
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Only the KDE key scheme binds Ctrl+Shift+Insert to Paste, and there it pastes the
        // selection, as QLineEdit does.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        const QClipboard::Mode mode = selection ? QClipboard::Selection : QClipboard::Clipboard;
        if (!Admits(QGuiApplication::clipboard()->text(mode), true)) {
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
        && !Admits(QGuiApplication::clipboard()->text(QClipboard::Selection), false)) {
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
            if (Admits(QGuiApplication::clipboard()->text(), true))
                QLineEdit::paste();
        });
    }
    menu->popup(event->globalPos());
}

void TEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText() && !Admits(event->mimeData()->text(), false)) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

} // namespace velmora
