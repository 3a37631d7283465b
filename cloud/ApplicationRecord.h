#pragma once
// ApplicationRecord: the application's version record, a row of the cloud table
// APPLICATIONS (PartitionKey the application code, RowKey "00001"). Each field has the
// name of its property.
#include <QString>

struct ApplicationRecord {
    QString Version;
    QString VersionDBMac;
    QString VersionDBPrz;
    QString exever;
    QString VersionSetup;
    QString urlSetup;
    int VersionValuta = 0;
    int TipoCloud = 0;
    int ContatoreUnivoco = 0;
};
