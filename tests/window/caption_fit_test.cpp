/*
 * Tests that the drill form's buttons, labels and check boxes show their texts whole at several
 * font sizes, in English and each catalogue language. A button is judged twice: by the size a
 * plain Qt button would ask for, and by the dark pixels it paints. A row sets language and
 * application font first, then creates and shows the form, so the form is built under both. The
 * font saved at the start is the base for each row, and is put back after each test.
 */
#include "application_test_main.h"
#include "catalogue.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "tapplication.h"
#include "tbutton.h"
#include "translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace velmora;
using namespace drill;

namespace {

// The size that Qt's own push button asks for to show `caption` in `font`.
QSize NeededSize(const TButton* button, const QString& caption, const QFont& font)
{
    // Style and auto-default both affect a push button's size hint, so they are copied before it
    // is read.
    QPushButton plain(caption);
    plain.setStyle(button->style());
    plain.setAutoDefault(button->autoDefault());
    plain.setFont(font);
    return plain.sizeHint();
}

// Left and right end of the dark pixels in the image: black text on a light ground, where the
// frames and focus marks of Fusion's light palette are all lighter.
std::pair<int, int> InkExtent(const QImage& image)
{
    // With no dark pixel the result is {width, -1}, an ink width of -width, so a button that
    // paints nothing fails the width comparison in VerifyCaptionFits.
    int left = image.width();
    int right = -1;
    // A pixel counts only if its brightest channel is below 0x60, so a strongly coloured pixel is
    // not taken for ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qMax(qMax(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y))), qBlue(image.pixel(x, y))) < 0x60) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return {left, right};
}

// How wide the caption's ink is when nothing cuts it off.
int FreeInkWidth(const QString& caption, const QFont& font)
{
    QImage image(1000, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // TextShowMnemonic draws "&S" as an underlined S; otherwise the ampersand would add to the
    // width.
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    painter.end();
    const auto [left, right] = InkExtent(image);
    return right - left + 1;
}

// That the button paints its whole caption inside its frame, in a font that Qt's own button
// would fit, as large as the tracking limit allows.
void VerifyCaptionFits(TButton* button)
{
    const QString caption = button->text();
    const QFont font = button->CaptionFont();
    const QString what = button->objectName() + QStringLiteral(" \"") + caption + QLatin1Char('"');

    const QSize needed = NeededSize(button, caption, font);
    QVERIFY2(needed.width() <= button->width() && needed.height() <= button->height(), qPrintable(what));
    QCOMPARE(font.family(), button->font().family());
    QCOMPARE(font.bold(), button->font().bold());
    const int pixels = QFontInfo(font).pixelSize();
    // Letters may close up by at most a tenth of the pixel size: 1.2 pixels for a 12-pixel font.
    QVERIFY2(font.letterSpacing() >= -pixels / 10.0, qPrintable(what));
    // A shrunken font must be the largest possible. If 11 pixels were chosen below a 13-pixel
    // button font, 12 pixels at the tightest spacing, -1.2, must be too wide.
    if (pixels < QFontInfo(button->font()).pixelSize()) {
        QFont larger = font;
        larger.setPixelSize(pixels + 1);
        larger.setLetterSpacing(QFont::AbsoluteSpacing, -(pixels + 1) / 10.0);
        QVERIFY2(NeededSize(button, caption, larger).width() > button->width(), qPrintable(what));
    }

    const auto [left, right] = InkExtent(button->grab().toImage());
    // Two pixel columns stay free of ink on each side: on a button 75 wide, ink may span 2 to 72.
    QVERIFY2(left >= 2 && right <= button->width() - 3, qPrintable(what));
    QVERIFY2(qAbs(right - left + 1 - FreeInkWidth(caption, font)) <= 1, qPrintable(what));
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void defaultFontChangesNothing();
    void noCaptionIsCutOff_data();
    void noCaptionIsCutOff();

private:
    QFont desktop_;
};

void CaptionFitTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
    desktop_ = QApplication::font();
}

// Runs after every data row, also after a failed one, so no row inherits another's font or
// language.
void CaptionFitTest::cleanup()
{
    CloseWindow();
    QApplication::setFont(desktop_);
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {});
}

void CaptionFitTest::defaultFontChangesNothing()
{
    Application->CreateForm(Form1);
    for (TButton* button : Form1->findChildren<TButton*>()) {
        QCOMPARE(button->CaptionFont(), button->font());
        QCOMPARE(button->CaptionFont().letterSpacing(), 0.0);
    }
}

void CaptionFitTest::noCaptionIsCutOff_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("language");     // empty: English
    QTest::addColumn<QString>("resetCaption"); // empty: as laid out

    QStringList languages{QString()};
    for (const QString& file : catalogue::Files())
        languages << catalogue::LanguageOf(file);
    // One row for each pair of size and language; the null string at the head of the list gives
    // the English rows.
    for (const int points : {8, 10, 12, 14, 16})
        for (const QString& language : languages)
            QTest::addRow("%d pt %s", points, qPrintable(language)) << points << language << QString();
    // A longer caption, set while the window is open.
    QTest::newRow("16 pt, a longer caption") << 16 << QString() << QStringLiteral("Evaluate/Reset");
    QTest::newRow("8 pt, a longer caption") << 8 << QString() << QStringLiteral("Evaluate/Reset");
}

void CaptionFitTest::noCaptionIsCutOff()
{
    QFETCH(int, points);
    QFETCH(QString, language);
    QFETCH(QString, resetCaption);

    if (!language.isEmpty())
        QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {language}), language);
    QFont desktop = desktop_;
    desktop.setPointSize(points);
    QApplication::setFont(desktop);
    Application->CreateForm(Form1);
    ShowActive(Form1);
    if (!resetCaption.isEmpty())
        Form1->btReset->setText(resetCaption);

    for (QWidget* control : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QCheckBox*>(control))
            continue;
        QVERIFY2(control->sizeHint().width() <= control->width(), qPrintable(control->objectName()));
        QVERIFY2(control->sizeHint().height() <= control->height(), qPrintable(control->objectName()));
    }

    // Disabled, a caption is grey; its fit is the same.
    const QString start = Form1->btStart->text();
    // The click changes the start button's caption. The loop below checks the new one, and the old
    // one is put back afterwards and checked too.
    Click(Form1->btStart);
    QVERIFY(Form1->btStart->text() != start);
    Form1->btSolve->setEnabled(true);
    Form1->btReset->setEnabled(true);
    for (TButton* button : Form1->findChildren<TButton*>())
        VerifyCaptionFits(button);
    Form1->btStart->setText(start);
    VerifyCaptionFits(Form1->btStart);
}

VELMORA_TEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
