#include "controls.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velmora {

namespace {

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

void SetRoleColor(QWidget* control, QPalette::ColorRole role, TColor color)
{
    QPalette palette = control->palette();
    const QPalette normal = QApplication::palette(control);
    // The disabled group stays the style's: a greyed control reads as greyed whatever its
    // colours, as on the platform the program comes from.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, color == clDefault ? normal.color(group, role) : ToQColor(color));
    control->setPalette(palette);
}

} // namespace

void SetColor(QWidget* control, TColor color)
{
    const QPalette::ColorRole role = control->backgroundRole();
    // A label paints no background of its own unless told to.
    if (role == QPalette::Window)
        control->setAutoFillBackground(color != clDefault);
    SetRoleColor(control, role, color);
}

void SetFontColor(QWidget* control, TColor color)
{
    SetRoleColor(control, control->foregroundRole(), color);
}

void SetFocus(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace velmora
