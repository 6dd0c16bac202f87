#include "command_line.h"

#include "assignment_text.h"
#include "operation.h"
#include "practice/assignment_results.h"
#include "qt_options.h"
#include "results_delivery.h"
#include "translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace velmora {

namespace {

// The translation context of the command line's texts.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int kUsageError = 2;
// Where the descriptions start in the usage's lists, and the width a line keeps within: a
// terminal's 80 columns, less the one that a full line would wrap at.
constexpr qsizetype kDescriptionColumn = 42;
constexpr qsizetype kLineWidth = 79;

struct Entry {
    QString term;
    QString description;
};

// A button's caption as the stored layout gives it in the window's language.
QString Caption(const char* text) { return QCoreApplication::translate("TForm1", text); }

// `text` broken at blanks into lines that end within kLineWidth, the first taken to begin at
// `column` and the others indented to it. A word longer than a line stays whole.
QString Wrapped(const QString& text, qsizetype column)
{
    QString lines;
    qsizetype width = column;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (width > column && width + 1 + word.size() > kLineWidth) {
            lines += u'\n' + QString(column, u' ');
            width = column;
        } else if (width > column) {
            lines += u' ';
            ++width;
        }
        lines += word;
        width += word.size();
    }
    return lines;
}

QString List(const QString& heading, const QList<Entry>& entries)
{
    QString lines = u'\n' + heading + u'\n';
    for (const Entry& entry : entries)
        lines += (QStringLiteral("  ") + entry.term).leftJustified(kDescriptionColumn - 2) + QStringLiteral("  ")
            + Wrapped(entry.description, kDescriptionColumn) + u'\n';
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
            term += QStringLiteral(" <") + option.valueName() + u'>';
        entries += {term, option.description()};
    }
    return entries;
}

QList<Entry> KeyEntries()
{
    const QString start = Caption("Start");
    const QString next = QCoreApplication::translate("velmora::TForm1", "Next");
    const QString solve = Caption("Solve");
    return {
        {QStringLiteral("Alt+A, Alt+S, Alt+M, Alt+D"), CommandLine::tr("Tick or untick an operator.")},
        //: %1 is the Start button's caption, %2 the caption it has while a drill runs, %3 Solve's.
        {QStringLiteral("Tab"), CommandLine::tr("Move between %1 (%2) and %3.").arg(start, next, solve)},
        {QStringLiteral("Space, Return, Enter"), CommandLine::tr("Press the button that has the focus.")},
        //: %1 is the Solve button's caption.
        {QStringLiteral("Return, Enter"), CommandLine::tr("In the answer field, press %1.").arg(solve)},
        {QStringLiteral("Alt+R"), CommandLine::tr("Put the cursor in the answer field.")},
        //: %1 is a button's caption: Eval/Reset, or Quit.
        {QStringLiteral("Alt+E"), CommandLine::tr("Press %1.").arg(Caption("Eval/Reset"))},
        {QStringLiteral("Ctrl+Q"), CommandLine::tr("Press %1.").arg(Caption("Quit"))},
        //: %1 is the title of the window that explains each verdict.
        {QStringLiteral("F1"),
         CommandLine::tr("Open the %1 window: the working behind each verdict.")
             .arg(QCoreApplication::translate("WorkingWindow", "Working"))},
    };
}

QString Usage(const QList<QCommandLineOption>& own, const QList<QCommandLineOption>& qt)
{
    //: %1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.
    const QString about = CommandLine::tr("Drills the four operations on complex numbers in one window: tick the "
                                          "operators, press %1, type the result of each exercise as a+bi and press "
                                          "%2. %3 shows the score.")
                              .arg(Caption("Start"), Caption("Solve"), Caption("Eval/Reset"));
    //: "velmora" is the command, and stays as it is.
    return CommandLine::tr("Usage: velmora [options]") + u'\n' + Wrapped(about, 0) + u'\n'
        + List(CommandLine::tr("Options:"), OptionEntries(own, false))
        + List(CommandLine::tr("Qt options:"), OptionEntries(qt, true)) + List(CommandLine::tr("Keys:"), KeyEntries());
}

// The seed that `text` gives, whole decimal digits alone.
std::optional<std::uint32_t> ReadSeed(const QString& text)
{
    const QByteArray digits = text.toUtf8();
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), seed);
    if (error != std::errc() || end != digits.cend())
        return std::nullopt;
    return seed;
}

// The operators that one item of a set names, by its symbols or its English name; none where it
// names none. The names are English in every language, so that a desktop entry or a script that
// a class shares means the same on every pupil's desktop.
std::optional<OperationChoice> OperatorsNamedBy(const QString& item)
{
    OperationChoice named{};
    for (const OperationFacts& facts : kOperations) {
        const QLatin1StringView name(facts.name.data(), static_cast<qsizetype>(facts.name.size()));
        if (item.compare(name, Qt::CaseInsensitive) == 0) {
            named[IndexOf(facts.operation)] = true;
            return named;
        }
    }
    if (item.isEmpty())
        return std::nullopt;
    for (QChar character : item) {
        const std::optional<Operation> op = character.unicode() < 0x80 ? OperationOfSymbol(character.toLatin1())
                                                                       : std::nullopt;
        if (!op)
            return std::nullopt;
        named[IndexOf(*op)] = true;
    }
    return named;
}

// The operators that `set`, a comma-separated list of items, names, in the slots' order; or none,
// and `refused` the item that names no operator (all of `set` where an item is empty).
std::optional<OperatorSlots> ReadOperators(const QString& set, QString& refused)
{
    OperationChoice chosen{};
    for (const QString& item : set.split(u',')) {
        const QString word = item.trimmed();
        const std::optional<OperationChoice> named = OperatorsNamedBy(word);
        if (!named) {
            refused = word.isEmpty() ? set : word;
            return std::nullopt;
        }
        for (std::size_t i = 0; i < chosen.size(); ++i)
            chosen[i] = chosen[i] || (*named)[i];
    }
    std::int32_t count = 0;
    return SlotsOf(chosen, count);
}

// What --class-review FOLDER (with --assignment FILE, when `assignmentPath` is not empty) asks
// for; or none, and `errors` the line that says what is wrong with the folder or the file.
std::optional<ClassReviewStart> ReadClassReview(const QString& folder, const QString& assignmentPath, QString& errors)
{
    if (!QFileInfo(folder).isDir()) {
        //: %1 is the folder as given.
        errors = QStringLiteral("velmora: ") + CommandLine::tr("%1: no such folder").arg(folder) + u'\n';
        return std::nullopt;
    }
    ClassReviewStart review{folder, std::nullopt};
    if (assignmentPath.isEmpty())
        return review;
    QString fileError;
    const std::optional<practice::Assignment> read = AssignmentText::Load(assignmentPath, fileError);
    QFile file(assignmentPath);
    if (!read || !file.open(QIODevice::ReadOnly)) {
        errors = QStringLiteral("velmora: ")
            + (read ? assignmentPath + QStringLiteral(": ") + file.errorString() : fileError) + u'\n';
        return std::nullopt;
    }
    // The same bytes as the assignment read: no larger than an assignment may be.
    const QByteArray bytes = file.readAll();
    review.assignment = practice::AssignmentKey{
        read->title, read->seed,
        practice::Sha256Text(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))};
    return review;
}

void Write(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

CommandLineResult ParseCommandLine(const QStringList& arguments)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Show the version and exit."));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        //: N is the option's value as the usage writes it: --seed <N>.
        CommandLine::tr("Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives "
                        "the same exercises on every machine."),
        QStringLiteral("N"));
    const QCommandLineOption operators(
        QStringLiteral("operators"),
        //: The characters and the names are what the program takes, in every language.
        CommandLine::tr("Tick only these operators at start: characters of + - x : such as x:, or English names "
                        "between commas such as multiplication,division."),
        QStringLiteral("set"));
    const QCommandLineOption practice(
        QStringLiteral("practice"),
        //: %1 is the title of the Practice window.
        CommandLine::tr("Open the %1 window instead of the drill, with one exercise of each skill of the unit; with "
                        "--seed, the same exercises on every machine.")
            .arg(QCoreApplication::translate("PracticeWindow", "Practice")));
    const QCommandLineOption noJournal(
        QStringLiteral("no-journal"),
        //: %1 is the title of the Practice window.
        CommandLine::tr("Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.")
            .arg(QCoreApplication::translate("PracticeWindow", "Practice")));
    const QCommandLineOption profile(
        QStringLiteral("profile"),
        //: NAME is the option's value as the usage writes it: --profile <NAME>. %1 is the title of the Practice window.
        CommandLine::tr("Keep %1's progress under NAME, so that several pupils can share one login; without it, "
                        "the login's own.")
            .arg(QCoreApplication::translate("PracticeWindow", "Practice")),
        QStringLiteral("NAME"));
    const QCommandLineOption assignment(
        QStringLiteral("assignment"),
        //: FILE is the option's value as the usage writes it; %1 is the title of the Practice window.
        CommandLine::tr("Open the assignment in FILE in the %1 window, its time limit counting down; or write it "
                        "with --worksheet, --moodle-xml and --gift.")
            .arg(QCoreApplication::translate("PracticeWindow", "Practice")),
        QStringLiteral("FILE"));
    const QCommandLineOption worksheet(
        QStringLiteral("worksheet"),
        CommandLine::tr("Write the assignment's exercises as a PDF worksheet to FILE, with the answer key and the "
                        "working on the pages after them, and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption moodleXml(
        QStringLiteral("moodle-xml"),
        CommandLine::tr("Write the assignment's exercises as Moodle XML questions to FILE, and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption gift(
        QStringLiteral("gift"),
        CommandLine::tr("Write the assignment's exercises as GIFT questions to FILE, and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        //: "a4" and "letter" are what the program takes, in every language.
        CommandLine::tr("Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop's "
                        "country."),
        QStringLiteral("size"));
    const QCommandLineOption classReview(
        QStringLiteral("class-review"),
        //: FOLDER is the option's value as the usage writes it; %1 is the title of the Class review window.
        CommandLine::tr("Open the %1 window on the pupils' results files in FOLDER: those of the assignment most "
                        "of them are of, or with --assignment, of that one.")
            .arg(QCoreApplication::translate("ClassReviewWindow", "Class review")),
        QStringLiteral("FOLDER"));
    const QList<QCommandLineOption> own{help,       version,   seed,      operators, practice, noJournal,  profile,
                                        assignment, worksheet, moodleXml, gift,      paper,    classReview};
    const QList<QCommandLineOption> qt = QtOptions();

    QCommandLineParser parser;
    // Qt's options are words after a single dash, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(own);
    parser.addOptions(qt);

    CommandLineResult result;
    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        //: %1 is the argument as given.
        error = CommandLine::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(seed)) {
        result.options.seed = ReadSeed(parser.value(seed));
        if (!result.options.seed)
            //: %1 is the value as given.
            error =
                CommandLine::tr("--seed takes a whole number from 0 to 4294967295, not '%1'.").arg(parser.value(seed));
    }
    if (error.isEmpty() && parser.isSet(operators)) {
        QString refused;
        result.options.operators = ReadOperators(parser.value(operators), refused);
        if (!result.options.operators)
            //: %1 is the part of the value that names no operator.
            error = CommandLine::tr("--operators takes + - x : or addition, subtraction, multiplication, division, "
                                    "not '%1'.")
                        .arg(refused);
    }

    result.options.practice = parser.isSet(practice);
    result.options.noJournal = parser.isSet(noJournal);
    result.options.profile = parser.value(profile);

    const bool exporting = parser.isSet(worksheet) || parser.isSet(moodleXml) || parser.isSet(gift);
    if (error.isEmpty() && parser.isSet(classReview)) {
        if (exporting || parser.isSet(paper))
            error = CommandLine::tr("--class-review takes no --worksheet, --moodle-xml, --gift or --paper.");
        else if (std::optional<ClassReviewStart> review = ReadClassReview(parser.value(classReview),
                                                                          parser.value(assignment), result.errors))
            result.options.classReview = std::move(review);
        else
            result.exitStatus = kUsageError;
        if (result.exitStatus)
            return result;
    } else if (error.isEmpty() && (parser.isSet(assignment) || exporting || parser.isSet(paper))) {
        AssignmentExport wanted;
        wanted.worksheet = parser.value(worksheet);
        wanted.moodleXml = parser.value(moodleXml);
        wanted.gift = parser.value(gift);
        wanted.paper = PaperOfLocale();
        const QString paperName = parser.value(paper);
        if (paperName.compare(QStringLiteral("letter"), Qt::CaseInsensitive) == 0)
            wanted.paper = Paper::Letter;
        else if (paperName.compare(QStringLiteral("a4"), Qt::CaseInsensitive) == 0)
            wanted.paper = Paper::A4;
        else if (parser.isSet(paper))
            //: %1 is the value as given; "a4" and "letter" stay as they are.
            error = CommandLine::tr("--paper takes a4 or letter, not '%1'.").arg(paperName);
        if (error.isEmpty() && !parser.isSet(assignment))
            error = CommandLine::tr("--worksheet, --moodle-xml, --gift and --paper need --assignment.");
        if (error.isEmpty()) {
            QString fileError;
            std::string checksum;
            std::optional<practice::Assignment> read = AssignmentText::Load(parser.value(assignment), fileError,
                                                                            &checksum);
            if (!read) {
                // The file's fault, not the command line's: the one line that says where.
                result.exitStatus = kUsageError;
                result.errors = QStringLiteral("velmora: ") + fileError + u'\n';
                return result;
            }
            wanted.path = parser.value(assignment);
            wanted.assignment = std::move(*read);
            if (exporting)
                result.options.assignmentExport = std::move(wanted);
            else {
                result.options.assignmentResults = ResultsDelivery::FolderFor(wanted.assignment.results,
                                                                              QFileInfo(wanted.path).absolutePath());
                result.options.assignmentChecksum = std::move(checksum);
                result.options.practiceAssignment = std::move(wanted.assignment);
            }
        }
    }

    if (!error.isEmpty()) {
        result.exitStatus = kUsageError;
        result.errors = QStringLiteral("velmora: ") + error + u'\n' + Usage(own, qt);
    } else if (parser.isSet(help)) {
        result.exitStatus = EXIT_SUCCESS;
        result.output = Usage(own, qt);
    } else if (parser.isSet(version)) {
        result.exitStatus = EXIT_SUCCESS;
        result.output = QStringLiteral("velmora " VELMORA_VERSION "\n");
    }
    return result;
}

StartOptions ReadCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    CommandLineResult result = ParseCommandLine(arguments);
    if (!result.exitStatus)
        return result.options;

    {
        // Said again in the desktop's language. Translators need an application object, and a
        // core one needs no display; it is gone before the process ends.
        QCoreApplication speaking(argc, argv);
        InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
        result = ParseCommandLine(arguments);
    }
    Write(stdout, result.output);
    Write(stderr, result.errors);
    std::exit(*result.exitStatus);
}

} // namespace velmora
