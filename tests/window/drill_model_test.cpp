#include "answer.h"
#include "application_test_main.h"
#include "complex.h"
#include "dorvane_u1.h"
#include "drill.h"
#include "drill_window.h"
#include "messagedlg.h"
#include "random_source.h"
#include "tapplication.h"
#include "tcolor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>

using namespace velmora;
using namespace drill;

namespace {

constexpr int kActions = 20000;
constexpr std::uint32_t kWalkSeed = 7122026;

const QString kStart = QStringLiteral("btStart");
const QString kSolve = QStringLiteral("btSolve");
const QString kReset = QStringLiteral("btReset");
const QString kQuit = QStringLiteral("btQuit");
const QString kAnswer = QStringLiteral("edAnswer");
const QStringList kBoxes{"cbAddition", "cbSubtraction", "cbMultiplication", "cbDivision"};
const QString kOperators = QStringLiteral("+-x:");

// What the window shows, as far as the drill decides it, and what the drill has counted.
struct View {
    bool open = true;
    std::array<bool, 4> ticked{};
    std::array<bool, 4> boxesEnabled{};
    QString startCaption;
    bool startEnabled = false;
    bool solveEnabled = false;
    bool resetEnabled = false;
    bool quitEnabled = false;
    QString operation;
    QString question;
    QString answer;
    QString evaluation;
    TColor evaluationBackground = clDefault;
    TColor evaluationText = clDefault;
    QString focus;
    std::int32_t asked = 0;
    std::int32_t correct = 0;
    DrillPhase phase = DrillPhase::BeforeFirst;
    int messageBoxes = 0;

    bool operator==(const View&) const = default;
};

QStringList Lines(const View& view)
{
    const auto yes = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
    const auto flags = [&yes](const std::array<bool, 4>& values) {
        return QStringLiteral("%1 %2 %3 %4").arg(yes(values[0]), yes(values[1]), yes(values[2]), yes(values[3]));
    };
    return {
        QStringLiteral("open %1").arg(yes(view.open)),
        QStringLiteral("ticked %1").arg(flags(view.ticked)),
        QStringLiteral("boxes enabled %1").arg(flags(view.boxesEnabled)),
        QStringLiteral("Start \"%1\" enabled %2").arg(view.startCaption, yes(view.startEnabled)),
        QStringLiteral("Solve enabled %1").arg(yes(view.solveEnabled)),
        QStringLiteral("Eval/Reset enabled %1").arg(yes(view.resetEnabled)),
        QStringLiteral("Quit enabled %1").arg(yes(view.quitEnabled)),
        QStringLiteral("edOperation \"%1\"").arg(view.operation),
        QStringLiteral("edQuestion \"%1\"").arg(view.question),
        QStringLiteral("edAnswer \"%1\"").arg(view.answer),
        QStringLiteral("edEvaluation \"%1\" on %2 in %3")
            .arg(view.evaluation)
            .arg(view.evaluationBackground, 0, 16)
            .arg(view.evaluationText, 0, 16),
        QStringLiteral("focus %1").arg(view.focus),
        QStringLiteral("asked %1, correct %2").arg(view.asked).arg(view.correct),
        QStringLiteral("phase %1").arg(static_cast<int>(view.phase)),
        QStringLiteral("message boxes %1").arg(view.messageBoxes),
    };
}

// The drill by its state table: the drill's three phases, the events that move between them, and
// what the window shows in each. It hears what the user does in the user's terms. The exercise
// that a Start draws comes from the window, as the generator's own tests say which one it must
// be, and the score from ScoreOf, whose own tests hold its rule.
class DrillModel {
public:
    using Draw = std::function<std::pair<QString, Complex>()>;

    explicit DrillModel(Draw draw) : draw_(std::move(draw)) {}

    enum Row {
        StartWithNoOperator,
        FirstExercise,
        NextUnanswered,
        SolvedRight,
        SolvedWrong,
        NextAnswered,
        ResetTooFew,
        ResetScoredRed,
        ResetScoredYellow,
        ResetScoredLime,
        Closed,
        RowCount
    };
    std::array<int, RowCount> taken{};

    bool Running() const { return phase_ != Phase::BeforeFirst; }
    const QString& Chosen() const { return chosen_; }
    const Complex& Solution() const { return solution_; }

    // A mouse click: an enabled control takes it, and the focus with it unless it is a label.
    void Click(const QString& control)
    {
        if (!Enabled(control))
            return;
        if (!control.startsWith(QLatin1String("StaticText")) && !control.startsWith(QLatin1String("Label")))
            focus_ = control;
        if (kBoxes.contains(control))
            Toggle(control);
        else if (control.startsWith(QLatin1String("bt")))
            Press(control);
    }

    // A key at the focused control. Tab goes round the tab stops Start and Solve; Space presses
    // a button or toggles a box, Return and Enter press a button, and in the answer they press
    // Solve while it is enabled. What a key types into the answer comes in by Typed.
    void Key(Qt::Key key)
    {
        const QString at = focus_;
        if (key == Qt::Key_Tab)
            focus_ = phase_ == Phase::ExerciseOpen && (at == kStart || at == kAnswer) ? kSolve : kStart;
        else if (at.startsWith(QLatin1String("bt"))
                 && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
            Press(at);
        else if (at == kAnswer && (key == Qt::Key_Return || key == Qt::Key_Enter) && Enabled(kSolve))
            Press(kSolve);
        else if (kBoxes.contains(at) && key == Qt::Key_Space)
            Toggle(at);
    }

    void Typed(const QString& answer) { answer_ = answer; }

    // The window was closed and a new one made: all as at the program's start, but for what the
    // walk has seen so far.
    void Reopened()
    {
        DrillModel fresh(draw_);
        fresh.messageBoxes_ = messageBoxes_;
        fresh.taken = taken;
        *this = std::move(fresh);
    }

    View Expected() const
    {
        View view;
        view.open = open_;
        view.ticked = ticked_;
        view.boxesEnabled.fill(phase_ == Phase::BeforeFirst);
        view.startCaption = phase_ == Phase::BeforeFirst ? QStringLiteral("Start") : QStringLiteral("Next");
        view.startEnabled = true;
        view.solveEnabled = phase_ == Phase::ExerciseOpen;
        view.resetEnabled = phase_ != Phase::BeforeFirst;
        view.quitEnabled = true;
        if (phase_ != Phase::BeforeFirst) {
            view.operation = QStringLiteral("Operation %1").arg(asked_);
            view.question = question_ + QStringLiteral(" = ?");
        }
        view.answer = answer_;
        switch (evaluation_) {
        case Evaluation::None:
            break;
        case Evaluation::Right:
            view.evaluation = kRightVerdict;
            view.evaluationText = clLime;
            break;
        case Evaluation::Wrong:
            view.evaluation = kWrongVerdict + RightAnswer(solution_);
            view.evaluationText = clRed;
            break;
        case Evaluation::Score:
            view.evaluation = QStringLiteral("Correct answers = %1 / %2; Success = %3%")
                                  .arg(score_->correct)
                                  .arg(score_->asked)
                                  .arg(score_->percent);
            view.evaluationBackground = BandColor(score_->band);
            break;
        }
        view.focus = focus_;
        view.asked = asked_;
        view.correct = correct_;
        view.phase = phase_;
        view.messageBoxes = messageBoxes_;
        return view;
    }

private:
    using Phase = DrillPhase;
    enum class Evaluation { None, Right, Wrong, Score };

    static TColor BandColor(ScoreBand band)
    {
        switch (band) {
        case ScoreBand::Low:
            return clRed;
        case ScoreBand::Middle:
            return clYellow;
        case ScoreBand::High:
            return clLime;
        }
        return clDefault;
    }

    static Row BandRow(ScoreBand band)
    {
        switch (band) {
        case ScoreBand::Low:
            return ResetScoredRed;
        case ScoreBand::Middle:
            return ResetScoredYellow;
        case ScoreBand::High:
            return ResetScoredLime;
        }
        return ResetTooFew;
    }

    bool Enabled(const QString& control) const
    {
        if (kBoxes.contains(control))
            return phase_ == Phase::BeforeFirst;
        if (control == kSolve)
            return phase_ == Phase::ExerciseOpen;
        if (control == kReset)
            return phase_ != Phase::BeforeFirst;
        return true;
    }

    void Toggle(const QString& box)
    {
        auto& tick = ticked_[static_cast<std::size_t>(kBoxes.indexOf(box))];
        tick = !tick;
    }

    void Press(const QString& button)
    {
        if (button == kStart)
            StartOrNext();
        else if (button == kSolve)
            Solve();
        else if (button == kReset)
            EvalReset();
        else if (button == kQuit)
            Close();
    }

    void StartOrNext()
    {
        if (phase_ == Phase::BeforeFirst) {
            chosen_.clear();
            for (std::size_t i = 0; i < ticked_.size(); ++i)
                if (ticked_[i])
                    chosen_ += kOperators.at(static_cast<qsizetype>(i));
            if (chosen_.isEmpty()) {
                ++messageBoxes_;
                ++taken[StartWithNoOperator];
                return;
            }
        }
        ++taken[phase_ == Phase::BeforeFirst        ? FirstExercise
                    : phase_ == Phase::ExerciseOpen ? NextUnanswered
                                                    : NextAnswered];
        ++asked_;
        std::tie(question_, solution_) = draw_();
        answer_.clear();
        evaluation_ = Evaluation::None;
        focus_ = kAnswer;
        phase_ = Phase::ExerciseOpen;
    }

    void Solve()
    {
        Complex solution = solution_;
        const bool right = CheckAnswer(answer_.toStdString(), solution);
        ++taken[right ? SolvedRight : SolvedWrong];
        correct_ += right ? 1 : 0;
        evaluation_ = right ? Evaluation::Right : Evaluation::Wrong;
        focus_ = kStart;
        phase_ = Phase::Solved;
    }

    void EvalReset()
    {
        score_ = ScoreOf(asked_, correct_);
        evaluation_ = score_ ? Evaluation::Score : Evaluation::None;
        ++taken[score_ ? BandRow(score_->band) : ResetTooFew];
        asked_ = 0;
        correct_ = 0;
        answer_.clear();
        // Eval/Reset had the focus and is disabled now: the focus moves on to the first tab stop.
        focus_ = kStart;
        phase_ = Phase::BeforeFirst;
    }

    void Close()
    {
        ++taken[Closed];
        open_ = false;
    }

    Draw draw_;
    bool open_ = true;
    Phase phase_ = Phase::BeforeFirst;
    std::array<bool, 4> ticked_{true, true, true, true};
    QString chosen_;
    std::int32_t asked_ = 0;
    std::int32_t correct_ = 0;
    QString question_;
    Complex solution_;
    QString answer_;
    Evaluation evaluation_ = Evaluation::None;
    std::optional<Score> score_;
    QString focus_ = kStart;
    int messageBoxes_ = 0;
};

TColor Observed(QWidget* control, QPalette::ColorRole role)
{
    const QColor color = control->palette().color(QPalette::Active, role);
    if (color == QApplication::palette(control).color(QPalette::Active, role))
        return clDefault;
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8
        | static_cast<TColor>(color.blue()) << 16;
}

View Observe(int messageBoxes)
{
    View view;
    view.open = Form1->isVisible();
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* box = Form1->findChild<QCheckBox*>(kBoxes.at(static_cast<qsizetype>(i)));
        view.ticked[i] = box->isChecked();
        view.boxesEnabled[i] = box->isEnabled();
    }
    view.startCaption = Form1->btStart->text();
    view.startEnabled = Form1->btStart->isEnabled();
    view.solveEnabled = Form1->btSolve->isEnabled();
    view.resetEnabled = Form1->btReset->isEnabled();
    view.quitEnabled = Form1->btQuit->isEnabled();
    view.operation = Form1->edOperation->text();
    view.question = Form1->edQuestion->text();
    view.answer = Form1->edAnswer->text();
    view.evaluation = Form1->edEvaluation->text();
    view.evaluationBackground = Observed(Form1->edEvaluation, Form1->edEvaluation->backgroundRole());
    view.evaluationText = Observed(Form1->edEvaluation, Form1->edEvaluation->foregroundRole());
    if (QWidget* focused = QApplication::focusWidget())
        view.focus = focused->objectName();
    view.asked = Form1->QuestionCount;
    view.correct = Form1->CorrectCount;
    view.phase = Form1->Model().Phase();
    view.messageBoxes = messageBoxes;
    return view;
}

// The operator character of an exercise "(z1) op (z2)".
QChar OperatorOf(const std::string& question)
{
    const auto at = question.find(") ");
    return at == std::string::npos || at + 2 >= question.size() ? QChar() : QChar::fromLatin1(question[at + 2]);
}

// A user at the window, doing one random thing after another.
class User {
public:
    explicit User(std::uint32_t seed) : random_(seed) {}

    std::uint32_t Word() { return static_cast<std::uint32_t>(random_()); }
    int Below(int n) { return static_cast<int>(Word() % static_cast<std::uint32_t>(n)); }

    // Clicks at any control but Quit, enabled or not; busy buttons more often than the rest.
    QString AnyControl()
    {
        // Laid out by hand: clang-format would give each item a line of its own.
        // clang-format off
        static const std::array<std::pair<const char*, int>, 14> weighted{{
            {"btStart", 4}, {"btSolve", 4}, {"btReset", 2}, {"cbAddition", 3}, {"cbSubtraction", 3},
            {"cbMultiplication", 3}, {"cbDivision", 3}, {"edAnswer", 2}, {"edOperation", 1},
            {"edQuestion", 1}, {"edEvaluation", 1}, {"StaticText1", 1}, {"StaticText2", 1}, {"Label1", 1},
        }};
        // clang-format on
        int total = 0;
        for (const auto& [name, weight] : weighted)
            total += weight;
        int pick = Below(total);
        for (const auto& [name, weight] : weighted) {
            if (pick < weight)
                return QString::fromLatin1(name);
            pick -= weight;
        }
        return kStart;
    }

    // Pieces of answers, near-answers and junk: parts of numbers, the unit, signs, letters,
    // texts that read as infinite or beyond the rounding's range, non-ASCII letters and signs,
    // a non-breaking space, format and private-use characters, a character outside the BMP,
    // and control characters that an edit does not take from the keyboard.
    QString Piece()
    {
        // Laid out by hand: clang-format would give each item a line of its own.
        // clang-format off
        static const QStringList pieces{
            "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "i", ".", ",", " ", "e", "E", "I",
            "x", ":", "(", ")", "=", "?", "a", "Z", "inf", "nan", "1e20", "99999999999999999999", "0.0005",
            "+i", "-i", "0+", "0-", "+0i", "-0i",
            QString::fromUtf16(u"\u00e4"), QString::fromUtf16(u"\u20ac"), QString::fromUtf16(u"\u2212"),
            QString::fromUtf16(u"\u00a0"), QString::fromUtf16(u"\u200d"), QString::fromUtf16(u"\ufeff"),
            QString::fromUtf16(u"\ufffd"), QString::fromUtf16(u"\ue000"), QString::fromUtf16(u"\U0001f600"),
            QString(QChar(0x01)), QString(QChar(0x1b)), QString(QChar(0x7f)), QString(QChar(0x85)),
        };
        // clang-format on
        return pieces.at(Below(static_cast<int>(pieces.size())));
    }

    // Any bytes at all, as a paste brings them: read as Latin-1 they give every control
    // character; read as UTF-8 their broken sequences turn into replacement characters.
    QString JunkBytes()
    {
        std::string bytes(static_cast<std::size_t>(Below(24)), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(1 + Below(255));
        const auto size = static_cast<qsizetype>(bytes.size());
        return Below(2) == 0 ? QString::fromLatin1(bytes.data(), size) : QString::fromUtf8(bytes.data(), size);
    }

private:
    std::mt19937 random_;
};

// Sends one character, or a pair of surrogates, as the key that types it.
void TypeCharacter(QWidget* at, const QString& character)
{
    const char16_t unit = character.at(0).unicode();
    const Qt::Key key = character.size() == 1 && unit >= 0x20 && unit < 0x7f
        ? QTest::asciiToKey(static_cast<char>(unit))
        : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, at, key, character, Qt::NoModifier);
}

void TypeText(QWidget* at, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        TypeCharacter(at, text.mid(i, length));
        i += length - 1;
    }
}

} // namespace

class DrillModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void randomUseFollowsTheStateTable();

private:
    void OpenWindow(User& user);
    QString Act(User& user, DrillModel& model);
    void Type(User& user, DrillModel& model, QString& done, bool solution);
};

void DrillModelTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

void DrillModelTest::cleanup()
{
    SetMessageDlgAnswer({});
    CloseWindow();
}

void DrillModelTest::OpenWindow(User& user)
{
    Application->CreateForm(Form1);
    SeedRandom(user.Word());
    ShowActive(Form1);
    QTRY_COMPARE(QApplication::focusWidget(), Form1->btStart);
}

// Does one random thing at the window, tells the model, and says what it was.
QString DrillModelTest::Act(User& user, DrillModel& model)
{
    const int roll = user.Below(1000);
    if (roll < 2) {
        Click(Form1->btQuit);
        model.Click(kQuit);
        return QStringLiteral("click btQuit");
    }
    if (roll < 300) {
        // A user working the drill: picks operators, Start, types the solution, Solve, as the
        // window allows.
        QString control = Form1->btSolve->isEnabled() ? kSolve : kStart;
        if (!model.Running() && user.Below(2) == 0)
            control = kBoxes.at(user.Below(4));
        if (control == kSolve && Form1->edAnswer->text() != RightAnswer(model.Solution())) {
            QString done = QStringLiteral("click edAnswer");
            Type(user, model, done, true);
            return done;
        }
        Click(Form1->findChild<QWidget*>(control));
        model.Click(control);
        return QStringLiteral("click ") + control;
    }
    if (roll < 600) {
        const QString control = user.AnyControl();
        Click(Form1->findChild<QWidget*>(control));
        model.Click(control);
        return QStringLiteral("click ") + control;
    }
    if (roll < 800) {
        QString done = QStringLiteral("click edAnswer");
        Type(user, model, done, false);
        return done;
    }
    // Laid out by hand: clang-format would give each item a line of its own.
    // clang-format off
    static const std::array<std::pair<Qt::Key, const char*>, 4> keys{{
        {Qt::Key_Tab, "Tab"}, {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},
    }};
    // clang-format on
    const auto& [key, name] = keys.at(static_cast<std::size_t>(user.Below(4)));
    QWidget* at = QApplication::focusWidget();
    if (!at)
        return QStringLiteral("no focus for ") + QLatin1String(name);
    QTest::keyClick(at, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    model.Key(key);
    if (at == Form1->edAnswer)
        model.Typed(Form1->edAnswer->text());
    return QStringLiteral("%1 at %2").arg(QLatin1String(name), at->objectName());
}

// Clicks into the answer and types: the solution over whatever is there, as a user who worked
// it out does; or else a paste, or pieces of text a key at a time, over the text or into it.
void DrillModelTest::Type(User& user, DrillModel& model, QString& done, bool solution)
{
    QLineEdit* answer = Form1->edAnswer;
    Click(answer);
    model.Click(kAnswer);
    if (solution || user.Below(3) == 0) {
        QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
        done += QStringLiteral(", select all");
    }
    if (solution) {
        const QString text = RightAnswer(model.Solution());
        TypeText(answer, text);
        done += QStringLiteral(", type the solution \"%1\"").arg(text);
    } else if (user.Below(4) == 0) {
        const QString junk = user.JunkBytes();
        QGuiApplication::clipboard()->setText(junk);
        QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
        done += QStringLiteral(", paste \"%1\"").arg(junk);
    } else {
        for (int pieces = 1 + user.Below(6); pieces > 0; --pieces) {
            if (user.Below(8) == 0) {
                QTest::keyClick(answer, Qt::Key_Backspace);
                done += QStringLiteral(", Backspace");
            } else {
                const QString piece = user.Piece();
                TypeText(answer, piece);
                done += QStringLiteral(", type \"%1\"").arg(piece);
            }
        }
    }
    model.Typed(answer->text());
}

void DrillModelTest::randomUseFollowsTheStateTable()
{
    User user(kWalkSeed);
    OpenWindow(user);
    if (QTest::currentTestFailed())
        return;

    int messageBoxes = 0;
    SetMessageDlgAnswer([&messageBoxes](QMessageBox&) {
        ++messageBoxes;
        return QMessageBox::Ok;
    });
    DrillModel model([] { return std::pair{QString::fromStdString(Form1->Question), Form1->Solution}; });
    std::deque<QString> recent;

    for (int step = 1; step <= kActions; ++step) {
        recent.push_back(Act(user, model));
        if (recent.size() > 12)
            recent.pop_front();
        const View expected = model.Expected();
        const View observed = Observe(messageBoxes);

        if (!expected.open) {
            // The program would end here; the user starts it again.
            QVERIFY2(!observed.open, "Quit left the window open");
            delete Form1;
            OpenWindow(user);
            if (QTest::currentTestFailed())
                return;
            model.Reopened();
            continue;
        }
        if (!(observed == expected)) {
            qInfo("Step %d differs from the drill's state table after:", step);
            for (const QString& action : recent)
                qInfo("  %s", qPrintable(action));
            QCOMPARE(Lines(observed), Lines(expected));
            QFAIL("The window differs from the model");
        }
        QVERIFY(Form1->CorrectCount <= Form1->QuestionCount);
        if (model.Running())
            QVERIFY2(model.Chosen().contains(OperatorOf(Form1->Question)), Form1->Question.c_str());
    }

    // The walk went through every row of the state table, and every colour of the evaluation.
    // Laid out by hand: clang-format would give each item a line of its own.
    // clang-format off
    static const char* const rows[] = {
        "Start with no operator", "first exercise", "Next while unanswered", "Solve, right", "Solve, wrong",
        "Next after the verdict", "Eval/Reset with fewer than five", "evaluation in red",
        "evaluation in yellow", "evaluation in lime", "Quit",
    };
    // clang-format on
    for (std::size_t row = 0; row < model.taken.size(); ++row)
        QVERIFY2(model.taken[row] > 0, rows[row]);
}

VELMORA_TEST_MAIN(DrillModelTest)
#include "drill_model_test.moc"
