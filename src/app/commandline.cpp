/*
 * Checks the process's arguments and either returns, so that the program goes on, or writes a text
 * and ends the process. The program's own options and Qt's are gathered into two lists, which
 * serve both the parser and the usage, so an option added to a list is accepted and described
 * alike. The usage is put together as one string from those lists and the fixed key table, then
 * written in the local 8-bit encoding.
 */
#include "commandline.h"

#include "qtoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

constexpr int kUsageError = 2;
// Where the descriptions start in the usage's lists.
constexpr qsizetype kDescriptionColumn = 42;

// The lines are broken by hand, since nothing here wraps text; a longer description in the lists
// likewise runs on past the terminal's edge.
const QString kUsageHead = QStringLiteral(
    "Usage: velmora [options]\n"
    "Drills the four operations on complex numbers in one window: tick the operators,\n"
    "press Start, type the result of each exercise as a+bi and press Solve.\n"
    "Eval/Reset shows the score.\n");

struct Entry {
    QString term;
    QString description;
};

const QList<Entry> kKeys{
    {QStringLiteral("Alt+A, Alt+S, Alt+M, Alt+D"), QStringLiteral("Tick or untick an operator.")},
    {QStringLiteral("Tab"), QStringLiteral("Move between Start (Next) and Solve.")},
    {QStringLiteral("Space, Return, Enter"), QStringLiteral("Press the button that has the focus.")},
    {QStringLiteral("Return, Enter"), QStringLiteral("In the answer field, press Solve.")},
    {QStringLiteral("Alt+R"), QStringLiteral("Put the cursor in the answer field.")},
    {QStringLiteral("Alt+E"), QStringLiteral("Press Eval/Reset.")},
    {QStringLiteral("Ctrl+Q"), QStringLiteral("Press Quit.")},
    {QStringLiteral("F1"), QStringLiteral("Open the Working window: the working behind each verdict.")},
};

QString List(const QString& heading, const QList<Entry>& entries)
{
    QString lines = QLatin1Char('\n') + heading + QStringLiteral(":\n");
    // The term is padded to 40 characters and two blanks follow, so "  -h, --help", 12 characters
    // long, gets 28 blanks of padding. A term too long for the column is not cut: its description
    // starts further right, still two blanks away.
    for (const Entry& entry : entries)
        lines += (QStringLiteral("  ") + entry.term).leftJustified(kDescriptionColumn - 2) + QStringLiteral("  ")
            + entry.description + QLatin1Char('\n');
    return lines;
}

// An option's names with their dashes and its value: Qt writes its own options with one dash.
QList<Entry> OptionEntries(const QList<QCommandLineOption>& options, bool qtStyle)
{
    QList<Entry> entries;
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names += (name.size() == 1 || qtStyle ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString term = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            term += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
        entries += {term, option.description()};
    }
    return entries;
}

QString Usage(const QList<QCommandLineOption>& own, const QList<QCommandLineOption>& qt)
{
    return kUsageHead + List(QStringLiteral("Options"), OptionEntries(own, false))
        + List(QStringLiteral("Qt options"), OptionEntries(qt, true)) + List(QStringLiteral("Keys"), kKeys);
}

// The converted bytes are a temporary that lives until fputs returns, so the pointer must not be
// kept. fputs adds no line end; the text brings its own.
void Write(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

void ReadCommandLine(int argc, char* argv[])
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QList<QCommandLineOption> own{help, version};
    const QList<QCommandLineOption> qt = QtOptions();

    QCommandLineParser parser;
    // Qt's options are words after a single dash, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(own);
    parser.addOptions(qt);

    // The program's name stays first, because parse() skips the first item.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    // Errors are settled before help and version, so --help beside an unknown option ends with
    // status 2. The parser accepts positional arguments, hence the separate test that refuses
    // them.
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '") + parser.positionalArguments().constFirst()
            + QStringLiteral("'.");
    if (!error.isEmpty()) {
        Write(stderr, QStringLiteral("velmora: ") + error + QLatin1Char('\n') + Usage(own, qt));
        std::exit(kUsageError);
    }
    // Tested before version: with both given, the usage alone is written.
    if (parser.isSet(help)) {
        Write(stdout, Usage(own, qt));
        std::exit(EXIT_SUCCESS);
    }
    if (parser.isSet(version)) {
        Write(stdout, QStringLiteral("velmora " VELMORA_VERSION "\n"));
        std::exit(EXIT_SUCCESS);
    }
}

} // namespace velmora
