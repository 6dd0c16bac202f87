/*
 * Checks that the drill window begins with the operators and the random seed handed to it at
 * creation. The options are put into the form through CreateForm's callback; the tests then read
 * the ticked boxes, press Start and compare what is shown with the expected exercises. Test and
 * window draw from the same random source, so the expected exercises are drawn before the window
 * exists. The last test sends sets of operators through SetOperators and GetOperators in a single
 * window.
 */
#include "application_test_main.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "question.h"
#include "random_source.h"
#include "start_options.h"
#include "tapplication.h"

#include <QCheckBox>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

using namespace velmora;
using namespace drill;

namespace {

constexpr OperatorSlots kAllOperators{'+', '-', 'x', ':'};

// The operator characters whose boxes are ticked, in the boxes' order.
QString Ticked()
{
    QString ticked;
    const std::pair<QCheckBox*, QChar> boxes[] = {{Form1->cbAddition, u'+'},
                                                  {Form1->cbSubtraction, u'-'},
                                                  {Form1->cbMultiplication, u'x'},
                                                  {Form1->cbDivision, u':'}};
    for (const auto& [box, op] : boxes)
        if (box->isChecked())
            ticked += op;
    return ticked;
}

// A blank marks an unused slot, so {'x', ':', ' ', ' '} counts as 2.
std::int32_t CountOf(const OperatorSlots& ops)
{
    return static_cast<std::int32_t>(std::count_if(ops.begin(), ops.end(), [](char op) { return op != ' '; }));
}

} // namespace

// Makes the type known to Qt's meta-type system, through which the data table stores and fetches
// its options column.
Q_DECLARE_METATYPE(StartOptions)

class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowStartsAsAsked_data();
    void windowStartsAsAsked();
    void seedThreeGivesTheWorkedExample();
    void setOperatorsTicksWhatGetOperatorsReadsBack();
};

void StartOptionsTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

void StartOptionsTest::cleanup() { CloseWindow(); }

void StartOptionsTest::windowStartsAsAsked_data()
{
    QTest::addColumn<StartOptions>("options");
    QTest::addColumn<QString>("ticked");

    QTest::newRow("nothing asked: every box") << StartOptions{} << "+-x:";
    QTest::newRow("a seed alone keeps every box") << StartOptions{2026u, std::nullopt} << "+-x:";
    QTest::newRow("multiplication and division") << StartOptions{2026u, OperatorSlots{'x', ':', ' ', ' '}} << "x:";
    QTest::newRow("subtraction alone, no seed") << StartOptions{std::nullopt, OperatorSlots{'-', ' ', ' ', ' '}} << "-";
    QTest::newRow("the top seed") << StartOptions{4294967295u, OperatorSlots{'+', ':', ' ', ' '}} << "+:";
}

// The boxes start ticked as asked, Start reads them back, and a seed gives exactly the exercises
// that the random source gives for it, whatever was drawn before the window was made.
void StartOptionsTest::windowStartsAsAsked()
{
    QFETCH(StartOptions, options);
    QFETCH(QString, ticked);

    const OperatorSlots ops = options.operators.value_or(kAllOperators);
    std::vector<Exercise> expected;
    // Without a seed the exercises cannot be foretold, so expected stays empty and only the boxes
    // and operators are checked.
    if (options.seed) {
        SeedRandom(*options.seed);
        for (int i = 0; i < 10; ++i)
            expected.push_back(GenerateQuestion(CountOf(ops), ops));
    }
    // Moves the source off the sequence just drawn, so that the exercises match only if the window
    // applies the seed itself.
    SeedRandom(12345);

    Application->CreateForm(Form1, [&options](TForm1& form) { form.startOptions = options; });
    ShowActive(Form1);
    QCOMPARE(Ticked(), ticked);

    Click(Form1->btStart);
    QCOMPARE(Form1->OpCount, CountOf(ops));
    QCOMPARE(Form1->Ops, ops);
    // Start has been pressed once already, so each pass checks the exercise on show and then calls
    // up the next.
    for (const Exercise& exercise : expected) {
        QCOMPARE(Form1->edQuestion->text(), QString::fromStdString(exercise.question) + QStringLiteral(" = ?"));
        QCOMPARE(Text(Form1->Solution), Text(exercise.solution));
        Click(Form1->btStart);
    }
}

// The same seed means the same exercises on every machine: the standard generator's exercise for
// seed 3, as the core's own test works it out by hand.
void StartOptionsTest::seedThreeGivesTheWorkedExample()
{
    Application->CreateForm(Form1, [](TForm1& form) { form.startOptions.seed = 3; });
    ShowActive(Form1);
    Click(Form1->btStart);
    QCOMPARE(Form1->edQuestion->text(), QStringLiteral("(18+3i) x (5+2i) = ?"));
}

void StartOptionsTest::setOperatorsTicksWhatGetOperatorsReadsBack()
{
    OpenWindow();
    // One window serves all sixteen sets, so SetOperators must also untick boxes left from the set
    // before. Mask 10 has bits 1 and 3 set and packs to {'-', ':', ' ', ' '} with a count of 2.
    for (int mask = 0; mask < 16; ++mask) {
        OperatorSlots ops{' ', ' ', ' ', ' '};
        std::size_t count = 0;
        for (std::size_t bit = 0; bit < 4; ++bit)
            if (mask & (1 << bit))
                ops[count++] = kAllOperators[bit];
        SetOperators(ops);
        // Neither start value is a correct reading, so a GetOperators that wrote nothing would
        // fail even for the empty set, which expects 0 and four blanks.
        std::int32_t opCount = -1;
        OperatorSlots read{};
        GetOperators(opCount, read);
        QCOMPARE(opCount, static_cast<std::int32_t>(count));
        QCOMPARE(read, ops);
    }
}

VELMORA_TEST_MAIN(StartOptionsTest)
#include "start_options_test.moc"
