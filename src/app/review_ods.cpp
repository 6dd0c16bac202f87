/*
 * Builds an OpenDocument spreadsheet wholly in memory and returns its bytes. Content, Styles, Meta
 * and Manifest each make one XML entry as bytes; cell text passes through Cell, Paragraph and
 * Escaped on its way into the content. ReviewOds then adds the entries to a libzip archive that
 * writes into a memory buffer, closes the archive, and reads the finished zip back from that
 * buffer. A failure at any libzip step gives an empty optional.
 */
#include "review_ods.h"

#include <zip.h>

#include <array>
#include <charconv>
#include <memory>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

// Written both as the mimetype entry and as the manifest's type for "/", which have to agree.
constexpr char kMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";

// Starts with a blank because it is put straight after an element's name.
constexpr char kNamespaces[] = R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
                               R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
                               R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
                               R"( xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0")"
                               R"( office:version="1.2")";

// Surrogates, U+FFFE, U+FFFF and the control characters other than tab, LF and CR are refused: an
// XML parser rejects a whole document that holds one.
bool IsXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// `text` as the content of an element or an attribute value.
QString Escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Walks code points rather than QChars, so that a character outside the basic plane is tested
    // and written whole, not as two surrogates.
    for (const char32_t c : text.toUcs4()) {
        // A CR goes out as a character reference, since an XML parser turns a bare one into a line
        // feed.
        if (c == '&')
            out += QStringLiteral("&amp;");
        else if (c == '<')
            out += QStringLiteral("&lt;");
        else if (c == '>')
            out += QStringLiteral("&gt;");
        else if (c == '"')
            out += QStringLiteral("&quot;");
        else if (IsXmlCharacter(c) && c != 0xD)
            out += QString::fromUcs4(&c, 1);
        else if (c == 0xD)
            out += QStringLiteral("&#13;");
        else
            out += QChar(0xFFFD);
    }
    return out;
}

// The paragraphs of a cell: ODF folds runs of blanks and drops tabs and line ends in text, so
// each is written as the element that keeps it.
QString Paragraph(const QString& text)
{
    QString inner;
    bool afterBlank = true; // a blank at the start is folded away too
    QString plain;
    // Escapes the plain text gathered so far. It has to run before each element is added, or the
    // text would end up behind the element it precedes.
    const auto flush = [&] {
        inner += Escaped(plain);
        plain.clear();
    };
    for (const QChar c : text) {
        // Only a blank after another blank, or at the start, needs an element: "a" and "b" with
        // two blanks between become "a <text:s/>b", the first blank staying plain.
        if (c == u' ' && afterBlank) {
            flush();
            inner += QStringLiteral("<text:s/>");
        } else if (c == u'\t') {
            flush();
            inner += QStringLiteral("<text:tab/>");
        } else if (c == u'\n') {
            flush();
            inner += QStringLiteral("<text:line-break/>");
        } else {
            plain += c;
        }
        afterBlank = c == u' ' || c == u'\t' || c == u'\n';
    }
    flush();
    return QStringLiteral("<text:p>") + inner + QStringLiteral("</text:p>");
}

// The shortest digits that read back as the same double, with a point in every locale, as the XML
// needs: 2.5 gives "2.5". The longest such form of a finite double is 24 characters, so 32 are
// enough.
QString NumberText(double value)
{
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return QString::fromLatin1(digits.data(), end - digits.data());
}

QString Cell(const SheetCell& cell)
{
    // Tests whether a value is present, not what it is, so a 0 is still a number cell. The text is
    // what the cell shows, the value what is computed with.
    if (cell.number)
        return QStringLiteral(R"(<table:table-cell office:value-type="float" office:value=")")
            + NumberText(*cell.number) + QStringLiteral(R"(">)") + Paragraph(cell.text)
            + QStringLiteral("</table:table-cell>");
    return QStringLiteral(R"(<table:table-cell office:value-type="string">)") + Paragraph(cell.text)
        + QStringLiteral("</table:table-cell>");
}

QByteArray Content(const QList<Sheet>& sheets)
{
    QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)") + u'\n'
        + QStringLiteral("<office:document-content") + QLatin1StringView(kNamespaces)
        + QStringLiteral("><office:body><office:spreadsheet>");
    for (const Sheet& sheet : sheets) {
        xml += QStringLiteral(R"(<table:table table:name=")") + Escaped(sheet.name) + QStringLiteral(R"(">)");
        xml += QStringLiteral("<table:table-row>");
        for (const QString& heading : sheet.headings)
            xml += Cell({heading, std::nullopt});
        xml += QStringLiteral("</table:table-row>");
        for (const QList<SheetCell>& row : sheet.rows) {
            xml += QStringLiteral("<table:table-row>");
            for (const SheetCell& cell : row)
                xml += Cell(cell);
            xml += QStringLiteral("</table:table-row>");
        }
        xml += QStringLiteral("</table:table>");
    }
    xml += QStringLiteral("</office:spreadsheet></office:body></office:document-content>\n");
    return xml.toUtf8();
}

// A root element with no styles in it, so cells take the reader's defaults.
QByteArray Styles()
{
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)") + '\n' + "<office:document-styles"
        + kNamespaces + "/>\n";
}

QByteArray Meta()
{
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)") + '\n' + "<office:document-meta" + kNamespaces
        + "><office:meta><meta:generator>Velmora</meta:generator></office:meta>" + "</office:document-meta>\n";
}

QByteArray Manifest()
{
    QByteArray xml = QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)") + '\n'
        + R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0")"
        + R"( manifest:version="1.2">)"
        + R"(<manifest:file-entry manifest:full-path="/" manifest:version="1.2" manifest:media-type=")" + kMimeType
        + R"("/>)";
    // These names have to match the entries ReviewOds adds; an entry added there needs its line
    // here too.
    for (const char* entry : {"content.xml", "styles.xml", "meta.xml"})
        xml += QByteArray(R"(<manifest:file-entry manifest:full-path=")") + entry
            + R"(" manifest:media-type="text/xml"/>)";
    return xml + "</manifest:manifest>\n";
}

// Drops one reference; libzip frees the source itself when the last is gone.
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

} // namespace

std::optional<QByteArray> ReviewOds(const QList<Sheet>& sheets)
{
    // The entries' bytes stay here until the archive is closed, which is when libzip reads them.
    const std::array<std::pair<const char*, QByteArray>, 5> entries{{
        {"mimetype", QByteArray(kMimeType)},
        {"content.xml", Content(sheets)},
        {"styles.xml", Styles()},
        {"meta.xml", Meta()},
        {"META-INF/manifest.xml", Manifest()},
    }};
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer that libzip allocates and grows as the archive is written into it.
    const std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer)
        return std::nullopt;
    // The archive frees the source it is opened on when it closes; the buffer is read after.
    zip_source_keep(buffer.get());
    // From here the archive owns one reference and `buffer` the other.
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    // A failed open does not take the reference kept for it, so that one is dropped here and the
    // other by `buffer`.
    if (!archive) {
        zip_source_free(buffer.get());
        return std::nullopt;
    }
    // Entries are written in the order they are added, so "mimetype" has to stay first in the
    // array.
    for (const auto& [name, bytes] : entries) {
        // The last argument, 0, leaves the bytes owned by `entries`; libzip only points at them.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()),
                                                 0);
        const zip_int64_t index = source ? zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive takes over a source only when adding it succeeds; after a failure it is
        // still ours to free.
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return std::nullopt;
        }
        // A reader knows the kind of file from its first bytes: the media type, stored as it is.
        const bool stored = std::string_view(name) == "mimetype";
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     0)
            != 0) {
            zip_discard(archive);
            return std::nullopt;
        }
    }
    // The zip is written here. A failed close leaves the archive open, so it has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    zip_stat_t stat;
    // Only after the close does the buffer hold the finished zip, so its size is asked for now.
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), stat.size);
    zip_source_close(buffer.get());
    // The array was allocated uninitialised, so a short read must not be returned.
    if (read != static_cast<zip_int64_t>(stat.size))
        return std::nullopt;
    return bytes;
}

} // namespace velmora
