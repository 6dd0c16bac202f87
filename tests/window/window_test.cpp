/*
 * Checks the program's main window, reached through the global Form1, against its stored layout
 * and its expected behaviour. The application is initialised once; after that a fresh form is
 * created before each test function or data row and deleted after it, so changes made by one row
 * do not reach the next. Small helpers find a control by name and read its caption and colours,
 * next to the colours it would have untouched. Tests of focus and typing first show the window and
 * wait until it is active, while the layout tests mostly read the form before it is shown.
 */
#include "application_test_main.h"
#include "controls.h"
#include "dorvane_u1.h"
#include "tapplication.h"
#include "tcolor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace velmora;

namespace {

// Looks among the window's own children, by object name, and gives null for an unknown name.
QWidget* Control(const QString& name) { return Form1->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly); }

// Labels and buttons are tried first, and check boxes count as buttons. Whatever remains must be a
// line edit, because the last cast is used without a check.
QString Caption(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return qobject_cast<QLineEdit*>(control)->text();
}

// Asks the control itself which palette role its text uses, so the same helper serves labels,
// buttons and edits.
QColor TextColor(QWidget* control) { return control->palette().color(QPalette::Active, control->foregroundRole()); }

// Uses the application's palette for this class of control and not the control's own, so a colour
// set on the control shows up as a difference from this one.
QColor NormalTextColor(QWidget* control)
{
    return QApplication::palette(control).color(QPalette::Active, control->foregroundRole());
}

QColor BackgroundColor(QWidget* control)
{
    return control->palette().color(QPalette::Active, control->backgroundRole());
}

// Pairs with BackgroundColor as NormalTextColor does with TextColor: same role, but without
// anything set on the control itself.
QColor NormalBackgroundColor(QWidget* control)
{
    return QApplication::palette(control).color(QPalette::Active, control->backgroundRole());
}

// A control as the stored layout leaves it: its class, its place among the window's children
// and what it shows. A field a row leaves out has the value most controls have.
struct StoredControl {
    // The full C++ class name with its namespace, as the meta object reports it. The rows fill
    // these fields with designated initialisers, which must follow the order of declaration, so
    // moving a field breaks them.
    QString kind{};
    // Index among the window's direct children, which is the order of their creation and not their
    // place on the screen.
    int order = 0;
    QRect geometry{};
    QString caption{};
    int pixelSize = 0; // 0: the window's font
    bool bold = false;
    bool underline = false;
    bool enabled = true;
    // Compared for line edits alone, just as checked is compared for check boxes alone; elsewhere
    // the value has no effect.
    bool readOnly = false;
    bool checked = false;
    Qt::FocusPolicy focusPolicy = Qt::NoFocus;
    QColor textColor{}; // invalid: the control's normal colour
    // The name that assistive technology reads out. For the edits, which start empty, it is the
    // only text that tells them apart.
    QString accessibleName{};
};

// A widget has the keyboard focus only while its window is active, and the native window handle
// exists only after showing. Tests that need either call this first.
void ShowActive()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

} // namespace

// Lets the struct travel through the test data table, which stores values by meta type. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(StoredControl)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAsStored_data();
    void controlsAsStored();
    void windowAsStored();
    void controlsKeepTheirPlaceWhenTheWindowIsResized();
    void applicationIconIsMainIcon();

    void firstFocusGoesToTheFirstTabStop();
    void tabReachesOnlyStartAndSolve_data();
    void tabReachesOnlyStartAndSolve();
    void onlyTheAnswerTakesTyping_data();
    void onlyTheAnswerTakesTyping();

    void formCreateLeavesTheStartState();
    void resetAllReturnsToTheStartState();
    void closingTheMainFormEndsRun_data();
    void closingTheMainFormEndsRun();
};

void WindowTest::initTestCase()
{
    // With this set, a missing stored layout makes CreateForm throw instead of handing the tests
    // an empty window.
    RequireDerivedFormResource = true;
    Application->Initialize();
}

// Runs before each data row as well, so a row may freely change the form.
void WindowTest::init() { Application->CreateForm(Form1); }

void WindowTest::cleanup()
{
    // Deleting the form also gives up its place as main form, so the one that the next init
    // creates can take it. The pointer is cleared so that it does not refer to a deleted form in
    // between.
    delete Form1;
    Form1 = nullptr;
}

void WindowTest::controlsAsStored_data()
{
    // The row's tag doubles as the control's object name, so the struct does not repeat it and a
    // renamed tag makes the row fail.
    QTest::addColumn<StoredControl>("stored");

    const QString label = QStringLiteral("QLabel");
    const QString checkBox = QStringLiteral("QCheckBox");
    const QString button = QStringLiteral("velmora::TButton");
    const QString edit = QStringLiteral("QLineEdit");
    const QString title = QStringLiteral("Complex numbers basic operations.");
    // A raw string, because the text contains quotation marks. Of the two closing brackets at its
    // end, the first belongs to the text.
    const QString hint = QStringLiteral(
        R"(Please, enter result as "a+bi" resp. "a-bi" (with 3 significant decimal digits))");

    QTest::newRow("StaticText1") << StoredControl{.kind = label,
                                                  .order = 0,
                                                  .geometry = {9, 8, 351, 33},
                                                  .caption = title,
                                                  .pixelSize = 20,
                                                  .bold = true,
                                                  .focusPolicy = Qt::NoFocus,
                                                  .accessibleName = title};
    // Not bold although the window's font is. Children inherit the window's font, so the stored
    // layout has to switch the weight off here, as it does for the check boxes and edOperation.
    QTest::newRow("Label1") << StoredControl{.kind = label,
                                             .order = 1,
                                             .geometry = {9, 48, 80, 23},
                                             .caption = "Operators:",
                                             .pixelSize = 17,
                                             .underline = true,
                                             .focusPolicy = Qt::NoFocus,
                                             .accessibleName = "Operators:"};
    // The four check boxes start checked and take the focus by click, which keeps them out of the
    // Tab order.
    QTest::newRow("cbAddition") << StoredControl{.kind = checkBox,
                                                 .order = 2,
                                                 .geometry = {9, 80, 89, 27},
                                                 .caption = "Addition",
                                                 .pixelSize = 17,
                                                 .checked = true,
                                                 .focusPolicy = Qt::ClickFocus,
                                                 .accessibleName = "Addition"};
    QTest::newRow("cbSubtraction") << StoredControl{.kind = checkBox,
                                                    .order = 3,
                                                    .geometry = {149, 80, 112, 27},
                                                    .caption = "Subtraction",
                                                    .pixelSize = 17,
                                                    .checked = true,
                                                    .focusPolicy = Qt::ClickFocus,
                                                    .accessibleName = "Subtraction"};
    QTest::newRow("cbMultiplication") << StoredControl{.kind = checkBox,
                                                       .order = 4,
                                                       .geometry = {312, 80, 128, 27},
                                                       .caption = "Multiplication",
                                                       .pixelSize = 17,
                                                       .checked = true,
                                                       .focusPolicy = Qt::ClickFocus,
                                                       .accessibleName = "Multiplication"};
    QTest::newRow("cbDivision") << StoredControl{.kind = checkBox,
                                                 .order = 5,
                                                 .geometry = {491, 80, 83, 27},
                                                 .caption = "Division",
                                                 .pixelSize = 17,
                                                 .checked = true,
                                                 .focusPolicy = Qt::ClickFocus,
                                                 .accessibleName = "Division"};
    // No pixel size is given, so the button is expected to keep the window's font size. Start and
    // Solve are the two controls with strong focus, which makes them the Tab stops.
    QTest::newRow("btStart") << StoredControl{.kind = button,
                                              .order = 6,
                                              .geometry = {9, 256, 85, 35},
                                              .caption = "Start",
                                              .bold = true,
                                              .focusPolicy = Qt::StrongFocus,
                                              .accessibleName = "Start"};
    QTest::newRow("btSolve") << StoredControl{.kind = button,
                                              .order = 7,
                                              .geometry = {120, 256, 85, 35},
                                              .caption = "Solve",
                                              .bold = true,
                                              .enabled = false,
                                              .focusPolicy = Qt::StrongFocus,
                                              .accessibleName = "Solve"};
    // Disabled at the start, like Solve, but it stays outside the Tab order even once it is
    // enabled.
    QTest::newRow("btReset") << StoredControl{.kind = button,
                                              .order = 8,
                                              .geometry = {232, 256, 85, 35},
                                              .caption = "Eval/Reset",
                                              .bold = true,
                                              .enabled = false,
                                              .focusPolicy = Qt::ClickFocus,
                                              .accessibleName = "Eval/Reset"};
    QTest::newRow("btQuit") << StoredControl{.kind = button,
                                             .order = 9,
                                             .geometry = {489, 256, 85, 35},
                                             .caption = "Quit",
                                             .bold = true,
                                             .focusPolicy = Qt::ClickFocus,
                                             .accessibleName = "Quit"};
    // The caption is left out, so the field must be empty in a new window.
    QTest::newRow("edQuestion") << StoredControl{.kind = edit,
                                                 .order = 10,
                                                 .geometry = {168, 160, 264, 31},
                                                 .pixelSize = 17,
                                                 .bold = true,
                                                 .readOnly = true,
                                                 .focusPolicy = Qt::ClickFocus,
                                                 .accessibleName = "Exercise"};
    // The one edit that is not read-only. Its right edge is 440 + 134 = 574, in line with the
    // evaluation field below it (9 + 565) and the Quit button (489 + 85).
    QTest::newRow("edAnswer") << StoredControl{.kind = edit,
                                               .order = 11,
                                               .geometry = {440, 160, 134, 31},
                                               .pixelSize = 17,
                                               .bold = true,
                                               .focusPolicy = Qt::ClickFocus,
                                               .accessibleName = "Your answer"};
    QTest::newRow("edEvaluation") << StoredControl{.kind = edit,
                                                   .order = 12,
                                                   .geometry = {9, 200, 565, 31},
                                                   .pixelSize = 17,
                                                   .bold = true,
                                                   .readOnly = true,
                                                   .focusPolicy = Qt::ClickFocus,
                                                   .accessibleName = "Evaluation"};
    QTest::newRow("edOperation") << StoredControl{.kind = edit,
                                                  .order = 13,
                                                  .geometry = {10, 160, 150, 31},
                                                  .pixelSize = 17,
                                                  .readOnly = true,
                                                  .focusPolicy = Qt::ClickFocus,
                                                  .accessibleName = "Exercise number"};
    // Last among the children, though it stands above the edits on screen. It is the only row with
    // a text colour of its own.
    QTest::newRow("StaticText2") << StoredControl{.kind = label,
                                                  .order = 14,
                                                  .geometry = {9, 120, 565, 21},
                                                  .caption = hint,
                                                  .pixelSize = 15,
                                                  .bold = true,
                                                  .focusPolicy = Qt::NoFocus,
                                                  .textColor = QColor(255, 0, 255),
                                                  .accessibleName = hint};
}

void WindowTest::controlsAsStored()
{
    QFETCH(StoredControl, stored);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QList<QWidget*> children = Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The rows use the orders 0 to 14. The count catches a control added without a row and keeps
    // the index below within range.
    QCOMPARE(children.size(), 15);
    QWidget* control = children.at(stored.order);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), stored.kind);

    QCOMPARE(control->geometry(), stored.geometry);
    QCOMPARE(Caption(control), stored.caption);
    if (stored.pixelSize == 0) {
        // A font sized in pixels reports a point size of -1. Equal point sizes therefore show that
        // the control was given no pixel size of its own.
        QCOMPARE(control->font().pointSizeF(), QApplication::font().pointSizeF());
    } else {
        QCOMPARE(control->font().pixelSize(), stored.pixelSize);
    }
    QCOMPARE(control->font().family(), QApplication::font().family());
    QCOMPARE(control->font().bold(), stored.bold);
    QCOMPARE(control->font().underline(), stored.underline);
    QCOMPARE(control->isEnabled(), stored.enabled);
    // The cast yields null for other controls, so the stored value is ignored for them.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(lineEdit->isReadOnly(), stored.readOnly);
    if (auto* box = qobject_cast<QCheckBox*>(control))
        QCOMPARE(box->isChecked(), stored.checked);
    QCOMPARE(control->focusPolicy(), stored.focusPolicy);
    // An invalid colour in the row stands for the normal one, so a control that is coloured
    // without its row saying so fails here.
    QCOMPARE(TextColor(control), stored.textColor.isValid() ? stored.textColor : NormalTextColor(control));
    // No row has a background of its own, so a colour set on any control by mistake is caught.
    QCOMPARE(BackgroundColor(control), NormalBackgroundColor(control));
    QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), stored.accessibleName);

    // Nothing that the control shows is cut off (an edit's width hint is no measure of its text).
    if (!qobject_cast<QLineEdit*>(control))
        QVERIFY(control->sizeHint().width() <= control->width());
    // Applies to the edits too: only their width is exempt above, since a line of text still needs
    // its full height.
    QVERIFY(control->sizeHint().height() <= control->height());
}

void WindowTest::windowAsStored()
{
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Velmora"));
    // Before the window is shown no frame is known, so geometry() has the stored corner. Once
    // shown, geometry() leaves the frame out, which is why pos() is compared further down.
    QCOMPARE(Form1->geometry(), QRect(238, 149, 582, 297));
    QVERIFY(Form1->font().bold());

    const Qt::WindowFlags flags = Form1->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A window of fixed size has equal minimum and maximum sizes. This one has no maximise button
    // but can still be resized.
    QVERIFY(Form1->minimumSize() != Form1->maximumSize());

    // In a dialog a default button is pressed by Return even while another control has the focus,
    // so none of the buttons may be one.
    for (QPushButton* button : Form1->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));

    // Shown, the window's frame stands at the stored place, its client area has the stored size.
    ShowActive();
    QCOMPARE(Form1->pos(), QPoint(238, 149));
    QCOMPARE(Form1->size(), QSize(582, 297));
}

void WindowTest::controlsKeepTheirPlaceWhenTheWindowIsResized()
{
    // The places are noted before the window is shown, so a move caused by showing it would be
    // noticed as well.
    const QList<QWidget*> controls = Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QRect> stored;
    for (QWidget* control : controls)
        stored.append(control->geometry());
    ShowActive();

    // One size larger than stored, one that cuts through the controls, whose edges reach x = 574
    // and y = 291, and then the stored size again.
    for (const QSize size : {QSize(800, 500), QSize(300, 150), QSize(582, 297)}) {
        Form1->resize(size);
        // The window system may carry out a resize later, so the size is awaited before the
        // controls are compared.
        QTRY_COMPARE(Form1->size(), size);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls.at(i)->geometry(), stored.at(i));
    }
}

void WindowTest::applicationIconIsMainIcon()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // Each size must be in the icon itself; one that is merely scaled from another is not listed
    // as available.
    for (const int size : {16, 32, 48, 64})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    // Equal cache keys mean that both refer to the same icon, not just to similar pictures.
    QCOMPARE(Form1->windowIcon().cacheKey(), icon.cacheKey());
}

void WindowTest::firstFocusGoesToTheFirstTabStop()
{
    ShowActive();
    // Start is the seventh child, but the labels before it take no focus and the check boxes take
    // it only by click. The focus arrives with the window's activation, hence the wait.
    QTRY_COMPARE(QApplication::focusWidget(), Form1->btStart);
}

void WindowTest::tabReachesOnlyStartAndSolve_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("solveEnabled");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");

    QTest::newRow("Start to Solve") << "btStart" << true << false << "btSolve";
    QTest::newRow("Solve to Start") << "btSolve" << true << false << "btStart";
    QTest::newRow("Start back to Solve") << "btStart" << true << true << "btSolve";
    // With Solve disabled, Start is the only stop left, so Tab comes round to where it began.
    QTest::newRow("Start to itself without Solve") << "btStart" << false << false << "btStart";
    // The answer field behaves as if it stood between Start and Solve: forward leads to Solve,
    // backward to Start. Its place as child 11, behind both buttons, would give the opposite.
    QTest::newRow("answer to Solve") << "edAnswer" << true << false << "btSolve";
    QTest::newRow("answer back to Start") << "edAnswer" << true << true << "btStart";
    QTest::newRow("answer to Start without Solve") << "edAnswer" << false << false << "btStart";
    // From these controls Tab must lead to Start even though Solve is enabled too.
    for (const char* name : {"btReset", "btQuit", "cbAddition", "cbSubtraction", "cbMultiplication", "cbDivision",
                             "edOperation", "edQuestion", "edEvaluation"})
        QTest::addRow("%s to Start", name) << name << true << false << "btStart";
}

void WindowTest::tabReachesOnlyStartAndSolve()
{
    QFETCH(QString, from);
    QFETCH(bool, solveEnabled);
    QFETCH(bool, backwards);
    QFETCH(QString, to);

    Form1->btSolve->setEnabled(solveEnabled);
    // A disabled control cannot take the focus, and one row starts from this button.
    Form1->btReset->setEnabled(true);
    ShowActive();
    // Most of the starting points take the focus only by click, so Tab could not bring the test
    // there.
    SetFocus(Control(from));
    QTRY_COMPARE(QApplication::focusWidget(), Control(from));

    // Going backwards is sent as Backtab with Shift held, the way Qt reports Shift+Tab. The key
    // goes to the window, so the focus widget handles it as in normal use.
    QTest::keyClick(Form1->windowHandle(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Control(to));
}

void WindowTest::onlyTheAnswerTakesTyping_data()
{
    // The same keys are typed into each of the four edits; the second column holds what must be
    // left in the field afterwards.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shown");

    QTest::newRow("edOperation") << "edOperation"
                                 << "";
    QTest::newRow("edQuestion") << "edQuestion"
                                << "";
    QTest::newRow("edEvaluation") << "edEvaluation"
                                  << "";
    QTest::newRow("edAnswer") << "edAnswer"
                              << "3.5-2i";
}

void WindowTest::onlyTheAnswerTakesTyping()
{
    QFETCH(QString, edit);
    QFETCH(QString, shown);

    ShowActive();
    auto* lineEdit = qobject_cast<QLineEdit*>(Control(edit));
    SetFocus(lineEdit);
    // The read-only edits must accept the focus as well. An empty field afterwards then means that
    // the typing was refused, not that it went elsewhere.
    QTRY_VERIFY(lineEdit->hasFocus());
    QTest::keyClicks(lineEdit, QStringLiteral("3.5-2i"));
    QCOMPARE(lineEdit->text(), shown);
}

void WindowTest::formCreateLeavesTheStartState()
{
    // The form made by init has to be the main form each time, which requires that the previous
    // one gave up that role when it was deleted.
    QCOMPARE(Application->MainForm(), Form1);
    QCOMPARE(Form1->OpCount, 0);
    QCOMPARE(Form1->QuestionCount, 0);
    QCOMPARE(Form1->CorrectCount, 0);
    QVERIFY(Form1->Question.empty());
    QCOMPARE(Form1->Solution.re, 0.0);
    QCOMPARE(Form1->Solution.im, 0.0);
    // A value-initialised set of slots is the expected content before any drill has started.
    QCOMPARE(Form1->Ops, (OperatorSlots{}));
    QCOMPARE(Form1->btStart->text(), QStringLiteral("Start"));
    for (QLineEdit* edit : {Form1->edOperation, Form1->edQuestion, Form1->edAnswer, Form1->edEvaluation})
        QVERIFY(edit->text().isEmpty());
}

void WindowTest::resetAllReturnsToTheStartState()
{
    ShowActive();
    // From here on the window is moved away from its start state, so that a value which is already
    // right afterwards cannot hide a missing reset.
    for (QLineEdit* edit : {Form1->edOperation, Form1->edQuestion, Form1->edAnswer, Form1->edEvaluation})
        edit->setText(QStringLiteral("text"));
    SetFontColor(Form1->edEvaluation, clRed);
    // Both colours are changed, but the reset is expected to undo the text colour and leave the
    // background yellow.
    SetColor(Form1->edEvaluation, clYellow);
    for (QCheckBox* box : {Form1->cbAddition, Form1->cbSubtraction, Form1->cbMultiplication, Form1->cbDivision})
        box->setEnabled(false);
    Form1->cbSubtraction->setChecked(false);
    Form1->btStart->setText(QStringLiteral("Next"));
    Form1->btSolve->setEnabled(true);
    Form1->btReset->setEnabled(true);
    SetFocus(Form1->edAnswer);
    QTRY_VERIFY(Form1->edAnswer->hasFocus());
    Form1->QuestionCount = 7;
    Form1->CorrectCount = 3;
    Form1->OpCount = 2;
    // Two operators and two blanks, to go with the OpCount of 2.
    Form1->Ops = {'-', ':', ' ', ' '};
    Form1->Question = "(1+i) + (2-i)";
    Form1->Solution = {3.0, 0.0};

    // The two counters handed over are the form's own members. They go in as 7 and 3 and must come
    // back as 0, while OpCount, which is not passed, keeps its 2.
    ResetAll(Form1->QuestionCount, Form1->CorrectCount);

    for (QLineEdit* edit : {Form1->edOperation, Form1->edQuestion, Form1->edAnswer, Form1->edEvaluation})
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QCOMPARE(TextColor(Form1->edEvaluation), NormalTextColor(Form1->edEvaluation));
    for (QCheckBox* box : {Form1->cbAddition, Form1->cbSubtraction, Form1->cbMultiplication, Form1->cbDivision})
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    QCOMPARE(Form1->btStart->text(), QStringLiteral("Start"));
    QVERIFY(!Form1->btSolve->isEnabled());
    QVERIFY(!Form1->btReset->isEnabled());
    QCOMPARE(Form1->QuestionCount, 0);
    QCOMPARE(Form1->CorrectCount, 0);

    // What it leaves alone.
    QVERIFY(!Form1->cbSubtraction->isChecked());
    QVERIFY(Form1->cbAddition->isChecked());
    // Still the yellow set above, given as RGB.
    QCOMPARE(BackgroundColor(Form1->edEvaluation), QColor(255, 255, 0));
    QVERIFY(Form1->edAnswer->hasFocus());
    QCOMPARE(Form1->OpCount, 2);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    QCOMPARE(Form1->Ops, (OperatorSlots{'-', ':', ' ', ' '}));
    QCOMPARE(Form1->Question, std::string("(1+i) + (2-i)"));
    QCOMPARE(Form1->Solution.re, 3.0);
}

void WindowTest::closingTheMainFormEndsRun_data()
{
    // The window can be closed by its own button or by the window system, and both ways must end
    // the event loop.
    QTest::addColumn<bool>("byQuitButton");
    QTest::newRow("Quit") << true;
    QTest::newRow("close box") << false;
}

void WindowTest::closingTheMainFormEndsRun()
{
    QFETCH(bool, byQuitButton);

    // Posted now, delivered by the event loop that Run starts.
    QTimer::singleShot(0, Form1, [byQuitButton] {
        // The handle is there only if the form has been shown. This test does not show it, so Run
        // has to do so before the call arrives.
        if (byQuitButton)
            Form1->btQuit->click();
        else
            Form1->windowHandle()->close();
    });
    // Blocks until the event loop ends, so the return itself is the main thing tested here; if
    // closing did not end the loop, the test would hang.
    Application->Run();

    // Closing must hide the form and not delete it, because this line and cleanup still use it.
    QVERIFY(!Form1->isVisible());
}

VELMORA_TEST_MAIN(WindowTest)
#include "window_test.moc"
