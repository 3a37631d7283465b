/*
 * Maps property names to indexes at construction but reads values live from the client, so an
 * instance is valid only while the client stays on the same entity.
 */
#include "PropertyIndex.h"

PropertyIndex::PropertyIndex(fcs::storage::TableClient& client) : m_client(client)
{
    const int count = client.propertyCount();
    for (int index = 0; index < count; ++index)
        m_indexes.insert(client.propertyName(index), index);
}

int PropertyIndex::indexOf(const QString& name) const
{
    return m_indexes.value(name, -1);
}

bool PropertyIndex::value(const QString& name, QByteArray& value) const
{
    const int index = indexOf(name);
    if (index < 0)
        return false;
    // Read aside so that a failure leaves the caller's bytes intact.
    QByteArray bytes;
    if (m_client.propertyValue(index, bytes) != fcs::storage::StorageError::Ok)
        return false;
    value = bytes;
    return true;
}
