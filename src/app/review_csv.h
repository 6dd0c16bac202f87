#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace velmora {

// What a field that a spreadsheet would take for a formula becomes.
enum class CsvFormulas {
    AsTheyAre,
    // A field beginning with "=", "+", "-", "@", a tab or a CR has an apostrophe put before it,
    // so that a spreadsheet shows text typed by someone else instead of working it out.
    Defused,
};

// The review as CSV (RFC 4180): the headings, then a line a row, fields between commas, lines
// ended by CR LF, in UTF-8. A field holding a comma, a double quote, a CR or an LF, or
// beginning or ending with a blank, is enclosed in double quotes, each of its double quotes
// doubled; every other field is written as it is, but for `formulas`.
QByteArray ReviewCsv(const QStringList& headings, const QList<QStringList>& rows,
                     CsvFormulas formulas = CsvFormulas::AsTheyAre);

// A text a pupil typed, as a field that a spreadsheet shows as the text and never runs as a
// formula: with an apostrophe before it where it begins with =, +, -, @, a tab or a CR, and
// unchanged otherwise.
QString CsvTextField(const QString& text);

} // namespace velmora
