#include "spoken_text_edit.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace velmora;

namespace {

// A line long enough to wrap over several rows of a narrow text.
const QString kLong = QStringLiteral(
    "Den Nenner mit seiner Konjugierten malnehmen, Zähler und Nenner gleichermaßen, damit der Nenner reell wird");

// What a screen reader reads at the caret: the spoken line it stands in.
QString LineAtCaret(SpokenTextEdit& text)
{
    QAccessibleTextInterface* accessible = QAccessible::queryAccessibleInterface(&text)->textInterface();
    int start = 0;
    int end = 0;
    return accessible->textAtOffset(accessible->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
}

} // namespace

class SpokenTextEditTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsGoALineAtATime_data();
    void arrowsGoALineAtATime();
};

void SpokenTextEditTest::arrowsGoALineAtATime_data()
{
    QTest::addColumn<QStringList>("shown");

    // The rows of a line are no lines of their own.
    QTest::newRow("a long line between short ones") << QStringList{"Steps:", kLong, "= 3 - 2i"};
    // The first row is where the caret starts.
    QTest::newRow("a long first line") << QStringList{kLong, "Steps:", "= 3 - 2i"};
    // From the last row down, nothing is left to go to.
    QTest::newRow("a long last line") << QStringList{"Steps:", "= 3 - 2i", kLong};
    QTest::newRow("long lines one after another") << QStringList{kLong, kLong + QStringLiteral(" zweimal"), "Ende"};
    QTest::newRow("no line wraps") << QStringList{"a", "b", "c"};
}

// Down reads each line once, in order, the last line's rows included; Up reads them back.
void SpokenTextEditTest::arrowsGoALineAtATime()
{
    QFETCH(QStringList, shown);
    QStringList spoken;
    for (const QString& line : shown)
        spoken << QStringLiteral("said: ") + line;
    SpokenTextEdit text;
    text.resize(180, 400);
    text.show();
    QVERIFY(QTest::qWaitForWindowExposed(&text));
    text.SetLines(shown, spoken);
    text.setFocus();
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
        QVERIFY(block.text().size() < 20 || block.layout()->lineCount() > 2);

    // Each press a line further, or, past the end, the caret where it was.
    const auto press = [&text](Qt::Key key, QStringList& read) {
        const int before = text.textCursor().position();
        QTest::keyClick(&text, key);
        if (text.textCursor().position() != before)
            read << LineAtCaret(text);
    };
    QStringList read{LineAtCaret(text)};
    for (qsizetype step = 0; step < 2 * shown.size(); ++step)
        press(Qt::Key_Down, read);
    QCOMPARE(read, spoken);
    QCOMPARE(text.textCursor().blockNumber(), shown.size() - 1);

    QStringList back{LineAtCaret(text)};
    for (qsizetype step = 0; step < 2 * shown.size(); ++step)
        press(Qt::Key_Up, back);
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, spoken);
}

QTEST_MAIN(SpokenTextEditTest)
#include "spoken_text_edit_test.moc"
