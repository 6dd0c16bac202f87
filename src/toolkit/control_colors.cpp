#include "control_colors.h"

#include "contrast.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace velmora {

namespace {

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

} // namespace

ControlColors& ControlColors::Of(QWidget* control)
{
    if (auto* colors = control->findChild<ControlColors*>(QString(), Qt::FindDirectChildrenOnly))
        return *colors;
    return *new ControlColors(control);
}

ControlColors::ControlColors(QWidget* control) : QObject(control), control_(control)
{
    control->installEventFilter(this);
}

void ControlColors::SetBackground(TColor color)
{
    background_ = color;
    // A label paints no background of its own unless told to.
    if (control_->backgroundRole() == QPalette::Window)
        control_->setAutoFillBackground(color != clDefault);
    Apply();
}

void ControlColors::SetText(TColor color)
{
    text_ = color;
    Apply();
}

bool ControlColors::eventFilter(QObject* watched, QEvent* event)
{
    // A new application palette reaches the control as a change of the palette it inherits;
    // the roles set here keep the old palette's colours until they are made again.
    if (watched == control_ && event->type() == QEvent::PaletteChange && !applying_)
        Apply();
    return QObject::eventFilter(watched, event);
}

void ControlColors::Apply()
{
    const QPalette::ColorRole backgroundRole = control_->backgroundRole();
    const QPalette::ColorRole textRole = control_->foregroundRole();
    QPalette palette = control_->palette();
    const QPalette normal = QApplication::palette(control_);
    // The disabled group stays the style's: a greyed control reads as greyed whatever its
    // colours, as on the platform the program comes from.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor background = background_ == clDefault ? normal.color(group, backgroundRole)
                                                           : ToQColor(background_);
        QColor text = normal.color(group, textRole);
        if (text_ != clDefault)
            text = ToQColor(text_);
        else if (background_ != clDefault)
            text = ReadableTextColor(text, background);
        palette.setColor(group, backgroundRole, background);
        palette.setColor(group, textRole, text);
    }
    applying_ = true;
    control_->setPalette(palette);
    applying_ = false;
}

} // namespace velmora
