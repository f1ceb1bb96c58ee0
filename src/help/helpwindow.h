#pragma once

#include "help/sitemap.h"
#include "help/topicsearch.h"

#include <QHash>
#include <QMainWindow>
#include <QUrl>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace kevo::platform {
class ChmArchive;
}

namespace kevo::help {

// The help viewer's window over one compiled help file: the file's contents, its keyword
// index and a full-text search on the left, the topic on the right, back, forward and home
// on top, the file's title as the caption.
class THelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit THelpWindow(std::unique_ptr<platform::ChmArchive> archive, QWidget *parent = nullptr);
    ~THelpWindow() override;

    QString fileName() const;
    // The file opened and holds topics.
    bool isFileOpen() const;
    // The file's default topic (else its first topic), "/index.html".
    QString homeTopic() const;
    // The topic showing, "/page.html" (with "#anchor" when one was asked for).
    QString currentTopic() const;

    void goHome();
    void showTopic(const QString &topic);
    // Lists the topics that hold every word of `text` under the search tab; gives their paths.
    QStringList search(const QString &text);

    QToolBar *tbHelp;
    QAction *actBack;
    QAction *actForward;
    QAction *actHome;
    QSplitter *spHelp;
    QTabWidget *pcNavigation;
    QTreeWidget *tvContents;
    QLineEdit *edtIndex;
    QTreeWidget *tvIndex;
    QPushButton *btnIndexShow;
    QLineEdit *edtSearch;
    QPushButton *btnSearch;
    QLabel *lblSearchResult;
    QListWidget *lbSearchResults;
    QPushButton *btnSearchShow;
    QTextBrowser *wbTopic;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void loadContents();
    void loadIndex();
    void buildSearch();
    void fillTree(QTreeWidget *tree, QTreeWidgetItem *parent, const std::vector<SitemapEntry> &entries,
                  bool contents);
    void openItem(QTreeWidgetItem *item);
    void openSearchResult();
    void filterIndex(const QString &text);
    void topicShown(const QUrl &url);
    void updateNavigation();
    QString messagePage(const QString &title, const QString &text) const;

    std::unique_ptr<platform::ChmArchive> m_archive;
    QString m_home;
    bool m_searchBuilt = false;
    TopicSearch m_search;
    QString m_lastSearch;
    QHash<QString, QTreeWidgetItem *> m_contentsByTopic;
};

// The address of a topic of the help file in the window's browser: "chm:/page.html".
QUrl topicUrl(const QString &topic);

} // namespace kevo::help
