/*
 * Tests how command-line arguments become options, an exit status and the text to print. The tests
 * hand plain argument lists to the parser and look at the result it returns, so no process is
 * started. An accepted line leaves the exit status unset, a refused one sets it to 2 with a
 * message followed by the usage, and help gives 0. The seed, operator and language tests are
 * driven by tables, while the rest spell out their cases. The installed translation is shared by
 * the whole process, so it is reset after each test function and each table row.
 */
#include "catalogue.h"
#include "command_line.h"
#include "translations.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <optional>

using namespace velmora;

namespace {

const QString kCatalogue = QStringLiteral(":/i18n/velmora");
const QString kContext = QStringLiteral("CommandLine");

// Puts the program name in front, as in argv[0], so that a test lists only what the user would
// type after it.
CommandLineResult Parse(const QStringList& arguments) { return ParseCommandLine(QStringList{"velmora"} + arguments); }

// The refusals put their own message on the first line and the usage after it, so this separates
// the two; a text without a line break comes back whole.
QString FirstLine(const QString& text) { return text.section(u'\n', 0, 0); }

// The operator characters of the slots, without the blanks.
QString Characters(const OperatorSlots& ops)
{
    QString characters;
    // The order of the slots is kept, so a comparison with the result also checks which operator
    // comes first.
    for (char op : ops)
        if (op != ' ')
            characters += QLatin1Char(op);
    return characters;
}

} // namespace

// Qt Test runs each private slot as a test, except cleanup and the slots ending in _data; those
// fill the table for the test of the same name, which then runs once for each row.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void withoutOptionsTheWindowStartsAsEver();
    void practiceTakesTheSeedAndNoValue();
    void noJournalIsAFlag();
    void profileIsAnyName();
    void seedIsAWholeNumberOf32Bits_data();
    void seedIsAWholeNumberOf32Bits();
    void operatorsAreCharactersOrEnglishNames_data();
    void operatorsAreCharactersOrEnglishNames();
    void usageSpeaksTheDesktopsLanguage_data();
    void usageSpeaksTheDesktopsLanguage();
};

// Runs after every test function and every table row, failed ones included. The language test
// takes its English usage before it installs anything, so a language left over from the row before
// would spoil that comparison.
void CommandLineTest::cleanup() { InstallTranslations(kCatalogue, {}); }

void CommandLineTest::withoutOptionsTheWindowStartsAsEver()
{
    // The second list holds options of Qt itself: they must pass through without a refusal and
    // without touching the program's own options.
    for (const QStringList& arguments : {QStringList{}, QStringList{"-style", "Fusion", "-reverse"}}) {
        const CommandLineResult result = Parse(arguments);
        QVERIFY(!result.exitStatus);
        QVERIFY(!result.options.seed);
        QVERIFY(!result.options.operators);
        QVERIFY(!result.options.practice);
        QVERIFY(!result.options.noJournal);
        // Joining the two texts checks in one comparison that nothing at all is printed.
        QCOMPARE(result.output + result.errors, QString());
    }
}

void CommandLineTest::practiceTakesTheSeedAndNoValue()
{
    const CommandLineResult seeded = Parse({"--seed", "42", "--practice"});
    QVERIFY(!seeded.exitStatus);
    QVERIFY(seeded.options.practice);
    // Comparing with an optional also fails when no seed was set, so no separate check for its
    // presence is needed.
    QCOMPARE(seeded.options.seed, std::optional<std::uint32_t>(42));
    const CommandLineResult unseeded = Parse({"--practice"});
    QVERIFY(unseeded.options.practice);
    QVERIFY(!unseeded.options.seed);
    // A flag: a value given to it is refused with the usage.
    const CommandLineResult valued = Parse({"--practice=all"});
    QCOMPARE(valued.exitStatus, std::optional<int>(2));
    QVERIFY2(valued.errors.startsWith(QStringLiteral("velmora: ")), qPrintable(valued.errors));
}

void CommandLineTest::noJournalIsAFlag()
{
    const CommandLineResult flagged = Parse({"--practice", "--no-journal"});
    QVERIFY(!flagged.exitStatus);
    QVERIFY(flagged.options.practice);
    QVERIFY(flagged.options.noJournal);
    const CommandLineResult valued = Parse({"--no-journal=yes"});
    QCOMPARE(valued.exitStatus, std::optional<int>(2));
    QVERIFY2(Parse({"--help"}).output.contains(QStringLiteral("--no-journal")), "the usage names it");
}

void CommandLineTest::profileIsAnyName()
{
    QCOMPARE(Parse({}).options.profile, QString());
    // The name holds a blank, an apostrophe and a letter outside ASCII, and must come through
    // unchanged.
    QCOMPARE(Parse({"--profile", "Zoë O'Brien"}).options.profile, QStringLiteral("Zoë O'Brien"));
    QCOMPARE(Parse({"--profile=Ben"}).options.profile, QStringLiteral("Ben"));
    QCOMPARE(Parse({"--profile"}).exitStatus, std::optional<int>(2)); // a name is needed
}

void CommandLineTest::seedIsAWholeNumberOf32Bits_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 64 bits wide, so that the column can hold the largest unsigned 32-bit seed, 4294967295, as
    // well as the marker -1.
    QTest::addColumn<qint64>("seed"); // -1: refused

    QTest::newRow("zero") << QStringList{"--seed", "0"} << qint64{0};
    QTest::newRow("the largest") << QStringList{"--seed", "4294967295"} << qint64{4294967295};
    QTest::newRow("leading zeros") << QStringList{"--seed=007"} << qint64{7};
    QTest::newRow("the last one given") << QStringList{"--seed", "1", "--seed", "2"} << qint64{2};
    QTest::newRow("one past the largest") << QStringList{"--seed", "4294967296"} << qint64{-1};
    // This number is too large even for 64 unsigned bits, so it also covers a conversion that
    // overflows before any comparison with the 32-bit limit.
    QTest::newRow("far past it") << QStringList{"--seed", "99999999999999999999"} << qint64{-1};
    // The value begins with a dash but must still be read as the seed's value, since the expected
    // refusal quotes '-1'.
    QTest::newRow("negative") << QStringList{"--seed", "-1"} << qint64{-1};
    QTest::newRow("a plus sign") << QStringList{"--seed", "+1"} << qint64{-1};
    QTest::newRow("empty") << QStringList{"--seed="} << qint64{-1};
    QTest::newRow("a blank before") << QStringList{"--seed", " 1"} << qint64{-1};
    QTest::newRow("letters after") << QStringList{"--seed", "12x"} << qint64{-1};
    QTest::newRow("hexadecimal") << QStringList{"--seed", "0x10"} << qint64{-1};
    QTest::newRow("a decimal point") << QStringList{"--seed", "1.0"} << qint64{-1};
    // Unicode counts this character as a decimal digit, so a check that accepts any Unicode digit
    // would let it through; only 0 to 9 are wanted.
    QTest::newRow("Arabic-Indic digits") << QStringList{"--seed", QStringLiteral("\u0663")} << qint64{-1};
}

void CommandLineTest::seedIsAWholeNumberOf32Bits()
{
    QFETCH(QStringList, arguments);
    QFETCH(qint64, seed);

    const CommandLineResult result = Parse(arguments);
    if (seed >= 0) {
        QVERIFY2(!result.exitStatus, qPrintable(result.errors));
        QCOMPARE(result.options.seed, std::optional<std::uint32_t>(static_cast<std::uint32_t>(seed)));
        QVERIFY(!result.options.operators);
        return;
    }
    QCOMPARE(result.exitStatus, std::optional<int>(2));
    QCOMPARE(result.output, QString());
    // The quoted value is whatever follows the last equals sign of the last argument: "--seed="
    // gives an empty quote, and "12x", which has no such sign, is quoted whole.
    QCOMPARE(FirstLine(result.errors),
             QStringLiteral("velmora: --seed takes a whole number from 0 to 4294967295, not '")
                 + arguments.constLast().section(u'=', -1) + QStringLiteral("'."));
    // The usage follows the line, as it does every refusal.
    QCOMPARE(result.errors.section(u'\n', 1), Parse({"--help"}).output);
}

void CommandLineTest::operatorsAreCharactersOrEnglishNames_data()
{
    QTest::addColumn<QString>("set");
    // Null and empty differ here: the test asks isNull, so a refused row must use QString() and
    // not "".
    QTest::addColumn<QString>("ticked");  // in the boxes' order; null: refused
    QTest::addColumn<QString>("refused"); // what the refusal names

    QTest::newRow("characters") << "x:"
                                << "x:" << QString();
    // Gives "-:", because the result follows the order of the boxes and not the order typed.
    QTest::newRow("in any order") << ":-"
                                  << "-:" << QString();
    QTest::newRow("all four") << "+-x:"
                              << "+-x:" << QString();
    QTest::newRow("one twice") << "xx"
                               << "x" << QString();
    QTest::newRow("names") << "multiplication,division"
                           << "x:" << QString();
    QTest::newRow("names in any case, blanks after commas") << "Addition, DIVISION"
                                                            << "+:" << QString();
    QTest::newRow("names and characters") << "subtraction,x"
                                          << "-x" << QString();
    // In a run of characters one bad character refuses the whole item, so the message names "x/"
    // and not just "/".
    QTest::newRow("an unknown character") << "x/" << QString() << "x/";
    // With a list of names the message singles out the item that is wrong and leaves out the valid
    // one before it.
    QTest::newRow("an unknown name") << "multiplication,divison" << QString() << "divison";
    QTest::newRow("a translated name") << "Multiplikation" << QString() << "Multiplikation";
    QTest::newRow("the sign the exercise does not use")
        << QStringLiteral("\u00d7") << QString() << QStringLiteral("\u00d7");
    QTest::newRow("a blank between characters") << "x :" << QString() << "x :";
    QTest::newRow("empty") << "" << QString() << "";
    // Quoting the empty item alone would tell the user nothing, so the whole value is expected in
    // the message.
    QTest::newRow("an empty item") << "x,,:" << QString() << "x,,:";
    QTest::newRow("semicolons") << "x;:" << QString() << "x;:";
}

void CommandLineTest::operatorsAreCharactersOrEnglishNames()
{
    QFETCH(QString, set);
    QFETCH(QString, ticked);
    QFETCH(QString, refused);

    const CommandLineResult result = Parse({"--operators", set});
    if (!ticked.isNull()) {
        QVERIFY2(!result.exitStatus, qPrintable(result.errors));
        QVERIFY(result.options.operators);
        QCOMPARE(Characters(*result.options.operators), ticked);
        QVERIFY(!result.options.seed);
        return;
    }
    QCOMPARE(result.exitStatus, std::optional<int>(2));
    QCOMPARE(
        FirstLine(result.errors),
        QStringLiteral("velmora: --operators takes + - x : or addition, subtraction, multiplication, division, not '")
            + refused + QStringLiteral("'."));
}

void CommandLineTest::usageSpeaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::newRow("en") << QString();
    // The rows come from the catalogues found, so a new language is tested without a change here.
    for (const QString& path : catalogue::Files())
        QTest::newRow(qPrintable(catalogue::LanguageOf(path))) << catalogue::LanguageOf(path);
}

// The usage and the program's own refusals come from the catalogue, name the buttons as the
// window does in that language, keep the options' names and the version line, and fit a
// terminal's 80 columns.
void CommandLineTest::usageSpeaksTheDesktopsLanguage()
{
    QFETCH(QString, language);

    // Both texts must be taken before a language is installed below; they are the English
    // reference for the later comparisons.
    const QString englishUsage = Parse({"--help"}).output;
    const QString version = Parse({"--version"}).output;
    catalogue::Catalogue read;
    if (!language.isEmpty()) {
        // The expected texts are read from the .ts source, while the program loads its
        // translations from the resource path, so the two are checked against each other.
        read = catalogue::Read(QStringLiteral(VELMORA_CATALOGUE_DIR "/velmora_") + language + QStringLiteral(".ts"));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // Comparing the returned language catches a catalogue that failed to load, before the text
        // checks below give less clear failures.
        QCOMPARE(InstallTranslations(kCatalogue, {language}), language);
    }
    // A text without a translation is expected in English, which also lets the English row share
    // all the checks below.
    const auto translated = [&read](const QString& context, const QString& source) {
        const QString translation = catalogue::Translation(read, context, source);
        return translation.isNull() ? source : translation;
    };

    const CommandLineResult help = Parse({"--help"});
    QCOMPARE(help.exitStatus, std::optional<int>(0));
    QCOMPARE(help.errors, QString());
    const QString usage = help.output;
    if (!language.isEmpty())
        QVERIFY(usage != englishUsage);
    const QStringList lines = usage.split(u'\n');
    QCOMPARE(lines.constFirst(), translated(kContext, QStringLiteral("Usage: velmora [options]")));
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 79, qPrintable(line));
    for (const QString& heading : {QStringLiteral("Options:"), QStringLiteral("Qt options:"), QStringLiteral("Keys:")})
        QVERIFY2(lines.contains(translated(kContext, heading)), qPrintable(heading));
    // These terms are not passed through the translation: they must read the same in every
    // language. The blank required after each one keeps a longer term from matching by its
    // beginning.
    for (const QString& term : {QStringLiteral("-h, --help"), QStringLiteral("-v, --version"),
                                QStringLiteral("--seed <N>"), QStringLiteral("--operators <set>"),
                                QStringLiteral("--practice"), QStringLiteral("-platform <name[:options]>"),
                                QStringLiteral("Alt+A, Alt+S, Alt+M, Alt+D"), QStringLiteral("Ctrl+Q")})
        QVERIFY2(
            std::any_of(lines.cbegin(), lines.cend(),
                        [&term](const QString& line) { return line.startsWith(QStringLiteral("  ") + term + u' '); }),
            qPrintable(term));
    // The usage is wrapped to the line width, so a caption of several words may be split over two
    // lines; turning each run of white space into one blank lets it be found. The copy leaves the
    // original for the comparison at the end.
    const QString flowing = QString(usage).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const char* caption : {"Start", "Solve", "Eval/Reset", "Quit"})
        QVERIFY2(flowing.contains(translated(QStringLiteral("TForm1"), QString::fromLatin1(caption))), caption);
    // Translations are looked up by context and source text together, and this caption is filed
    // under another context than the four above.
    QVERIFY(flowing.contains(translated(QStringLiteral("velmora::TForm1"), QStringLiteral("Next"))));
    QVERIFY(flowing.contains(translated(QStringLiteral("PracticeWindow"), QStringLiteral("Practice"))));

    QCOMPARE(Parse({"--version"}).output, version);
    const CommandLineResult refused = Parse({"--seed", "many"});
    // The value is filled in after the translation, so a translation that lost its %1 fails here.
    QCOMPARE(FirstLine(refused.errors),
             QStringLiteral("velmora: ")
                 + translated(kContext, QStringLiteral("--seed takes a whole number from 0 to 4294967295, not '%1'."))
                       .arg(QStringLiteral("many")));
    QCOMPARE(refused.errors.section(u'\n', 1), usage);
}

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
