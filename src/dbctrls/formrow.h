#pragma once

#include "dbctrls/gridcolumn.h"

#include <QFlags>
#include <QList>
#include <QString>

class QAction;

namespace kevo::db {
class DataSource;
}

namespace kevo::dbctrls {

enum class ControlKind { Edit, Memo, CheckBox, Text, LookupBox, Grid };

enum class RowFlag {
    Disabled = 0x1,  // shows its field only: no focus, no input
    NoTabStop = 0x2, // reached by clicking only
    Editable = 0x4,  // grids: cells can be changed, Ctrl+Delete deletes
};
Q_DECLARE_FLAGS(RowFlags, RowFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(RowFlags)

// Where a lookup box finds its choices: the rows of `source`, whose `keyField` is stored and
// whose `listField` is shown.
struct LookupList {
    db::DataSource *source = nullptr;
    QString keyField;
    QString listField;
};

// A button beside a control: either a command (the button shows the action's caption and hint,
// is enabled with it and runs it) or a plain button with a caption and an object name.
struct SideButton {
    QAction *action = nullptr;
    QString caption;
    QString name;
    QString hint;

    bool isSet() const { return action || !caption.isEmpty() || !name.isEmpty(); }
};

// One line of a page's table: a labelled, bound control. The factories below read like the
// table a page is described by; the setters add the optional columns:
//
//     FormRow::edit(tr("Şirket No"), u"EditSirketNo"_s, dsMus, u"SirketNo"_s, RowFlag::Disabled),
//     FormRow::lookup(tr("Durumu"), u"dblucbDurum"_s, dsMus, u"Reyting"_s,
//                     {dsMusDur, u"ReytingKodu"_s, u"Reyting"_s})
//         .withButton({.caption = tr("Müşteri Durumu"), .name = u"btnMusDur"_s}),
struct FormRow {
    QString label; // shown above the control; empty: none
    QString name;  // the control's object name
    ControlKind kind = ControlKind::Edit;
    db::DataSource *source = nullptr;
    QString field; // grids: none
    LookupList list;
    RowFlags flags;
    int maxLength = 0; // edits: most characters (0: the field's size)
    QString caption;   // check boxes: their own caption
    QString hint;
    SideButton button;
    QList<GridColumn> columns; // grids

    static FormRow edit(QString label, QString name, db::DataSource *source, QString field,
                        RowFlags flags = {});
    static FormRow memo(QString label, QString name, db::DataSource *source, QString field,
                        RowFlags flags = {});
    static FormRow checkBox(QString caption, QString name, db::DataSource *source, QString field,
                            RowFlags flags = {});
    static FormRow text(QString label, QString name, db::DataSource *source, QString field,
                        RowFlags flags = {});
    static FormRow lookup(QString label, QString name, db::DataSource *source, QString field, LookupList list,
                          RowFlags flags = {});
    static FormRow grid(QString label, QString name, db::DataSource *source, QList<GridColumn> columns,
                        RowFlags flags = {});

    FormRow &withMaxLength(int characters);
    FormRow &withHint(QString text);
    FormRow &withButton(SideButton sideButton);
    FormRow &withButton(QAction *action);
};

} // namespace kevo::dbctrls
