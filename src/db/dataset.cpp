/*
 * Implements an in-memory dataset: rows held in a RowStore, a current-row cursor with bof/eof
 * flags, and a state that moves between Inactive, Browse, Edit and Insert. Edits go into a
 * separate buffer, which storedValue serves for the current row. post() then hands that buffer to
 * storePost and copies it into the rows, or cancel() drops it. Every change is announced through
 * notify() to the attached data sources, and disableControls/enableControls can hold those
 * announcements back. rowsChanged() bumps the row version, which invalidates the integer indexes
 * and redraws datasets whose lookup fields read from here. Subclasses supply loading, storing,
 * ordering and the key column through the virtual hooks.
 */
#include "db/dataset.h"

#include "db/errors.h"
#include "db/format.h"
#include "db/names.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace kevo::db {

namespace {

bool isNullValue(const QVariant &v)
{
    // An invalid variant and a valid but null one are treated alike, so an empty buffer slot and a
    // stored null compare as equal.
    return !v.isValid() || v.isNull();
}

} // namespace

Dataset::Dataset(QObject *parent)
    : QObject(parent)
{
}

Dataset::~Dataset()
{
    // Handlers are dropped and the state set to Inactive before the sources are released, so
    // anything reacting to the release sees a closed, empty dataset and runs no event handler.
    events = DatasetEvents{};
    m_state = DatasetState::Inactive;
    m_rows.clear();
    for (const QPointer<DataSource> &source : std::as_const(m_sources)) {
        try {
            if (source)
                source->setDataset(nullptr);
        } catch (...) {
            // Whoever follows this dataset is going away too; nothing to report.
        }
    }
}

QString Dataset::describe() const
{
    // An unnamed dataset appears in error messages under a generic word.
    return objectName().isEmpty() ? QStringLiteral("dataset") : objectName();
}

void Dataset::run(const DatasetHandler &handler)
{
    // An unset event slot is skipped, so every operation can call run() for each of its events
    // unconditionally.
    if (handler)
        handler(*this);
}

void Dataset::checkActive() const
{
    // The thrown DatabaseError names the dataset through describe(), like every other error raised
    // here.
    if (!isOpen())
        throw DatabaseError(tr("%1: veri kümesi kapalıyken bu işlem yapılamaz.").arg(describe()));
}

void Dataset::checkCanModify() const
{
    if (!canModify())
        throw DatabaseError(tr("%1: salt okunur bir veri kümesi değiştirilemez.").arg(describe()));
}

// ---------------------------------------------------------------- data sources

void Dataset::attach(DataSource *source)
{
    // Attaching twice is ignored, so a source is told each event only once.
    if (!m_sources.contains(source))
        m_sources.append(source);
}

void Dataset::detach(DataSource *source)
{
    m_sources.removeAll(source);
}

void Dataset::notify(DataEvent event, Field *field)
{
    // Posting asks the controls for what the user typed, disabled or not.
    const bool held = m_disableCount > 0 && event != DataEvent::UpdateRecord;
    // UpdateRecord is never held, so post() still gathers typed values while controls are
    // disabled; a held event is recorded as the bit at its enum position so enableControls can
    // replay the kinds that matter.
    if (held)
        m_heldEvents |= quint8(1u << unsigned(event));
    // The loop runs over a copy because a source's reaction may attach or detach sources; QPointer
    // entries whose source was destroyed are skipped.
    const QList<QPointer<DataSource>> sources = m_sources;
    for (const QPointer<DataSource> &source : sources) {
        if (!source)
            continue;
        // While held, only links that follow during a disabled walk are told; the rest catch up
        // when controls are enabled again.
        if (held)
            source->notifyFollowers(event, field);
        else
            source->notify(event, field);
    }
}

void Dataset::disableControls()
{
    ++m_disableCount;
}

void Dataset::enableControls()
{
    // An enable without a matching disable is ignored, and only the outermost enable replays
    // anything; e.g. two disables and one enable leave the count at 1 and return here.
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    const quint8 held = std::exchange(m_heldEvents, 0);
    // Lookup dependents are told before the held events are replayed, and even when no event was
    // held.
    if (std::exchange(m_lookupsWaiting, false))
        tellLookupDependents();
    if (!held)
        return;
    // One catch-up: whatever was held, the controls and waiting details see the dataset as it
    // is now (a detail re-reads once if its master's record changed).
    const auto was = [held](DataEvent e) { return held & (1u << unsigned(e)); };
    if (was(DataEvent::ActiveChanged))
        notify(DataEvent::ActiveChanged);
    if (was(DataEvent::StateChanged))
        notify(DataEvent::StateChanged);
    // DataSetChanged is always sent after held events, because it makes every control re-read the
    // dataset whichever events were skipped.
    notify(DataEvent::DataSetChanged);
}

void Dataset::addLookupDependent(Dataset *dependent)
{
    if (!m_lookupDependents.contains(dependent))
        m_lookupDependents.append(dependent);
}

void Dataset::rowsChanged()
{
    // Bumping the row version makes every IntIndex stale, so findRowByInt rebuilds on its next
    // call.
    m_rows.touch();
    if (m_disableCount > 0) {
        // Lookups read the new rows anyway; what shows them is told once, when enabled.
        m_lookupsWaiting = true;
        return;
    }
    tellLookupDependents();
}

void Dataset::tellLookupDependents()
{
    const QList<QPointer<Dataset>> dependents = m_lookupDependents;
    for (const QPointer<Dataset> &d : dependents) {
        // Closed dependents are skipped, and so is this dataset itself when a lookup points back
        // into it.
        if (d && d->isOpen() && d != this)
            d->notify(DataEvent::DataSetChanged);
    }
}

// ---------------------------------------------------------------- fields

void Dataset::setStoredFields(const QList<FieldDef> &defs)
{
    // Lookup fields survive a redefinition: they are moved out, the stored fields are rebuilt with
    // columns 0..n-1 in definition order, and the lookups are appended after them.
    std::vector<std::unique_ptr<Field>> lookups;
    for (auto &f : m_fields) {
        if (f->isLookup())
            lookups.push_back(std::move(f));
    }
    m_fields.clear();
    m_fieldsByName.clear();
    QList<FieldType> types;
    for (int i = 0; i < defs.size(); ++i) {
        m_fields.push_back(std::make_unique<Field>(this, defs[i], i));
        types << defs[i].type;
    }
    for (auto &f : lookups)
        m_fields.push_back(std::move(f));
    // The name map is rebuilt from scratch under foldName keys, so it holds exactly the fields now
    // owned and findField folds names the same way.
    for (auto &f : m_fields)
        m_fieldsByName.insert(foldName(f->fieldName()), f.get());
    // Only stored fields give the row store columns; lookup fields have none.
    m_rows.setColumns(types);
}

void Dataset::clearFields()
{
    m_fields.clear();
    m_fieldsByName.clear();
    // Unlike setStoredFields, this drops lookup fields as well.
    m_rows.setColumns({});
}

Field *Dataset::findField(const QString &name) const
{
    // An absent name yields null here; fieldByName is the throwing variant.
    return m_fieldsByName.value(foldName(name));
}

Field *Dataset::fieldByName(const QString &name) const
{
    Field *f = findField(name);
    if (!f)
        throw DatabaseError(tr("%1: \"%2\" alanı bulunamadı.").arg(describe(), name));
    return f;
}

Field *Dataset::addLookupField(const FieldDef &def, const LookupDef &lookup)
{
    // Names must be unique after folding; a duplicate throws before anything is added.
    if (findField(def.name))
        throw DatabaseError(tr("%1: \"%2\" alanı zaten var.").arg(describe(), def.name));
    FieldDef d = def;
    // The type is forced to Text because lookupValue always returns display text.
    d.type = FieldType::Text;
    m_fields.push_back(std::make_unique<Field>(this, d, lookup));
    Field *f = m_fields.back().get();
    m_fieldsByName.insert(foldName(d.name), f);
    // Registering as a dependent makes the target's rowsChanged redraw this dataset's controls.
    if (lookup.dataset)
        lookup.dataset->addLookupDependent(this);
    return f;
}

QVariant Dataset::storedValue(int row, int column) const
{
    // Rows out of range read as null.
    if (row < 0 || row >= m_rows.rowCount())
        return QVariant();
    // While editing, the current row reads from the edit buffer, so controls show typed values
    // before the post; an inserted row's stored cells stay blank until then.
    if (isEditing() && row == m_current)
        return m_buffer.value(column);
    return m_rows.value(row, column);
}

QVariant Dataset::fieldValue(const Field *field, int row) const
{
    if (!isOpen() || row < 0 || row >= m_rows.rowCount())
        return QVariant();
    // A lookup is computed on every read and never stored.
    if (field->isLookup())
        return lookupValue(field, row);
    return storedValue(row, field->column());
}

QVariant Dataset::lookupValue(const Field *field, int row) const
{
    const LookupDef &l = field->lookup();
    Dataset *target = l.dataset;
    if (!target || !target->isOpen())
        return QVariant();
    const Field *key = findField(l.keyField);
    const Field *targetKey = target->findField(l.lookupKey);
    const Field *result = target->findField(l.resultField);
    // A missing field, or a key on either side that is itself a lookup, yields null rather than an
    // error, since lookup fields have no stored column.
    if (!key || key->isLookup() || !targetKey || targetKey->isLookup() || !result)
        return QVariant();
    const QVariant k = storedValue(row, key->column());
    // A null or zero key counts as no link, so such rows show nothing.
    if (isNullValue(k) || k.toInt() == 0)
        return QVariant();
    const int at = target->findRowByInt(targetKey->column(), k.toInt());
    if (at < 0)
        return QVariant();
    QString text = result->displayTextAt(at);
    // The text is cut to the field's size when one is set; e.g. size 10 and a 14-character name
    // keeps the first 10 characters.
    if (field->size() > 0 && text.size() > field->size())
        text.truncate(field->size());
    return text;
}

int Dataset::findRowByInt(int column, qint32 key) const
{
    // Each column has its own index, rebuilt whenever its version differs from the row store's.
    IntIndex &index = m_intIndexes[column];
    if (index.version != m_rows.version()) {
        index.rows.clear();
        index.rows.reserve(m_rows.rowCount());
        // Walking from the last row to the first lets earlier rows overwrite later ones; e.g. key
        // 7 in rows 2 and 5 ends mapped to 2, as a forward scan would find it. Null cells are left
        // out and are never found.
        for (int r = m_rows.rowCount() - 1; r >= 0; --r) {
            if (!m_rows.isNull(r, column))
                index.rows.insert(m_rows.intValue(r, column), r); // the earliest row wins
        }
        index.version = m_rows.version();
    }
    return index.rows.value(key, -1);
}

void Dataset::setFieldValue(Field *field, const QVariant &value)
{
    // Every check runs before coercion and before the buffer is touched, so a rejected write
    // leaves the edit as it was.
    checkActive();
    if (field->isLookup())
        throw DatabaseError(
            tr("%1: \"%2\" alanı hesaplanır, değiştirilemez.").arg(describe(), field->fieldName()));
    if (!isEditing())
        throw DatabaseError(tr("%1: veri kümesi düzenleme ya da ekleme durumunda değil.").arg(describe()));
    const QVariant v = coerceValue(field->def(), value); // throws on bad input; nothing changed
    const int col = field->column();
    const QVariant old = m_buffer.value(col);
    // A write that changes nothing returns without marking the record modified or notifying: this
    // is the case when both values are null, or both are non-null and equal.
    if (isNullValue(old) == isNullValue(v) && (isNullValue(v) || old == v))
        return;
    m_buffer[col] = v;
    m_modified = true;
    notify(DataEvent::RecordChanged, field);
    // Lookup fields keyed on this field are told too, since their shown text depends on the new
    // key.
    for (auto &f : m_fields) {
        if (f->isLookup() && sameName(f->lookup().keyField, field->fieldName()))
            notify(DataEvent::RecordChanged, f.get());
    }
}

// ---------------------------------------------------------------- lifecycle

void Dataset::open()
{
    if (isOpen())
        return;
    // Lookup targets are opened first, so lookupValue finds them open from the first read.
    for (auto &f : m_fields) {
        if (f->isLookup() && f->lookup().dataset && f->lookup().dataset != this &&
            !f->lookup().dataset->isOpen())
            f->lookup().dataset->open();
    }
    run(events.beforeOpen);
    prepareFields();
    // Rows load into a fresh store; if loadRows throws, the dataset stays Inactive and its
    // previous rows are untouched.
    RowStore fresh;
    QList<FieldType> types;
    for (auto &f : m_fields) {
        if (!f->isLookup())
            types << f->dataType();
    }
    fresh.setColumns(types);
    loadRows(fresh);
    m_rows = std::move(fresh);
    m_rows.touch();
    m_state = DatasetState::Browse;
    // An empty result leaves no current record with both bof and eof set; a non-empty one starts
    // at row 0 with bof set.
    m_current = m_rows.rowCount() > 0 ? 0 : -1;
    m_bof = true;
    m_eof = m_rows.rowCount() == 0;
    m_modified = false;
    rowsChanged();
    notify(DataEvent::ActiveChanged);
    run(events.afterOpen);
    // afterScroll fires only when there is a first record to stand on.
    if (m_rows.rowCount() > 0)
        run(events.afterScroll);
}

void Dataset::close()
{
    if (!isOpen())
        return;
    run(events.beforeClose);
    // An edit in progress is discarded, not posted.
    m_buffer.clear();
    m_state = DatasetState::Inactive;
    m_current = -1;
    m_bof = m_eof = true;
    m_modified = false;
    m_rows.clear();
    afterClose();
    rowsChanged();
    notify(DataEvent::ActiveChanged);
    run(events.afterClose);
}

// ---------------------------------------------------------------- navigation

void Dataset::setCurrent(int row)
{
    // Only setCurrent sends Scrolled; callers set bof and eof before calling it, so controls see
    // consistent flags.
    m_current = row;
    notify(DataEvent::Scrolled);
}

void Dataset::first()
{
    checkActive();
    // Moving ends an edit first, posting it when modified and dropping it otherwise, before
    // beforeScroll runs.
    checkBrowseMode();
    run(events.beforeScroll);
    m_bof = true;
    m_eof = m_rows.rowCount() == 0;
    setCurrent(m_rows.rowCount() > 0 ? 0 : -1);
    run(events.afterScroll);
}

void Dataset::last()
{
    checkActive();
    checkBrowseMode();
    run(events.beforeScroll);
    m_eof = true;
    m_bof = m_rows.rowCount() == 0;
    // On an empty dataset this sets the current row to -1, with bof and eof both true.
    setCurrent(m_rows.rowCount() - 1);
    run(events.afterScroll);
}

int Dataset::moveBy(int distance)
{
    checkActive();
    checkBrowseMode();
    run(events.beforeScroll);
    const int count = m_rows.rowCount();
    int moved = 0;
    if (count == 0) {
        m_bof = m_eof = true;
    } else if (distance > 0) {
        if (!m_eof) {
            // The target is clamped to the last row; e.g. 5 rows, current 3, moveBy(4) gives
            // target min(7,4)=4, moved 1, and sets eof since 1 < 4, so a further forward move does
            // nothing.
            const int target = std::min(m_current + distance, count - 1);
            moved = target - m_current;
            m_eof = moved < distance;
            m_bof = false;
            // When the cursor was already at the edge, no Scrolled is sent, but the scroll
            // handlers still run.
            if (moved)
                setCurrent(target);
        }
    } else if (distance < 0) {
        if (!m_bof) {
            // Backward moves mirror this; e.g. current 1, moveBy(-3) gives target 0, moved -1, and
            // sets bof since -1 > -3.
            const int target = std::max(m_current + distance, 0);
            moved = target - m_current;
            m_bof = moved > distance;
            m_eof = false;
            if (moved)
                setCurrent(target);
        }
    }
    // afterScroll runs even when nothing moved; the return value tells how far the cursor went.
    run(events.afterScroll);
    return moved;
}

void Dataset::moveToRow(int row)
{
    checkActive();
    checkBrowseMode();
    // An out-of-range row is ignored without scroll events, although an edit has already been
    // ended by then.
    if (row < 0 || row >= m_rows.rowCount())
        return;
    run(events.beforeScroll);
    m_bof = m_eof = false;
    setCurrent(row);
    run(events.afterScroll);
}

quint64 Dataset::currentRowId() const
{
    // 0 stands for no current row.
    return m_current >= 0 && m_current < m_rows.rowCount() ? m_rows.rowId(m_current) : 0;
}

quint64 Dataset::rowIdAt(int row) const
{
    return row >= 0 && row < m_rows.rowCount() ? m_rows.rowId(row) : 0;
}

bool Dataset::gotoRowId(quint64 id)
{
    checkActive();
    // Ending an edit may drop the inserted row or move the posted one: find the row after.
    checkBrowseMode();
    const int row = m_rows.indexOfId(id);
    if (row < 0)
        return false;
    // moveToRow repeats the checks, which are no-ops by now.
    moveToRow(row);
    return true;
}

bool Dataset::locate(const QString &fieldName, const QVariant &value, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    const Field *field = fieldByName(fieldName);
    const int count = m_rows.rowCount();
    int found = -1;
    // Lookup, Text and Memo fields compare as strings; every other type compares as typed values.
    const bool textual =
        field->isLookup() || field->dataType() == FieldType::Text || field->dataType() == FieldType::Memo;
    if (textual) {
        // Letter case is folded while comparing, not ahead of it: a keystroke in a find box
        // looks at a few letters of each row, and nothing has to be redone after a change.
        const bool fold = options.caseInsensitive;
        const QString wanted = fold ? foldText(value.toString()) : value.toString();
        const auto matches = [&](QStringView candidate) {
            if (fold)
                return options.partialKey ? foldedStartsWith(candidate, wanted)
                                          : foldedEquals(candidate, wanted);
            return options.partialKey ? candidate.startsWith(wanted) : candidate == wanted;
        };
        for (int r = 0; r < count && found < 0; ++r) {
            // Lookup values are computed per row through valueAt; stored text is read as a view,
            // without building a string for each row.
            if (field->isLookup() ? matches(field->valueAt(r).toString())
                                  : matches(m_rows.textView(r, field->column())))
                found = r;
        }
    } else {
        QVariant wanted;
        try {
            // A string is parsed as if typed into the field, and any other value is coerced; a
            // value that the field type rejects ends the search.
            wanted = value.metaType().id() == QMetaType::QString
                         ? parseEditText(field->def(), value.toString())
                         : coerceValue(field->def(), value);
        } catch (const DatabaseError &) {
            return false; // a value the field cannot hold matches no row
        }
        // Integer-like numeric fields use the hash index, which gives the first row in order;
        // Money, Number and null searches scan row by row instead.
        if (field->isNumeric() && field->dataType() != FieldType::Money &&
            field->dataType() != FieldType::Number && !isNullValue(wanted)) {
            found = findRowByInt(field->column(), wanted.toInt());
        } else {
            for (int r = 0; r < count && found < 0; ++r) {
                const QVariant v = m_rows.value(r, field->column());
                // A null matches only null cells, and a non-null value matches only equal non-null
                // cells.
                if (isNullValue(v) ? isNullValue(wanted) : (!isNullValue(wanted) && v == wanted))
                    found = r;
            }
        }
    }
    if (found < 0)
        return false;
    // Scroll events run only on a match; a miss returns false with the cursor unmoved, though an
    // edit may have been ended.
    run(events.beforeScroll);
    m_bof = m_eof = false;
    setCurrent(found);
    run(events.afterScroll);
    return true;
}

// ---------------------------------------------------------------- editing

void Dataset::checkBrowseMode()
{
    if (!isEditing())
        return;
    // UpdateRecord first makes controls write what the user typed, which can set m_modified
    // through setFieldValue, so the choice below sees it.
    notify(DataEvent::UpdateRecord);
    if (m_modified)
        post();
    else
        cancel();
}

void Dataset::insert()
{
    insertAt(false);
}

void Dataset::append()
{
    insertAt(true);
}

void Dataset::insertAt(bool atEnd)
{
    checkActive();
    checkCanModify();
    checkBrowseMode();
    run(events.beforeInsert);
    run(events.beforeScroll);
    // insert() places the row at the current row and pushes it down, while append() or an empty
    // dataset adds it at the end; e.g. with current 2 of 5, the new row is 2 and the old row 2
    // becomes row 3.
    const int at = atEnd || m_current < 0 ? m_rows.rowCount() : m_current;
    QList<QVariant> blank(m_rows.columnCount());
    // initNewRow fills the buffer; the stored row stays blank, under a fresh row id, until post
    // copies the buffer in.
    initNewRow(blank);
    m_rows.insertRow(at, QList<QVariant>(m_rows.columnCount()), newRowId());
    m_buffer = blank;
    m_current = at;
    m_bof = m_eof = false;
    m_state = DatasetState::Insert;
    m_modified = false;
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    try {
        // If onNewRecord throws while the dataset is still inserting, the new row is removed, the
        // cursor clamped back and Browse restored before the error is rethrown; if the handler
        // ended the insert itself, only the rethrow happens.
        run(events.onNewRecord);
    } catch (...) {
        if (m_state == DatasetState::Insert) {
            // The new row is dropped and the dataset browses again.
            m_rows.removeRow(m_current);
            m_buffer.clear();
            m_state = DatasetState::Browse;
            m_modified = false;
            m_current = std::min(m_current, m_rows.rowCount() - 1);
            m_bof = m_eof = m_rows.rowCount() == 0;
            notify(DataEvent::StateChanged);
            notify(DataEvent::DataSetChanged);
        }
        throw;
    }
    // Values set by onNewRecord don't count as a change, so a move that only ends the edit drops
    // such a record.
    m_modified = false;
    run(events.afterInsert);
    run(events.afterScroll);
}

void Dataset::edit()
{
    checkActive();
    if (isEditing())
        return;
    // Editing an empty dataset starts an insert instead.
    if (m_rows.rowCount() == 0) {
        insert();
        return;
    }
    checkCanModify();
    run(events.beforeEdit);
    // The buffer starts as a copy of the current row; the stored rows stay unchanged until post.
    m_buffer = m_rows.rowValues(m_current);
    m_state = DatasetState::Edit;
    m_modified = false;
    notify(DataEvent::StateChanged);
    run(events.afterEdit);
}

void Dataset::post()
{
    checkActive();
    if (!isEditing())
        return;
    // A control's reaction or beforePost can end the edit itself, so the state is checked again
    // after each of them.
    notify(DataEvent::UpdateRecord);
    if (!isEditing())
        return;
    run(events.beforePost);
    if (!isEditing())
        return; // the handler ended the edit itself
    const bool inserting = m_state == DatasetState::Insert;
    // storePost gets a copy it may change before the copy is written; if storePost throws,
    // m_buffer and the state are untouched and the edit goes on.
    QList<QVariant> buffer = m_buffer;
    storePost(m_current, inserting, buffer); // throws on failure: still editing, nothing lost
    m_rows.setRow(m_current, buffer);
    m_buffer.clear();
    m_state = DatasetState::Browse;
    m_modified = false;
    // After storing, the row moves to the place orderedPosition gives it, keeping its id so
    // gotoRowId still finds it.
    const int target = orderedPosition(m_current);
    if (target != m_current) {
        const quint64 id = m_rows.rowId(m_current);
        m_rows.removeRow(m_current);
        m_rows.insertRow(target, buffer, id);
        m_current = target;
    }
    rowsChanged();
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    run(events.afterPost);
}

void Dataset::cancel()
{
    checkActive();
    if (!isEditing())
        return;
    run(events.beforeCancel);
    const bool wasInsert = m_state == DatasetState::Insert;
    if (wasInsert) {
        // A cancelled insert removes its placeholder row; e.g. one appended at index 3 after 3
        // rows leaves current at min(3,2)=2, and on an otherwise empty dataset current becomes -1
        // with bof and eof set.
        m_rows.removeRow(m_current);
        m_current = std::min(m_current, m_rows.rowCount() - 1);
        m_bof = m_eof = m_rows.rowCount() == 0;
    }
    m_buffer.clear();
    m_state = DatasetState::Browse;
    m_modified = false;
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    run(events.afterCancel);
    // afterScroll runs only after a dropped insert, since only then did the current row change.
    if (wasInsert)
        run(events.afterScroll);
}

void Dataset::remove()
{
    checkActive();
    // Removing an unposted insert cancels it; nothing reaches the store.
    if (m_state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (m_rows.rowCount() == 0)
        throw DatabaseError(tr("%1: boş bir veri kümesinde bu işlem yapılamaz.").arg(describe()));
    checkCanModify();
    run(events.beforeDelete);
    run(events.beforeScroll);
    // The store removes the row first; if that throws, the rows and the cursor are unchanged.
    storeDelete(m_current); // throws on failure: nothing changed
    m_rows.removeRow(m_current);
    m_buffer.clear();
    m_state = DatasetState::Browse;
    m_modified = false;
    // The cursor lands on the row that followed the deleted one, or on the new last row, or on -1
    // when no row is left.
    m_current = std::min(m_current, m_rows.rowCount() - 1);
    m_bof = m_rows.rowCount() == 0;
    m_eof = m_rows.rowCount() == 0;
    rowsChanged();
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    run(events.afterDelete);
    run(events.afterScroll);
}

void Dataset::refresh()
{
    checkActive();
    checkBrowseMode();
    reread(false);
}

RowStore Dataset::readRows()
{
    RowStore fresh;
    QList<FieldType> types;
    for (auto &f : m_fields) {
        if (!f->isLookup())
            types << f->dataType();
    }
    fresh.setColumns(types);
    loadRows(fresh);
    return fresh;
}

void Dataset::refreshKeepingEdit()
{
    checkActive();
    if (!isEditing()) {
        reread(false);
        return;
    }
    // The fresh read happens first, so a throwing load leaves everything as it was.
    RowStore fresh = readRows();
    // The record being edited stays as it was before the edit (the values a post compares
    // with), wherever the store has it now; a new record, not stored yet, keeps its place.
    const quint64 id = currentRowId();
    const QList<QVariant> before = m_rows.rowValues(m_current);
    int row = -1;
    // In Edit state the record is looked up in the fresh rows by its id, then by the key column's
    // value; an insert is not searched for.
    if (m_state == DatasetState::Edit) {
        row = fresh.indexOfId(id);
        const int key = keyColumn();
        if (row < 0 && key >= 0 && !isNullValue(before.value(key))) {
            const qint32 wanted = before.value(key).toInt();
            for (int r = 0; r < fresh.rowCount() && row < 0; ++r) {
                if (!fresh.isNull(r, key) && fresh.intValue(r, key) == wanted)
                    row = r;
            }
        }
    }
    if (row >= 0) {
        // The fresh copy gives way to the pre-edit values under the old id, so the buffer, the
        // state and the modified flag carry on unchanged.
        fresh.removeRow(row);
    } else {
        // When the record is not found, its old index is clamped; e.g. current 7 with 5 fresh rows
        // lands at 5, the end.
        row = std::clamp(m_current, 0, fresh.rowCount());
    }
    fresh.insertRow(row, before, id);
    m_rows = std::move(fresh);
    m_rows.touch();
    m_current = row;
    m_bof = m_eof = false;
    rowsChanged();
    notify(DataEvent::DataSetChanged);
}

void Dataset::reread(bool toFirst)
{
    RowStore fresh = readRows();

    const int key = keyColumn();
    // The id and key value are taken from the old rows before those rows are replaced.
    const quint64 id = currentRowId();
    QVariant keyValue;
    if (key >= 0 && m_current >= 0 && m_current < m_rows.rowCount())
        keyValue = m_rows.value(m_current, key);
    const int oldIndex = m_current;
    m_rows = std::move(fresh);
    m_rows.touch();
    int row = -1;
    if (toFirst) {
        row = m_rows.rowCount() > 0 ? 0 : -1;
    } else {
        // The current record is found by row id first, then by key value through the index, and
        // last by its old position clamped; e.g. old index 4 with 3 fresh rows gives 2, and with
        // no rows gives -1.
        row = id ? m_rows.indexOfId(id) : -1;
        if (row < 0 && key >= 0 && !isNullValue(keyValue))
            row = findRowByInt(key, keyValue.toInt());
        if (row < 0)
            row = std::min(std::max(oldIndex, 0), m_rows.rowCount() - 1);
    }
    m_current = row;
    // bof is also forced when going to the first row.
    m_bof = toFirst || m_rows.rowCount() == 0;
    m_eof = m_rows.rowCount() == 0;
    rowsChanged();
    notify(DataEvent::DataSetChanged);
}

void Dataset::storePost(int, bool, QList<QVariant> &)
{
    // The base dataset is read-only: posts and deletes fail until a subclass overrides these.
    throw DatabaseError(tr("%1: salt okunur bir veri kümesi değiştirilemez.").arg(describe()));
}

void Dataset::storeDelete(int)
{
    throw DatabaseError(tr("%1: salt okunur bir veri kümesi değiştirilemez.").arg(describe()));
}

} // namespace kevo::db
