#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The program's translation catalogues as Qt Linguist writes them, read for the tests: which
// texts each one holds, in which state, and what it makes of them.
namespace catalogue {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // empty when finished, else "unfinished", "obsolete" or "vanished"
};

struct Catalogue {
    QString language; // the TS element's language attribute
    QList<Message> messages;
    QString error; // empty when the file was read whole
};

// Every catalogue in the source tree, by path.
inline QStringList Files()
{
    QStringList files;
    const QDir folder(QStringLiteral(VELMORA_CATALOGUE_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("velmora_*.ts")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// The language a catalogue's file name gives: "pt_BR" for velmora_pt_BR.ts.
inline QString LanguageOf(const QString& path) { return QFileInfo(path).completeBaseName().section(u'_', 1); }

inline Catalogue Read(const QString& path)
{
    Catalogue result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            result.messages << message;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            result.language = xml.attributes().value(QLatin1StringView("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QLatin1StringView("type")).toString();
            message.translation = xml.readElementText();
        } else if (xml.name() != u"context") {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

// The translation of `source` in `context`, or a null string when the catalogue lacks it.
inline QString Translation(const Catalogue& catalogue, const QString& context, const QString& source)
{
    for (const Message& message : catalogue.messages) {
        if (message.context == context && message.source == source)
            return message.translation;
    }
    return {};
}

} // namespace catalogue
