/*
 * Checks the bytes ReviewCsv makes of headings and rows: which fields get quotes, how lines end,
 * and how a cell that a spreadsheet would run as a formula becomes text. The expected bytes cover
 * the whole output, so a missing CR or a byte order mark in front fails a test too. Formulas are
 * defused in two ways, for the whole table through CsvFormulas::Defused or for a single cell
 * through CsvTextField before ReviewCsv sees it; with neither, cells keep their leading signs.
 */
#include "review_csv.h"

#include <QTest>

using namespace velmora;

// Qt Test runs each test slot once per row of its _data slot, which it calls first. QFETCH finds a
// column by its name and type, so both must agree with addColumn.
class ReviewCsvTest : public QObject {
    Q_OBJECT

private slots:
    void csvQuotesWhatNeedsIt_data();
    void csvQuotesWhatNeedsIt();
    void headingsThenALineARow_data();
    void headingsThenALineARow();
    void defusedFormulasBecomeText_data();
    void defusedFormulasBecomeText();
    void typedTextNeverRunsAsAFormula_data();
    void typedTextNeverRunsAsAFormula();
};

void ReviewCsvTest::csvQuotesWhatNeedsIt_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain fields as they are")
        << QStringList{"1", "(3-i) x (-2+5i)", "-1+17i"} << QByteArray("1,(3-i) x (-2+5i),-1+17i\r\n");
    QTest::newRow("a comma quoted") << QStringList{"a, b"} << QByteArray("\"a, b\"\r\n");
    QTest::newRow("quotes doubled") << QStringList{"say \"i\"", "x"} << QByteArray("\"say \"\"i\"\"\",x\r\n");
    QTest::newRow("line ends kept inside quotes")
        << QStringList{"one\ntwo", "\r"} << QByteArray("\"one\ntwo\",\"\r\"\r\n");
    // Blanks within a field, as in the first row's product, need no quotes; only those at its
    // edges do.
    QTest::newRow("edge blanks kept inside quotes") << QStringList{" a", "b "} << QByteArray("\" a\",\"b \"\r\n");
    QTest::newRow("empty fields") << QStringList{"", ""} << QByteArray(",\r\n");
    QTest::newRow("UTF-8") << QStringList{"„Hälfte“"} << QByteArray("„Hälfte“\r\n");
}

void ReviewCsvTest::csvQuotesWhatNeedsIt()
{
    QFETCH(QStringList, cells);
    QFETCH(QByteArray, line);

    QCOMPARE(ReviewCsv({"h"}, {cells}), QByteArray("h\r\n") + line);
}

void ReviewCsvTest::headingsThenALineARow_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("csv");

    // A review saved before the first exercise is solved.
    QTest::newRow("no rows: the headings alone")
        << QStringList{"No.", "Verdict"} << QList<QStringList>{} << QByteArray("No.,Verdict\r\n");
    QTest::newRow("rows in their order") << QStringList{"No.", "Verdict"}
                                         << QList<QStringList>{{"1", "right"}, {"2", "wrong, i"}}
                                         << QByteArray("No.,Verdict\r\n1,right\r\n2,\"wrong, i\"\r\n");
}

void ReviewCsvTest::headingsThenALineARow()
{
    QFETCH(QStringList, headings);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, csv);

    QCOMPARE(ReviewCsv(headings, rows), csv);
}

void ReviewCsvTest::defusedFormulasBecomeText_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("field"); // defused; as it is otherwise

    QTest::newRow("a formula") << "=1+1" << QByteArray("'=1+1");
    QTest::newRow("a plus") << "+1" << QByteArray("'+1");
    QTest::newRow("a minus") << "-1-i" << QByteArray("'-1-i");
    QTest::newRow("an at") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    // The apostrophe is put in before the quoting: it stands inside the quotes, and the comma is
    // what calls for them.
    QTest::newRow("a tab, then quoted for its comma") << "\t=1,2" << QByteArray("\"'\t=1,2\"");
    QTest::newRow("a CR, quoted") << "\r=1" << QByteArray("\"'\r=1\"");
    QTest::newRow("a quote doubled after the apostrophe") << "=\"x\"" << QByteArray("\"'=\"\"x\"\"\"");
    QTest::newRow("formula signs inside stay") << "1+1=2" << QByteArray("1+1=2");
    QTest::newRow("an apostrophe first stays") << "'=1" << QByteArray("'=1");
    QTest::newRow("empty") << "" << QByteArray("");
}

void ReviewCsvTest::defusedFormulasBecomeText()
{
    QFETCH(QString, cell);
    QFETCH(QByteArray, field);

    // The heading begins with a formula sign as well, which shows that Defused covers the headings
    // and not the rows alone.
    QCOMPARE(ReviewCsv({"=h"}, {{cell}}, CsvFormulas::Defused), QByteArray("'=h\r\n") + field + "\r\n");
    // Left as they are, the Working window's review keeps its signed answers as read.
    const QByteArray plain = ReviewCsv({"h"}, {{cell}}, CsvFormulas::AsTheyAre);
    // An apostrophe in the output may come only from the cell itself: "'=1" brings its own, and
    // the other rows must show none.
    QVERIFY(!plain.contains("'") || cell.contains(u'\''));
}

void ReviewCsvTest::typedTextNeverRunsAsAFormula_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("a formula") << QStringLiteral("=HYPERLINK(\"x\")") << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"\r\n");
    QTest::newRow("a leading plus") << QStringLiteral("+3-4i") << QByteArray("'+3-4i\r\n");
    QTest::newRow("a leading minus") << QStringLiteral("-1+2i") << QByteArray("'-1+2i\r\n");
    QTest::newRow("an at sign") << QStringLiteral("@SUM(A1)") << QByteArray("'@SUM(A1)\r\n");
    // The apostrophe goes first, so the field no longer begins with a blank and needs no quotes.
    QTest::newRow("a tab") << QStringLiteral("\t=1") << QByteArray("'\t=1\r\n");
    QTest::newRow("a carriage return, still quoted") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"\r\n");
    QTest::newRow("a sign further in") << QStringLiteral("3-4i") << QByteArray("3-4i\r\n");
    // The blank is the first character, so the sign after it gets no apostrophe; the quotes are
    // there for the blank at the edge.
    QTest::newRow("a leading blank is no formula") << QStringLiteral(" =1") << QByteArray("\" =1\"\r\n");
    QTest::newRow("nothing typed") << QString() << QByteArray("\r\n");
}

void ReviewCsvTest::typedTextNeverRunsAsAFormula()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);

    // ReviewCsv runs with its default for formulas here, which leaves them alone, so the
    // apostrophe is the work of CsvTextField.
    QCOMPARE(ReviewCsv({"h"}, {{CsvTextField(typed)}}), QByteArray("h\r\n") + line);
}

// No application object is made; the tests handle only strings and byte arrays, which need none.
QTEST_APPLESS_MAIN(ReviewCsvTest)
#include "review_csv_test.moc"
