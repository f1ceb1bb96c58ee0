/*
 * Turns a Qt item model into CSV text and writes it to disk. csvTable walks the header and then
 * every row, for the chosen columns only, and passes each display text through csvField, which
 * guards formula-like text and adds quotes where needed. csvSeparator picks the separator from the
 * locale's decimal point. writeCsvFile stores the finished text through QSaveFile and throws a
 * DatabaseError on any failed step.
 */
#include "dbctrls/csvexport.h"

#include "db/errors.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace kevo::dbctrls {

namespace {

// True for text a spreadsheet would evaluate. A leading =, @, tab or carriage return always
// counts. A leading + or - counts only when followed by a letter or by one of =@+-, so "-12,50"
// and "+90" stay as they are while "-B2" and "+=1" are guarded. Empty text is never a formula.
bool startsFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text[0];
    if (first == QLatin1Char('=') || first == QLatin1Char('@') || first == QLatin1Char('\t') ||
        first == QLatin1Char('\r'))
        return true;
    if ((first == QLatin1Char('+') || first == QLatin1Char('-')) && text.size() > 1) {
        const QChar second = text[1];
        return second.isLetter() || QStringLiteral("=@+-").contains(second);
    }
    return false;
}

} // namespace

QChar csvSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString csvField(const QString &text, QChar separator)
{
    // The apostrophe goes on before quoting, so it lands inside the quotes: "=A1,B" with a comma
    // separator becomes "'=A1,B" and is then quoted as a whole.
    QString field = startsFormula(text) ? QLatin1Char('\'') + text : text;
    if (field.contains(separator) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n')) ||
        field.contains(QLatin1Char('\r'))) {
        // Quotes are doubled before the outer pair is added; the other order would double the
        // enclosing quotes as well.
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString csvTable(const QAbstractItemModel &model, const QList<int> &columns, QChar separator)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString out;
    QStringList fields;
    for (int c : columns)
        fields << csvField(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), separator);
    out += fields.join(separator) + lineEnd;
    const int rows = model.rowCount();
    for (int r = 0; r < rows; ++r) {
        fields.clear();
        for (int c : columns)
            fields << csvField(model.data(model.index(r, c), Qt::DisplayRole).toString(), separator);
        out += fields.join(separator) + lineEnd;
    }
    return out;
}

void writeCsvFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    // The error is built only when a step fails, so its message carries the file's error text from
    // that failing step.
    const auto failed = [&] {
        return db::DatabaseError(
            QCoreApplication::translate("kevo::dbctrls::CsvExport", "\"%1\" dosyası yazılamadı: %2")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw failed();
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    // Comparing the written count with the full size turns a short write into a failure instead of
    // a truncated file.
    if (file.write(bytes) != bytes.size())
        throw failed();
    // Only commit replaces the target; when an earlier step throws, the unfinished QSaveFile is
    // discarded and an existing file stays as it was.
    if (!file.commit())
        throw failed();
}

} // namespace kevo::dbctrls
