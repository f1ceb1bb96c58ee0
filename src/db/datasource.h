#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace kevo::db {

class Dataset;
class DataSource;
class Field;

enum class DataEvent {
    ActiveChanged,  // opened or closed
    DataSetChanged, // rows re-read, added or removed: everything shown must be redrawn
    Scrolled,       // the current record moved
    RecordChanged,  // a field of the current record changed (field given; null: all of it)
    StateChanged,   // browse / edit / insert
    UpdateRecord,   // about to post: controls write what the user typed
};

// Something that follows a data source: a control, a detail dataset's master link. The
// dataset calls these directly, so they may throw to stop the operation in progress.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink &) = delete;
    DataLink &operator=(const DataLink &) = delete;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const { return m_source; }
    Dataset *dataset() const;
    bool active() const; // linked to an open dataset

    // Puts a browsing dataset into edit state when the data source allows it; true when the
    // dataset is now editing or inserting.
    bool edit();

    // Whether this link hears its dataset while the dataset's controls are disabled.
    virtual bool followsWhileDisabled() const { return false; }

protected:
    friend class DataSource;
    virtual void activeChanged() {}
    virtual void dataSetChanged() {}
    virtual void scrolled() { dataSetChanged(); }
    virtual void recordChanged(Field *) {}
    virtual void stateChanged() {}
    virtual void updateRecord() {}
    virtual void dataSourceChanged() { activeChanged(); }

private:
    QPointer<DataSource> m_source;
};

// Connects a dataset to the controls bound to it.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(Dataset *dataset = nullptr, QObject *parent = nullptr);
    ~DataSource() override;

    Dataset *dataset() const { return m_dataset; }
    void setDataset(Dataset *dataset);
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }

    // Called by the dataset: every link, or (while the dataset's controls are disabled) only
    // the links that follow it then; those calls emit no signals.
    void notify(DataEvent event, Field *field);
    void notifyFollowers(DataEvent event, Field *field);

Q_SIGNALS:
    // For listeners that only redraw or re-enable (navigators, commands); links see every
    // event first.
    void stateChanged();
    void dataChanged();
    void datasetReplaced();

private:
    friend class DataLink;
    void tell(DataLink *link, DataEvent event, Field *field);
    QPointer<Dataset> m_dataset;
    QList<DataLink *> m_links;
    bool m_autoEdit = true;
};

} // namespace kevo::db
