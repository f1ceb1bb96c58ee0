/*
 * Implements FieldDataLink on top of db::DataLink's notifications: each one re-resolves the field,
 * refreshes the control through onDataChange, or reports an editing change. Typed text lives only
 * in the control until updateField runs onWrite. m_modified marks that text, and every data change
 * clears it, except while the record being edited stays current. m_writing tells the link's own
 * write apart from outside changes, and m_refusalPending keeps a refusal found on leaving from
 * being reported twice.
 */
#include "dbctrls/fielddatalink.h"

#include "db/dataset.h"
#include "db/errors.h"
#include "db/field.h"
#include "dbctrls/errorreporter.h"

#include <QTimer>
#include <QWidget>

namespace kevo::dbctrls {

FieldDataLink::FieldDataLink(QWidget *control)
    : m_control(control)
{
}

void FieldDataLink::setFieldName(const QString &name)
{
    if (name == m_fieldName)
        return;
    m_fieldName = name;
    resolve();
    dataChange();
}

FieldDataLink::~FieldDataLink()
{
    QObject::disconnect(m_sourceGone);
}

db::Field *FieldDataLink::field() const
{
    const db::Dataset *ds = dataset();
    // m_field may still point at a field of a closed dataset, so it is hidden until the dataset is
    // open.
    return ds && ds->isOpen() ? m_field : nullptr;
}

void FieldDataLink::watchSource()
{
    QObject::disconnect(m_sourceGone);
    // A data source that goes away tells its links nothing: forget the field then.
    if (db::DataSource *source = dataSource())
        m_sourceGone = QObject::connect(source, &QObject::destroyed, m_control, [this] {
            m_field = nullptr;
            dataChange();
        });
}

void FieldDataLink::resolve()
{
    db::Dataset *ds = dataset();
    // An empty name or a closed dataset leaves no field.
    m_field = ds && ds->isOpen() && !m_fieldName.isEmpty() ? ds->findField(m_fieldName) : nullptr;
}

bool FieldDataLink::canModify() const
{
    const db::Field *f = field();
    return f && !f->readOnly() && f->dataset()->canModify();
}

bool FieldDataLink::editing() const
{
    const db::Dataset *ds = dataset();
    return ds && ds->isEditing();
}

bool FieldDataLink::edit()
{
    if (!canModify())
        return false;
    return db::DataLink::edit();
}

void FieldDataLink::reset()
{
    m_modified = false;
    m_refusalPending = false;
    if (onDataChange)
        onDataChange();
}

void FieldDataLink::updateField()
{
    if (!m_modified || !field())
        return;
    // While this is set, a recordChanged caused by this write only redraws the control instead of
    // dropping the modified state.
    m_writing = true;
    try {
        if (onWrite)
            onWrite();
    } catch (...) {
        // On failure m_modified stays set, so the typed text survives for another attempt.
        m_writing = false;
        throw;
    }
    m_writing = false;
    m_modified = false;
    m_refusalPending = false;
}

bool FieldDataLink::leave()
{
    try {
        updateField();
        return true;
    } catch (const db::Abort &) {
        // Abort drops the typed text and lets the focus go.
        reset();
        return true;
    } catch (const db::DatabaseError &e) {
        m_refusalPending = true;
        const QString message = errorText(e);
        QPointer<QWidget> control(m_control);
        QTimer::singleShot(0, m_control, [this, control, message] {
            m_refusalPending = false;
            reportError(control, message);
            // The focus is given back only if the text is still unwritten and the control can take
            // the focus.
            if (control && m_modified && control->isVisible() && control->isEnabled()) {
                control->activateWindow();
                control->setFocus(Qt::OtherFocusReason);
            }
        });
        return false;
    }
}

void FieldDataLink::dataChange()
{
    m_modified = false;
    m_refusalPending = false;
    if (onDataChange)
        onDataChange();
}

void FieldDataLink::activeChanged()
{
    resolve();
    dataChange();
}

void FieldDataLink::dataSourceChanged()
{
    watchSource();
    resolve();
    dataChange();
}

void FieldDataLink::dataSetChanged()
{
    // The field is looked up again here when it wasn't found before.
    if (!m_field)
        resolve();
    // While a record is being edited it stays current: other rows changing (a re-read, the
    // rows of a lookup) leave what the user typed into it.
    if (m_modified && editing())
        return;
    dataChange();
}

void FieldDataLink::scrolled()
{
    dataChange();
    if (onScroll)
        onScroll();
}

void FieldDataLink::recordChanged(db::Field *field)
{
    // A null field means the whole record changed.
    if (field && field != m_field)
        return;
    if (m_writing) {
        // Our own write: show the field as it now holds the value.
        if (onDataChange)
            onDataChange();
        return;
    }
    dataChange();
}

void FieldDataLink::stateChanged()
{
    if (onEditingChange)
        onEditingChange();
}

void FieldDataLink::updateRecord()
{
    if (!m_modified)
        return;
    if (m_refusalPending)
        throw db::Abort(); // its message is already on its way
    updateField();
}

} // namespace kevo::dbctrls
