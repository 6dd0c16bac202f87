/*
 * Checks, language by language, that the texts the Working window offers a screen reader are
 * spoken words instead of written maths. Each data row installs a language, opens the drill
 * window, answers the division of seed 2026 wrongly through simulated clicks and keys, and presses
 * F1 to bring up the Working window. Heard then gathers that window's accessible texts into one
 * list, whose order the later checks rely on. Window and language outlive a test function, so
 * cleanup closes the one and resets the other between rows.
 */
#include "application_test_main.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "random_source.h"
#include "translations.h"
#include "working_window.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace velmora;
using namespace drill;

namespace {

// Looks the window up afresh on each call, among the children of Form1. findChild gives null while
// there is none, so the result must be checked before use; heardInWords does so before it calls
// Heard.
WorkingWindow* Working() { return Form1->findChild<WorkingWindow*>(); }

// Everything a screen reader hands the synthesiser from the Working window, one text a line.
QStringList Heard()
{
    WorkingWindow* working = Working();
    QStringList heard{working->laExercise->accessibleName(), working->txWorking->accessibleName()};
    heard << working->txWorking->SpokenLines();
    // The order counts: the three descriptions go in before the review's cells, so that the end of
    // the list belongs to the cells and heardInWords can pick them by their distance from the end.
    heard << working->txWorking->accessibleDescription() << working->plPlane->accessibleDescription()
          << working->tbReview->accessibleDescription();
    // Takes row 0 only, which must have an item in each column, as item() returns null for a cell
    // without one. It reads the accessible text role, which can differ from the text shown on
    // screen.
    for (int column = 0; column < working->tbReview->columnCount(); ++column)
        heard << working->tbReview->item(0, column)->data(Qt::AccessibleTextRole).toString();
    return heard;
}

} // namespace

class SpokenWorkingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void heardInWords_data();
    void heardInWords();
};

void SpokenWorkingWindowTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

void SpokenWorkingWindowTest::cleanup()
{
    // Runs after each data row, failed ones too, so that neither the window nor the language is
    // left behind for the next row.
    CloseWindow();
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {QStringLiteral("C")});
}

void SpokenWorkingWindowTest::heardInWords_data()
{
    QTest::addColumn<QString>("language");
    // The verdict, the exact fractions and the three decimals of the working, and the result on
    // the plane, as the synthesiser gets them; the drill's first division of seed 2026,
    // (-9-20i) : (-2-10i), answered 4.5+2i.
    QTest::addColumn<QString>("verdict");
    // Worked through with the conjugate -2+10i: the numerator becomes 18-90i+40i+200 = 218-50i and
    // the denominator 4+100 = 104. Halving gives 109/52 and 25/52, the reduced fractions in the
    // rows.
    QTest::addColumn<QString>("fractions");
    // 109/52 = 2.0961... rounds to 2.096 and 25/52 = 0.4807... to 0.481. The digits after the
    // decimal mark are expected one by one, as 0 9 6, not as the number ninety-six.
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("result");
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("Your answer 4 point 5 plus 2 i is wrong.")
                       << QStringLiteral(
                              "As exact fractions, 218 minus 50 i over 104 equals 109 over 52 minus 25 over 52 i")
                       << QStringLiteral("To three decimals, 2 point 0 9 6 minus 0 point 4 8 1 i")
                       << QStringLiteral("result is 2 point 0 9 6 minus 0 point 4 8 1 i, real part 2 point 0 9 6, "
                                         "imaginary part minus 0 point 4 8 1.");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Deine Antwort 4 Komma 5 plus 2 i ist falsch.")
                        << QStringLiteral(
                               "Als exakte Brüche, 218 minus 50 i durch 104 gleich 109 durch 52 minus 25 durch 52 i")
                        << QStringLiteral("Auf drei Dezimalen, 2 Komma 0 9 6 minus 0 Komma 4 8 1 i")
                        << QStringLiteral("Ergebnis ist 2 Komma 0 9 6 minus 0 Komma 4 8 1 i, Realteil 2 Komma 0 9 6, "
                                          "Imaginärteil minus 0 Komma 4 8 1.");
    QTest::newRow("es")
        << QStringLiteral("es") << QStringLiteral("Tu respuesta 4 coma 5 más 2 i es incorrecta.")
        << QStringLiteral("En fracciones exactas, 218 menos 50 i entre 104 igual a 109 entre 52 menos 25 entre 52 i")
        << QStringLiteral("Con tres decimales, 2 coma 0 9 6 menos 0 coma 4 8 1 i")
        << QStringLiteral("resultado es 2 coma 0 9 6 menos 0 coma 4 8 1 i, parte real 2 coma 0 9 6, parte imaginaria "
                          "menos 0 coma 4 8 1.");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Ta réponse 4 virgule 5 plus 2 i est fausse.")
                        << QStringLiteral(
                               "En fractions exactes, 218 moins 50 i sur 104 égale 109 sur 52 moins 25 sur 52 i")
                        << QStringLiteral("À trois décimales, 2 virgule 0 9 6 moins 0 virgule 4 8 1 i")
                        << QStringLiteral("résultat vaut 2 virgule 0 9 6 moins 0 virgule 4 8 1 i, partie réelle 2 "
                                          "virgule 0 9 6, partie imaginaire moins 0 virgule 4 8 1.");
    QTest::newRow("it")
        << QStringLiteral("it") << QStringLiteral("La tua risposta 4 virgola 5 più 2 i è sbagliata.")
        << QStringLiteral("Come frazioni esatte, 218 meno 50 i fratto 104 uguale 109 fratto 52 meno 25 fratto 52 i")
        << QStringLiteral("A tre decimali, 2 virgola 0 9 6 meno 0 virgola 4 8 1 i")
        << QStringLiteral("risultato è 2 virgola 0 9 6 meno 0 virgola 4 8 1 i, parte reale 2 virgola 0 9 6, parte "
                          "immaginaria meno 0 virgola 4 8 1.");
    QTest::newRow("nl") << QStringLiteral("nl") << QStringLiteral("Je antwoord 4 komma 5 plus 2 i is fout.")
                        << QStringLiteral("Als exacte breuken, 218 min 50 i gedeeld door 104 is gelijk aan 109 gedeeld "
                                          "door 52 min 25 gedeeld door 52 i")
                        << QStringLiteral("Op drie decimalen, 2 komma 0 9 6 min 0 komma 4 8 1 i")
                        << QStringLiteral("uitkomst is 2 komma 0 9 6 min 0 komma 4 8 1 i, reëel deel 2 komma 0 9 6, "
                                          "imaginair deel min 0 komma 4 8 1.");
    QTest::newRow("pl")
        << QStringLiteral("pl") << QStringLiteral("Twoja odpowiedź 4 przecinek 5 plus 2 i jest zła.")
        << QStringLiteral("Jako dokładne ułamki, 218 minus 50 i przez 104 równa się 109 przez 52 minus 25 przez 52 i")
        << QStringLiteral("Z trzema miejscami po przecinku, 2 przecinek 0 9 6 minus 0 przecinek 4 8 1 i")
        << QStringLiteral("wynik to 2 przecinek 0 9 6 minus 0 przecinek 4 8 1 i, część rzeczywista 2 przecinek 0 9 6, "
                          "część urojona minus 0 przecinek 4 8 1.");
    QTest::newRow("pt_BR")
        << QStringLiteral("pt_BR") << QStringLiteral("Sua resposta 4 vírgula 5 mais 2 i está errada.")
        << QStringLiteral("Em frações exatas, 218 menos 50 i sobre 104 igual a 109 sobre 52 menos 25 sobre 52 i")
        << QStringLiteral("Com três casas decimais, 2 vírgula 0 9 6 menos 0 vírgula 4 8 1 i")
        << QStringLiteral("resultado é 2 vírgula 0 9 6 menos 0 vírgula 4 8 1 i, parte real 2 vírgula 0 9 6, parte "
                          "imaginária menos 0 vírgula 4 8 1.");
    // The imaginary unit in this row is the Cyrillic letter, not the Latin i of the other rows;
    // the check for single Latin letters at the end of heardInWords would reject the Latin one.
    QTest::newRow("uk")
        << QStringLiteral("uk") << QStringLiteral("Твоя відповідь 4 кома 5 плюс 2 і неправильна.")
        << QStringLiteral(
               "Точними дробами, 218 мінус 50 і поділити на 104 дорівнює 109 поділити на 52 мінус 25 поділити на 52 і")
        << QStringLiteral("З трьома знаками після коми, 2 кома 0 9 6 мінус 0 кома 4 8 1 і")
        << QStringLiteral("результат дорівнює 2 кома 0 9 6 мінус 0 кома 4 8 1 і, дійсна частина 2 кома 0 9 6, уявна "
                          "частина мінус 0 кома 4 8 1.");
}

void SpokenWorkingWindowTest::heardInWords()
{
    QFETCH(QString, language);
    QFETCH(QString, verdict);
    QFETCH(QString, fractions);
    QFETCH(QString, decimals);
    QFETCH(QString, result);
    // The language is in place before the window opens, so that window and exercise are both made
    // under it.
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {language});
    OpenWindow();
    // With these three unticked, only division is left for the drill to draw, which the expected
    // exercise needs.
    for (QCheckBox* box : {Form1->cbAddition, Form1->cbSubtraction, Form1->cbMultiplication})
        box->setChecked(false);
    // Seeded after the window is open and right before Start, so that a draw made while opening
    // cannot shift the sequence and bring another exercise than the rows expect.
    SeedRandom(2026);
    Click(Form1->btStart);
    Click(Form1->edAnswer);
    // Typed with a decimal point in each language, though the verdict must speak it with that
    // language's own word, such as Komma. The answer has to be wrong, 4.5+2i against about
    // 2.096-0.481i, as the rows expect that verdict.
    QTest::keyClicks(Form1->edAnswer, QStringLiteral("4.5+2i"));
    Click(Form1->btSolve);
    // F1 goes to whichever widget holds the focus after Solve, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // A failed QVERIFY leaves the function, so Heard does not run on a null window.
    QVERIFY(Working());

    const QStringList heard = Heard();
    // On a list, contains asks for an element equal to the whole text, so these three must each be
    // a text of their own; the plane's description below need only include the result somewhere.
    QVERIFY(heard.contains(verdict));
    QVERIFY(heard.contains(fractions));
    QVERIFY(heard.contains(decimals));
    QVERIFY2(Working()->plPlane->accessibleDescription().contains(result),
             qPrintable(Working()->plPlane->accessibleDescription()));
    // The slip first after the verdict, then the review's row whole, each value after its
    // column's name.
    QCOMPARE(Working()->txWorking->accessibleDescription(), heard.last());
    QVERIFY(Working()->tbReview->accessibleDescription().contains(heard.last()));
    // Heard adds the cells last, so with three columns or more this is the third cell from the
    // right, and heard.last() is the rightmost.
    QVERIFY(Working()->tbReview->accessibleDescription().contains(heard.at(heard.size() - 3)));
    // No sign, colon or semicolon is left for the synthesiser to voice or drop, nor a Latin
    // letter for a voice of another script to read in English.
    static const QRegularExpression sign(QStringLiteral("[-+=/:;()²₁₂−]"));
    // The hyphen opens the character class and so stands for itself, not for a range. The first
    // text with a match ends the row and is printed.
    for (const QString& text : heard)
        QVERIFY2(!sign.match(text).hasMatch(), qPrintable(text));
    // The other languages are written in Latin script, where a lone i is right. The word
    // boundaries catch a letter standing alone, as in "2 i", while a Latin word of two or more
    // letters passes.
    if (language == QLatin1StringView("uk")) {
        static const QRegularExpression latin(QStringLiteral("\\b[a-zA-Z]\\b"));
        for (const QString& text : heard)
            QVERIFY2(!latin.match(text).hasMatch(), qPrintable(text));
    }
}

VELMORA_TEST_MAIN(SpokenWorkingWindowTest)
#include "spoken_working_window_test.moc"
