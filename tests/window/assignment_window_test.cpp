#include "announcer.h"
#include "application_test_main.h"
#include "practice/assignment_file.h"
#include "practice/expression.h"
#include "practice/practice_families.h"
#include "practice_window.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>
#include <string>

using namespace velmora;
using namespace velmora::practice;

namespace {

Assignment Homework(FeedbackPolicy feedback)
{
    const AssignmentReading reading = ReadAssignment("format = 1\ntitle = Week 3\nseed = 2027\n"
                                                     "skills = cartesian.multiply:2, cartesian.modulus:1\n"
                                                     "exercises = 2\n");
    if (!reading.assignment)
        qFatal("the test's own assignment does not read");
    Assignment assignment = *reading.assignment;
    assignment.feedback = feedback;
    return assignment;
}

// The exercise's answers as someone who got them right types them on a plain keyboard, exactly.
QString RightAnswer(const PracticeExercise& exercise)
{
    QStringList typed;
    for (const ExactComplex& answer : exercise.answers)
        typed << QString::fromStdString(TextOf(Cx(answer)))
                     .replace(QChar(0x2212), u'-')
                     .replace(QChar(0x221A), QStringLiteral("sqrt"));
    return typed.join(u';');
}

QString Description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

enum class Typed { Right, Wrong, Unreadable };

} // namespace

class AssignmentWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkSaysAsMuchAsTheFeedbackAllows_data();
    void checkSaysAsMuchAsTheFeedbackAllows();

private:
    void Open(const Assignment& assignment);

    std::unique_ptr<PracticeWindow> window_;
};

void AssignmentWindowTest::init() { InstallTranslations(QStringLiteral(":/i18n/velmora"), {}); }

void AssignmentWindowTest::cleanup() { window_.reset(); }

void AssignmentWindowTest::Open(const Assignment& assignment)
{
    window_ = std::make_unique<PracticeWindow>();
    PracticeWindow::LoadStoredLayout(*window_);
    window_->StartAssignment(assignment, std::chrono::minutes(0));
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void AssignmentWindowTest::checkSaysAsMuchAsTheFeedbackAllows_data()
{
    QTest::addColumn<int>("feedback");
    QTest::addColumn<int>("typed");
    using F = FeedbackPolicy;
    QTest::newRow("each: a right answer is called right") << int(F::AfterEach) << int(Typed::Right);
    QTest::newRow("each: a wrong one is called wrong, with the answer") << int(F::AfterEach) << int(Typed::Wrong);
    QTest::newRow("end: a right answer is only taken") << int(F::AtEnd) << int(Typed::Right);
    QTest::newRow("end: a wrong one is only taken, no answer, no slip") << int(F::AtEnd) << int(Typed::Wrong);
    // Refusing what cannot be read says nothing of rightness, so it stays under either policy.
    QTest::newRow("each: an unreadable answer is refused") << int(F::AfterEach) << int(Typed::Unreadable);
    QTest::newRow("end: an unreadable answer is refused too") << int(F::AtEnd) << int(Typed::Unreadable);
}

// Under "end" nothing shown or heard tells how an answer went until the summary, which then
// tells all of it.
void AssignmentWindowTest::checkSaysAsMuchAsTheFeedbackAllows()
{
    QFETCH(int, feedback);
    QFETCH(int, typed);
    const bool atEnd = FeedbackPolicy(feedback) == FeedbackPolicy::AtEnd;
    Open(Homework(FeedbackPolicy(feedback)));
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    const PracticeExercise exercise = window_->Set()->Current();
    const QString right = RightAnswer(exercise);
    // No product of the level's small factors comes to a thousand.
    QVERIFY(right != QStringLiteral("1000"));
    const QString text = Typed(typed) == Typed::Right ? right
        : Typed(typed) == Typed::Wrong                ? QStringLiteral("1000")
                                                      : QStringLiteral("3+4j");
    QTest::keyClicks(window_->edAnswer, text);
    PressKey(Qt::Key_Return);

    if (Typed(typed) == Typed::Unreadable) {
        QCOMPARE(window_->edVerdict->text(), QStringLiteral("'j' at position 4: write the imaginary unit as i."));
        QVERIFY(!window_->Set()->CurrentChecked());
        QCOMPARE(QApplication::focusWidget(), window_->edAnswer);
        return;
    }
    QVERIFY(window_->Set()->CurrentChecked());
    QCOMPARE(QApplication::focusWidget(), window_->btNext);
    const QString shown = window_->edVerdict->text() + u'\n' + window_->txWorking->toPlainText();
    const QString heard = Description(window_->btNext) + u' ' + Description(window_->txWorking);
    const QString answer = QString::fromStdString(TextOf(Cx(exercise.answers[0])));
    if (atEnd) {
        QCOMPARE(window_->edVerdict->text(), QStringLiteral("Answer taken. How it went shows at the end."));
        for (const QString& told : {QStringLiteral("right"), QStringLiteral("wrong"), QStringLiteral("Steps:"),
                                    QStringLiteral("The answer is")}) {
            QVERIFY2(!shown.contains(told, Qt::CaseInsensitive), qPrintable(shown));
            QVERIFY2(!heard.contains(told, Qt::CaseInsensitive), qPrintable(heard));
        }
        QVERIFY(window_->plPlane->Points().isEmpty());
    } else {
        QCOMPARE(window_->edVerdict->text(),
                 Typed(typed) == Typed::Right ? QStringLiteral("Right.")
                                              : QStringLiteral("Wrong. The answer is %1.").arg(answer));
        QVERIFY(shown.contains(QStringLiteral("Steps:")));
        QVERIFY(!window_->plPlane->Points().isEmpty());
    }

    // Next goes on; at the end the review says how each went under either policy.
    PressKey(Qt::Key_Return);
    QCOMPARE(window_->Set()->Index(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    window_->btNextClick();
    QVERIFY(window_->Set()->Finished());
    const QStringList review = window_->txWorking->toPlainText().split(u'\n');
    QCOMPARE(review.value(0), QStringLiteral("Review of the set:"));
    const QString first = review.value(1);
    QVERIFY2(Typed(typed) == Typed::Right ? first.endsWith(QStringLiteral(": right"))
                                          : first.endsWith(QStringLiteral(": wrong, the answer is ") + answer),
             qPrintable(first));
    QVERIFY2(review.value(2).endsWith(QStringLiteral(": skipped")), qPrintable(review.value(2)));
    QCOMPARE(window_->edVerdict->text(), QStringLiteral("%1 of 2 right.").arg(Typed(typed) == Typed::Right ? 1 : 0));
}

VELMORA_TEST_MAIN(AssignmentWindowTest)
#include "assignment_window_test.moc"
