#pragma once
// The records of the application's reference tables (currencies, dealers, branches) and of
// its messages, as the library's table operations read and write them.
#include <QDateTime>
#include <QString>

// A row of CURRENCY.
struct CurrencyRecord {
    QString key;                 // RowKey
    int currencyId = 0;          // IDVALUTA
    QString symbol;              // SIGLA
    double exchangeRate = 1.0;   // CAMBIO
    QString name;                // NOME
    QString description;         // DESCRIZIONE
};

// A row of DEALERS.
struct DealerRecord {
    QString key;                 // RowKey
    QString name;                // Nome
    double mdp = 0.0;            // MDP
    double upliftJob = 1.0;      // RicaricoComm
    double upliftStock = 1.0;    // RicaricoMag
    double upliftCage = 1.0;     // RicaricoGabbia
    double jobCost = 0.0;        // CostoCommessa
    double profit = 1.0;         // Utile
    QString password;            // pwd, in its stored form's plain text
    int dealerType = 0;          // dealertype
};

// A row of BRANCHES; its key is "%s%05d" of branch code (four characters) and number.
struct BranchRecord {
    QString key;
    QString customer;            // cliente
    QString surname;             // cognome
    QString firstName;           // nome
    QString company;             // ditta
    QString profession;          // professione
    QString street;              // via
    QString telephone;           // telefono
    QString postcode;            // cap
    QString mobile;              // cellulare
    QString town;                // citta
    QString province;            // provincia
    QString fax;                 // fax
    QString email;               // email
    QString country;             // stato
    int branchNumber = -1;
    QString branchCode;
    int distributorId = 0;       // iddistributore
    double kFactor = 0.0;        // KFactor
    double discount = 0.0;       // Discount
};

// A row of MESSAGES; its attachment is the blob of its row key in the container "messages".
struct MessageRecord {
    QString key;                 // RowKey as stored; empty for a new message of agency and user
    QString header;
    QString message;
    QDateTime date;              // data, as read; invalid when it does not parse
    int ready = 0;               // written as `ready`, read from `read`
    int userId = 0;
    QString agencyCode;          // four characters
    short type = 0;              // Tipo
    QString guid;
};
