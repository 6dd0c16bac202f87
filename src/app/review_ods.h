#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// A cell of a sheet: its text, and for a number the value a spreadsheet computes with.
struct SheetCell {
    QString text;
    std::optional<double> number;
};

struct Sheet {
    QString name;
    QStringList headings;
    QList<QList<SheetCell>> rows;
};

// The sheets as an OpenDocument spreadsheet (.ods): a zip whose first entry, stored
// uncompressed, is its media type, then content.xml, styles.xml, meta.xml and the manifest.
// The headings and every text are string cells, never formulas, whatever they begin with; a
// number is a float cell with its value. Text keeps its blanks, tabs and line breaks; a
// character XML cannot hold becomes U+FFFD. Empty only when the zip could not be made.
//
// The zip is libzip's (Debian's libzip-dev), a library kept for that alone and public, where
// Qt's own zip writer is private to Qt, with no promise from one version to the next.
std::optional<QByteArray> ReviewOds(const QList<Sheet>& sheets);

} // namespace velmora
