/*
 * Serializes and parses the version information block laid out in versionblock.h.
 * writeVersionBlock() builds a tree of Item values: the root, StringFileInfo with one table per
 * translation, and VarFileInfo with the Translation list. writeItem() turns this tree into bytes
 * depth-first and fills in each wLength after the item's children are written. VersionBlock keeps
 * the loaded bytes and parses nothing up front: each query() walks down from the root with
 * parseItem() and findChild(), checking every length against its parent's end.
 */
#include "platform/versionblock.h"

#include <QtEndian>

#include <stdexcept>

// The layout is described in versionblock.h.

namespace kevo::platform {

namespace {

constexpr quint32 FixedSignature = 0xFEEF04BD;
constexpr quint32 FixedStructureVersion = 0x00010000;
constexpr int FixedSize = 13 * 4;
// The three header WORDs: wLength, wValueLength and wType.
constexpr int HeaderSize = 6;
const char16_t RootKey[] = u"VS_VERSION_INFO";

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
int align4(int offset)
{
    return (offset + 3) & ~3;
}

// ---- writing

struct Item {
    QString key;
    QByteArray value;
    // A text item stores its value as UTF-16 including the NUL. Container items such as
    // StringFileInfo are text items with an empty value.
    bool text = false;
    QList<Item> children;
};

void putWord(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putDword(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void padTo4(QByteArray &out)
{
    // Pads relative to the buffer's own start. This is correct only because every item buffer is
    // placed at a 4-aligned offset of the block.
    out.append(align4(int(out.size())) - int(out.size()), '\0');
}

// Writes each UTF-16 unit as is, then a NUL: "ab" becomes 6 bytes.
QByteArray utf16z(const QString &text)
{
    QByteArray out;
    for (const QChar c : text)
        putWord(out, c.unicode());
    putWord(out, 0);
    return out;
}

quint16 checkedWord(qsizetype value)
{
    if (value > 0xFFFF)
        throw std::length_error("version information block larger than 65535 bytes");
    return quint16(value);
}

// Items start on a 4-byte boundary of the block; `out` is the item's own buffer, starting on one.
QByteArray writeItem(const Item &item)
{
    QByteArray out;
    putWord(out, 0); // wLength, filled in below
    // For text, wValueLength counts characters including the NUL: "1.0" takes 8 bytes and is
    // written as 4.
    putWord(out, checkedWord(item.text ? item.value.size() / 2 : item.value.size()));
    putWord(out, item.text ? 1 : 0);
    out += utf16z(item.key);
    padTo4(out);
    out += item.value;
    for (const Item &child : item.children) {
        padTo4(out);
        out += writeItem(child);
    }
    // The final size covers the header, key, value and all children, but no padding after the last
    // child. It is checked at every level, so an oversized block throws before a wrong length is
    // stored.
    qToLittleEndian(checkedWord(out.size()), out.data());
    return out;
}

Item textItem(const QString &key, const QString &value)
{
    return Item{key, utf16z(value), true, {}};
}

QByteArray fixedPart(const FixedFileInfo &fixed)
{
    const auto ms = [](const VersionNumber &v) { return quint32(v.major) << 16 | v.minor; };
    const auto ls = [](const VersionNumber &v) { return quint32(v.release) << 16 | v.build; };
    QByteArray out;
    putDword(out, FixedSignature);
    putDword(out, FixedStructureVersion);
    putDword(out, ms(fixed.fileVersion));
    putDword(out, ls(fixed.fileVersion));
    putDword(out, ms(fixed.productVersion));
    putDword(out, ls(fixed.productVersion));
    putDword(out, 0x3F); // flags mask
    putDword(out, fixed.fileFlags);
    putDword(out, 0); // operating system: not named
    putDword(out, fixed.fileType);
    putDword(out, 0); // subtype
    putDword(out, 0); // date MS
    putDword(out, 0); // date LS
    return out;
}

// ---- reading

struct Parsed {
    // All offsets count from the start of the block; end is one past the item's last byte.
    int end = 0;
    QString key;
    int valueOffset = 0;
    int valueSize = 0;
    bool text = false;
    int childrenOffset = 0;
};

// There is no bounds check here: callers must keep offset + 2 (offset + 4 for dwordAt) within
// bytes.
quint16 wordAt(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 dwordAt(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The item at `offset`, which must end by `limit`; nothing when it does not.
std::optional<Parsed> parseItem(const QByteArray &bytes, int offset, int limit)
{
    if (offset < 0 || offset + HeaderSize > limit)
        return std::nullopt;
    const int length = wordAt(bytes, offset);
    // Requiring at least the header size keeps findChild moving forward; a zero length would give
    // the same position again and loop for ever.
    if (length < HeaderSize || offset + length > limit)
        return std::nullopt;
    Parsed item;
    item.end = offset + length;
    const int valueLength = wordAt(bytes, offset + 2);
    item.text = wordAt(bytes, offset + 4) == 1;
    int pos = offset + HeaderSize;
    // The key is read up to its NUL but never past the item's end, so a key with no terminator
    // rejects the whole item.
    for (;; pos += 2) {
        if (pos + 2 > item.end)
            return std::nullopt; // the key has no end
        const char16_t c = wordAt(bytes, pos);
        if (c == 0)
            break;
        item.key.append(QChar(c));
    }
    // Example: for the root key "VS_VERSION_INFO" the NUL sits at 36, so the value starts at
    // align4(38) = 40. The 52-byte fixed part then puts childrenOffset at 92.
    item.valueOffset = align4(pos + 2);
    item.valueSize = item.text ? valueLength * 2 : valueLength;
    // An empty value skips this check, because its aligned offset may lie past the end of a
    // childless item.
    if (item.valueSize > 0 && item.valueOffset + item.valueSize > item.end)
        return std::nullopt;
    // childrenOffset may lie past end; findChild then finds no room for a child.
    item.childrenOffset = align4(item.valueOffset + item.valueSize);
    return item;
}

std::optional<Parsed> findChild(const QByteArray &bytes, const Parsed &parent, const QString &key)
{
    // Siblings are scanned in order. A malformed child ends the search instead of being skipped,
    // because without its length the next sibling cannot be located.
    for (int pos = parent.childrenOffset; pos + HeaderSize <= parent.end;) {
        const auto child = parseItem(bytes, pos, parent.end);
        if (!child)
            return std::nullopt;
        if (child->key.compare(key, Qt::CaseInsensitive) == 0)
            return child;
        pos = align4(child->end);
    }
    return std::nullopt;
}

} // namespace

QString VersionNumber::text() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

QByteArray writeVersionBlock(const VersionBlockContent &content)
{
    Item strings{QStringLiteral("StringFileInfo"), {}, true, {}};
    QByteArray translations;
    for (const auto &table : content.tables) {
        // The language and code page are written as four hex digits each, in upper case: 0x041F
        // and 0x04E6 give "041F04E6".
        Item tableItem{QStringLiteral("%1%2")
                           .arg(table.language, 4, 16, QLatin1Char('0'))
                           .arg(table.codePage, 4, 16, QLatin1Char('0'))
                           .toUpper(),
                       {},
                       true,
                       {}};
        for (const auto &[key, value] : table.strings)
            tableItem.children.append(textItem(key, value));
        strings.children.append(tableItem);
        // The Translation value gets one language and code-page pair per table, in table order.
        putWord(translations, table.language);
        putWord(translations, table.codePage);
    }
    Item translation{QStringLiteral("Translation"), translations, false, {}};
    Item variables{QStringLiteral("VarFileInfo"), {}, true, {translation}};
    Item root{QString::fromUtf16(RootKey), fixedPart(content.fixed), false, {strings, variables}};
    return writeItem(root);
}

bool VersionBlock::load(const QByteArray &bytes)
{
    // Cleared first, so a failed load leaves isLoaded() false.
    m_bytes.clear();
    // The search is capped at 65 535 bytes, the most a WORD length can claim. The root key must
    // match exactly, letter case included, unlike the lookups in query().
    const auto root = parseItem(bytes, 0, int(qMin<qsizetype>(bytes.size(), 0xFFFF)));
    if (!root || root->key != QString::fromUtf16(RootKey))
        return false;
    // Bytes after the root item are dropped, so bytes() holds just the block.
    m_bytes = bytes.left(root->end);
    return true;
}

QString VersionBlock::Value::toString() const
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(data.constData()), data.size() / 2);
}

std::optional<VersionBlock::Value> VersionBlock::query(const QString &path) const
{
    // With nothing loaded this fails at once, because the six header bytes are not there.
    auto item = parseItem(m_bytes, 0, int(m_bytes.size()));
    if (!item)
        return std::nullopt;
    // The path "\" splits into no parts, so the root itself, and with it the fixed part, is
    // returned.
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        item = findChild(m_bytes, *item, part);
        if (!item)
            return std::nullopt;
    }
    Value value;
    value.text = item->text;
    value.data = m_bytes.mid(item->valueOffset, item->valueSize);
    if (value.text) {
        // The text ends at its first NUL.
        for (int i = 0; i + 1 < value.data.size(); i += 2) {
            if (wordAt(value.data, i) == 0) {
                value.data.truncate(i);
                break;
            }
        }
        // Drops an odd last byte, so toString() reads only whole UTF-16 units.
        value.data.truncate(value.data.size() & ~1);
    }
    return value;
}

std::optional<FixedFileInfo> VersionBlock::fixed() const
{
    const auto value = query(QStringLiteral("\\"));
    // The offsets follow the fixed part's layout: signature at 0, file version at 8, product
    // version at 16, flags at 28 and type at 36.
    if (!value || value->text || value->data.size() < FixedSize || dwordAt(value->data, 0) != FixedSignature)
        return std::nullopt;
    const QByteArray &d = value->data;
    const auto version = [&d](int offset) {
        const quint32 ms = dwordAt(d, offset);
        const quint32 ls = dwordAt(d, offset + 4);
        return VersionNumber{quint16(ms >> 16), quint16(ms), quint16(ls >> 16), quint16(ls)};
    };
    FixedFileInfo info;
    info.fileVersion = version(8);
    info.productVersion = version(16);
    info.fileFlags = dwordAt(d, 28);
    info.fileType = dwordAt(d, 36);
    return info;
}

QList<QPair<quint16, quint16>> VersionBlock::translations() const
{
    QList<QPair<quint16, quint16>> result;
    const auto value = query(QStringLiteral("\\VarFileInfo\\Translation"));
    if (!value)
        return result;
    // Four bytes per pair; a trailing remainder of fewer than four bytes is ignored.
    for (int i = 0; i + 4 <= value->data.size(); i += 4)
        result.append({wordAt(value->data, i), wordAt(value->data, i + 2)});
    return result;
}

} // namespace kevo::platform
