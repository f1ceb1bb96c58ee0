#pragma once

#include "dbctrls/formrow.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QGridLayout;
class QLabel;

namespace kevo::dbctrls {

// A page of labelled, bound controls built from a table of rows (see FormRow): each control
// under its label, named by its object name, bound to its data source and field, in the tab
// order of the table. Narrow controls (edits, check boxes, texts, lookup boxes) fill the
// columns of a line left to right; memos and grids take a line of their own and the height
// left over. A button given beside a control sits at its right and is no tab stop.
//
//     auto *page = new FormPage({
//         FormRow::edit(tr("Şirket No"), u"EditSirketNo"_s, dsMus, u"SirketNo"_s, RowFlag::Disabled),
//         FormRow::edit(tr("Şirketin Adı"), u"EditSirketAdi"_s, dsMus, u"SirketAdi"_s),
//         FormRow::memo(tr("Önemli Notlar"), u"DbMus"_s, dsMus, u"Notlar"_s),
//     }, parent);
//     auto *name = page->control<DBEdit>(u"EditSirketAdi"_s);
class FormPage : public QWidget {
    Q_OBJECT
public:
    explicit FormPage(QWidget *parent = nullptr, int columns = 2);
    explicit FormPage(const QList<FormRow> &rows, QWidget *parent = nullptr, int columns = 2);

    int columnCount() const { return m_columns; }
    // Adds the rows after those built so far.
    void build(const QList<FormRow> &rows);

    QWidget *control(const QString &name) const;
    template <class T> T *control(const QString &name) const { return qobject_cast<T *>(control(name)); }
    QLabel *labelOf(const QString &name) const;
    QAbstractButton *buttonBeside(const QString &name) const;
    QList<QWidget *> controls() const; // in the order of the table

    // Shows the texts of `rows` (labels, captions, hints, grid titles) on the controls of the
    // same names: after a change of language, with the table declared anew.
    void retranslate(const QList<FormRow> &rows);

private:
    struct Entry {
        QString name;
        ControlKind kind;
        QPointer<QWidget> control;
        QPointer<QLabel> label;
        QPointer<QAbstractButton> button;
    };

    QWidget *createControl(const FormRow &row);
    QAbstractButton *createButton(const SideButton &button);
    void applyTexts(const Entry &entry, const FormRow &row);
    const Entry *entry(const QString &name) const;

    QGridLayout *m_grid;
    int m_columns;
    int m_line = 0;
    int m_column = 0;
    int m_fillLine = -1;
    bool m_hasTallRow = false;
    QList<Entry> m_entries;
};

} // namespace kevo::dbctrls
