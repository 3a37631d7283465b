#pragma once
// The records of the remote offers, their status rows and their additional customers, as
// the library's table operations read and write them (LibraryCloudManager.h).
#include <QDateTime>
#include <QString>

// One offer of the table REMOTEOFFERCTA. Its row key is made of code, user number, year,
// offer number and offer id: "%s%05d%04d%06d%07d" (OfferKeys.h).
struct RemoteOfferRecord {
    QString rowKey;              // RowKey
    QString customer;            // cliente
    QString reference;           // riferimento
    QString revision;            // revisione
    QString blobName;            // blobname: the blob of the offer's file
    QString spareText;           // not stored
    int year = 0;                // anno, and in the key
    int offerNumber = 0;         // in the key
    int offerId = 0;             // idofferta, and in the key
    QString code;                // four characters, in the key
    int userNumber = 0;          // in the key
    QDateTime offerDate;         // dataoffer (local time); invalid when unknown
    QString offerDateText;       // dataoffer as stored, "T" made a blank and "Z" removed
    double total = 0.0;          // totale
    int machineCount = 1;        // nmacchine
    int orderState = 0;          // ordine: 3 when ordered
    int shared = -1;             // shared: above 0 while shared
    QString offerNumberText;     // OffertaS
    int workState = -1;          // statoLavoro
    QString extraCharges;        // oneriAggiuntivi
};

// One status row of the table STATUSIDREMOTEOFFER.
struct OfferStatusRecord {
    QString keyText;             // first part of the row key
    QString customer;            // cliente
    QString reference;           // riferimento
    QString userName;            // nomeutente
    QString message;             // messaggio
    int uniqueId = 0;            // idunivoco; second part of the row key
    int userId = 0;              // idutente
    int status = 0;              // status
    int keyNumber = 0;           // third part of the row key
};

// One further customer of an offer, in the table REMOTEOFFERADDITIONALCUSTOMERS.
struct AdditionalCustomerRecord {
    QString rowKey;
    QString customerName;        // cliente
};
