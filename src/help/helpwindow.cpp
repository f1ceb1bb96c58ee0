/*
 * Shows one compiled help file in a main window. The window owns the ChmArchive, and TopicBrowser
 * keeps a reference to it so that every "chm:" address the browser loads, whether a page, a
 * picture or a style sheet, is read straight from the archive. The contents and index trees are
 * built once from the archive's sitemap files. The full-text search is built only on the first
 * search. Every way of opening a topic (tree, index, search hit, home, link) ends in
 * wbTopic->setSource(topicUrl(...)), and the browser's sourceChanged signal then selects the
 * matching contents entry and updates the back, forward and home actions.
 */
#include "help/helpwindow.h"

#include "platform/chmarchive.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kevo::help {

namespace {

// Each tree and list item keeps its topic path under this role: contents, index, index sub-entries
// and search hits alike, so openItem and openSearchResult read it the same way.
constexpr int TopicRole = Qt::UserRole;

// Case does not matter, so "/A.HTM" counts as a page. The test decides both the fallback home
// topic and which archive objects the search indexes.
bool isPage(const QString &path)
{
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

// For example, "/a.html#top" gives "/a.html", and a topic without '#' comes back unchanged.
QString withoutFragment(const QString &topic)
{
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    return hash < 0 ? topic : topic.left(hash);
}

// The browser reads the topics and their pictures and style sheets from the help file.
class TopicBrowser : public QTextBrowser {
public:
    // The archive is held by reference, not copied. `missingPage` is called each time a missing
    // page is asked for, so its text follows the current language.
    TopicBrowser(const platform::ChmArchive &archive, std::function<QString()> missingPage, QWidget *parent)
        : QTextBrowser(parent)
        , m_archive(archive)
        , m_missingPage(std::move(missingPage))
    {
    }

    // Only "chm" addresses are read from the archive; any other scheme goes to QTextBrowser. A
    // missing object gives the "not found" page when HTML was asked for and a null QVariant for
    // anything else. Pictures come back as a QImage, HTML and style sheets as text decoded by
    // ChmArchive::decode, and any other resource type as the raw bytes.
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.scheme() != QLatin1String("chm"))
            return QTextBrowser::loadResource(type, name);
        const std::optional<QByteArray> data = m_archive.object(name.path());
        if (!data)
            return type == QTextDocument::HtmlResource ? QVariant(m_missingPage()) : QVariant();
        switch (type) {
        case QTextDocument::ImageResource:
            return QImage::fromData(*data);
        case QTextDocument::HtmlResource:
        case QTextDocument::StyleSheetResource:
            return platform::ChmArchive::decode(*data);
        default:
            return *data;
        }
    }

private:
    const platform::ChmArchive &m_archive;
    std::function<QString()> m_missingPage;
};

} // namespace

// Trace for "page.html#top": the path without the fragment is "page.html", which gets a leading
// '/' to become "/page.html", and the fragment "top" is set, giving "chm:/page.html#top". The
// added slash makes the path match the keys of m_contentsByTopic, which topicShown compares with
// url.path().
QUrl topicUrl(const QString &topic)
{
    QUrl url;
    url.setScheme(QStringLiteral("chm"));
    const QString path = withoutFragment(topic);
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        url.setFragment(topic.mid(hash + 1));
    return url;
}

// The order matters. buildUi must run first because loadContents and loadIndex fill its trees. The
// fallback home needs the contents tree already loaded. retranslateUi comes after m_home is set
// because isFileOpen, which it checks, depends on m_home.
THelpWindow::THelpWindow(std::unique_ptr<platform::ChmArchive> archive, QWidget *parent)
    : QMainWindow(parent)
    , m_archive(std::move(archive))
{
    setObjectName(QStringLiteral("THelpWindow"));
    // Closing the window destroys it. hh.cpp keeps QPointers to its windows so that a closed
    // window reads as null there.
    setAttribute(Qt::WA_DeleteOnClose);
    // A help window never keeps the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildUi();
    if (m_archive->isOpen()) {
        m_home = m_archive->defaultTopic();
        loadContents();
        loadIndex();
        // When the default topic is empty or missing from the archive, home becomes the first
        // top-level contents entry. Without contents it is the first page among the archive's
        // paths, and without any page it is empty, which makes isFileOpen false.
        if (m_home.isEmpty() || !m_archive->object(m_home)) {
            const QStringList paths = m_archive->objectPaths();
            const auto page = std::find_if(paths.cbegin(), paths.cend(), isPage);
            m_home = tvContents->topLevelItemCount() > 0
                         ? tvContents->topLevelItem(0)->data(0, TopicRole).toString()
                         : (page != paths.cend() ? *page : QString());
        }
    }
    retranslateUi();
    resize(1040, 720);
}

THelpWindow::~THelpWindow() = default;

QString THelpWindow::fileName() const
{
    return m_archive->fileName();
}

bool THelpWindow::isFileOpen() const
{
    // A file without a single topic (a damaged one, say) is as good as none.
    return m_archive->isOpen() && !m_home.isEmpty();
}

QString THelpWindow::homeTopic() const
{
    return m_home;
}

// Trace: a source of "chm:/a.html#b" gives "/a.html#b". The message pages set by setHtml have no
// "chm" source, so the result is empty.
QString THelpWindow::currentTopic() const
{
    const QUrl url = wbTopic->source();
    if (url.scheme() != QLatin1String("chm"))
        return QString();
    return url.hasFragment() ? url.path() + QLatin1Char('#') + url.fragment() : url.path();
}

// The tabs are added in a fixed order: 0 contents, 1 index, 2 search. retranslateUi, the
// currentChanged handler and search() all rely on these indexes.
void THelpWindow::buildUi()
{
    tbHelp = addToolBar(QString());
    tbHelp->setObjectName(QStringLiteral("tbHelp"));
    tbHelp->setMovable(false);
    tbHelp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actBack = tbHelp->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    actBack->setObjectName(QStringLiteral("actBack"));
    actBack->setShortcut(QKeySequence::Back);
    actForward = tbHelp->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    actForward->setObjectName(QStringLiteral("actForward"));
    actForward->setShortcut(QKeySequence::Forward);
    actHome = tbHelp->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString());
    actHome->setObjectName(QStringLiteral("actHome"));
    actHome->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));

    spHelp = new QSplitter(Qt::Horizontal, this);
    spHelp->setObjectName(QStringLiteral("spHelp"));
    setCentralWidget(spHelp);

    pcNavigation = new QTabWidget(spHelp);
    pcNavigation->setObjectName(QStringLiteral("pcNavigation"));

    tvContents = new QTreeWidget;
    tvContents->setObjectName(QStringLiteral("tvContents"));
    tvContents->setHeaderHidden(true);
    pcNavigation->addTab(tvContents, QString());

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    edtIndex = new QLineEdit(indexPage);
    edtIndex->setObjectName(QStringLiteral("edtIndex"));
    edtIndex->setClearButtonEnabled(true);
    tvIndex = new QTreeWidget(indexPage);
    tvIndex->setObjectName(QStringLiteral("tvIndex"));
    tvIndex->setHeaderHidden(true);
    tvIndex->setRootIsDecorated(false);
    btnIndexShow = new QPushButton(indexPage);
    btnIndexShow->setObjectName(QStringLiteral("btnIndexShow"));
    indexLayout->addWidget(edtIndex);
    indexLayout->addWidget(tvIndex);
    indexLayout->addWidget(btnIndexShow, 0, Qt::AlignRight);
    pcNavigation->addTab(indexPage, QString());

    auto *searchPage = new QWidget;
    auto *searchLayout = new QVBoxLayout(searchPage);
    auto *searchRow = new QHBoxLayout;
    edtSearch = new QLineEdit(searchPage);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setClearButtonEnabled(true);
    btnSearch = new QPushButton(searchPage);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    searchRow->addWidget(edtSearch, 1);
    searchRow->addWidget(btnSearch);
    lblSearchResult = new QLabel(searchPage);
    lblSearchResult->setObjectName(QStringLiteral("lblSearchResult"));
    lbSearchResults = new QListWidget(searchPage);
    lbSearchResults->setObjectName(QStringLiteral("lbSearchResults"));
    btnSearchShow = new QPushButton(searchPage);
    btnSearchShow->setObjectName(QStringLiteral("btnSearchShow"));
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(lblSearchResult);
    searchLayout->addWidget(lbSearchResults);
    searchLayout->addWidget(btnSearchShow, 0, Qt::AlignRight);
    pcNavigation->addTab(searchPage, QString());

    // The missing-page text is built through tr() each time it is needed, not once here, so it
    // follows a language change.
    auto *browser = new TopicBrowser(
        *m_archive,
        [this] { return messagePage(tr("Sayfa bulunamadı"), tr("Bu konu yardım dosyasında yok.")); }, spHelp);
    wbTopic = browser;
    wbTopic->setObjectName(QStringLiteral("wbTopic"));
    // With link following off, every click goes to anchorClicked. There, help-file links stay in
    // the browser and any other address is handed to the desktop.
    wbTopic->setOpenLinks(false);
    spHelp->addWidget(pcNavigation);
    spHelp->addWidget(wbTopic);
    spHelp->setStretchFactor(1, 1);
    spHelp->setSizes({290, 670});

    connect(actBack, &QAction::triggered, wbTopic, &QTextBrowser::backward);
    connect(actForward, &QAction::triggered, wbTopic, &QTextBrowser::forward);
    connect(actHome, &QAction::triggered, this, &THelpWindow::goHome);
    // The back and forward buttons follow the browser's history directly, without waiting for a
    // topic change.
    connect(wbTopic, &QTextBrowser::backwardAvailable, this, &THelpWindow::updateNavigation);
    connect(wbTopic, &QTextBrowser::forwardAvailable, this, &THelpWindow::updateNavigation);
    // Every change of topic, however it was started, passes through topicShown.
    connect(wbTopic, &QTextBrowser::sourceChanged, this, &THelpWindow::topicShown);
    connect(wbTopic, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.scheme() == QLatin1String("chm"))
            wbTopic->setSource(url);
        else
            QDesktopServices::openUrl(url);
    });
    // Choosing the index or the search puts the cursor where the words are typed.
    connect(pcNavigation, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            edtIndex->setFocus();
        else if (tab == 2)
            edtSearch->setFocus();
    });
    // A click and an activation (Enter or a double click) both open the entry.
    connect(tvContents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { openItem(item); });
    connect(tvContents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { openItem(item); });
    // The index selection follows each keystroke, not only Enter.
    connect(edtIndex, &QLineEdit::textChanged, this, &THelpWindow::filterIndex);
    connect(edtIndex, &QLineEdit::returnPressed, this, [this] { openItem(tvIndex->currentItem()); });
    connect(tvIndex, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { openItem(item); });
    connect(btnIndexShow, &QPushButton::clicked, this, [this] { openItem(tvIndex->currentItem()); });
    connect(edtSearch, &QLineEdit::returnPressed, this, [this] { search(edtSearch->text()); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { search(edtSearch->text()); });
    connect(lbSearchResults, &QListWidget::itemActivated, this, &THelpWindow::openSearchResult);
    connect(btnSearchShow, &QPushButton::clicked, this, &THelpWindow::openSearchResult);
    // This disables back and forward before anything has been shown.
    updateNavigation();
}

// This runs at construction, on every language change and after each search, which is how the
// result count in lblSearchResult is refreshed. The caption is the file's own title only when the
// file opened with topics and has a non-empty title.
void THelpWindow::retranslateUi()
{
    setWindowTitle(isFileOpen() && !m_archive->title().isEmpty() ? m_archive->title() : tr("Yardım"));
    tbHelp->setWindowTitle(tr("Gezinme"));
    actBack->setText(tr("Geri"));
    actBack->setToolTip(tr("Bir önceki konuya döner (Alt+Sol Ok)"));
    actForward->setText(tr("İleri"));
    actForward->setToolTip(tr("Geri dönmeden önceki konuya gider (Alt+Sağ Ok)"));
    actHome->setText(tr("Ana Sayfa"));
    actHome->setToolTip(tr("Yardımın giriş sayfasını gösterir (Alt+Home)"));
    pcNavigation->setTabText(0, tr("İçindekiler"));
    pcNavigation->setTabText(1, tr("Dizin"));
    pcNavigation->setTabText(2, tr("Ara"));
    edtIndex->setPlaceholderText(tr("Aranacak anahtar kelimeyi yazın"));
    btnIndexShow->setText(tr("Göster"));
    edtSearch->setPlaceholderText(tr("Aranacak kelimeleri yazın"));
    btnSearch->setText(tr("Konuları Listele"));
    btnSearchShow->setText(tr("Göster"));
    if (m_lastSearch.isEmpty())
        lblSearchResult->setText(tr("Kelimeleri yazıp \"Konuları Listele\"ye basın."));
    else
        lblSearchResult->setText(tr("%n konu bulundu.", nullptr, lbSearchResults->count()));
    // Without a usable file, the browser shows an error page instead of a topic. The file name is
    // HTML-escaped because messagePage inserts `text` as it is.
    if (!isFileOpen()) {
        wbTopic->setHtml(messagePage(tr("Yardım dosyası açılamadı"),
                                     tr("\"%1\" yardım dosyası bulunamadı ya da okunamadı.")
                                         .arg(m_archive->fileName().toHtmlEscaped())));
    }
}

void THelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

// Only `title` is escaped here. `text` goes in as HTML, so callers escape any part taken from
// outside themselves.
QString THelpWindow::messagePage(const QString &title, const QString &text) const
{
    return QStringLiteral("<html><body><h2>%1</h2><p>%2</p></body></html>").arg(title.toHtmlEscaped(), text);
}

// Builds the tree depth-first, each entry's children under its own item. For the contents tree, it
// records which item stands for each topic and chooses a page or a folder icon by whether the
// entry has children. For the index tree, a keyword that points to more than one topic gets a
// child item for each of them.
void THelpWindow::fillTree(QTreeWidget *tree, QTreeWidgetItem *parent,
                           const std::vector<SitemapEntry> &entries, bool contents)
{
    for (const SitemapEntry &e : entries) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, e.name);
        item->setData(0, TopicRole, e.topic());
        if (contents) {
            const QString topic = withoutFragment(e.topic());
            // When several entries share one topic, the first one wins, so topicShown always
            // selects the earliest of them. The key leaves out the fragment so that any anchor in
            // a page selects that page's entry.
            if (!topic.isEmpty() && !m_contentsByTopic.contains(topic))
                m_contentsByTopic.insert(topic, item);
            item->setIcon(
                0, style()->standardIcon(e.children.empty() ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
        } else if (e.topics.size() > 1) {
            // A keyword with several topics lists them under it.
            for (const auto &[name, topic] : e.topics) {
                auto *sub = new QTreeWidgetItem(item);
                sub->setText(0, name);
                sub->setData(0, TopicRole, topic);
            }
        }
        fillTree(tree, item, e.children, contents);
    }
}

// With no contents file, or one that cannot be read, the tree stays empty, and the constructor
// then falls back to the first page for home.
void THelpWindow::loadContents()
{
    const QString file = m_archive->contentsFile();
    const std::optional<QByteArray> data = file.isEmpty() ? std::nullopt : m_archive->object(file);
    if (!data)
        return;
    fillTree(tvContents, nullptr, parseSitemap(platform::ChmArchive::decode(*data)), true);
}

void THelpWindow::loadIndex()
{
    const QString file = m_archive->indexFile();
    const std::optional<QByteArray> data = file.isEmpty() ? std::nullopt : m_archive->object(file);
    if (!data)
        return;
    fillTree(tvIndex, nullptr, parseSitemap(platform::ChmArchive::decode(*data)), false);
    // Everything is expanded so that the topics listed under a keyword are visible without a
    // click.
    tvIndex->expandAll();
}

// The flag is set before the loop, so the index is built at most once, even when some pages cannot
// be read. Only HTML pages are added; objects that cannot be read are skipped.
void THelpWindow::buildSearch()
{
    if (m_searchBuilt)
        return;
    m_searchBuilt = true;
    for (const QString &path : m_archive->objectPaths()) {
        if (!isPage(path))
            continue;
        if (const std::optional<QByteArray> data = m_archive->object(path))
            m_search.addTopic(path, platform::ChmArchive::decode(*data));
    }
}

// Does nothing when the file did not open or holds no topic.
void THelpWindow::goHome()
{
    if (!isFileOpen())
        return;
    showTopic(m_home);
}

// An empty topic is ignored, so the browser keeps whatever it shows, including an error page.
void THelpWindow::showTopic(const QString &topic)
{
    if (topic.isEmpty())
        return;
    wbTopic->setSource(topicUrl(topic));
}

void THelpWindow::openItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    showTopic(item->data(0, TopicRole).toString());
}

// Both the typed text and each keyword go through TopicSearch::fold, and the first top-level
// keyword that starts with the text is selected and scrolled to the top. Sub-entries are not
// searched. Empty text leaves the selection as it was.
void THelpWindow::filterIndex(const QString &text)
{
    const QString wanted = TopicSearch::fold(text.trimmed());
    if (wanted.isEmpty())
        return;
    for (int i = 0; i < tvIndex->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tvIndex->topLevelItem(i);
        if (TopicSearch::fold(item->text(0)).startsWith(wanted)) {
            tvIndex->setCurrentItem(item);
            tvIndex->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// The index is built on first use. The trimmed text is kept so that openSearchResult can mark the
// first word and so that retranslateUi shows a count instead of the hint. The hits are listed in
// the order m_search gives them, with the first one selected. The search tab is shown even when
// called from code.
QStringList THelpWindow::search(const QString &text)
{
    buildSearch();
    m_lastSearch = text.trimmed();
    lbSearchResults->clear();
    QStringList paths;
    for (const TopicSearch::Hit &hit : m_search.search(text)) {
        auto *item = new QListWidgetItem(hit.title, lbSearchResults);
        item->setData(TopicRole, hit.path);
        paths << hit.path;
    }
    if (lbSearchResults->count() > 0)
        lbSearchResults->setCurrentRow(0);
    pcNavigation->setCurrentIndex(2);
    retranslateUi();
    return paths;
}

// Does nothing when no hit is selected.
void THelpWindow::openSearchResult()
{
    QListWidgetItem *item = lbSearchResults->currentItem();
    if (!item)
        return;
    showTopic(item->data(TopicRole).toString());
    // Mark the first place where the first word searched for appears.
    const QStringList terms = m_lastSearch.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!terms.isEmpty()) {
        wbTopic->moveCursor(QTextCursor::Start);
        wbTopic->find(terms.first());
    }
}

// url.path() has no fragment, so the page's contents entry is found whichever anchor was asked
// for. Signals are blocked so that this selection made in code reaches no handler connected to the
// tree.
void THelpWindow::topicShown(const QUrl &url)
{
    if (QTreeWidgetItem *item = m_contentsByTopic.value(url.path())) {
        const QSignalBlocker block(tvContents);
        tvContents->setCurrentItem(item);
        tvContents->scrollToItem(item);
    }
    updateNavigation();
}

// Home is enabled only when there is a topic to go to.
void THelpWindow::updateNavigation()
{
    actBack->setEnabled(wbTopic->isBackwardAvailable());
    actForward->setEnabled(wbTopic->isForwardAvailable());
    actHome->setEnabled(isFileOpen());
}

} // namespace kevo::help
