/*
 * Builds a plain table of option descriptions through one helper that converts the literals.
 * Nothing here acts on an option: a parser given the list learns which names to accept and which
 * of them take a value.
 */
#include "qt_options.h"

#include <QString>
#include <QStringList>

namespace velmora {

QList<QCommandLineOption> QtOptions()
{
    // A null valueName becomes an empty string, which makes QCommandLineOption a flag. So
    // "reverse" stands alone while "style" takes a value; a flag given a value name would swallow
    // the argument after it.
    const auto option = [](QStringList names, const char* description, const char* valueName = nullptr) {
        return QCommandLineOption(names, QString::fromLatin1(description), QString::fromLatin1(valueName));
    };
    // Names within one entry are aliases: "geometry" sets the same option as "qwindowgeometry".
    return {
        option({QStringLiteral("platform")}, "Platform plugin: xcb, wayland ...", "name[:options]"),
        option({QStringLiteral("platformpluginpath")}, "Folder of the platform plugins.", "path"),
        option({QStringLiteral("platformtheme")}, "Platform theme.", "theme"),
        option({QStringLiteral("plugin")}, "Further plugin to load.", "plugin"),
        option({QStringLiteral("display")}, "X display instead of $DISPLAY.", "display"),
        option({QStringLiteral("name")}, "Instance name of the X window class.", "name"),
        option({QStringLiteral("style")}, "Widget style, such as Fusion.", "style"),
        option({QStringLiteral("stylesheet")}, "Style sheet to apply.", "file"),
        option({QStringLiteral("reverse")}, "Lay out from right to left."),
        option({QStringLiteral("qwindowgeometry"), QStringLiteral("geometry")}, "Size and place of the window.",
               "geometry"),
        option({QStringLiteral("qwindowtitle"), QStringLiteral("title")}, "Title of the window.", "title"),
        option({QStringLiteral("qwindowicon"), QStringLiteral("icon")}, "Icon of the window.", "icon"),
        option({QStringLiteral("session")}, "Session to restore.", "session"),
        option({QStringLiteral("widgetcount")}, "Count the widgets made, at exit."),
    };
}

} // namespace velmora
