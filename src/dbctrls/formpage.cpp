/*
 * Builds a form page from FormRow descriptions. Each row becomes a bound control, with an optional
 * label above it and an optional button beside it, placed in a grid of m_columns equal columns.
 * Ordinary rows fill the columns from left to right and wrap; memos and grids take a whole line
 * and the spare height. build may be called again: it continues where the last call ended and
 * keeps one tab chain across calls. Entries are found by row name, and retranslate applies the
 * texts again to rows already built.
 */
#include "dbctrls/formpage.h"

#include "dbctrls/dbcheckbox.h"
#include "dbctrls/dbedit.h"
#include "dbctrls/dbgrid.h"
#include "dbctrls/dblookupcombobox.h"
#include "dbctrls/dbmemo.h"
#include "dbctrls/dbtext.h"
#include "dbctrls/hint.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kevo::dbctrls {

namespace {

bool isTall(ControlKind kind)
{
    return kind == ControlKind::Memo || kind == ControlKind::Grid;
}

} // namespace

FormPage::FormPage(QWidget *parent, int columns)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
    , m_columns(std::max(1, columns))
{
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(10);
    for (int c = 0; c < m_columns; ++c)
        m_grid->setColumnStretch(c, 1);
}

FormPage::FormPage(const QList<FormRow> &rows, QWidget *parent, int columns)
    : FormPage(parent, columns)
{
    build(rows);
}

QWidget *FormPage::createControl(const FormRow &row)
{
    switch (row.kind) {
    case ControlKind::Edit: {
        auto *edit = new DBEdit(this);
        edit->setLengthLimit(row.maxLength);
        edit->setDataSource(row.source);
        edit->setDataField(row.field);
        return edit;
    }
    case ControlKind::Memo: {
        auto *memo = new DBMemo(this);
        // Three lines plus 12 pixels: with a line spacing of 16, that is 60 pixels.
        memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
        memo->setDataSource(row.source);
        memo->setDataField(row.field);
        return memo;
    }
    case ControlKind::CheckBox: {
        auto *box = new DBCheckBox(row.caption, this);
        box->setDataSource(row.source);
        box->setDataField(row.field);
        return box;
    }
    case ControlKind::Text: {
        auto *text = new DBText(this);
        text->setDataSource(row.source);
        text->setDataField(row.field);
        return text;
    }
    case ControlKind::LookupBox: {
        auto *box = new DBLookupComboBox(this);
        box->setListSource(row.list.source);
        box->setKeyField(row.list.keyField);
        box->setListField(row.list.listField);
        box->setDataSource(row.source);
        box->setDataField(row.field);
        return box;
    }
    case ControlKind::Grid: {
        auto *grid = new DBGrid(this);
        grid->setColumns(row.columns);
        grid->setEditable(row.flags.testFlag(RowFlag::Editable));
        grid->setDataSource(row.source);
        // Room for four rows at the default row height.
        grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * 4);
        return grid;
    }
    }
    return nullptr;
}

QAbstractButton *FormPage::createButton(const SideButton &side)
{
    QAbstractButton *button = nullptr;
    if (side.action) {
        auto *tool = new QToolButton(this);
        // The action supplies the button's text, so side.caption is not used for it.
        tool->setDefaultAction(side.action);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button = tool;
    } else {
        button = new QPushButton(side.caption, this);
    }
    button->setObjectName(side.name);
    button->setFocusPolicy(Qt::ClickFocus); // no tab stop
    if (!side.hint.isEmpty())
        setHint(button, side.hint);
    return button;
}

void FormPage::build(const QList<FormRow> &rows)
{
    // The fill row of an earlier build must stop stretching, since the new rows now go at or below
    // it.
    if (m_fillLine >= 0)
        m_grid->setRowStretch(m_fillLine, 0);
    QWidget *previous = nullptr;
    // Continues the tab chain from the last tab-stop control of earlier builds.
    for (auto it = m_entries.crbegin(); it != m_entries.crend() && !previous; ++it) {
        if (it->control && (it->control->focusPolicy() & Qt::TabFocus))
            previous = it->control;
    }

    for (const FormRow &row : rows) {
        Entry entry{row.name, row.kind, createControl(row), nullptr, nullptr};
        QWidget *control = entry.control;
        control->setObjectName(row.name);
        if (row.flags.testFlag(RowFlag::NoTabStop))
            control->setFocusPolicy(Qt::ClickFocus);
        if (row.flags.testFlag(RowFlag::Disabled))
            control->setEnabled(false);

        auto *cell = new QVBoxLayout;
        cell->setSpacing(3);
        if (!row.label.isEmpty()) {
            entry.label = new QLabel(row.label, this);
            // Room above for the dots and accents of capitals (Ö, İ, Ü).
            entry.label->setContentsMargins(0, 2, 0, 0);
            entry.label->setBuddy(control);
            cell->addWidget(entry.label);
        } else if (!isTall(row.kind)) {
            // Lines up with the labelled controls beside it.
            cell->addSpacing(fontMetrics().height() + 2 + cell->spacing());
        }
        auto *line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(control, 1);
        if (row.button.isSet()) {
            entry.button = createButton(row.button);
            line->addWidget(entry.button);
        }
        cell->addLayout(line, isTall(row.kind) ? 1 : 0);

        if (isTall(row.kind)) {
            // A half-filled line is closed first, so the tall row starts at column 0 of a new
            // line.
            if (m_column > 0) {
                ++m_line;
                m_column = 0;
            }
            m_grid->addLayout(cell, m_line, 0, 1, m_columns);
            // A grid stretches twice as much as a memo when both share the spare height.
            m_grid->setRowStretch(m_line, row.kind == ControlKind::Grid ? 2 : 1);
            m_hasTallRow = true;
            ++m_line;
        } else {
            if (row.kind == ControlKind::CheckBox || row.kind == ControlKind::Text)
                cell->setAlignment(line, Qt::AlignLeft);
            m_grid->addLayout(cell, m_line, m_column);
            // With 2 columns, three rows land at (0,0), (0,1) and (1,0), leaving m_column at 1.
            if (++m_column == m_columns) {
                ++m_line;
                m_column = 0;
            }
        }

        if (!row.hint.isEmpty())
            setHint(control, row.hint);
        if (control->focusPolicy() & Qt::TabFocus) {
            // Chains the tab order in row order; controls without a tab stop are left out of the
            // chain.
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
        m_entries << entry;
    }

    if (!m_hasTallRow) {
        // Everything keeps its height at the top; the space left stays below.
        m_fillLine = m_column > 0 ? m_line + 1 : m_line;
        m_grid->setRowStretch(m_fillLine, 1);
    }
}

const FormPage::Entry *FormPage::entry(const QString &name) const
{
    // A linear search; with duplicate names, the first entry wins.
    for (const Entry &e : m_entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

QWidget *FormPage::control(const QString &name) const
{
    const Entry *e = entry(name);
    // Null both for an unknown name and for a control that has already been destroyed.
    return e ? e->control.data() : nullptr;
}

QLabel *FormPage::labelOf(const QString &name) const
{
    const Entry *e = entry(name);
    return e ? e->label.data() : nullptr;
}

QAbstractButton *FormPage::buttonBeside(const QString &name) const
{
    const Entry *e = entry(name);
    return e ? e->button.data() : nullptr;
}

QList<QWidget *> FormPage::controls() const
{
    QList<QWidget *> list;
    // Destroyed controls appear as null entries.
    for (const Entry &e : m_entries)
        list << e.control.data();
    return list;
}

void FormPage::applyTexts(const Entry &e, const FormRow &row)
{
    if (e.label)
        e.label->setText(row.label);
    if (auto *box = qobject_cast<DBCheckBox *>(e.control))
        box->setText(row.caption);
    // An empty hint keeps the hint already set.
    if (!row.hint.isEmpty())
        setHint(e.control, row.hint);
    if (auto *grid = qobject_cast<DBGrid *>(e.control))
        grid->setColumns(row.columns);
    // Action buttons take their texts from the action, so only plain buttons are updated here.
    if (e.button && !row.button.action) {
        e.button->setText(row.button.caption);
        if (!row.button.hint.isEmpty())
            setHint(e.button, row.button.hint);
    }
}

void FormPage::retranslate(const QList<FormRow> &rows)
{
    for (const FormRow &row : rows) {
        // Rows are matched by name; unknown names and destroyed controls are skipped, and no
        // controls are created.
        if (const Entry *e = entry(row.name); e && e->control)
            applyTexts(*e, row);
    }
}

} // namespace kevo::dbctrls
