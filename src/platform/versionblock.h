#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace kevo::platform {

// A version information block: the classic version resource layout, which a program file
// carries to tell its version, maker and name. All numbers are little-endian; every item
// starts on a 4-byte boundary relative to the start of the block.
//
//   item        := WORD wLength          bytes of the whole item, its children included
//                  WORD wValueLength     length of the value: bytes (binary) or characters
//                                        with the terminating NUL (text)
//                  WORD wType            0 binary value, 1 text value
//                  WCHAR key[]           UTF-16, NUL-terminated
//                  padding to 4
//                  value                 wValueLength bytes, or 2 * wValueLength bytes of text
//                  padding to 4
//                  item children[]       up to wLength
//
//   the root     key "VS_VERSION_INFO", binary value: the 52-byte fixed part
//                  DWORD signature 0xFEEF04BD, DWORD structure version 0x00010000,
//                  DWORD file version MS, LS; DWORD product version MS, LS,
//                  DWORD flags mask, flags, OS, type, subtype, date MS, date LS
//                (major << 16 | minor in MS, release << 16 | build in LS)
//   children     "StringFileInfo"  -> one table per translation, keyed by eight hex digits
//                                     (language then code page, "041F04E6"), holding text items
//                                     keyed by entry name ("FileVersion", ...)
//                "VarFileInfo"     -> "Translation", binary: a list of (WORD language,
//                                     WORD code page) pairs
//
// The whole block is at most 65 535 bytes (wLength is a WORD).

// The four 16-bit numbers of a version.
struct VersionNumber {
    quint16 major = 0;
    quint16 minor = 0;
    quint16 release = 0;
    quint16 build = 0;

    // "major.minor.release.build" in decimal.
    QString text() const;
    friend bool operator==(const VersionNumber &, const VersionNumber &) = default;
};

// The fixed part of a block.
struct FixedFileInfo {
    VersionNumber fileVersion;
    VersionNumber productVersion;
    quint32 fileFlags = 0;
    quint32 fileType = 1; // an application
};

// What a block is written from.
struct VersionBlockContent {
    struct StringTable {
        quint16 language = 0;
        quint16 codePage = 0;
        QList<QPair<QString, QString>> strings; // key, value; in this order
    };
    FixedFileInfo fixed;
    QList<StringTable> tables; // the translation list follows this order
};

// Writes a block. Throws std::length_error when the content does not fit 65 535 bytes.
QByteArray writeVersionBlock(const VersionBlockContent &content);

// A block read back. Lookups walk the item tree; keys match without regard to letter case.
class VersionBlock {
public:
    VersionBlock() = default;

    // Takes a block as read from a file. False (and nothing loaded) when the bytes do not
    // hold a whole root item: too short, a length running past the end, another root key.
    bool load(const QByteArray &bytes);
    bool isLoaded() const { return !m_bytes.isEmpty(); }
    const QByteArray &bytes() const { return m_bytes; }

    // The value of the item at `path`, written "\StringFileInfo\041F04E6\FileVersion". The
    // path "\" is the root's fixed part. Binary values come as bytes, text values as the
    // UTF-16 bytes before their terminating NUL.
    struct Value {
        QByteArray data;
        bool text = false;
        QString toString() const; // a text value as a string
    };
    std::optional<Value> query(const QString &path) const;

    // The fixed part, when the root carries a well-formed one.
    std::optional<FixedFileInfo> fixed() const;

    // The translation list, in its order: (language, code page).
    QList<QPair<quint16, quint16>> translations() const;

private:
    QByteArray m_bytes;
};

} // namespace kevo::platform
