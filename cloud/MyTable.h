#pragma once
// MyTable: the cloud manager's table client. It remembers whether a table listing showed
// the offers table REMOTEOFFERCTA and tells its owner.
#include "TableClient.h"

class CMyManager;

inline constexpr char kRemoteOffersTable[] = "REMOTEOFFERCTA";

class MyTable : public fcs::storage::TableClient {
public:
    MyTable() = default;

    bool m_bTableFound = false;       // REMOTEOFFERCTA was listed
    CMyManager* m_pOwner = nullptr;   // set by the cloud start-up

protected:
    // Table-listing event: the exact name "REMOTEOFFERCTA" (case included) sets the flag and
    // tells the owner. Result 0.
    int onTableListed(const QString& tableName) override;
};
