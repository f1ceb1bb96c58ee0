/*
 * Converts field values between their stored form and the texts the interface shows and edits, and
 * checks values before they are written. displayText builds on editText for the types it does not
 * format itself. parseEditText takes user text and coerceValue takes values from code; both run
 * the same range, precision and size checks and throw DatabaseError with a translated message
 * naming the field by fieldCaption. Every date text follows dateFormat, so showing and parsing
 * agree for a given locale.
 */
#include "db/format.h"

#include "db/errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace kevo::db {

namespace {

// The texts of field values' refusals, in the interface language when they are shown.
QString tr(const char *text)
{
    // The context matches the QT_TRANSLATE_NOOP marks below, so the marked messages are found
    // under it at run time.
    return QCoreApplication::translate("kevo::db::Field", text);
}

QLocale plainNumbers(const QLocale &locale)
{
    // Group separators are left out, so 1234567 formats as "1234567" and edit texts carry no
    // grouping.
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QString formatNumber(double v, const QLocale &locale)
{
    // Up to 15 significant digits hides binary noise: 0.1 shows as "0.1", not its exact binary
    // expansion.
    return plainNumbers(locale).toString(v, 'g', 15);
}

// A text of the field's declaration as the interface shows it.
QString shownText(const FieldDef &field, const QString &text)
{
    // Texts are translated only when the declaration names a translation context; an empty text is
    // never looked up.
    if (!field.translationContext || text.isEmpty())
        return text;
    return QCoreApplication::translate(field.translationContext, text.toUtf8().constData());
}

[[noreturn]] void invalid(const char *what, const FieldDef &field, const QString &text)
{
    // %1 receives the offending text and %2 the field's caption.
    throw DatabaseError(tr(what).arg(text, fieldCaption(field)));
}

QStringList boolTexts(const FieldDef &field)
{
    // displayPair holds the true text and the false text separated by ';', e.g. "Yes;No"; anything
    // that does not split into exactly two parts falls back to True and False.
    QStringList pair = shownText(field, field.displayPair).split(QLatin1Char(';'));
    if (pair.size() != 2)
        pair = {QStringLiteral("True"), QStringLiteral("False")};
    return pair;
}

// Amounts (money, numbers) are finite and within a trillion either way; money is kept to the
// fourth decimal, as precise as the order rules compare it. Whole numbers fit their column.
constexpr double MostAmount = 1e12;
constexpr qint64 MostInteger = std::numeric_limits<qint32>::max();
constexpr qint64 LeastInteger = std::numeric_limits<qint32>::min();

QVariant checkedAmount(const FieldDef &field, double v, const QString &text)
{
    if (!qIsFinite(v))
        invalid(QT_TRANSLATE_NOOP("kevo::db::Field", "\"%1\", \"%2\" alanı için geçerli bir sayı değil."),
                field, text);
    if (std::abs(v) > MostAmount)
        throw DatabaseError(QCoreApplication::translate(
                                "kevo::db::Field",
                                "\"%1\", \"%2\" alanı için çok büyük: değer en çok %3, en az -%3 olabilir.")
                                .arg(text, fieldCaption(field), QLocale().toString(MostAmount, 'f', 0)));
    if (field.type == FieldType::Money)
        v = std::round(v * 10000.0) / 10000.0;
    // Money of -0.00001 rounds to -0.0, which compares equal to 0.0 and so is returned as a
    // positive zero.
    return v == 0.0 ? 0.0 : v; // no negative zero
}

QVariant checkedInteger(const FieldDef &field, qint64 v, const QString &text)
{
    // Whole numbers must fit a 32-bit int, so 3000000000 is refused here before the narrowing cast
    // below.
    if (v > MostInteger || v < LeastInteger)
        throw DatabaseError(
            QCoreApplication::translate(
                "kevo::db::Field", "\"%1\", \"%2\" alanı için çok büyük: değer %3 ile %4 arasında olmalı.")
                .arg(text, fieldCaption(field), QString::number(LeastInteger), QString::number(MostInteger)));
    return int(v);
}

void checkSize(const FieldDef &field, const QString &text)
{
    // Only Text fields with a positive size are limited; Memo and size 0 are unbounded. Length
    // counts UTF-16 code units, as QString::size does.
    if (field.type == FieldType::Text && field.size > 0 && text.size() > field.size)
        throw DatabaseError(
            QCoreApplication::translate(
                "kevo::db::Field", "\"%1\" alanı en çok %2 karakter alabilir; girilen metin %3 karakter.")
                .arg(fieldCaption(field))
                .arg(field.size)
                .arg(text.size()));
}

} // namespace

QString fieldCaption(const FieldDef &field)
{
    // A label goes through translation; a bare name never does.
    return field.label.isEmpty() ? field.name : shownText(field, field.label);
}

QString dateFormat(const QLocale &locale)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    // Only the first occurrence of each letter counts, so "dd.MM.yy" gives positions 0, 3 and 6.
    const int d = shortFormat.indexOf(QLatin1Char('d'));
    const int m = shortFormat.indexOf(QLatin1Char('M'));
    const int y = shortFormat.indexOf(QLatin1Char('y'));
    QChar separator = QLatin1Char('/');
    // The separator is the format's first non-letter character; with none, '/' is kept.
    for (QChar c : shortFormat) {
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    }
    struct Part {
        int at;
        QString text;
    };
    // A letter missing from the short format takes position 0, 1 or 2 so it still appears, and the
    // stable sort keeps day, month, year order among equal positions. "M/d/yy" gives day 2, month
    // 0, year 4, and so "MM/dd/yyyy".
    QList<Part> parts{{d < 0 ? 0 : d, QStringLiteral("dd")},
                      {m < 0 ? 1 : m, QStringLiteral("MM")},
                      {y < 0 ? 2 : y, QStringLiteral("yyyy")}};
    std::stable_sort(parts.begin(), parts.end(), [](const Part &a, const Part &b) { return a.at < b.at; });
    return parts[0].text + separator + parts[1].text + separator + parts[2].text;
}

QString displayText(const FieldDef &field, const QVariant &value, const QLocale &locale)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (field.type) {
    case FieldType::Money:
        return locale.toCurrencyString(value.toDouble());
    case FieldType::Boolean:
        return boolTexts(field)[value.toBool() ? 0 : 1];
    case FieldType::DateTime:
        // Only the date part is shown; the time of a date-time is dropped.
        return value.toDateTime().date().toString(dateFormat(locale));
    default:
        return editText(field, value, locale);
    }
}

QString editText(const FieldDef &field, const QVariant &value, const QLocale &locale)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (field.type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
        return QString::number(value.toInt());
    case FieldType::Money:
    case FieldType::Number:
        return formatNumber(value.toDouble(), locale);
    case FieldType::Boolean:
        return boolTexts(field)[value.toBool() ? 0 : 1];
    case FieldType::DateTime:
        return value.toDateTime().date().toString(dateFormat(locale));
    case FieldType::Text:
    case FieldType::Memo:
        return value.toString();
    }
    return value.toString();
}

QVariant parseEditText(const FieldDef &field, const QString &input, const QLocale &locale)
{
    // Only text and memo keep surrounding spaces; every other input is trimmed first.
    const QString text =
        field.type == FieldType::Text || field.type == FieldType::Memo ? input : input.trimmed();
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo:
        checkSize(field, text);
        return text.isEmpty() ? QVariant() : QVariant(text);
    case FieldType::AutoInc:
    case FieldType::Integer: {
        if (text.isEmpty())
            return QVariant();
        bool ok = false;
        // Parsed first with the copy of the locale that omits group separators, and tried again
        // with the locale as given when that fails.
        qint64 v = plainNumbers(locale).toLongLong(text, &ok);
        if (!ok)
            v = locale.toLongLong(text, &ok);
        if (!ok)
            invalid(
                QT_TRANSLATE_NOOP("kevo::db::Field", "\"%1\", \"%2\" alanı için geçerli bir tam sayı değil."),
                field, text);
        return checkedInteger(field, v, text);
    }
    case FieldType::Money:
    case FieldType::Number: {
        QString t = text;
        if (field.type == FieldType::Money) {
            // The currency symbol and ISO code are removed wherever they occur, so a money text
            // copied from its display form parses back. The error still quotes the text as typed.
            t.remove(locale.currencySymbol(QLocale::CurrencySymbol));
            t.remove(locale.currencySymbol(QLocale::CurrencyIsoCode));
            t = t.trimmed();
        }
        if (t.isEmpty())
            return QVariant();
        bool ok = false;
        const double v = locale.toDouble(t, &ok);
        if (!ok)
            invalid(QT_TRANSLATE_NOOP("kevo::db::Field", "\"%1\", \"%2\" alanı için geçerli bir sayı değil."),
                    field, text);
        return checkedAmount(field, v, text);
    }
    case FieldType::Boolean: {
        if (text.isEmpty())
            return QVariant();
        const QStringList pair = boolTexts(field);
        // The display pair, "1"/"0" and "true"/"false" are accepted regardless of case; true is
        // tested first.
        if (text.compare(pair[0], Qt::CaseInsensitive) == 0 || text == QLatin1String("1") ||
            text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(pair[1], Qt::CaseInsensitive) == 0 || text == QLatin1String("0") ||
            text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        // invalid never returns, so this case does not fall through into the date case.
        invalid(QT_TRANSLATE_NOOP("kevo::db::Field",
                                  "\"%1\", \"%2\" alanı için geçerli bir mantıksal değer değil."),
                field, text);
    }
    case FieldType::DateTime: {
        static const QRegularExpression unfilled(QStringLiteral("^[\\s_./\\-]*$"));
        // A text of nothing but spaces, underscores, dots, slashes and hyphens, such as an
        // unfilled mask "__.__.____", counts as empty.
        if (unfilled.match(text).hasMatch())
            return QVariant();
        const QDate date = QDate::fromString(text, dateFormat(locale));
        if (!date.isValid())
            invalid(
                QT_TRANSLATE_NOOP("kevo::db::Field", "\"%1\", \"%2\" alanı için geçerli bir tarih değil."),
                field, text);
        // The date is stored at midnight of that day.
        return QDateTime(date, QTime(0, 0));
    }
    }
    return QVariant();
}

QVariant coerceValue(const FieldDef &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        const QString s = value.toString();
        checkSize(field, s);
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::AutoInc:
    case FieldType::Integer: {
        bool ok = false;
        qint64 v = 0;
        // Doubles are rounded to the nearest whole number (2.5 gives 3) after a check that they
        // are finite and fit a qint64; the 32-bit range check follows in checkedInteger.
        if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float) {
            const double d = value.toDouble();
            ok = qIsFinite(d) && std::abs(d) < 9e18;
            v = ok ? qRound64(d) : 0;
        } else {
            v = value.toLongLong(&ok);
        }
        if (!ok)
            invalid(
                QT_TRANSLATE_NOOP("kevo::db::Field", "\"%1\", \"%2\" alanı için geçerli bir tam sayı değil."),
                field, value.toString());
        return checkedInteger(field, v, value.toString());
    }
    case FieldType::Money:
    case FieldType::Number: {
        bool ok = false;
        // Any value QVariant can turn into a double is accepted, then range-checked and, for
        // money, rounded like typed input.
        const double v = value.toDouble(&ok);
        if (!ok)
            invalid(QT_TRANSLATE_NOOP("kevo::db::Field", "\"%1\", \"%2\" alanı için geçerli bir sayı değil."),
                    field, value.toString());
        return checkedAmount(field, v, value.toString());
    }
    case FieldType::Boolean:
        // Booleans are never refused: any value becomes true or false by QVariant's conversion.
        return value.toBool();
    case FieldType::DateTime: {
        QDateTime dt = value.toDateTime();
        // A plain date becomes midnight of that day rather than going through QVariant's date-time
        // conversion.
        if (value.metaType().id() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        if (!dt.isValid())
            invalid(
                QT_TRANSLATE_NOOP("kevo::db::Field", "\"%1\", \"%2\" alanı için geçerli bir tarih değil."),
                field, value.toString());
        return dt;
    }
    }
    return value;
}

} // namespace kevo::db
