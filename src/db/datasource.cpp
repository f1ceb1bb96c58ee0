/*
 * Connects datasets to controls. A DataLink registers with one DataSource, and the source attaches
 * to one Dataset, relays each DataEvent to its links through tell(), and then emits Qt signals.
 * Both sides keep their lists in step: a link adds itself to and removes itself from its source's
 * list, a source attaches to and detaches from its dataset, and a dying source clears its links'
 * pointers. Relays iterate over copies and recheck membership, since a link's reaction can detach
 * other links.
 */
#include "db/datasource.h"

#include "db/dataset.h"

namespace kevo::db {

DataLink::~DataLink()
{
    // Leaving the source's list on destruction means the source never tells a destroyed link.
    setDataSource(nullptr);
}

void DataLink::setDataSource(DataSource *source)
{
    if (m_source == source)
        return;
    if (m_source)
        m_source->m_links.removeAll(this);
    m_source = source;
    if (m_source)
        m_source->m_links.append(this);
    // dataSourceChanged runs on every real change, including to null.
    dataSourceChanged();
}

Dataset *DataLink::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

bool DataLink::active() const
{
    Dataset *ds = dataset();
    return ds && ds->isOpen();
}

bool DataLink::edit()
{
    Dataset *ds = dataset();
    if (!ds || !ds->isOpen())
        return false;
    // With autoEdit on, a browsing dataset that can be modified is put into Edit; the result tells
    // whether the dataset is editing now, including an edit started elsewhere.
    if (ds->state() == DatasetState::Browse && m_source->autoEdit() && ds->canModify())
        ds->edit();
    return ds->isEditing();
}

DataSource::DataSource(Dataset *dataset, QObject *parent)
    : QObject(parent)
{
    setDataset(dataset);
}

DataSource::~DataSource()
{
    if (m_dataset)
        m_dataset->detach(this);
    // Links outlive their source but lose the pointer, so later calls on them find no dataset.
    for (DataLink *link : std::as_const(m_links))
        link->m_source = nullptr;
}

void DataSource::setDataset(Dataset *dataset)
{
    if (m_dataset == dataset)
        return;
    if (m_dataset)
        m_dataset->detach(this);
    m_dataset = dataset;
    if (m_dataset)
        m_dataset->attach(this);
    // Links hear of the swap from a copy, since dataSourceChanged may change the list.
    const QList<DataLink *> links = m_links;
    for (DataLink *link : links)
        link->dataSourceChanged();
    Q_EMIT datasetReplaced();
    Q_EMIT stateChanged();
    Q_EMIT dataChanged();
}

void DataSource::tell(DataLink *link, DataEvent event, Field *field)
{
    switch (event) {
    case DataEvent::ActiveChanged:
        link->activeChanged();
        break;
    case DataEvent::DataSetChanged:
        link->dataSetChanged();
        break;
    case DataEvent::Scrolled:
        link->scrolled();
        break;
    case DataEvent::RecordChanged:
        link->recordChanged(field);
        break;
    case DataEvent::StateChanged:
        link->stateChanged();
        break;
    case DataEvent::UpdateRecord:
        link->updateRecord();
        break;
    }
}

void DataSource::notifyFollowers(DataEvent event, Field *field)
{
    const QList<DataLink *> links = m_links;
    for (DataLink *link : links) {
        // Used while controls are disabled: only following links are told, and no signal is
        // emitted.
        if (m_links.contains(link) && link->followsWhileDisabled())
            tell(link, event, field);
    }
}

void DataSource::notify(DataEvent event, Field *field)
{
    const QList<DataLink *> links = m_links;
    for (DataLink *link : links) {
        if (m_links.contains(link)) // not detached by an earlier link's reaction
            tell(link, event, field);
    }
    // UpdateRecord emits nothing, since it only gathers typed values; ActiveChanged and
    // StateChanged also emit stateChanged.
    switch (event) {
    case DataEvent::ActiveChanged:
    case DataEvent::StateChanged:
        Q_EMIT stateChanged();
        Q_EMIT dataChanged();
        break;
    case DataEvent::UpdateRecord:
        break;
    default:
        Q_EMIT dataChanged();
        break;
    }
}

} // namespace kevo::db
