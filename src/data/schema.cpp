/*
 * Builds the office database's table catalogue in code. Small helpers make FieldDef and IndexDef
 * values, and Schema::build lists the ten tables with their fields and indexes. officeCatalogue
 * builds the catalogue once and hands out a reference that lives until the program exits. Field
 * labels are stored as untranslated Turkish source text, marked with QT_TR_NOOP so the translation
 * tools collect them under the context the fields carry.
 */
#include "data/schema.h"

#include <QCoreApplication>

namespace kevo::data {

using db::Catalogue;
using db::FieldDef;
using db::FieldType;
using db::IndexDef;
using db::TableDef;

namespace {

// Names and labels are read as UTF-8, so a name such as DilSıraNo keeps its non-ASCII letter. Size
// and width default to 0, and only text and money pass them.
FieldDef field(const char *name, FieldType type, const char *label, int size = 0, int width = 0)
{
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.type = type;
    f.label = QString::fromUtf8(label);
    // Must equal the context in Schema's Q_DECLARE_TR_FUNCTIONS, the one the QT_TR_NOOP labels are
    // collected under; otherwise the labels find no translations.
    f.translationContext = "kevo::data::Schema";
    f.size = size;
    f.displayWidth = width;
    return f;
}
FieldDef key(const char *name, const char *label)
{
    // Every table's first field is made with key, as an auto-incrementing field.
    return field(name, FieldType::AutoInc, label);
}
FieldDef integer(const char *name, const char *label)
{
    return field(name, FieldType::Integer, label);
}
FieldDef text(const char *name, int size, const char *label, int width = 0)
{
    return field(name, FieldType::Text, label, size, width);
}
FieldDef date(const char *name, const char *label)
{
    FieldDef f = field(name, FieldType::DateTime, label);
    // Only date fields set dateMask.
    f.dateMask = true;
    return f;
}
FieldDef money(const char *name, const char *label, int width = 0)
{
    // Money takes a display width but no size.
    return field(name, FieldType::Money, label, 0, width);
}
FieldDef number(const char *name, const char *label)
{
    return field(name, FieldType::Number, label);
}
FieldDef memo(const char *name, const char *label)
{
    return field(name, FieldType::Memo, label);
}
FieldDef boolean(const char *name, const char *label)
{
    FieldDef f = field(name, FieldType::Boolean, label);
    // The display pair is marked under the same context, so it is translated along with the
    // labels.
    f.displayPair = QString::fromUtf8(QT_TRANSLATE_NOOP("kevo::data::Schema", "Evet;Hayır"));
    return f;
}
IndexDef primary(const char *name, const char *field)
{
    // primary sets both trailing flags and covers exactly one field. secondary clears the first
    // flag and passes unique through, which is false unless asked.
    return IndexDef{QString::fromUtf8(name), {QString::fromUtf8(field)}, true, true};
}
IndexDef secondary(const char *name, QStringList fields, bool unique = false)
{
    return IndexDef{QString::fromUtf8(name), std::move(fields), false, unique};
}

// Labels and display texts are declared in the built-in Turkish and shown in the interface's
// language (translation context kevo::data::Schema).
struct Schema {
    Q_DECLARE_TR_FUNCTIONS(kevo::data::Schema)
public:
    static Catalogue build();
};

Catalogue Schema::build()
{
    QList<TableDef> tables;

    // Each TableDef gives the table's name, its fields in order, then its indexes. For example,
    // SMusRef is text of size 100 shown 40 wide.
    tables << TableDef{
        QStringLiteral("Siparis"),
        {key("SiparisKod", QT_TR_NOOP("Sipariş Kodu")), integer("SMusteri", QT_TR_NOOP("Müşterinin Adı")),
         text("SMusRef", 100, QT_TR_NOOP("Müşteri Referansı"), 40),
         date("SAlimTarihi", QT_TR_NOOP("Teslim Alındığı Tarih")),
         date("STeslimTarihi", QT_TR_NOOP("Teslim Edildiği Tarih")),
         money("SBirimFiyat", QT_TR_NOOP("Birim Fiyat"), 25),
         number("SGelenSayfa", QT_TR_NOOP("Gelen Sayfa Sayısı")),
         number("SCikanIs2", QT_TR_NOOP("Çıkan Sayfa Adedi")),
         money("SToplamFiyat", QT_TR_NOOP("Toplam Fiyatı"), 25),
         boolean("SNoter", QT_TR_NOOP("Noterlik Mi?")), integer("SNoNusha", QT_TR_NOOP("Kaç Nüsha")),
         memo("SNotlar", QT_TR_NOOP("Önemli Notlar"))},
        {primary("PrimaryKey", "SiparisKod"), secondary("SMusteri", {QStringLiteral("SMusteri")})}};

    // Musteri's key SirketNo has the primary index and also a unique secondary index named SipNo.
    tables << TableDef{
        QStringLiteral("Musteri"),
        {key("SirketNo", QT_TR_NOOP("Şirket No")), text("SirketAdi", 100, QT_TR_NOOP("Şirketin Adı")),
         text("STemasKisi", 75, QT_TR_NOOP("Şirket Temas Kişisi")), text("SAdres", 150, QT_TR_NOOP("Adresi")),
         text("MVergiDairesi", 50, QT_TR_NOOP("Vergi Dairesi")),
         text("MVergiNo", 100, QT_TR_NOOP("Vergi No")), text("STelefon", 50, QT_TR_NOOP("Telefon No")),
         text("MGSM", 50, QT_TR_NOOP("Cep Telefonu")), text("SFaks", 50, QT_TR_NOOP("Faks No")),
         text("SWeb", 100, QT_TR_NOOP("Web Adresi")), text("SE-mail", 75, QT_TR_NOOP("E-mail Adresi")),
         integer("Reyting", QT_TR_NOOP("Durumu")), memo("Notlar", QT_TR_NOOP("Önemli Notlar"))},
        {primary("PrimaryKey", "SirketNo"), secondary("SipNo", {QStringLiteral("SirketNo")}, true)}};

    // Every Tercuman text field is shown 30 wide, whether its size is 50 or 100.
    tables << TableDef{
        QStringLiteral("Tercuman"),
        {key("TercumanKodu", QT_TR_NOOP("Tercüman No")),
         text("TAdiSoyadi", 100, QT_TR_NOOP("Adı Soyadı"), 30),
         text("TAdresi", 100, QT_TR_NOOP("Adresi"), 30), text("TTelefonNo", 50, QT_TR_NOOP("Telefon No"), 30),
         text("TFaksNo", 50, QT_TR_NOOP("Faks No"), 30), text("TGSMNo", 50, QT_TR_NOOP("Cep / Çağrı No"), 30),
         text("TE-mail", 50, QT_TR_NOOP("E-mail"), 30), integer("TReyting", QT_TR_NOOP("Durumu")),
         memo("TNotlar", QT_TR_NOOP("Önemli Notlar"))},
        {primary("PrimaryKey", "TercumanKodu"),
         secondary("TercumanKodu", {QStringLiteral("TercumanKodu")}, true)}};

    tables << TableDef{QStringLiteral("Diller"),
                       {key("DilSıraNo", QT_TR_NOOP("Sıra No")), text("Dil", 50, "", 20),
                        money("DUcret", QT_TR_NOOP("Ücreti"), 20)},
                       {primary("", "DilSıraNo")}};

    // DilTerAra has one secondary index each on DDil, DHDil and DTerCNo.
    tables << TableDef{
        QStringLiteral("DilTerAra"),
        {key("DilTerAraNo", ""), integer("DTerCNo", ""), integer("DDil", ""), integer("DHDil", ""),
         money("DBirimFiyat", QT_TR_NOOP("Birim Fiyatı"), 25), integer("DKapasite", QT_TR_NOOP("Kapasite"))},
        {primary("", "DilTerAraNo"), secondary("DDil", {QStringLiteral("DDil")}),
         secondary("DHDil", {QStringLiteral("DHDil")}), secondary("DTerCNo", {QStringLiteral("DTerCNo")})}};

    // SipAra's SiparaSiralama index is compound, keyed on SipTer first and then on SipNo.
    tables << TableDef{QStringLiteral("SipAra"),
                       {key("SiraNo", QT_TR_NOOP("Sıra No")), integer("SipNo", QT_TR_NOOP("Sipariş No")),
                        integer("SipTer", ""), date("SipAGon", QT_TR_NOOP("Tercümana Gönderilme Tarihi")),
                        date("SipAAlinma", QT_TR_NOOP("Tercümandan Alınma Tarihi")), integer("SipADil", ""),
                        integer("SipAHDil", ""), number("SipCikSa", QT_TR_NOOP("Çıkan Sayfa")),
                        money("SipTerTop", QT_TR_NOOP("Toplam")), integer("SipDosNo", "")},
                       {primary("PrimaryKey", "SiraNo"), secondary("SipNo", {QStringLiteral("SipNo")}),
                        secondary("SiparaSiralama", {QStringLiteral("SipTer"), QStringLiteral("SipNo")}),
                        secondary("SipTer1", {QStringLiteral("SipTer")})}};

    tables << TableDef{
        QStringLiteral("SipDos"),
        {key("DosyaSiraNo", QT_TR_NOOP("Sıra No")), integer("DoSipNo", QT_TR_NOOP("Sipariş No")),
         text("DoDosYol", 255, QT_TR_NOOP("Dosya Konumu")), text("DosyaName", 255, QT_TR_NOOP("Dosya Adı")),
         number("DoSayfa", QT_TR_NOOP("Sayfa Sayısı"))},
        {secondary("DoSipNo", {QStringLiteral("DoSipNo")}), primary("PrimaryKey", "DosyaSiraNo")}};

    // Reyting and TReyting each hold a key and one text field of size 50.
    tables << TableDef{
        QStringLiteral("Reyting"),
        {key("ReytingKodu", QT_TR_NOOP("Durum Kodu")), text("Reyting", 50, QT_TR_NOOP("Durumu"))},
        {primary("", "ReytingKodu")}};

    tables << TableDef{
        QStringLiteral("TReyting"),
        {key("TReytingKodu", QT_TR_NOOP("Durum Kodu")), text("TReytingi", 50, QT_TR_NOOP("Durumu"))},
        {primary("", "TReytingKodu")}};

    tables << TableDef{QStringLiteral("Teklif"),
                       {key("TeklifKod", QT_TR_NOOP("Teklif Kod No")),
                        text("TeklifKime", 150, QT_TR_NOOP("Kime Teklif Verildi")),
                        date("TeklifVermeTarihi", QT_TR_NOOP("Teklif Verme Tarihi")),
                        text("TeklifDili", 50, QT_TR_NOOP("Teklif Dili")),
                        money("TeklifFiyat", QT_TR_NOOP("Teklif Edilen Fiyat")),
                        boolean("TeklifKabul", QT_TR_NOOP("Teklif Kabul Edildi mi?")),
                        date("TeklifKabulTarihi", QT_TR_NOOP("Teklif Kabul Tarihi")),
                        date("TeklifSonTarih", QT_TR_NOOP("Teklif Son Geçerlilik Tarihi")),
                        memo("TeklifNotlar", QT_TR_NOOP("Notlar"))},
                       {primary("", "TeklifKod")}};

    return Catalogue(std::move(tables));
}

} // namespace

const Catalogue &officeCatalogue()
{
    // A function-local static, built on the first call; C++ runs its initialisation once, even
    // across threads. Later calls and the DaredavDB connection share this one object.
    static const Catalogue catalogue = Schema::build();
    return catalogue;
}

} // namespace kevo::data
