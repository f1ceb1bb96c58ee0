/*
 * Loads a file's version resource through the platform layer, keeps its translation list and
 * copies string entries into linked controls through Qt's property system. The constructor loads
 * the block. setCtl stores a link and calls refresh, which looks up each linked key with entry and
 * writes the text out. When a linked control is destroyed, its destroyed signal reaches
 * removeNotification.
 */
#include "about/versioninfo.h"

#include "platform/versionresource.h"

#include <QCoreApplication>
#include <QMetaProperty>

namespace kevo::about {

namespace {

// Indexed by Link, so the order must match the enum's: EntryKeys[CtlFileVersion] is "FileVersion".
const char *const EntryKeys[TVersionInfo::LinkCount] = {
    "CompanyName",    "FileDescription",  "FileVersion", "InternalName",
    "LegalCopyRight", "OriginalFileName", "ProductName", "ProductVersion",
};

// Looks the name up among the control's declared Qt properties. Returns false when there is no
// property of that name or it is read-only, so refresh can try another name.
bool writeProperty(QObject *control, const char *name, const QString &text)
{
    const QMetaObject *meta = control->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !meta->property(index).isWritable())
        return false;
    meta->property(index).write(control, text);
    return true;
}

// Four upper-case hexadecimal digits.
QString hex4(quint16 value)
{
    // Pads to four digits before upper-casing: 0x41f becomes "041F".
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

TVersionInfo::TVersionInfo(QObject *owner, const QString &fileName)
    : QObject(owner)
    , m_fileName(fileName)
{
    const QString file = fileName.isEmpty() ? QCoreApplication::applicationFilePath() : fileName;
    if (platform::versionInfoSize(file) <= 0)
        return;
    if (!platform::readVersionInfo(file, m_block))
        throw VersionInfoError(tr("Cannot retrieve Version Information for %1").arg(file));
    // Without a translation list every entry reads empty.
    m_translations = m_block.translations();
    refresh();
}

QString TVersionInfo::entryKey(Link link)
{
    return QString::fromLatin1(EntryKeys[link]);
}

void TVersionInfo::setCtl(Link link, QObject *control)
{
    m_links[link] = Target{control, control};
    if (control)
        connect(control, &QObject::destroyed, this, &TVersionInfo::removeNotification, Qt::UniqueConnection);
    refresh();
}

QString TVersionInfo::entry(const QString &key) const
{
    if (!m_block.isLoaded() || m_translations.isEmpty())
        return QString();
    const auto [language, codePage] = m_translations.first();
    const QString path =
        QStringLiteral("\\StringFileInfo\\%1%2\\%3").arg(hex4(language), hex4(codePage), key);
    const auto value = m_block.query(path);
    return value ? value->toString() : QString();
}

void TVersionInfo::refresh()
{
    for (int i = 0; i < LinkCount; ++i) {
        QObject *control = m_links[i].control;
        if (!control)
            continue;
        const QString text = entry(entryKey(Link(i)));
        if (!writeProperty(control, "caption", text))
            writeProperty(control, "text", text);
    }
}

void TVersionInfo::removeNotification(QObject *component)
{
    for (Target &target : m_links) {
        if (component && target.named == component) {
            target = Target{};
            return;
        }
    }
}

} // namespace kevo::about
