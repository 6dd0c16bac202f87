#include "platform_start.h"

#include "decimal_text.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// A platform plugin that Qt tried and could not start.
struct PluginFailure {
    QString name;
    bool found;
};

struct StartWatch {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    std::optional<PluginFailure> failure;
    QString program;
    // The X display named by the -display option, if any.
    QString xDisplay;
};

StartWatch watch;

void PassOn(const HeldMessage& message)
{
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    watch.previous(message.type, context, message.text);
}

void PassOnHeld()
{
    for (const HeldMessage& message : watch.held)
        PassOn(message);
    watch.held.clear();
}

QString WhatIsMissing(const PluginFailure& failure)
{
    const QString quoted = QLatin1Char('"') + failure.name + QLatin1Char('"');
    if (!failure.found)
        return QStringLiteral("Qt has no platform plugin ") + quoted;
    if (failure.name == QLatin1String("xcb")) {
        const QString display = watch.xDisplay.isEmpty() ? qEnvironmentVariable("DISPLAY") : watch.xDisplay;
        if (display.isEmpty())
            return QStringLiteral("DISPLAY is not set");
        return QStringLiteral("cannot connect to the X display \"") + display + QLatin1Char('"');
    }
    if (failure.name.startsWith(QLatin1String("wayland"))) {
        // libwayland's own default when the variable is not set.
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        return QStringLiteral("cannot connect to the Wayland display \"") + display + QLatin1Char('"');
    }
    return QStringLiteral("the Qt platform plugin ") + quoted + QStringLiteral(" cannot start");
}

// Qt reports each platform plugin that it could not start under this category before it gives up,
// naming the plugin in quotes and saying whether it was found at all. Before that the plugin has
// said why, in a message that Qt may be told to make fatal.
void NoteFailedPlugin(const char* category, const QString& text)
{
    if (watch.failure)
        return;
    const bool plugins = category && std::strcmp(category, "qt.qpa.plugin") == 0;
    if (plugins && text.contains(QLatin1String("platform plugin \"")))
        watch.failure = PluginFailure{text.section(QLatin1Char('"'), 1, 1),
                                      !text.startsWith(QLatin1String("Could not find"))};
    else if (category && std::strcmp(category, "qt.qpa.xcb") == 0
             && text.startsWith(QLatin1String("could not connect to display")))
        watch.failure = PluginFailure{QStringLiteral("xcb"), true};
    else if (text.startsWith(QLatin1String("Failed to create wl_display")))
        watch.failure = PluginFailure{QStringLiteral("wayland"), true};
}

void SayWhatIsMissing()
{
    const QString line = watch.program + QStringLiteral(": cannot open a window: ") + WhatIsMissing(*watch.failure)
        + QStringLiteral("; ") + watch.program + QStringLiteral(" needs a graphical session (X11 or Wayland)\n");
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

// Qt 6.4 ends the process right after passing on a warning when QT_FATAL_WARNINGS says so, and a
// critical message when QT_FATAL_CRITICALS does: the value, an integer as C writes it, counts the
// messages down to the first fatal one, after which every one is; any other text makes the first
// one fatal, an empty value, 0 or a negative number none. This counts alike, from the watch's start,
// which comes before Qt's first message.
class FatalCountdown {
public:
    explicit FatalCountdown(const char* variable) : left_(Read(variable)) {}

    bool NextIsFatal()
    {
        if (left_ > 1) {
            --left_;
            return false;
        }
        return left_ == 1;
    }

private:
    static int Read(const char* variable)
    {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            return 0;
        bool number = false;
        const int count = value.toInt(&number, 0);
        return number ? count : 1;
    }

    int left_;
};

bool IsFatal(QtMsgType type)
{
    static FatalCountdown warnings("QT_FATAL_WARNINGS");
    static FatalCountdown criticals("QT_FATAL_CRITICALS");
    if (type == QtWarningMsg)
        return warnings.NextIsFatal();
    if (type == QtCriticalMsg)
        return criticals.NextIsFatal();
    return false;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(watch.mutex);
    NoteFailedPlugin(context.category, text);
    if (type == QtFatalMsg && watch.failure) {
        SayWhatIsMissing();
        std::_Exit(EXIT_FAILURE);
    }
    if (type == QtFatalMsg || IsFatal(type)) {
        // Qt aborts once this returns, as it was asked to: what it said goes out first, and the
        // line after it where the platform is what failed.
        PassOnHeld();
        const bool platformFailed = type != QtFatalMsg && watch.failure;
        lock.unlock();
        watch.previous(type, context, text);
        if (platformFailed)
            SayWhatIsMissing();
        return;
    }
    watch.held.push_back({type, context.file ? context.file : "", context.line,
                          context.function ? context.function : "", context.category ? context.category : "", text});
}

} // namespace

QString ProgramName(int argc, char** argv)
{
    const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    return QString::fromLocal8Bit(argc > 0 ? (slash ? slash + 1 : argv[0]) : "");
}

int& WatchPlatformStart(int& argc, char** argv)
{
    const std::lock_guard lock(watch.mutex);
    watch.program = ProgramName(argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            watch.xDisplay = QString::fromLocal8Bit(argv[i + 1]);
    }
    watch.previous = qInstallMessageHandler(HoldStartMessage);
    return argc;
}

void EndPlatformStartWatch()
{
    const std::lock_guard lock(watch.mutex);
    qInstallMessageHandler(watch.previous);
    PassOnHeld();
}

void RefuseScreensQtCannotPaint(const QString& program)
{
    constexpr int kFewestBits = 16;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->depth() >= kFewestBits)
            continue;
        const QString line = program + QStringLiteral(": cannot open a window: the screen \"") + screen->name()
            + QStringLiteral("\" has ") + DecimalText(screen->depth()) + QStringLiteral(" bits a pixel; ") + program
            + QStringLiteral(" needs a screen of ") + DecimalText(kFewestBits)
            + QStringLiteral(" bits a pixel or more\n");
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace velmora
