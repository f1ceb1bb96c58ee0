#pragma once

#include "db/datasource.h"
#include "db/field.h"
#include "db/rowstore.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace kevo::db {

enum class DatasetState { Inactive, Browse, Edit, Insert };

using DatasetHandler = std::function<void(Dataset &)>;

// Handlers a dataset runs around its operations. A handler stops the operation by throwing
// Abort (silently) or any other error (which reaches the caller).
struct DatasetEvents {
    DatasetHandler beforeOpen, afterOpen, beforeClose, afterClose;
    DatasetHandler beforeInsert, afterInsert, onNewRecord;
    DatasetHandler beforeEdit, afterEdit;
    DatasetHandler beforePost, afterPost;
    DatasetHandler beforeCancel, afterCancel;
    DatasetHandler beforeDelete, afterDelete;
    DatasetHandler beforeScroll, afterScroll;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // a text matches when it begins with the value
};

// A set of rows with a current record, states and events. Rows live in memory; subclasses
// say where they come from and how posts and deletes reach the store.
class Dataset : public QObject {
    Q_OBJECT
public:
    explicit Dataset(QObject *parent = nullptr);
    ~Dataset() override;

    DatasetEvents events;

    // --- lifecycle
    void open();
    void close();
    bool isOpen() const { return m_state != DatasetState::Inactive; }
    DatasetState state() const { return m_state; }
    bool isEditing() const { return m_state == DatasetState::Edit || m_state == DatasetState::Insert; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }
    virtual bool canModify() const { return !m_readOnly; }

    // --- navigation
    int recordCount() const { return isOpen() ? m_rows.rowCount() : 0; }
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return m_current + 1; } // 1-based; 0 when there is no current record
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool atFirstRow() const { return m_current <= 0; }
    bool atLastRow() const { return m_current < 0 || m_current >= recordCount() - 1; }
    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    int moveBy(int distance);
    void moveToRow(int row); // go to a remembered row (0-based)
    bool locate(const QString &fieldName, const QVariant &value, LocateOptions options = {});

    // --- editing
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    void refresh();
    // Re-reads the rows as refresh() does, but leaves an edit or insertion in progress as it
    // is: the record keeps its place, its state, what was typed into it and the values it
    // started from; held changes stay held. Fires no scroll events. For showing rows that were
    // stored through another dataset over the same table.
    void refreshKeepingEdit();
    // Ends an edit as a move would: posts it when modified, drops it otherwise.
    void checkBrowseMode();
    bool modified() const { return m_modified; }

    // --- fields
    const std::vector<std::unique_ptr<Field>> &fields() const { return m_fields; }
    Field *findField(const QString &name) const;
    Field *fieldByName(const QString &name) const; // throws DatabaseError when absent
    Field *addLookupField(const FieldDef &def, const LookupDef &lookup);

    // --- rows, for grids and reports
    int rowCount() const { return recordCount(); }
    int currentRow() const { return m_current; }
    quint64 currentRowId() const;
    quint64 rowIdAt(int row) const; // 0 when there is no such row
    // A move with scroll events to the row of `id`, wherever ending an edit left it; false when
    // the row is gone.
    bool gotoRowId(quint64 id);
    QVariant storedValue(int row, int column) const;

    // Row whose integer `column` holds `key` (first in order), or -1. Served from a hash
    // index rebuilt only when the rows change.
    int findRowByInt(int column, qint32 key) const;

    // --- data sources
    void attach(DataSource *source);
    void detach(DataSource *source);
    void notify(DataEvent event, Field *field = nullptr);

    // For walking many records while controls are bound (a report, an export). While disabled
    // (the calls nest), the data sources tell their controls nothing, and a detail follows
    // this dataset only when its own controls are disabled too (it is walked alongside); the
    // other details, and the datasets that look values up here, wait. Enabling again brings
    // every control, waiting detail and lookup up to date at once. Posting still collects
    // what the controls hold.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    QString describe() const; // object name, for messages

protected:
    // Reads the rows (open and refresh). Throws DatabaseError; `rows` is discarded then.
    virtual void loadRows(RowStore &rows) = 0;
    // Called before loadRows on open; may (re)build the stored fields.
    virtual void prepareFields() {}
    // Writes the edit buffer of `row` (inserting or not). On failure throws and changes nothing.
    virtual void storePost(int row, bool inserting, QList<QVariant> &buffer);
    // Removes `row` from the store. On failure throws and changes nothing.
    virtual void storeDelete(int row);
    // Fills the link fields of a new row (details copy their master's values).
    virtual void initNewRow(QList<QVariant> &) {}
    // Where a stored row belongs in the dataset's order; the default leaves it in place.
    virtual int orderedPosition(int row) const { return row; }
    virtual int keyColumn() const { return -1; }
    virtual void afterClose() {}

    // Stored fields, in column order.
    void setStoredFields(const QList<FieldDef> &defs);
    void clearFields();
    RowStore &rows() { return m_rows; }
    const RowStore &rows() const { return m_rows; }
    quint64 newRowId() { return ++m_nextRowId; }
    // Announces changed rows: caches drop, datasets that look values up here redraw.
    void rowsChanged();
    void run(const DatasetHandler &handler);
    void checkActive() const;
    void checkCanModify() const;
    // Re-reads the rows; keeps the current record by key (or id), or goes to the first.
    void reread(bool toFirst);
    RowStore readRows();

private:
    friend class Field;
    QVariant fieldValue(const Field *field, int row) const;
    QVariant lookupValue(const Field *field, int row) const;
    void setFieldValue(Field *field, const QVariant &value);
    void insertAt(bool atEnd);
    void setCurrent(int row);
    void addLookupDependent(Dataset *dependent);
    void tellLookupDependents();

    RowStore m_rows;
    QList<QVariant> m_buffer;
    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, Field *> m_fieldsByName; // folded names
    QList<QPointer<DataSource>> m_sources;
    QList<QPointer<Dataset>> m_lookupDependents;
    DatasetState m_state = DatasetState::Inactive;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    bool m_modified = false;
    bool m_readOnly = false;
    quint64 m_nextRowId = 0;
    int m_disableCount = 0;
    quint8 m_heldEvents = 0;       // DataEvent bits not told while controls were disabled
    bool m_lookupsWaiting = false; // rows changed while disabled: lookup dependents not told

    struct IntIndex {
        quint64 version = ~0ull;
        QHash<qint32, int> rows;
    };
    mutable QHash<int, IntIndex> m_intIndexes;
};

} // namespace kevo::db
