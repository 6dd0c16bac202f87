#include "application_test_main.h"
#include "journal.h"
#include "practice/expression.h"
#include "practice/practice_families.h"
#include "practice_journal.h"
#include "practice_window.h"
#include "translations.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>

using namespace velmora;
using namespace velmora::practice;

namespace {

// Days pass only when a test says so.
class TestClock : public progress::Clock {
public:
    progress::Instant Now() const override { return {86400LL * 20000, 20000}; }
};

QString RightAnswer(const PracticeExercise& exercise)
{
    QStringList typed;
    for (const ExactComplex& answer : exercise.answers)
        typed << QString::fromStdString(TextOf(Cx(answer))).replace(QChar(0x2212), u'-');
    return typed.join(u';');
}

QTreeWidgetItem* ItemOf(QTreeWidget* tree, const PracticeSkill& skill)
{
    for (QTreeWidgetItemIterator item(tree); *item; ++item)
        if ((*item)->data(0, Qt::UserRole).value<quintptr>() == reinterpret_cast<quintptr>(&skill))
            return *item;
    return nullptr;
}

std::string FileBytes(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

class PracticeJournalTest : public QObject {
    Q_OBJECT

private slots:
    void init() { InstallTranslations(QStringLiteral(":/i18n/velmora"), {}); }
    void cleanup() { window_.reset(); }

    void checkedExercisesAreSavedAndTheLevelShows_data();
    void checkedExercisesAreSavedAndTheLevelShows();
    void aJournalThatCannotSaveIsSaidAndPracticeGoesOn();
    void eachProfileHasItsOwnProgress();

private:
    void Open(PracticeJournal& journal);
    std::unique_ptr<PracticeWindow> window_;
};

void PracticeJournalTest::Open(PracticeJournal& journal)
{
    window_ = std::make_unique<PracticeWindow>();
    PracticeWindow::LoadStoredLayout(*window_);
    window_->SetJournal(&journal);
    window_->SetSeed(7);
    window_->StartSet({{FindPracticeSkill("cartesian.multiply"), 1}});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void PracticeJournalTest::checkedExercisesAreSavedAndTheLevelShows_data()
{
    QTest::addColumn<QString>("answers"); // R right, W wrong, in turn
    QTest::addColumn<QString>("level");

    QTest::newRow("nothing checked yet") << QString() << QStringLiteral("not started");
    QTest::newRow("one right") << QStringLiteral("R") << QStringLiteral("practised");
    QTest::newRow("three right in a row") << QStringLiteral("RRR") << QStringLiteral("secure");
    QTest::newRow("a miss ends the run") << QStringLiteral("RRW") << QStringLiteral("practised");
    QTest::newRow("and a new run starts") << QStringLiteral("WRRR") << QStringLiteral("secure");
}

void PracticeJournalTest::checkedExercisesAreSavedAndTheLevelShows()
{
    QFETCH(QString, answers);
    QFETCH(QString, level);
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("velmora/journal.sqlite")).toStdString();
    const TestClock clock;
    {
        PracticeJournal journal(path, std::string(), clock);
        QVERIFY(!journal.Error());
        Open(journal);
        for (const QChar answer : answers) {
            QTest::keyClicks(window_->edAnswer,
                             answer == u'R' ? RightAnswer(window_->Set()->Current()) : QStringLiteral("12345"));
            QTest::keyClick(window_->edAnswer, Qt::Key_Return);
            window_->btNextClick();
        }
        const PracticeSkill& multiply = *FindPracticeSkill("cartesian.multiply");
        QTreeWidgetItem* item = ItemOf(window_->tvSkills, multiply);
        QVERIFY(item);
        const QString levels = QStringLiteral("1 of %1, ").arg(multiply.Levels().size());
        QCOMPARE(item->text(1), levels + level);
        // A screen reader hears the level with the skill's name.
        QVERIFY2(item->data(0, Qt::AccessibleTextRole).toString().endsWith(level),
                 qPrintable(item->data(0, Qt::AccessibleTextRole).toString()));
        QVERIFY(!window_->laJournal->isVisible());
        window_.reset();
    }

    // What the window saved is in the file, and the next start finds the same level.
    auto reopened = journal::Journal::Open(path);
    QVERIFY(std::holds_alternative<journal::Journal>(reopened));
    auto entries = std::get<journal::Journal>(reopened).Entries("");
    const auto& saved = std::get<std::vector<journal::JournalEntry>>(entries);
    QCOMPARE(saved.size(), static_cast<std::size_t>(answers.size()));
    for (qsizetype n = 0; n < answers.size(); ++n) {
        QCOMPARE(saved[static_cast<std::size_t>(n)].attempt.skill, std::string("cartesian.multiply"));
        QCOMPARE(saved[static_cast<std::size_t>(n)].attempt.verdict,
                 answers[n] == u'R' ? Verdict::Right : Verdict::Wrong);
    }
    PracticeJournal again(path, std::string(), clock);
    QCOMPARE(again.Mastery("cartesian.multiply", 1),
             level == QStringLiteral("secure")          ? progress::MasteryLevel::Secure
                 : level == QStringLiteral("practised") ? progress::MasteryLevel::Practised
                                                        : progress::MasteryLevel::NotStarted);
}

void PracticeJournalTest::aJournalThatCannotSaveIsSaidAndPracticeGoesOn()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("journal.sqlite"));
    {
        std::ofstream(path.toStdString(), std::ios::binary) << std::string(4096, 'x');
    }
    const TestClock clock;
    PracticeJournal journal(path.toStdString(), std::string(), clock);
    QVERIFY(journal.Error());
    QCOMPARE(journal.Error()->problem, journal::JournalProblem::Corrupt);
    const std::string aside = journal.Error()->setAside;
    Open(journal);
    QVERIFY(window_->laJournal->isVisible());
    QCOMPARE(window_->laJournal->text(),
             QStringLiteral("Not saving: the journal was damaged and has been moved to %1.")
                 .arg(QString::fromStdString(aside)));
    QCOMPARE(FileBytes(QString::fromStdString(aside)), std::string(4096, 'x'));

    // Practice goes on: the check is made and the level counts this session's answers.
    QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
    QTest::keyClick(window_->edAnswer, Qt::Key_Return);
    QVERIFY(window_->Set()->CurrentChecked());
    QVERIFY(ItemOf(window_->tvSkills, *FindPracticeSkill("cartesian.multiply"))->text(1).endsWith(u"practised"));
    QVERIFY2(!QFile::exists(path), "nothing is written in its place");
}

void PracticeJournalTest::eachProfileHasItsOwnProgress()
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("journal.sqlite")).toStdString();
    const TestClock clock;
    {
        PracticeJournal ann(path, "Ann", clock);
        Open(ann);
        for (int n = 0; n < 3; ++n) {
            QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
            QTest::keyClick(window_->edAnswer, Qt::Key_Return);
            window_->btNextClick();
        }
        window_.reset();
    }
    QCOMPARE(PracticeJournal(path, "Ann", clock).Mastery("cartesian.multiply", 1), progress::MasteryLevel::Secure);
    QCOMPARE(PracticeJournal(path, "Ben", clock).Mastery("cartesian.multiply", 1), progress::MasteryLevel::NotStarted);
    QCOMPARE(PracticeJournal(path, "", clock).Mastery("cartesian.multiply", 1), progress::MasteryLevel::NotStarted);
}

VELMORA_TEST_MAIN(PracticeJournalTest)
#include "practice_journal_test.moc"
