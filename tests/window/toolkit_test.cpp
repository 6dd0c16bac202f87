/*
 * Tests control colours, focus, button keys, message boxes and form creation on real Qt widgets.
 * The control tests put widgets into a bare window, act on them through SetColor, SetFontColor or
 * SetFocus, and read back the palette, the painted pixels or the focus. The form tests go through
 * Application->CreateForm, with one form class that logs the steps of its own making and another
 * that has no stored layout. Windows are handed to one owning list; the cleanup after each test or
 * data row empties it and resets the message answer and the layout requirement, which are global.
 */
#include "application_test_main.h"
#include "controls.h"
#include "formwithoutlayout.h"
#include "messagedlg.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tcolor.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace velmora;

// A form whose stored layout holds two labels with pixel font heights, one of them too narrow
// for its caption. At each step of its making it notes whether the reference that CreateForm
// was given already pointed to it.
class TRecordingForm : public TForm {
    Q_OBJECT

public:
    TRecordingForm();
    // Works on a form passed in, not on this. The order test expects it to run after the
    // constructor and before the created signal.
    static void LoadStoredLayout(TRecordingForm& form);

    // Shared by all forms of this class and only ever appended to, so a test that compares the
    // whole list has to clear it first.
    static inline QStringList steps;
};

// The reference the tests pass to CreateForm. It has to be a global so that the form's own code
// can look at it while the form is still being made.
TRecordingForm* RecordingForm = nullptr;

namespace {

// Compares the global reference with the object being made, so each entry records both the step
// and the state of the reference at that moment, for example "layout (reference set)".
QString Step(const char* name, const TRecordingForm* self)
{
    return QLatin1String(name)
        + (RecordingForm == self ? QLatin1String(" (reference set)") : QLatin1String(" (reference not set)"));
}

} // namespace

// Inside the constructor the new expression has not yet returned, so a plain assignment of its
// result would still leave the reference unset here. The entry reads "reference set" only if
// CreateForm stored the address beforehand.
TRecordingForm::TRecordingForm() { steps.push_back(Step("constructor", this)); }

void TRecordingForm::LoadStoredLayout(TRecordingForm& form)
{
    steps.push_back(Step("layout", &form));
    auto* caption = new QLabel(QStringLiteral("Stored caption"), &form);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setGeometry(10, 10, 300, 40);
    // This is a dynamic property and leaves the label's font as it is. The 23 pixels that a later
    // test finds in the font must therefore be applied by whoever reads the property after this
    // function.
    caption->setProperty("fontPixelSize", 23);

    auto* squeezed = new QLabel(QStringLiteral("A caption drawn for a narrower face"), &form);
    squeezed->setObjectName(QStringLiteral("squeezed"));
    squeezed->setProperty("fontPixelSize", 23);
    // A copy of the font at the size the label will get later. Measuring with the label's present
    // font would give a width unrelated to the 23 pixel text.
    QFont font = squeezed->font();
    font.setPixelSize(23);
    // Nine tenths of the text's natural width, so the caption cannot fit unless its letters move
    // closer. A text of 350 pixels gets a label of 350 * 9 / 10 = 315. The multiplication has to
    // come first, since 9 / 10 alone is 0 in integers.
    squeezed->setGeometry(10, 50, QFontMetrics(font).horizontalAdvance(squeezed->text()) * 9 / 10, 40);

    // Connected while the layout loads, so the step is logged only if the signal is emitted after
    // that. With the form as context the connection ends when the form is destroyed.
    QObject::connect(&form, &TForm::created, &form, [&form] { steps.push_back(Step("created", &form)); });
}

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void colorsOfControls_data();
    void colorsOfControls();
    void setFocusReachesControlsThatTabSkips_data();
    void setFocusReachesControlsThatTabSkips();
    void focusedButtonIsPressedBySpaceAndEnter_data();
    void focusedButtonIsPressedBySpaceAndEnter();
    void returnInAnEditPressesNoButton();

    void messageDlgBuildsTheBoxItShows();
    void messageDlgShowsARealModalBoxWithoutAnAnswer();

    void createFormSetsTheReferenceBeforeConstruction();
    void createFormAppliesStoredFontHeightsAndTightensCaptions();
    void createFormRefusesAFormWithoutLayout();
    void createFormMakesAnEmptyFormWhenLayoutsAreNotRequired();
    void firstFormCreatedIsTheMainForm();

private:
    // Owns the top-level windows; their child controls go with them. A test that fails halfway
    // returns early, and cleanup still deletes what was put here.
    std::vector<std::unique_ptr<QWidget>> windows_;
};

namespace {

// Renders the control without needing it on screen. The centre comes from the image's own size, so
// it also holds on a scaled display; at scale 1 a 200 by 31 control is read at (100, 15).
QColor ColorAtCentre(QWidget* control)
{
    const QImage image = control->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Asks for an exact match in at least one pixel. Blended edge pixels do not count, so a text must
// contain some solid area to be found.
bool ShowsColor(QWidget* control, const QColor& color)
{
    const QImage image = control->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

// Puts a control of `kind` into `window`.
QWidget* MakeControl(QWidget* window, const QString& kind)
{
    QWidget* control = nullptr;
    if (kind == QLatin1String("line edit") || kind == QLatin1String("read-only line edit")) {
        auto* edit = new QLineEdit(window);
        edit->setReadOnly(kind == QLatin1String("read-only line edit"));
        control = edit;
    } else if (kind == QLatin1String("label")) {
        control = new QLabel(window);
    } else if (kind == QLatin1String("check box")) {
        control = new QCheckBox(QStringLiteral("Addition"), window);
    } else {
        // Any kind not named above ends up here, so a misspelt kind silently yields a button.
        control = new TButton(window);
        static_cast<TButton*>(control)->setText(QStringLiteral("Start"));
    }
    // The control ends at y = 10 + 31 = 41, which leaves room for the second control that some
    // tests place at y = 50.
    control->setGeometry(10, 10, 200, 31);
    return control;
}

} // namespace

void ToolkitTest::cleanup()
{
    // The answer a test installs captures that test's local variables by reference, so it must not
    // stay installed once the test has returned.
    SetMessageDlgAnswer({});
    windows_.clear();
    // One test turns this on. Left on, it would make CreateForm throw in the tests that create
    // forms without a layout.
    RequireDerivedFormResource = false;
}

void ToolkitTest::colorsOfControls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("background");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QColor>("shown");
    // The palette entry the setter is expected to change. It differs by control: an edit is
    // checked on Base and Text, a label on Window and WindowText.
    QTest::addColumn<QPalette::ColorRole>("role");

    // The expected colours are spelled out as RGB values instead of being converted from the
    // TColor constants, so a wrong conversion shows up as a mismatch.
    const QColor red(255, 0, 0), lime(0, 255, 0), yellow(255, 255, 0), fuchsia(255, 0, 255);
    QTest::newRow("edit background red") << "line edit" << true << clRed << red << QPalette::Base;
    QTest::newRow("edit background lime") << "line edit" << true << clLime << lime << QPalette::Base;
    QTest::newRow("read-only edit background yellow")
        << "read-only line edit" << true << clYellow << yellow << QPalette::Base;
    QTest::newRow("read-only edit text red") << "read-only line edit" << false << clRed << red << QPalette::Text;
    QTest::newRow("edit text lime") << "line edit" << false << clLime << lime << QPalette::Text;
    QTest::newRow("label background yellow") << "label" << true << clYellow << yellow << QPalette::Window;
    QTest::newRow("label text fuchsia") << "label" << false << clFuchsia << fuchsia << QPalette::WindowText;
}

void ToolkitTest::colorsOfControls()
{
    QFETCH(QString, kind);
    QFETCH(bool, background);
    QFETCH(TColor, color);
    QFETCH(QColor, shown);
    QFETCH(QPalette::ColorRole, role);

    // This refers to an element of the vector, so adding a second window while it is in use could
    // leave it dangling.
    auto& window = windows_.emplace_back(std::make_unique<QWidget>());
    QWidget* control = MakeControl(window.get(), kind);
    // A solid block shows the text colour unblended by anti-aliasing.
    if (!background) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(QStringLiteral("\u2588\u2588\u2588"));
        else
            static_cast<QLabel*>(control)->setText(QStringLiteral("\u2588\u2588\u2588"));
    }
    // Taken from the application's palette for this class of control. The check below makes sure
    // the test colour differs from it; otherwise a setter that did nothing could pass.
    const QColor normal = QApplication::palette(control).color(QPalette::Active, role);
    QVERIFY(normal != shown);

    // Both functions have the same signature, so one pointer serves for setting the colour and for
    // undoing it with clDefault.
    const auto setter = background ? &SetColor : &SetFontColor;
    setter(control, color);
    QCOMPARE(control->palette().color(QPalette::Active, role), shown);
    // Qt paints controls in a window without focus from the Inactive group, so a colour set only
    // for Active would vanish when the window loses focus.
    QCOMPARE(control->palette().color(QPalette::Inactive, role), shown);
    if (background)
        QCOMPARE(ColorAtCentre(control), shown);
    else
        QVERIFY(ShowsColor(control, shown));

    setter(control, clDefault);
    QCOMPARE(control->palette().color(QPalette::Active, role), normal);
    QCOMPARE(control->palette().color(QPalette::Inactive, role), normal);
    // The palette alone does not prove a repaint in the normal colour, so the pixels are searched
    // again for any trace of the old one.
    QVERIFY(!ShowsColor(control, shown));
}

void ToolkitTest::setFocusReachesControlsThatTabSkips_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line edit") << "line edit";
    QTest::newRow("read-only line edit") << "read-only line edit";
    QTest::newRow("check box") << "check box";
    QTest::newRow("button") << "button";
}

void ToolkitTest::setFocusReachesControlsThatTabSkips()
{
    QFETCH(QString, kind);
    auto& window = windows_.emplace_back(std::make_unique<QWidget>());
    // Created first and left with its own focus policy, so it takes the focus when the window
    // opens. The control under test is then known to start without it.
    auto* other = new TButton(window.get());
    other->move(10, 50);
    QWidget* control = MakeControl(window.get(), kind);
    // Click focus takes the control out of the Tab order, so SetFocus has to work regardless of
    // that.
    control->setFocusPolicy(Qt::ClickFocus);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY(other->hasFocus());

    SetFocus(control);
    QTRY_VERIFY(control->hasFocus());
}

void ToolkitTest::focusedButtonIsPressedBySpaceAndEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("presses");

    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // The keypad's Enter is a different key code from Return and arrives with the keypad modifier,
    // so it needs a row of its own.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
}

void ToolkitTest::focusedButtonIsPressedBySpaceAndEnter()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, presses);

    auto& window = windows_.emplace_back(std::make_unique<QWidget>());
    auto* button = static_cast<TButton*>(MakeControl(window.get(), QStringLiteral("button")));
    auto* other = new TButton(window.get());
    other->move(10, 50);
    QSignalSpy clicks(button, &QPushButton::clicked);
    // Watches the neighbouring button, so that a key which presses the wrong button is noticed as
    // well.
    QSignalSpy otherClicks(other, &QPushButton::clicked);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    SetFocus(button);
    QTRY_VERIFY(button->hasFocus());

    // Sent to the native window instead of the button, so the key takes the normal route through
    // Qt to whichever widget has the focus. The handle exists because the window has been shown.
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(clicks.count(), presses);
    QCOMPARE(otherClicks.count(), 0);
}

void ToolkitTest::returnInAnEditPressesNoButton()
{
    auto& window = windows_.emplace_back(std::make_unique<QWidget>());
    auto* button = static_cast<TButton*>(MakeControl(window.get(), QStringLiteral("button")));
    auto* edit = new QLineEdit(window.get());
    edit->move(10, 50);
    QSignalSpy clicks(button, &QPushButton::clicked);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The button has the focus first and loses it to the edit. This shows that Return does not go
    // back to the button focused last.
    QTRY_VERIFY(button->hasFocus());
    SetFocus(edit);
    QTRY_VERIFY(edit->hasFocus());

    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 0);
}

void ToolkitTest::messageDlgBuildsTheBoxItShows()
{
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
    // The values are copied out while the box is at hand. Their starting values, such as NoIcon
    // and NonModal, differ from the expected ones, so the checks fail if the callback never runs.
    SetMessageDlgAnswer([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        buttonCount = static_cast<int>(box.buttons().size());
        modality = box.windowModality();
        return QMessageBox::Ok;
    });

    const QMessageBox::StandardButton result = MessageDlg(
        QStringLiteral("Invalid selection"), QStringLiteral("You must choose at least 1 operator!"), mtError, mbOK, 0);

    QCOMPARE(result, QMessageBox::Ok);
    QCOMPARE(caption, QStringLiteral("Invalid selection"));
    QCOMPARE(text, QStringLiteral("You must choose at least 1 operator!"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() does not report custom buttons, so the count is needed to rule out an
    // extra one.
    QCOMPARE(buttonCount, 1);
    QCOMPARE(modality, Qt::ApplicationModal);
}

void ToolkitTest::messageDlgShowsARealModalBoxWithoutAnAnswer()
{
    // Stays empty unless the timer finds an active modal message box, so the final comparison also
    // proves that a box was really shown.
    QString shownCaption;
    // Posted before the box's own event loop starts, so it runs inside it, once the box is up.
    QTimer::singleShot(0, [&shownCaption] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownCaption = box->windowTitle();
            // This click ends the box's event loop and lets MessageDlg return.
            box->button(QMessageBox::Ok)->click();
        }
    });

    const QMessageBox::StandardButton result = MessageDlg(QStringLiteral("Caption"), QStringLiteral("Message"), mtError,
                                                          mbOK, 0);

    QCOMPARE(result, QMessageBox::Ok);
    QCOMPARE(shownCaption, QStringLiteral("Caption"));
}

void ToolkitTest::createFormSetsTheReferenceBeforeConstruction()
{
    TRecordingForm::steps.clear();
    Application->CreateForm(RecordingForm);
    // From here the list owns the form; the global pointer merely refers to it.
    windows_.emplace_back(RecordingForm);

    const QStringList expected{QStringLiteral("constructor (reference set)"), QStringLiteral("layout (reference set)"),
                               QStringLiteral("created (reference set)")};
    QCOMPARE(TRecordingForm::steps, expected);
}

void ToolkitTest::createFormAppliesStoredFontHeightsAndTightensCaptions()
{
    Application->CreateForm(RecordingForm);
    windows_.emplace_back(RecordingForm);

    auto* caption = RecordingForm->findChild<QLabel*>(QStringLiteral("caption"));
    QCOMPARE(caption->font().pixelSize(), 23);
    QCOMPARE(caption->font().letterSpacing(), 0.0);

    auto* squeezed = RecordingForm->findChild<QLabel*>(QStringLiteral("squeezed"));
    QCOMPARE(squeezed->font().pixelSize(), 23);
    // Negative spacing pulls the letters together. If the text lacks 35 pixels, its 35 characters
    // have to give up about one pixel each.
    QVERIFY(squeezed->font().letterSpacing() < 0.0);
    QVERIFY(squeezed->sizeHint().width() <= squeezed->width());
    // The caption has to fit through its spacing alone: the font size and the label's height stay
    // as stored.
    QCOMPARE(squeezed->height(), 40);
}

void ToolkitTest::createFormRefusesAFormWithoutLayout()
{
    RequireDerivedFormResource = true;
    TFormWithoutLayout* form = nullptr;

    try {
        Application->CreateForm(form);
        // Reached only when nothing was thrown; QFAIL then leaves the test at once.
        QFAIL("CreateForm made a form without a stored layout");
    } catch (const EResNotFound& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Form resource TFormWithoutLayout not found. For resourceless forms CreateNew "
                                "constructor must be used. See the global variable RequireDerivedFormResource."));
    }
    // After the failure the caller's reference must be null and no main form may be registered, so
    // nothing points to a half-made form.
    QVERIFY(form == nullptr);
    QCOMPARE(Application->MainForm(), nullptr);
}

void ToolkitTest::createFormMakesAnEmptyFormWhenLayoutsAreNotRequired()
{
    RequireDerivedFormResource = false;
    TFormWithoutLayout* form = nullptr;
    Application->CreateForm(form);
    windows_.emplace_back(form);

    QVERIFY(form != nullptr);
    QVERIFY(form->isWindow());
    QVERIFY(form->children().isEmpty());
}

void ToolkitTest::firstFormCreatedIsTheMainForm()
{
    // Holds because cleanup has deleted the forms of earlier tests, and a deleted main form is no
    // longer reported.
    QCOMPARE(Application->MainForm(), nullptr);
    TFormWithoutLayout* first = nullptr;
    TFormWithoutLayout* second = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);
    QCOMPARE(Application->MainForm(), first);

    // Deleted by hand, so it must not enter the owning list too. The older second form is not
    // promoted; the next form created becomes the main form.
    delete first;
    QCOMPARE(Application->MainForm(), nullptr);
    TFormWithoutLayout* third = nullptr;
    Application->CreateForm(third);
    QCOMPARE(Application->MainForm(), third);
    windows_.emplace_back(second);
    windows_.emplace_back(third);
}

// The moc output is included below because the Q_OBJECT classes are defined in this source file
// and not in a header.
VELMORA_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
