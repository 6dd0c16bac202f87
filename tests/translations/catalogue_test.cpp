#include "catalogue.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

using Key = std::pair<QString, QString>; // context, source

QSet<Key> Keys(const catalogue::Catalogue& catalogue)
{
    QSet<Key> keys;
    for (const catalogue::Message& message : catalogue.messages)
        keys.insert({message.context, message.source});
    return keys;
}

QString Describe(const QSet<Key>& keys)
{
    QStringList lines;
    for (const Key& key : keys)
        lines << key.first + QStringLiteral(": \"") + key.second + u'"';
    lines.sort();
    return lines.join(QStringLiteral("; "));
}

// What a translation must carry over unchanged from its source, in order: the placeholders,
// the numbers and the answer's forms. The words around them are the translator's.
QStringList Fixed(const QString& text)
{
    static const QRegularExpression fixed(QStringLiteral("%\\d|a[+-]bi|\\d+"));
    QStringList parts;
    for (const QRegularExpressionMatch& match : fixed.globalMatch(text))
        parts << match.captured();
    return parts;
}

QString LeadingBlanks(const QString& text)
{
    qsizetype count = 0;
    while (count < text.size() && text[count].isSpace())
        ++count;
    return text.left(count);
}

QString TrailingBlanks(const QString& text)
{
    qsizetype count = 0;
    while (count < text.size() && text[text.size() - 1 - count].isSpace())
        ++count;
    return text.right(count);
}

} // namespace

Q_DECLARE_METATYPE(catalogue::Message)

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogueHoldsExactlyTheProgramsTexts_data();
    void catalogueHoldsExactlyTheProgramsTexts();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void translationKeepsWhatIsNotWords_data();
    void translationKeepsWhatIsNotWords();
    void oneTextHasOneTranslation_data();
    void oneTextHasOneTranslation();

private:
    static void AddCatalogueRows();

    // The texts the sources ask to be translated, as lupdate finds them now.
    QSet<Key> sourceTexts_;
};

void CatalogueTest::initTestCase()
{
    QVERIFY(!catalogue::Files().isEmpty());
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString extracted = scratch.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(VELMORA_TRANSLATED_SOURCES), QStringLiteral("-ts"), extracted});
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    const catalogue::Catalogue fresh = catalogue::Read(extracted);
    QVERIFY2(fresh.error.isEmpty(), qPrintable(fresh.error));
    sourceTexts_ = Keys(fresh);
    QVERIFY(!sourceTexts_.isEmpty());
}

void CatalogueTest::AddCatalogueRows()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : catalogue::Files())
        QTest::newRow(qPrintable(catalogue::LanguageOf(path))) << path;
}

void CatalogueTest::catalogueHoldsExactlyTheProgramsTexts_data() { AddCatalogueRows(); }

// A text added to the code and missing here would show in English; one kept here after the
// code dropped or changed it is dead weight that a translator would still look after.
void CatalogueTest::catalogueHoldsExactlyTheProgramsTexts()
{
    QFETCH(QString, path);
    const catalogue::Catalogue read = catalogue::Read(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.language, catalogue::LanguageOf(path));

    const QSet<Key> held = Keys(read);
    QCOMPARE(held.size(), read.messages.size()); // no text twice
    const QSet<Key> missing = sourceTexts_ - held;
    const QSet<Key> vanished = held - sourceTexts_;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + Describe(missing)));
    QVERIFY2(vanished.isEmpty(), qPrintable(QStringLiteral("not in the code: ") + Describe(vanished)));
}

void CatalogueTest::everyTextIsTranslated_data()
{
    QTest::addColumn<catalogue::Message>("message");
    for (const QString& path : catalogue::Files()) {
        const QString language = catalogue::LanguageOf(path);
        for (const catalogue::Message& message : catalogue::Read(path).messages)
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(message.source)) << message;
    }
}

void CatalogueTest::everyTextIsTranslated()
{
    QFETCH(catalogue::Message, message);
    QCOMPARE(message.type, QString()); // not unfinished, obsolete or vanished
    QVERIFY(!message.translation.trimmed().isEmpty());
}

void CatalogueTest::translationKeepsWhatIsNotWords_data() { everyTextIsTranslated_data(); }

// The code appends numbers and the solution to some texts and fills in the evaluation's
// placeholders; an answer's form and the digits of a count read the same in every language.
void CatalogueTest::translationKeepsWhatIsNotWords()
{
    QFETCH(catalogue::Message, message);
    QCOMPARE(Fixed(message.translation), Fixed(message.source));
    QCOMPARE(LeadingBlanks(message.translation), LeadingBlanks(message.source));
    QCOMPARE(TrailingBlanks(message.translation), TrailingBlanks(message.source));
}

void CatalogueTest::oneTextHasOneTranslation_data() { AddCatalogueRows(); }

// The stored layout and the code both write the Start caption, each under its own context, and
// the usage names it from the stored layout's: the button must read the same either way.
void CatalogueTest::oneTextHasOneTranslation()
{
    QFETCH(QString, path);
    QHash<QString, QString> first;
    for (const catalogue::Message& message : catalogue::Read(path).messages) {
        const auto known = first.constFind(message.source);
        if (known == first.cend())
            first.insert(message.source, message.translation);
        else
            QVERIFY2(*known == message.translation, qPrintable(message.source));
    }
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
