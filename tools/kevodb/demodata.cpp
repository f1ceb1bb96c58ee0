/*
 * Fills an empty office database with deterministic sample rows. fillDemo opens one write
 * transaction, checks that every catalogue table is empty, lets generate write the ten tables,
 * continues the keys and commits; any exception rolls everything back. generate writes each table
 * before the tables that refer to its keys: status lists and languages, then customers,
 * translators with their language pairs, orders with their files and assignments, and finally
 * offers. All randomness comes from one Random seeded by the caller and drawn in a fixed order, so
 * the same seed and order count give the same rows. Moving or adding a draw changes every row
 * after it. Rows go through Inserter, one per table.
 */
#include "demodata.h"

#include "data/schema.h"
#include "db/ddl.h"
#include "db/errors.h"
#include "keysequence.h"
#include "rowwriter.h"

#include <QDateTime>
#include <QSqlQuery>

#include <array>

namespace kevo::kevodb {

namespace {

using db::FieldType;

// splitmix64: small, fast and the same on every platform, so a seed always gives the same data.
class Random {
public:
    explicit Random(quint64 seed)
        : m_state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
    {
    }
    // Each call advances the state by a fixed step and scrambles the result, so the values depend
    // only on the seed and the number of earlier calls.
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Inclusive at both ends and needs high >= low. Example: between(1, 4) is 1 + next() % 4,
    // which gives 1 to 4.
    int between(int low, int high) { return low + int(next() % quint64(high - low + 1)); } // inclusive
    // Example: chance(15) is true when between(1, 100) yields 1 to 15.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // The index is next() % N, so every entry of the array can be chosen.
    template <typename T, size_t N> const T &pick(const std::array<T, N> &items) { return items[next() % N]; }

private:
    quint64 m_state;
};

// Names are built from parts drawn with pick, so the sizes of these arrays set how many distinct
// values can appear. The literals are UTF-8 and go through u().
const std::array<const char *, 24> CompanyFirst = {
    "Anadolu",    "Boğaziçi", "Ege",       "Marmara",   "Yıldız",  "Işık",  "İstanbul", "Çağdaş",
    "Öztürk",     "Güneş",    "Karadeniz", "Akdeniz",   "Başkent", "Doğu",  "Ilgaz",    "Uludağ",
    "Kızılırmak", "Şimşek",   "Ünal",      "Gökkuşağı", "İnci",    "Çınar", "Ata",      "Ufuk"};
const std::array<const char *, 16> CompanySecond = {
    "Tekstil", "İnşaat",     "Hukuk Bürosu", "Lojistik", "Turizm",  "Gıda",       "İlaç",     "Otomotiv",
    "Enerji",  "Yayıncılık", "Danışmanlık",  "Makine",   "Sigorta", "Elektronik", "Mimarlık", "Tarım"};
const std::array<const char *, 4> CompanyForm = {"A.Ş.", "Ltd. Şti.", "ve Ortakları", "San. ve Tic. A.Ş."};
const std::array<const char *, 24> FirstNames = {"Ayşe",   "Mehmet", "İbrahim", "Işıl",  "Çağla", "Gökhan",
                                                 "Şule",   "Ümit",   "Özge",    "Ahmet", "Fatma", "Mustafa",
                                                 "Zeynep", "Emre",   "Elif",    "Burak", "İpek",  "Oğuz",
                                                 "Gülşen", "Serkan", "Derya",   "Hakan", "Sibel", "Ilgın"};
const std::array<const char *, 20> LastNames = {
    "Yılmaz", "Kaya", "Demir", "Şahin", "Çelik",   "Öztürk",  "Aydın", "Arslan",   "Doğan", "Kılıç",
    "Işık",   "İnce", "Güler", "Koç",   "Erdoğan", "Özdemir", "Çetin", "Yıldırım", "Akgül", "Uçar"};
const std::array<const char *, 12> Cities = {"İstanbul", "Ankara",    "İzmir",     "Bursa",
                                             "Antalya",  "Eskişehir", "Konya",     "Gaziantep",
                                             "Kayseri",  "Trabzon",   "Çanakkale", "Muğla"};
const std::array<const char *, 12> Streets = {"Atatürk Cad.",  "İnönü Sok.",       "Cumhuriyet Cad.",
                                              "Gül Sok.",      "Çiçek Sok.",       "Bağdat Cad.",
                                              "İstiklal Cad.", "Şehit Ali Sok.",   "Lale Sok.",
                                              "Menekşe Sok.",  "Öğretmenler Cad.", "Kıbrıs Şehitleri Cad."};
const std::array<const char *, 10> TaxOffices = {"Kadıköy", "Beşiktaş", "Çankaya", "Konak",   "Nilüfer",
                                                 "Şişli",   "Üsküdar",  "Kızılay", "Bornova", "Ümraniye"};
// Document stems are already ASCII slugs, so file names and paths built from them need no
// conversion.
const std::array<const char *, 10> Documents = {
    "sozlesme",          "vekaletname",    "diploma", "nufus-kayit", "teknik-sartname",
    "kullanim-kilavuzu", "mahkeme-karari", "bilanco", "pasaport",    "ticaret-sicil"};
const std::array<const char *, 4> Extensions = {".docx", ".pdf", ".doc", ".xlsx"};
const std::array<const char *, 6> OrderNotes = {"Acil teslim isteniyor.",
                                                "Yeminli tercüme gerekli.",
                                                "Müşteri ıslak imzalı nüsha istiyor.",
                                                "Terimler için müşterinin sözlüğü kullanılacak.",
                                                "Önceki siparişle aynı format.",
                                                "Kargo ile gönderilecek."};

// `fee` is written as the third column of each Diller row.
struct Language {
    const char *name;
    double fee;
};
// A language's position plus 1 is its key. The first entry therefore has key 1, which the pair and
// offer code treat as the language every usual pair includes.
const std::array<Language, 13> Languages = {{{"Türkçe", 15},
                                             {"İngilizce", 20},
                                             {"Almanca", 25},
                                             {"Fransızca", 25},
                                             {"Arapça", 30},
                                             {"Rusça", 30},
                                             {"İtalyanca", 25},
                                             {"İspanyolca", 25},
                                             {"Farsça", 35},
                                             {"Yunanca", 30},
                                             {"Bulgarca", 30},
                                             {"Japonca", 45},
                                             {"Çince", 45}}};

// A status's position plus 1 is its key in Reyting or TReyting, and customers and translators draw
// a status key between 1 and the list's size.
const std::array<const char *, 5> CustomerStatuses = {"Sürekli Müşteri", "Yeni Müşteri", "Kurumsal",
                                                      "Ödeme Sorunlu", "Pasif"};
const std::array<const char *, 4> TranslatorStatuses = {"Aktif", "Yoğun", "İzinde", "Çalışmıyor"};

// The literals in this file are UTF-8, so fromUtf8 keeps the Turkish letters intact.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The rows of one table, sent in batches where the store is a server.
class Inserter {
public:
    // The table definition is looked up by name and dereferenced, so the name must be one of the
    // catalogue's tables.
    Inserter(db::Connection &connection, const QString &tableName)
        : m_writer(connection, *data::officeCatalogue().table(tableName))
    {
    }
    void insert(const QVariantList &values) { m_writer.insert(values); }
    // Sends what is still gathered and tells how many rows were written.
    int finish()
    {
        m_writer.flush();
        return int(m_writer.rows());
    }

private:
    RowWriter m_writer;
};

QString personName(Random &r)
{
    return u(r.pick(FirstNames)) + QLatin1Char(' ') + u(r.pick(LastNames));
}

QString companyName(Random &r)
{
    return u(r.pick(CompanyFirst)) + QLatin1Char(' ') + u(r.pick(CompanySecond)) + QLatin1Char(' ') +
           u(r.pick(CompanyForm));
}

// Three draws per call. Example: area 212 gives text such as "0 (212) 345 67 89".
QString phone(Random &r, int area)
{
    return QStringLiteral("0 (%1) %2 %3 %4")
        .arg(area)
        .arg(r.between(200, 999))
        .arg(r.between(10, 99))
        .arg(r.between(10, 99));
}

QString asciiSlug(const QString &text)
{
    QString s = text;
    s.replace(QChar(0x130), QLatin1Char('i'));
    s = s.toLower();
    const QString from = QStringLiteral("çğıöşüâî");
    const QString to = QStringLiteral("cgiosuai");
    for (QChar &c : s) {
        const int at = from.indexOf(c);
        if (at >= 0)
            c = to[at];
        else if (!c.isLetterOrNumber())
            c = QLatin1Char('-');
    }
    return s;
}

// Draws on a doubled range and halves it. Example: 8 to 40 draws 16 to 80, giving 8.0, 8.5, … up
// to 40.0.
double halfSteps(Random &r, int low, int high)
{
    return r.between(low * 2, high * 2) / 2.0;
}

// Kept per translator, so each assignment reuses the languages and page price of a pair that
// translator actually has.
struct Pair {
    int key;
    int source;
    int target;
    double price;
};

// Counts the rows of every catalogue table and throws for the first non-empty one, before anything
// is written.
void ensureEmpty(db::Connection &connection)
{
    for (const db::TableDef &t : data::officeCatalogue().tables()) {
        QSqlQuery q =
            connection.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoteName(t.name)));
        db::Connection::exec(q);
        if (q.next() && q.value(0).toLongLong() > 0)
            throw db::DatabaseError(
                QStringLiteral(
                    "the table %1 already holds data; the sample is written only into an empty database "
                    "(create one with \"kevodb init --path NEW_FILE\")")
                    .arg(t.name));
    }
}

// Keys are given explicitly, from 1 in each table, so rows can refer to each other by number
// without reading keys back.
DemoCounts generate(db::Connection &connection, int orderCount, quint64 seed)
{
    Random r(seed);
    DemoCounts counts;
    // Every date derives from this fixed start, so the sample does not depend on the clock.
    const QDateTime start(QDate(2024, 1, 2), QTime(0, 0));

    Inserter customerStatus(connection, QStringLiteral("Reyting"));
    for (int i = 0; i < int(CustomerStatuses.size()); ++i)
        customerStatus.insert({i + 1, u(CustomerStatuses[i])});
    customerStatus.finish();
    Inserter translatorStatus(connection, QStringLiteral("TReyting"));
    for (int i = 0; i < int(TranslatorStatuses.size()); ++i)
        translatorStatus.insert({i + 1, u(TranslatorStatuses[i])});
    translatorStatus.finish();

    Inserter languages(connection, QStringLiteral("Diller"));
    for (int i = 0; i < int(Languages.size()); ++i)
        languages.insert({i + 1, u(Languages[i].name), Languages[i].fee});
    counts.languages = languages.finish();
    // Language keys drawn below run from 1 to languageCount.
    const int languageCount = languages.finish();

    Inserter customers(connection, QStringLiteral("Musteri"));
    // Example: 200 orders give 20 customers, 4 translators and 10 offers. The minimums keep at
    // least 1, 3 and 5 when the order count is small.
    const int customerCount = std::max(1, orderCount / 10);
    for (int i = 1; i <= customerCount; ++i) {
        const QString name = companyName(r);
        const QString city = u(r.pick(Cities));
        const QString domain = asciiSlug(name.section(QLatin1Char(' '), 0, 1)) + QStringLiteral(".com.tr");
        customers.insert(
            {i, name, personName(r),
             QString(u(r.pick(Streets)) + QStringLiteral(" No:%1 ").arg(r.between(1, 150)) + city),
             u(r.pick(TaxOffices)),
             QString::number(qint64(r.between(100000, 999999)) * 1000 + r.between(0, 999)), phone(r, 212),
             phone(r, 532), r.chance(50) ? phone(r, 212) : QString(),
             QString(QStringLiteral("www.") + domain), QString(QStringLiteral("bilgi@") + domain),
             r.between(1, int(CustomerStatuses.size())),
             r.chance(15) ? u("Faturalar ay sonunda toplu kesilir.") : QString()});
    }
    counts.customers = customers.finish();

    Inserter translators(connection, QStringLiteral("Tercuman"));
    Inserter pairs(connection, QStringLiteral("DilTerAra"));
    const int translatorCount = std::max(3, orderCount / 50);
    // Indexed by translator key, so slot 0 stays empty.
    QList<QList<Pair>> pairsOf(translatorCount + 1);
    int pairKey = 0;
    for (int t = 1; t <= translatorCount; ++t) {
        const QString name = personName(r);
        translators.insert({t, name, QString(u(r.pick(Streets)) + QLatin1Char(' ') + u(r.pick(Cities))),
                            phone(r, 216), r.chance(30) ? phone(r, 216) : QString(), phone(r, 533),
                            QString(asciiSlug(name) + QStringLiteral("@posta.com.tr")),
                            r.between(1, int(TranslatorStatuses.size())), QString()});
        // Every translator gets 1 to 4 pairs, so pairsOf[translator] is never empty when an
        // assignment picks from it with a modulo.
        const int n = r.between(1, 4);
        for (int p = 0; p < n; ++p) {
            // Most work is into or out of Turkish.
            int foreign = r.between(2, languageCount);
            // The usual pair joins key 1 with another language in either direction. In the 10%
            // case two other languages are paired: the source is drawn from 2 upward and the
            // target is 2, or 3 when the source is 2, so the two never match.
            int source = 1, target = foreign;
            if (r.chance(50))
                std::swap(source, target);
            if (r.chance(10)) {
                source = r.between(2, languageCount);
                target = source == 2 ? 3 : 2;
            }
            const Pair pair{++pairKey, source, target, halfSteps(r, 8, 40)};
            pairs.insert({pair.key, t, pair.source, pair.target, pair.price, r.between(5, 60)});
            pairsOf[t] << pair;
        }
    }
    counts.translators = translators.finish();
    counts.pairs = pairs.finish();

    Inserter orders(connection, QStringLiteral("Siparis"));
    Inserter files(connection, QStringLiteral("SipDos"));
    Inserter assignments(connection, QStringLiteral("SipAra"));
    int fileKey = 0;
    int assignmentKey = 0;
    // The number of days that orders and offers are spread across.
    const int spanDays = int(start.daysTo(QDateTime(QDate(2026, 12, 1), QTime(0, 0))));
    for (int o = 1; o <= orderCount; ++o) {
        const int customer = r.between(1, customerCount);
        // Order o lands o * spanDays / orderCount days after the start, at a whole hour from 9 to
        // 17; with 200 orders, order 100 falls halfway through. The product is done in qint64 so
        // that up to 10,000,000 orders cannot overflow it.
        const QDateTime taken =
            start.addDays(qint64(o) * spanDays / orderCount).addSecs(r.between(9, 17) * 3600);
        const QDateTime delivered = taken.addDays(r.between(1, 20));
        // Only the last twentieth of orders can stay open, each with a 60% chance; with 200 orders
        // these are orders 191 to 200. Open orders get no delivery date and their assignments no
        // return date.
        const bool open = o > orderCount - orderCount / 20 && r.chance(60);
        const double unitPrice = halfSteps(r, 10, 60);
        const int received = r.between(1, 80);
        // Pages delivered differ from pages received by -2 to +3 but are at least 1, and the order
        // total is unitPrice times that page count.
        const int pagesOut = std::max(1, received + r.between(-2, 3));
        const bool notarised = r.chance(20);
        // The reference is "REF-" plus the year and a four-digit number, e.g. 42 becomes 0042.
        // Notarised orders get 1 to 3 in the following column and all others 0.
        orders.insert({o, customer,
                       QStringLiteral("REF-%1/%2")
                           .arg(taken.date().year())
                           .arg(r.between(1, 9999), 4, 10, QLatin1Char('0')),
                       taken, open ? QVariant() : QVariant(delivered), unitPrice, double(received),
                       double(pagesOut), unitPrice * pagesOut, notarised,
                       notarised ? QVariant(r.between(1, 3)) : QVariant(0),
                       r.chance(10) ? u(r.pick(OrderNotes)) : QString()});

        // This order's file keys, so its assignments can point at one of its own files.
        QList<int> orderFiles;
        const int fileCount = r.between(0, 3);
        for (int f = 0; f < fileCount; ++f) {
            const QString name =
                u(r.pick(Documents)) + QStringLiteral("-%1").arg(f + 1) + u(r.pick(Extensions));
            // Example: order 42 goes into the folder "siparis-000042" under its year.
            const QString path = QStringLiteral("/home/ofis/belgeler/%1/siparis-%2/%3")
                                     .arg(taken.date().year())
                                     .arg(o, 6, 10, QLatin1Char('0'))
                                     .arg(name);
            files.insert({++fileKey, o, path, name, double(r.between(1, 40))});
            orderFiles << fileKey;
        }

        const int assignmentCount = r.between(0, 3);
        for (int a = 0; a < assignmentCount; ++a) {
            const int translator = r.between(1, translatorCount);
            // Picks one of the chosen translator's own pairs at random.
            const Pair &pair = pairsOf[translator][int(r.next() % quint64(pairsOf[translator].size()))];
            const QDateTime sent = taken.addDays(r.between(0, 2));
            const QDateTime back = sent.addDays(r.between(1, 15));
            // Pages run from 1 to the order's delivered pages, and the amount is the pair's page
            // price times pages.
            const int pages = r.between(1, std::max(1, pagesOut));
            // The last column is 0 when the order has no files and otherwise one of its file keys.
            assignments.insert(
                {++assignmentKey, o, translator, sent, open ? QVariant() : QVariant(back), pair.source,
                 pair.target, double(pages), pair.price * pages,
                 orderFiles.isEmpty() ? 0 : orderFiles[int(r.next() % quint64(orderFiles.size()))]});
        }
    }
    counts.orders = orders.finish();
    counts.files = files.finish();
    counts.assignments = assignments.finish();

    Inserter offers(connection, QStringLiteral("Teklif"));
    // One offer per twenty orders, but at least five; offers are spread over the same span as
    // orders.
    const int offerCount = std::max(5, orderCount / 20);
    for (int t = 1; t <= offerCount; ++t) {
        const QDateTime given = start.addDays(qint64(t) * spanDays / offerCount);
        const bool accepted = r.chance(55);
        // The label names a language from index 1 onward together with the first, e.g. "Almanca -
        // Türkçe", so the first language is never offered against itself.
        const QString language =
            u(Languages[r.between(1, languageCount - 1)].name) + QStringLiteral(" - ") + u(Languages[0].name);
        // An accepted offer gets an acceptance date 1 to 10 days after it was given; others get
        // null. Every offer is valid for 30 days.
        offers.insert({t, r.chance(70) ? companyName(r) : personName(r), given, language,
                       halfSteps(r, 100, 5000), accepted,
                       accepted ? QVariant(given.addDays(r.between(1, 10))) : QVariant(), given.addDays(30),
                       r.chance(20) ? u("Fiyata KDV dahil değildir.") : QString()});
    }
    counts.offers = offers.finish();
    return counts;
}

} // namespace

DemoCounts fillDemo(db::Connection &connection, int orderCount, quint64 seed)
{
    // The emptiness check, the rows and continueKeys all run inside this one transaction, so a
    // failure at any step leaves the database as it was.
    connection.beginWrite();
    try {
        ensureEmpty(connection);
        const DemoCounts counts = generate(connection, orderCount, seed);
        continueKeys(connection, data::officeCatalogue());
        connection.commit();
        return counts;
    } catch (...) {
        // Rolls back and rethrows the original exception, so the caller still sees its type and
        // message.
        connection.rollback();
        throw;
    }
}

} // namespace kevo::kevodb
