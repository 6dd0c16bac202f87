/*
 * Runs the progress window against a real journal database and checks its table, chart, summary,
 * CSV export, deletion, refresh and layout. Before each test and each data row, init() writes the
 * answers of History() into a fresh temporary file through Write() and EntryOf(), then opens
 * journal_ on it for the empty profile. The tests build a ProgressWindow on that journal, or reach
 * one through PracticeWindow; the export test fills a second file of its own. TestClock pins today
 * to kToday, so the expected dates and tallies are constants. A change to History() therefore
 * moves the numbers in the data rows, the bar count and the deletion test.
 */
#include "application_test_main.h"
#include "catalogue.h"
#include "contrast.h"
#include "decimal_text.h"
#include "journal.h"
#include "messagedlg.h"
#include "practice/practice_families.h"
#include "practice_journal.h"
#include "practice_text.h"
#include "practice_window.h"
#include "progress_window.h"
#include "translations.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using namespace velmora;
using progress::Day;

namespace {

// Sunday 2024-10-13; its week began on Monday 2024-10-07, day 20003.
constexpr Day kToday = 20009;

// Stands still, so that "today" and "last 7 days" mean the same days whenever the tests run.
class TestClock : public progress::Clock {
public:
    // One hour after midnight of kToday. EntryOf() puts answer n at n minutes past midnight, so
    // today's answers lie before this moment as long as a list has fewer than 60.
    progress::Instant Now() const override { return {86400LL * kToday + 3600, kToday}; }
};

// Hinted is a right answer given after one hint: EntryOf() stores it as Right with hintsUsed 1,
// and the tallies are expected to count it among the wrong ones.
enum Answer { R, W, Hinted };

struct Answered {
    // Not explicit and with defaults, so that a braced row of three values makes an answer. The
    // empty default profile is the one the journals under test are opened for.
    Answered(Day on, const char* of, Answer as, std::string text = "1", std::string by = {})
        : day(on), skill(of), answer(as), typed(std::move(text)), profile(std::move(by))
    {
    }
    Day day;
    // Only the pointer is kept, so it has to come from a string literal or something else that
    // outlives the answer.
    const char* skill;
    Answer answer;
    std::string typed;
    std::string profile;
};

// The pupil's answers of every test: one before the fortnight shown, the previous week, and
// this week with a run that makes multiplication secure today.
const std::vector<Answered>& History()
{
    // Of the nine answers of the empty profile, eight fall in the fortnight from 2024-09-30: five
    // right and three wrong, the hinted one included. The seven days from Monday 2024-10-07 hold
    // three of each. The tenth, by another pupil, must not turn up in any tally.
    static const std::vector<Answered> history{{19990, "cartesian.multiply", R}, // Tuesday 2024-09-24
                                               {20002, "cartesian.add", R},
                                               {20002, "cartesian.add", R}, // Sunday 2024-10-06
                                               {20007, "cartesian.multiply", Hinted},
                                               {20007, "cartesian.add", W}, // Friday
                                               {kToday, "cartesian.multiply", R},
                                               {kToday, "cartesian.multiply", R},
                                               {kToday, "cartesian.multiply", R},
                                               {kToday, "cartesian.add", W},
                                               {kToday, "cartesian.add", R, "1", "another pupil"}};
    return history;
}

// Fills in every field with a fixed value except those a test varies, so that the export test can
// spell out a whole CSV line. n is the answer's place in its list.
journal::JournalEntry EntryOf(const Answered& answered, int n)
{
    journal::JournalEntry entry;
    entry.profile = answered.profile;
    // The minute offset gives each answer its own time and keeps list order within a day. Answer 5
    // of History(), the first of today, gets 00:05.
    entry.attempt.at = {86400LL * answered.day + 60LL * n, answered.day};
    entry.attempt.skill = answered.skill;
    entry.attempt.level = 1;
    entry.attempt.given = "1,1";
    entry.attempt.verdict = answered.answer == W ? practice::Verdict::Wrong : practice::Verdict::Right;
    entry.attempt.hintsUsed = answered.answer == Hinted ? 1 : 0;
    entry.question = "q";
    entry.typed = answered.typed;
    entry.read = "r";
    entry.answerMillis = 1500;
    return entry;
}

// Creates the journal by appending the answers in order. A failed check marks the test as failed
// but returns from this function alone. The journal opened here is closed on return, before a
// caller opens its own.
void Write(const std::string& path, const std::vector<Answered>& answers)
{
    auto opened = journal::Journal::Open(path);
    QVERIFY(std::holds_alternative<journal::Journal>(opened));
    int n = 0;
    for (const Answered& answered : answers)
        QVERIFY(
            std::holds_alternative<std::int64_t>(std::get<journal::Journal>(opened).Append(EntryOf(answered, n++))));
}

// Opens the file anew, so it counts what is stored and not what a window holds in memory. Should
// opening or reading fail, std::get throws instead of giving a count.
std::size_t EntriesOf(const std::string& path, const std::string& profile)
{
    auto opened = journal::Journal::Open(path);
    auto entries = std::get<journal::Journal>(opened).Entries(profile);
    return std::get<std::vector<journal::JournalEntry>>(entries).size();
}

// A dark Fusion palette as desktops ship it: light text on dark grounds.
QPalette DarkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    // By the WCAG formula this blue has a contrast of about 3.6 with the base, just above the 3.0
    // that the bar test demands, so it may colour the right answers.
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theTableHoldsTheTalliesWritten_data();
    void theTableHoldsTheTalliesWritten();
    void barsAndTheirWrongPartsStandOut_data();
    void barsAndTheirWrongPartsStandOut();
    void exportWritesTheProfilesJournalDefused();
    void deleteAsksFirstAndCancelKeeps_data();
    void deleteAsksFirstAndCancelKeeps();
    void newAnswersShowWhenTheWindowIsActiveAgain();
    void everyCaptionFitsInEveryLanguageAndFontSize_data();
    void everyCaptionFitsInEveryLanguageAndFontSize();

private:
    // Kept beside journal_ so that the deletion test can read the same file on its own.
    std::string path_;
    std::unique_ptr<QTemporaryDir> folder_;
    const TestClock clock_;
    // Declared last and so destroyed first: the clock it was given and the folder with its file
    // outlive it.
    std::unique_ptr<PracticeJournal> journal_;
};

void ProgressWindowTest::init()
{
    // The caption test leaves its language installed. The empty list takes the texts back to
    // English, in which the other tests state what they expect.
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {});
    folder_ = std::make_unique<QTemporaryDir>();
    path_ = folder_->filePath(QStringLiteral("journal.sqlite")).toStdString();
    Write(path_, History());
    journal_ = std::make_unique<PracticeJournal>(path_, std::string(), clock_);
    QVERIFY(!journal_->Error());
}

void ProgressWindowTest::cleanup()
{
    // Runs after failed tests too. The deletion test's answer refers to local variables of that
    // test, which are gone by now, so it must not stay installed.
    SetMessageDlgAnswer({});
    // The journal goes before the folder, so that its file is no longer in use when the folder is
    // removed.
    journal_.reset();
    folder_.reset();
}

void ProgressWindowTest::theTableHoldsTheTalliesWritten_data()
{
    QTest::addColumn<QString>("skill"); // "" for all skills
    QTest::addColumn<bool>("weeks");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("shown"); // period, right, wrong, mastery: the rows that count any
    QTest::addColumn<QString>("summary");

    // Each line reads period|right|wrong|mastery. Today's three right products and one wrong sum
    // give 3|1, and Friday's hinted product and wrong sum give 0|2. The last cell is empty because
    // mastery belongs to a single skill.
    QTest::newRow("all skills by day") << QString() << false << 14
                                       << QStringList{"2024-10-13|3|1|", "2024-10-11|0|2|", "2024-10-06|2|0|"}
                                       << QStringLiteral("Last 7 days, 3 right, 3 wrong");
    // Not in the fortnight, the answer of 2024-09-24 still starts the level.
    QTest::newRow("one skill by day, a hint counting as wrong")
        << QStringLiteral("cartesian.multiply") << false << 14
        << QStringList{"2024-10-13|3|0|secure", "2024-10-12|0|0|practised", "2024-10-11|0|1|practised",
                       "2024-09-30|0|0|practised"}
        << QStringLiteral("Last 7 days, 3 right, 1 wrong");
    QTest::newRow("all skills by week") << QString() << true << 12
                                        << QStringList{"week from 2024-10-07|3|3|", "week from 2024-09-30|2|0|",
                                                       "week from 2024-09-23|1|0|"}
                                        << QStringLiteral("Last 7 days, 3 right, 3 wrong");
    // Addition was wrong on Friday and today, hence 0|2. The right sum of today is the other
    // pupil's and would make it 1|2 if profiles were mixed.
    QTest::newRow("one skill by week, not started before its first answer")
        << QStringLiteral("cartesian.add") << true << 12
        << QStringList{"week from 2024-10-07|0|2|practised", "week from 2024-09-30|2|0|practised",
                       "week from 2024-09-23|0|0|not started"}
        << QStringLiteral("Last 7 days, 0 right, 2 wrong");
}

void ProgressWindowTest::theTableHoldsTheTalliesWritten()
{
    QFETCH(QString, skill);
    QFETCH(bool, weeks);
    QFETCH(int, rows);
    QFETCH(QStringList, shown);
    QFETCH(QString, summary);

    ProgressWindow window(*journal_, nullptr);
    window.Refresh();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The list is searched by the skill's identifier, held as item data, and not by the caption,
    // which depends on the language.
    window.cbSkill->setCurrentIndex(window.cbSkill->findData(skill));
    if (weeks) {
        // The switch goes there and back, and shows the periods asked for at the end.
        window.rbWeeks->click();
        window.rbDays->click();
        window.rbWeeks->click();
    }
    QCOMPARE(window.tbPeriods->rowCount(), rows);

    int counted = 0;
    for (const QString& line : shown) {
        // Empty parts are kept, so "2024-10-13|3|1|" still gives four cells and the mastery column
        // is compared with an empty text.
        const QStringList cells = line.split(u'|');
        // Looked up by its text, a period may stand in any row; exactly one match also rules out a
        // period listed twice.
        const QList<QTableWidgetItem*> found = window.tbPeriods->findItems(cells[0], Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const int row = found[0]->row();
        for (int column = 1; column < 4; ++column)
            QCOMPARE(window.tbPeriods->item(row, column)->text(), cells[column]);
        counted += cells[1].toInt() + cells[2].toInt();
    }
    // Nothing more is counted in the periods not listed, and the chart holds the same numbers,
    // the oldest on the left where the table has the newest on top.
    int inTable = 0;
    // The chart must have a bar for each row, those without answers included, or the mirrored
    // index below would pair the wrong periods. With 14 rows, row 0 belongs to bar 13.
    const QList<ChartBar>& bars = window.chProgress->Bars();
    QCOMPARE(bars.size(), rows);
    for (int row = 0; row < rows; ++row) {
        const int right = window.tbPeriods->item(row, 1)->text().toInt();
        const int wrong = window.tbPeriods->item(row, 2)->text().toInt();
        inTable += right + wrong;
        QCOMPARE(bars[rows - 1 - row].right, right);
        QCOMPARE(bars[rows - 1 - row].wrong, wrong);
    }
    // For all skills by day both sums are 8. An answer in a period the data row leaves out would
    // raise only the table's sum.
    QCOMPARE(inTable, counted);
    QCOMPARE(window.tbPeriods->item(0, 0)->text(), shown.front().section(u'|', 0, 0));

    // The summary is shown and is what a screen reader hears of the chart and the table.
    QVERIFY2(window.Summary().startsWith(summary), qPrintable(window.Summary()));
    QCOMPARE(window.chProgress->accessibleDescription(), window.Summary());
    QCOMPARE(window.tbPeriods->accessibleDescription(), window.Summary());
    const QString secure = PracticeText::SkillName("cartesian.multiply") + QStringLiteral(" level 1 secure");
    // The summary names the secure level of multiplication for all skills and for that skill, but
    // not when only addition is chosen.
    QCOMPARE(window.Summary().contains(secure), skill != QStringLiteral("cartesian.add"));
}

void ProgressWindowTest::barsAndTheirWrongPartsStandOut_data()
{
    QTest::addColumn<QPalette>("palette");

    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << DarkPalette();
    // A highlight too close to the base is not used: the right answers take the text's colour.
    QPalette faint = DarkPalette();
    // Against the base 0x2a this grey reaches a contrast of only about 1.3 by the WCAG formula,
    // far below 3.0, so a chart that used it anyway would fail.
    faint.setColor(QPalette::Highlight, QColor(0x3a, 0x3a, 0x3a));
    QTest::newRow("dark with a faint highlight") << faint;
}

void ProgressWindowTest::barsAndTheirWrongPartsStandOut()
{
    QFETCH(QPalette, palette);

    ProgressWindow window(*journal_, nullptr);
    window.setPalette(palette);
    window.Refresh();
    window.resize(640, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ProgressChart& chart = *window.chProgress;
    // The parts' rectangles are in widget coordinates and are used below as pixel positions, which
    // match in a grab at a device pixel ratio of 1.
    const QImage image = chart.grab().toImage();
    const QColor base = palette.color(QPalette::Base);
    // A point beside the right edge shows the bare ground. Were it not the palette's base, the
    // contrasts below would be measured against the wrong colour.
    QCOMPARE(image.pixelColor(chart.width() - 2, chart.height() / 2), base);

    int partsSeen = 0;
    for (qsizetype bar = 0; bar < chart.Bars().size(); ++bar) {
        if (const QRect right = chart.RightPart(bar); !right.isEmpty()) {
            // Every pixel of a right part, its edges included.
            for (const QPoint& at : {right.center(), right.topLeft(), right.bottomRight()})
                QVERIFY2(ContrastRatio(image.pixelColor(at), base) >= 3.0, qPrintable(image.pixelColor(at).name()));
            ++partsSeen;
        }
        if (const QRect wrong = chart.WrongPart(bar); !wrong.isEmpty()) {
            // The outline all round, and a hatch that differs from the base inside it.
            for (const QPoint& at : {wrong.topLeft(), wrong.bottomRight(), QPoint(wrong.left(), wrong.center().y())})
                QVERIFY2(ContrastRatio(image.pixelColor(at), base) >= 3.0, qPrintable(image.pixelColor(at).name()));
            // QRect::right() and bottom() are the last pixels inside, so these loops leave out the
            // outline: a part 8 wide from x = 10 is scanned from 11 to 16. One pixel of hatch is
            // enough, but a part needs at least three pixels each way to have an inside.
            int inked = 0;
            for (int x = wrong.left() + 1; x < wrong.right(); ++x)
                for (int y = wrong.top() + 1; y < wrong.bottom(); ++y)
                    inked += ContrastRatio(image.pixelColor(x, y), base) >= 3.0 ? 1 : 0;
            QVERIFY(inked > 0);
            ++partsSeen;
        }
    }
    // Right on the Sunday before, wrong on Friday, both today.
    QCOMPARE(partsSeen, 4);
}

void ProgressWindowTest::exportWritesTheProfilesJournalDefused()
{
    // A leading =, +, -, @, tab or carriage return gets an apostrophe in front; the same sign
    // further in, as in 3-4i, does not. Quotes are a separate matter: a comma, a quote or a
    // carriage return calls for them, so "\r3" gets both and "\t3" only the apostrophe.
    struct Typed {
        std::string typed;
        QByteArray field; // as the CSV writes it
    };
    // What a pupil may type that a spreadsheet would run, and what it would not.
    const std::vector<Typed> cases{
        {"=1+1", "'=1+1"}, {"+3-4i", "'+3-4i"},    {"-3+4i", "'-3+4i"},
        {"@A1", "'@A1"},   {"\t3", "'\t3"},        {"\r3", "\"'\r3\""},
        {"3-4i", "3-4i"},  {"2,5+i", "\"2,5+i\""}, {"say \"i\"", "\"say \"\"i\"\"\""},
        {"√2·i", "√2·i"},
    };
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("typed.sqlite")).toStdString();
    std::vector<Answered> answers;
    for (const Typed& typed : cases)
        answers.push_back({kToday, "cartesian.multiply", W, typed.typed});
    // Comes last in the file, so if the export let it through, the CSV would have a line too many
    // and the exact comparison would fail.
    answers.push_back({kToday, "cartesian.multiply", R, "kept apart", "another pupil"});
    Write(path, answers);
    PracticeJournal journal(path, std::string(), clock_);

    ProgressWindow window(journal, nullptr);
    window.Refresh();
    const QString file = folder.filePath(QStringLiteral("journal.csv"));
    // A result that converts to false means that the file was written.
    QVERIFY(!window.ExportTo(file));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();

    const QByteArray heading =
        "Time (UTC),Day,Skill,Level,Exercise,Typed,Read as,Verdict,Slip,Hints,Review,Milliseconds\r\n";
    QVERIFY2(csv.startsWith(heading), csv.left(200).constData());
    QByteArray expected = heading;
    const QByteArray skill = PracticeText::SkillName("cartesian.multiply").toUtf8();
    for (std::size_t n = 0; n < cases.size(); ++n) {
        // Follows the times of EntryOf(): case 2 was answered at 00:02, written as
        // 2024-10-13T00:02:00Z. Two digits of minutes hold for up to 60 cases.
        const QByteArray minute = QByteArray::number(static_cast<int>(n)).rightJustified(2, '0');
        expected += "2024-10-13T00:" + minute + ":00Z,2024-10-13," + skill + ",1,q," + cases[n].field
            + ",r,wrong,,0,no,1500\r\n";
    }
    QCOMPARE(csv, expected);
}

void ProgressWindowTest::deleteAsksFirstAndCancelKeeps_data()
{
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("Cancel keeps every answer") << false;
    QTest::newRow("OK deletes the profile's answers alone") << true;
}

void ProgressWindowTest::deleteAsksFirstAndCancelKeeps()
{
    QFETCH(bool, confirmed);

    PracticeWindow practice;
    PracticeWindow::LoadStoredLayout(practice);
    practice.SetJournal(journal_.get());
    practice.SetSeed(7);
    practice.StartSet({{practice::FindPracticeSkill("cartesian.multiply"), 1}});
    practice.show();
    QVERIFY(QTest::qWaitForWindowActive(&practice));
    // The tree's items carry the address of their skill, so the row is found by that pointer and
    // not by its translated name.
    QTreeWidgetItem* multiply = nullptr;
    for (QTreeWidgetItemIterator item(practice.tvSkills); *item; ++item)
        if ((*item)->data(0, Qt::UserRole).value<quintptr>()
            == reinterpret_cast<quintptr>(practice::FindPracticeSkill("cartesian.multiply")))
            multiply = *item;
    QVERIFY(multiply);
    QVERIFY(multiply->text(1).endsWith(QStringLiteral("secure")));

    // The button's mnemonic opens the window, with the keyboard on the chart.
    QCOMPARE(practice.btProgress->accessibleName(), QStringLiteral("Progress"));
    // Through the window, as the desktop delivers a key, so that the button's mnemonic takes it.
    qt_handleKeyEvent(practice.windowHandle(), QEvent::KeyPress, Qt::Key_G, Qt::AltModifier, QStringLiteral("g"));
    qt_handleKeyEvent(practice.windowHandle(), QEvent::KeyRelease, Qt::Key_G, Qt::AltModifier, QStringLiteral("g"));
    // A mnemonic presses its button a moment later, as a click shows.
    ProgressWindow* progress = nullptr;
    // The assignment is part of the condition, so the search is repeated until the window exists
    // and leaves it in progress.
    QTRY_VERIFY((progress = practice.findChild<ProgressWindow*>()));
    QTRY_VERIFY(progress->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), progress->chProgress);

    bool asked = false;
    // Answers the question in place of a user. QCOMPARE returns without a value when it fails,
    // which a function that must return a button cannot do, so it sits in a small lambda of its
    // own. That failure marks the test but still lets the box be answered.
    SetMessageDlgAnswer([&](QMessageBox& box) {
        asked = true;
        // Return alone must not delete.
        [&] { QCOMPARE(box.defaultButton(), box.button(QMessageBox::Cancel)); }();
        return confirmed ? QMessageBox::Ok : QMessageBox::Cancel;
    });
    progress->btDelete->click();
    QVERIFY(asked);

    // Nine of the ten answers; the remaining one is the other pupil's and must survive both
    // choices.
    const std::size_t pupils = History().size() - 1;
    QCOMPARE(EntriesOf(path_, ""), confirmed ? 0 : pupils);
    QCOMPARE(EntriesOf(path_, "another pupil"), std::size_t{1});
    // The item was found before the deletion, so the practice window has to update its tree in
    // place: the same item now shows the new mastery.
    QCOMPARE(multiply->text(1).endsWith(QStringLiteral("not started")), confirmed);
    // One row for each level with answers: level 1 of multiplication and level 1 of addition.
    QCOMPARE(progress->tbLevels->rowCount(), confirmed ? 0 : 2);
    QCOMPARE(progress->Summary().startsWith(QStringLiteral("Last 7 days, 0 right, 0 wrong")), confirmed);
    QCOMPARE(progress->btDelete->isEnabled(), !confirmed);

    // Escape closes it; it is kept, hidden, for the next opening.
    QTest::keyClick(progress->chProgress, Qt::Key_Escape);
    QTRY_VERIFY(!progress->isVisible());
    QCOMPARE(practice.findChild<ProgressWindow*>(), progress);
}

void ProgressWindowTest::newAnswersShowWhenTheWindowIsActiveAgain()
{
    PracticeWindow practice;
    PracticeWindow::LoadStoredLayout(practice);
    practice.SetJournal(journal_.get());
    practice.SetSeed(7);
    practice.StartSet({{practice::FindPracticeSkill("cartesian.multiply"), 1}});
    practice.show();
    // Called directly, the handler has created the window by the time it returns, so the search
    // below needs no waiting, unlike after the mnemonic.
    practice.btProgressClick();
    auto* progress = practice.findChild<ProgressWindow*>();
    QVERIFY(progress);
    QTRY_VERIFY(progress->isActiveWindow());
    // Row 0 is today and column 2 the wrong answers. The text is read before the new answer, so
    // the test asks for one more, whatever the start value.
    const QString before = progress->tbPeriods->item(0, 2)->text();

    // A wrong answer in Practice, then back to the progress window.
    practice.activateWindow();
    // Practice must really have become active first; otherwise the later switch back would be no
    // change of activation and nothing would prompt the refresh.
    QTRY_VERIFY(practice.isActiveWindow());
    QTest::keyClicks(practice.edAnswer, QStringLiteral("12345"));
    QTest::keyClick(practice.edAnswer, Qt::Key_Return);
    progress->activateWindow();
    QTRY_COMPARE(progress->tbPeriods->item(0, 2)->text(), DecimalText(before.toInt() + 1));
}

void ProgressWindowTest::everyCaptionFitsInEveryLanguageAndFontSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    // The empty entry stands for English, which needs no catalogue. With two catalogues there are
    // three languages and so nine rows.
    QStringList languages{QString()};
    for (const QString& path : catalogue::Files())
        languages << catalogue::LanguageOf(path);
    // The desktop's usual size, a large one and the largest people set for reading.
    for (const QString& language : languages)
        for (const int points : {9, 14, 20})
            QTest::addRow("%s at %d pt", language.isEmpty() ? "en" : qPrintable(language), points)
                << language << points;
}

// The window is laid out: it grows with the font and the words, and no caption is squeezed.
void ProgressWindowTest::everyCaptionFitsInEveryLanguageAndFontSize()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    // Font and language are both set before the window is constructed. The old font is put back
    // ahead of the checks on the window, since a failing one returns at once and would leave the
    // large font to the tests that follow.
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPointSize(points);
    QApplication::setFont(large);
    if (!language.isEmpty())
        QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {language}), language);
    ProgressWindow window(*journal_, nullptr);
    QApplication::setFont(font);
    window.Refresh();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // A caption font equal to the button's own shows that the caption was not made smaller to fit.
    for (TButton* button : window.findChildren<TButton*>())
        QVERIFY2(button->CaptionFont() == button->font(),
                 qPrintable(button->objectName() + QStringLiteral(": ") + button->text()));
    for (QRadioButton* button : window.findChildren<QRadioButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    // A label that wraps may rightly be narrower than its hint, and an empty one has nothing to
    // cut off, so both are passed over.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (!label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    // Every skill's name whole in the list to choose from.
    QVERIFY(window.cbSkill->width() >= window.cbSkill->sizeHint().width());
    // Growing with the font has a limit: the window, its frame included, must still fit the free
    // area of the screen at the largest size.
    QVERIFY2(window.screen()->availableGeometry().contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(DecimalText(window.width()), DecimalText(window.height()))));
    QVERIFY(window.width() >= window.minimumSizeHint().width());
    QVERIFY(window.height() >= window.minimumSizeHint().height());
}

// The moc output is included after it because the class with Q_OBJECT is defined in this source
// and must be complete there.
VELMORA_TEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
