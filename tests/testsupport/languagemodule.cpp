/*
 * Test helpers for language modules and Qt translation sources. A ModuleBesideProgram places a
 * module file beside the running test program when it is built and deletes that file when it is
 * destroyed, so a test holds it for exactly the scope that needs it. readTranslationSource reads a
 * .ts file in one forward pass of a QXmlStreamReader. The current context name carries over to
 * each message that follows it, and a message's source and translation are filled into the last
 * entry added. sameInBothLanguages builds on that reader.
 */
#include "testsupport/languagemodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace kevo::test {

ModuleBesideProgram::ModuleBesideProgram(const QString &extension, const QByteArray &bytes)
    : m_path(QCoreApplication::applicationFilePath() + QLatin1Char('.') + extension)
{
    // QFile::copy does not overwrite an existing file, so a module a previous run left behind is
    // removed first.
    QFile::remove(m_path);
    // Empty bytes copy the built English module; otherwise the bytes are written, and a short
    // write counts as failure.
    const bool placed = bytes.isEmpty() ? QFile::copy(englishModule(), m_path) : [&] {
        QFile out(m_path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }();
    // A failed placement only warns; the test that relies on the module will notice its absence.
    if (!placed)
        qWarning("cannot place the language module %s", qPrintable(m_path));
}

ModuleBesideProgram::~ModuleBesideProgram()
{
    QFile::remove(m_path);
}

QString ModuleBesideProgram::englishModule()
{
    // The path is a string literal fixed at build time by a preprocessor macro.
    return QStringLiteral(KEVO_ENGLISH_MODULE);
}

QString ModuleBesideProgram::translationSource()
{
    return QStringLiteral(KEVO_TRANSLATION_SOURCE);
}

void ModuleBesideProgram::removeAll()
{
    // Removes only these four extensions; a module placed under any other extension stays.
    for (const char *extension : {"ENU", "EN", "TRK", "TR"})
        QFile::remove(QCoreApplication::applicationFilePath() + QLatin1Char('.') + QLatin1String(extension));
}

namespace {

// The text of the element the reader stands on; <byte value="xd"/> stands for a control character.
QString elementText(QXmlStreamReader &xml)
{
    // Reads up to the end tag of the current element. The end tag of a nested byte element does
    // not stop it. The value attribute drops its first character and is read as hex: "x9" gives
    // the character 9, and an unparsable value gives 0.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// A <translation>: its text, or the texts of its plural forms.
QStringList translationTexts(QXmlStreamReader &xml)
{
    // Text between plural forms still collects in text, but it is dropped whenever forms were
    // found; each form's own end tag is consumed by elementText.
    QString text;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << elementText(xml);
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    // A translation without numerusform elements yields one string, possibly empty when the
    // translation is empty.
    return forms.isEmpty() ? QStringList{text} : forms;
}

} // namespace

QList<TsMessage> readTranslationSource(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list and no warning.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = elementText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            // Each message starts a new entry carrying the context last seen; its source and
            // translation then fill this last entry.
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translations = translationTexts(xml);
        }
    }
    // On malformed XML the messages read before the error are still returned.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList sameInBothLanguages()
{
    QStringList same;
    for (const TsMessage &m : readTranslationSource(ModuleBesideProgram::translationSource())) {
        // Matches only when there is exactly one translation equal to the source; plural messages
        // with several forms never match.
        if (m.translations == QStringList{m.source})
            same << m.source;
    }
    return same;
}

} // namespace kevo::test
