/*
 * Drives a practice window the way a pupil would, by keys and button clicks, and compares what it
 * shows, where the focus goes and what it tells a screen reader. Each test calls Open, which
 * builds a fresh window, seeds it and starts the whole unit; many then swap in a smaller set with
 * StartSet. Answers are computed from the current exercise by the helpers at the top, so the tests
 * don't hang on particular numbers. The palette and the translations belong to the whole
 * application, so init and cleanup put them back around each test.
 */
#include "announcer.h"
#include "application_test_main.h"
#include "catalogue.h"
#include "contrast.h"
#include "decimal_text.h"
#include "practice/expression.h"
#include "practice/practice_families.h"
#include "practice_window.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include <charconv>
#include <memory>
#include <string>

using namespace velmora;
using namespace velmora::practice;

namespace {

// A dark Fusion palette as desktops ship it: light text on dark grounds.
QPalette DarkPalette()
{
    QPalette palette;
    const QColor white(255, 255, 255);
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, white);
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Text, white);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, white);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, white);
    // setColor without a group fills all groups, the disabled one too, so these greys have to come
    // after the plain colours above or they would be overwritten with white.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    return palette;
}

// The contrast between a painted control's ground, the colour most of its inside has, and
// the colour that contrasts most with it: its text's ink at full cover.
double PaintedContrast(QWidget* control)
{
    // grab() renders the control into a picture of its own, so other windows lying over it don't
    // matter.
    const QImage image = control->grab().toImage();
    QHash<QRgb, int> counts;
    // The margin of 4 pixels keeps frames and focus rings out of the count. A picture 8 pixels
    // high or wide, or less, counts nothing, and the result is then 1.0, which fails the check for
    // 4.5.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            ++counts[image.pixel(x, y)];
    // The most frequent colour is taken as the ground, since text covers less of a control than
    // its background does. On a tie the one met first in the hash's order wins.
    QRgb ground = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > most) {
            most = count.value();
            ground = count.key();
        }
    // Smoothed glyph edges are mixtures of ink and ground and contrast less than the ink itself,
    // so the maximum finds the full ink. It starts at 1.0, the ratio of a colour with itself,
    // which is the result for a control painted in one colour.
    double strongest = 1.0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        strongest = std::max(strongest, ContrastRatio(QColor::fromRgb(count.key()), QColor::fromRgb(ground)));
    return strongest;
}

// The id has to be one that FindPracticeSkill knows, because its pointer is dereferenced here.
const PracticeSkill& Skill(const char* id) { return *FindPracticeSkill(id); }

// The exercise's answers as someone who got them right types them on a plain keyboard, exactly.
QString RightAnswer(const PracticeExercise& exercise)
{
    // TextOf writes the typographic minus and root sign, which a plain keyboard lacks: 3−4i is
    // typed as 3-4i, and √2 as sqrt2. Several answers are joined by semicolons into one line.
    QStringList typed;
    for (const ExactComplex& answer : exercise.answers)
        typed << QString::fromStdString(TextOf(Cx(answer)))
                     .replace(QChar(0x2212), u'-')
                     .replace(QChar(0x221A), QStringLiteral("sqrt"));
    return typed.join(u';');
}

// The answer of `slip` for the exercise, with decimals.
QString SlipAnswer(const PracticeExercise& exercise, SlipKind kind)
{
    // Looks the slip up among those the skill offers for this very exercise and writes only the
    // first number of its answer. An exercise that doesn't offer the slip gives an empty string,
    // which the window would refuse as nothing typed rather than mark as wrong.
    for (const PracticeSkill::SlipValue& slip : exercise.skill->Slips(exercise))
        if (slip.slip == kind) {
            // to_chars writes the shortest digits that read back to the same double, at most 24
            // characters, so two numbers, a plus and the i need 50 at the most. It uses no locale,
            // so the decimal sign is a point under any language.
            char text[64];
            char* end = std::to_chars(text, text + sizeof text, slip.answers[0].re).ptr;
            // to_chars writes a minus but no plus, so the plus is added by hand: 11 and 10 give
            // 11+10i, while 11 and -10 give 11-10i.
            if (slip.answers[0].im >= 0)
                *end++ = '+';
            end = std::to_chars(end, text + sizeof text, slip.answers[0].im).ptr;
            *end++ = 'i';
            // to_chars ends its text with no null character, so the length has to be passed.
            return QString::fromLatin1(text, end - text);
        }
    return {};
}

// Asks the accessibility interface rather than the widget's own property, so the tests see the
// description a screen reader is given.
QString Description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// Sends the key to whichever widget holds the focus, so a test that presses a key here also
// depends on the focus having moved where it should.
void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// Through the window, as the desktop delivers a key, so that the button's mnemonic takes it.
void PressAltH(QWidget* window)
{
    // windowHandle() is null until the native window exists, so the window must have been shown
    // first, as Open does.
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, Qt::Key_H, Qt::AltModifier, QStringLiteral("h"));
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, Qt::Key_H, Qt::AltModifier, QStringLiteral("h"));
}

} // namespace

// Qt Test calls init and cleanup around each test function and, where a slot ending in _data
// supplies rows, around each row. A row therefore never inherits a window from the one before.
class PracticeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exerciseTakesTheKeyboardAndReturnChecks_data();
    void exerciseTakesTheKeyboardAndReturnChecks();
    void unreadableAnswerIsRefusedWhereItWasTyped_data();
    void unreadableAnswerIsRefusedWhereItWasTyped();
    void hintsComeOneByOneAndMarkTheCheck();
    void wrongAnswerNamesItsSlipAndIsHeardInWords();
    void summaryCountsEachSkillAtTheEnd();
    void skillsAreOneTreeNamedForAScreenReader();
    void sameSeedGivesTheSameExercises();
    void germanWindowSpeaksGerman();
    void darkPaletteKeepsTheTextReadable();
    void planeDrawsTheSkillsFigure();
    void everyCaptionFitsInEveryLanguageAndFontSize_data();
    void everyCaptionFitsInEveryLanguageAndFontSize();

private:
    void Open(std::uint32_t seed = 1);

    // Null until Open. A second Open in the same test builds the new window before the old one is
    // destroyed.
    std::unique_ptr<PracticeWindow> window_;
    // The application's palette as the test found it, put back by cleanup.
    QPalette light_;
};

void PracticeWindowTest::init()
{
    // Read before the test can change it; darkPaletteKeepsTheTextReadable replaces the palette for
    // the whole application.
    light_ = QApplication::palette();
    // An empty language list means English, which the expected texts of most tests are written in.
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {});
}

void PracticeWindowTest::cleanup()
{
    // The window goes first, so that it doesn't have to react to the palette and the language
    // changing back. The restoring is done here rather than in the tests because a failed QVERIFY
    // or QCOMPARE returns from a test at once, while cleanup still runs.
    window_.reset();
    QApplication::setPalette(light_);
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {});
}

void PracticeWindowTest::Open(std::uint32_t seed)
{
    window_ = std::make_unique<PracticeWindow>();
    PracticeWindow::LoadStoredLayout(*window_);
    // The seed has to be set before a set starts, so that the exercises drawn follow from it.
    window_->SetSeed(seed);
    window_->StartWholeUnit();
    window_->show();
    // Keyboard focus needs an active window, so the tests can't type before this. A failure here
    // returns from Open only; the calling test carries on, already marked as failed.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// The answer is checked with Return in both rows; the row's key is the one pressed on Next
// afterwards.
void PracticeWindowTest::exerciseTakesTheKeyboardAndReturnChecks_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return goes on") << int(Qt::Key_Return);
    QTest::newRow("Space goes on") << int(Qt::Key_Space);
}

void PracticeWindowTest::exerciseTakesTheKeyboardAndReturnChecks()
{
    QFETCH(int, key);
    Open();
    const int length = window_->Set()->Length();
    // The whole unit sets one exercise for each of its skills.
    QCOMPARE(length, static_cast<int>(WholeUnit().size()));
    for (int index = 0; index < 3; ++index) {
        // Polled, since the focus may arrive only after further events have been handled.
        QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
        QVERIFY(window_->laProgress->text().startsWith(
            QStringLiteral("Exercise %1 of %2").arg(DecimalText(index + 1), DecimalText(length))));
        QCOMPARE(window_->laExercise->text(), QString::fromStdString(window_->Set()->Current().text));
        // The exercise in words is heard as the keyboard arrives in the answer.
        QVERIFY2(
            Description(window_->edAnswer)
                .startsWith(QStringLiteral("Exercise %1 of %2: ").arg(DecimalText(index + 1), DecimalText(length))),
            qPrintable(Description(window_->edAnswer)));
        QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
        PressKey(Qt::Key_Return);
        QCOMPARE(window_->edVerdict->text(), QStringLiteral("Right."));
        // The focus has to leave the answer for Next, because the next key goes to the focused
        // widget.
        QCOMPARE(QApplication::focusWidget(), window_->btNext);
        QVERIFY(!window_->btCheck->isEnabled());
        // A second Return belongs to Next, not to another check.
        PressKey(Qt::Key(key));
        // Index counts from 0 and the label from 1: after the first round the index is 1 and the
        // label reads Exercise 2.
        QCOMPARE(window_->Set()->Index(), index + 1);
        QCOMPARE(window_->edAnswer->text(), QString());
    }
    // Three checks leave three outcomes, so the key pressed on Next recorded nothing of its own.
    QCOMPARE(window_->Set()->Outcomes().size(), std::size_t{3});
}

// Positions count from 1 and point at the offending character: the j of 3+4j is at 4. Where
// something is missing the position is one past the end, so 3+ gives 3, and an unclosed bracket is
// reported where it was opened.
void PracticeWindowTest::unreadableAnswerIsRefusedWhereItWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("j for i") << QStringLiteral("3+4j")
                             << QStringLiteral("'j' at position 4: write the imaginary unit as i.");
    QTest::newRow("nothing typed") << QString() << QStringLiteral("Type an answer first, such as 3-4i.");
    QTest::newRow("a bracket left open") << QStringLiteral("(3+4i")
                                         << QStringLiteral("'(' at position 1: a bracket is never closed.");
    QTest::newRow("a bracket never opened")
        << QStringLiteral("3+4i)") << QStringLiteral("')' at position 5: no bracket was opened before it.");
    QTest::newRow("a sign with nothing after it")
        << QStringLiteral("3+") << QStringLiteral("At the end, position 3: a number is missing.");
    QTest::newRow("a letter in the number")
        << QStringLiteral("3+x")
        << QStringLiteral("'x' at position 3: write numbers with digits, a sign, i, /, √ and brackets.");
}

// Never read as 0: the answer stays to be mended, the exercise open, the refusal said aloud.
void PracticeWindowTest::unreadableAnswerIsRefusedWhereItWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    Open();
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    QTest::keyClicks(window_->edAnswer, typed);
    PressKey(Qt::Key_Return);
    QCOMPARE(window_->edVerdict->text(), refusal);
    QCOMPARE(QApplication::focusWidget(), window_->edAnswer);
    QCOMPARE(window_->edAnswer->text(), typed);
    // A refusal is no check: the exercise counts as unanswered and Check stays enabled, so the
    // pupil can mend the text and try again.
    QVERIFY(!window_->Set()->CurrentChecked());
    QVERIFY(window_->btCheck->isEnabled());
    auto* announcer = window_->findChild<Announcer*>();
    QVERIFY(announcer);
    // Polled, because the announcement may come later than the verdict's text.
    QTRY_COMPARE(announcer->Message(), refusal);
}

void PracticeWindowTest::hintsComeOneByOneAndMarkTheCheck()
{
    Open();
    window_->StartSet({{&Skill("cartesian.multiply"), 1}});
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    const PracticeExercise& exercise = window_->Set()->Current();
    // The first hint states the rule, the second shows the first step; the presses below ask for
    // them in that order.
    QCOMPARE(window_->Set()->HintCount(), 2);

    PressAltH(window_.get());
    // A mnemonic presses its button a moment later, as a click shows.
    QTRY_COMPARE(window_->laHint->text(),
                 QStringLiteral("Hint: Multiply every term by every term, then replace i² by −1."));
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    // Only the opening words are compared, since a description puts signs differently from the
    // label.
    QVERIFY(Description(window_->edAnswer).contains(QStringLiteral("Hint: Multiply every term")));
    QVERIFY(window_->btHint->isEnabled());

    PressAltH(window_.get());
    // The button going disabled shows that the second press has been handled, so the label can be
    // read after it without polling.
    QTRY_VERIFY(!window_->btHint->isEnabled());
    const QString step = QString::fromStdString(TextOf(*exercise.hints.firstStep));
    // The line break before the step shows that the second hint is added below the first instead
    // of replacing it.
    QVERIFY2(window_->laHint->text().endsWith(QStringLiteral("\nFirst step: ") + step),
             qPrintable(window_->laHint->text()));
    QVERIFY(!window_->btHint->isEnabled());
    // The second hint shows the way, never the answer.
    QVERIFY(!window_->laHint->text().contains(QString::fromStdString(TextOf(Cx(exercise.answers[0])))));
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    QVERIFY2(Description(window_->edAnswer).contains(QStringLiteral("First step: ")),
             qPrintable(Description(window_->edAnswer)));

    QTest::keyClicks(window_->edAnswer, RightAnswer(exercise));
    PressKey(Qt::Key_Return);
    // The answer typed is the right one, yet the verdict still records that help was taken.
    QCOMPARE(window_->edVerdict->text(), QStringLiteral("Right, with a hint."));
    QCOMPARE(Description(window_->btNext), QStringLiteral("Right, with a hint."));
}

void PracticeWindowTest::wrongAnswerNamesItsSlipAndIsHeardInWords()
{
    Open();
    window_->StartSet({{&Skill("cartesian.multiply"), 2}});
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    const PracticeExercise& exercise = window_->Set()->Current();
    // Taking i² as +1 turns the product's real part from ac−bd into ac+bd: (1+2i)(3+4i) is −5+10i,
    // but the slip gives 11+10i.
    const QString slipped = SlipAnswer(exercise, SlipKind::ISquaredAsPlusOne);
    // Without this an exercise that doesn't offer the slip would have an empty answer typed, and
    // the checks below would fail for a misleading reason.
    QVERIFY(!slipped.isEmpty());
    QTest::keyClicks(window_->edAnswer, slipped);
    PressKey(Qt::Key_Return);

    const QString answer = QString::fromStdString(TextOf(Cx(exercise.answers[0])));
    QCOMPARE(window_->edVerdict->text(), QStringLiteral("Wrong. The answer is %1.").arg(answer));
    const QStringList working = window_->txWorking->toPlainText().split(u'\n');
    // value() gives an empty string for a line that isn't there, so a short working fails the
    // comparison instead of stopping the program. The answer is quoted just as it was typed.
    QCOMPARE(working.value(0), QStringLiteral("Your answer %1 is wrong.").arg(slipped));
    QCOMPARE(working.value(1), QStringLiteral("Your answer takes i² as +1, but i² = -1."));
    QVERIFY(working.contains(QStringLiteral("Steps:")));
    QCOMPARE(working.constLast(), QStringLiteral("Result: ") + answer);
    // Heard on Next, where the keyboard went: the answer's signs and numbers in words, no
    // symbol a voice would skip.
    const QString heard = Description(window_->btNext);
    QVERIFY2(heard.startsWith(QStringLiteral("Wrong. The answer is ")), qPrintable(heard));
    // The spoken answer sets the unit apart from its number as a word of its own, and the full
    // stop shows that it ends the sentence.
    QVERIFY2(heard.contains(QStringLiteral(" i.")), qPrintable(heard));
    QVERIFY2(!heard.contains(QChar(0x2212)), qPrintable(heard));
    QVERIFY2(heard.endsWith(QStringLiteral("Your answer takes i² as +1, but i² = -1.")), qPrintable(heard));
    // The working in words is the text's description, its steps included.
    QVERIFY2(Description(window_->txWorking).contains(QStringLiteral("Result: ")),
             qPrintable(Description(window_->txWorking)));
    QVERIFY(!Description(window_->txWorking).contains(QChar(0x2212)));
    // The plane marks both factors, the result and the answer typed.
    QList<velmora::PlanePoint::Mark> marks;
    for (const velmora::PlanePoint& point : window_->plPlane->Points())
        marks << point.mark;
    using Mark = velmora::PlanePoint::Mark;
    // The lists are compared in order, so the typed answer has to come after the exercise's own
    // points.
    QCOMPARE(marks, (QList<Mark>{Mark::Operand, Mark::Operand, Mark::Result, Mark::Answer}));
}

void PracticeWindowTest::summaryCountsEachSkillAtTheEnd()
{
    Open();
    const PracticeSkill& subtract = Skill("cartesian.subtract");
    window_->StartSet({{&subtract, 1}});
    // Taken before any answer, because the set grows while it is being worked through.
    const int first = window_->Set()->Length();
    // Right; right after a hint; wrong by the sign slip; the rest skipped.
    QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
    // The first Return checks the answer and moves the focus to Next; the second presses Next.
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    window_->btHint->click();
    QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    QTest::keyClicks(window_->edAnswer, SlipAnswer(window_->Set()->Current(), SlipKind::SubtrahendImaginarySignKept));
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    // Next without a check skips the exercise. The button goes disabled at the end of the set,
    // which ends the loop.
    while (window_->btNext->isEnabled())
        window_->btNext->click();

    QVERIFY(window_->Set()->Finished());
    // Grown by what came back, each left in its turn: the two missed and one showing the slip.
    const int length = window_->Set()->Length();
    QCOMPARE(length, first + 3);
    QVERIFY(window_->tbSummary->isVisible());
    // At the end the table is shown and the plane hidden.
    QVERIFY(!window_->plPlane->isVisible());
    QCOMPARE(window_->tbSummary->rowCount(), 1);
    const auto cell = [this](int column) { return window_->tbSummary->item(0, column)->text(); };
    QCOMPARE(cell(0), QStringLiteral("Subtraction"));
    QCOMPARE(cell(1), QStringLiteral("1"));
    QCOMPARE(cell(2), QStringLiteral("1"));
    QCOMPARE(cell(3), QStringLiteral("1"));
    // Each exercise falls into one of four columns, so these add up to the length. With 10
    // exercises at the start the set grows to 13: 1 right, 1 with a hint, 1 wrong and 10 skipped.
    QCOMPARE(cell(4), DecimalText(length - 3));
    QVERIFY2(cell(5).endsWith(QStringLiteral("subtract both parts. (1 times)")), qPrintable(cell(5)));
    // An answer that was right after a hint counts as right here, though the table keeps it in a
    // column of its own.
    QCOMPARE(window_->edVerdict->text(), QStringLiteral("2 of %1 right.").arg(DecimalText(length)));
    // The review: a heading and a line an exercise.
    QCOMPARE(window_->txWorking->toPlainText().split(u'\n').size(), length + 1);
    // The keyboard is on Practise, which carries the summary in words and starts another set.
    QCOMPARE(QApplication::focusWidget(), window_->btStart);
    QVERIFY2(
        Description(window_->btStart).contains(QStringLiteral("Subtraction: 1 right, 1 right with a hint, 1 wrong")),
        qPrintable(Description(window_->btStart)));
}

void PracticeWindowTest::skillsAreOneTreeNamedForAScreenReader()
{
    Open();
    QTreeWidget* tree = window_->tvSkills;
    QCOMPARE(tree->topLevelItemCount(), 1);
    // The tree has three levels: the unit, its families, and the skills of each family.
    QTreeWidgetItem* unit = tree->topLevelItem(0);
    QCOMPARE(unit->childCount(), static_cast<int>(PracticeFamilies().size()));
    int skills = 0;
    for (int f = 0; f < unit->childCount(); ++f)
        skills += unit->child(f)->childCount();
    QCOMPARE(skills, static_cast<int>(WholeUnit().size()));
    QTreeWidgetItem* add = unit->child(0)->child(0);
    QCOMPARE(add->text(0), QStringLiteral("Addition"));
    QCOMPARE(add->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("Addition, level 1 of 4"));

    // A level chosen for a skill names the item anew and sets its exercises.
    tree->setCurrentItem(add);
    // The level can be chosen only while a skill's item is current; for a family's item the box is
    // disabled, as checked further down.
    QVERIFY(window_->sbLevel->isEnabled());
    QCOMPARE(window_->sbLevel->maximum(), 4);
    window_->sbLevel->setValue(3);
    QCOMPARE(add->text(1), QStringLiteral("3 of 4"));
    QCOMPARE(add->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("Addition, level 3 of 4"));
    window_->btStart->click();
    // Compares addresses: the exercise points at the same skill object that FindPracticeSkill
    // hands out.
    QCOMPARE(window_->Set()->Current().skill, &Skill("cartesian.add"));
    QCOMPARE(window_->Set()->Current().level, 3);
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    // A family's item practises its skills, each once.
    tree->setCurrentItem(unit->child(0));
    QVERIFY(!window_->sbLevel->isEnabled());
    window_->btStart->click();
    QCOMPARE(window_->Set()->Length(), unit->child(0)->childCount());
}

void PracticeWindowTest::sameSeedGivesTheSameExercises()
{
    QStringList first;
    Open(2026);
    // Both runs make the same moves, Next without an answer, so the seed is all that decides
    // whether the texts agree.
    for (int i = 0; i < 4; ++i) {
        first << window_->laExercise->text();
        window_->btNext->click();
    }
    Open(2026);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window_->laExercise->text(), first[i]);
        window_->btNext->click();
    }
}

void PracticeWindowTest::germanWindowSpeaksGerman()
{
    // A regional language falls back on its base language: de-DE is asked for and de is installed.
    // This comes before Open so that the window is built with the German texts.
    QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {QStringLiteral("de-DE")}), QStringLiteral("de"));
    Open();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Training"));
    QVERIFY(window_->laProgress->text().startsWith(QStringLiteral("Aufgabe 1 von ")));
    QCOMPARE(window_->tvSkills->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("Addition"));
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    QTest::keyClicks(window_->edAnswer, QStringLiteral("3+4j"));
    PressKey(Qt::Key_Return);
    QCOMPARE(window_->edVerdict->text(), QStringLiteral("„j“ an Stelle 4: schreib die imaginäre Einheit als i."));
    // A refused answer stays in the field, so it has to be cleared or the new text would be added
    // to it.
    window_->edAnswer->clear();
    // Readable but far from the exercise's numbers, so it is wrong whichever exercise the seed has
    // given.
    QTest::keyClicks(window_->edAnswer, QStringLiteral("1000+1000i"));
    PressKey(Qt::Key_Return);
    // Only the opening is compared, because the answer itself depends on the exercise.
    QVERIFY2(window_->edVerdict->text().startsWith(QStringLiteral("Falsch. Die Antwort ist ")),
             qPrintable(window_->edVerdict->text()));
    QVERIFY2(Description(window_->btNext).startsWith(QStringLiteral("Falsch. Die Antwort ist ")),
             qPrintable(Description(window_->btNext)));
}

void PracticeWindowTest::darkPaletteKeepsTheTextReadable()
{
    // Set before Open, so the window is built under the dark palette.
    QApplication::setPalette(DarkPalette());
    Open();
    window_->StartSet({{&Skill("cartesian.multiply"), 1}});
    // A wrong answer fills both the verdict and the working, which would otherwise have no text to
    // measure.
    QTest::keyClicks(window_->edAnswer, QStringLiteral("1000+1000i"));
    PressKey(Qt::Key_Return);
    // WCAG's AA for text: 4.5:1 at the least.
    for (QWidget* control : std::initializer_list<QWidget*>{window_->laExercise, window_->edAnswer, window_->edVerdict,
                                                            window_->txWorking->viewport()}) {
        // By WCAG's formula white on this palette's Window is about 12:1 and on its Base about
        // 14:1. A value under 4.5 therefore points to a colour that doesn't come from those pairs.
        // The working is measured on its viewport, where a text edit draws its text, without frame
        // or scroll bars.
        const double contrast = PaintedContrast(control);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(control->objectName() + QStringLiteral(": ")
                            + QString::fromStdString(std::to_string(contrast))));
    }
}

// Every family's figure reaches the plane whole: its points, segments, circles, arcs and
// polygons, on the figure's own extent.
void PracticeWindowTest::planeDrawsTheSkillsFigure()
{
    Open();
    for (const SkillChoice& choice : WholeUnit()) {
        window_->StartSet({choice});
        const PracticeExercise& exercise = window_->Set()->Current();
        // The expected figure comes straight from the skill, to be compared with the one the
        // window's plane holds.
        const PlaneFigure figure = exercise.skill->Plane(exercise);
        QTest::keyClicks(window_->edAnswer, QStringLiteral("1000"));
        PressKey(Qt::Key_Return);
        const QString id = QString::fromLatin1(exercise.skill->Id().data(),
                                               static_cast<qsizetype>(exercise.skill->Id().size()));
        const PlaneFigure& drawn = window_->plPlane->Figure();
        // The exercise's own points; the typed answer, 1000 far off, only as the edge's arrow.
        qsizetype own = 0;
        // The comparison adds 1 for each point that isn't the typed answer's mark.
        for (const velmora::PlanePoint& point : window_->plPlane->Points())
            own += point.mark != velmora::PlanePoint::Mark::Answer;
        QVERIFY2(static_cast<std::size_t>(own) == figure.points.size(), qPrintable(id));
        QVERIFY2(drawn.segments.size() == figure.segments.size(), qPrintable(id));
        QVERIFY2(drawn.circles.size() == figure.circles.size(), qPrintable(id));
        QVERIFY2(drawn.arcs.size() == figure.arcs.size(), qPrintable(id));
        QVERIFY2(drawn.polygons.size() == figure.polygons.size(), qPrintable(id));
        QVERIFY2(window_->plPlane->Reach() == figure.extent, qPrintable(id));
        // A typed answer read as a number, beyond the figure's extent, is an arrow at the edge,
        // whichever family read it.
        const CheckResult typed = exercise.Check("1000");
        // An arrow is expected only if the text was read as a number and the point 1000+0i falls
        // outside the figure. Both checks below compare with this value, so an arrow where none
        // belongs fails as well as a missing one.
        const bool far = !typed.reading.numbers.empty() && WithTypedAnswer(figure, {1000.0, 0.0}).edgeArrow.has_value();
        QVERIFY2(drawn.edgeArrow.has_value() == far, qPrintable(id));
        QVERIFY2((window_->plPlane->Beyond().size() == 1) == far, qPrintable(id));
    }
}

void PracticeWindowTest::everyCaptionFitsInEveryLanguageAndFontSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    // The empty entry stands for English, which needs no catalogue. Each entry gets three sizes,
    // so two catalogue files would make nine rows.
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
void PracticeWindowTest::everyCaptionFitsInEveryLanguageAndFontSize()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    const QFont font = QApplication::font();
    QFont large = font;
    // The font is changed before Open, so that the window is built and first laid out at this
    // size.
    large.setPointSize(points);
    QApplication::setFont(large);
    if (!language.isEmpty())
        QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {language}), language);
    Open();
    QApplication::setFont(font);
    // The summary's table and the verdict are the longest texts of a set.
    window_->StartSet({{&Skill("cartesian.quadratic"), 1}});
    QTest::keyClicks(window_->edAnswer, QStringLiteral("1000"));
    PressKey(Qt::Key_Return);
    // The layout follows new texts once the events of the change are through.
    QCoreApplication::processEvents();
    // A caption drawn in a font other than its button's own would mean that it had been fitted
    // into too little room.
    for (TButton* button : window_->findChildren<TButton*>())
        QVERIFY2(button->CaptionFont() == button->font(),
                 qPrintable(button->objectName() + QStringLiteral(": ") + button->text()));
    // A label that wraps can take more lines instead of more width, and an empty one has nothing
    // to cut off, so both are left out.
    for (QLabel* label : window_->findChildren<QLabel*>())
        if (!label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    // Within the screen, where a pupil can reach all of it.
    QVERIFY2(window_->screen()->availableGeometry().contains(window_->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(DecimalText(window_->width()), DecimalText(window_->height()))));
    // Guards the other direction: the window must not be smaller than its layout needs.
    QVERIFY(window_->width() >= window_->minimumSizeHint().width());
    QVERIFY(window_->height() >= window_->minimumSizeHint().height());
}

// The include below has to come after the class: a Q_OBJECT class defined in a .cpp gets its
// generated code from this .moc, which needs the full definition before it.
VELMORA_TEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
