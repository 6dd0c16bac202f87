// A long paste into the answer: the field keeps all of it, and blanks around a right answer,
// however many, leave it right.
#include "application_test_main.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "tapplication.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace velmora;
using namespace drill;

class LongPasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pastedBlanksAroundARightAnswerLeaveItRight_data();
    void pastedBlanksAroundARightAnswerLeaveItRight();
};

void LongPasteTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

void LongPasteTest::init()
{
    Application->CreateForm(Form1);
    ShowActive(Form1);
    Click(Form1->btStart);
    QTRY_COMPARE(QApplication::focusWidget(), Form1->edAnswer);
}

void LongPasteTest::cleanup()
{
    delete Form1;
    Form1 = nullptr;
}

void LongPasteTest::pastedBlanksAroundARightAnswerLeaveItRight_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // 32,767 characters was the field's limit: the answer after them was cut off.
    const QString spaces(40'000, QLatin1Char(' '));
    QTest::newRow("40,000 spaces before") << spaces << QString();
    QTest::newRow("40,000 spaces after") << QString() << spaces;
    QTest::newRow("40,000 spaces on both sides") << spaces << spaces;
    const QString tabs(50'000, QLatin1Char('\t'));
    QTest::newRow("50,000 tabs and 40,000 spaces before") << tabs + spaces << QString();
    QTest::newRow("a million spaces before") << QString(1'000'000, QLatin1Char(' ')) << QString();
}

void LongPasteTest::pastedBlanksAroundARightAnswerLeaveItRight()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    const QString pasted = before + RightAnswer(Form1->Solution) + after;
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(Form1->edAnswer, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Form1->edAnswer->text(), pasted);

    Click(Form1->btSolve);
    QCOMPARE(Form1->edEvaluation->text(), kRightVerdict);
    QCOMPARE(Form1->CorrectCount, 1);
}

VELMORA_TEST_MAIN(LongPasteTest)

#include "long_paste_test.moc"
