#include "application_test_main.h"
#include "argand_plane.h"
#include "catalogue.h"
#include "contrast.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "practice_window.h"
#include "review_csv.h"
#include "scratch_folder.h"
#include "tapplication.h"
#include "translations.h"
#include "working_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <clocale>
#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(velmora::PlanePoint)

using namespace velmora;
using namespace drill;

using Files = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(ScratchFolder::State)

namespace {

// A dark Fusion palette as desktops ship it: light text on dark grounds.
QPalette DarkPalette()
{
    // readableInADarkPalette() compares painted grounds with the Window and Base colours set here,
    // so a change to either must be made there too.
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
    return palette;
}

// Searches Form1's children on each call, so the result is null until F1 has been pressed for the
// first time, and it follows a Form1 that was closed and opened again.
WorkingWindow* Working() { return Form1->findChild<WorkingWindow*>(); }

// The key goes to whichever widget has the focus, as a real one would, so some widget must have
// it. Tests that go back to the drill window have to wait for the focus first.
void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// A child window counts as active while its parent is, so the keyboard tells which one has it.
bool KeyboardIn(QWidget* window)
{
    return QApplication::focusWidget() && QApplication::focusWidget()->window() == window;
}

void OpenWorking()
{
    // A failed QVERIFY leaves just this helper: the failure is recorded, but the calling test runs
    // on.
    PressKey(Qt::Key_F1);
    QVERIFY(Working());
    QTRY_VERIFY(KeyboardIn(Working()));
}

// Escape, and the drill window has the keyboard again: the window system has moved it there.
void CloseWorking()
{
    PressKey(Qt::Key_Escape);
    QTRY_VERIFY(!Working()->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), Form1->windowHandle());
}

void BackToTheDrill()
{
    // Activation may reach the application later than the call, so the focus is polled for. A key
    // pressed before that could still land in the working window.
    Form1->activateWindow();
    QTRY_VERIFY(KeyboardIn(Form1));
}

// Leaves only the operator `box` ticked.
void OnlyOperator(QCheckBox* box)
{
    // One pass both ticks the wanted box and clears the other three, so the state before doesn't
    // matter.
    for (QCheckBox* other : {Form1->cbAddition, Form1->cbSubtraction, Form1->cbMultiplication, Form1->cbDivision})
        other->setChecked(other == box);
}

void Answer(const QString& answer)
{
    // The click puts the focus in the answer field before typing. An exercise must be open, since
    // the text is then handed in with Solve.
    Click(Form1->edAnswer);
    QTest::keyClicks(Form1->edAnswer, answer);
    Click(Form1->btSolve);
}

// The text of a cell, empty where the review has no such row yet.
QString Cell(int row, int column)
{
    const QTableWidgetItem* cell = Working()->tbReview->item(row, column);
    return cell ? cell->text() : QString();
}

// Notes that a control has been painted.
class Painted : public QObject {
public:
    explicit Painted(QWidget* control) : QObject(control) { control->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen = seen || event->type() == QEvent::Paint;
        return false;
    }
};

// The ground of a painted control, the colour most of its inside has, and the colour that
// contrasts most with it: the text's or the drawing's ink at full cover.
std::pair<QColor, QColor> GroundAndInk(QWidget* control)
{
    const QImage image = control->grab().toImage();
    // Counts how many pixels each exact colour has. The outer four pixels on every side are left
    // out, so that a frame or a focus border isn't taken for content.
    QHash<QRgb, int> counts;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > most) {
            most = count.value();
            ground = count.key();
        }
    QColor ink;
    // 1.0 is the contrast of a colour with itself, so the ground can't be chosen as ink. Smoothed
    // edges of letters are blends of ink and ground and contrast less than the full ink, which is
    // why the strongest contrast is sought and not the second most frequent colour. With a single
    // colour in the control, the ink stays an invalid QColor.
    double strongest = 1.0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double contrast = ContrastRatio(QColor::fromRgb(count.key()), QColor::fromRgb(ground));
        if (contrast > strongest) {
            strongest = contrast;
            ink = QColor::fromRgb(count.key());
        }
    }
    return {QColor::fromRgb(ground), ink};
}

// Answers the save dialog and the message boxes that saving brings up, in whatever order they come:
// names `path` in the file dialog, calls `beforeAccepting`, answers the dialog's question whether to
// replace a file with `replace` (the dialog is cancelled once it comes back after a No), and
// closes the message that saving failed. What each box said is kept.
class SaveDialogAnswers : public QObject {
public:
    SaveDialogAnswers(QString path, QMessageBox::StandardButton replace, std::function<void()> beforeAccepting)
        : path_(std::move(path)), replace_(replace), beforeAccepting_(std::move(beforeAccepting))
    {
        connect(&timer_, &QTimer::timeout, this, &SaveDialogAnswers::Answer);
        timer_.start(10);
    }

    QStringList asked; // the file dialog's questions whether to replace a file
    QStringList told;  // the messages after it

private:
    // Each answer is given from the event loop, not from the timer, whose next timeout would
    // wait for the box that the answer brings up to close.
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_)
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (named_) {
                answered_ = modal;
                QTimer::singleShot(0, dialog, &QDialog::reject);
                return;
            }
            // Typed, as selectFile() leaves a name field that has the focus alone. The dialog
            // fills in its first name once it has read its folder, over one typed before: the
            // name is typed until it has stayed a while.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            const QFileInfo file(path_);
            if (dialog->directory() != file.dir() || name->text() != file.fileName()) {
                dialog->setDirectory(file.dir());
                name->setText(file.fileName());
                steady_ = 0;
                return;
            }
            if (++steady_ < 10)
                return;
            answered_ = modal;
            named_ = true;
            beforeAccepting_();
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answered_ = modal;
            const bool question = qobject_cast<QFileDialog*>(box->parentWidget());
            (question ? asked : told) << box->text();
            QTimer::singleShot(0, box->button(question ? replace_ : QMessageBox::Ok), &QAbstractButton::click);
        }
    }

    QString path_;
    QMessageBox::StandardButton replace_;
    std::function<void()> beforeAccepting_;
    bool named_ = false;
    int steady_ = 0;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

} // namespace

class WorkingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyOpensItWithTheFocus_data();
    void keyOpensItWithTheFocus();
    void escapeGivesTheFocusBack_data();
    void escapeGivesTheFocusBack();
    void followsTheDrillWithoutTheFocus();
    void catchesUpAfterTheDrillHasPainted();
    void keptHiddenAndBroughtUpToDateWhenShown();
    void neverShowsAnOpenExercise();
    void reviewHoldsTheDrillAfterEvalReset();
    void slipIsNamed();
    void describesTheLinesBelowTheFirst();
    void copiesTheSelectedRows();
    void savesCsvOnlyThroughTheDialog();
    void savesWholeOrSaysWhyNot_data();
    void savesWholeOrSaysWhyNot();
    void saysWhyNotInTheWindowsLanguage();
    void readableInADarkPalette();
    void planeMarksThePointsWhereTheNumbersSay();
    void planeLabelsStandApart_data();
    void planeLabelsStandApart();
    void closesWithTheDrillWindow();
    void speaksTheWindowsLanguage();
    void headingsReadableInEveryLanguage_data();
    void headingsReadableInEveryLanguage();
    void offersMoreExercisesOfTheShownSkill_data();
    void offersMoreExercisesOfTheShownSkill();

private:
    QPalette light_;
    QFont desktop_;
};

void WorkingWindowTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
    light_ = QApplication::palette();
    desktop_ = QApplication::font();
}

void WorkingWindowTest::init() { OpenWindow(); }

void WorkingWindowTest::cleanup()
{
    CloseWindow();
    QApplication::setPalette(light_);
    QApplication::setFont(desktop_);
}

void WorkingWindowTest::keyOpensItWithTheFocus_data()
{
    QTest::addColumn<bool>("inExercise"); // F1 pressed in the answer field, with an answer typed

    QTest::newRow("from Start") << false;
    QTest::newRow("from the answer field") << true;
}

void WorkingWindowTest::keyOpensItWithTheFocus()
{
    QFETCH(bool, inExercise);

    QVERIFY2(Form1->edEvaluation->toolTip().endsWith(QStringLiteral(" (F1)")),
             qPrintable(Form1->edEvaluation->toolTip()));
    // Made at the first press, not with the drill window.
    QCOMPARE(Working(), nullptr);
    if (inExercise) {
        Click(Form1->btStart);
        QTest::keyClicks(Form1->edAnswer, QStringLiteral("1+2i"));
    }
    OpenWorking();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Working()->txWorking));
    QCOMPARE(QAccessible::queryAccessibleInterface(Working())->role(), QAccessible::Window);
    QCOMPARE(Form1->edAnswer->text(), inExercise ? QStringLiteral("1+2i") : QString());
    // Beside the drill window, clear of it where the screen has room, and inside the screen.
    QVERIFY(Working()->screen()->availableGeometry().contains(Working()->frameGeometry()));
    QVERIFY(!Working()->frameGeometry().intersects(Form1->frameGeometry())
            || Working()->frameGeometry().width() + Form1->frameGeometry().width()
                > Working()->screen()->availableGeometry().width());
    // Tab goes through its parts and stays in it; More exercises only once there is an exercise
    // whose skill it offers.
    QList<QWidget*> expected{Working()->plPlane, Working()->tbReview, Working()->btPractice,
                             Working()->btSave,  Working()->btClose,  Working()->txWorking};
    if (!inExercise)
        expected.removeOne(Working()->btPractice);
    QList<QWidget*> reached;
    while (reached.size() < expected.size()) {
        PressKey(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QCOMPARE(reached, expected);
}

void WorkingWindowTest::escapeGivesTheFocusBack_data()
{
    QTest::addColumn<int>("answered"); // 0 Start state, 1 in the answer, 2 after Solve

    QTest::newRow("Start") << 0;
    QTest::newRow("answer field") << 1;
    QTest::newRow("Next after Solve") << 2;
}

void WorkingWindowTest::escapeGivesTheFocusBack()
{
    QFETCH(int, answered);

    // The states build on each other: 1 starts an exercise, 2 starts one and also solves it.
    // Whether "2" is the right answer plays no part.
    if (answered > 0)
        Click(Form1->btStart);
    if (answered > 1)
        Answer(QStringLiteral("2"));
    // Remembered before F1, as the working window takes the focus on opening and must hand it back
    // to this very widget.
    QWidget* had = QApplication::focusWidget();
    OpenWorking();
    PressKey(Qt::Key_Escape);

    // Escape hides the window and does not destroy it, so Working() can still be asked. Both the
    // hiding and the return of the focus are waited for.
    QTRY_VERIFY(!Working()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), had);
}

void WorkingWindowTest::followsTheDrillWithoutTheFocus()
{
    OpenWorking();
    QCOMPARE(Working()->laExercise->text(), QStringLiteral("No exercise yet"));
    // The user goes back to the drill window; the working window stays open.
    BackToTheDrill();

    Click(Form1->btStart);
    QCOMPARE(QApplication::focusWidget(), Form1->edAnswer);
    // It catches up once the drill window has painted.
    QTRY_VERIFY(Working()->laExercise->text().startsWith(QStringLiteral("Exercise 1: ")));
    Answer(WrongAnswer(Form1->Solution));
    QCOMPARE(QApplication::focusWidget(), Form1->btStart);
    QVERIFY(Working()->isVisible());
    QTRY_VERIFY(Working()->txWorking->toPlainText().contains(QStringLiteral("Steps:")));
    QCOMPARE(Cell(0, 4), QStringLiteral("wrong"));

    Click(Form1->btStart);
    QCOMPARE(QApplication::focusWidget(), Form1->edAnswer);
    QTRY_VERIFY(Working()->laExercise->text().startsWith(QStringLiteral("Exercise 2: ")));
    Click(Form1->btReset);
    QVERIFY(KeyboardIn(Form1));
    // The review, its last row current, the exercise left unsolved now with its working.
    QTRY_COMPARE(Cell(1, 4), QStringLiteral("skipped"));
    QCOMPARE(Working()->tbReview->currentRow(), 1);
    QVERIFY(Working()->txWorking->toPlainText().contains(QStringLiteral("Steps:")));
}

// The drill's verdict reaches the screen first, as fast as with no working window; the
// working window follows it.
void WorkingWindowTest::catchesUpAfterTheDrillHasPainted()
{
    Click(Form1->btStart);
    OpenWorking();
    BackToTheDrill();
    QTRY_VERIFY(Working()->txWorking->toPlainText().contains(QStringLiteral("still open to be solved")));

    Painted verdictPainted(Form1->edEvaluation);
    bool paintedBeforeWorking = false;
    int changes = 0;
    connect(Working()->txWorking, &QTextEdit::textChanged, &verdictPainted, [&] {
        paintedBeforeWorking = verdictPainted.seen;
        ++changes;
    });
    Answer(WrongAnswer(Form1->Solution));
    QTRY_VERIFY(Working()->txWorking->toPlainText().contains(QStringLiteral("Steps:")));
    QVERIFY(paintedBeforeWorking);
    QCOMPARE(Cell(0, 4), QStringLiteral("wrong"));

    // The changes of one pass are caught up at once: Next and Eval/Reset in a row set the
    // working once, to the drill as it ends.
    changes = 0;
    Form1->btStartClick();
    Form1->btResetClick();
    QTRY_COMPARE(Cell(1, 4), QStringLiteral("skipped"));
    QCOMPARE(changes, 1);
}

void WorkingWindowTest::keptHiddenAndBroughtUpToDateWhenShown()
{
    OpenWorking();
    const QPointer<WorkingWindow> working = Working();
    const WId native = working->winId();
    CloseWorking();

    // Closed, it does no work: two exercises pass, a new drill begins, and its review is left
    // as it was, with nothing in it.
    Click(Form1->btStart);
    Answer(WrongAnswer(Form1->Solution));
    Click(Form1->btStart);
    QCOMPARE(working->tbReview->rowCount(), 0);
    QCOMPARE(working->laExercise->text(), QStringLiteral("No exercise yet"));

    OpenWorking();
    // The same window, its native window kept, now showing the whole drill.
    QCOMPARE(Working(), working.data());
    QCOMPARE(working->winId(), native);
    QCOMPARE(working->tbReview->rowCount(), 2);
    QCOMPARE(Cell(0, 4), QStringLiteral("wrong"));
    QCOMPARE(Cell(1, 4), QStringLiteral("open"));
    QVERIFY(working->laExercise->text().startsWith(QStringLiteral("Exercise 2: ")));

    // A drill ended and another begun while it is closed: no row of the last one is left.
    CloseWorking();
    Click(Form1->btReset);
    Click(Form1->btStart);
    OpenWorking();
    QCOMPARE(working->tbReview->rowCount(), 1);
    QCOMPARE(Cell(0, 4), QStringLiteral("open"));
    QVERIFY(working->laExercise->text().startsWith(QStringLiteral("Exercise 1: ")));
}

void WorkingWindowTest::neverShowsAnOpenExercise()
{
    Click(Form1->btStart);
    const Complex solution = Form1->Solution;
    OpenWorking();

    const QString open = Working()->txWorking->toPlainText();
    QVERIFY(open.contains(QStringLiteral("still open to be solved")));
    QVERIFY(!open.contains(QLatin1Char('=')));
    QCOMPARE(Cell(0, 3), QStringLiteral("still open"));
    QCOMPARE(Cell(0, 4), QStringLiteral("open"));
    QCOMPARE(Working()->plPlane->Points().size(), 2); // the operands alone
    // Made current, its row still says nothing more.
    Working()->tbReview->setCurrentCell(0, 1);
    QCOMPARE(Working()->txWorking->toPlainText(), open);

    // Left by Next, it shows whole.
    BackToTheDrill();
    Click(Form1->btStart);
    QTRY_COMPARE(Cell(0, 3), RightAnswer(solution));
    QCOMPARE(Cell(0, 4), QStringLiteral("skipped"));
    Working()->tbReview->setCurrentCell(0, 1);
    QVERIFY(
        Working()->txWorking->toPlainText().contains(QStringLiteral("To three decimals: ") + RightAnswer(solution)));
    QVERIFY(Working()->txWorking->toPlainText().contains(QStringLiteral("You moved on without solving it.")));
    QCOMPARE(Working()->plPlane->Points().size(), 3); // and the result
}

void WorkingWindowTest::reviewHoldsTheDrillAfterEvalReset()
{
    // Right, wrong, not a number, skipped; the window opened only after Eval/Reset.
    QList<Complex> solutions;
    const QStringList answers{QString(), QString(), QStringLiteral("x"), QString()};
    for (int exercise = 0; exercise < 4; ++exercise) {
        Click(Form1->btStart);
        solutions << Form1->Solution;
        if (exercise == 0)
            Answer(RightAnswer(Form1->Solution));
        else if (exercise == 1)
            Answer(WrongAnswer(Form1->Solution));
        else if (exercise == 2)
            Answer(answers[2]);
    }
    Click(Form1->btReset);
    OpenWorking();

    QCOMPARE(Working()->tbReview->rowCount(), 4);
    const QStringList verdicts{"right", "wrong", "wrong", "skipped"};
    const QStringList read{RightAnswer(solutions[0]), WrongAnswer(solutions[1]), "0", ""};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(Cell(row, 0), QString::fromLatin1(QByteArray::number(row + 1)));
        QVERIFY(Cell(row, 1).contains(QLatin1Char('(')));
        QCOMPARE(Cell(row, 2), read[row]);
        QCOMPARE(Cell(row, 3), RightAnswer(solutions[row]));
        QCOMPARE(Cell(row, 4), verdicts[row]);
    }
    Working()->tbReview->setCurrentCell(2, 0);
    const QString working = Working()->txWorking->toPlainText();
    QVERIFY(working.contains(QStringLiteral("Real part: not a number, read as 0")));
    QVERIFY(working.contains(QStringLiteral("Imaginary part: nothing written, read as 0")));
    // Not read as a number: the plane has no point for it.
    QCOMPARE(Working()->plPlane->Points().size(), 3);

    // A new drill forgets the last one.
    BackToTheDrill();
    Click(Form1->btStart);
    QTRY_COMPARE(Working()->tbReview->rowCount(), 1);
}

void WorkingWindowTest::headingsReadableInEveryLanguage_data()
{
    QTest::addColumn<int>("points"); // 0: the desktop's font
    QTest::addColumn<QString>("language");
    QStringList languages{QStringLiteral("en")};
    for (const QString& file : catalogue::Files())
        languages << catalogue::LanguageOf(file);
    for (const int points : {0, 16})
        for (const QString& language : languages)
            QTest::addRow("%s at %d pt", qPrintable(language), points) << points << language;
}

// Every heading of the review can be read whole, on one line or broken between words, at the
// width the window opens with beside the drill window and narrowed by the user as far as it
// goes; its tooltip and its name for a screen reader are the heading whole.
void WorkingWindowTest::headingsReadableInEveryLanguage()
{
    QFETCH(int, points);
    QFETCH(QString, language);
    CloseWindow();
    const auto restore = qScopeGuard([] { InstallTranslations(QStringLiteral(":/i18n/velmora"), {}); });
    QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {language}),
             language == QStringLiteral("en") ? QString() : language);
    if (points > 0) {
        QFont font = desktop_;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    OpenWindow();
    // A row whose slip is the widest text of the review.
    Click(Form1->btStart);
    while (Rounded(Form1->Solution).im == 0)
        Click(Form1->btStart);
    const Complex rounded = Rounded(Form1->Solution);
    Answer(Text({rounded.re, -rounded.im}));
    OpenWorking();
    ReviewTable* review = Working()->tbReview;
    QTRY_VERIFY(review->rowCount() > 0 && !review->item(review->rowCount() - 1, 5)->text().isEmpty());

    const QStringList sources{"No.", "Exercise", "Your answer, as read", "Correct result", "Verdict", "Slip"};
    QStringList headings;
    for (const QString& source : sources)
        headings << QCoreApplication::translate("velmora::WorkingWindow", qPrintable(source));
    QCOMPARE(review->Headings(), headings);

    QHeaderView* header = review->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // As the header paints a heading over a selected cell.
    QFont font = header->font();
    font.setBold(header->highlightSections());
    const QFontMetrics metrics(font);
    for (const int narrowed : {0, 1}) {
        if (narrowed)
            Working()->resize(Working()->minimumSizeHint().width(), Working()->height());
        QTRY_VERIFY(!narrowed || Working()->width() == Working()->minimumSizeHint().width());
        QVERIFY(Working()->screen()->availableGeometry().contains(Working()->frameGeometry()));
        int columns = 0;
        for (int column = 0; column < review->columnCount(); ++column) {
            const QTableWidgetItem* item = review->horizontalHeaderItem(column);
            const QString what = language + u' ' + headings[column]
                + (narrowed ? QStringLiteral(" narrowed") : QString());
            QCOMPARE(QString(item->text()).replace(u'\n', u' '), headings[column]);
            QCOMPARE(item->toolTip(), headings[column]);
            QCOMPARE(item->data(Qt::AccessibleTextRole).toString(), headings[column]);
            const QStringList lines = item->text().split(u'\n');
            for (const QString& line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) + 2 * margin <= header->sectionSize(column),
                         qPrintable(what + u'|' + line));
            QVERIFY2(header->height() >= lines.size() * metrics.height(), qPrintable(what));
            columns += header->sectionSize(column);
        }
        // Every column on view, none beyond the table's edge.
        QVERIFY(columns <= review->viewport()->width());
    }
}

void WorkingWindowTest::offersMoreExercisesOfTheShownSkill_data()
{
    QTest::addColumn<QString>("box"); // the only operator ticked, by its name: the window is made at init
    QTest::addColumn<QString>("skill");
    QTest::newRow("a sum") << QStringLiteral("cbAddition") << QStringLiteral("cartesian.add");
    QTest::newRow("a quotient") << QStringLiteral("cbDivision") << QStringLiteral("cartesian.divide");
}

// The drill's exercise's operation is a skill of Practice, whose window opens with a set of it.
void WorkingWindowTest::offersMoreExercisesOfTheShownSkill()
{
    QFETCH(QString, box);
    QFETCH(QString, skill);
    OnlyOperator(Form1->findChild<QCheckBox*>(box));
    Click(Form1->btStart);
    Answer(WrongAnswer(Form1->Solution));
    OpenWorking();
    QVERIFY(Working()->btPractice->isEnabled());
    Click(Working()->btPractice);
    auto* practice = Form1->findChild<PracticeWindow*>();
    QVERIFY(practice);
    QVERIFY(practice->isWindow());
    const std::string_view id = practice->Set()->Current().skill->Id();
    QCOMPARE(QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())), skill);
    QCOMPARE(practice->Set()->Length(), practice::kSingleSkillSetLength);
    QTRY_VERIFY(KeyboardIn(practice));
    QCOMPARE(QApplication::focusWidget(), practice->edAnswer);
    // Escape closes it, as it closes the Working window.
    PressKey(Qt::Key_Escape);
    QTRY_VERIFY(!Form1->findChild<PracticeWindow*>());
}

void WorkingWindowTest::slipIsNamed()
{
    // The conjugate of the result is a slip of every operation, wherever the result is not real.
    Click(Form1->btStart);
    // A result whose imaginary part rounds to 0 is its own conjugate, so the answer would be
    // right. Such exercises are passed over, each leaving a skipped row, which is why the answered
    // one is looked up as the last row.
    while (Rounded(Form1->Solution).im == 0)
        Click(Form1->btStart);
    const Complex rounded = Rounded(Form1->Solution);
    // The sign is turned on the rounded result, so 3-2i is answered with 3+2i. The real part then
    // matches to all three decimals and the slip lies in the imaginary part alone.
    Answer(Text({rounded.re, -rounded.im}));
    OpenWorking();

    const QString slip = QStringLiteral(
        "Your answer is the conjugate of the result: its imaginary part has the wrong sign.");
    const int last = Working()->tbReview->rowCount() - 1;
    QCOMPARE(Cell(last, 5), slip);
    // Said first, after the verdict.
    QCOMPARE(Working()->txWorking->toPlainText().section(QLatin1Char('\n'), 1, 1), slip);
    // Three decimals each, compared part by part.
    QVERIFY(Working()->txWorking->toPlainText().contains(QStringLiteral(". Right.\n")));
    // The real part is judged right and the imaginary part wrong, so both verdicts have to occur
    // in the same working.
    QVERIFY(Working()->txWorking->toPlainText().contains(QStringLiteral(". Wrong.\n")));
}

void WorkingWindowTest::describesTheLinesBelowTheFirst()
{
    // A screen reader given the focus in the working says its name, the exercise; its first
    // line, the verdict; and its description, the slip. The steps follow line by line.
    Click(Form1->btStart);
    while (Rounded(Form1->Solution).im == 0)
        Click(Form1->btStart);
    const Complex rounded = Rounded(Form1->Solution);
    Answer(Text({rounded.re, -rounded.im}));
    OpenWorking();
    SpokenTextEdit* text = Working()->txWorking;
    QVERIFY2(text->accessibleName().startsWith(QStringLiteral("Working of exercise 1, ")),
             qPrintable(text->accessibleName()));
    QCOMPARE(text->accessibleDescription(),
             QStringLiteral("Your answer is the conjugate of the result, its imaginary part has the wrong sign."));
    // A spoken line for each line shown, and the caret's line the same in both.
    const QStringList shown = text->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(text->SpokenLines().size(), shown.size());
    QAccessibleTextInterface* accessible = QAccessible::queryAccessibleInterface(text)->textInterface();
    QVERIFY(accessible);
    QCOMPARE(accessible->text(0, accessible->characterCount()), text->SpokenText());
    QTextCursor cursor = text->textCursor();
    const auto steps = static_cast<int>(shown.indexOf(QStringLiteral("Steps:")));
    cursor.setPosition(text->document()->findBlockByNumber(steps).position());
    text->setTextCursor(cursor);
    int start = 0, end = 0;
    QCOMPARE(accessible->textAtOffset(accessible->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
             QStringLiteral("Steps,"));

    // An open exercise's one line leaves nothing of the last working in it.
    BackToTheDrill();
    Click(Form1->btStart);
    QTRY_VERIFY(text->toPlainText().contains(QStringLiteral("still open to be solved")));
    QCOMPARE(text->accessibleDescription(), QString());
}

void WorkingWindowTest::copiesTheSelectedRows()
{
    // Three Starts leave the first two exercises skipped and the third open, which then gets the
    // answer "1".
    for (int exercise = 0; exercise < 3; ++exercise)
        Click(Form1->btStart);
    Answer(QStringLiteral("1"));
    OpenWorking();
    ReviewTable* review = Working()->tbReview;
    review->setFocus();
    review->clearSelection();
    review->selectRow(0);
    // Select adds row 2 without clearing row 0, so the selection has a gap. Row 1 must not be in
    // the copied text.
    review->setCurrentCell(2, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QTest::keyClick(review, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList lines = copied.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3); // two rows and the empty rest after the last line end
    QCOMPARE(lines[0], QStringList({"1", Cell(0, 1), "", Cell(0, 3), "skipped", ""}).join(QLatin1Char('\t')));
    // Verdict and slip are taken from the table, since what "1" amounts to depends on the
    // exercise.
    QCOMPARE(lines[1], QStringList({"3", Cell(2, 1), "1", Cell(2, 3), Cell(2, 4), Cell(2, 5)}).join(QLatin1Char('\t')));
    QCOMPARE(lines[2], QString());
}

void WorkingWindowTest::savesCsvOnlyThroughTheDialog()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("review.csv"));
    Click(Form1->btStart);
    // Typed with a decimal comma, the answer is expected as 1.5 in the file, where a comma
    // separates the fields.
    Answer(QStringLiteral("1,5"));
    OpenWorking();
    QVERIFY(QDir(folder.path()).isEmpty());

    // The dialog names the file; cancelled, nothing is written.
    for (const bool accept : {false, true}) {
        // Queued before the click on Save, because that click doesn't come back until the dialog
        // is closed. The timer fires inside the dialog's own event loop and waits there until the
        // dialog is the active modal widget.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog, so it is called through
            // the base class; being virtual, it still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();
        });
        Click(Working()->btSave);
        // The first pass cancels and must leave no file, the second accepts and must leave one. In
        // the other order the file would already exist when the cancelling is checked.
        QCOMPARE(QFile::exists(path), accept);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The third heading has a comma of its own and is therefore quoted. The cells are put in as
    // they are, so they must hold nothing that needs quoting.
    const QByteArray expected = "No.,Exercise,\"Your answer, as read\",Correct result,Verdict,Slip\r\n1,"
        + Cell(0, 1).toUtf8() + ",1.5," + Cell(0, 3).toUtf8() + ',' + Cell(0, 4).toUtf8() + ',' + Cell(0, 5).toUtf8()
        + "\r\n";
    QCOMPARE(file.readAll(), expected);
}

void WorkingWindowTest::savesWholeOrSaysWhyNot_data()
{
    using State = ScratchFolder::State;
    QTest::addColumn<State>("state");
    QTest::addColumn<Files>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QMessageBox::StandardButton>("replace"); // NoButton: no file to replace
    QTest::addColumn<QString>("written");                     // the file the review is in, if any
    QTest::addColumn<bool>("failed");

    const QByteArray pupils = "No.,Exercise\r\n1,(1+i) + (2-i)\r\n";
    const auto none = QMessageBox::NoButton;
    // Yes to replacing the pupil's file on a disk that cannot take the new one: the old one stays.
    QTest::newRow("full disk") << State::Full << Files{{"review.csv", pupils}} << "review.csv" << QMessageBox::Yes
                               << QString() << true;
    QTest::newRow("read-only folder, a file replaced")
        << State::ReadOnly << Files{{"review.csv", pupils}} << "review.csv" << QMessageBox::Yes << QString() << true;
    QTest::newRow("read-only folder, a new file")
        << State::ReadOnly << Files{} << "review.csv" << none << QString() << true;
    QTest::newRow("missing folder") << State::Missing << Files{} << "review.csv" << none << QString() << true;
    // The CSV filter's suffix is added, and the question asked of the name written.
    QTest::newRow("a name without a suffix") << State::Writable << Files{} << "review" << none << "review.csv" << false;
    QTest::newRow("a name without a suffix, its CSV replaced")
        << State::Writable << Files{{"review.csv", pupils}, {"review", pupils}} << "review" << QMessageBox::Yes
        << "review.csv" << false;
    QTest::newRow("a name without a suffix, its CSV kept")
        << State::Writable << Files{{"review.csv", pupils}} << "review" << QMessageBox::No << QString() << false;
    QTest::newRow("another suffix kept") << State::Writable << Files{} << "review.txt" << none << "review.txt" << false;
}

void WorkingWindowTest::savesWholeOrSaysWhyNot()
{
    QFETCH(ScratchFolder::State, state);
    QFETCH(Files, before);
    QFETCH(QString, name);
    QFETCH(QMessageBox::StandardButton, replace);
    QFETCH(QString, written);
    QFETCH(bool, failed);

    ScratchFolder folder(state, before);
    if (!folder.Skip().isEmpty())
        QSKIP(qPrintable(folder.Skip()));
    const QStringList names = folder.Names();
    Click(Form1->btStart);
    Answer(QStringLiteral("1"));
    OpenWorking();
    const QByteArray review = ReviewCsv(Working()->tbReview->Headings(), Working()->tbReview->Rows(false));

    // A folder that goes while the dialog is open, as a removable disk pulled out.
    const bool missing = state == ScratchFolder::State::Missing;
    if (missing)
        QVERIFY(QDir().mkpath(folder.Path()));
    SaveDialogAnswers answers(folder.FilePath(name), replace, [&] {
        if (missing)
            QDir(folder.Path()).removeRecursively();
    });
    Click(Working()->btSave);

    const QString target = folder.FilePath(written.isEmpty() ? QStringLiteral("review.csv") : written);
    if (replace == QMessageBox::NoButton)
        QCOMPARE(answers.asked, QStringList());
    else
        QCOMPARE(answers.asked,
                 QStringList{QFileInfo(target).fileName() + " already exists.\nDo you want to replace it?"});
    const QString why = QStringLiteral("The review could not be written to %1: %2.")
                            .arg(QDir::toNativeSeparators(folder.FilePath(name)), folder.Reason());
    QCOMPARE(answers.told, failed ? QStringList{why} : QStringList());
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        if (file.key() != written)
            QCOMPARE(folder.Content(file.key()), std::optional<QByteArray>(file.value()));
    QStringList after = names;
    if (!written.isEmpty()) {
        QCOMPARE(folder.Content(written), std::optional<QByteArray>(review));
        after << written;
        after.removeDuplicates();
        after.sort();
    }
    QCOMPARE(folder.Names(), after);
}

void WorkingWindowTest::saysWhyNotInTheWindowsLanguage()
{
    // The system's reasons in German need a German locale, which a CI machine seldom has made.
    QTemporaryDir locales;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {"-i", "de_DE", "-f", "UTF-8", locales.filePath(QStringLiteral("de_DE.UTF-8"))});
    if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit
        || localedef.exitCode() != 0)
        QSKIP("localedef cannot make a German locale here");
    ScratchFolder folder(ScratchFolder::State::Full, {{"review.csv", "No.\r\n"}});
    if (!folder.Skip().isEmpty())
        QSKIP(qPrintable(folder.Skip()));
    const QHash<QString, QString> german{
        {"No space left on device", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
        {"File too large", "Datei zu groß"}};
    QVERIFY(german.contains(folder.Reason()));

    const QByteArray locale = std::setlocale(LC_ALL, nullptr);
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_ALL, locale.constData());
        qunsetenv("LOCPATH");
        InstallTranslations(QStringLiteral(":/i18n/velmora"), {QStringLiteral("C")});
    });
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    CloseWindow();
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {QStringLiteral("de-DE")});
    OpenWindow();
    Click(Form1->btStart);
    Answer(QStringLiteral("1"));
    OpenWorking();

    SaveDialogAnswers answers(folder.FilePath(QStringLiteral("review.csv")), QMessageBox::Yes, [] {});
    Click(Working()->btSave);
    QCOMPARE(answers.told,
             QStringList{QStringLiteral("Die Übersicht konnte nicht nach %1 geschrieben werden: %2.")
                             .arg(folder.FilePath(QStringLiteral("review.csv")), german.value(folder.Reason()))});
    QCOMPARE(folder.Content(QStringLiteral("review.csv")), std::optional<QByteArray>("No.\r\n"));
}

void WorkingWindowTest::readableInADarkPalette()
{
    // The drill window is already open and changes its colours now; the working window is made
    // afterwards, under the dark palette.
    QApplication::setPalette(DarkPalette());
    OnlyOperator(Form1->cbMultiplication);
    Click(Form1->btStart);
    Answer(WrongAnswer(Form1->Solution));
    OpenWorking();

    // The text is painted on the viewport of txWorking, so that is grabbed and not the frame
    // around it.
    for (QWidget* part : {static_cast<QWidget*>(Working()->txWorking->viewport()),
                          static_cast<QWidget*>(Working()->plPlane), static_cast<QWidget*>(Working()->laExercise)}) {
        const auto [ground, ink] = GroundAndInk(part);
        // The exercise label lies on the window's own ground, while the text and the plane have
        // the Base colour behind them.
        QCOMPARE(ground, part == Working()->laExercise ? QColor(0x35, 0x35, 0x35) : QColor(0x2a, 0x2a, 0x2a));
        QVERIFY2(ContrastRatio(ink, ground) >= 4.5,
                 qPrintable(part->objectName() + u' ' + ink.name() + QStringLiteral(" on ") + ground.name()));
    }
}

void WorkingWindowTest::planeMarksThePointsWhereTheNumbersSay()
{
    ArgandPlane plane;
    plane.resize(240, 240);
    plane.SetPoints({{"z₁", {3, -1}, PlanePoint::Mark::Operand},
                     {"z₂", {-2, 5}, PlanePoint::Mark::Operand},
                     {"result", {-1, 17}, PlanePoint::Mark::Result},
                     {"yours", {-1, -15}, PlanePoint::Mark::Answer},
                     {"left out", {qInf(), 0}, PlanePoint::Mark::Answer},
                     // No scale that held it would show the others.
                     {"far out", {1e12, 0}, PlanePoint::Mark::Answer}});
    QCOMPARE(plane.Reach(), 20.0);
    QCOMPARE(plane.Points().size(), 4);
    const QImage image = plane.grab().toImage();
    const QColor ink = plane.palette().color(QPalette::Text);
    const QColor highlight = plane.palette().color(QPalette::Highlight);

    // The axes are the row and the column with the most ink; their ends are the reach.
    int axisRow = 0, axisColumn = 0, most = 0, mostInColumn = 0;
    for (int y = 0; y < image.height(); ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == ink;
        if (count > most) {
            most = count;
            axisRow = y;
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += QColor(image.pixel(x, y)) == ink;
        if (count > mostInColumn) {
            mostInColumn = count;
            axisColumn = x;
        }
    }
    int top = 0;
    while (QColor(image.pixel(axisColumn, top)) != ink)
        ++top;
    const double unit = (axisRow - top) / 20.0; // pixels per 1
    const auto at = [&](double re, double im) {
        return QColor(image.pixel(qRound(axisColumn + re * unit), qRound(axisRow - im * unit)));
    };
    QCOMPARE(at(-1, 17), highlight);                            // the result, filled
    QCOMPARE(at(-1, -15), ink);                                 // the answer's cross
    QCOMPARE(at(3, -1), plane.palette().color(QPalette::Base)); // an operand's ring is hollow
    QVERIFY2(plane.accessibleDescription().contains(
                 QStringLiteral("result is minus 1 plus 17 i, real part minus 1, imaginary part 17.")),
             qPrintable(plane.accessibleDescription()));
    QVERIFY(plane.accessibleDescription().contains(
        QStringLiteral("z 2 is minus 2 plus 5 i, real part minus 2, imaginary part 5.")));
}

void WorkingWindowTest::planeLabelsStandApart_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QList<PlanePoint>>("points");
    QTest::addColumn<int>("beyond");
    const QList<PlanePoint> close{{"z₁", {-9, -20}, PlanePoint::Mark::Operand},
                                  {"z₂", {-2, -10}, PlanePoint::Mark::Operand},
                                  {"result", {2.096, -0.481}, PlanePoint::Mark::Result},
                                  {"your answer", {4.5, 2}, PlanePoint::Mark::Answer}};
    // An answer a slip of a factor out, as "500" for a result near 5, is no point to scale.
    const QList<PlanePoint> farOff{{"z₁", {3, -1}, PlanePoint::Mark::Operand},
                                   {"z₂", {-2, 5}, PlanePoint::Mark::Operand},
                                   {"result", {-1, 17}, PlanePoint::Mark::Result},
                                   {"your answer", {500, -300}, PlanePoint::Mark::Answer}};
    // Marks side by side, each label looking for a corner of its own.
    const QList<PlanePoint> crowded{{"z₁", {1, 1}, PlanePoint::Mark::Operand},
                                    {"z₂", {1, 2}, PlanePoint::Mark::Operand},
                                    {"result", {2, 1}, PlanePoint::Mark::Result},
                                    {"your answer", {2, 2}, PlanePoint::Mark::Answer}};
    for (const int size : {9, 16}) {
        const QByteArray at = " at " + QByteArray::number(size) + " pt";
        QTest::newRow("points near the origin" + at) << size << close << 0;
        QTest::newRow("a far-off answer" + at) << size << farOff << 1;
        QTest::newRow("crowded marks" + at) << size << crowded << 0;
    }
}

void WorkingWindowTest::planeLabelsStandApart()
{
    QFETCH(int, pointSize);
    QFETCH(QList<PlanePoint>, points);
    QFETCH(int, beyond);
    ArgandPlane plane;
    QFont font = plane.font();
    font.setPointSize(pointSize);
    plane.setFont(font);
    // Wider than high, as the Working window lays it out.
    plane.resize(2 * plane.sizeHint().width(), plane.sizeHint().height());
    plane.SetPoints(points);

    QCOMPARE(plane.Beyond().size(), beyond);
    QCOMPARE(plane.Points().size() + plane.Beyond().size(), points.size());
    const QList<QRectF> labels = plane.LabelBoxes();
    QCOMPARE(labels.size(), points.size());
    for (qsizetype at = 0; at < labels.size(); ++at) {
        QVERIFY2(QRectF(plane.rect()).contains(labels[at]), qPrintable(QString::number(at)));
        QVERIFY2(!labels[at].intersects(plane.RealAxis()), qPrintable(QString::number(at)));
        QVERIFY2(!labels[at].intersects(plane.ImaginaryAxis()), qPrintable(QString::number(at)));
        for (qsizetype other = at + 1; other < labels.size(); ++other)
            QVERIFY2(!labels[at].intersects(labels[other]), qPrintable(QStringLiteral("%1 %2").arg(at).arg(other)));
    }
    for (const PlanePoint& point : plane.Points())
        QVERIFY(QRectF(plane.rect()).contains(plane.PositionOf(point.value)));
    // An arrow's tip on the edge of the plot, the axes' ends, in the answer's direction.
    const QPointF origin(plane.ImaginaryAxis().center().x(), plane.RealAxis().center().y());
    const qreal half = plane.RealAxis().width() / 2.0;
    for (const QPointF& tip : plane.ArrowTips()) {
        QCOMPARE(std::max(std::fabs(tip.x() - origin.x()), std::fabs(tip.y() - origin.y())), half);
        QVERIFY(tip.x() > origin.x() && tip.y() > origin.y());
    }
    // The scale is the exercise's own: the far-off answer does not shrink the operands.
    QVERIFY(plane.Reach() <= 20.0);
}

void WorkingWindowTest::closesWithTheDrillWindow()
{
    OpenWorking();
    // Fetched before the close and asked afterwards: closing Form1 has to take the window off the
    // screen too.
    QPointer<WorkingWindow> working = Working();
    Form1->close();
    QVERIFY(!working->isVisible());
}

void WorkingWindowTest::speaksTheWindowsLanguage()
{
    CloseWindow();
    QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {QStringLiteral("de-DE")}), QStringLiteral("de"));
    OpenWindow();
    OnlyOperator(Form1->cbDivision);
    Click(Form1->btStart);
    Answer(QStringLiteral("x"));
    OpenWorking();
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {QStringLiteral("C")});

    QCOMPARE(Working()->windowTitle(), QStringLiteral("Lösungsweg"));
    QVERIFY(Working()->laExercise->text().startsWith(QStringLiteral("Aufgabe 1: ")));
    const QString working = Working()->txWorking->toPlainText();
    QVERIFY2(working.contains(QStringLiteral("Realteil: keine Zahl, als 0 gelesen")), qPrintable(working));
    QVERIFY(working.contains(QStringLiteral("Als exakte Brüche: ")));
    QCOMPARE(Working()->tbReview->Headings().at(4), QStringLiteral("Urteil"));
    QCOMPARE(Cell(0, 4), QStringLiteral("falsch"));
    // Numbers keep their point.
    QVERIFY(!Cell(0, 3).contains(QLatin1Char(',')));
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file and not in a header.
VELMORA_TEST_MAIN(WorkingWindowTest)
#include "working_window_test.moc"
