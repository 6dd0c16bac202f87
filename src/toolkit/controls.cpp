/*
 * Passes colours to the ControlColors attached to the control, which remakes its palette, and
 * focus requests to Qt.
 */
#include "controls.h"

#include "control_colors.h"

#include <QWidget>

namespace velmora {

void SetColor(QWidget* control, TColor color) { ControlColors::Of(control).SetBackground(color); }

void SetFontColor(QWidget* control, TColor color) { ControlColors::Of(control).SetText(color); }

void SetFocus(QWidget* control) { control->setFocus(Qt::OtherFocusReason); }

} // namespace velmora
