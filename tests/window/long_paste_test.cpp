// A long paste into the answer: the field keeps all of one that fits in the 1,048,576
// characters it holds, and blanks around a right answer, however many, leave it right. A
// longer paste is refused whole, as is a longer text dropped on the field, and a balloon at the
// field says so, to the eye and to a screen reader, while the window itself stays as it was.
#include "application_test_main.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "tapplication.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace velmora;
using namespace drill;

namespace {

// The most characters the answer field holds: a million blanks and an answer, far more than
// anyone types or means to paste, yet taken and drawn in a fraction of a second.
constexpr int kHeld = 1'048'576;

// The ways a user pastes the clipboard into the field.
enum class PastePath { ControlV, ShiftInsert, ContextMenu };

// Pastes whatever the clipboard holds at the time, so the caller sets the clipboard first. The
// text goes where the field's cursor or selection is.
void Paste(QLineEdit* edit, PastePath path)
{
    switch (path) {
    case PastePath::ControlV:
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case PastePath::ShiftInsert:
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PastePath::ContextMenu: {
        // Asks for the menu as the keyboard's menu key does. The event wants the same point twice,
        // within the field and on the screen.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, edit->rect().center(),
                                  edit->mapToGlobal(edit->rect().center()));
        QApplication::sendEvent(edit, &request);
        // The field opens its menu while it handles the event, so the menu is already the active
        // popup here.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        // The action's text can carry its shortcut behind the name, so only the beginning is
        // compared.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        // Triggering the action from code leaves the menu open. It has to be gone before the
        // caller looks at the focus or sends more keys.
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        break;
    }
    }
}

// The names go into the row labels of the data functions that loop over the paths.
const std::pair<const char*, PastePath> kPastePaths[] = {
    {"Ctrl+V", PastePath::ControlV},
    {"Shift+Insert", PastePath::ShiftInsert},
    {"context menu", PastePath::ContextMenu},
};

QString Blanks(qsizetype count) { return QString(count, QLatin1Char(' ')); }

// The balloon that tells of a refusal, while it shows.
QLabel* ShownRefusal()
{
    // The balloon is a window of its own and not a child of the form, so it is looked for among
    // the top-level widgets, by its class name. A hidden one counts as none.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("velmora::NoticeBalloon"))
            return qobject_cast<QLabel*>(window);
    }
    // Null tells the caller that no refusal is on show.
    return nullptr;
}

// The number is the length the whole text would have reached, not the length of the paste: 5
// characters in the field and 1,048,576 pasted give 1048581.
QString RefusalText(qsizetype wouldHold)
{
    return QStringLiteral("Text refused: this field holds up to 1048576 characters (an emoji counts as two); "
                          "with this text it would hold %1.")
        .arg(wouldHold);
}

} // namespace

Q_DECLARE_METATYPE(PastePath)

class LongPasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pastedBlanksAroundARightAnswerLeaveItRight_data();
    void pastedBlanksAroundARightAnswerLeaveItRight();
    void aPasteIsTakenWholeOrRefused_data();
    void aPasteIsTakenWholeOrRefused();
    void aDropIsTakenOnlyWhenItFits_data();
    void aDropIsTakenOnlyWhenItFits();
    void aRefusalIsToldAtTheFieldAlone_data();
    void aRefusalIsToldAtTheFieldAlone();
    void anEmojiCountsAsTwo_data();
    void anEmojiCountsAsTwo();
    void undoTakesBackAPasteThenTheTypingBeforeIt_data();
    void undoTakesBackAPasteThenTheTypingBeforeIt();
};

void LongPasteTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

// Each row starts with a question open: Solution then has a value to answer, and the empty answer
// field has the focus that keys and pastes need.
void LongPasteTest::init()
{
    Application->CreateForm(Form1);
    ShowActive(Form1);
    Click(Form1->btStart);
    QTRY_COMPARE(QApplication::focusWidget(), Form1->edAnswer);
}

void LongPasteTest::cleanup() { CloseWindow(); }

void LongPasteTest::pastedBlanksAroundARightAnswerLeaveItRight_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // 32,767 characters was the field's limit: the answer after them was cut off.
    const QString spaces(40'000, QLatin1Char(' '));
    QTest::newRow("40,000 spaces before") << spaces << QString();
    QTest::newRow("40,000 spaces after") << QString() << spaces;
    QTest::newRow("40,000 spaces on both sides") << spaces << spaces;
    // Tabs have to count as blanks too. With the spaces, 90,000 characters stand before the
    // answer.
    const QString tabs(50'000, QLatin1Char('\t'));
    QTest::newRow("50,000 tabs and 40,000 spaces before") << tabs + spaces << QString();
    // Leaves 48,576 characters for the answer, so the paste still fits.
    QTest::newRow("a million spaces before") << QString(1'000'000, QLatin1Char(' ')) << QString();
}

void LongPasteTest::pastedBlanksAroundARightAnswerLeaveItRight()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    const QString pasted = before + RightAnswer(Form1->Solution) + after;
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(Form1->edAnswer, Qt::Key_V, Qt::ControlModifier);
    // Checked before solving, so that a text cut short fails here and not as a wrong verdict.
    QCOMPARE(Form1->edAnswer->text(), pasted);

    Click(Form1->btSolve);
    QCOMPARE(Form1->edEvaluation->text(), kRightVerdict);
    // The count starts at 0 in the new window, so the padded answer has been counted once.
    QCOMPARE(Form1->CorrectCount, 1);
}

void LongPasteTest::aPasteIsTakenWholeOrRefused_data()
{
    QTest::addColumn<PastePath>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength"); // 0: the cursor stands at selectionStart
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept"); // the field's text after the paste
    QTest::addColumn<int>("cursor");   // and where its cursor stands

    const QString typed = QStringLiteral("3-4i");
    for (const auto& [name, path] : kPastePaths) {
        // The digit comes last, so a field that cut even one character would lose it.
        const QString fills = Blanks(kHeld - 1) + QLatin1Char('7');
        QTest::addRow("%s: as much as the field holds", name) << path << QString() << 0 << 0 << fills << fills << kHeld;
        QTest::addRow("%s: one more is refused", name)
            << path << QString() << 0 << 0 << fills + QLatin1Char(' ') << QString() << 0;
        // 10 << 20 is 10,485,760, ten times what the field holds.
        QTest::addRow("%s: ten mebibytes are refused", name)
            << path << QString() << 0 << 0 << Blanks(10 << 20) << QString() << 0;

        // The typed answer takes 4 characters, which leaves 1,048,572. Pasted at position 1, they
        // stand between "3" and "-4i", and the cursor ends behind them at 1,048,573.
        const QString middle = Blanks(kHeld - typed.size());
        QTest::addRow("%s: in the middle of the typed answer", name)
            << path << typed << 1 << 0 << middle << typed.left(1) + middle + typed.mid(1) << 1 + middle.size();
        // One character too many leaves the text as it was and the cursor at 1.
        QTest::addRow("%s: in the middle, one more is refused", name)
            << path << typed << 1 << 0 << middle + QLatin1Char(' ') << typed << 1;

        // The selection makes room: without it the paste would not fit.
        const QString replacing = Blanks(kHeld - 2) + QStringLiteral("7i");
        // The paste alone fills the field, so it fits only because the 4 selected characters go.
        QTest::addRow("%s: in place of the selected answer", name)
            << path << typed << 0 << typed.size() << replacing << replacing << kHeld;
        // The selection is "-4". Between the "3" and the "i" that remain, kHeld - 2 characters
        // fit, and the cursor stops just before the "i", at kHeld - 1.
        QTest::addRow("%s: in place of a selected part", name)
            << path << typed << 1 << 2 << replacing.mid(2) << typed.left(1) + replacing.mid(2) + typed.mid(3)
            << kHeld - 1;
        // After the refusal the selection remains, with the cursor at its end, position 4.
        QTest::addRow("%s: in place of the selection, one more is refused", name)
            << path << typed << 0 << typed.size() << replacing + QLatin1Char(' ') << typed << typed.size();
    }
}

void LongPasteTest::aPasteIsTakenWholeOrRefused()
{
    QFETCH(PastePath, path);
    QFETCH(QString, typed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(int, cursor);
    QLineEdit* edit = Form1->edAnswer;
    QCOMPARE(edit->maxLength(), kHeld);

    QTest::keyClicks(edit, typed);
    // Selecting also moves the cursor, to the end of the selection, so only one of the two calls
    // is needed.
    if (selectionLength > 0)
        edit->setSelection(selectionStart, selectionLength);
    else
        edit->setCursorPosition(selectionStart);
    // Kept from before the paste, to be compared with what a refusal leaves selected.
    const QString selected = edit->selectedText();
    QApplication::clipboard()->setText(pasted);
    Paste(edit, path);

    // The lengths are compared first because two numbers make a readable failure. The texts follow
    // through QVERIFY, which does not print a million characters.
    QCOMPARE(edit->text().size(), kept.size());
    QVERIFY(edit->text() == kept);
    QCOMPARE(edit->cursorPosition(), cursor);
    // A refused paste leaves the selection for the next try; one that is taken replaces it.
    QCOMPARE(edit->selectedText(), kept == typed ? selected : QString());
}

void LongPasteTest::aDropIsTakenOnlyWhenItFits_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("taken");

    // The 4 typed characters and kHeld - 4 dropped ones fill the field exactly; the next row has
    // one more.
    QTest::newRow("as much as fits beside the typed answer") << Blanks(kHeld - 4) << true;
    QTest::newRow("one more") << Blanks(kHeld - 3) << false;
    QTest::newRow("ten mebibytes") << Blanks(10 << 20) << false;
}

void LongPasteTest::aDropIsTakenOnlyWhenItFits()
{
    QFETCH(QString, dropped);
    QFETCH(bool, taken);
    QLineEdit* edit = Form1->edAnswer;
    QTest::keyClicks(edit, QStringLiteral("3-4i"));

    QMimeData text;
    text.setText(dropped);
    // Only the entry of the drag is sent. A widget that does not accept it is not offered the
    // drop, so the answer is already known here. The event keeps a pointer to the data, which must
    // outlive it.
    QDragEnterEvent enter(edit->rect().center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QCOMPARE(enter.isAccepted(), taken);
}

void LongPasteTest::aRefusalIsToldAtTheFieldAlone_data()
{
    QTest::addColumn<int>("path"); // a PastePath, or -1 for a drop

    for (const auto& [name, path] : kPastePaths)
        QTest::newRow(name) << static_cast<int>(path);
    QTest::newRow("drop") << -1;
}

void LongPasteTest::aRefusalIsToldAtTheFieldAlone()
{
    QFETCH(int, path);
    QLineEdit* edit = Form1->edAnswer;
    QTest::keyClicks(edit, QStringLiteral("3-4i"));
    const QString tooLong = Blanks(kHeld);

    // A paste that fits says nothing.
    QApplication::clipboard()->setText(QStringLiteral("5"));
    // Brings the field to 5 characters, the 5 in the expected message below.
    Paste(edit, PastePath::ControlV);
    QCOMPARE(edit->text(), QStringLiteral("3-4i5"));
    QVERIFY(!ShownRefusal());

    // Taken after the accepted paste, so that the refusal is all that happens between the two
    // pictures.
    const QImage before = Form1->grab().toImage();
    if (path < 0) {
        QMimeData text;
        text.setText(tooLong);
        QDragEnterEvent enter(edit->rect().center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    } else {
        QApplication::clipboard()->setText(tooLong);
        Paste(edit, static_cast<PastePath>(path));
    }

    QLabel* balloon = ShownRefusal();
    QVERIFY(balloon);
    // 1,048,576 refused characters and the 5 in the field make 1048581.
    QCOMPARE(balloon->text(), RefusalText(kHeld + 5));
    // Just below the field, on the screen.
    const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    // bottom() is the last pixel row inside the field, so one more is the first row below it: a
    // field from 100 with height 20 has bottom 119, and the balloon starts at 120.
    QCOMPARE(balloon->frameGeometry().top(), field.bottom() + 1);
    // The balloon spans at least the width of the field.
    QVERIFY(balloon->frameGeometry().left() <= field.left());
    QVERIFY(balloon->frameGeometry().right() >= field.right());
    QVERIFY(balloon->screen()->availableGeometry().contains(balloon->frameGeometry()));
    // What a screen reader gets: the role marks the balloon as a notification, and its name must
    // be the full message.
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(balloon);
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), balloon->text());
    // The window and its focus as they were.
    QCOMPARE(QApplication::focusWidget(), edit);
    // The balloon is a window too, and showing it must not take the activation from the form.
    QCOMPARE(QApplication::activeWindow(), Form1);
    QVERIFY(Form1->grab().toImage() == before);
    QCOMPARE(edit->text(), QStringLiteral("3-4i5"));

    // The next key takes it away, and goes where it went.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!ShownRefusal());
    // The key was not used up by closing the balloon: it also deleted the 5.
    QCOMPARE(edit->text(), QStringLiteral("3-4i"));
}

void LongPasteTest::anEmojiCountsAsTwo_data()
{
    QTest::addColumn<int>("emoji");
    QTest::addColumn<bool>("taken");

    // 524,288 emoji at two each make 1,048,576, exactly full. One more would make 1,048,578.
    QTest::newRow("half the limit in emoji") << kHeld / 2 << true;
    QTest::newRow("one more emoji") << kHeld / 2 + 1 << false;
}

void LongPasteTest::anEmojiCountsAsTwo()
{
    QFETCH(int, emoji);
    QFETCH(bool, taken);
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    // QString counts UTF-16 units, and this character needs a pair of them. The sizes below rest
    // on that.
    QCOMPARE(grinning.size(), 2);

    QApplication::clipboard()->setText(grinning.repeated(emoji));
    Paste(Form1->edAnswer, PastePath::ControlV);
    // A refused paste leaves nothing, not even the emoji that would have fitted.
    QCOMPARE(Form1->edAnswer->text().size(), taken ? 2 * emoji : 0);
    if (taken)
        QVERIFY(!ShownRefusal());
    else
        QCOMPARE(ShownRefusal()->text(), RefusalText(2 * emoji));
}

void LongPasteTest::undoTakesBackAPasteThenTheTypingBeforeIt_data()
{
    QTest::addColumn<PastePath>("path");
    for (const auto& [name, path] : kPastePaths)
        QTest::newRow(name) << path;
}

void LongPasteTest::undoTakesBackAPasteThenTheTypingBeforeIt()
{
    QFETCH(PastePath, path);
    QLineEdit* edit = Form1->edAnswer;

    QTest::keyClicks(edit, QStringLiteral("3-"));
    // The 2 typed characters, "4i" and kHeld - 4 blanks fill the field exactly, so the paste is
    // taken.
    const QString pasted = QStringLiteral("4i") + Blanks(kHeld - 4);
    QApplication::clipboard()->setText(pasted);
    Paste(edit, path);
    QCOMPARE(edit->text().size(), kHeld);
    // The first undo removes the whole paste and nothing else, the second the two characters typed
    // before it.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("3-"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());

    // Typing after the undos forms a step of its own: one undo removes all three characters and
    // one redo brings them back.
    QTest::keyClicks(edit, QStringLiteral("5+i"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("5+i"));
}

VELMORA_TEST_MAIN(LongPasteTest)

#include "long_paste_test.moc"
