#pragma once
// Everything a selection consists of, with the values of a new selection, and the layout
// of the selection file: 62 fixed fields, then six arrays (Serialize). The selection
// document derives from it; a file is read into a fresh object first, so a damaged file
// leaves the open selection as it was.
#include "AccessoriModelli.h"
#include "Archive.h"
#include "COILMULTIRESULT.h"
#include "FormChoices.h"
#include "OleDateTime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class SelectionContents {
public:
    SelectionContents() = default;
    SelectionContents(const SelectionContents&) = default;
    SelectionContents& operator=(const SelectionContents&) = default;
    SelectionContents(SelectionContents&&) = default;
    SelectionContents& operator=(SelectionContents&&) = default;
    virtual ~SelectionContents() = default;

    // Writes or reads the selection file, the direction given by the archive.
    virtual void Serialize(fw::Archive& ar);

    // Selection keys and series flags
    int32_t m_nSeriesId = -1;
    int32_t m_nModelId = -1;              // -1: all models of the series
    int32_t m_nCategoryId = -1;           // -1: none
    int32_t m_nVersionId = 1;
    QString m_strVersionDescription;      // suffix of each chosen model's name
    QString m_strSeriesName;
    QString m_strSeriesPicture;           // picture file under "bmp\"; not stored
    bool m_bHideFilters = false;          // not stored
    int32_t m_nCurveSeries = 0;           // 1: air flow solved on fan curves
    int32_t m_nCertifiedSeries = 0;       // 1: certified-performance look-up
    bool m_bVoltageSeries = false;        // not stored
    bool m_bPressureSelectable = false;   // not stored
    bool m_bPipesFixed = false;           // not stored

    // Design conditions and choices of the input form
    bool m_bWinterAndSummer = true;
    int32_t m_nSeasonRadio = 0;
    int32_t m_nPipes = 2;
    int32_t m_nPipesIndex = 1;
    int32_t m_nSpeedMode = 0;
    double m_dUserAirFlow = 0.0;
    double m_dExternalPressure = 0.0;
    double m_dMinCapacity = 0.0;          // in the unit m_formChoices records (kW without one)
    int32_t m_nCapacityUnit = 0;          // not stored
    double m_dSummerAirTemp = 27.0;
    double m_dSummerHumidity = 19.0;
    int32_t m_nSummerHumidityMode = 2;    // stored with m_formChoices
    double m_dWinterAirTemp = 20.0;
    double m_dWinterHumidity = 80.0;
    int32_t m_nWinterHumidityMode = 0;
    double m_dSummerWaterIn = 7.0;
    double m_dSummerWaterOut = 12.0;
    int32_t m_nSummerWaterMode = 0;
    double m_dWinterWaterIn = 50.0;
    double m_dWinterWaterOut = 40.0;
    int32_t m_nWinterWaterMode = 0;       // stored with m_formChoices
    int32_t m_nGlycolType = 0;
    double m_dGlycolPercent = 0.0;
    int32_t m_nFilterG4 = 0;
    int32_t m_nFilterF6 = 0;
    int32_t m_nPlenum = 0;
    double m_dFluidDensity = 1.205;
    double m_dSpecificWeight = 0.0;       // hidden option
    double m_dHertz = 1800.0;             // hidden option
    int32_t m_nHiddenChoice1 = 0;
    int32_t m_nHiddenChoice2 = 0;
    int32_t m_nHiddenChoice3 = 0;
    int32_t m_nHiddenChoice4 = 0;
    // What the form shows that the fields above hold only converted or not at all (units,
    // entries as typed); carried by m_strReserved1 in the file.
    FormChoices m_formChoices;

    // Calculation, results and chosen models
    int32_t m_nCurrentModelId = -1;
    QStringList m_coolingNames;
    std::vector<COILMULTIRESULT> m_coolingResults;
    QStringList m_heatingNames;                       // not stored
    std::vector<COILMULTIRESULT> m_heatingResults;    // not stored
    QStringList m_chosenNames;
    std::vector<COILMULTIRESULT> m_chosenCooling;
    std::vector<COILMULTIRESULT> m_chosenHeating;     // parallel to m_chosenCooling
    std::vector<AccessoriModelli> m_accessoryLines;

    // Offer
    QString m_strOfferNumber;
    fw::OleDateTime m_offerDate;
    QString m_strReference;
    QString m_strCustomer;
    QString m_strAgent;
    double m_dListTotal = 0.0;
    double m_dNetTotal = 0.0;
    double m_dDiscount1 = 0.0;
    double m_dDiscount2 = 0.0;
    double m_dDiscount3 = 0.0;
    double m_dDiscount4 = 0.0;
    uint16_t m_wNetPrice = 0;             // 0 list price, 1 net price
    bool m_bPricesComputed = false;

    // Reserved: stored and read back, no other use (m_strReserved1 carries m_formChoices
    // when the form recorded any)
    int32_t m_nReserved1 = 1;
    int32_t m_nReserved2 = 1;
    QString m_strReserved1;
    QString m_strReserved2;
    QString m_strReserved3;
    int32_t m_nReserved3 = -1;
    double m_dReserved2 = 20.0;
    double m_dReserved3 = 1.205;
    int32_t m_nReserved4 = 1;
    double m_dReserved1 = 0.0;
};

// A whole selection file read into a new object (members the file does not hold keep the
// values of a new object). Throws fw::ArchiveException when the bytes are not a complete
// selection file.
std::unique_ptr<SelectionContents> ReadSelectionFile(QByteArrayView bytes);
// The selection file of these contents.
QByteArray WriteSelectionFile(SelectionContents& contents);
