#include "dbctrls/griddelegate.h"

#include "db/field.h"
#include "dbctrls/datasetmodel.h"
#include "dbctrls/datemask.h"
#include "dbctrls/lengthguard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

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

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // A cell holds one line of text. The style draws the cell's background, selection and focus;
    // the text is drawn here as one elided line, cheaper than the style's general text layout
    // (a grid redraws every cell of a screen when it scrolls).
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty())
        return;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = opt.rect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group = QPalette::Disabled;
    if (opt.state & QStyle::State_Enabled)
        group = (opt.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
    painter->save();
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    painter->setFont(opt.font);
    painter->setClipRect(room, Qt::IntersectClip);
    QString shown = text;
    int width = opt.fontMetrics.horizontalAdvance(text);
    if (width > room.width()) {
        shown = opt.fontMetrics.elidedText(text, opt.textElideMode, room.width());
        width = opt.fontMetrics.horizontalAdvance(shown);
    }
    const QRect textRect = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                               QSize(width, opt.fontMetrics.height()), room);
    painter->drawText(textRect.left(), textRect.top() + opt.fontMetrics.ascent(), shown);
    painter->restore();
}

} // namespace kevo::dbctrls
