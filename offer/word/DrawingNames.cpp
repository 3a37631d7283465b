/*
 * Looks up one drawing name by id in the product database. Both lookups go through FirstValue,
 * which binds the id to the query's single parameter and turns a missing database, a failed query
 * or an absent row into "nothing".
 */
#include "DrawingNames.h"

#include "MdbConnection.h"
#include "MdbRecordset.h"

namespace offer {

namespace {

// Column 0 of the first row of the query; nothing without a row.
std::optional<Variant> FirstValue(CMdbConnection* db, const QString& sql, int id)
{
    if (!db || !db->IsOpen())
        return std::nullopt;
    CMdbRecordset rs(*db);
    if (!rs.OpenSql(sql, {Variant::fromInt(id)})) {
        rs.ReportOpenFailure();
        return std::nullopt;
    }
    // A ComError raised while reading ends here, so callers see it only as a missing value.
    try {
        if (rs.IsEOF())
            return std::nullopt;
        return rs.GetFieldValue(0);
    } catch (const ComError& e) {
        ShowComError(e);
        return std::nullopt;
    }
}

} // namespace

// Null and missing differ here: a row with a null PDFFILE gives an empty string, while no row or a
// failed read gives nothing.
std::optional<QString> VersionDrawingFile(CMdbConnection* productDb, int versionId)
{
    const auto value = FirstValue(productDb, QStringLiteral("SELECT PDFFILE FROM [VERSIONE] WHERE IDVERSIONE=?"), versionId);
    if (!value)
        return std::nullopt;
    return value->isNull() ? QString() : value->toString();
}

QString ModelDrawingLink(CMdbConnection* productDb, int modelId)
{
    const auto value = FirstValue(productDb, QStringLiteral("SELECT PDFLINK FROM [MODELLO] WHERE IDMODELLO=?"), modelId);
    if (!value || value->isNull())
        return QString();
    return value->toString();
}

} // namespace offer
