/*
 * Tries the wanted languages in order until a catalogue loads or English ends the search; two
 * file-wide pointers carry the installed translators to the next call, which deletes them first.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace velmora {

namespace {

// The application owns the translators; these only let a later call take them back.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

bool IsSourceLanguage(const QString& language)
{
    // Cuts at the first hyphen or underscore: "en-GB" and "en_US" both give "en".
    const QString base = language.section(u'-', 0, 0).section(u'_', 0, 0);
    return base == u"en" || base == u"C";
}

void Install(QPointer<QTranslator>& slot, std::unique_ptr<QTranslator> translator)
{
    // The application object must exist by now: as parent it deletes the translator, so the
    // unique_ptr can let go below.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.get());
    slot = translator.release();
}

} // namespace

QString InstallTranslations(const QString& catalogue, const QStringList& languages)
{
    // Deleting a translator uninstalls it.
    delete programTranslator.data();
    delete qtTranslator.data();

    for (const QString& language : languages) {
        // With only a German catalogue, "fr", "en", "de" stays English: "de" is never tried.
        if (IsSourceLanguage(language))
            return {};
        // QTranslator tries "velmora_de_DE", then "velmora_de".
        const QString name = QString(language).replace(u'-', u'_');
        auto program = std::make_unique<QTranslator>();
        if (!program->load(catalogue + u'_' + name))
            continue;
        // Read before the move, which leaves `program` null.
        const QString installed = program->language();
        Install(programTranslator, std::move(program));

        auto qt = std::make_unique<QTranslator>();
        // If this fails, the program's catalogue stays installed alone.
        if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            Install(qtTranslator, std::move(qt));
        return installed;
    }
    return {};
}

} // namespace velmora
