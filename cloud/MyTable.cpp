/*
 * Other table names leave the flag unchanged, so one sighting is enough.
 */
#include "MyTable.h"

#include "MyManager.h"

int MyTable::onTableListed(const QString& tableName)
{
    if (tableName == QLatin1String(kRemoteOffersTable)) {
        m_bTableFound = true;
        if (m_pOwner)
            m_pOwner->OnTableFound(1);
    }
    return 0;
}
