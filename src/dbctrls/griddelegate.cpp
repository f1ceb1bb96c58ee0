#include "dbctrls/griddelegate.h"

#include "db/field.h"
#include "dbctrls/datasetmodel.h"
#include "dbctrls/datemask.h"
#include "dbctrls/lengthguard.h"

#include <QLineEdit>

namespace kevo::dbctrls {

namespace {

bool masked(const db::Field *f)
{
    return f && f->hasDateMask() && f->dataType() == db::FieldType::DateTime;
}

} // namespace

GridDelegate::GridDelegate(DatasetModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    if (!m_model->beginEdit(index))
        return nullptr;
    const db::Field *f = m_model->fieldAt(index.column());
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    if (masked(f))
        editor->setInputMask(dateInputMask());
    else if (f && f->dataType() == db::FieldType::Text && f->size() > 0) {
        editor->setMaxLength(f->size());
        auto *guard = new LengthGuard(editor, [caption = f->displayLabel()] { return caption; });
        connect(editor, &QLineEdit::textEdited, guard, &LengthGuard::takeBack);
    }
    m_editor = editor;
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // The row may be redrawn while the user types (another field changed): keep the typing.
    if (!line->isModified())
        line->setText(index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // A masked editor hands over its blanks too, so that a half-typed date is recognised.
    model->setData(index, line->inputMask().isEmpty() ? line->text() : line->displayText(), Qt::EditRole);
}

} // namespace kevo::dbctrls
