#include "platform/versionresource.h"

#include <QFile>
#include <QtEndian>

#include <limits>
#include <optional>

// The version section is found through the ELF section header table:
//   ELF header    e_ident[4] class (1: 32 bit, 2: 64 bit), e_ident[5] byte order (1: little,
//                 2: big); section table offset, entry size, entry count and the index of the
//                 section-name table (32 bit at 32/46/48/50, 64 bit at 40/58/60/62). A count of 0
//                 with a table present puts the count in entry 0's size; a name-table index of
//                 0xFFFF puts the index in entry 0's link.
//   section entry name offset, type, ..., file offset, size, link
//                 (32 bit at 0/4/16/20/24, 64 bit at 0/4/24/32/40)
// The section's bytes are the version block itself (versionblock.h).

namespace kevo::platform {

namespace {

constexpr quint32 SectionTypeNoBits = 8;
constexpr qint64 MaxNameTable = 16 * 1024 * 1024;

struct Section {
    quint64 offset = 0;
    quint64 size = 0;
};

class ElfReader {
public:
    explicit ElfReader(QFile &file)
        : m_file(file)
    {
    }

    std::optional<Section> find(const QByteArray &wanted)
    {
        const QByteArray header = readAt(0, 64);
        if (header.size() < 52 || !header.startsWith(QByteArrayLiteral("\x7f"
                                                                       "ELF")))
            return std::nullopt;
        m_64 = header[4] == 2;
        m_big = header[5] == 2;
        if ((header[4] != 1 && !m_64) || (header[5] != 1 && !m_big) || (m_64 && header.size() < 64))
            return std::nullopt;
        const quint64 tableOffset = m_64 ? u64(header, 40) : u32(header, 32);
        const quint32 entrySize = u16(header, m_64 ? 58 : 46);
        quint64 count = u16(header, m_64 ? 60 : 48);
        quint64 nameIndex = u16(header, m_64 ? 62 : 50);
        if (tableOffset == 0 || entrySize < (m_64 ? 64u : 40u))
            return std::nullopt;

        const QByteArray first = readAt(tableOffset, entrySize);
        if (first.size() != qsizetype(entrySize))
            return std::nullopt;
        if (count == 0)
            count = m_64 ? u64(first, 32) : u32(first, 20);
        if (nameIndex == 0xFFFF)
            nameIndex = u32(first, m_64 ? 40 : 24);
        if (count == 0 || nameIndex >= count || count > quint64(m_file.size()) / entrySize)
            return std::nullopt;

        const QByteArray table = readAt(tableOffset, count * entrySize);
        if (quint64(table.size()) != count * entrySize)
            return std::nullopt;
        const auto entry = [&](quint64 i) { return table.mid(qsizetype(i * entrySize), entrySize); };
        const QByteArray nameEntry = entry(nameIndex);
        const quint64 namesSize = m_64 ? u64(nameEntry, 32) : u32(nameEntry, 20);
        if (namesSize > quint64(MaxNameTable))
            return std::nullopt;
        const QByteArray names = readAt(m_64 ? u64(nameEntry, 24) : u32(nameEntry, 16), namesSize);

        for (quint64 i = 1; i < count; ++i) {
            const QByteArray e = entry(i);
            const quint32 name = u32(e, 0);
            if (name >= quint64(names.size()) || u32(e, 4) == SectionTypeNoBits)
                continue;
            const qsizetype end = names.indexOf('\0', name);
            if (end < 0 || names.mid(name, end - name) != wanted)
                continue;
            return Section{m_64 ? u64(e, 24) : u32(e, 16), m_64 ? u64(e, 32) : u32(e, 20)};
        }
        return std::nullopt;
    }

    // The bytes at `offset`, fewer when the file ends first.
    QByteArray readAt(quint64 offset, quint64 size)
    {
        const quint64 fileSize = quint64(m_file.size());
        if (offset >= fileSize || !m_file.seek(qint64(offset)))
            return {};
        return m_file.read(qint64(qMin(size, fileSize - offset)));
    }

private:
    quint16 u16(const QByteArray &b, int at) const
    {
        return m_big ? qFromBigEndian<quint16>(b.constData() + at)
                     : qFromLittleEndian<quint16>(b.constData() + at);
    }
    quint32 u32(const QByteArray &b, int at) const
    {
        return m_big ? qFromBigEndian<quint32>(b.constData() + at)
                     : qFromLittleEndian<quint32>(b.constData() + at);
    }
    quint64 u64(const QByteArray &b, int at) const
    {
        return m_big ? qFromBigEndian<quint64>(b.constData() + at)
                     : qFromLittleEndian<quint64>(b.constData() + at);
    }

    QFile &m_file;
    bool m_64 = false;
    bool m_big = false;
};

std::optional<Section> versionSection(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ElfReader(file).find(QByteArray(VersionSectionName));
}

} // namespace

qint64 versionInfoSize(const QString &fileName)
{
    if (fileName.isEmpty())
        return 0;
    QFile file(fileName);
    const auto section = versionSection(file);
    return section ? qint64(qMin<quint64>(section->size, quint64(std::numeric_limits<qint64>::max()))) : 0;
}

bool readVersionInfo(const QString &fileName, VersionBlock &block)
{
    block = VersionBlock();
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    const auto section = versionSection(file);
    if (!section || section->size == 0)
        return false;
    // A section running past the end of the file is a truncated file: nothing of it is used.
    const quint64 fileSize = quint64(file.size());
    if (section->offset > fileSize || section->size > fileSize - section->offset)
        return false;
    ElfReader reader(file);
    const QByteArray bytes = reader.readAt(section->offset, section->size);
    return quint64(bytes.size()) == section->size && block.load(bytes);
}

VersionNumber fileVersion(const QString &fileName)
{
    VersionBlock block;
    if (!readVersionInfo(fileName, block))
        return {};
    const auto fixed = block.fixed();
    return fixed ? fixed->fileVersion : VersionNumber{};
}

} // namespace kevo::platform
