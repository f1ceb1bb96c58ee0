#pragma once

#include "platform/versionblock.h"

#include <QByteArray>
#include <QString>

namespace kevo::platform {

// A program file's version information: a version block (versionblock.h) stored whole, as is,
// in the ELF section named below. The build puts it there (a generated source file places a
// byte array in that section); any ELF file, 32 or 64 bit, either byte order, may carry one.
inline constexpr char VersionSectionName[] = ".versioninfo";

// The size in bytes of the version information of `fileName`: the size of its version section,
// 0 when the file cannot be opened, is no ELF file or has no such section.
qint64 versionInfoSize(const QString &fileName);

// Reads the version information of `fileName` into `block`. False when there is none or it
// cannot be read whole: the section runs past the end of the file, or its bytes hold no
// complete version block.
bool readVersionInfo(const QString &fileName, VersionBlock &block);

// The file version from the fixed part of the version information of `fileName`: all numbers
// 0 when the name is empty, the file does not exist, has no version information or its fixed
// part cannot be read.
VersionNumber fileVersion(const QString &fileName);

} // namespace kevo::platform
