#pragma once

#include "db/dataset.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QToolButton;

namespace kevo::dbctrls {

// The record navigator: ten flat buttons that move through and change the dataset of a data
// source -- first, prior, next, last, insert, delete, edit, post, cancel, refresh -- each
// enabled only while its operation is possible. Delete deletes at once, without asking (a
// command that asks first presses it after the user agreed). The data source can change at run
// time. Failures are reported; Abort stops silently.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    Q_ENUM(Button)
    static constexpr int ButtonCount = 10;

    explicit DBNavigator(QWidget *parent = nullptr);

    db::DataSource *dataSource() const { return m_source; }
    void setDataSource(db::DataSource *source);

    QToolButton *button(Button which) const { return m_buttons[which]; }
    // Whether the operation of `which` is possible now (the button's enabled state).
    bool isPossible(Button which) const { return isPossible(which, dataset()); }
    // The same rule for any dataset (commands that act as the buttons do use it).
    static bool isPossible(Button which, const db::Dataset *dataset);
    // Runs the operation of `which` on `dataset`; errors reach the caller.
    static void perform(Button which, db::Dataset &dataset);
    // Performs the operation of `which`, as a click on the enabled button does.
    void click(Button which);

    // The button's hint ("short | long").
    static QString hint(Button which);

Q_SIGNALS:
    // After the operation of a button ran (also when it failed).
    void clicked(kevo::dbctrls::DBNavigator::Button button);

protected:
    void changeEvent(QEvent *event) override;

private:
    db::Dataset *dataset() const;
    void updateButtons();
    void retranslateUi();

    QPointer<db::DataSource> m_source;
    std::array<QToolButton *, ButtonCount> m_buttons{};
    QList<QMetaObject::Connection> m_connections;
};

} // namespace kevo::dbctrls
