/*
 * Builds a small product database in the test's workspace, or opens the sample catalogue, and
 * reads rows and recorded messages back. makeProductDatabase must run before
 * changeProductDatabase, which reuses the path stored there.
 */
#include "PassFixture.h"

#include "SqliteFixture.h"

#include <QDir>
#include <QFile>

namespace fcs::test {

void PassTest::makeProductDatabase(const char* rows)
{
    QFile schema(QStringLiteral(FCS_PRODUCT_SCHEMA));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly)) << FCS_PRODUCT_SCHEMA;
    productPath = workspace.filePath(QStringLiteral("fcsorvane.mdb"));
    // Both scripts go to the same path, the schema first, so that the rows find their tables.
    CreateSqliteDatabase(productPath, schema.readAll().constData());
    CreateSqliteDatabase(productPath, rows);
    ASSERT_TRUE(product.Open(productPath));
}

void PassTest::changeProductDatabase(const char* sql)
{
    CreateSqliteDatabase(productPath, sql);
}

void PassTest::openSampleCatalogue()
{
    const QDir archivi(QStringLiteral(FCS_ARCHIVI_DIR));
    ASSERT_TRUE(product.Open(archivi.filePath(QStringLiteral("fcsorvane.mdb"))));
    ASSERT_TRUE(price.Open(archivi.filePath(QStringLiteral("przinfo.mdb"))));
}

std::unique_ptr<CMdbRecordset> PassTest::row(CMdbConnection& db, const QString& sql,
                                             const std::vector<Variant>& parameters)
{
    auto rs = std::make_unique<CMdbRecordset>(db);
    // EXPECT rather than ASSERT, because ASSERT needs a void function; the recordset is returned
    // even after a failure.
    EXPECT_TRUE(rs->OpenSql(sql, parameters)) << sql.toStdString() << ": " << rs->LastError().toStdString();
    EXPECT_FALSE(rs->IsEOF()) << sql.toStdString();
    return rs;
}

QStringList PassTest::messageTexts() const
{
    QStringList texts;
    for (const RecordedMessage& m : services.messages->shown)
        texts << m.text;
    return texts;
}

} // namespace fcs::test
