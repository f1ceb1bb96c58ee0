#pragma once

#include <QDialog>
#include <QPointer>

namespace kevo::main {

// A small modal dialog that is created once and reused: centred on the screen the first time
// it opens, later where the user last left it, with the focus on the control that had it
// when it last closed.
class RememberingDialog : public QDialog {
    Q_OBJECT
public:
    explicit RememberingDialog(QWidget *parent = nullptr);

    // The control that gets the focus the first time the dialog opens.
    void setFirstFocus(QWidget *widget) { m_firstFocus = widget; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_shownBefore = false;
    QPoint m_lastPosition;
    QPointer<QWidget> m_firstFocus;
    QPointer<QWidget> m_lastFocus;
};

} // namespace kevo::main
