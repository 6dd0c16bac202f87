/*
 * Tests the class review window by writing results files into a temporary folder, letting the
 * window read the folder, and comparing its tables, chart, labels and exports with what was
 * written. The same folder serves all tests, so cleanup empties it, and it deletes the window,
 * before the next test or data row. Expected numbers are worked out from the verdicts and times
 * put into the files. The command line tests need no window: they parse arguments and check the
 * options or the error that comes back.
 */
#include "application_test_main.h"
#include "catalogue.h"
#include "class_review_window.h"
#include "command_line.h"
#include "number_cell.h"
#include "practice/assignment_results.h"
#include "tapplication.h"
#include "translations.h"

#include <QFile>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>

using namespace velmora;
using namespace velmora::practice;

namespace {

// Title, seed and checksum together identify an assignment. The tests that use this key pass no
// assignment to ShowFolder, so the window has only the results files to learn it from.
const AssignmentKey kWeek3{"Week 3", 7, Sha256Text("format = 1\ntitle = Week 3\n")};

// A pupil's results: one row each of `verdicts`, the n-th taking n + 1 hints and `seconds[n]`.
AssignmentResults Results(const AssignmentKey& key, const std::string& pupil,
                          const std::vector<ResultVerdict>& verdicts, const std::vector<double>& seconds)
{
    // `seconds` needs at least as many entries as `verdicts`, since both are read with the same
    // index. The finishing time is fixed, so a test that needs an earlier attempt must change it
    // itself.
    AssignmentResults r;
    r.pupil = pupil;
    r.finished = "2027-01-04T10:15:00+01:00";
    r.title = key.title;
    r.seed = key.seed;
    r.assignmentChecksum = key.checksum;
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        ResultRow row;
        row.skill = "cartesian.multiply";
        row.level = 2;
        row.exercise = "exercise " + std::to_string(i + 1);
        // The typed text begins with an equals sign, as a spreadsheet formula does;
        // tablesCountEachPupilOnce looks for "=1+0" unchanged in the answers table.
        row.typed = "=1+" + std::to_string(i);
        row.verdict = verdicts[i];
        // Only a wrong answer carries a slip, and it is the same one each time, so the slips table
        // gets a single row however many answers are wrong.
        row.slip = verdicts[i] == ResultVerdict::Wrong ? std::optional(SlipKind::ISquaredAsPlusOne) : std::nullopt;
        // 12.5 seconds are stored as 12500; a fraction of a millisecond would be dropped.
        row.millis = static_cast<std::int64_t>(seconds[i] * 1000);
        r.rows.push_back(row);
    }
    return r;
}

void Write(const QString& path, const std::string& bytes)
{
    // A failed check here returns from Write only: the test is marked as failed, but its caller
    // runs on. The file is closed when `file` goes out of scope, so the bytes are on disk before
    // the window reads the folder.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// The caller stores the result in window_, through which cleanup deletes it.
ClassReviewWindow* MakeWindow()
{
    static ClassReviewWindow* window = nullptr;
    Application->CreateForm(window);
    return window;
}

QStringList Column(const ReviewTable* table, int column)
{
    // Cells are read in the table's present row order, so after a sort the list shows the sorted
    // order. Each row must have an item in the column, as item() gives null for an empty cell.
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

using V = ResultVerdict;

} // namespace

// QTest calls the private slots: initTestCase once, and cleanup after each test and each data row.
// A slot ending in _data supplies the rows for the test of the same name.
class ClassReviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void tablesCountEachPupilOnce();
    void numbersSortAsNumbers_data();
    void numbersSortAsNumbers();
    void filesLeftOutAreNamedWithTheirReason_data();
    void filesLeftOutAreNamedWithTheirReason();
    void everyPartHasANameForAScreenReader();
    void escapeCloses();
    void exportsWriteTheirFilesOrSayWhyNot();
    void commandLineNamesTheFolderAndTheAssignment_data();
    void commandLineNamesTheFolderAndTheAssignment();
    void everyLanguageShowsItsTextsWhole_data();
    void everyLanguageShowsItsTextsWhole();

private:
    QTemporaryDir folder_;
    // Null when a test makes no window, as in the command line tests; deleting null does nothing.
    ClassReviewWindow* window_ = nullptr;
};

void ClassReviewWindowTest::initTestCase()
{
    RequireDerivedFormResource = true;
    QVERIFY(folder_.isValid());
}

void ClassReviewWindowTest::cleanup()
{
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {});
    delete window_;
    window_ = nullptr;
    // A file left behind would be read by the next test's ShowFolder and change its counts.
    for (const QString& name : QDir(folder_.path()).entryList(QDir::Files))
        QFile::remove(folder_.filePath(name));
}

// Works out the expected figures from the verdicts below: Ann has 2 right, Ben and Cleo 1 each;
// the exercises have 2, 1 and 1 right.
void ClassReviewWindowTest::tablesCountEachPupilOnce()
{
    const std::vector<std::pair<std::string, std::vector<V>>> pupils{
        {"Ann", {V::Right, V::Right, V::Wrong}},
        {"Ben", {V::Wrong, V::Skipped, V::Right}},
        {"Cleo", {V::Right, V::Unreadable, V::Wrong}},
    };
    // A map runs through its keys in order, so its counts line up with the pupils table sorted by
    // name in ascending order.
    std::map<std::string, int> right;
    std::vector<int> rightPerExercise(3, 0);
    int slipped = 0; // pupils with a wrong answer, each of which takes i² as +1
    // A pupil counts once, however many wrong answers there are. All three have one here, so
    // `slipped` becomes 3.
    for (const auto& [pupil, verdicts] : pupils)
        slipped += std::count(verdicts.begin(), verdicts.end(), V::Wrong) > 0 ? 1 : 0;
    for (const auto& [pupil, verdicts] : pupils) {
        Write(folder_.filePath(QString::fromStdString(pupil) + ".velmora-results"),
              WriteResults(Results(kWeek3, pupil, verdicts, {1, 2, 3})));
        for (std::size_t i = 0; i < verdicts.size(); ++i) {
            // The += also makes an entry for a pupil with nothing right, who would then be
            // expected to show 0.
            right[pupil] += verdicts[i] == V::Right ? 1 : 0;
            rightPerExercise[i] += verdicts[i] == V::Right ? 1 : 0;
        }
    }
    window_ = MakeWindow();
    window_->ShowFolder(folder_.path(), std::nullopt);

    // Title and seed come from the results files, as ShowFolder is given no assignment.
    QCOMPARE(window_->laSummary->text(), QStringLiteral("Week 3 (seed 7)"));
    QCOMPARE(window_->tbPupils->rowCount(), 3);
    window_->tbPupils->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(Column(window_->tbPupils, 0), (QStringList{"Ann", "Ben", "Cleo"}));
    QStringList rights;
    for (const auto& [pupil, count] : right)
        rights << QString::number(count);
    QCOMPARE(Column(window_->tbPupils, 1), rights);
    QCOMPARE(window_->tbExercises->rowCount(), 3);
    // Three pupils with three answers each.
    QCOMPARE(window_->tbAnswers->rowCount(), 9);
    // The answers' typed text is shown as typed, formula signs and all.
    QVERIFY(Column(window_->tbAnswers, 3).contains(QStringLiteral("=1+0")));
    QCOMPARE(window_->chRight->Bars().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(window_->chRight->Bars()[i].right, rightPerExercise[static_cast<std::size_t>(i)]);
        // Everything that is not right counts as wrong in the chart. Exercise 2 has one right, one
        // skipped and one unreadable answer, so its bar is 1 right and 2 wrong.
        QCOMPARE(window_->chRight->Bars()[i].wrong, 3 - rightPerExercise[static_cast<std::size_t>(i)]);
    }
    QCOMPARE(window_->tbSlips->rowCount(), 1);
    QCOMPARE(window_->tbSlips->item(0, 1)->text(), QString::number(slipped));
    QCOMPARE(window_->tbSlips->item(0, 2)->text(), QStringLiteral("3"));
    QCOMPARE(Lines(window_->lsSetAside), QStringList{"None: every file is counted."});
}

void ClassReviewWindowTest::numbersSortAsNumbers_data()
{
    QTest::addColumn<QList<double>>("seconds"); // each pupil's one exercise
    // Compared as text, these would run 10, 100, 2, 9.5; as numbers they run 2, 9.5, 10, 100.
    QTest::newRow("more digits is more, not less") << QList<double>{9.5, 10.0, 100.0, 2.0};
    QTest::newRow("tenths") << QList<double>{0.1, 0.9, 0.2, 12.5};
    // Only the times are compared, so the order of the two tied pupils does not matter.
    QTest::newRow("equal values") << QList<double>{3.0, 3.0, 1.0};
}

void ClassReviewWindowTest::numbersSortAsNumbers()
{
    QFETCH(QList<double>, seconds);
    // Each file gets its own pupil, P0, P1 and so on; files of one pupil would be taken as
    // repeated attempts and only one of them counted.
    for (qsizetype i = 0; i < seconds.size(); ++i)
        Write(folder_.filePath(QStringLiteral("p%1.velmora-results").arg(i)),
              WriteResults(Results(kWeek3, "P" + std::to_string(i), {V::Right}, {seconds[i]})));
    window_ = MakeWindow();
    window_->ShowFolder(folder_.path(), std::nullopt);
    constexpr int kTime = 7;
    // Ties the column number to its heading, so a moved column fails here and not as a puzzling
    // sort error.
    QCOMPARE(window_->tbPupils->Headings().at(kTime), QStringLiteral("Time (s)"));
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        window_->tbPupils->sortByColumn(kTime, order);
        QList<double> shown;
        for (const QString& cell : Column(window_->tbPupils, kTime))
            shown << cell.toDouble();
        QList<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        if (order == Qt::DescendingOrder)
            std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(shown, sorted);
    }
}

// Each row adds one file to the valid ones of Ann and Ben that the test writes, and gives the
// exact line expected for it. Its name must differ from theirs, or it would overwrite one of them.
void ClassReviewWindowTest::filesLeftOutAreNamedWithTheirReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");

    const std::string ann = WriteResults(Results(kWeek3, "Ann", {V::Right}, {1}));
    // The last three bytes are missing.
    QTest::newRow("cut short") << "cut.velmora-results" << QByteArray::fromStdString(ann.substr(0, ann.size() - 3))
                               << "cut.velmora-results: damaged, cut short.";
    std::string altered = ann;
    // Turns the name into "Bnn" and keeps the length, so this file is altered but not cut short.
    altered[altered.find("Ann")] = 'B';
    QTest::newRow("altered") << "altered.velmora-results" << QByteArray::fromStdString(altered)
                             << "altered.velmora-results: damaged, changed after it was written.";
    // This is how an assignment file begins, not a results file.
    QTest::newRow("not results") << "notes.velmora-results" << QByteArray("format = 1\n")
                                 << "notes.velmora-results: not a results file.";
    // The header line alone must be enough: a newer format is reported as such, although the rest
    // of the file is absent.
    QTest::newRow("newer") << "new.velmora-results" << QByteArray("velmora-results = 3\n")
                           << "new.velmora-results: written by a newer Velmora, in format 3.";
    // Has the same bytes as ann.velmora-results, so it must be reported as a copy and not as an
    // earlier attempt.
    QTest::newRow("a copy") << "x-copy.velmora-results" << QByteArray::fromStdString(ann)
                            << "x-copy.velmora-results: a copy of ann.velmora-results.";
    const AssignmentKey other{"Week 2", 7, Sha256Text("week 2")};
    QTest::newRow("another assignment") << "w2.velmora-results"
                                        << QByteArray::fromStdString(
                                               WriteResults(Results(other, "Ann", {V::Right}, {1})))
                                        << "w2.velmora-results: results of another assignment, Week 2 (seed 7).";
    // Title and seed match kWeek3 and only the checksum differs, which calls for a different
    // reason than another assignment does.
    const AssignmentKey changed{"Week 3", 7, Sha256Text("week 3, changed")};
    QTest::newRow("the assignment changed")
        << "old.velmora-results" << QByteArray::fromStdString(WriteResults(Results(changed, "Ann", {V::Right}, {1})))
        << "old.velmora-results: results of this assignment as it was before its file changed.";
    // Same pupil and assignment, but finished at 09:00 instead of 10:15, so Ann's other file is
    // the one that counts.
    AssignmentResults earlier = Results(kWeek3, "Ann", {V::Wrong}, {1});
    earlier.finished = "2027-01-04T09:00:00+01:00";
    QTest::newRow("an earlier attempt") << "z-early.velmora-results" << QByteArray::fromStdString(WriteResults(earlier))
                                        << "z-early.velmora-results: an earlier attempt; the later one in "
                                           "ann.velmora-results is counted.";
}

void ClassReviewWindowTest::filesLeftOutAreNamedWithTheirReason()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    // Two pupils of the week's assignment, so that it is the folder's, and the file to leave out.
    Write(folder_.filePath("ann.velmora-results"), WriteResults(Results(kWeek3, "Ann", {V::Right}, {1})));
    Write(folder_.filePath("ben.velmora-results"), WriteResults(Results(kWeek3, "Ben", {V::Right}, {1})));
    Write(folder_.filePath(name), bytes.toStdString());
    window_ = MakeWindow();
    window_->ShowFolder(folder_.path(), std::nullopt);
    // The list holds this one line and nothing else, so the two valid files must not appear in it.
    QCOMPARE(Lines(window_->lsSetAside), QStringList{line});
    // Several of the extra files are Ann's as well; she must still be listed only once.
    QCOMPARE(Column(window_->tbPupils, 0), (QStringList{"Ann", "Ben"}));
    QCOMPARE(window_->laCounts->text(), QStringLiteral("Pupils: 2. Files left out: 1."));
}

void ClassReviewWindowTest::everyPartHasANameForAScreenReader()
{
    Write(folder_.filePath("ann.velmora-results"), WriteResults(Results(kWeek3, "Ann", {V::Right, V::Wrong}, {1, 2})));
    window_ = MakeWindow();
    window_->ShowFolder(folder_.path(), std::nullopt);
    for (QWidget* part :
         std::initializer_list<QWidget*>{window_->tcTables, window_->tbPupils, window_->tbExercises, window_->tbSlips,
                                         window_->tbAnswers, window_->chRight, window_->lsSetAside})
        QVERIFY2(!part->accessibleName().isEmpty(), qPrintable(part->objectName()));
    // The chart is painted, so a screen reader gets its numbers from this description. Ann has the
    // first exercise right and the second wrong.
    QCOMPARE(window_->chRight->accessibleDescription(),
             QStringLiteral("Exercise 1: 1 of 1 right; Exercise 2: 0 of 1 right"));
    QCOMPARE(window_->tbSlips->accessibleDescription(),
             QStringLiteral("1 of 1 pupils: Your answer takes i² as +1, but i² = -1."));
}

void ClassReviewWindowTest::escapeCloses()
{
    window_ = MakeWindow();
    // The folder is empty in this test, so the window must also open with nothing to show.
    window_->ShowFolder(folder_.path(), std::nullopt);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // The key goes to the table and not to the window, so the test fails if the table keeps Escape
    // to itself.
    window_->tbPupils->setFocus();
    QTest::keyClick(window_->tbPupils, Qt::Key_Escape);
    // Waits for a while, as the window may close only once events are processed.
    QTRY_VERIFY(!window_->isVisible());
}

void ClassReviewWindowTest::exportsWriteTheirFilesOrSayWhyNot()
{
    Write(folder_.filePath("ann.velmora-results"), WriteResults(Results(kWeek3, "Ann", {V::Right}, {1})));
    window_ = MakeWindow();
    window_->ShowFolder(folder_.path(), std::nullopt);
    // The exports go to a folder of their own, apart from the results under review; it is removed
    // when the test ends.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // An export returns an error or nothing, so an empty result means success.
    QVERIFY(!window_->ExportCsv(out.filePath("pupils.csv")));
    QVERIFY(!window_->ExportOds(out.filePath("review.ods")));
    QFile ods(out.filePath("review.ods"));
    QVERIFY(ods.open(QIODevice::ReadOnly));
    // A zip whose first entry is the media type, stored, as readers look for it.
    const QByteArray head = ods.read(100);
    // A zip entry starts with this signature. Its fixed header is 30 bytes long, then comes the
    // name, here 8 bytes, and with no extra field the content starts at 38. The media type is 46
    // characters long and can be read there only if it is stored uncompressed.
    QVERIFY(head.startsWith("PK\x03\x04"));
    QCOMPARE(head.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(head.mid(38, 46), QByteArray("application/vnd.oasis.opendocument.spreadsheet"));
    // A folder that is a file cannot be written into, whoever runs the test.
    for (const auto write : {&ClassReviewWindow::ExportCsv, &ClassReviewWindow::ExportOds}) {
        // review.ods was written above as a regular file, so a path below it must fail in both
        // exports.
        const std::optional<SafeFile::Error> failure = (window_->*write)(out.filePath("review.ods/x"));
        QVERIFY(failure);
        QVERIFY(!failure->reason.isEmpty());
    }
}

void ClassReviewWindowTest::commandLineNamesTheFolderAndTheAssignment_data()
{
    QTest::addColumn<QStringList>("arguments"); // FOLDER and ASSIGNMENT stand for the test's
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("withAssignment");
    QTest::addColumn<QString>("error"); // the first line on stderr

    QTest::newRow("a folder") << QStringList{"--class-review", "FOLDER"} << true << false << QString();
    QTest::newRow("with its assignment") << QStringList{"--class-review", "FOLDER", "--assignment", "ASSIGNMENT"}
                                         << true << true << QString();
    QTest::newRow("no such folder") << QStringList{"--class-review", "FOLDER/none"} << false << false
                                    << "velmora: FOLDER/none: no such folder";
    // The path exists but is a file, and must get the same message as a missing folder.
    QTest::newRow("a file for a folder") << QStringList{"--class-review", "ASSIGNMENT"} << false << false
                                         << "velmora: ASSIGNMENT: no such folder";
    // The message ends with the system's own reason for the failed read.
    QTest::newRow("an assignment that is not one")
        << QStringList{"--class-review", "FOLDER", "--assignment", "FOLDER/none.velmora"} << false << false
        << "velmora: FOLDER/none.velmora: cannot read the file: No such file or directory";
    QTest::newRow("with an export") << QStringList{"--class-review", "FOLDER", "--worksheet", "x.pdf"} << false << false
                                    << "velmora: --class-review takes no --worksheet, --moodle-xml, --gift or --paper.";
}

void ClassReviewWindowTest::commandLineNamesTheFolderAndTheAssignment()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, opens);
    QFETCH(bool, withAssignment);
    QFETCH(QString, error);
    const QByteArray assignment =
        "format = 1\ntitle = Week 3\nseed = 7\nskills = cartesian.multiply:2\nexercises = 3\n";
    const QString assignmentPath = folder_.filePath("week3.velmora");
    Write(assignmentPath, assignment.toStdString());
    // The replacement is case-sensitive, so the option --assignment keeps its name while
    // ASSIGNMENT becomes the path. The expected error gets the same treatment below, since
    // messages quote the path as given.
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("FOLDER"), folder_.path())
            .replace(QStringLiteral("ASSIGNMENT"), assignmentPath);
    error.replace(QStringLiteral("FOLDER"), folder_.path()).replace(QStringLiteral("ASSIGNMENT"), assignmentPath);

    // The list starts with the program's name, as a real argument list does.
    const CommandLineResult result = ParseCommandLine(QStringList{"velmora"} + arguments);
    // Parsing gives either a review to open or an exit status, never both and never neither.
    QCOMPARE(result.options.classReview.has_value(), opens);
    QCOMPARE(result.exitStatus.has_value(), !opens);
    if (!opens) {
        QCOMPARE(*result.exitStatus, 2);
        // Only the first line is compared; more text may follow it on stderr.
        QCOMPARE(result.errors.section(u'\n', 0, 0), error);
        return;
    }
    QCOMPARE(result.options.classReview->folder, folder_.path());
    // With --class-review, the assignment belongs to the review and must not start a practice as
    // well.
    QVERIFY(!result.options.practiceAssignment);
    QCOMPARE(result.options.classReview->assignment.has_value(), withAssignment);
    // Title and seed come from the file's lines, the checksum from its whole text, so any change
    // to the text makes another key.
    if (withAssignment)
        QCOMPARE(*result.options.classReview->assignment,
                 (AssignmentKey{"Week 3", 7, Sha256Text(assignment.toStdString())}));
}

void ClassReviewWindowTest::everyLanguageShowsItsTextsWhole_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : catalogue::Files())
        QTest::newRow(qPrintable(catalogue::LanguageOf(path))) << path;
}

// The window's texts come from the catalogue, and its buttons, labels and tabs show them whole.
void ClassReviewWindowTest::everyLanguageShowsItsTextsWhole()
{
    QFETCH(QString, path);
    const catalogue::Catalogue read = catalogue::Read(path);
    // Returns the language it installed, so a catalogue that fails to load is caught here. It has
    // to come before the window is made, which takes its texts from the translations.
    QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {catalogue::LanguageOf(path)}),
             catalogue::LanguageOf(path));
    Write(folder_.filePath("ann.velmora-results"), WriteResults(Results(kWeek3, "Ann", {V::Right, V::Wrong}, {1, 2})));
    window_ = MakeWindow();
    window_->ShowFolder(folder_.path(), std::nullopt);
    window_->show();
    // The widths below are only meaningful once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(window_));

    // The source is read as UTF-8 because some texts hold characters such as "…" that Latin-1
    // lacks; the contexts are plain ASCII.
    const auto translated = [&read](const char* context, const char* source) {
        return catalogue::Translation(read, QString::fromLatin1(context), QString::fromUtf8(source));
    };
    // The texts are spread over two contexts, with and without the namespace, and each is looked
    // up under its own.
    QCOMPARE(window_->windowTitle(), translated("ClassReviewWindow", "Class review"));
    QCOMPARE(window_->btOds->text(), translated("ClassReviewWindow", "Export to &spreadsheet…"));
    // The folder holds only Ann's file, hence one pupil and nothing left out.
    QCOMPARE(window_->laCounts->text(),
             translated("velmora::ClassReviewWindow", "Pupils: %1. Files left out: %2.")
                 .arg(QStringLiteral("1"), QStringLiteral("0")));
    QCOMPARE(window_->tbPupils->Headings().at(0), translated("velmora::ClassReviewWindow", "Pupil"));
    for (const TButton* button : {window_->btCsv, window_->btOds, window_->btClose})
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    // A label that wraps may ask for more width than it has, since its text continues on the next
    // line.
    for (QLabel* label : window_->findChildren<QLabel*>())
        QVERIFY2(label->wordWrap() || label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
    const QTabBar* tabs = window_->tcTables->tabBar();
    // The ampersand marks the shortcut key and is not drawn, so it is taken out before measuring.
    // tabText returns a copy, so the tab itself keeps its text.
    for (int tab = 0; tab < tabs->count(); ++tab)
        QVERIFY2(tabs->tabRect(tab).width() >= tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab).remove(u'&')),
                 qPrintable(tabs->tabText(tab)));
}

VELMORA_TEST_MAIN(ClassReviewWindowTest)
#include "class_review_window_test.moc"
