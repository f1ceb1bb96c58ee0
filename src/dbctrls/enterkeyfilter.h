#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kevo::dbctrls {

// Makes Enter move on in a form: anywhere in `form`, Enter is taken away from the focused
// control and moves the focus to the next control in tab order, as Tab does. The control never
// sees the Enter -- a memo starts no new line, a grid posts nothing -- and leaving it runs its
// exit rules, since the focus really leaves. Push buttons keep their Enter. The filter sees
// the keys before the focused control does and lives as long as the form.
class EnterKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit EnterKeyFilter(QWidget *form);
    ~EnterKeyFilter() override;

    QWidget *form() const { return m_form; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_form;
};

} // namespace kevo::dbctrls
