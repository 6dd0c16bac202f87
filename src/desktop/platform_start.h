#pragma once

#include <QString>

namespace velmora {

// The name the program was started by, without its folder: the start of its lines on stderr.
QString ProgramName(int argc, char** argv);

// Watches Qt's start of its platform, from this call until EndPlatformStartWatch, and returns
// argc for QApplication's constructor. Qt ends a start without a usable platform (no display,
// an unreachable one, a platform plugin that does not exist) by abort(), with a core file and a
// hint that reinstalling may help. Under the watch such a start instead writes one line to stderr,
// saying what is missing and that the program needs a graphical session, and ends the process
// with status 1. Qt's messages during the watch are held back and passed on at its end, or at
// once when Qt is to end the process for one, as QT_FATAL_WARNINGS or QT_FATAL_CRITICALS tell it
// to: then the line follows them where the message told of the platform's failure, and Qt aborts.
int& WatchPlatformStart(int& argc, char** argv);

void EndPlatformStartWatch();

// Qt 6.4 cannot paint on a screen of fewer than 16 bits a pixel, such as an X server's 8-bit
// screen: every paint finds no paint engine, and the first text field that paints its cursor
// crashes the process. Called once the application object exists, before any window shows,
// this writes one line to stderr on such a screen, starting with `program`, saying so, and ends
// the process with status 1.
void RefuseScreensQtCannotPaint(const QString& program);

} // namespace velmora
