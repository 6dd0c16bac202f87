#include "application_test_main.h"
#include "contrast.h"
#include "controls.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "tapplication.h"
#include "tcolor.h"

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

using namespace velmora;
using namespace drill;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);

// A dark Fusion palette as desktops ship it: light text on dark grounds.
QPalette DarkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, kWhite);
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Text, kWhite);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, kWhite);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, kWhite);
    palette.setColor(QPalette::PlaceholderText, QColor(0x7f, 0x7f, 0x7f));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    return palette;
}

// A light palette whose text is navy: readable on yellow and lime (13.6:1, 10.7:1), not on red
// (3.7:1).
QPalette NavyPalette()
{
    QPalette palette(QColor(0xef, 0xef, 0xef));
    const QColor navy(0x20, 0x20, 0x60);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, navy);
    palette.setColor(QPalette::Base, kWhite);
    return palette;
}

struct Painted {
    QColor background;
    QColor text;
};

// The colours that an edit's inside shows: its ground is the colour most of it has, its text the
// colour of the pixels in the glyphs' full cover, which contrast most with the ground.
Painted PaintedColours(QLineEdit* edit)
{
    const QImage image = edit->grab().toImage();
    const int inset = 4;
    QHash<QRgb, int> counts;
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > most) {
            most = count.value();
            ground = count.key();
        }
    Painted painted{QColor::fromRgb(ground), QColor()};
    double strongest = 1.0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double contrast = ContrastRatio(QColor::fromRgb(count.key()), painted.background);
        if (contrast > strongest) {
            strongest = contrast;
            painted.text = QColor::fromRgb(count.key());
        }
    }
    return painted;
}

void Solve(bool right)
{
    Click(Form1->edAnswer);
    QTest::keyClicks(Form1->edAnswer, right ? RightAnswer(Form1->Solution) : WrongAnswer(Form1->Solution));
    Click(Form1->btSolve);
}

// A drill of `asked` exercises of which the first `correct` are solved, then Eval/Reset.
void Evaluate(int correct, int asked)
{
    for (int i = 0; i < asked; ++i) {
        Click(Form1->btStart);
        if (i < correct)
            Solve(true);
    }
    Click(Form1->btReset);
}

TColor ColorNamed(const QString& name)
{
    if (name == QLatin1String("red"))
        return clRed;
    if (name == QLatin1String("yellow"))
        return clYellow;
    if (name == QLatin1String("lime"))
        return clLime;
    return clDefault;
}

} // namespace

class TextContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contrastRatioIsWcags_data();
    void contrastRatioIsWcags();
    void evaluationTextIsReadableOnItsBackground_data();
    void evaluationTextIsReadableOnItsBackground();

private:
    QPalette light_;
};

void TextContrastTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
    light_ = QApplication::palette();
}

void TextContrastTest::init()
{
    Application->CreateForm(Form1);
    ShowActive(Form1);
}

void TextContrastTest::cleanup()
{
    CloseWindow();
    QApplication::setPalette(light_);
}

void TextContrastTest::contrastRatioIsWcags_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio"); // to two decimals

    QTest::newRow("black on white, the most there is") << kBlack << kWhite << 21.0;
    QTest::newRow("white on black, either order") << kWhite << kBlack << 21.0;
    QTest::newRow("a colour on itself") << kYellow << kYellow << 1.0;
    QTest::newRow("white on yellow") << kWhite << kYellow << 1.07;
    QTest::newRow("white on lime") << kWhite << kLime << 1.37;
    QTest::newRow("white on red") << kWhite << kRed << 4.0;
    QTest::newRow("black on red") << kBlack << kRed << 5.25;
    QTest::newRow("black on yellow") << kBlack << kYellow << 19.56;
    QTest::newRow("black on lime") << kBlack << kLime << 15.3;
    // Below the knee of the sRGB curve a channel is linear.
    QTest::newRow("dark grey 0x0a on black") << QColor(10, 10, 10) << kBlack << 1.06;
}

void TextContrastTest::contrastRatioIsWcags()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);

    QCOMPARE(qRound(ContrastRatio(first, second) * 100.0), qRound(ratio * 100.0));
}

void TextContrastTest::evaluationTextIsReadableOnItsBackground_data()
{
    // "light", "dark" and "navy" set the application's palette; "band red", "band yellow" and
    // "band lime" run a drill whose evaluation has that background (0/5, 5/10, 3/5); "start",
    // "right" and "wrong" press Start and solve; "color C" and "font C" call the setters on
    // edEvaluation directly (C a colour's name or "default").
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("chosen"); // the text colour is the toolkit's choice, not the program's

    const QColor lightBase = light_.color(QPalette::Base);
    const QColor lightText = light_.color(QPalette::Text);
    const QColor darkBase = DarkPalette().color(QPalette::Base);
    const QColor navy = NavyPalette().color(QPalette::Text);

    // The light palette's text is readable on every band: nothing changes there.
    QTest::newRow("light, red band") << QStringList{"band red"} << kRed << lightText << true;
    QTest::newRow("light, yellow band") << QStringList{"band yellow"} << kYellow << lightText << true;
    QTest::newRow("light, lime band") << QStringList{"band lime"} << kLime << lightText << true;
    // White text on them would be 4.0:1, 1.07:1 and 1.37:1.
    QTest::newRow("dark, red band") << QStringList{"dark", "band red"} << kRed << kBlack << true;
    QTest::newRow("dark, yellow band") << QStringList{"dark", "band yellow"} << kYellow << kBlack << true;
    QTest::newRow("dark, lime band") << QStringList{"dark", "band lime"} << kLime << kBlack << true;
    // A palette text is kept wherever it is readable.
    QTest::newRow("navy, red band") << QStringList{"navy", "band red"} << kRed << kBlack << true;
    QTest::newRow("navy, yellow band") << QStringList{"navy", "band yellow"} << kYellow << navy << true;
    QTest::newRow("navy, lime band") << QStringList{"navy", "band lime"} << kLime << navy << true;

    // The verdicts' own colours stay, on the palette's ground.
    QTest::newRow("dark, right verdict") << QStringList{"dark", "start", "right"} << darkBase << kLime << false;
    QTest::newRow("dark, wrong verdict") << QStringList{"dark", "start", "wrong"} << darkBase << kRed << false;
    QTest::newRow("light, wrong verdict") << QStringList{"start", "wrong"} << lightBase << kRed << false;

    // Either colour may be set first; a text colour of the program's own stays on a band.
    QTest::newRow("text then background")
        << QStringList{"dark", "font default", "color yellow"} << kYellow << kBlack << true;
    QTest::newRow("background then text")
        << QStringList{"dark", "color lime", "font default"} << kLime << kBlack << true;
    QTest::newRow("red text then yellow band")
        << QStringList{"dark", "font red", "color yellow"} << kYellow << kRed << false;
    QTest::newRow("yellow band then red text")
        << QStringList{"dark", "color yellow", "font red"} << kYellow << kRed << false;
    QTest::newRow("red text taken back on a band")
        << QStringList{"dark", "color yellow", "font red", "font default"} << kYellow << kBlack << true;
    QTest::newRow("band taken back") << QStringList{"dark", "color yellow", "color default"} << darkBase << kWhite
                                     << true;

    // The palette changes while the window is open.
    QTest::newRow("to dark with a band shown") << QStringList{"band yellow", "dark"} << kYellow << kBlack << true;
    QTest::newRow("to navy with a band shown") << QStringList{"dark", "band lime", "navy"} << kLime << navy << true;
    QTest::newRow("to dark in the middle of a drill")
        << QStringList{"start", "dark", "wrong"} << darkBase << kRed << false;
    QTest::newRow("to light with a verdict shown")
        << QStringList{"dark", "start", "right", "light"} << lightBase << kLime << false;
}

void TextContrastTest::evaluationTextIsReadableOnItsBackground()
{
    QFETCH(QStringList, steps);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(bool, chosen);

    for (const QString& step : steps) {
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step == QLatin1String("light") || step == QLatin1String("dark") || step == QLatin1String("navy")) {
            QPalette palette = NavyPalette();
            if (step == QLatin1String("light"))
                palette = light_;
            else if (step == QLatin1String("dark"))
                palette = DarkPalette();
            QApplication::setPalette(palette);
            // The window hears of it by a posted event.
            QTRY_COMPARE(Form1->palette().color(QPalette::Window), palette.color(QPalette::Window));
        } else if (step == QLatin1String("start"))
            Click(Form1->btStart);
        else if (step == QLatin1String("right") || step == QLatin1String("wrong"))
            Solve(step == QLatin1String("right"));
        else if (step == QLatin1String("band red"))
            Evaluate(0, 5);
        else if (step == QLatin1String("band yellow"))
            Evaluate(5, 10);
        else if (step == QLatin1String("band lime"))
            Evaluate(3, 5);
        else if (step.startsWith(QLatin1String("color ")))
            SetColor(Form1->edEvaluation, ColorNamed(argument));
        else if (step.startsWith(QLatin1String("font ")))
            SetFontColor(Form1->edEvaluation, ColorNamed(argument));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // The setters show no text of their own.
    if (Form1->edEvaluation->text().isEmpty())
        Form1->edEvaluation->setText(QStringLiteral("Correct answers = 3 / 5; Success = 60%"));

    const Painted painted = PaintedColours(Form1->edEvaluation);
    QCOMPARE(painted.background, background);
    QCOMPARE(painted.text, text);
    if (chosen)
        QVERIFY2(ContrastRatio(painted.text, painted.background) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(painted.text.name(), painted.background.name())));
}

VELMORA_TEST_MAIN(TextContrastTest)
#include "text_contrast_test.moc"
