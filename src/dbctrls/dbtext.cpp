#include "dbctrls/dbtext.h"

#include "db/field.h"

#include <QLayout>

namespace kevo::dbctrls {

DBText::DBText(QWidget *parent)
    : QLabel(parent)
    , m_link(this)
{
    setTextFormat(Qt::PlainText);
    m_link.onDataChange = [this] { showField(); };
    showField();
}

void DBText::showField()
{
    const db::Field *f = m_link.field();
    const QString text = f ? f->displayText() : QString();
    if (text == this->text())
        return;
    setText(text);
    // In a layout the layout sizes it; placed by hand it grows and shrinks with its text.
    if (!parentWidget() || !parentWidget()->layout())
        adjustSize();
}

} // namespace kevo::dbctrls
