/*
 * Builds a message box and either runs it or hands it to the answer set beforehand, returning the
 * button that comes back. The shorter overload passes NoButton, which leaves the default button to
 * Qt.
 */
#include "messagedlg.h"

#include "tapplication.h"

#include <utility>

namespace velmora {

namespace {

// The one answer that the setter writes and MessageDlg reads; as a function's static it is made at
// first use, whatever the order of static initialisation.
MessageDlgAnswer& Answer()
{
    static MessageDlgAnswer answer;
    return answer;
}

} // namespace

QMessageBox::StandardButton MessageDlg(const QString& caption, const QString& message, QMessageBox::Icon dialogType,
                                       QMessageBox::StandardButtons buttons, int helpContext)
{
    return MessageDlg(caption, message, dialogType, buttons, helpContext, QMessageBox::NoButton);
}

QMessageBox::StandardButton MessageDlg(const QString& caption, const QString& message, QMessageBox::Icon dialogType,
                                       QMessageBox::StandardButtons buttons, [[maybe_unused]] int helpContext,
                                       QMessageBox::StandardButton defaultButton)
{
    // Without an application object or a main form the box has no parent.
    QMessageBox box(dialogType, caption, message, buttons, Application ? Application->MainForm() : nullptr);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.setWindowModality(Qt::ApplicationModal);
    if (Answer())
        return Answer()(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetMessageDlgAnswer(MessageDlgAnswer answer) { Answer() = std::move(answer); }

} // namespace velmora
