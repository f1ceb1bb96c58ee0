#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace kevo::dbctrls {

class DatasetModel;

// Cell editors of an editable grid: a line edit limited like a DBEdit (the field's size, the
// date mask). Opening one puts the record into edit state.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(DatasetModel *model, QObject *parent = nullptr);

    // The editor open now, if any.
    QWidget *openEditor() const { return m_editor; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    DatasetModel *m_model;
    mutable QPointer<QWidget> m_editor;
};

} // namespace kevo::dbctrls
