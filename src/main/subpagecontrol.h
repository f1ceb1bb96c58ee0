#pragma once

#include <QWidget>

class QButtonGroup;
class QKeyEvent;
class QFocusEvent;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;

namespace kevo::main {

// A page control inside a page: its sub-pages are chosen with a row of flat buttons instead
// of tabs. The control takes the keyboard focus, shown on the button of the current sub-page,
// and the arrow keys move between its sub-pages. Only the user's choice (a click or an arrow
// key) announces a change; setting the sub-page from code is silent.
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

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void userClicked(int index);

    QHBoxLayout *m_buttonRow;
    QButtonGroup *m_buttons;
    QStackedWidget *m_stack;
};

} // namespace kevo::main
