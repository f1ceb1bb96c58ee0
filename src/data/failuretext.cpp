/*
 * Turns failures into user-facing text in the interface's language. failureText passes a
 * DatabaseError to FailureText::text, which switches on the error's kind. Each text is assembled
 * from the shared pieces database, kept, conflict and connectionLost. The flags held, server,
 * uncertain and rolledBack choose between wordings. The Turkish source strings are the translation
 * keys under the context kevo::data::FailureText, so editing one orphans its translations.
 */
#include "data/failuretext.h"

#include <QCoreApplication>

namespace kevo::data {

namespace {

class FailureText {
    Q_DECLARE_TR_FUNCTIONS(kevo::data::FailureText)
public:
    static QString database(const db::DatabaseError &e)
    {
        // Names the database in one of three ways. An empty location gives only the quoted alias,
        // a server location is shown as the server, and any other location is shown as a file. For
        // example, alias Daredav4 with file ter.db gives "Daredav4" veritabanı (ter.db dosyası).
        if (e.location.isEmpty())
            return tr("\"%1\" veritabanı").arg(e.alias);
        if (e.server)
            return tr("\"%1\" veritabanı (sunucuda: %2)").arg(e.alias, e.location);
        return tr("\"%1\" veritabanı (%2 dosyası)").arg(e.alias, e.location);
    }

    static QString kept(const db::DatabaseError &e)
    {
        // When held is set, only the pending changes are said to be kept; otherwise the open edit
        // is said to be kept as well.
        if (e.held)
            return tr("Hiçbir şey yazılmadı; gönderilmeyi bekleyen değişiklikleriniz korunuyor.");
        return tr("Hiçbir şey yazılmadı; bekleyen değişiklikleriniz ve açık düzenlemeniz korunuyor.");
    }

    static QString conflict(const db::DatabaseError &e)
    {
        // With held set, the advice is to refresh (F10), which drops only the user's change to
        // that record. Without it the edit stays open, and the advice is to cancel it (F9) before
        // refreshing.
        if (e.held)
            return tr("%1 içindeki %2 kaydını, siz değişiklik yaparken başka bir kullanıcı değiştirmiş ya da "
                      "silmiş. Hiçbir şey gönderilmedi; bekleyen değişiklikleriniz korunuyor. Verileri "
                      "tazelediğinizde (F10) bu kaydın onun yaptığı hâli görünür ve sizin bu kayıttaki "
                      "değişikliğiniz bırakılır; öbür değişikliklerinizi sonra gönderebilirsiniz.")
                .arg(database(e), e.record);
        return tr("%1 içindeki %2 kaydını, siz düzenlerken başka bir kullanıcı değiştirmiş ya da silmiş. "
                  "Hiçbir şey yazılmadı; düzenlemeniz açık duruyor. Düzenlemeyi iptal edip (F9) verileri "
                  "tazelediğinizde (F10) onun yaptığı hâli görürsünüz; değişikliğinizi sonra yeniden "
                  "yapabilirsiniz.")
            .arg(database(e), e.record);
    }

    static QString connectionLost(const db::DatabaseError &e)
    {
        // uncertain is tested before rolledBack, so an unknown outcome always gets the advice to
        // check the records from another computer, whatever rolledBack says.
        if (e.uncertain)
            return tr("%1 ile bağlantı, değişiklikler gönderilirken koptu; yazılıp yazılmadıkları "
                      "bilinmiyor. Bekleyen değişiklikleriniz korunuyor: yeniden göndermeden önce "
                      "kayıtları başka bir bilgisayardan denetleyin.")
                .arg(database(e));
        if (e.rolledBack)
            return tr("%1 ile bağlantı, değişiklikler gönderilirken koptu; sunucu hiçbirini yazmadı.")
                       .arg(database(e)) +
                   QLatin1Char(' ') + kept(e) + QLatin1Char(' ') +
                   tr("Bağlantı yeniden kuruldu; yeniden deneyebilirsiniz.");
        // With neither flag set, the connection could not be re-established, and the text says it
        // will come back on the next operation.
        return tr("%1 ile bağlantı koptu ve yeniden kurulamadı.").arg(database(e)) + QLatin1Char(' ') +
               kept(e) + QLatin1Char(' ') +
               tr("Sunucuya yeniden ulaşılabildiğinde bağlantı bir sonraki işlemde kendiliğinden kurulur.");
    }

    static QString text(const db::DatabaseError &e)
    {
        // Computed once for the cases that begin with the database's name; Conflict and
        // ConnectionLost build their own.
        const QString db = database(e);
        const QString sp = QStringLiteral(" ");
        switch (e.kind()) {
        case db::ErrorKind::General:
            // General failures have no wording of their own: the store's message is the whole
            // text.
            return e.message();
        case db::ErrorKind::Conflict:
            return conflict(e);
        case db::ErrorKind::ConnectionLost:
            return connectionLost(e);
        case db::ErrorKind::Busy:
            return tr("%1 şu anda başka bir kullanıcının işlemiyle kilitli ya da zamanında yanıt vermedi.")
                       .arg(db) +
                   sp + kept(e) + sp + tr("Biraz sonra yeniden deneyin.");
        case db::ErrorKind::ReadOnly:
            // The write advice depends on server: check the database user's write permission, or
            // else the file's and folder's permissions.
            return tr("%1 salt okunur; değişiklik yazılamıyor.").arg(db) + sp + kept(e) + sp +
                   (e.server ? tr("Veritabanı kullanıcınızın yazma yetkisini denetleyin.")
                             : tr("Dosyanın ve bulunduğu klasörün yazma izinlerini denetleyin."));
        case db::ErrorKind::Full:
            return tr("%1 için yer kalmadı: disk ya da veritabanı dolu.").arg(db) + sp + kept(e) + sp +
                   tr("Yer açıp yeniden deneyin.");
        case db::ErrorKind::Corrupt:
            // From here on, none of the open and file failures appends the kept sentence.
            return tr("%1 bozuk; okunamayan bölümleri var.").arg(db) + sp +
                   tr("Dosyaya hiçbir şey yazılmadı.") + sp +
                   tr("Dosyayı \"kevodb check\" ile denetleyin, gerekirse yedekten geri yükleyin.");
        case db::ErrorKind::NotADatabase:
            return tr("%1 bir veritabanı değil: dosya boş ya da başka türde bir dosya. Dosyaya dokunulmadı.")
                       .arg(db) +
                   sp +
                   tr("Yeni bir veritabanı için \"kevodb init\", denetlemek için \"kevodb check\" kullanın "
                      "ya da "
                      "takma ad dosyasında doğru dosyayı gösterin.");
        case db::ErrorKind::Missing:
            return tr("%1 bulunamadı: böyle bir dosya yok.").arg(db) + sp +
                   tr("Yeni bir veritabanı için \"kevodb init\" (örnek verilerle \"kevodb demo\") kullanın "
                      "ya da "
                      "takma ad dosyasında doğru dosyayı gösterin.");
        case db::ErrorKind::CannotOpen:
            if (e.server)
                return tr("%1 açılamadı: sunucuya bağlanılamadı.").arg(db) + sp +
                       tr("Sunucunun çalıştığını ve takma ad dosyasındaki sunucu, veritabanı, kullanıcı ve "
                          "parola "
                          "bilgilerini denetleyin.");
            return tr("%1 açılamadı.").arg(db) + sp +
                   tr("Dosyanın yerini ve izinlerini denetleyin; \"kevodb check\" nedenini gösterir.");
        case db::ErrorKind::NoDriver:
            return tr("%1 için gereken veritabanı sürücüsü kurulu değil.").arg(db) + sp +
                   tr("Kurulum betiğini (bootstrap.sh) yeniden çalıştırın.");
        case db::ErrorKind::AliasFile:
            // AliasFile names the alias and the alias file's path directly, without going through
            // database.
            return tr("\"%1\" takma adının tanımı okunamadı: takma ad dosyası %2 eksik ya da hatalı.")
                       .arg(e.alias, e.location) +
                   sp + tr("Dosyayı düzeltin ya da \"kevodb init\" ile yeniden yazın.");
        case db::ErrorKind::Schema:
            return tr("%1 programın beklediği tabloları ya da alanları içermiyor.").arg(db) + sp +
                   tr("\"kevodb check\" farkları gösterir; yeni bir veritabanı için \"kevodb init\" "
                      "kullanın.");
        }
        // Reached only for a kind the switch does not name; the store's message is used as is.
        return e.message();
    }
};

} // namespace

QString failureText(const std::exception &error)
{
    // Any error that is not a DatabaseError keeps its what() text, read as UTF-8.
    const auto *e = dynamic_cast<const db::DatabaseError *>(&error);
    if (!e)
        return QString::fromUtf8(error.what());
    // The store's message is then appended on its own line for every kind except General, whose
    // text already is that message, and Conflict. For example, Busy with message M gives the Busy
    // sentences, a newline, then M.
    QString text = FailureText::text(*e);
    // The store's own words, for whoever helps the office.
    if (e->kind() != db::ErrorKind::General && e->kind() != db::ErrorKind::Conflict &&
        !e->message().isEmpty())
        text += QLatin1Char('\n') + e->message();
    return text;
}

QString startupFailureText(const db::DatabaseError &error)
{
    // A General failure gets its own start-up wording: the database, "açılırken:", the message and
    // a check advice. Every other kind reuses failureText, with the store's message included.
    const QString reason =
        error.kind() == db::ErrorKind::General
            ? FailureText::tr("%1 açılırken: %2").arg(FailureText::database(error), error.message()) +
                  QLatin1Char(' ') + FailureText::tr("Veritabanını \"kevodb check\" ile denetleyin.")
            : failureText(error);
    // The fixed heading comes first, then a blank line, then the reason.
    return FailureText::tr("KEVO veritabanını açamadı; program kayıtlar olmadan açılıyor.") +
           QStringLiteral("\n\n") + reason;
}

QString readOnlyText(const db::DatabaseError &where)
{
    // Uses the same write advice as the ReadOnly case, but without the kept sentence.
    return FailureText::tr(
               "%1 salt okunur açıldı: kayıtları görebilirsiniz, ancak hiçbir değişiklik kaydedilemez.")
               .arg(FailureText::database(where)) +
           QLatin1Char(' ') +
           (where.server ? FailureText::tr("Veritabanı kullanıcınızın yazma yetkisini denetleyin.")
                         : FailureText::tr("Dosyanın ve bulunduğu klasörün yazma izinlerini denetleyin."));
}

} // namespace kevo::data
