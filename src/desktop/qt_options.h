#pragma once

#include <QCommandLineOption>
#include <QList>

namespace velmora {

// The options that TApplication, as a QApplication, takes off the command line: the platform and
// its plugins, the X display, the style, the layout direction, the first window's title, icon
// and geometry, and the session. A parser that runs before the application object exists
// accepts these so that they reach Qt untouched; the names have no dashes, Qt writes them with
// one.
QList<QCommandLineOption> QtOptions();

} // namespace velmora
