/*
 * Moves a status line's text between push buttons as their accessible description. A new text is
 * taken from the old carrier and offered to the focused control; the next push button of the same
 * window to gain focus then takes it over.
 */
#include "spokenstatus.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace velmora {

SpokenStatus::SpokenStatus(QLineEdit* line) : QObject(line), line_(line)
{
    connect(line, &QLineEdit::textChanged, this, &SpokenStatus::TextChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void SpokenStatus::TextChanged(const QString& text)
{
    if (carrier_)
        carrier_->setAccessibleDescription(QString());
    carrier_ = nullptr;
    // Stays set even when the focused button takes the text now, so one later focus change still
    // passes it on.
    awaitingFocus_ = !text.isEmpty();
    if (awaitingFocus_)
        Describe(QApplication::focusWidget());
}

void SpokenStatus::FocusChanged(QWidget* now)
{
    // Focus on anything else keeps the wait going.
    if (awaitingFocus_ && Describe(now))
        awaitingFocus_ = false;
}

bool SpokenStatus::Describe(QWidget* control)
{
    auto* button = qobject_cast<QPushButton*>(control);
    if (!button || button->window() != line_->window())
        return false;
    if (carrier_ && carrier_ != button)
        carrier_->setAccessibleDescription(QString());
    carrier_ = button;
    button->setAccessibleDescription(line_->text());
    return true;
}

} // namespace velmora
