/*
 * Builds the rows of a page's table. Each factory fills the fields every row shares through one
 * local helper, then sets the one column only its kind uses: a check box's caption, a lookup's
 * list or a grid's columns. The with- setters change the row in place and return it, so they chain
 * on the temporary a factory returns.
 */
#include "dbctrls/formrow.h"

namespace kevo::dbctrls {

namespace {

// The strings come by value and are moved into the row, so each factory passes its own arguments
// on with std::move.
FormRow row(ControlKind kind, QString label, QString name, db::DataSource *source, QString field,
            RowFlags flags)
{
    FormRow r;
    r.label = std::move(label);
    r.name = std::move(name);
    r.kind = kind;
    r.source = source;
    r.field = std::move(field);
    r.flags = flags;
    return r;
}

} // namespace

FormRow FormRow::edit(QString label, QString name, db::DataSource *source, QString field, RowFlags flags)
{
    return row(ControlKind::Edit, std::move(label), std::move(name), source, std::move(field), flags);
}

FormRow FormRow::memo(QString label, QString name, db::DataSource *source, QString field, RowFlags flags)
{
    return row(ControlKind::Memo, std::move(label), std::move(name), source, std::move(field), flags);
}

FormRow FormRow::checkBox(QString caption, QString name, db::DataSource *source, QString field,
                          RowFlags flags)
{
    // A check box has no label above it. Its text goes to caption and is shown on the box itself,
    // and the label stays empty.
    FormRow r = row(ControlKind::CheckBox, QString(), std::move(name), source, std::move(field), flags);
    r.caption = std::move(caption);
    return r;
}

FormRow FormRow::text(QString label, QString name, db::DataSource *source, QString field, RowFlags flags)
{
    return row(ControlKind::Text, std::move(label), std::move(name), source, std::move(field), flags);
}

FormRow FormRow::lookup(QString label, QString name, db::DataSource *source, QString field, LookupList list,
                        RowFlags flags)
{
    FormRow r =
        row(ControlKind::LookupBox, std::move(label), std::move(name), source, std::move(field), flags);
    r.list = std::move(list);
    return r;
}

FormRow FormRow::grid(QString label, QString name, db::DataSource *source, QList<GridColumn> columns,
                      RowFlags flags)
{
    // A grid binds no single field, so field stays empty and the columns name the fields instead.
    FormRow r = row(ControlKind::Grid, std::move(label), std::move(name), source, QString(), flags);
    r.columns = std::move(columns);
    return r;
}

// 0 keeps the field's size as the limit; no range check is made here.
FormRow &FormRow::withMaxLength(int characters)
{
    maxLength = characters;
    return *this;
}

FormRow &FormRow::withHint(QString text)
{
    hint = std::move(text);
    return *this;
}

FormRow &FormRow::withButton(SideButton sideButton)
{
    button = std::move(sideButton);
    return *this;
}

FormRow &FormRow::withButton(QAction *action)
{
    // An action-only button: caption, name and hint stay empty, so isSet() is true through the
    // action alone, and a null action leaves the button unset.
    button = SideButton{action, {}, {}, {}};
    return *this;
}

} // namespace kevo::dbctrls
