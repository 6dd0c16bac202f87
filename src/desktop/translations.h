#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// Makes the program speak the first of `languages` it has a catalogue for, the user's languages
// most wanted first as QLocale::uiLanguages() gives them ("de-DE", "pt-BR", "C"). `catalogue`
// is the path of the catalogues without their language, such as ":/i18n/velmora" for
// ":/i18n/velmora_de.qm"; a language finds the catalogue of its own name or of its language
// alone ("de-AT" finds "de", "pt-PT" does not find "pt_BR"). The texts in the code are English,
// so an English language or "C" ends the search with nothing loaded; no catalogue at all leaves
// the texts English too. With the program's catalogue comes Qt's own for the same language
// from Qt's translations folder, where one is installed, which names the standard buttons of
// message boxes. Call it before the forms are built: they take their texts as they are made.
// Returns the language of the catalogue installed, empty when the texts stay English, and
// replaces whatever an earlier call installed.
QString InstallTranslations(const QString& catalogue, const QStringList& languages);

} // namespace velmora
