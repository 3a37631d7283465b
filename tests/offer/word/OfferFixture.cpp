/*
 * Builds the selection, templates and text sources that the offer tests share. A position is known
 * by its index in m_chosenNames, and the records of all positions stand one after another in the
 * same vectors. AddPosition must run before AddLine for that position, since a line copies coil
 * and version from the position's first record.
 */
#include "OfferFixture.h"

#include "OfferPositions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace offer::test {

// A failed ASSERT leaves only this function, so the caller carries on with templates missing.
void CopySampleTemplates(const QString& installation)
{
    for (const char* name : {"word", "DWG"}) {
        const QString folder = QString::fromLatin1(name);
        const QDir source(QStringLiteral(FCS_SAMPLE_INSTALLATION) + QLatin1Char('/') + folder);
        ASSERT_TRUE(source.exists()) << source.path().toStdString();
        ASSERT_TRUE(QDir(installation).mkpath(folder));
        // QFile::copy does not overwrite, so the target folder must not hold these templates yet.
        for (const QString& name : source.entryList({QStringLiteral("*.docx")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(name), installation + QLatin1Char('/') + folder + QLatin1Char('/') + name));
    }
}

void AddPosition(SelectionContents& s, const PositionSpec& spec)
{
    // Taken before the name is appended, so the first position gets 0.
    const int position = static_cast<int>(s.m_chosenNames.size());
    s.m_chosenNames << spec.name;
    for (int speed = 0; speed < spec.speeds; ++speed) {
        COILMULTIRESULT r;
        r.SetInt(kSlotCoilId, spec.coilId);
        r.SetInt(kSlotModelId, spec.modelId);
        r.SetInt(kSlotVersionId, spec.versionId);
        r.SetInt(kSlotPosition, position);
        r.SetDouble(kSlotUnitPrice, spec.unitPrice);
        r.SetInt(90, speed + 1);
        // Both lists get the same record, which keeps their indexes in step.
        s.m_chosenCooling.push_back(r);
        s.m_chosenHeating.push_back(r);
    }
}

void AddLine(SelectionContents& s, const LineSpec& spec)
{
    const int first = FirstRecordOf(s, spec.position);
    // A negative index would read outside the records, so the test fails here and no line is
    // added.
    ASSERT_GE(first, 0);
    const COILMULTIRESULT& record = s.m_chosenCooling[static_cast<size_t>(first)];
    AccessoriModelli line;
    line.m_nPosition = spec.position;
    line.m_nCoilId = record.GetInt(kSlotCoilId);
    line.m_nVersionId = record.GetInt(kSlotVersionId);
    line.m_nAccessoryQuantity = spec.accessoryQuantity;
    line.m_nModelQuantity = spec.modelQuantity;
    line.m_strAccessoryCode = spec.code;
    line.m_strDescription = spec.description;
    line.m_dPrice = spec.price;
    line.m_strModelText = s.m_chosenNames[spec.position];
    line.m_strModelName = spec.modelName;
    s.m_accessoryLines.push_back(line);
}

// The speeds 3, 1 and 2 give records 0 to 2, 3, and 4 to 5, so position 2 starts at record 4.
SelectionContents SampleSelection()
{
    SelectionContents s;
    AddPosition(s, {"ARV 15 VM", 11, 1, 111, 3, 500.0});
    AddPosition(s, {"ARV 45 VM", 14, 1, 141, 1, -1.0});
    AddPosition(s, {"BRA 22 OC", 22, 5, 221, 2, 700.0});
    AddLine(s, {0, 1, 2, "V3V", "Valvola a 3 vie", 80.0, "1"});
    AddLine(s, {0, 0, 2, "PMP", "Pompa condensa", 120.0, "1"});
    AddLine(s, {0, 2, 2, "TRM", "Termostato", 45.5, "1"});
    AddLine(s, {1, 0, 3, "V3V", "Valvola a 3 vie", 80.0, "Ufficio"});
    s.m_strOfferNumber = QStringLiteral("2024-17");
    s.m_dNetTotal = 1234.5;
    s.m_bPricesComputed = true;
    return s;
}

OfferSources NamingSources()
{
    OfferSources sources;
    sources.field = [](int code, int record, int position) {
        return QStringLiteral("F%1r%2p%3").arg(code).arg(record).arg(position);
    };
    sources.text = [](int id) { return QStringLiteral("T%1").arg(id); };
    sources.drawingFile = [](int version) -> std::optional<QString> {
        if (version == 1)
            return QStringLiteral("ARV_VM");
        if (version == 5)
            return QStringLiteral("BRA_OC");
        return std::nullopt;
    };
    // Models 11 and 14 share version 1, so the suffix yields two drawings for it: ARV_VM and
    // ARV_VM_L.
    sources.drawingLink = [](int model) { return model == 14 ? QStringLiteral("_L") : QString(); };
    return sources;
}

} // namespace offer::test
