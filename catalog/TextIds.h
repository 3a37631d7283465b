/*
 * Keeps one list of name and id pairs and expands it twice, so that the named constants and the
 * array of ids cannot drift apart. FCS_TEXT_IDS(X) applies the macro it is given to each pair; the
 * first expansion declares one int constant per pair, the second lists the bare ids as the
 * elements of kAllTextIds. A text is added, renamed or renumbered in the list alone, and both
 * results follow at the next build. Callers pass a constant such as fcs::text::TreePaneCaption to
 * a text lookup, while code that needs the whole set can walk the array.
 */
#pragma once
// The ids of the language texts the program shows: captions, labels, column headers,
// combo items and messages. Every window takes its texts through these names; the
// language database holds a text for each id in every language.
//
// Ids read from the product database (version names, printed descriptions, accessory
// descriptions) are data and are not listed here.
#include <array>

// X(name, id)
#define FCS_TEXT_IDS(X)                                                                      \
    /* main frame */                                                                         \
    X(TreePaneCaption, 1240)                                                                 \
    /* options dialog */                                                                     \
    X(OptionsCompany, 90665799)                                                              \
    X(OptionsUser, 90665800)                                                                 \
    X(OptionsEmail, 90665809)                                                                \
    X(OptionsPhone, 90665819)                                                                \
    X(OptionsDatabaseFolder, 90665829)                                                       \
    X(OptionsExcelFolder, 90665839)                                                          \
    X(OptionsPdfFolder, 90665849)                                                            \
    X(OptionsDocxFolder, 90665859)                                                           \
    X(OptionsOpenExcelFolder, 90665789)                                                      \
    X(OptionsOpenPdfFolder, 90665779)                                                        \
    X(OptionsOpenDocxFolder, 6000)                                                           \
    X(OptionsWorkingLanguage, 90665869)                                                      \
    X(OptionsPrintLanguage, 90665879)                                                        \
    X(OptionsCancel, 90665889)                                                               \
    /* input form */                                                                         \
    X(FormVersion, 90665739)                                                                 \
    X(FormPipesGroup, 90665759)                                                              \
    X(FormPipes2, 1490)                                                                      \
    X(FormPipes4, 1500)                                                                      \
    X(FormCheckTypeGroup, 780)                                                               \
    X(FormWinterAndSummer, 880)                                                              \
    X(FormSummerOnly, 890)                                                                   \
    X(FormSpeed, 2060)                                                                       \
    X(FormSpeedMinimum, 1270)                                                                \
    X(FormSpeedMaximum, 1280)                                                                \
    X(FormSpeedMedium, 1290)                                                                 \
    X(FormSpeedMinMedMax, 1300)                                                              \
    X(FormSpeedAll, 1310)                                                                    \
    X(FormExternalPressure, 2070)                                                            \
    X(FormCheckDataGroup, 600)                                                               \
    X(FormSummerTemperature, 610)                                                            \
    X(FormSummerHumidity, 620)                                                               \
    X(FormHumidityRelative, 1370)                                                            \
    X(FormHumidityRatio, 1380)                                                               \
    X(FormHumidityWetBulb, 1390)                                                             \
    X(FormSummerWaterInlet, 90665749)                                                        \
    X(FormWaterOutletTemperature, 1440)                                                      \
    X(FormWaterFlowPerSecond, 1470)                                                          \
    X(FormWaterFlowPerHour, 1480)                                                            \
    X(FormWaterFlowFromCooling, 1481)                                                        \
    X(FormWinterTemperature, 640)                                                            \
    X(FormWinterWaterInlet, 660)                                                             \
    X(FormGlycol, 2080)                                                                      \
    X(FormGlycolEthylene, 1400)                                                              \
    X(FormGlycolEthyleneInhibited, 1410)                                                     \
    X(FormGlycolPropylene, 1420)                                                             \
    X(FormGlycolPropyleneInhibited, 1430)                                                    \
    X(FormMinimumCapacity, 605)                                                              \
    X(FormCalculate, 260)                                                                    \
    X(FormResetSelection, 1210)                                                              \
    X(FormSelectSeries, 2090)                                                                \
    X(TabSelectionResults, 930)                                                              \
    X(TabChosenModels, 940)                                                                  \
    X(TabOffer, 950)                                                                         \
    X(FormF6FilterNotice, 5004)                                                              \
    X(FormFilterGroup, 830)                                                                  \
    X(FormFilterG4, 840)                                                                     \
    X(FormFilterF6, 850)                                                                     \
    X(FormPlenum, 860)                                                                       \
    X(FormWinterHumidity, 650)                                                               \
    X(FormHertzGroup, 750)                                                                   \
    X(FormFluidDensityCalculation, 680)                                                      \
    X(FormSpecificWeight, 730)                                                               \
    X(FormHumidityPercent, 740)                                                              \
    X(FormHiddenChoice1Item0, 1020)                                                          \
    X(FormHiddenChoice1Item1, 1030)                                                          \
    X(FormHiddenChoice2Item0, 1040)                                                          \
    X(FormHiddenChoice2Item1, 1050)                                                          \
    X(FormHiddenChoice2Item2, 1060)                                                          \
    X(FormHiddenChoice2Item3, 1070)                                                          \
    X(FormControlTypeGroup, 760)                                                             \
    X(FormHiddenChoice3Item0, 1100)                                                          \
    X(FormHiddenChoice3Item1, 1110)                                                          \
    X(FormHiddenChoice4Item0, 1120)                                                          \
    X(FormHiddenChoice4Item1, 1130)                                                          \
    X(FormHiddenChoice4Item2, 1140)                                                          \
    X(FormHiddenChoice4Item3, 1150)                                                          \
    X(FormCalculateDensity, 700)                                                             \
    X(FormMixtureComponents, 720)                                                            \
    X(FormSetPoints, 770)                                                                    \
    X(FormAmbientGroup, 630)                                                                 \
    X(FormFluidGroup, 670)                                                                   \
    X(FormOtherInputGroup, 710)                                                              \
    X(FormDensity, 20540)                                                                    \
    X(FormOperatingDensity, 690)                                                             \
    X(FormUnitOfMeasure, 90665901)                                                           \
    X(FormValueKind, 90665902)                                                               \
    X(FormWaterOutlet, 90665903)                                                             \
    /* selection results page */                                                             \
    X(ResultsAddChosen, 2100)                                                                \
    X(ResultsDoubleClickHint, 2110)                                                          \
    X(ResultsFrame, 90665769)                                                                \
    X(ResultsSummer, 3010)                                                                   \
    X(ResultsWinter, 3020)                                                                   \
    X(ResultsName, 960)                                                                      \
    X(ResultsSpeed, 1561)                                                                    \
    X(ResultsReserved, 1562)                                                                 \
    X(ResultsWaterOutlet, 1563)                                                              \
    X(ResultsWaterFlow, 1564)                                                                \
    X(ResultsWaterPressureDrop, 1565)                                                        \
    X(ResultsAirFlow, 1566)                                                                  \
    X(ResultsTotalCapacity, 1567)                                                            \
    X(ResultsSensibleCapacity, 1568)                                                         \
    X(ResultsAirOutlet, 1569)                                                                \
    X(ResultsSoundPressure, 1570)                                                            \
    X(ResultsSoundPower, 1571)                                                               \
    X(ResultsPrice, 1572)                                                                    \
    X(ResultsInletSoundPressure, 1573)                                                       \
    X(ResultsInletSoundPower, 1574)                                                          \
    X(ResultsOutletSoundPressure, 1575)                                                      \
    X(ResultsOutletSoundPower, 1576)                                                         \
    X(ResultsAddQuestion, 2050)                                                              \
    X(ResultsHotAirWarning, 5026)                                                            \
    /* selection workbook */                                                                 \
    X(WorkbookSummerSheet, 2520)                                                             \
    X(WorkbookWinterSheet, 2530)                                                             \
    X(WorkbookPipes, 3030)                                                                   \
    X(WorkbookExternalPressure, 4460)                                                        \
    X(WorkbookFilterG4, 4461)                                                                \
    X(WorkbookFilterF6, 4462)                                                                \
    X(WorkbookPlenum, 4463)                                                                  \
    X(WorkbookWinterWaterOutlet, 4130)                                                       \
    /* chosen models and accessories page */                                                 \
    X(ChosenSelectedModels, 2000)                                                            \
    X(ChosenAccessories, 2010)                                                               \
    X(ChosenRemoveModel, 2120)                                                               \
    X(ChosenCopyAccessories, 5003)                                                           \
    X(ChosenModel, 4380)                                                                     \
    X(ChosenQuantity, 2040)                                                                  \
    X(ChosenAccessory, 2020)                                                                 \
    X(ChosenCode, 2030)                                                                      \
    X(ChosenDescription, 5)                                                                  \
    /* offer fields */                                                                       \
    X(OfferNetPrices, 4430)                                                                  \
    X(OfferListPrices, 4450)                                                                 \
    X(OfferRowsDiffer, 45000)                                                                \
    X(OfferRowsEqual, 45010)                                                                 \
    /* offer page */                                                                         \
    X(OfferDate, 6200)                                                                       \
    X(OfferReference, 6210)                                                                  \
    X(OfferCustomer, 6220)                                                                   \
    X(OfferAgent, 6230)                                                                      \
    X(OfferNumber, 6240)                                                                     \
    X(OfferPriceGroup, 6300)                                                                 \
    X(OfferListPrice, 66250)                                                                 \
    X(OfferNetPrice, 6260)                                                                   \
    X(OfferDiscount1, 6270)                                                                  \
    X(OfferDiscount2, 5000)                                                                  \
    X(OfferDiscount3, 5001)                                                                  \
    X(OfferDiscount4, 5002)                                                                  \
    X(OfferTotalPrice, 6320)                                                                 \
    X(OfferTotalNetPrice, 6280)                                                              \
    X(OfferCalculateTotal, 6290)                                                             \
    X(OfferPrintConstruction, 6330)                                                          \
    X(OfferPrintTechnicalData, 6340)                                                         \
    X(OfferPrintPrices, 6350)                                                                \
    X(OfferPrintTerms, 6360)                                                                 \
    X(OfferPrintDrawing, 6370)                                                               \
    X(OfferPricesNotComputed, 6001)

namespace fcs::text {

// The semicolon belongs to this helper because the list puts nothing between its entries; without
// it the declarations would run together. The array's helper ends in a comma for the same reason,
// and the comma left after the last id is legal in a braced initializer. `inline` lets every
// source file that includes this header share one definition of each constant, and `constexpr`
// allows the names in case labels and other constant expressions. Each helper is undefined after
// its single use, while FCS_TEXT_IDS stays defined for whoever includes the header.
#define FCS_TEXT_ID_CONSTANT(name, id) inline constexpr int name = id;
// X(TreePaneCaption, 1240) becomes `inline constexpr int TreePaneCaption = 1240;` here and the
// element `1240,` in the array. A name listed twice is a redefinition and stops the build, but an
// id listed twice under different names compiles and appears twice in kAllTextIds. The ids follow
// the grouping of the list, not their numeric order, so a binary search over the array would fail.
// In the list, every line but the last needs its closing backslash, and notes must be block
// comments: lines are joined before comments are removed, so a `//` would swallow all entries
// after it.
FCS_TEXT_IDS(FCS_TEXT_ID_CONSTANT)
#undef FCS_TEXT_ID_CONSTANT

// Every id above, in the order listed.
#define FCS_TEXT_ID_ELEMENT(name, id) id,
inline constexpr std::array kAllTextIds = {FCS_TEXT_IDS(FCS_TEXT_ID_ELEMENT)};
#undef FCS_TEXT_ID_ELEMENT

} // namespace fcs::text
