/*
 * Builds a Qt input mask from the locale's date format and turns what was typed into that mask
 * back into a full date text. Both functions read the format from db::dateFormat. completeDateText
 * takes the format's first non-letter as the only separator and splits the format and the typed
 * text alike on it. Before checking the parts it strips the mask's blank character '_'.
 */
#include "dbctrls/datemask.h"

#include "db/errors.h"
#include "db/format.h"
#include "db/schema.h"

#include <QCoreApplication>

namespace kevo::dbctrls {

namespace {

// Characters that mean something in a Qt input mask and must be escaped as literals.
bool isMaskMeta(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;").contains(c);
}

// The first non-letter of the format is the separator; a format made only of letters falls back to
// '/'.
QChar separatorOf(const QString &format)
{
    for (QChar c : format) {
        if (!c.isLetter())
            return c;
    }
    return QLatin1Char('/');
}

} // namespace

// For example, "dd.MM.yyyy" gives "00.00.9999;_": day and month digits may stay blank, all four
// year digits are required, and '_' marks blanks.
QString dateInputMask(const QLocale &locale)
{
    const QString format = db::dateFormat(locale);
    QString mask;
    for (QChar c : format) {
        if (c == QLatin1Char('d') || c == QLatin1Char('M'))
            mask += QLatin1Char('0'); // a digit that may stay unfilled
        else if (c == QLatin1Char('y'))
            mask += QLatin1Char('9'); // a digit that must be filled
        else {
            // Escaping keeps a separator that Qt would read as a mask character literal; '.' and
            // '/' pass as they are.
            if (isMaskMeta(c))
                mask += QLatin1Char('\\');
            mask += c;
        }
    }
    return mask + QStringLiteral(";_");
}

QString completeDateText(const QString &typed, const db::FieldDef &field, const QLocale &locale)
{
    const QString format = db::dateFormat(locale);
    const QChar separator = separatorOf(format);
    const QStringList formatParts = format.split(separator);
    QStringList parts = typed.split(separator);
    bool empty = true;
    for (QString &part : parts) {
        part.remove(QLatin1Char('_'));
        part = part.trimmed();
        if (!part.isEmpty())
            empty = false;
    }
    // A mask left wholly blank means no date and yields an empty string.
    if (empty)
        return QString();

    // The part count must match the format's. Each part must be all digits: a year exactly four, a
    // day or month one or two, padded to two. "5.3.24" therefore throws, while "5.3.2024" is
    // accepted.
    bool complete = parts.size() == formatParts.size();
    for (qsizetype i = 0; complete && i < parts.size(); ++i) {
        const QString &part = parts[i];
        bool digits = !part.isEmpty();
        for (QChar c : part)
            digits = digits && c.isDigit();
        const bool year = formatParts[i].startsWith(QLatin1Char('y'));
        complete = digits && (year ? part.size() == 4 : part.size() <= 2);
        if (complete && !year)
            parts[i] = part.rightJustified(2, QLatin1Char('0'));
    }
    if (!complete)
        throw db::DatabaseError(
            QCoreApplication::translate(
                "kevo::dbctrls::DateMask",
                "\"%1\" alanına girilen \"%2\" eksik bir tarih: gün, ay ve dört haneli yıl girilmelidir.")
                .arg(db::fieldCaption(field), typed));
    return parts.join(separator);
}

} // namespace kevo::dbctrls
