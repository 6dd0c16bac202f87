#pragma once

#include "tcolor.h"

class QWidget;

namespace velmora {

// The operations on controls that Qt does not name the program's way. Text, Caption,
// Enabled and Checked are Qt's own: text()/setText(), setEnabled(), isChecked().

// The control's background: Base for a line edit (read-only or not), Window for a label,
// and in general the control's backgroundRole(). clDefault gives back the colour that the
// application's palette has for the control's class.
void SetColor(QWidget* control, TColor color);

// The colour of the control's text: Text for a line edit, WindowText for a label, in general
// the control's foregroundRole(). clDefault as for SetColor, except on a background that
// SetColor made a fixed colour: there it is the palette's text colour while that stays readable
// on it, and black or white otherwise (see ControlColors). Either setter may come first, and a
// change of the application's palette is followed.
void SetFontColor(QWidget* control, TColor color);

// Moves the keyboard focus to the control, also to one that Tab never reaches.
void SetFocus(QWidget* control);

} // namespace velmora
