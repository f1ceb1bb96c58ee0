#pragma once

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;

namespace kevo::main {

// A page control inside a page: its sub-pages are chosen with a row of flat buttons instead
// of tabs. Only a user's click announces a change; setting the sub-page from code is silent.
class SubPageControl : public QWidget {
    Q_OBJECT
public:
    explicit SubPageControl(QWidget *parent = nullptr);

    // Adds a sub-page with its object name and caption; returns it.
    QWidget *addPage(const QString &name, const QString &caption);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget *page(int index) const;
    QToolButton *pageButton(int index) const;
    void setPageCaption(int index, const QString &caption);

Q_SIGNALS:
    // The user chose another sub-page.
    void changed();

private:
    void userClicked(int index);

    QHBoxLayout *m_buttonRow;
    QButtonGroup *m_buttons;
    QStackedWidget *m_stack;
};

} // namespace kevo::main
