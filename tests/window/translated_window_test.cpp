#include "application_test_main.h"
#include "catalogue.h"
#include "complex.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "messagedlg.h"
#include "tapplication.h"
#include "translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTranslator>
#include <QtNumeric>

#include <algorithm>

using namespace velmora;
using namespace drill;

namespace {

const QString kCatalogue = QStringLiteral(":/i18n/velmora");
// The contexts of the stored layout's texts and of the texts the window's handlers write.
const QString kLayoutContext = QStringLiteral("TForm1");
const QString kCodeContext = QStringLiteral("velmora::TForm1");

// The closest letter spacing, in pixels per gap between two letters, that a translated caption
// may need to fit its control. Where the English caption needs more at the font in use, a
// translation may go as far as the English one.
constexpr qreal kTightestSpacing = -1.5;

// The controls that show a caption of their own: labels, check boxes and buttons.
QList<QWidget*> CaptionedControls()
{
    QList<QWidget*> controls;
    for (QWidget* control : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control))
            controls << control;
    }
    return controls;
}

QString Caption(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return qobject_cast<QAbstractButton*>(control)->text();
}

// The letter spacing the layout gave the control's caption; none is 0.
qreal AppliedSpacing(QWidget* control)
{
    const QFont font = control->font();
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        return font.letterSpacing();
    // A font nobody spaced reports no percentage, or 100; another percentage is not the layout's.
    const qreal percent = font.letterSpacing();
    return percent == 0.0 || percent == 100.0 ? 0.0 : qQNaN();
}

// The width a line edit has for its text, as QLineEdit lays the line out: its contents less
// the text margins and the two pixels it keeps free at either side.
int TextRoom(QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// Whether `text` shows whole in `edit` without scrolling: QLineEdit scrolls a text whose width
// and one pixel for the cursor exceed its room.
bool ShowsWhole(QLineEdit* edit, const QString& text)
{
    edit->ensurePolished();
    return edit->fontMetrics().horizontalAdvance(text) + 1 <= TextRoom(edit);
}

// The name Qt's own catalogue gives the OK button in `language`, where that catalogue is installed.
QString QtOkText(const QString& language)
{
    QTranslator qt;
    if (!qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QStringLiteral("OK");
    return qt.translate("QPlatformTheme", "OK");
}

} // namespace

class TranslatedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languageFollowsTheUsersList_data();
    void languageFollowsTheUsersList();
    void captionsFitInEveryLanguage_data();
    void captionsFitInEveryLanguage();
    void drillSpeaksEveryLanguage_data();
    void drillSpeaksEveryLanguage();
    void drillTextsShowWhole_data();
    void drillTextsShowWhole();

private:
    static void AddLanguageRows();
    // Builds the window in `language`, as the program does for a user who reads it.
    void CreateFormIn(const QString& language);
    QString Translated(const QString& context, const QString& source) const;

    QHash<QString, catalogue::Catalogue> catalogues_; // by language
    QString language_;
    QHash<QString, QString> englishCaptions_; // by control name
    QHash<QString, qreal> englishSpacing_;    // by control name
};

void TranslatedWindowTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
    for (const QString& path : catalogue::Files()) {
        catalogue::Catalogue read = catalogue::Read(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(path + u' ' + read.error));
        catalogues_.insert(catalogue::LanguageOf(path), std::move(read));
    }
    QVERIFY(!catalogues_.isEmpty());

    QCOMPARE(InstallTranslations(kCatalogue, {}), QString());
    Application->CreateForm(Form1);
    for (QWidget* control : CaptionedControls()) {
        englishCaptions_.insert(control->objectName(), Caption(control));
        englishSpacing_.insert(control->objectName(), AppliedSpacing(control));
    }
    CloseWindow();
}

void TranslatedWindowTest::cleanup()
{
    SetMessageDlgAnswer({});
    CloseWindow();
    InstallTranslations(kCatalogue, {});
}

void TranslatedWindowTest::AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& path : catalogue::Files())
        QTest::newRow(qPrintable(catalogue::LanguageOf(path))) << catalogue::LanguageOf(path);
}

void TranslatedWindowTest::CreateFormIn(const QString& language)
{
    language_ = language;
    QCOMPARE(InstallTranslations(kCatalogue, {language}), language);
    Application->CreateForm(Form1);
    ShowActive(Form1);
}

QString TranslatedWindowTest::Translated(const QString& context, const QString& source) const
{
    const QString translation = catalogue::Translation(catalogues_.value(language_), context, source);
    return translation.isNull() ? source : translation;
}

void TranslatedWindowTest::languageFollowsTheUsersList_data()
{
    QTest::addColumn<QStringList>("languages"); // as QLocale::uiLanguages() lists them
    QTest::addColumn<QString>("chosen");        // empty: English, the code's own texts

    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("no language at all") << QStringList{} << "";
    QTest::newRow("American English") << QStringList{"en-US", "en-Latn-US", "en"} << "";
    QTest::newRow("English before German") << QStringList{"en", "en-Latn-US", "en-US", "de", "de-DE"} << "";
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("German of Austria finds German") << QStringList{"de-AT"} << "de";
    QTest::newRow("a language without catalogue, then Polish") << QStringList{"ja-JP", "ja", "pl-PL"} << "pl";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    QTest::newRow("European Portuguese has none") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "";
    QTest::newRow("Ukrainian with its script") << QStringList{"uk-Cyrl-UA"} << "uk";
}

void TranslatedWindowTest::languageFollowsTheUsersList()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);

    // Whatever an earlier call installed goes.
    QCOMPARE(InstallTranslations(kCatalogue, {QStringLiteral("fr")}), QStringLiteral("fr"));
    QCOMPARE(InstallTranslations(kCatalogue, languages), chosen);
    language_ = chosen;
    Application->CreateForm(Form1);

    for (QWidget* control : CaptionedControls()) {
        const QString english = englishCaptions_.value(control->objectName());
        QCOMPARE(Caption(control), Translated(kLayoutContext, english));
    }
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Velmora"));
}

void TranslatedWindowTest::captionsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("running"); // the caption Start has while a drill runs

    const QStringList controls = englishCaptions_.keys();
    for (const QString& path : catalogue::Files()) {
        const QString language = catalogue::LanguageOf(path);
        for (const QString& control : std::as_const(controls))
            QTest::addRow("%s %s", qPrintable(language), qPrintable(control)) << language << control << false;
        QTest::addRow("%s btStart running", qPrintable(language)) << language << "btStart" << true;
    }
}

// A caption shows whole in its control at the stored geometry, its letters set no closer
// than the bound.
void TranslatedWindowTest::captionsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(bool, running);

    CreateFormIn(language);
    if (running)
        Click(Form1->btStart);
    auto* shown = Form1->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(shown);
    QCOMPARE(Caption(shown),
             running ? Translated(kCodeContext, QStringLiteral("Next"))
                     : Translated(kLayoutContext, englishCaptions_.value(control)));

    const qreal bound = std::min(kTightestSpacing, englishSpacing_.value(control));
    const qreal spacing = AppliedSpacing(shown);
    QVERIFY2(spacing >= bound, qPrintable(QStringLiteral("letter spacing %1 px per gap").arg(spacing)));
    QVERIFY2(shown->sizeHint().width() <= shown->width(),
             qPrintable(QStringLiteral("needs %1 px of %2").arg(shown->sizeHint().width()).arg(shown->width())));
}

void TranslatedWindowTest::drillSpeaksEveryLanguage_data() { AddLanguageRows(); }

// The message, the exercise's number, both verdicts and the evaluation come from the
// catalogue; the numbers in them are the window's own, in ASCII digits.
void TranslatedWindowTest::drillSpeaksEveryLanguage()
{
    QFETCH(QString, language);
    CreateFormIn(language);

    const QList<QCheckBox*> boxes{Form1->cbAddition, Form1->cbSubtraction, Form1->cbMultiplication, Form1->cbDivision};
    for (QCheckBox* box : boxes)
        Click(box);
    QString caption, text, okText;
    SetMessageDlgAnswer([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        okText = box.button(QMessageBox::Ok)->text();
        return QMessageBox::Ok;
    });
    Click(Form1->btStart);
    QCOMPARE(caption, Translated(kCodeContext, QStringLiteral("Invalid selection")));
    QCOMPARE(text, Translated(kCodeContext, QStringLiteral("You must choose at least 1 operator!")));
    QCOMPARE(okText, QtOkText(language));

    for (QCheckBox* box : boxes)
        Click(box);
    Click(Form1->btStart);
    QCOMPARE(Form1->edOperation->text(), Translated(kCodeContext, QStringLiteral("Operation ")) + u'1');
    QCOMPARE(Form1->btStart->text(), Translated(kCodeContext, QStringLiteral("Next")));

    Click(Form1->edAnswer);
    QTest::keyClicks(Form1->edAnswer, RightAnswer(Form1->Solution));
    Click(Form1->btSolve);
    QCOMPARE(Form1->edEvaluation->text(), Translated(kCodeContext, QStringLiteral("Your solution is correct!")));

    Click(Form1->btStart);
    const Complex solution = Form1->Solution;
    Click(Form1->edAnswer);
    QTest::keyClicks(Form1->edAnswer, WrongAnswer(solution));
    Click(Form1->btSolve);
    QCOMPARE(Form1->edEvaluation->text(),
             Translated(kCodeContext, QStringLiteral("False! Correct solution is: ")) + RightAnswer(solution));

    for (int skipped = 0; skipped < 3; ++skipped)
        Click(Form1->btStart);
    QCOMPARE(Form1->edOperation->text(), Translated(kCodeContext, QStringLiteral("Operation ")) + u'5');
    Click(Form1->btReset);
    QString evaluation = Translated(kCodeContext, QStringLiteral("Correct answers = %1 / %2; Success = %3%"));
    evaluation.replace(QStringLiteral("%1"), QStringLiteral("1"))
        .replace(QStringLiteral("%2"), QStringLiteral("5"))
        .replace(QStringLiteral("%3"), QStringLiteral("20"));
    QCOMPARE(Form1->edEvaluation->text(), evaluation);

    // Start reads "Start" again in the language and begins a drill that locks the boxes.
    QCOMPARE(Form1->btStart->text(), Translated(kLayoutContext, QStringLiteral("Start")));
    Click(Form1->btStart);
    QCOMPARE(Form1->edOperation->text(), Translated(kCodeContext, QStringLiteral("Operation ")) + u'1');
    QVERIFY(!Form1->cbAddition->isEnabled());
}

void TranslatedWindowTest::drillTextsShowWhole_data() { AddLanguageRows(); }

// The longest texts a drill writes fit their fields without scrolling: a high exercise number,
// a wrong verdict with a solution of the most characters, a three-digit evaluation.
void TranslatedWindowTest::drillTextsShowWhole()
{
    QFETCH(QString, language);
    CreateFormIn(language);

    const QString number = Translated(kCodeContext, QStringLiteral("Operation ")) + QStringLiteral("999");
    QVERIFY2(ShowsWhole(Form1->edOperation, number), qPrintable(number));
    const QString verdicts[] = {
        Translated(kCodeContext, QStringLiteral("Your solution is correct!")),
        Translated(kCodeContext, QStringLiteral("False! Correct solution is: ")) + QStringLiteral("-99.999-99.999i"),
        Translated(kCodeContext, QStringLiteral("Correct answers = %1 / %2; Success = %3%"))
            .arg(QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100")),
    };
    for (const QString& verdict : verdicts)
        QVERIFY2(ShowsWhole(Form1->edEvaluation, verdict), qPrintable(verdict));
}

VELMORA_TEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
