/*
 * Saves and loads prepared reports as a binary file: a fixed header (magic, format version, flags,
 * payload length, SHA-256 of the payload) followed by a little-endian payload. The payload holds
 * the title, page size, font, pen and fill tables, a shared character pool with string slices,
 * per-page op counts and the ops. Writer appends values. Reader turns any short read or
 * out-of-range value into a failure that stays set. Loading checks the header and hash before
 * parsing, then checks each count against the bytes left and each op's indexes against the tables,
 * so a parsed report refers only to entries it holds.
 */
#include "report/savedreport.h"

#include "report/prepareddata.h"
#include "report/reporterror.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <new>

namespace kevo::report {

namespace {

constexpr char Magic[8] = {'K', 'E', 'V', 'O', 'R', 'P', 'T', '\x1a'};
constexpr quint32 FormatVersion = 1;
constexpr qsizetype HashBytes = 32;
// 8 magic + 4 version + 4 flags + 8 length + 32 hash = 56 bytes.
constexpr qsizetype HeaderBytes = 8 + 4 + 4 + 8 + HashBytes;
// Four floats (16) + ref (4) + style (2) + kind (1) + edges (1) = 24 bytes per op.
constexpr qsizetype OpBytes = 24;
constexpr float MaxMeasure = 100000; // mm
constexpr quint32 MaxNameLength = 256;
constexpr quint32 MaxTitleLength = 4096;

// The context of the texts this file shows.
class SavedReport {
    // Gives the messages below their tr() context.
    Q_DECLARE_TR_FUNCTIONS(kevo::report::SavedReport)
};

QString foreignFile()
{
    return SavedReport::tr("Bu dosya kaydedilmiş bir rapor değil.");
}

QString newerFile()
{
    return SavedReport::tr("Bu rapor programın daha yeni bir sürümüyle kaydedilmiş; bu sürüm onu açamıyor.");
}

QString brokenFile()
{
    return SavedReport::tr("Rapor dosyası eksik ya da bozuk.");
}

class Writer {
public:
    QByteArray bytes;
    template <class T> void put(T value)
    {
        const T le = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&le), sizeof(T));
    }
    void putFloat(float value)
    {
        // A float is stored as its IEEE bit pattern, copied and not converted.
        quint32 bits;
        std::memcpy(&bits, &value, 4);
        put(bits);
    }
    // The length in UTF-16 units comes first, then each unit; "Ab" takes 4 + 2 × 2 = 8 bytes.
    void putString(QStringView s)
    {
        put(quint32(s.size()));
        for (QChar c : s)
            put(quint16(c.unicode()));
    }
};

// Reads little-endian values; any read past the end or any failed check marks it broken, after
// which every read gives zero.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }
    // Once failed, no bytes remain, so every later count check fails as well.
    qsizetype remaining() const { return m_ok ? m_bytes.size() - m_at : 0; }
    // Counts by position even after a failure, so it is only meaningful together with ok().
    bool atEnd() const { return m_at == m_bytes.size(); }

    template <class T> T get()
    {
        if (!m_ok || remaining() < qsizetype(sizeof(T))) {
            m_ok = false;
            return T();
        }
        T value;
        std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
        m_at += qsizetype(sizeof(T));
        return qFromLittleEndian(value);
    }
    float getFloat(float lowest = -MaxMeasure, float highest = MaxMeasure)
    {
        const quint32 bits = get<quint32>();
        float value;
        std::memcpy(&value, &bits, 4);
        // NaN and infinity are rejected, and so is any value outside the range, which defaults to
        // ±100000 mm.
        if (!std::isfinite(value) || value < lowest || value > highest) {
            m_ok = false;
            return 0;
        }
        return value;
    }
    // A count of items of at least `itemBytes` each that the rest of the data can hold.
    quint32 getCount(qsizetype itemBytes, quint32 most = 0xffffffffu)
    {
        const quint32 n = get<quint32>();
        // For example, with 100 bytes left and 8-byte items, at most 12 are accepted, so a false
        // count cannot make the loops below reserve huge amounts of memory.
        if (n > most || qsizetype(n) > remaining() / std::max<qsizetype>(1, itemBytes)) {
            m_ok = false;
            return 0;
        }
        return n;
    }
    QString getString(quint32 most)
    {
        const quint32 n = getCount(2, most);
        // The size is already bounded by getCount; a failed read gives an empty string.
        QString s(qsizetype(n), Qt::Uninitialized);
        for (quint32 i = 0; i < n && m_ok; ++i)
            s[qsizetype(i)] = QChar(get<quint16>());
        return m_ok ? s : QString();
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

QByteArray sha256(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<PreparedReport> parsePayload(QByteArrayView payload)
{
    // Reads the fields in the exact order serializePreparedReport writes them.
    Reader in(payload);
    auto data = std::make_shared<PreparedData>();
    data->title = in.getString(MaxTitleLength);
    data->pageWidth = in.getFloat(1, 10000);
    data->pageHeight = in.getFloat(1, 10000);

    // The least a font can take is an empty family (4) + size (4) + style (1) + colour (4) +
    // ascent (4) = 17 bytes. The cap of 0xffff keeps font indexes within an op's 16-bit style
    // field.
    const quint32 fonts = in.getCount(4 + 4 + 1 + 4 + 4, 0xffff);
    data->fonts.reserve(fonts);
    // Each loop stops at the first failure; the ok() check before the ops throws away any partial
    // tables.
    for (quint32 i = 0; i < fonts && in.ok(); ++i) {
        FontEntry f;
        f.family = in.getString(MaxNameLength);
        f.size = in.getFloat(0.01f, 1000);
        f.style = in.get<quint8>();
        f.color = in.get<quint32>();
        f.ascent = in.getFloat(0, 1000);
        // Any value above the combined four style flags is rejected.
        if (f.style > (Bold | Italic | Underline | StrikeOut))
            in.fail();
        data->fonts.push_back(f);
    }
    const quint32 pens = in.getCount(1 + 4 + 4, 0xffff);
    data->pens.reserve(pens);
    for (quint32 i = 0; i < pens && in.ok(); ++i) {
        PenEntry p;
        const quint8 style = in.get<quint8>();
        if (style > quint8(LineStyle::DashDot))
            in.fail();
        p.style = LineStyle(style);
        p.width = in.getFloat(0.001f, 100);
        p.color = in.get<quint32>();
        data->pens.push_back(p);
    }
    const quint32 fills = in.getCount(4, 0xffff);
    data->fills.reserve(fills);
    for (quint32 i = 0; i < fills && in.ok(); ++i)
        data->fills.push_back(in.get<quint32>());

    const quint32 chars = in.getCount(2);
    data->chars.resize(chars);
    for (quint32 i = 0; i < chars && in.ok(); ++i)
        data->chars[i] = in.get<quint16>();
    const quint32 strings = in.getCount(8);
    data->strings.reserve(strings);
    for (quint32 i = 0; i < strings && in.ok(); ++i) {
        PreparedData::StringRef s;
        s.start = in.get<quint32>();
        s.length = in.get<quint32>();
        // Summed in 64 bits so start + length cannot wrap; each slice must lie inside the
        // character pool.
        if (quint64(s.start) + s.length > chars)
            in.fail();
        data->strings.push_back(s);
    }

    const quint32 pages = in.getCount(4);
    // A report needs at least one page.
    if (pages == 0)
        in.fail();
    data->pageStarts.clear();
    data->pageStarts.reserve(size_t(pages) + 1);
    quint64 opCount = 0;
    data->pageStarts.push_back(0);
    for (quint32 i = 0; i < pages && in.ok(); ++i) {
        // Page counts become running totals in pageStarts; counts 3, 0, 5 give 0, 3, 3, 8. At each
        // step the total must fit in the bytes left.
        opCount += in.get<quint32>();
        if (opCount > quint64(in.remaining() / OpBytes))
            in.fail();
        data->pageStarts.push_back(quint32(opCount));
    }
    // The total number of ops must fit in the bytes left before the op array is resized.
    if (!in.ok() || opCount > quint64(in.remaining() / OpBytes))
        return std::nullopt;
    data->ops.resize(size_t(opCount));
    for (Op &op : data->ops) {
        op.x = in.getFloat();
        op.y = in.getFloat();
        op.w = in.getFloat();
        op.h = in.getFloat();
        op.ref = in.get<quint32>();
        op.style = in.get<quint16>();
        const quint8 kind = in.get<quint8>();
        op.edges = in.get<quint8>();
        if (!in.ok())
            return std::nullopt;
        switch (kind) {
        case quint8(OpKind::Text):
            op.kind = OpKind::Text;
            // Each kind checks the indexes it uses against its table and requires the fields it
            // does not use to be zero; frame edges may not exceed AllEdges.
            if (op.style >= fonts || op.ref >= strings || op.edges != 0)
                return std::nullopt;
            break;
        case quint8(OpKind::Frame):
            op.kind = OpKind::Frame;
            if (op.style >= pens || op.edges > AllEdges || op.ref != 0)
                return std::nullopt;
            break;
        case quint8(OpKind::Fill):
            op.kind = OpKind::Fill;
            if (op.style >= fills || op.edges != 0 || op.ref != 0)
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
    }
    // Bytes left over after the last op make the file invalid.
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    return PreparedAccess::make(std::move(data));
}

} // namespace

// Writes the payload first, because the header needs its length and hash. Pages are written as op
// counts, which the loader sums back into pageStarts.
QByteArray serializePreparedReport(const PreparedReport &report)
{
    const PreparedData &d = PreparedAccess::data(report);
    Writer w;
    // Capacity is reserved from an estimate of the payload size, to cut down reallocations.
    w.bytes.reserve(qsizetype(256 + d.chars.size() * 2 + d.strings.size() * 8 + d.ops.size() * OpBytes +
                              d.pageStarts.size() * 4));
    w.putString(d.title);
    w.putFloat(d.pageWidth);
    w.putFloat(d.pageHeight);
    w.put(quint32(d.fonts.size()));
    for (const FontEntry &f : d.fonts) {
        w.putString(f.family);
        w.putFloat(f.size);
        w.put(quint8(f.style));
        w.put(quint32(f.color));
        w.putFloat(f.ascent);
    }
    w.put(quint32(d.pens.size()));
    for (const PenEntry &p : d.pens) {
        w.put(quint8(p.style));
        w.putFloat(p.width);
        w.put(quint32(p.color));
    }
    w.put(quint32(d.fills.size()));
    for (QRgb c : d.fills)
        w.put(quint32(c));
    w.put(quint32(d.chars.size()));
    for (char16_t c : d.chars)
        w.put(quint16(c));
    w.put(quint32(d.strings.size()));
    for (const auto &s : d.strings) {
        w.put(s.start);
        w.put(s.length);
    }
    w.put(quint32(report.pageCount()));
    for (int i = 0; i < report.pageCount(); ++i)
        w.put(quint32(report.page(i).size()));
    for (const Op &op : d.ops) {
        w.putFloat(op.x);
        w.putFloat(op.y);
        w.putFloat(op.w);
        w.putFloat(op.h);
        w.put(op.ref);
        w.put(op.style);
        w.put(quint8(op.kind));
        w.put(op.edges);
    }

    Writer header;
    header.bytes.append(Magic, sizeof Magic);
    header.put(FormatVersion);
    header.put(quint32(0)); // flags, none yet
    header.put(quint64(w.bytes.size()));
    // The hash covers only the payload.
    header.bytes.append(sha256(w.bytes));
    return header.bytes + w.bytes;
}

std::optional<PreparedReport> parsePreparedReport(QByteArrayView bytes, QString *error)
{
    // Checks run in this order so that each message fits: no magic means a foreign file, a short
    // or inconsistent header means a broken one, and a higher version gets its own message.
    auto refuse = [error](const QString &message) -> std::optional<PreparedReport> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (bytes.size() < qsizetype(sizeof Magic) || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return refuse(foreignFile());
    if (bytes.size() < HeaderBytes)
        return refuse(brokenFile());
    Reader header(bytes.first(HeaderBytes));
    // The magic was already compared; this read only moves past it.
    header.get<quint64>(); // magic
    const quint32 version = header.get<quint32>();
    const quint32 flags = header.get<quint32>();
    const quint64 length = header.get<quint64>();
    if (version > FormatVersion)
        return refuse(newerFile());
    // Version 0 is invalid, flags must be zero, and the length must match the payload exactly.
    if (version == 0 || flags != 0 || length != quint64(bytes.size() - HeaderBytes))
        return refuse(brokenFile());
    const QByteArrayView payload = bytes.sliced(HeaderBytes);
    // The stored hash is the last 32 bytes of the header.
    if (sha256(payload) != bytes.sliced(HeaderBytes - HashBytes, HashBytes))
        return refuse(brokenFile());
    try {
        auto report = parsePayload(payload);
        if (!report)
            return refuse(brokenFile());
        return report;
    } catch (const std::bad_alloc &) {
        return refuse(brokenFile());
    }
}

void savePreparedReport(const PreparedReport &report, const QString &fileName)
{
    const QByteArray bytes = serializePreparedReport(report);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(SavedReport::tr("Rapor kaydedilemedi: %1\n%2").arg(fileName, file.errorString()));
    // A short write or a failed commit is reported with the file's error text.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw ReportError(SavedReport::tr("Rapor kaydedilemedi: %1\n%2").arg(fileName, file.errorString()));
}

PreparedReport loadPreparedReport(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(
            SavedReport::tr("Rapor dosyası açılamadı: %1\n%2").arg(fileName, file.errorString()));
    // Size is checked before reading and again after, since the file can grow between open and
    // readAll.
    if (file.size() > MaxSavedReportBytes)
        throw ReportError(SavedReport::tr("Rapor dosyası açılamayacak kadar büyük: %1").arg(fileName));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ReportError(
            SavedReport::tr("Rapor dosyası okunamadı: %1\n%2").arg(fileName, file.errorString()));
    if (bytes.size() > MaxSavedReportBytes)
        throw ReportError(SavedReport::tr("Rapor dosyası açılamayacak kadar büyük: %1").arg(fileName));
    QString error;
    auto report = parsePreparedReport(bytes, &error);
    if (!report)
        throw ReportError(error + QLatin1Char('\n') + fileName);
    return *report;
}

} // namespace kevo::report
