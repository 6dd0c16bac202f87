#include "spoken_status.h"

#include "announcer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

SpokenStatus::SpokenStatus(QLineEdit* line, Announcer* announcer) : QObject(line), line_(line), announcer_(announcer)
{
    connect(line, &QLineEdit::textChanged, this, &SpokenStatus::TextChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void SpokenStatus::SetSpokenText(const QString& words)
{
    spoken_ = words;
    if (carrier_)
        carrier_->setAccessibleDescription(spoken_);
}

void SpokenStatus::TextChanged(const QString& text)
{
    if (carrier_)
        carrier_->setAccessibleDescription(QString());
    carrier_ = nullptr;
    spoken_ = text;
    awaitingFocus_ = !text.isEmpty();
    if (!awaitingFocus_) {
        focusMovedSinceCleared_ = false;
        return;
    }
    Describe(QApplication::focusWidget());
    if (!settling_) {
        settling_ = true;
        // Queued: the handler that showed the text may still move the focus.
        QMetaObject::invokeMethod(this, &SpokenStatus::Settle, Qt::QueuedConnection);
    }
}

void SpokenStatus::FocusChanged(QWidget* now)
{
    focusMovedSinceCleared_ = true;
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
    button->setAccessibleDescription(spoken_);
    return true;
}

void SpokenStatus::Settle()
{
    settling_ = false;
    if (line_->text().isEmpty())
        return;
    // A button that got the focus after the line was cleared is presented with the text, as
    // the focus arrives; a control that had the focus before is not presented again.
    if (!carrier_ || !focusMovedSinceCleared_)
        announcer_->Announce(spoken_);
}

} // namespace velmora
