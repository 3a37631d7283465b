// The records that the operations of the library's public cloud manager take and fill
// (BrumoKeyCloudManager.h): plain C++ values, texts in UTF-16. Each field names the cloud
// table property it is stored in; a default is what a read leaves where the row has no
// such property.
#ifndef BRUMOKEY_RECORDS_H
#define BRUMOKEY_RECORDS_H

#include <string>

namespace BrumoKey {

// A date and time of the computer's local time, at whole seconds. `valid` false: no date
// (a stored date that does not read, or none given).
struct DateTime {
    int year = 0;
    int month = 0;     // 1 to 12
    int day = 0;       // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool valid = false;
};

// An offer of the table REMOTEOFFERCTA. Its row key is "%s%05d%04d%06d%07d" of code (four
// characters), user number, year, offer number and offer id: 26 characters. A record whose
// parts do not fit that key is refused ("Invalid key").
struct RemoteOfferRecord {
    std::u16string rowKey;           // RowKey (filled by the reads)
    std::u16string customer;         // cliente
    std::u16string reference;        // riferimento
    std::u16string revision;         // revisione
    std::u16string blobName;         // blobname: the blob of the offer's file
    std::u16string spareText;        // not stored
    int year = 0;                    // anno, and in the key
    int offerNumber = 0;             // in the key
    int offerId = 0;                 // idofferta, and in the key
    std::u16string code;             // four characters, in the key
    int userNumber = 0;              // in the key
    DateTime offerDate;              // dataoffer; a read without it leaves the field as it was
    std::u16string offerDateText;    // dataoffer as stored, "T" made a blank and "Z" removed
    double total = 0.0;              // totale
    int machineCount = 1;            // nmacchine
    int orderState = 0;              // ordine: 3 once ordered
    int shared = -1;                 // shared: above 0 while shared
    std::u16string offerNumberText;  // OffertaS
    int workState = -1;              // statoLavoro
    std::u16string extraCharges;     // oneriAggiuntivi
};

// A status row of the table STATUSIDREMOTEOFFER, key "%s%04d%4d" of key text, unique id
// and key number.
struct OfferStatusRecord {
    std::u16string keyText;
    std::u16string customer;         // cliente
    std::u16string reference;        // riferimento
    std::u16string userName;         // nomeutente
    std::u16string message;          // messaggio
    int uniqueId = 0;                // idunivoco
    int userId = 0;                  // idutente
    int status = 0;                  // status
    int keyNumber = 0;
};

// A further customer of an offer, in the table REMOTEOFFERADDITIONALCUSTOMERS.
struct AdditionalCustomerRecord {
    std::u16string rowKey;
    std::u16string customerName;     // cliente
};

// A row of CURRENCY.
struct CurrencyRecord {
    std::u16string key;              // RowKey
    int currencyId = 0;              // IDVALUTA
    std::u16string symbol;           // SIGLA
    double exchangeRate = 1.0;       // CAMBIO
    std::u16string name;             // NOME
    std::u16string description;      // DESCRIZIONE
};

// A row of DEALERS.
struct DealerRecord {
    std::u16string key;              // RowKey
    std::u16string name;             // Nome
    double mdp = 0.0;                // MDP
    double upliftJob = 1.0;          // RicaricoComm
    double upliftStock = 1.0;        // RicaricoMag
    double upliftCage = 1.0;         // RicaricoGabbia
    double jobCost = 0.0;            // CostoCommessa
    double profit = 1.0;             // Utile
    std::u16string password;         // pwd
    int dealerType = 0;              // dealertype
};

// A row of BRANCHES, key "%s%05d" of branch code (four characters) and branch number.
struct BranchRecord {
    std::u16string key;
    std::u16string customer;         // cliente
    std::u16string surname;          // cognome
    std::u16string firstName;        // nome
    std::u16string company;          // ditta
    std::u16string profession;       // professione
    std::u16string street;           // via
    std::u16string telephone;        // telefono
    std::u16string postcode;         // cap
    std::u16string mobile;           // cellulare
    std::u16string town;             // citta
    std::u16string province;         // provincia
    std::u16string fax;              // fax
    std::u16string email;            // email
    std::u16string country;          // stato
    int branchNumber = -1;
    std::u16string branchCode;
    int distributorId = 0;           // iddistributore
    double kFactor = 0.0;            // KFactor (a read without it gives 4.0)
    double discount = 0.0;           // Discount
};

// A row of MESSAGES; its attachment is the blob of its row key in the container "messages".
// A read leaves the fields whose property the row lacks as the caller had them.
struct MessageRecord {
    std::u16string key;              // RowKey; empty for a new message of agency and user
    std::u16string header;           // header
    std::u16string message;          // message
    DateTime date;                   // data (written as the time of the write)
    int ready = 0;                   // written as `ready`, read from `read`
    int userId = 0;                  // in the key, and USERID
    std::u16string agencyCode;       // four characters, in the key, and USERID
    short type = 0;                  // Tipo
    std::u16string guid;             // guid
};

// The application's version record, a row of APPLICATIONS; the currency version write
// stores its VersionValuta.
struct ApplicationRecord {
    std::u16string Version;
    std::u16string VersionDBMac;
    std::u16string VersionDBPrz;
    std::u16string exever;
    std::u16string VersionSetup;
    std::u16string urlSetup;
    int VersionValuta = 0;
    int TipoCloud = 0;
    int ContatoreUnivoco = 0;
};

} // namespace BrumoKey

#endif // BRUMOKEY_RECORDS_H
