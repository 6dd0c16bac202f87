#pragma once

#include <QString>
#include <QStringList>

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
// QT_SCREEN_SCALE_FACTORS that is not, alone or multiplied by the QT_SCALE_FACTOR kept: the
// window then opens at its screen's own scale, as without them. It returns a line for each
// value taken out, starting with `program`, for stderr. An empty value, which Qt ignores as
// unset, passes without a word.
QStringList IgnoreUnusableScaleFactors(const QString& program);

// Qt takes QT_FONT_DPI, read as a whole number, for the screen's resolution in dots per inch,
// which sets the fonts' size and, on X11, the window's scale too: at 1 every caption shrinks to
// nothing, at 1000 the window is ten times its size. Called before the application object
// exists, this takes out of the environment a value that is not from 24 (a quarter of the usual
// 96) to 480 (five times it), a number or not, and returns a line saying so, starting with
// `program`; an empty value passes without a word.
QStringList IgnoreUnusableFontDpi(const QString& program);

} // namespace velmora
