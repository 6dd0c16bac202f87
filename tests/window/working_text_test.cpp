/*
 * Checks the wording of a worked solution's steps and of the sentence that names a slip. Operands
 * go through one helper that builds a complete exercise, WorkingOf turns it into a working, and
 * StepLines or SlipSentence renders the text, which is compared whole. The tests keep no state
 * between rows, so rows can be added or reordered.
 */
#include "application_test_main.h"
#include "complex_text.h"
#include "operation.h"
#include "question.h"
#include "slip.h"
#include "working.h"
#include "working_text.h"

#include <QTest>

// Lets the data tables below carry this type in their columns; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(velmora::Complex)
Q_DECLARE_METATYPE(velmora::Slip)

using namespace velmora;

namespace {

// Both lookups are unwrapped unchecked, so a row needs a known operator symbol and operands that
// have an accepted solution.
Exercise ExerciseOf(char op, Complex z1, Complex z2)
{
    Exercise exercise;
    exercise.op = *OperationOfSymbol(op);
    exercise.question = "(" + ComplexToString(z1) + ") " + op + " (" + ComplexToString(z2) + ")";
    exercise.z1 = z1;
    exercise.z2 = z2;
    exercise.solution = AcceptedSolution(exercise.op, z1, z2).value();
    return exercise;
}

} // namespace

class WorkingTextTest : public QObject {
    Q_OBJECT

private slots:
    void stepsSayEachThingOnce_data();
    void stepsSayEachThingOnce();
    void slipSentences_data();
    void slipSentences();
};

void WorkingTextTest::stepsSayEachThingOnce_data()
{
    QTest::addColumn<QChar>("op");
    QTest::addColumn<Complex>("z1");
    QTest::addColumn<Complex>("z2");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a product: the terms, then i² as -1, no line twice")
        << QChar('x') << Complex{3, -1} << Complex{-2, 5}
        << QStringList{"(3-i)(-2+5i) = -6 + 15i + 2i - 5i²", "Since i² = -1: -6 + 5 + 17i", "= -1+17i",
                       "To three decimals: -1+17i"};
    // The quotient is (4+2i) / 2, so the imaginary fraction 2/2 comes out as 1 and is written as
    // plain i.
    QTest::newRow("a whole imaginary part in the fractions is a term, not (1)i")
        << QChar(':') << Complex{1, 3} << Complex{1, 1}
        << QStringList{"Multiply both by the divisor's conjugate (1-i):",
                       "(1+3i) : (1+i) = (1+3i)(1-i) / ((1+i)(1-i))",
                       "(1+3i)(1-i) = 1 - i + 3i - 3i² = 1 + 3 + 2i = 4+2i",
                       "The divisor's c² + d²: 1² + 1² = 1 + 1 = 2",
                       "As exact fractions: (4+2i) / 2 = 2 + i",
                       "To three decimals: 2+i"};
    QTest::newRow("nor (0)i") << QChar(':') << Complex{2, 2} << Complex{1, 1}
                              << QStringList{"Multiply both by the divisor's conjugate (1-i):",
                                             "(2+2i) : (1+i) = (2+2i)(1-i) / ((1+i)(1-i))",
                                             "(2+2i)(1-i) = 2 - 2i + 2i - 2i² = 2 + 2 + 0i = 4",
                                             "The divisor's c² + d²: 1² + 1² = 1 + 1 = 2",
                                             "As exact fractions: (4) / 2 = 2 + 0i",
                                             "To three decimals: 2"};
}

void WorkingTextTest::stepsSayEachThingOnce()
{
    QFETCH(QChar, op);
    QFETCH(Complex, z1);
    QFETCH(Complex, z2);
    QFETCH(QStringList, steps);
    // Comparing the whole list also fails on a repeated, missing or reordered line.
    QCOMPARE(StepLines(WorkingOf(ExerciseOf(op.toLatin1(), z1, z2))), steps);
}

void WorkingTextTest::slipSentences_data()
{
    QTest::addColumn<Slip>("slip");
    QTest::addColumn<QString>("sentence");
    // The slip is handed in, not detected from an answer, so the fixed operands need not produce a
    // tie.
    QTest::newRow("a negative tie goes away from zero, not up")
        << Slip::HalfRoundedAwayFromZero
        << "Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even "
           "digit.";
    // The divisor is -19+13i: 19² - 13² = 361 - 169 = 192, where the right sum is 530. Changing
    // the operands in the test changes this number.
    QTest::newRow("i² as +1 in the divisor too, with its c² - d²")
        << Slip::DivisorISquaredAsPlusOne
        << "Your answer takes i² as +1 in the divisor's c² + d² too, which makes it c² - d² = 192.";
}

void WorkingTextTest::slipSentences()
{
    QFETCH(Slip, slip);
    QFETCH(QString, sentence);
    QCOMPARE(SlipSentence(slip, WorkingOf(ExerciseOf(':', {19, -3}, {-19, 13}))), sentence);
}

VELMORA_TEST_MAIN(WorkingTextTest)
#include "working_text_test.moc"
