#include "data/schema.h"

namespace kevo::data {

using db::Catalogue;
using db::FieldDef;
using db::FieldType;
using db::IndexDef;
using db::TableDef;

namespace {

FieldDef field(const char *name, FieldType type, const char *label, int size = 0, int width = 0)
{
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.type = type;
    f.label = QString::fromUtf8(label);
    f.size = size;
    f.displayWidth = width;
    return f;
}
FieldDef key(const char *name, const char *label)
{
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
    f.dateMask = true;
    return f;
}
FieldDef money(const char *name, const char *label, int width = 0)
{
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
    f.displayPair = QStringLiteral("Evet;Hayır");
    return f;
}
IndexDef primary(const char *name, const char *field)
{
    return IndexDef{QString::fromUtf8(name), {QString::fromUtf8(field)}, true, true};
}
IndexDef secondary(const char *name, QStringList fields, bool unique = false)
{
    return IndexDef{QString::fromUtf8(name), std::move(fields), false, unique};
}

Catalogue build()
{
    QList<TableDef> tables;

    tables << TableDef{QStringLiteral("Siparis"),
                       {key("SiparisKod", "Sipariş Kodu"), integer("SMusteri", "Müşterinin Adı"),
                        text("SMusRef", 100, "Müşteri Referansı", 40), date("SAlimTarihi", "Teslim Alındığı Tarih"),
                        date("STeslimTarihi", "Teslim Edildiği Tarih"), money("SBirimFiyat", "Birim Fiyat", 25),
                        number("SGelenSayfa", "Gelen Sayfa Sayısı"), number("SCikanIs2", "Çıkan Sayfa Adedi"),
                        money("SToplamFiyat", "Toplam Fiyatı", 25), boolean("SNoter", "Noterlik Mi?"),
                        integer("SNoNusha", "Kaç Nüsha"), memo("SNotlar", "Önemli Notlar")},
                       {primary("PrimaryKey", "SiparisKod"), secondary("SMusteri", {QStringLiteral("SMusteri")})}};

    tables << TableDef{QStringLiteral("Musteri"),
                       {key("SirketNo", "Şirket No"), text("SirketAdi", 100, "Şirketin Adı"),
                        text("STemasKisi", 75, "Şirket Temas Kişisi"), text("SAdres", 150, "Adresi"),
                        text("MVergiDairesi", 50, "Vergi Dairesi"), text("MVergiNo", 100, "Vergi No"),
                        text("STelefon", 50, "Telefon No"), text("MGSM", 50, "Cep Telefonu"),
                        text("SFaks", 50, "Faks No"), text("SWeb", 100, "Web Adresi"),
                        text("SE-mail", 75, "E-mail Adresi"), integer("Reyting", "Durumu"),
                        memo("Notlar", "Önemli Notlar")},
                       {primary("PrimaryKey", "SirketNo"), secondary("SipNo", {QStringLiteral("SirketNo")}, true)}};

    tables << TableDef{QStringLiteral("Tercuman"),
                       {key("TercumanKodu", "Tercüman No"), text("TAdiSoyadi", 100, "Adı Soyadı", 30),
                        text("TAdresi", 100, "Adresi", 30), text("TTelefonNo", 50, "Telefon No", 30),
                        text("TFaksNo", 50, "Faks No", 30), text("TGSMNo", 50, "Cep / Çağrı No", 30),
                        text("TE-mail", 50, "E-mail", 30), integer("TReyting", "Durumu"),
                        memo("TNotlar", "Önemli Notlar")},
                       {primary("PrimaryKey", "TercumanKodu"),
                        secondary("TercumanKodu", {QStringLiteral("TercumanKodu")}, true)}};

    tables << TableDef{QStringLiteral("Diller"),
                       {key("DilSıraNo", "Sıra No"), text("Dil", 50, "", 20), money("DUcret", "Ücreti", 20)},
                       {primary("", "DilSıraNo")}};

    tables << TableDef{QStringLiteral("DilTerAra"),
                       {key("DilTerAraNo", ""), integer("DTerCNo", ""), integer("DDil", ""), integer("DHDil", ""),
                        money("DBirimFiyat", "Birim Fiyatı", 25), integer("DKapasite", "Kapasite")},
                       {primary("", "DilTerAraNo"), secondary("DDil", {QStringLiteral("DDil")}),
                        secondary("DHDil", {QStringLiteral("DHDil")}), secondary("DTerCNo", {QStringLiteral("DTerCNo")})}};

    tables << TableDef{QStringLiteral("SipAra"),
                       {key("SiraNo", "Sıra No"), integer("SipNo", "Sipariş No"), integer("SipTer", ""),
                        date("SipAGon", "Tercümana Gönderilme Tarihi"), date("SipAAlinma", "Tercümandan Alınma Tarihi"),
                        integer("SipADil", ""), integer("SipAHDil", ""), number("SipCikSa", "Çıkan Sayfa"),
                        money("SipTerTop", "Toplam"), integer("SipDosNo", "")},
                       {primary("PrimaryKey", "SiraNo"), secondary("SipNo", {QStringLiteral("SipNo")}),
                        secondary("SiparaSiralama", {QStringLiteral("SipTer"), QStringLiteral("SipNo")}),
                        secondary("SipTer1", {QStringLiteral("SipTer")})}};

    tables << TableDef{QStringLiteral("SipDos"),
                       {key("DosyaSiraNo", "Sıra No"), integer("DoSipNo", "Sipariş No"),
                        text("DoDosYol", 255, "Dosya Konumu"), text("DosyaName", 255, "Dosya Adı"),
                        number("DoSayfa", "Sayfa Sayısı")},
                       {secondary("DoSipNo", {QStringLiteral("DoSipNo")}), primary("PrimaryKey", "DosyaSiraNo")}};

    tables << TableDef{QStringLiteral("Reyting"),
                       {key("ReytingKodu", "Durum Kodu"), text("Reyting", 50, "Durumu")},
                       {primary("", "ReytingKodu")}};

    tables << TableDef{QStringLiteral("TReyting"),
                       {key("TReytingKodu", "Durum Kodu"), text("TReytingi", 50, "Durumu")},
                       {primary("", "TReytingKodu")}};

    tables << TableDef{QStringLiteral("Teklif"),
                       {key("TeklifKod", "Teklif Kod No"), text("TeklifKime", 150, "Kime Teklif Verildi"),
                        date("TeklifVermeTarihi", "Teklif Verme Tarihi"), text("TeklifDili", 50, "Teklif Dili"),
                        money("TeklifFiyat", "Teklif Edilen Fiyat"), boolean("TeklifKabul", "Teklif Kabul Edildi mi?"),
                        date("TeklifKabulTarihi", "Teklif Kabul Tarihi"),
                        date("TeklifSonTarih", "Teklif Son Geçerlilik Tarihi"), memo("TeklifNotlar", "Notlar")},
                       {primary("", "TeklifKod")}};

    return Catalogue(std::move(tables));
}

} // namespace

const Catalogue &officeCatalogue()
{
    static const Catalogue catalogue = build();
    return catalogue;
}

} // namespace kevo::data
