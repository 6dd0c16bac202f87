#pragma once

// The names kept from the program's first version are explained in README.md, "Inherited names".

#include <QMessageBox>
#include <QString>

#include <functional>

namespace velmora {

// The program's names for the message box's kind and buttons.
inline constexpr QMessageBox::Icon mtError = QMessageBox::Critical;
inline constexpr QMessageBox::Icon mtConfirmation = QMessageBox::Question;
inline constexpr QMessageBox::StandardButton mbOK = QMessageBox::Ok;
inline constexpr QMessageBox::StandardButton mbCancel = QMessageBox::Cancel;

// Shows a modal message box over the main form with the caption, the message, the sign of
// `dialogType` and `buttons`, and returns the button that closed it. Qt has no help system to
// look `helpContext` up in; the argument keeps the call as the program writes it.
QMessageBox::StandardButton MessageDlg(const QString& caption, const QString& message, QMessageBox::Icon dialogType,
                                       QMessageBox::StandardButtons buttons, int helpContext);
// The same with `defaultButton` as the one Return presses and the one with the keyboard.
QMessageBox::StandardButton MessageDlg(const QString& caption, const QString& message, QMessageBox::Icon dialogType,
                                       QMessageBox::StandardButtons buttons, int helpContext,
                                       QMessageBox::StandardButton defaultButton);

// For tests. While an answer is set, MessageDlg builds its box as always but, instead of
// showing it, hands it to the answer and returns what the answer returns. An empty answer
// restores the real modal box.
using MessageDlgAnswer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
void SetMessageDlgAnswer(MessageDlgAnswer answer);

} // namespace velmora
