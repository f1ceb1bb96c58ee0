<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>kevo::about::TAboutBox</name>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>KEVO (Kevolant)</source>
        <translation>KEVO (Kevolant)</translation>
    </message>
    <message>
        <source>Sürüm :</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>© 2026 KEVO geliştiricileri</source>
        <translation>© 2026 the KEVO developers</translation>
    </message>
    <message>
        <source>Tercüme bürolarının iş takibi için KEVO geliştiricilerinin yazdığı program.</source>
        <translation>Work tracking for translation offices, written by the KEVO developers.</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:/about/aboutbox.gif</source>
        <extracomment>The about box picture of this language (&quot;:/about/aboutbox_en.gif&quot; for English).</extracomment>
        <translation>:/about/aboutbox_en.gif</translation>
    </message>
</context>
<context>
    <name>kevo::about::TVersionInfo</name>
    <message>
        <source>Cannot retrieve Version Information for %1</source>
        <translation>Cannot retrieve Version Information for %1</translation>
    </message>
</context>
<context>
    <name>kevo::data::FailureText</name>
    <message>
        <source>&quot;%1&quot; veritabanı</source>
        <translation>Database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; veritabanı (sunucuda: %2)</source>
        <translation>Database &quot;%1&quot; (on the server %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; veritabanı (%2 dosyası)</source>
        <translation>Database &quot;%1&quot; (file %2)</translation>
    </message>
    <message>
        <source>Hiçbir şey yazılmadı; gönderilmeyi bekleyen değişiklikleriniz korunuyor.</source>
        <translation>Nothing was written; your changes waiting to be sent are kept.</translation>
    </message>
    <message>
        <source>Hiçbir şey yazılmadı; bekleyen değişiklikleriniz ve açık düzenlemeniz korunuyor.</source>
        <translation>Nothing was written; your pending changes and your open edit are kept.</translation>
    </message>
    <message>
        <source>%1 içindeki %2 kaydını, siz değişiklik yaparken başka bir kullanıcı değiştirmiş ya da silmiş. Hiçbir şey gönderilmedi; bekleyen değişiklikleriniz korunuyor. Verileri tazelediğinizde (F10) bu kaydın onun yaptığı hâli görünür ve sizin bu kayıttaki değişikliğiniz bırakılır; öbür değişikliklerinizi sonra gönderebilirsiniz.</source>
        <translation>Another user changed or deleted record %2 in %1 while you were making changes. Nothing was sent; your pending changes are kept. When you refresh the data (F10) the record shows as the other user left it and your change to this record is dropped; you can send your other changes afterwards.</translation>
    </message>
    <message>
        <source>%1 içindeki %2 kaydını, siz düzenlerken başka bir kullanıcı değiştirmiş ya da silmiş. Hiçbir şey yazılmadı; düzenlemeniz açık duruyor. Düzenlemeyi iptal edip (F9) verileri tazelediğinizde (F10) onun yaptığı hâli görürsünüz; değişikliğinizi sonra yeniden yapabilirsiniz.</source>
        <translation>Another user changed or deleted record %2 in %1 while you were editing it. Nothing was written; your edit stays open. Cancel the edit (F9) and refresh the data (F10) to see the record as the other user left it; you can then make your change again.</translation>
    </message>
    <message>
        <source>%1 ile bağlantı, değişiklikler gönderilirken koptu; yazılıp yazılmadıkları bilinmiyor. Bekleyen değişiklikleriniz korunuyor: yeniden göndermeden önce kayıtları başka bir bilgisayardan denetleyin.</source>
        <translation>The connection to %1 was lost while the changes were being sent; whether they were written is not known. Your pending changes are kept: check the records from another computer before sending again.</translation>
    </message>
    <message>
        <source>%1 ile bağlantı koptu ve yeniden kurulamadı.</source>
        <translation>The connection to %1 was lost and could not be made again.</translation>
    </message>
    <message>
        <source>Sunucuya yeniden ulaşılabildiğinde bağlantı bir sonraki işlemde kendiliğinden kurulur.</source>
        <translation>Once the server can be reached again, the connection is made again by itself at the next operation.</translation>
    </message>
    <message>
        <source>%1 şu anda başka bir kullanıcının işlemiyle kilitli ya da zamanında yanıt vermedi.</source>
        <translation>%1 is locked by another user&apos;s work at the moment, or did not answer in time.</translation>
    </message>
    <message>
        <source>Biraz sonra yeniden deneyin.</source>
        <translation>Try again in a moment.</translation>
    </message>
    <message>
        <source>%1 salt okunur; değişiklik yazılamıyor.</source>
        <translation>%1 is read-only; no change can be written.</translation>
    </message>
    <message>
        <source>Veritabanı kullanıcınızın yazma yetkisini denetleyin.</source>
        <translation>Check that your database user may write.</translation>
    </message>
    <message>
        <source>Dosyanın ve bulunduğu klasörün yazma izinlerini denetleyin.</source>
        <translation>Check the write permissions of the file and of its folder.</translation>
    </message>
    <message>
        <source>%1 için yer kalmadı: disk ya da veritabanı dolu.</source>
        <translation>No room is left for %1: the disk or the database is full.</translation>
    </message>
    <message>
        <source>Yer açıp yeniden deneyin.</source>
        <translation>Make room and try again.</translation>
    </message>
    <message>
        <source>%1 bozuk; okunamayan bölümleri var.</source>
        <translation>%1 is damaged; parts of it cannot be read.</translation>
    </message>
    <message>
        <source>Dosyaya hiçbir şey yazılmadı.</source>
        <translation>Nothing was written to the file.</translation>
    </message>
    <message>
        <source>Dosyayı &quot;kevodb check&quot; ile denetleyin, gerekirse yedekten geri yükleyin.</source>
        <translation>Check the file with &quot;kevodb check&quot; and restore it from a backup if needed.</translation>
    </message>
    <message>
        <source>%1 bir veritabanı değil: dosya boş ya da başka türde bir dosya. Dosyaya dokunulmadı.</source>
        <translation>%1 is not a database: the file is empty or a file of another kind. The file was not touched.</translation>
    </message>
    <message>
        <source>Yeni bir veritabanı için &quot;kevodb init&quot;, denetlemek için &quot;kevodb check&quot; kullanın ya da takma ad dosyasında doğru dosyayı gösterin.</source>
        <translation>Use &quot;kevodb init&quot; for a new database or &quot;kevodb check&quot; to check it, or name the right file in the alias file.</translation>
    </message>
    <message>
        <source>%1 bulunamadı: böyle bir dosya yok.</source>
        <translation>%1 was not found: there is no such file.</translation>
    </message>
    <message>
        <source>Yeni bir veritabanı için &quot;kevodb init&quot; (örnek verilerle &quot;kevodb demo&quot;) kullanın ya da takma ad dosyasında doğru dosyayı gösterin.</source>
        <translation>Use &quot;kevodb init&quot; for a new database (&quot;kevodb demo&quot; for sample data), or name the right file in the alias file.</translation>
    </message>
    <message>
        <source>%1 açılamadı: sunucuya bağlanılamadı.</source>
        <translation>%1 could not be opened: the server could not be reached.</translation>
    </message>
    <message>
        <source>Sunucunun çalıştığını ve takma ad dosyasındaki sunucu, veritabanı, kullanıcı ve parola bilgilerini denetleyin.</source>
        <translation>Check that the server is running, and the server, database, user and password in the alias file.</translation>
    </message>
    <message>
        <source>%1 açılamadı.</source>
        <translation>%1 could not be opened.</translation>
    </message>
    <message>
        <source>Dosyanın yerini ve izinlerini denetleyin; &quot;kevodb check&quot; nedenini gösterir.</source>
        <translation>Check the file&apos;s location and permissions; &quot;kevodb check&quot; shows the reason.</translation>
    </message>
    <message>
        <source>%1 için gereken veritabanı sürücüsü kurulu değil.</source>
        <translation>The database driver that %1 needs is not installed.</translation>
    </message>
    <message>
        <source>Kurulum betiğini (bootstrap.sh) yeniden çalıştırın.</source>
        <translation>Run the set-up script (bootstrap.sh) again.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takma adının tanımı okunamadı: takma ad dosyası %2 eksik ya da hatalı.</source>
        <translation>The alias &quot;%1&quot; could not be read: the alias file %2 is missing or wrong.</translation>
    </message>
    <message>
        <source>Dosyayı düzeltin ya da &quot;kevodb init&quot; ile yeniden yazın.</source>
        <translation>Correct the file, or write it again with &quot;kevodb init&quot;.</translation>
    </message>
    <message>
        <source>%1 programın beklediği tabloları ya da alanları içermiyor.</source>
        <translation>%1 does not hold the tables or fields the program expects.</translation>
    </message>
    <message>
        <source>&quot;kevodb check&quot; farkları gösterir; yeni bir veritabanı için &quot;kevodb init&quot; kullanın.</source>
        <translation>&quot;kevodb check&quot; shows the differences; use &quot;kevodb init&quot; for a new database.</translation>
    </message>
    <message>
        <source>%1 açılırken: %2</source>
        <translation>While opening %1: %2</translation>
    </message>
    <message>
        <source>Veritabanını &quot;kevodb check&quot; ile denetleyin.</source>
        <translation>Check the database with &quot;kevodb check&quot;.</translation>
    </message>
    <message>
        <source>KEVO veritabanını açamadı; program kayıtlar olmadan açılıyor.</source>
        <translation>KEVO could not open its database; the program opens without records.</translation>
    </message>
    <message>
        <source>%1 salt okunur açıldı: kayıtları görebilirsiniz, ancak hiçbir değişiklik kaydedilemez.</source>
        <translation>%1 was opened read-only: you can see the records, but no change can be saved.</translation>
    </message>
    <message>
        <source>%1 ile bağlantı, değişiklikler gönderilirken koptu; sunucu hiçbirini yazmadı.</source>
        <translation>The connection to %1 broke while the changes were being sent; the server wrote none of them.</translation>
    </message>
    <message>
        <source>Bağlantı yeniden kuruldu; yeniden deneyebilirsiniz.</source>
        <translation>The connection has been made again; you can try again.</translation>
    </message>
</context>
<context>
    <name>kevo::data::Schema</name>
    <message>
        <source>Evet;Hayır</source>
        <translation>Yes;No</translation>
    </message>
    <message>
        <source>Sipariş Kodu</source>
        <translation>Order Code</translation>
    </message>
    <message>
        <source>Müşterinin Adı</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Müşteri Referansı</source>
        <translation>Customer Reference</translation>
    </message>
    <message>
        <source>Teslim Alındığı Tarih</source>
        <translation>Date Received</translation>
    </message>
    <message>
        <source>Teslim Edildiği Tarih</source>
        <translation>Date Delivered</translation>
    </message>
    <message>
        <source>Birim Fiyat</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Gelen Sayfa Sayısı</source>
        <translation>Pages Received</translation>
    </message>
    <message>
        <source>Çıkan Sayfa Adedi</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam Fiyatı</source>
        <translation>Total Price</translation>
    </message>
    <message>
        <source>Noterlik Mi?</source>
        <translation>Notarised?</translation>
    </message>
    <message>
        <source>Kaç Nüsha</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Önemli Notlar</source>
        <translation>Important Notes</translation>
    </message>
    <message>
        <source>Şirket No</source>
        <translation>Company No</translation>
    </message>
    <message>
        <source>Şirketin Adı</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Şirket Temas Kişisi</source>
        <translation>Company Contact Person</translation>
    </message>
    <message>
        <source>Adresi</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Vergi Dairesi</source>
        <translation>Tax Office</translation>
    </message>
    <message>
        <source>Vergi No</source>
        <translation>Tax No</translation>
    </message>
    <message>
        <source>Telefon No</source>
        <translation>Telephone No</translation>
    </message>
    <message>
        <source>Cep Telefonu</source>
        <translation>Mobile Phone</translation>
    </message>
    <message>
        <source>Faks No</source>
        <translation>Fax No</translation>
    </message>
    <message>
        <source>Web Adresi</source>
        <translation>Web Address</translation>
    </message>
    <message>
        <source>E-mail Adresi</source>
        <translation>E-mail Address</translation>
    </message>
    <message>
        <source>Durumu</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tercüman No</source>
        <translation>Translator No</translation>
    </message>
    <message>
        <source>Adı Soyadı</source>
        <translation>Name and Surname</translation>
    </message>
    <message>
        <source>Cep / Çağrı No</source>
        <translation>Mobile / Pager No</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sıra No</source>
        <translation>Sequence No</translation>
    </message>
    <message>
        <source>Ücreti</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Birim Fiyatı</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Kapasite</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Sipariş No</source>
        <translation>Order No</translation>
    </message>
    <message>
        <source>Tercümana Gönderilme Tarihi</source>
        <translation>Date Sent to Translator</translation>
    </message>
    <message>
        <source>Tercümandan Alınma Tarihi</source>
        <translation>Date Received from Translator</translation>
    </message>
    <message>
        <source>Çıkan Sayfa</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Dosya Konumu</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Sayfa Sayısı</source>
        <translation>Number of Pages</translation>
    </message>
    <message>
        <source>Durum Kodu</source>
        <translation>Status Code</translation>
    </message>
    <message>
        <source>Teklif Kod No</source>
        <translation>Offer Code No</translation>
    </message>
    <message>
        <source>Kime Teklif Verildi</source>
        <translation>Offer Made To</translation>
    </message>
    <message>
        <source>Teklif Verme Tarihi</source>
        <translation>Offer Date</translation>
    </message>
    <message>
        <source>Teklif Dili</source>
        <translation>Offer Language</translation>
    </message>
    <message>
        <source>Teklif Edilen Fiyat</source>
        <translation>Price Offered</translation>
    </message>
    <message>
        <source>Teklif Kabul Edildi mi?</source>
        <translation>Offer Accepted?</translation>
    </message>
    <message>
        <source>Teklif Kabul Tarihi</source>
        <translation>Offer Acceptance Date</translation>
    </message>
    <message>
        <source>Teklif Son Geçerlilik Tarihi</source>
        <translation>Offer Valid Until</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tercüman</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Hedef Dil</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Tercüman Kodu</source>
        <translation>Translator Code</translation>
    </message>
    <message>
        <source>Tercümandan Alındığı Tarih</source>
        <translation>Date Received from Translator</translation>
    </message>
    <message>
        <source>Çıkan Sayfa Sayısı</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam Ücret</source>
        <translation>Total Fee</translation>
    </message>
    <message>
        <source>Müşteri Adı</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Kaynak Dil</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>kevo::data::TVeriMod</name>
    <message>
        <source>Sipariş Formunda veritabanına gönderilmemiş durumda güncellemeleriniz var!</source>
        <translation>There are updates on the order form that have not been sent to the database!</translation>
    </message>
    <message>
        <source>Burada veri girmek ve veritabına kaydetmek için, önce bu verileri veritabanına gönderin (F12)</source>
        <translation>To enter and save data here, send that data to the database first (F12)</translation>
    </message>
    <message>
        <source>Noterli</source>
        <translation>Notarised</translation>
    </message>
    <message>
        <source>Noterli değil</source>
        <translation>Not notarised</translation>
    </message>
</context>
<context>
    <name>kevo::db::Dataset</name>
    <message>
        <source>%1: veri kümesi kapalıyken bu işlem yapılamaz.</source>
        <translation>%1: this cannot be done while the dataset is closed.</translation>
    </message>
    <message>
        <source>%1: salt okunur bir veri kümesi değiştirilemez.</source>
        <translation>%1: a read-only dataset cannot be changed.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; alanı bulunamadı.</source>
        <translation>%1: the field &quot;%2&quot; was not found.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; alanı zaten var.</source>
        <translation>%1: the field &quot;%2&quot; already exists.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; alanı hesaplanır, değiştirilemez.</source>
        <translation>%1: the field &quot;%2&quot; is computed and cannot be changed.</translation>
    </message>
    <message>
        <source>%1: veri kümesi düzenleme ya da ekleme durumunda değil.</source>
        <translation>%1: the dataset is not being edited or inserted into.</translation>
    </message>
    <message>
        <source>%1: boş bir veri kümesinde bu işlem yapılamaz.</source>
        <translation>%1: this cannot be done on an empty dataset.</translation>
    </message>
</context>
<context>
    <name>kevo::db::Field</name>
    <message>
        <source>&quot;%1&quot; alanı en çok %2 karakter alabilir; girilen metin %3 karakter.</source>
        <translation>The field &quot;%1&quot; holds at most %2 characters; the text typed has %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, &quot;%2&quot; alanı için geçerli bir tam sayı değil.</source>
        <translation>&quot;%1&quot; is not a valid whole number for the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, &quot;%2&quot; alanı için geçerli bir sayı değil.</source>
        <translation>&quot;%1&quot; is not a valid number for the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, &quot;%2&quot; alanı için geçerli bir mantıksal değer değil.</source>
        <translation>&quot;%1&quot; is not a valid true/false value for the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, &quot;%2&quot; alanı için geçerli bir tarih değil.</source>
        <translation>&quot;%1&quot; is not a valid date for the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, &quot;%2&quot; alanı için çok büyük: değer en çok %3, en az -%3 olabilir.</source>
        <translation>&quot;%1&quot; is too large for the field &quot;%2&quot;: the value must lie between -%3 and %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, &quot;%2&quot; alanı için çok büyük: değer %3 ile %4 arasında olmalı.</source>
        <translation>&quot;%1&quot; is too large for the field &quot;%2&quot;: the value must lie between %3 and %4.</translation>
    </message>
</context>
<context>
    <name>kevo::db::QueryDataset</name>
    <message>
        <source>%1: açık bir sorgunun metni değiştirilemez.</source>
        <translation>%1: the text of an open query cannot be changed.</translation>
    </message>
</context>
<context>
    <name>kevo::db::TableDataset</name>
    <message>
        <source>%1: açık bir veri kümesinin tablosu değiştirilemez.</source>
        <translation>%1: the table of an open dataset cannot be changed.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; tablosu bulunamadı.</source>
        <translation>%1: the table &quot;%2&quot; was not found.</translation>
    </message>
    <message>
        <source>%1: önce tablo adı verilmeli.</source>
        <translation>%1: a table name must be given first.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; tablosunda &quot;%3&quot; dizini yok.</source>
        <translation>%1: the table &quot;%2&quot; has no index &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: ana ve alt alan listeleri aynı uzunlukta olmalı.</source>
        <translation>%1: the master and detail field lists must be of the same length.</translation>
    </message>
    <message>
        <source>%1: tablo adı verilmemiş.</source>
        <translation>%1: no table name has been given.</translation>
    </message>
    <message>
        <source>%1: veritabanı yeni kaydın numarasını vermedi.</source>
        <translation>%1: the database did not give the new record&apos;s number.</translation>
    </message>
    <message>
        <source>%1: anahtarı olmayan bir tablo güncellenemez.</source>
        <translation>%1: a table without a key cannot be updated.</translation>
    </message>
    <message>
        <source>%1: anahtarı olmayan bir tablodan kayıt silinemez.</source>
        <translation>%1: records cannot be deleted from a table without a key.</translation>
    </message>
    <message>
        <source>%1: bekleyen değişiklikler varken önbellek kapatılamaz.</source>
        <translation>%1: the cache cannot be switched off while changes are pending.</translation>
    </message>
    <message>
        <source>%1: %2 kaydı okunduktan sonra başka bir kullanıcı tarafından değiştirilmiş ya da silinmiş; hiçbir şey yazılmadı. Verileri tazeleyince son hâli görünür.</source>
        <translation>%1: record %2 was changed or deleted by another user after it was read; nothing was written. Refresh the data to see it as it is now.</translation>
    </message>
</context>
<context>
    <name>kevo::dbctrls::CsvExport</name>
    <message>
        <source>&quot;%1&quot; dosyası yazılamadı: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
</context>
<context>
    <name>kevo::dbctrls::DBGrid</name>
    <message>
        <source>CSV olarak kaydet…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>liste</source>
        <translation>list</translation>
    </message>
    <message>
        <source>CSV olarak kaydet</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv);;Tüm dosyalar (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>kevo::dbctrls::DBNavigator</name>
    <message>
        <source>İlk Kayıt | İlk kayda gitmek için bu düğmeye basın</source>
        <translation>First Record | Press this button to go to the first record</translation>
    </message>
    <message>
        <source>Önceki Kayıt | Bir önceki kayda gitmek için bu düğmeye basın</source>
        <translation>Prior Record | Press this button to go to the previous record</translation>
    </message>
    <message>
        <source>Sonraki Kayıt | Sonraki kayda gitmek için bu düğmeye basın</source>
        <translation>Next Record | Press this button to go to the next record</translation>
    </message>
    <message>
        <source>Son Kayıt | Son kayda gitmek için bu düğmeye basın</source>
        <translation>Last Record | Press this button to go to the last record</translation>
    </message>
    <message>
        <source>Kayıt Ekle | Kayıt eklemek için bu düğmeye basın</source>
        <translation>Insert Record | Press this button to insert a record</translation>
    </message>
    <message>
        <source>Kayıt Sil | Kayıt silmek için bu düğmeye basın</source>
        <translation>Delete Record | Press this button to delete the record</translation>
    </message>
    <message>
        <source>Kayıt Düzenle | Kaydı düzenlemek için bu düğmeye basın</source>
        <translation>Edit Record | Press this button to edit the record</translation>
    </message>
    <message>
        <source>Düzenlemeleri Kaydet | Yaptığınız düzenlemeleri kaydetmek için bu düğmeye basın</source>
        <translation>Post Edits | Press this button to save the edits you made</translation>
    </message>
    <message>
        <source>Düzenlemeleri iptal Et | Yaptığınız düzenlemeleri iptal için bu düğmeye basın</source>
        <translation>Cancel Edits | Press this button to cancel the edits you made</translation>
    </message>
    <message>
        <source>Verileri Tazele | Verileri tazelemek için bu düğmeye basın</source>
        <translation>Refresh Data | Press this button to refresh the data</translation>
    </message>
</context>
<context>
    <name>kevo::dbctrls::DateMask</name>
    <message>
        <source>&quot;%1&quot; alanına girilen &quot;%2&quot; eksik bir tarih: gün, ay ve dört haneli yıl girilmelidir.</source>
        <translation>&quot;%2&quot; typed into &quot;%1&quot; is an incomplete date: day, month and a four-digit year are needed.</translation>
    </message>
</context>
<context>
    <name>kevo::dbctrls::ErrorReporter</name>
    <message>
        <source>Dikkat!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>kevo::dbctrls::LengthGuard</name>
    <message>
        <source>&quot;%1&quot; alanı en çok %2 karakter alabilir; yapıştırılan metin sığmıyor. Alandaki metin değiştirilmedi.</source>
        <translation>The field &quot;%1&quot; holds at most %2 characters; the pasted text does not fit. The text in the field was not changed.</translation>
    </message>
</context>
<context>
    <name>kevo::help::THelpWindow</name>
    <message>
        <source>Sayfa bulunamadı</source>
        <translation>Page not found</translation>
    </message>
    <message>
        <source>Bu konu yardım dosyasında yok.</source>
        <translation>This topic is not in the help file.</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Gezinme</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Bir önceki konuya döner (Alt+Sol Ok)</source>
        <translation>Returns to the previous topic (Alt+Left)</translation>
    </message>
    <message>
        <source>İleri</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Geri dönmeden önceki konuya gider (Alt+Sağ Ok)</source>
        <translation>Goes to the topic you came back from (Alt+Right)</translation>
    </message>
    <message>
        <source>Ana Sayfa</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Yardımın giriş sayfasını gösterir (Alt+Home)</source>
        <translation>Shows the start page of the help (Alt+Home)</translation>
    </message>
    <message>
        <source>İçindekiler</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Dizin</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Aranacak anahtar kelimeyi yazın</source>
        <translation>Type the keyword to find</translation>
    </message>
    <message>
        <source>Göster</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Aranacak kelimeleri yazın</source>
        <translation>Type the words to search for</translation>
    </message>
    <message>
        <source>Konuları Listele</source>
        <translation>List Topics</translation>
    </message>
    <message>
        <source>Kelimeleri yazıp &quot;Konuları Listele&quot;ye basın.</source>
        <translation>Type words and press &quot;List Topics&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n konu bulundu.</source>
        <translation>
            <numerusform>%n topic found.</numerusform>
            <numerusform>%n topics found.</numerusform>
        </translation>
    </message>
    <message>
        <source>Yardım dosyası açılamadı</source>
        <translation>The help file could not be opened</translation>
    </message>
    <message>
        <source>&quot;%1&quot; yardım dosyası bulunamadı ya da okunamadı.</source>
        <translation>The help file &quot;%1&quot; was not found or could not be read.</translation>
    </message>
</context>
<context>
    <name>kevo::help::Yardim</name>
    <message>
        <source>Bu sistemde HTML Yardım olmayabilir.
<byte value="xd"/>HTML Help Internet Explorer ile birlikte gelmektedir.
<byte value="xd"/>Internet Explorer&apos;in güncel bir sürümünün bilgisayarında bulunduğunuzdan emin olun.</source>
        <translation>HTML Help may not be available on this system.
<byte value="xd"/>HTML Help comes with Internet Explorer.
<byte value="xd"/>Make sure that a recent version of Internet Explorer is installed on your computer.</translation>
    </message>
    <message>
        <source>Dikkat!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>kevo::main::TBulVeLocate</name>
    <message>
        <source>Bul ve Konumlandır</source>
        <translation>Find and Locate</translation>
    </message>
    <message>
        <source>Bulunacak metin :</source>
        <translation>Text to find :</translation>
    </message>
    <message>
        <source>Bulunacak metin</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Buraya bulunacak kelimeyi girin</source>
        <translation>Type the word to find here</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kevo::main::TOKBottomDlg</name>
    <message>
        <source>DİKKAT</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Verileri kalıcı olarak kaydetmek istiyor musunuz?</source>
        <translation>Do you want to save the data permanently?</translation>
    </message>
    <message>
        <source>EVET</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>HAYIR</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>kevo::main::TfrmDlgA</name>
    <message>
        <source>DİKKAT</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Eğer bu verileri değiştirmek istiyorsanız</source>
        <translation>If you want to change this data,</translation>
    </message>
    <message>
        <source>Sipariş sayfasına giderek</source>
        <translation>go to the order page</translation>
    </message>
    <message>
        <source>ilgili siparişin verilerini değiştirin!.</source>
        <translation>and change the data of the related order!.</translation>
    </message>
    <message>
        <source>İlgili sipariş sayfasına gitmek istiyor musunuz?</source>
        <translation>Do you want to go to the related order page?</translation>
    </message>
    <message>
        <source>TAMAM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İPTAL</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>kevo::main::TfrmMain</name>
    <message>
        <source>Çık</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Programı kapatır | Programı kapatır</source>
        <translation>Closes the program | Closes the program</translation>
    </message>
    <message>
        <source>Gönder</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Yapılan değişiklikleri veritabanına
kalıcı olarak kaydeder!.. | Yapılan değişiklikleri veritabanına kalıcı olarak kaydeder!..</source>
        <translation>Saves the changes made
permanently to the database!.. | Saves the changes made permanently to the database!..</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Üzerinde bulunduğunuz
kayıttaki değişiklikleri geri alır!.. | Üzerinde bulunduğunuz kayıttaki değişiklikleri geri alır!..</source>
        <translation>Undoes the changes
of the record you are on!.. | Undoes the changes of the record you are on!..</translation>
    </message>
    <message>
        <source>Siparişler</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Siparişler | Siparişleri gösterir!...</source>
        <translation>Orders | Shows the orders!...</translation>
    </message>
    <message>
        <source>Tercümanlar</source>
        <translation>Translators</translation>
    </message>
    <message>
        <source>İş ile görevlendirilen
tercümanları gösterir | İş ile görevlendirilen tercümanları gösterir</source>
        <translation>Shows the translators
assigned to the job | Shows the translators assigned to the job</translation>
    </message>
    <message>
        <source>Dosyalar</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Yapılan İşlerin Dosyaları | Yapılan İşlerin Diske Kayıtlı Olan Dosyalarını Gösterir!...</source>
        <translation>Files of the Jobs Done | Shows the Files of the Jobs Done Saved on Disk!...</translation>
    </message>
    <message>
        <source>Müşteriler</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Müşterileri Gösterir | Müşteri bilgilerinin olduğu formu açar!..</source>
        <translation>Shows the Customers | Opens the form with the customer details!..</translation>
    </message>
    <message>
        <source>Müşteri Siparişleri</source>
        <translation>Customer Orders</translation>
    </message>
    <message>
        <source>Müşteri tarafından verilen siparişleri gösterir|Müşteri tarafından verilen siparişleri gösterir!...</source>
        <translation>Shows the orders placed by the customer|Shows the orders placed by the customer!...</translation>
    </message>
    <message>
        <source>Müşteri Durumu</source>
        <translation>Customer Status</translation>
    </message>
    <message>
        <source>Müşteri durumuyla ilgili bilgileri gösterir | Müşteri durumuyla ilgili bilgileri gösterir</source>
        <translation>Shows information on the customer&apos;s status | Shows information on the customer&apos;s status</translation>
    </message>
    <message>
        <source>Dilleri Göster</source>
        <translation>Show Languages</translation>
    </message>
    <message>
        <source>Dilleri Göster | Mevcut Dilleri Gösterir</source>
        <translation>Show Languages | Shows the Languages Available</translation>
    </message>
    <message>
        <source>Tercümanlar ile ilgili bilgileri gösterir | Tercümanlar ile ilgili bilgileri gösterir</source>
        <translation>Shows information on the translators | Shows information on the translators</translation>
    </message>
    <message>
        <source>Bildiği diller + Fiyatlar</source>
        <translation>Known Languages + Prices</translation>
    </message>
    <message>
        <source>Tercümanın bildiği dilleri gösterir|Tercümanın bildiği dilleri gösterir!..</source>
        <translation>Shows the languages the translator knows|Shows the languages the translator knows!..</translation>
    </message>
    <message>
        <source>Yaptığı İşler ve Ücretler</source>
        <translation>Work Done and Fees</translation>
    </message>
    <message>
        <source>Tercüman tarafından yapılan işleri gösterir!...</source>
        <translation>Shows the work done by the translator!...</translation>
    </message>
    <message>
        <source>Dile Göre Tercüman</source>
        <translation>Translators by Language</translation>
    </message>
    <message>
        <source>Dile Göre Tercümanları gösterir!..</source>
        <translation>Shows the translators by language!..</translation>
    </message>
    <message>
        <source>Tercüman Durumu</source>
        <translation>Translator Status</translation>
    </message>
    <message>
        <source>Tercüman durumuyla ilgili bilgileri gösterir | Tercüman durumuyla ilgili bilgileri gösterir</source>
        <translation>Shows information on the translator&apos;s status | Shows information on the translator&apos;s status</translation>
    </message>
    <message>
        <source>Teklifler</source>
        <translation>Offers</translation>
    </message>
    <message>
        <source>Verilen teklifleri gösterir!</source>
        <translation>Shows the offers made!</translation>
    </message>
    <message>
        <source>Bul ve Konumlandır</source>
        <translation>Find and Locate</translation>
    </message>
    <message>
        <source>Bul ve Konumlandır!...</source>
        <translation>Find and Locate!...</translation>
    </message>
    <message>
        <source>Raporla</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Rapor hazırlar</source>
        <translation>Prepares a report</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Hakkında kutusunu gösterir | Hakkında kutusunu gösterir</source>
        <translation>Shows the About box | Shows the About box</translation>
    </message>
    <message>
        <source>Lisans</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Göz At</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Dosyaları Gösterir</source>
        <translation>Shows the Files</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Yardımı gösterir</source>
        <translation>Shows the help</translation>
    </message>
    <message>
        <source>Yeni Sipariş Gir</source>
        <translation>New Order</translation>
    </message>
    <message>
        <source>Yeni sipariş girmenize yardımcı olur!...</source>
        <translation>Helps you enter a new order!...</translation>
    </message>
    <message>
        <source>Yeni Müşteri Gir</source>
        <translation>New Customer</translation>
    </message>
    <message>
        <source>Yeni müşteri bilgilerinizi girmenize yardımcı olur!...</source>
        <translation>Helps you enter the details of a new customer!...</translation>
    </message>
    <message>
        <source>Yeni Dil Gir</source>
        <translation>New Language</translation>
    </message>
    <message>
        <source>Yeni dil girmenize yardımcı olur!...</source>
        <translation>Helps you enter a new language!...</translation>
    </message>
    <message>
        <source>Yeni Tercüman Gir</source>
        <translation>New Translator</translation>
    </message>
    <message>
        <source>Yeni tercüman bilgilerini girmenize yardımcı olur!...</source>
        <translation>Helps you enter the details of a new translator!...</translation>
    </message>
    <message>
        <source>Genel Sihirbaz</source>
        <translation>General Wizard</translation>
    </message>
    <message>
        <source>İstediğiniz işlemi yapmanıza yardımcı olur!...</source>
        <translation>Helps you do what you want!...</translation>
    </message>
    <message>
        <source>İlk Kayıt</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>Önceki Kayıt</source>
        <translation>Prior Record</translation>
    </message>
    <message>
        <source>Sonraki Kayıt</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>Son Kayıt</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>Kayıt Ekle</source>
        <translation>Insert Record</translation>
    </message>
    <message>
        <source>Kayıt Düzenle</source>
        <translation>Edit Record</translation>
    </message>
    <message>
        <source>Düzenlemeleri Kaydet</source>
        <translation>Post Edits</translation>
    </message>
    <message>
        <source>Verileri Tazele</source>
        <translation>Refresh Data</translation>
    </message>
    <message>
        <source>Kayıt Sil</source>
        <translation>Delete Record</translation>
    </message>
    <message>
        <source>Kayıt Sil | Kayıt silmek için bu dğmeye basın</source>
        <translation>Delete Record | Press this button to delete the record</translation>
    </message>
    <message>
        <source>Düzenlemeleri İptal Et</source>
        <translation>Cancel Edits</translation>
    </message>
    <message>
        <source>Düzenlemeleri İptal Et | Yaptığınız düzenlemeleri iptal için bu düğmeye basın</source>
        <translation>Cancel Edits | Press this button to cancel the edits you made</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Genel Komutlar | Genel Komutlar</source>
        <translation>General Commands | General Commands</translation>
    </message>
    <message>
        <source>Sipariş Verileri</source>
        <translation>Order Data</translation>
    </message>
    <message>
        <source>Siparişle İlgili Veriler</source>
        <translation>Order-Related Data</translation>
    </message>
    <message>
        <source>Bilgiler</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Diğer Formları Gösterir</source>
        <translation>Shows the Other Forms</translation>
    </message>
    <message>
        <source>Tercüman bilgilerini gösterir | Tercüman sayfasını açar</source>
        <translation>Shows the translator details | Opens the translators page</translation>
    </message>
    <message>
        <source>Genel Ayarlar</source>
        <translation>General Settings</translation>
    </message>
    <message>
        <source>Sihirbazlar</source>
        <translation>Wizards</translation>
    </message>
    <message>
        <source>Raporlar</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Dil - Language</source>
        <translation>Dil - Language</translation>
    </message>
    <message>
        <source>Verilen teklifleri gösterir|Verilen teklifleri gösterir!...</source>
        <translation>Shows the offers made|Shows the offers made!...</translation>
    </message>
    <message>
        <source>KEVO (Kevolant)</source>
        <translation>KEVO (Kevolant)</translation>
    </message>
    <message>
        <source>Tarih :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Saat :</source>
        <translation>Time :</translation>
    </message>
    <message>
        <source>Toplam Sipariş</source>
        <translation>Total Orders</translation>
    </message>
    <message>
        <source>Yardım için</source>
        <translation>For help</translation>
    </message>
    <message>
        <source>(Ctrl-H)&apos;a basın</source>
        <translation>press (Ctrl-H)</translation>
    </message>
    <message>
        <source>Komut bulunamadı: %1</source>
        <translation>Command not found: %1</translation>
    </message>
    <message>
        <source>Dikkat!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Silmek istiyor musunuz?</source>
        <translation>Do you want to delete?</translation>
    </message>
    <message>
        <source>Noterli</source>
        <translation>Notarised</translation>
    </message>
    <message>
        <source>Noterli değil</source>
        <translation>Not notarised</translation>
    </message>
    <message>
        <source>Dosyanın yolu %1 karakter; &quot;%2&quot; alanı en çok %3 karakter alabilir. Dosyayı daha kısa bir yola taşıyıp yeniden seçin.</source>
        <translation>The file&apos;s path has %1 characters; the field &quot;%2&quot; holds at most %3. Move the file to a shorter path and choose it again.</translation>
    </message>
    <message>
        <source>Şirket No</source>
        <translation>Company No</translation>
    </message>
    <message>
        <source>Şirketin Adı</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Temas Kişisi</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Vergi Dairesi</source>
        <translation>Tax Office</translation>
    </message>
    <message>
        <source>Vergi Numarası</source>
        <translation>Tax Number</translation>
    </message>
    <message>
        <source>Telefon No</source>
        <translation>Telephone No</translation>
    </message>
    <message>
        <source>Cep Telefonu</source>
        <translation>Mobile Phone</translation>
    </message>
    <message>
        <source>Faks No</source>
        <translation>Fax No</translation>
    </message>
    <message>
        <source>Web Adresi</source>
        <translation>Web Address</translation>
    </message>
    <message>
        <source>E-mail Adresi</source>
        <translation>E-mail Address</translation>
    </message>
    <message>
        <source>Durumu</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Önemli Notlar</source>
        <translation>Important Notes</translation>
    </message>
    <message>
        <source>Şirket Temas Kişisi</source>
        <translation>Company Contact Person</translation>
    </message>
    <message>
        <source>Adresi</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Vergi No</source>
        <translation>Tax No</translation>
    </message>
    <message>
        <source>Sipariş Kodu</source>
        <translation>Order Code</translation>
    </message>
    <message>
        <source>Müşterinin Adı</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Müşteri Referansı</source>
        <translation>Customer Reference</translation>
    </message>
    <message>
        <source>Sipariş Alım Tarihi</source>
        <translation>Order Received Date</translation>
    </message>
    <message>
        <source>Siparişin Teslim Tarihi</source>
        <translation>Order Delivery Date</translation>
    </message>
    <message>
        <source>Birim Fiyatı</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Gelen Sayfa Sayısı</source>
        <translation>Pages Received</translation>
    </message>
    <message>
        <source>Çıkan Sayfa Sayısı</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam Fiyat</source>
        <translation>Total Price</translation>
    </message>
    <message>
        <source>Toplam Sipariş :</source>
        <translation>Total Orders :</translation>
    </message>
    <message>
        <source>Nüsha Sayısı</source>
        <translation>Number of Copies</translation>
    </message>
    <message>
        <source>Tercüman Bilgileri</source>
        <translation>Translator Details</translation>
    </message>
    <message>
        <source>Tercüman</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Kaynak Dil</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>Hedef Dil</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Siparişin Tercüme Dosyaları</source>
        <translation>Translation Files of the Order</translation>
    </message>
    <message>
        <source>Sipariş No</source>
        <translation>Order No</translation>
    </message>
    <message>
        <source>Dosya Konumu</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Sayfa Sayısı</source>
        <translation>Number of Pages</translation>
    </message>
    <message>
        <source>Müşteri Ekle</source>
        <translation>Add Customer</translation>
    </message>
    <message>
        <source>Müşteri Adı</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Teslim Alındığı Tarih</source>
        <translation>Date Received</translation>
    </message>
    <message>
        <source>Teslim Edildiği Tarih</source>
        <translation>Date Delivered</translation>
    </message>
    <message>
        <source>Birim Fiyat</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Çıkan Sayfa Adedi</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam Fiyatı</source>
        <translation>Total Price</translation>
    </message>
    <message>
        <source>Noterlik Mi?</source>
        <translation>Notarised?</translation>
    </message>
    <message>
        <source>Kaç Nüsha</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sıra Numarası</source>
        <translation>Sequence Number</translation>
    </message>
    <message>
        <source>Siparişte Görevlendirilen Tercümanlar</source>
        <translation>Translators Assigned to the Order</translation>
    </message>
    <message>
        <source>Tercümana Gönderildiği Tarih</source>
        <translation>Date Sent to Translator</translation>
    </message>
    <message>
        <source>Tercümandan Alındığı Tarih</source>
        <translation>Date Received from Translator</translation>
    </message>
    <message>
        <source>Kaynak Dili (yani ücreti) seç</source>
        <translation>Choose Source Language (i.e. the fee)</translation>
    </message>
    <message>
        <source>Çıkan Sayfa</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam ücret</source>
        <translation>Total Fee</translation>
    </message>
    <message>
        <source>Sıra No</source>
        <translation>Sequence No</translation>
    </message>
    <message>
        <source>Tercümana Gönderilme Tarihi</source>
        <translation>Date Sent to Translator</translation>
    </message>
    <message>
        <source>Tercümandan Alınma Tarihi</source>
        <translation>Date Received from Translator</translation>
    </message>
    <message>
        <source>Toplam</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Dosyanın Diskteki Konumu</source>
        <translation>Location of the File on Disk</translation>
    </message>
    <message>
        <source>Sayfa Adeti</source>
        <translation>Number of Pages</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Fiyatı</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Ücreti</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Teklif Kodu</source>
        <translation>Offer Code</translation>
    </message>
    <message>
        <source>Kime Teklif Verildi</source>
        <translation>Offer Made To</translation>
    </message>
    <message>
        <source>Teklif Verme Tarihi</source>
        <translation>Offer Date</translation>
    </message>
    <message>
        <source>Teklif Verilen Dil</source>
        <translation>Offer Language</translation>
    </message>
    <message>
        <source>Fiyat</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Kabul Edildi / Edilmedi</source>
        <translation>Accepted / Not Accepted</translation>
    </message>
    <message>
        <source>Teklif Kabul Tarihi</source>
        <translation>Offer Acceptance Date</translation>
    </message>
    <message>
        <source>İşin Teslim Tarihi</source>
        <translation>Job Delivery Date</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Teklif Kod No</source>
        <translation>Offer Code No</translation>
    </message>
    <message>
        <source>Teklif Dili</source>
        <translation>Offer Language</translation>
    </message>
    <message>
        <source>Teklif Edilen Fiyat</source>
        <translation>Price Offered</translation>
    </message>
    <message>
        <source>Teklif Kabul Edildi mi?</source>
        <translation>Offer Accepted?</translation>
    </message>
    <message>
        <source>Teklif Geçerlilik Tarihi</source>
        <translation>Offer Valid Until</translation>
    </message>
    <message>
        <source>Durum Kodu</source>
        <translation>Status Code</translation>
    </message>
    <message>
        <source>Tercuman Kodu</source>
        <translation>Translator Code</translation>
    </message>
    <message>
        <source>Adı Soyadı</source>
        <translation>Name and Surname</translation>
    </message>
    <message>
        <source>Cep/Çağrı No</source>
        <translation>Mobile/Pager No</translation>
    </message>
    <message>
        <source>E-mail adresi</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Bildiği Diller</source>
        <translation>Known Languages</translation>
    </message>
    <message>
        <source>Kapasite</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Tercüman No</source>
        <translation>Translator No</translation>
    </message>
    <message>
        <source>Cep / Çağrı No</source>
        <translation>Mobile / Pager No</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Kaynak Dili</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>Hedef Dili</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Toplam tercüman sipariş</source>
        <translation>Translator total</translation>
    </message>
    <message>
        <source>Toplam tercüman sipariş!...</source>
        <translation>Total of the translator&apos;s work!...</translation>
    </message>
    <message>
        <source>Tercümana gönderilme tarihi</source>
        <translation>Date sent to translator</translation>
    </message>
    <message>
        <source>Toplam Ücret</source>
        <translation>Total Fee</translation>
    </message>
    <message>
        <source>Tercüman Kodu</source>
        <translation>Translator Code</translation>
    </message>
    <message>
        <source>Görevli Tercümanlar</source>
        <translation>Assigned Translators</translation>
    </message>
    <message>
        <source>Müşterinin Siparişleri</source>
        <translation>Customer&apos;s Orders</translation>
    </message>
    <message>
        <source>Diller</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Bildiği Diller ve Fiyatları</source>
        <translation>Known Languages and Prices</translation>
    </message>
    <message>
        <source>Dillere Göre Tercümanlar</source>
        <translation>Translators by Language</translation>
    </message>
    <message>
        <source>Tercüman Durum Kodları</source>
        <translation>Translator Status Codes</translation>
    </message>
    <message>
        <source>Müşteri Durum Kodları</source>
        <translation>Customer Status Codes</translation>
    </message>
</context>
<context>
    <name>kevo::report::Layout</name>
    <message>
        <source>Raporun &quot;%1&quot; bandı bilinmeyen bir veri kümesini okuyor: %2</source>
        <translation>The report&apos;s band &quot;%1&quot; reads an unknown dataset: %2</translation>
    </message>
    <message>
        <source>Raporun &quot;%1&quot; bandının veri kümesi yok.</source>
        <translation>The report&apos;s band &quot;%1&quot; has no dataset.</translation>
    </message>
    <message>
        <source>Raporun &quot;%1&quot; bandı bilinmeyen bir alanı okuyor: %2.%3</source>
        <translation>The report&apos;s band &quot;%1&quot; reads an unknown field: %2.%3</translation>
    </message>
    <message>
        <source>Raporun ana veri kümesi yok.</source>
        <translation>The report has no main dataset.</translation>
    </message>
    <message>
        <source>Raporun kenar boşlukları sayfadan büyük.</source>
        <translation>The report&apos;s margins are larger than the page.</translation>
    </message>
    <message>
        <source>Raporun &quot;%1&quot; bandının veri kümesi bulunamadı: %2</source>
        <translation>The dataset of the report&apos;s band &quot;%1&quot; was not found: %2</translation>
    </message>
    <message>
        <source>Raporda aynı türden iki bant var: %1</source>
        <translation>The report has two bands of the same kind: %1</translation>
    </message>
    <message>
        <source>Sayfa başlıkları ve altlığı sayfayı dolduruyor; kayıtlara yer kalmıyor.</source>
        <translation>The page headers and footer fill the page; no room is left for the records.</translation>
    </message>
    <message>
        <source>Raporda çok fazla yazı tipi var.</source>
        <translation>The report has too many fonts.</translation>
    </message>
    <message>
        <source>Rapor çok büyük.</source>
        <translation>The report is too large.</translation>
    </message>
</context>
<context>
    <name>kevo::report::Output</name>
    <message>
        <source>PDF belgesi yazılamıyor.</source>
        <translation>The PDF document cannot be written.</translation>
    </message>
    <message>
        <source>PDF belgesi kaydedilemedi: %1
%2</source>
        <translation>The PDF document could not be saved: %1
%2</translation>
    </message>
    <message>
        <source>Yazdırılacak sayfa aralığında sayfa yok.</source>
        <translation>The page range to print holds no pages.</translation>
    </message>
    <message>
        <source>Yazıcı kullanılamıyor: %1</source>
        <translation>The printer cannot be used: %1</translation>
    </message>
</context>
<context>
    <name>kevo::report::PreviewWindow</name>
    <message>
        <source>Dikkat!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Tüm sayfa</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Gerçek boyut (%100)</source>
        <translation>Actual size (100%)</translation>
    </message>
    <message>
        <source>Sayfa genişliği</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Uzaklaştır</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Yakınlaştır</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>İlk sayfa</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Önceki sayfa</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Sonraki sayfa</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Son sayfa</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Sayfaya git</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <source>Yazıcı ayarları</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Kaydedilmiş raporu aç</source>
        <translation>Open a saved report</translation>
    </message>
    <message>
        <source>Raporu kaydet</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>PDF olarak kaydet</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sayfa numarasını yazıp Enter&apos;a basın</source>
        <translation>Type a page number and press Enter</translation>
    </message>
    <message>
        <source>Büyütme oranı</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Önizleme</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>%%1</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Kaydedilmiş raporlar (*.krp)</source>
        <translation>Saved reports (*.krp)</translation>
    </message>
    <message>
        <source>Kaydedilmiş raporlar (*.krp);;Tüm dosyalar (*)</source>
        <translation>Saved reports (*.krp);;All files (*)</translation>
    </message>
    <message>
        <source>PDF belgeleri (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kevo::report::ProgressWindow</name>
    <message>
        <source>Rapor yazdırılıyor</source>
        <translation>Printing the report</translation>
    </message>
    <message>
        <source>Sayfalar yazıcı için hazırlanıyor: %1 / %2 kayıt</source>
        <translation>Preparing the pages for the printer: %1 / %2 records</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kevo::report::Report</name>
    <message>
        <source>Raporda bu adda bir bant zaten var: %1</source>
        <translation>The report already has a band of this name: %1</translation>
    </message>
    <message>
        <source>Raporda bu türden bir bant zaten var: %1</source>
        <translation>The report already has a band of this kind: %1</translation>
    </message>
    <message>
        <source>Raporda böyle bir bant yok: %1</source>
        <translation>The report has no such band: %1</translation>
    </message>
    <message>
        <source>Rapor öğesinin içeriği yok: %1</source>
        <translation>The report item has no content: %1</translation>
    </message>
    <message>
        <source>Rapor artık yok.</source>
        <translation>The report no longer exists.</translation>
    </message>
</context>
<context>
    <name>kevo::report::SavedReport</name>
    <message>
        <source>Bu dosya kaydedilmiş bir rapor değil.</source>
        <translation>This file is not a saved report.</translation>
    </message>
    <message>
        <source>Bu rapor programın daha yeni bir sürümüyle kaydedilmiş; bu sürüm onu açamıyor.</source>
        <translation>This report was saved by a newer version of the program; this version cannot open it.</translation>
    </message>
    <message>
        <source>Rapor dosyası eksik ya da bozuk.</source>
        <translation>The report file is incomplete or damaged.</translation>
    </message>
    <message>
        <source>Rapor kaydedilemedi: %1
%2</source>
        <translation>The report could not be saved: %1
%2</translation>
    </message>
    <message>
        <source>Rapor dosyası açılamadı: %1
%2</source>
        <translation>The report file could not be opened: %1
%2</translation>
    </message>
    <message>
        <source>Rapor dosyası açılamayacak kadar büyük: %1</source>
        <translation>The report file is too large to open: %1</translation>
    </message>
    <message>
        <source>Rapor dosyası okunamadı: %1
%2</source>
        <translation>The report file could not be read: %1
%2</translation>
    </message>
</context>
<context>
    <name>kevo::reports::RaporlaExecute</name>
    <message>
        <source>Rapor hazırlanamadı.</source>
        <translation>The report could not be prepared.</translation>
    </message>
</context>
<context>
    <name>kevo::reports::TfrmRaporTer2</name>
    <message>
        <source>Tercüman Ayrıntı Raporu</source>
        <translation>Translator Detail Report</translation>
    </message>
    <message>
        <source>Tercüman No</source>
        <translation>Translator No</translation>
    </message>
    <message>
        <source>Siparişte Görevlendirilen Tercümanlar</source>
        <translation>Translators Assigned to the Order</translation>
    </message>
    <message>
        <source>Toplam tercüman sipariş</source>
        <translation>Translator total</translation>
    </message>
    <message>
        <source>Sipariş No</source>
        <translation>Order No</translation>
    </message>
    <message>
        <source>Sıra Numarası</source>
        <translation>Sequence Number</translation>
    </message>
    <message>
        <source>Tercümana Gönderildiği Tarih</source>
        <translation>Date Sent to Translator</translation>
    </message>
    <message>
        <source>Tercümandan Alındığı Tarih</source>
        <translation>Received from Translator</translation>
    </message>
    <message>
        <source>Kaynak Dili (yani ücreti) seç</source>
        <translation>Source Language (the fee)</translation>
    </message>
    <message>
        <source>Hedef Dil</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Çıkan Sayfa</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam ücret</source>
        <translation>Total Fee</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Hazırlanma Tarihi ve Saati :</source>
        <translation>Date and Time Prepared :</translation>
    </message>
    <message>
        <source>Kayıt Sayısı :</source>
        <translation>Records :</translation>
    </message>
    <message>
        <source>Sayfa :</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>© 2026 KEVO geliştiricileri</source>
        <translation>© 2026 the KEVO developers</translation>
    </message>
    <message>
        <source>www.kevo.example.org</source>
        <translation>www.kevo.example.org</translation>
    </message>
</context>
<context>
    <name>kevo::reports::TfrmRprOvrl</name>
    <message>
        <source>Genel Rapor</source>
        <translation>General Report</translation>
    </message>
    <message>
        <source>Toplam Sipariş</source>
        <translation>Total Orders</translation>
    </message>
    <message>
        <source>Müşteri No</source>
        <translation>Cust. No</translation>
    </message>
    <message>
        <source>Müşterinin Adı</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Sipariş No</source>
        <translation>Order No</translation>
    </message>
    <message>
        <source>Müşteri Referansı</source>
        <translation>Customer Reference</translation>
    </message>
    <message>
        <source>Sipariş Alım Tarihi</source>
        <translation>Order Received Date</translation>
    </message>
    <message>
        <source>Siparişin Teslim Tarihi</source>
        <translation>Order Delivery Date</translation>
    </message>
    <message>
        <source>Birim Fiyatı</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Gelen Sayfa Sayısı</source>
        <translation>Pages Received</translation>
    </message>
    <message>
        <source>Çıkan Sayfa</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam Fiyat</source>
        <translation>Total Price</translation>
    </message>
    <message>
        <source>Önemli Notlar</source>
        <translation>Important Notes</translation>
    </message>
    <message>
        <source>Görevli Tercümanlar</source>
        <translation>Assigned Translators</translation>
    </message>
    <message>
        <source>Sıra No</source>
        <translation>Sequence No</translation>
    </message>
    <message>
        <source>Tercüman</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Tercümana Gönderilme Tarihi</source>
        <translation>Date Sent to Translator</translation>
    </message>
    <message>
        <source>Tercümandan Alınma Tarihi</source>
        <translation>Received from Translator</translation>
    </message>
    <message>
        <source>Kaynak Dil</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>Hedef Dil</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Dosyalar</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Dosya Konumu</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>Sayfa Sayısı</source>
        <translation>Number of Pages</translation>
    </message>
    <message>
        <source>Hazırlanma Tarihi ve Saati :</source>
        <translation>Date and Time Prepared :</translation>
    </message>
    <message>
        <source>Kayıt Sayısı :</source>
        <translation>Records :</translation>
    </message>
    <message>
        <source>Sayfa :</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>© 2026 KEVO geliştiricileri</source>
        <translation>© 2026 the KEVO developers</translation>
    </message>
    <message>
        <source>www.kevo.example.org</source>
        <translation>www.kevo.example.org</translation>
    </message>
</context>
<context>
    <name>kevo::reports::TfrmRprTG</name>
    <message>
        <source>Rapor</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Müşteri No</source>
        <translation>Cust. No</translation>
    </message>
    <message>
        <source>Müşterinin Adı</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Toplam Sipariş</source>
        <translation>Total Orders</translation>
    </message>
    <message>
        <source>Sipariş No</source>
        <translation>Order No</translation>
    </message>
    <message>
        <source>Müşteri Referansı</source>
        <translation>Customer Reference</translation>
    </message>
    <message>
        <source>Sipariş Alım Tarihi</source>
        <translation>Order Received Date</translation>
    </message>
    <message>
        <source>Siparişin Teslim Tarihi</source>
        <translation>Order Delivery Date</translation>
    </message>
    <message>
        <source>Birim Fiyatı</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Gelen Sayfa Sayısı</source>
        <translation>Pages Received</translation>
    </message>
    <message>
        <source>Çıkan Sayfa</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam Fiyat</source>
        <translation>Total Price</translation>
    </message>
    <message>
        <source>Önemli Notlar</source>
        <translation>Important Notes</translation>
    </message>
    <message>
        <source>Tercüman Bilgileri</source>
        <translation>Translator Details</translation>
    </message>
    <message>
        <source>Tercüman</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Kaynak Dil</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>Tercümana Gönderildiği Tarih</source>
        <translation>Date Sent to Translator</translation>
    </message>
    <message>
        <source>Hedef Dil</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Tercümandan Alındığı Tarih</source>
        <translation>Received from Translator</translation>
    </message>
    <message>
        <source>Siparişin Tercüme Dosyaları</source>
        <translation>Translation Files of the Order</translation>
    </message>
    <message>
        <source>Dosya Konumu</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>Hazırlanma Tarihi ve Saati :</source>
        <translation>Date and Time Prepared :</translation>
    </message>
    <message>
        <source>Kayıt Sayısı :</source>
        <translation>Records :</translation>
    </message>
    <message>
        <source>Sayfa :</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>© 2026 KEVO geliştiricileri</source>
        <translation>© 2026 the KEVO developers</translation>
    </message>
    <message>
        <source>www.kevo.example.org</source>
        <translation>www.kevo.example.org</translation>
    </message>
</context>
<context>
    <name>kevo::wizards::TfrmGWT</name>
    <message>
        <source>Genel Sihirbaz</source>
        <translation>General Wizard</translation>
    </message>
    <message>
        <source>Merhaba!... Ben KEVO Sihirbazı. Lütfen yapmak istediğiniz işlemi seçin.</source>
        <translation>Hello!... I am the KEVO Wizard. Please choose what you want to do.</translation>
    </message>
    <message>
        <source>Yapılacak İşlemler</source>
        <translation>Things to do</translation>
    </message>
    <message>
        <source>Yeni Sipariş Gir</source>
        <translation>New Order</translation>
    </message>
    <message>
        <source>Yeni Müşteri Gir</source>
        <translation>New Customer</translation>
    </message>
    <message>
        <source>Yeni Dil Gir</source>
        <translation>New Language</translation>
    </message>
    <message>
        <source>Yeni Tercüman Gir</source>
        <translation>New Translator</translation>
    </message>
</context>
<context>
    <name>kevo::wizards::TfrmYenDilTC</name>
    <message>
        <source>Yeni Dil Sihirbazı</source>
        <translation>New Language Wizard</translation>
    </message>
    <message>
        <source>Merhaba!... Ben KEVO Sihirbazı. Yeni dil girmenizde size yardımcı olacağım.</source>
        <translation>Hello!... I am the KEVO Wizard. I will help you enter a new language.</translation>
    </message>
    <message>
        <source>Yeni Dil Girme</source>
        <translation>New Language Entry</translation>
    </message>
    <message>
        <source>Sihirbazına hoşgeldiniz.</source>
        <translation>Welcome to the wizard.</translation>
    </message>
    <message>
        <source>Yeni Dil</source>
        <translation>New Language</translation>
    </message>
    <message>
        <source>Lütfen yeni dil verilerini girin.</source>
        <translation>Please enter the data of the new language.</translation>
    </message>
    <message>
        <source>Sıra No</source>
        <translation>Sequence No</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Fiyatı</source>
        <translation>Price</translation>
    </message>
</context>
<context>
    <name>kevo::wizards::TfrmYenMusWTC</name>
    <message>
        <source>Yeni Müşteri Sihirbazı</source>
        <translation>New Customer Wizard</translation>
    </message>
    <message>
        <source>Merhaba!... Ben KEVO Sihirbazı. Yeni müşteri girmenizde size yardımcı olacağım.</source>
        <translation>Hello!... I am the KEVO Wizard. I will help you enter a new customer.</translation>
    </message>
    <message>
        <source>Yeni Müşteri Girme</source>
        <translation>New Customer Entry</translation>
    </message>
    <message>
        <source>Sihirbazına hoşgeldiniz.</source>
        <translation>Welcome to the wizard.</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>New Customer</translation>
    </message>
    <message>
        <source>Lütfen yeni müşteri verilerini girin.</source>
        <translation>Please enter the data of the new customer.</translation>
    </message>
    <message>
        <source>Şirket No</source>
        <translation>Company No</translation>
    </message>
    <message>
        <source>Şirketin Adı</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Temas Kişisi</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Vergi Dairesi</source>
        <translation>Tax Office</translation>
    </message>
    <message>
        <source>Vergi Numarası</source>
        <translation>Tax Number</translation>
    </message>
    <message>
        <source>Telefon No</source>
        <translation>Telephone No</translation>
    </message>
    <message>
        <source>Cep Telefonu</source>
        <translation>Mobile Phone</translation>
    </message>
    <message>
        <source>Faks No</source>
        <translation>Fax No</translation>
    </message>
    <message>
        <source>Web Adresi</source>
        <translation>Web Address</translation>
    </message>
    <message>
        <source>E-mail Adresi</source>
        <translation>E-mail Address</translation>
    </message>
    <message>
        <source>Durumu</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Önemli Notlar</source>
        <translation>Important Notes</translation>
    </message>
</context>
<context>
    <name>kevo::wizards::TfrmYenSipWTC</name>
    <message>
        <source>Yeni Sipariş Sihirbazı</source>
        <translation>New Order Wizard</translation>
    </message>
    <message>
        <source>Merhaba!... Ben KEVO Sihirbazı. Yeni sipariş girmenizde size yardımcı olacağım.</source>
        <translation>Hello!... I am the KEVO Wizard. I will help you enter a new order.</translation>
    </message>
    <message>
        <source>Yeni Sipariş Girme</source>
        <translation>New Order Entry</translation>
    </message>
    <message>
        <source>Sihirbazına hoşgeldiniz.</source>
        <translation>Welcome to the wizard.</translation>
    </message>
    <message>
        <source>Yeni Sipariş</source>
        <translation>New Order</translation>
    </message>
    <message>
        <source>Lütfen yeni sipariş verilerini girin.</source>
        <translation>Please enter the data of the new order.</translation>
    </message>
    <message>
        <source>Sipariş Kodu</source>
        <translation>Order Code</translation>
    </message>
    <message>
        <source>Müşterinin Adı</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Müşteri Referansı</source>
        <translation>Customer Reference</translation>
    </message>
    <message>
        <source>Sipariş Alım Tarihi</source>
        <translation>Order Received Date</translation>
    </message>
    <message>
        <source>Siparişin Teslim Tarihi</source>
        <translation>Order Delivery Date</translation>
    </message>
    <message>
        <source>Birim Fiyatı</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Gelen Sayfa Sayısı</source>
        <translation>Pages Received</translation>
    </message>
    <message>
        <source>Çıkan Sayfa Sayısı</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam Fiyat</source>
        <translation>Total Price</translation>
    </message>
    <message>
        <source>Siparişte Görevli Tercümanlar</source>
        <translation>Translators Assigned to the Order</translation>
    </message>
    <message>
        <source>Yeni siparişte görevli tercüman</source>
        <translation>Translator assigned to the new order</translation>
    </message>
    <message>
        <source>Lütfen girmiş olduğunuz yeni sipariş için tercüman verilerini girin.</source>
        <translation>Please enter the translator&apos;s data for the new order you entered.</translation>
    </message>
    <message>
        <source>Sıra Numarası</source>
        <translation>Sequence Number</translation>
    </message>
    <message>
        <source>Sipariş No</source>
        <translation>Order No</translation>
    </message>
    <message>
        <source>Siparişte Görevlendirilen Tercümanlar</source>
        <translation>Translators Assigned to the Order</translation>
    </message>
    <message>
        <source>Tercümana Gönderildiği Tarih</source>
        <translation>Date Sent to Translator</translation>
    </message>
    <message>
        <source>Tercümandan Alındığı Tarih</source>
        <translation>Date Received from Translator</translation>
    </message>
    <message>
        <source>Kaynak Dili (yani ücreti) seç</source>
        <translation>Choose Source Language (i.e. the fee)</translation>
    </message>
    <message>
        <source>Hedef Dil</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Çıkan Sayfa</source>
        <translation>Pages Delivered</translation>
    </message>
    <message>
        <source>Toplam ücret</source>
        <translation>Total Fee</translation>
    </message>
    <message>
        <source>Siparişin Dosyaları</source>
        <translation>Files of the Order</translation>
    </message>
    <message>
        <source>Yeni siparişin dosyaları</source>
        <translation>Files of the new order</translation>
    </message>
    <message>
        <source>Lütfen girmiş olduğunuz yeni sipariş için dosyaları girin.</source>
        <translation>Please enter the files for the new order you entered.</translation>
    </message>
    <message>
        <source>Sıra No</source>
        <translation>Sequence No</translation>
    </message>
    <message>
        <source>Dosyanın Diskteki Konumu</source>
        <translation>Location of the File on Disk</translation>
    </message>
    <message>
        <source>Göz At</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Sayfa Adeti</source>
        <translation>Number of Pages</translation>
    </message>
    <message>
        <source>Dosyanın yolu %1 karakter; &quot;%2&quot; alanı en çok %3 karakter alabilir. Dosyayı daha kısa bir yola taşıyıp yeniden seçin.</source>
        <translation>The file&apos;s path has %1 characters; the field &quot;%2&quot; holds at most %3. Move the file to a shorter path and choose it again.</translation>
    </message>
</context>
<context>
    <name>kevo::wizards::TfrmYenTerWizTC</name>
    <message>
        <source>Yeni Tercüman Sihirbazı</source>
        <translation>New Translator Wizard</translation>
    </message>
    <message>
        <source>Merhaba!... Ben KEVO Sihirbazı. Yeni tercüman girmenizde size yardımcı olacağım.</source>
        <translation>Hello!... I am the KEVO Wizard. I will help you enter a new translator.</translation>
    </message>
    <message>
        <source>Yeni Tercüman Girme</source>
        <translation>New Translator Entry</translation>
    </message>
    <message>
        <source>Sihirbazına hoşgeldiniz.</source>
        <translation>Welcome to the wizard.</translation>
    </message>
    <message>
        <source>Yeni Tercüman</source>
        <translation>New Translator</translation>
    </message>
    <message>
        <source>Lütfen yeni tercüman verilerini girin.</source>
        <translation>Please enter the data of the new translator.</translation>
    </message>
    <message>
        <source>Tercuman Kodu</source>
        <translation>Translator Code</translation>
    </message>
    <message>
        <source>Adı Soyadı</source>
        <translation>Name and Surname</translation>
    </message>
    <message>
        <source>Adresi</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Telefon No</source>
        <translation>Telephone No</translation>
    </message>
    <message>
        <source>Faks No</source>
        <translation>Fax No</translation>
    </message>
    <message>
        <source>Cep/Çağrı No</source>
        <translation>Mobile/Pager No</translation>
    </message>
    <message>
        <source>E-mail adresi</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Durumu</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Önemli Notlar</source>
        <translation>Important Notes</translation>
    </message>
    <message>
        <source>Bildiği Diller</source>
        <translation>Known Languages</translation>
    </message>
    <message>
        <source>Tercümanın bildiği dilleri girin.</source>
        <translation>Enter the languages the translator knows.</translation>
    </message>
    <message>
        <source>Sıra No</source>
        <translation>Sequence No</translation>
    </message>
    <message>
        <source>Tercüman</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Kaynak Dili</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>Hedef Dili</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>Birim Fiyat</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Kapasite</source>
        <translation>Capacity</translation>
    </message>
</context>
<context>
    <name>kevo::wizards::WizardFrame</name>
    <message>
        <source>Çık</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tebrikler!!</source>
        <translation>Congratulations!!</translation>
    </message>
    <message>
        <source>İşlem tamam...</source>
        <translation>Done...</translation>
    </message>
    <message>
        <source>KEVO Sihirbazı</source>
        <translation>KEVO Wizard</translation>
    </message>
    <message>
        <source>İşlem tamam!...</source>
        <translation>Done!...</translation>
    </message>
    <message>
        <source>&lt;&lt; Ö&amp;nceki</source>
        <translation>&lt;&lt; &amp;Back</translation>
    </message>
    <message>
        <source>Bi&amp;tir</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Son&amp;raki &gt;&gt;</source>
        <translation>&amp;Next &gt;&gt;</translation>
    </message>
</context>
</TS>
