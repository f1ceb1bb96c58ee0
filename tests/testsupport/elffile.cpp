/*
 * Builds a small ELF image in memory for tests that read such files. Writer stores integers at
 * given byte offsets in the chosen byte order, and grows the buffer with zeros when a write
 * reaches past its end. elfFile first works out every offset: the header, then a section table of
 * count entries, then the name table, then each section's data. It then writes the header fields
 * and the entries through the entry lambda. The null entry at index 0 is never written and stays
 * all zeros.
 */
#include "testsupport/elffile.h"

#include <QtEndian>

namespace kevo::test {

namespace {

class Writer {
public:
    Writer(QByteArray &out, bool big)
        : m_out(out)
        , m_big(big)
    {
    }
    template <typename T> void put(qsizetype at, T value)
    {
        // Growing with zero bytes lets a field be written anywhere, even ahead of the bytes before
        // it; bytes already there are kept.
        if (m_out.size() < at + qsizetype(sizeof(T)))
            m_out.resize(at + sizeof(T), '\0');
        if (m_big)
            qToBigEndian(value, m_out.data() + at);
        else
            qToLittleEndian(value, m_out.data() + at);
    }
    // An address-sized value: 4 bytes in a 32-bit file, 8 in a 64-bit one.
    void word(qsizetype at, quint64 value, bool is64)
    {
        // Address-sized fields, like the section table offset and the section offset and size,
        // change width with the class; the 16- and 32-bit fields keep their width.
        if (is64)
            put<quint64>(at, value);
        else
            put<quint32>(at, quint32(value));
    }

private:
    QByteArray &m_out;
    bool m_big;
};

} // namespace

QByteArray elfFile(const QList<ElfSection> &sections, int bits, bool bigEndian)
{
    // 52 and 40 are the ELF header and section entry sizes for the 32-bit class; 64 and 64 are
    // those for the 64-bit class.
    const bool is64 = bits == 64;
    const int headerSize = is64 ? 64 : 52;
    const int entrySize = is64 ? 64 : 40;
    const int count = int(sections.size()) + 2; // the null section first, the names last

    // The leading NUL makes offset 0 the empty name, which the zeroed null entry points at. For
    // one section ".a", names becomes "\0.a\0.shstrtab\0", its name offset is 1 and namesName is
    // 4.
    QByteArray names(1, '\0');
    QList<quint32> nameOffsets;
    for (const ElfSection &s : sections) {
        nameOffsets.append(quint32(names.size()));
        names += s.name + '\0';
    }
    const quint32 namesName = quint32(names.size());
    names += QByteArrayLiteral(".shstrtab") + '\0';

    const qsizetype tableOffset = headerSize;
    // With one section in a 64-bit file, count is 3, so the table spans 64..256 and the names
    // start at 256.
    const qsizetype namesOffset = tableOffset + qsizetype(count) * entrySize;
    qsizetype dataOffset = namesOffset + names.size();

    QByteArray out;
    Writer w(out, bigEndian);
    out.resize(headerSize, '\0');
    out[0] = '\x7f';
    out[1] = 'E';
    out[2] = 'L';
    out[3] = 'F';
    // Bytes 4 to 6 of the identification are the class (1 or 2 for 32 or 64 bit), the data
    // encoding (1 little, 2 big) and the version.
    out[4] = char(is64 ? 2 : 1);
    out[5] = char(bigEndian ? 2 : 1);
    out[6] = 1;
    w.put<quint16>(16, 2);  // an executable
    w.put<quint16>(18, 62); // machine: any
    w.put<quint32>(20, 1);
    // The header's section table offset, followed by its own size, the entry size, the entry count
    // and the index of the name table, which is the last entry.
    w.word(is64 ? 40 : 32, quint64(tableOffset), is64);
    w.put<quint16>(is64 ? 52 : 40, quint16(headerSize));
    w.put<quint16>(is64 ? 58 : 46, quint16(entrySize));
    w.put<quint16>(is64 ? 60 : 48, quint16(count));
    w.put<quint16>(is64 ? 62 : 50, quint16(count - 1));

    // Writes only the name, type, offset and size of an entry; its flags, address, link, alignment
    // and entry size stay zero.
    const auto entry = [&](int index, quint32 name, quint32 type, qsizetype offset, qsizetype size) {
        const qsizetype at = tableOffset + qsizetype(index) * entrySize;
        w.put<quint32>(at, name);
        w.put<quint32>(at + 4, type);
        w.word(at + (is64 ? 24 : 16), quint64(offset), is64);
        w.word(at + (is64 ? 32 : 20), quint64(size), is64);
    };
    // Zero-fills the section table area so that the names land at namesOffset; the entries are
    // written into it afterwards.
    out.resize(namesOffset, '\0');
    out += names;
    for (int i = 0; i < sections.size(); ++i) {
        // Rounds up to a multiple of 4, so 203 becomes 204 and 204 stays 204; the gap is
        // zero-filled by the resize.
        dataOffset = (dataOffset + 3) & ~qsizetype(3);
        out.resize(dataOffset, '\0');
        out += sections[i].data;
        entry(i + 1, nameOffsets[i], 1 /* program data */, dataOffset, sections[i].data.size());
        dataOffset += sections[i].data.size();
    }
    // Written last because its index depends on how many sections there are.
    entry(count - 1, namesName, 3 /* string table */, namesOffset, names.size());
    return out;
}

} // namespace kevo::test
