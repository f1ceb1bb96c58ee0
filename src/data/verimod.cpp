/*
 * Builds the data module's datasets and data sources over the one connection, links detail
 * datasets to their masters, adds lookup fields, and routes dataset events to the module's
 * handlers. The constructor runs these steps in a fixed order: configure the connection, create
 * the datasets, add lookups that point at them, connect events, let the caller bind controls, and
 * only then run DataModuleCreate, which opens them. Every dataset and data source is a QObject
 * child of the module. That is how dataset() finds them by name and how the destructor removes
 * them.
 */
#include "data/verimod.h"

#include "data/daredavdb.h"

namespace kevo::data {

// The destructor clears this pointer only when it points at the instance being destroyed; nothing
// in this file sets it.
TVeriMod *VeriMod = nullptr;

using db::FieldDef;
using db::FieldType;
using db::TableDataset;

namespace {

// Field and table names such as "DilSıraNo" contain non-ASCII letters, so every literal goes
// through UTF-8 conversion.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Turns a literal list into field names for setTableName; names({"SiraNo", "SipNo"}) gives a
// two-entry list.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << u(n);
    return out;
}

} // namespace

// Lookups must come after the datasets they point at, and bindControls must come after both,
// because the windows bind to existing objects before start-up opens them.
TVeriMod::TVeriMod(Options options, QObject *parent)
    : QObject(parent)
    , m_main(options.mainWindow)
    , m_showStartupScreen(std::move(options.showStartupScreen))
{
    setObjectName(QStringLiteral("VeriMod"));
    configureDaredavDB(DaredavDB);
    buildDatasets();
    buildLookups();
    connectEvents();
    if (options.bindControls)
        options.bindControls(*this);
    DataModuleCreate();
}

// Events are cleared first because every handler captures this and may touch sibling datasets, for
// example tbSipAraBAfterPost refreshing tbSip, while those siblings are being deleted.
TVeriMod::~TVeriMod()
{
    // Datasets close with the module, while the connection still exists; the held order
    // changes are gone with them.
    const QList<db::Dataset *> all = findChildren<db::Dataset *>();
    for (db::Dataset *ds : all)
        ds->events = db::DatasetEvents{};
    // Members are destroyed before the QObject base deletes its children, so the children are
    // deleted here while the DaredavDB member still exists.
    qDeleteAll(children());
    if (VeriMod == this)
        VeriMod = nullptr;
}

// Creates a dataset on the shared connection and its data source, both owned by the module and
// named so dataset() can find them. The source comes back through the reference parameter, so one
// call fills both member pointers.
TableDataset *TVeriMod::table(const char *name, const char *tableName, db::DataSource *&source,
                              const char *sourceName, const QStringList &fieldNames)
{
    auto *ds = new TableDataset(&DaredavDB, this);
    ds->setObjectName(u(name));
    ds->setTableName(u(tableName), fieldNames);
    source = new db::DataSource(ds, this);
    source->setObjectName(u(sourceName));
    return ds;
}

// Same pairing as table() but with no table; the caller declares fields and sets the SQL
// afterwards.
db::QueryDataset *TVeriMod::query(const char *name, db::DataSource *&source, const char *sourceName)
{
    auto *q = new db::QueryDataset(&DaredavDB, this);
    q->setObjectName(u(name));
    source = new db::DataSource(q, this);
    source->setObjectName(u(sourceName));
    return q;
}

// The field must already exist from setTableName. Passing "" gives the field an empty label, which
// is how several labels are blanked below.
void TVeriMod::label(TableDataset *ds, const char *field, const char *text)
{
    ds->fieldByName(u(field))->setDisplayLabel(u(text));
}

// Adds a computed field whose value is found by matching keyField in ds against lookupKey in
// lookupDataset and showing resultField. For example, SkMusteriM on tbSip takes SMusteri, finds
// the tbMus row with that SirketNo, and shows its SirketAdi. A width of 0 is the header's default.
void TVeriMod::lookup(TableDataset *ds, const char *name, const char *keyField, db::Dataset *lookupDataset,
                      const char *lookupKey, const char *resultField, const char *text, int size, int width)
{
    FieldDef def;
    def.name = u(name);
    def.label = u(text);
    def.translationContext = "kevo::data::Schema"; // as the tables' own labels
    def.size = size;
    def.displayWidth = width;
    ds->addLookupField(def, {u(keyField), lookupDataset, u(lookupKey), u(resultField)});
}

void TVeriMod::buildDatasets()
{
    // SiparisKod of the current order is the master key for every detail dataset hung under an
    // order dataset.
    const QStringList sipKey{QStringLiteral("SiparisKod")};

    tbSip = table("tbSip", "Siparis", dsSip, "dsSip");
    // Order changes on tbSip are held rather than written at once; refuseUnsentOrder in the rules
    // relies on this.
    tbSip->setCachedUpdates(true);

    tbSipAra = table("tbSipAra", "SipAra", dsSipAra, "dsSipAra",
                     names({"SiraNo", "SipNo", "SipTer", "SipADil", "SipAHDil", "SipDosNo"}));
    tbSipAra->setIndexFieldNames({QStringLiteral("SipNo")});
    // tbSipAra shows only the lines of tbSip's current order, matching SiparisKod to SipNo.
    tbSipAra->setMasterSource(dsSip, sipKey, {QStringLiteral("SipNo")});
    label(tbSipAra, "SipTer", QT_TRANSLATE_NOOP("kevo::data::Schema", "Tercüman"));
    label(tbSipAra, "SipAHDil", QT_TRANSLATE_NOOP("kevo::data::Schema", "Hedef Dil"));

    tbSipAraB = table("tbSipAraB", "SipAra", dsSipAraB, "dsSipAraB");
    tbSipAraB->setIndexName(QStringLiteral("SipNo"));
    tbSipAraB->setMasterSource(dsSip, sipKey, {QStringLiteral("SipNo")});

    tbSipDos = table("tbSipDos", "SipDos", dsSipDos, "dsSipDos");
    tbSipDos->setIndexFieldNames({QStringLiteral("DoSipNo")});
    tbSipDos->setMasterSource(dsSip, sipKey, {QStringLiteral("DoSipNo")});

    tbMus = table("tbMus", "Musteri", dsMus, "dsMus");

    // A second order dataset, driven by the current customer in tbMus and read-only. tbSipAraC and
    // tbSipDos2 hang under it, giving a customer → orders → lines and files chain.
    tbSip2 = table("tbSip2", "Siparis", dsSip2, "dsSip2");
    tbSip2->setIndexFieldNames({QStringLiteral("SMusteri")});
    tbSip2->setMasterSource(dsMus, {QStringLiteral("SirketNo")}, {QStringLiteral("SMusteri")});
    tbSip2->setReadOnly(true);

    tbSipAraC = table("tbSipAraC", "SipAra", dsSipAraC, "dsSipAraC");
    tbSipAraC->setIndexFieldNames({QStringLiteral("SipNo")});
    tbSipAraC->setMasterSource(dsSip2, sipKey, {QStringLiteral("SipNo")});
    // Every field of tbSipAraC loses its label and date mask, not only chosen ones.
    for (const auto &f : tbSipAraC->fields()) {
        f->setDisplayLabel(QString());
        f->setDateMask(false);
    }

    tbSipDos2 = table("tbSipDos2", "SipDos", dsSipDos2, "dsSipDos2");
    tbSipDos2->setIndexFieldNames({QStringLiteral("DoSipNo")});
    tbSipDos2->setMasterSource(dsSip2, sipKey, {QStringLiteral("DoSipNo")});

    tbMus2 = table("tbMus2", "Musteri", dsMus2, "dsMus2");
    label(tbMus2, "MVergiDairesi", "");
    label(tbMus2, "MVergiNo", "");

    tbMusDur = table("tbMusDur", "Reyting.DB", dsMusDur, "dsMusDur");
    tbTer = table("tbTer", "Tercuman", dsTer, "dsTer");
    tbTer2 = table("tbTer2", "Tercuman", dsTer2, "dsTer2",
                   names({"TercumanKodu", "TAdiSoyadi", "TAdresi", "TTelefonNo", "TFaksNo", "TGSMNo",
                          "TReyting", "TNotlar"}));
    tbTer2->setReadOnly(true);
    tbTerDur = table("tbTerDur", "TReyting", dsTerDur, "dsTerDur");
    tbDil = table("tbDil", "Diller", dsDil, "dsDil");
    tbDilforLk = table("tbDilforLk", "Diller", dsDilforLk, "dsDilforLk");
    tbTerDil = table("tbTerDil", "Diller", dsTerDil, "dsTerDil");
    // u() is needed here because of the dotless ı in the field name.
    tbTerDil->setIndexFieldNames({u("DilSıraNo")});
    tbTerDil->setReadOnly(true);

    const QStringList terKey{QStringLiteral("TercumanKodu")};
    tbDilTerA = table("tbDilTerA", "DilTerAra", dbDilTerA, "dbDilTerA");
    tbDilTerA->setIndexFieldNames({QStringLiteral("DTerCNo")});
    tbDilTerA->setMasterSource(dsTer, terKey, {QStringLiteral("DTerCNo")});

    tblDilTerAB = table("tblDilTerAB", "DilTerAra", dsDilTerAB, "dsDilTerAB");
    tblDilTerAB->setIndexFieldNames({QStringLiteral("DTerCNo")});
    tblDilTerAB->setMasterSource(dsTer, terKey, {QStringLiteral("DTerCNo")});
    tblDilTerAB->setReadOnly(true);
    label(tblDilTerAB, "DBirimFiyat", "");
    label(tblDilTerAB, "DKapasite", "");

    tblDilTerAC = table("tblDilTerAC", "DilTerAra", dsDilTerAC, "dsDilTerAC");
    tblDilTerAC->setReadOnly(true);
    label(tblDilTerAC, "DBirimFiyat", "");
    label(tblDilTerAC, "DKapasite", "");

    tblDilTer2 = table("tblDilTer2", "DilTerAra", dsDilTer2, "dsDilTer2");
    tblDilTer2->setIndexName(QStringLiteral("DDil"));
    // Language pairs follow the current row of tbTerDil, matching its DilSıraNo to DDil.
    tblDilTer2->setMasterSource(dsTerDil, {u("DilSıraNo")}, {QStringLiteral("DDil")});
    label(tblDilTer2, "DTerCNo", QT_TRANSLATE_NOOP("kevo::data::Schema", "Tercüman Kodu"));

    tbSipAraD = table("tbSipAraD", "SipAra", dsSipAraD, "dsSipAraD");
    tbSipAraD->setIndexName(QStringLiteral("SiparaSiralama"));
    // Order lines follow the current translator, matching TercumanKodu to SipTer.
    tbSipAraD->setMasterSource(dsTer, terKey, {QStringLiteral("SipTer")});
    tbSipAraD->setReadOnly(true);
    label(tbSipAraD, "SipAAlinma", QT_TRANSLATE_NOOP("kevo::data::Schema", "Tercümandan Alındığı Tarih"));
    label(tbSipAraD, "SipCikSa", QT_TRANSLATE_NOOP("kevo::data::Schema", "Çıkan Sayfa Sayısı"));
    label(tbSipAraD, "SipTerTop", QT_TRANSLATE_NOOP("kevo::data::Schema", "Toplam Ücret"));
    for (const auto &f : tbSipAraD->fields())
        f->setDateMask(false);

    // Indexed but with no master link, unlike tbSipDos; tbSipAraD looks up file names here.
    tbSipDos3 = table("tbSipDos3", "SipDos", dsSipDos3, "dsSipDos3");
    tbSipDos3->setIndexFieldNames({QStringLiteral("DoSipNo")});

    tblTeklif = table("tblTeklif", "Teklif", dsTeklif, "dsTeklif");

    // The W datasets form their own chains, tbSipW → lines and files and tbTerW → language pairs,
    // separate from the screen datasets.
    tbSipW = table("tbSipW", "Siparis", dsSipW, "dsSipW");
    tbSipAraBW = table("tbSipAraBW", "SipAra", dsSipAraBW, "dsSipAraBW");
    tbSipAraBW->setIndexName(QStringLiteral("SipNo"));
    tbSipAraBW->setMasterSource(dsSipW, sipKey, {QStringLiteral("SipNo")});
    tbSipDosW = table("tbSipDosW", "SipDos", dsSipDosW, "dsSipDosW");
    tbSipDosW->setIndexFieldNames({QStringLiteral("DoSipNo")});
    tbSipDosW->setMasterSource(dsSipW, sipKey, {QStringLiteral("DoSipNo")});
    tbMusYMW = table("tbMusYMW", "Musteri", dsMusYMW, "dsMusYMW");
    tbTerW = table("tbTerW", "Tercuman", dsTerW, "dsTerW");
    tbDilTerAW = table("tbDilTerAW", "DilTerAra", dsDilTerAW, "dsDilTerAW");
    tbDilTerAW->setIndexFieldNames({QStringLiteral("DTerCNo")});
    tbDilTerAW->setMasterSource(dsTerW, {QStringLiteral("TercumanKodu")}, {QStringLiteral("DTerCNo")});
    tbDilYDW = table("tbDilYDW", "Diller", dsDilYDW, "dsDilYDW");

    // The total over all orders, declared as money with display width 50. The statement has no
    // filter and is never replaced.
    qSipHes = query("qSipHes", dsSipHesap, "dsSipHesap");
    FieldDef toplam;
    toplam.name = QStringLiteral("TOPLAM");
    toplam.type = FieldType::Money;
    toplam.displayWidth = 50;
    qSipHes->declareField(toplam);
    // The starting SQL for qSipHes2 and qSipTerHes below sums every row. recomputeTotals replaces
    // it with a WHERE on the current customer's or translator's key.
    qSipHes->setSql(
        {QStringLiteral("SELECT SUM(SToplamFiyat) AS TOPLAM"), QStringLiteral("FROM Siparis Siparis")});

    qSipHes2 = query("qSipHes2", dsHesapSip2, "dsHesapSip2");
    // The sum of a money column is money: the customer's total shows like the other two, on
    // its page and in the customer report.
    FieldDef altToplam;
    altToplam.name = QStringLiteral("ALTTOPLAM");
    altToplam.type = FieldType::Money;
    qSipHes2->declareField(altToplam);
    qSipHes2->setSql(
        {QStringLiteral("SELECT SUM(SToplamFiyat) AS ALTTOPLAM"), QStringLiteral("FROM Siparis Siparis")});

    qSipTerHes = query("qSipTerHes", dsSipTerHes, "dsSipTerHes");
    FieldDef tercToplam;
    tercToplam.name = QStringLiteral("TERCTOPLAM");
    tercToplam.type = FieldType::Money;
    qSipTerHes->declareField(tercToplam);
    qSipTerHes->setSql(
        {QStringLiteral("SELECT SUM(SipTerTop) AS TERCTOPLAM"), QStringLiteral("FROM \"SipAra.db\" Sipara")});
}

void TVeriMod::buildLookups()
{
    // The customer-name lookup is repeated on each dataset over Siparis that a screen shows.
    for (TableDataset *ds : {tbSip, tbSip2, tbSipW})
        lookup(ds, "SkMusteriM", "SMusteri", tbMus, "SirketNo", "SirketAdi",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Müşteri Adı"), 100, 30);

    lookup(tbSipAra, "SipTerName", "SipTer", tbTer, "TercumanKodu", "TAdiSoyadi",
           QT_TRANSLATE_NOOP("kevo::data::Schema", "Tercüman"), 20);
    lookup(tbSipAra, "SipDosName1", "SipDosNo", tbSipDos, "DosyaSiraNo", "DosyaName",
           QT_TRANSLATE_NOOP("kevo::data::Schema", "Dosya"), 20);
    // One translator-name field per SipAra dataset. tbSipAra's own field has the different name
    // SipTerName, added above.
    for (TableDataset *ds : {tbSipAraB, tbSipAraBW, tbSipAraC, tbSipAraD})
        lookup(ds, "SipTerBName", "SipTer", tbTer, "TercumanKodu", "TAdiSoyadi",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Tercüman"), 20);
    for (TableDataset *ds : {tbSipAraB, tbSipAraBW})
        lookup(ds, "SipDosNoName", "SipDosNo", tbSipDos, "DosyaSiraNo", "DoDosYol",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Dosya Adı"), 255);
    // Same file-path lookup as the loop above, but with an empty label.
    lookup(tbSipAraC, "SipDosNoName", "SipDosNo", tbSipDos, "DosyaSiraNo", "DoDosYol", "", 255);
    lookup(tbSipAraD, "SipDosNoName", "SipDosNo", tbSipDos3, "DosyaSiraNo", "DosyaName",
           QT_TRANSLATE_NOOP("kevo::data::Schema", "Dosya Adı"), 255, 20);
    // Each of the five SipAra datasets gets both the source and target language names from tbDil.
    for (TableDataset *ds : {tbSipAra, tbSipAraB, tbSipAraBW, tbSipAraC, tbSipAraD}) {
        lookup(ds, "SipADilName", "SipADil", tbDil, "DilSıraNo", "Dil",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Kaynak Dil"), 20);
        lookup(ds, "SipAHDilName", "SipAHDil", tbDil, "DilSıraNo", "Dil",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Hedef Dil"), 20);
    }
    // Translator names for language pairs come from tbTer2, the read-only copy limited to eight
    // fields.
    for (TableDataset *ds : {tbDilTerA, tblDilTerAB, tblDilTerAC, tblDilTer2, tbDilTerAW})
        lookup(ds, "DTerCName", "DTerCNo", tbTer2, "TercumanKodu", "TAdiSoyadi",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Tercüman"), 20);
    for (TableDataset *ds : {tbDilTerA, tblDilTer2, tbDilTerAW}) {
        lookup(ds, "DDilNameTer", "DDil", tbDil, "DilSıraNo", "Dil",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Kaynak Dil"), 20);
        lookup(ds, "DHDilNameTer", "DHDil", tbDil, "DilSıraNo", "Dil",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Hedef Dil"), 20);
    }
    // These two read-only datasets use different field names (DDilName, DHDilName) from the three
    // above, and the target name has no label.
    for (TableDataset *ds : {tblDilTerAB, tblDilTerAC}) {
        lookup(ds, "DDilName", "DDil", tbDil, "DilSıraNo", "Dil",
               QT_TRANSLATE_NOOP("kevo::data::Schema", "Dil"), 20);
        lookup(ds, "DHDilName", "DHDil", tbDil, "DilSıraNo", "Dil", "", 20);
    }
}

void TVeriMod::connectEvents()
{
    // Adapts a parameterless member handler to the event signature, dropping the dataset argument.
    // Each callback captures this, which is why the destructor clears them.
    auto on = [this](void (TVeriMod::*handler)()) {
        return [this, handler](db::Dataset &) { (this->*handler)(); };
    };
    tbSip->events.onNewRecord = on(&TVeriMod::tbSipNewRecord);
    tbSip->events.afterScroll = on(&TVeriMod::tbSipAfterScroll);
    tbMus->events.onNewRecord = on(&TVeriMod::tbMusNewRecord);
    tbMusDur->events.onNewRecord = on(&TVeriMod::tbMusDurNewRecord);
    tbTer->events.onNewRecord = on(&TVeriMod::tbTerNewRecord);
    tbSipAra->events.onNewRecord = on(&TVeriMod::tbSipAraNewRecord);
    tbSipAraB->events.onNewRecord = on(&TVeriMod::tbSipAraBNewRecord);
    // Before a post, tbSipAraB and tbSipDos reject a row whose order link is 0. refuseUnsentOrder
    // cancels the edit and throws Abort.
    tbSipAraB->events.beforePost = on(&TVeriMod::tbSipAraBBeforePost);
    tbSipAraB->events.afterPost = on(&TVeriMod::tbSipAraBAfterPost);
    tbSipDos->events.beforePost = on(&TVeriMod::tbSipDosBeforePost);
    tbSipDos->events.afterPost = on(&TVeriMod::tbSipDosAfterPost);
    tbDil->events.onNewRecord = on(&TVeriMod::tbDilNewRecord);
    tbDilTerA->events.onNewRecord = on(&TVeriMod::tbDilTerANewRecord);
}

// Searches direct children only and returns null for an unknown name. Data sources are children
// too, but the type filter skips anything that is not a Dataset.
db::Dataset *TVeriMod::dataset(const QString &name) const
{
    return findChild<db::Dataset *>(name, Qt::FindDirectChildrenOnly);
}

// DataModuleCreate opens these in list order and stops at the first failure, leaving later entries
// closed. tbTer2, qSipHes2 and qSipTerHes are not listed; recomputeTotals opens the last two, and
// showStoredRows uses their open state to tell whether that has happened.
QList<db::Dataset *> TVeriMod::openingOrder() const
{
    return {tbMus,     tbMusYMW,   tbMus2,      tbMusDur,    tbSip,     tbSipW,    tbTer,     tbTerW,
            tbTerDur,  tbSipAra,   tbSipAraB,   tbSipAraBW,  tbSipAraC, tbSipAraD, tbDil,     tbDilYDW,
            tbDilTerA, tbDilTerAW, tblDilTerAB, tblDilTerAC, tbSipDos,  tbSipDosW, tbSipDos2, tbSipDos3,
            tbSip2,    qSipHes,    tblTeklif,   tblDilTer2,  tbTerDil,  tbDilforLk};
}

} // namespace kevo::data
