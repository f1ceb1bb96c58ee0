/*
 * Keeps a tri-state check box in step with a Boolean field through a FieldDataLink: every data
 * change redraws the box from the field, and a user toggle enters edit state and writes the
 * opposite value.
 */
#include "dbctrls/dbcheckbox.h"

#include "db/field.h"
#include "dbctrls/errorreporter.h"

namespace kevo::dbctrls {

DBCheckBox::DBCheckBox(QWidget *parent)
    : DBCheckBox(QString(), parent)
{
}

DBCheckBox::DBCheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
    , m_link(this)
{
    m_link.onDataChange = [this] { showField(); };
    showField();
}

void DBCheckBox::showField()
{
    const db::Field *f = m_link.field();
    Qt::CheckState state = Qt::PartiallyChecked;
    if (f && !f->isNull())
        state = f->asBoolean() ? Qt::Checked : Qt::Unchecked;
    if (state != checkState())
        setCheckState(state);
}

void DBCheckBox::nextCheckState()
{
    runGuarded(this, [this] {
        db::Field *f = m_link.field();
        if (!f || !m_link.edit())
            return;
        // A null field counts as false here, so a click on a greyed box writes true.
        f->setValue(!(!f->isNull() && f->asBoolean()));
    });
    showField(); // whatever happened, the box shows the field
}

} // namespace kevo::dbctrls
