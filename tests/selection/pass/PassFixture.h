#pragma once
// Small product databases with the catalogue's table layout, and the sample catalogue, for
// the calculation pass's tests. Messages are recorded, never shown.
#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace fcs::test {

class PassTest : public ::testing::Test {
protected:
    // A product database of the catalogue's schema with `rows` (SQL) in it, opened as `product`.
    void makeProductDatabase(const char* rows);
    // Runs more SQL on the fixture database (the connection stays open).
    void changeProductDatabase(const char* sql);
    // The sample catalogue's product (and price) database, opened as `product` (and `price`).
    void openSampleCatalogue();

    // A recordset of `sql` on `db`, standing on its first row; fails the test when it does not open.
    static std::unique_ptr<CMdbRecordset> row(CMdbConnection& db, const QString& sql,
                                              const std::vector<Variant>& parameters = {});
    std::unique_ptr<CMdbRecordset> coilRow(int coilId) { return row(product, QStringLiteral("SELECT * FROM BATTERIA WHERE IDBATTERIA = ?"), {Variant::fromInt(coilId)}); }
    std::unique_ptr<CMdbRecordset> pressureRow(int modelId, double pascal)
    {
        return row(product, QStringLiteral("SELECT * FROM PRESSIONEBATTERIA WHERE IDMODELLO = ? AND PASCAL >= ? ORDER BY PASCAL"),
                   {Variant::fromInt(modelId), Variant::fromDouble(pascal)});
    }

    QStringList messageTexts() const;

    TempWorkspace workspace;
    ScopedRecordingServices services;
    CMdbConnection product;
    CMdbConnection price;
    QString productPath;
};

} // namespace fcs::test
