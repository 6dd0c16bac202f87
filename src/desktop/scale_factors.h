#pragma once

#include <QString>

namespace velmora {

// The scale factors Qt can show a window at: from a tenth to ten times. The widest screens made
// (7,680 pixels) still hold the window at ten times its size, and at a tenth it is 58 pixels wide
// but whole. Beyond lie slips such as 150 for 150 %, and then values at which Qt's geometry breaks
// down: at 0, 1e300, infinity or not-a-number Qt maps no window and the process waits for ever,
// and at a negative factor every screen is inside out.
bool IsUsableScaleFactor(double factor);

// Qt multiplies every length by QT_SCALE_FACTOR and by a screen's entry in
// QT_SCREEN_SCALE_FACTORS, reading each as QString::toDouble does and taking any number it reads.
// Called before the application object exists, this takes out of the process's environment a
// QT_SCALE_FACTOR that is not a usable factor, a number or not, and each entry of
// QT_SCREEN_SCALE_FACTORS that is not, with one line on stderr for each, starting with `program`:
// the window then opens at its screen's own scale, as without them. An empty value, which Qt
// ignores as unset, passes without a word.
void IgnoreUnusableScaleFactors(const QString& program);

} // namespace velmora
