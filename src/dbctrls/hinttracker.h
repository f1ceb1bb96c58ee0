#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kevo::dbctrls {

// Follows the application's current hint: the long part of the hint of the control under the
// pointer (or of its nearest container with one), or of the highlighted menu item. Every change
// is published through hintChanged; a status bar shows it by connecting to that one signal.
// While the tracker exists it is the only source of status texts: the status-tip events that
// widgets and menus send are taken in here and not passed on.
class HintTracker : public QObject {
    Q_OBJECT
public:
    // The application's tracker, created on first use and owned by the application object.
    static HintTracker *instance();

    QString currentHint() const { return m_hint; }

Q_SIGNALS:
    void hintChanged(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HintTracker(QObject *parent);
    void publish(const QString &hint);

    QString m_hint;
};

} // namespace kevo::dbctrls
