#include "SelectionContents.h"

#include "ArchiveArrays.h"
#include "FormChoices.h"

void SelectionContents::Serialize(fw::Archive& ar)
{
    // The form's choices travel in the first reserved text (a text that carries none is
    // written back as it was read), and the minimum capacity is stored in kW.
    QString reserved1;
    double minCapacity = 0.0;
    if (ar.IsStoring()) {
        reserved1 = FormChoicesText(*this);
        if (reserved1.isEmpty())
            reserved1 = m_strReserved1;
        minCapacity = StoredMinimumCapacity(*this);
    }

    ar.Exchange(m_nReserved1);              //  1
    ar.Exchange(m_nReserved2);
    ar.Exchange(reserved1);
    ar.Exchange(m_strReserved2);
    ar.Exchange(m_strReserved3);            //  5
    ar.Exchange(m_dHertz);
    ar.Exchange(m_dUserAirFlow);
    ar.Exchange(m_nSeriesId);
    ar.Exchange(m_nModelId);
    ar.Exchange(m_nCategoryId);             // 10
    ar.Exchange(m_nReserved3);
    ar.Exchange(m_nHiddenChoice1);
    ar.Exchange(minCapacity);
    ar.Exchange(m_nPipesIndex);
    ar.Exchange(m_dSummerAirTemp);          // 15
    ar.Exchange(m_dSummerHumidity);
    ar.Exchange(m_dWinterAirTemp);
    ar.Exchange(m_dWinterHumidity);
    ar.Exchange(m_dWinterWaterIn);
    ar.Exchange(m_dWinterWaterOut);         // 20
    ar.Exchange(m_dSummerWaterIn);
    ar.Exchange(m_dSummerWaterOut);
    ar.Exchange(m_nCurrentModelId);
    ar.Exchange(m_dReserved2);
    ar.Exchange(m_nHiddenChoice2);          // 25
    ar.Exchange(m_dFluidDensity);
    ar.Exchange(m_dReserved3);
    ar.Exchange(m_dSpecificWeight);
    ar.Exchange(m_nHiddenChoice3);
    ar.Exchange(m_nHiddenChoice4);          // 30
    ar.Exchange(m_nSeasonRadio);
    ar.Exchange(m_nReserved4);
    ar.Exchange(m_nSpeedMode);
    ar.Exchange(m_nSummerWaterMode);
    ar.Exchange(m_nWinterHumidityMode);     // 35
    ar.Exchange(m_nGlycolType);
    ar.Exchange(m_dGlycolPercent);
    ar.Exchange(m_dReserved1);
    ar.Exchange(m_dExternalPressure);
    ar.Exchange(m_nPipes);                  // 40
    ar.Exchange(m_bWinterAndSummer);
    ar.Exchange(m_strSeriesName);
    ar.Exchange(m_dListTotal);
    ar.Exchange(m_dNetTotal);
    ar.Exchange(m_dDiscount1);              // 45
    ar.Exchange(m_dDiscount2);
    ar.Exchange(m_dDiscount3);
    ar.Exchange(m_dDiscount4);
    ar.Exchange(m_wNetPrice);
    ar.Exchange(m_offerDate);               // 50
    ar.Exchange(m_strReference);
    ar.Exchange(m_strCustomer);
    ar.Exchange(m_strAgent);
    ar.Exchange(m_bPricesComputed);
    ar.Exchange(m_strVersionDescription);   // 55
    ar.Exchange(m_nVersionId);
    ar.Exchange(m_nCurveSeries);
    ar.Exchange(m_nCertifiedSeries);
    ar.Exchange(m_nFilterG4);
    ar.Exchange(m_nFilterF6);               // 60
    ar.Exchange(m_nPlenum);
    ar.Exchange(m_strOfferNumber);
    if (ar.IsLoading()) {
        m_strReserved1 = reserved1;
        m_dMinCapacity = minCapacity;
        TakeFormChoices(*this);
    }

    fw::SerializeArray(ar, m_accessoryLines);
    fw::SerializeArray(ar, m_coolingNames);
    fw::SerializeArray(ar, m_coolingResults);
    fw::SerializeArray(ar, m_chosenNames);
    fw::SerializeArray(ar, m_chosenCooling);
    fw::SerializeArray(ar, m_chosenHeating);
}

std::unique_ptr<SelectionContents> ReadSelectionFile(QByteArrayView bytes)
{
    auto contents = std::make_unique<SelectionContents>();
    fw::Archive ar(bytes);
    contents->Serialize(ar);
    return contents;
}

QByteArray WriteSelectionFile(SelectionContents& contents)
{
    fw::Archive ar;
    contents.Serialize(ar);
    return ar.StoredBytes();
}
