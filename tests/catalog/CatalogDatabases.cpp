#include "CatalogDatabases.h"

#include "MdbRecordset.h"

#include <QDir>

namespace fcs::test {

QString catalogDatabasePath(const char* fileName)
{
    return QDir(QStringLiteral(FCS_ARCHIVI_DIR)).filePath(QString::fromLatin1(fileName));
}

std::vector<Row> queryRows(CMdbConnection& db, const QString& sql, const std::vector<Variant>& parameters)
{
    std::vector<Row> rows;
    CMdbRecordset rs(db);
    rs.SetCursorLocation(mdb::adUseClient);
    const bool opened = rs.OpenSql(sql, parameters);
    EXPECT_TRUE(opened) << sql.toStdString() << ": " << rs.LastError().toStdString();
    if (!opened)
        return rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Row row;
        for (int i = 0; i < rs.GetFieldCount(); ++i)
            row.push_back(rs.GetFieldValue(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

const char* typeName(uint16_t type)
{
    switch (type) {
    case VT_EMPTY: return "empty";
    case VT_NULL: return "NULL";
    case VT_I4: return "int32";
    case VT_R8: return "double";
    case VT_BSTR: return "text";
    default: return "other";
    }
}

void CatalogTest::SetUp()
{
    ASSERT_TRUE(product.Open(catalogDatabasePath("fcsorvane.mdb")));
    ASSERT_TRUE(price.Open(catalogDatabasePath("przinfo.mdb")));
    ASSERT_TRUE(project.Open(catalogDatabasePath("project.mdb")));
    ASSERT_TRUE(language.Open(catalogDatabasePath("language.mdb")));
}

void CatalogTest::TearDown()
{
    for (const RecordedMessage& m : services.messages->shown)
        ADD_FAILURE() << "message shown: " << m.text.toStdString();
}

} // namespace fcs::test
