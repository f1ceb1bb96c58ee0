#pragma once

#include <QByteArray>
#include <QList>

namespace kevo::test {

struct ElfSection {
    QByteArray name;
    QByteArray data;
};

// A small ELF file, 32 or 64 bit, either byte order: header, section table, section names,
// then the data of `sections` in their order, so that the last section's data ends the file
// (cutting bytes off the end truncates it).
QByteArray elfFile(const QList<ElfSection> &sections, int bits = 64, bool bigEndian = false);

} // namespace kevo::test
