#pragma once
// What the input form takes from the program that makes it: the product and price databases
// and the coil library that CALCOLA uses, how its three pages are made, and where the active
// selection is announced. The program fills it when its selection template makes a form (a
// default context gives empty pages and no database, as in tests of the form alone).
#include "CalculatePass.h"

#include <QString>
#include <functional>

class CMdbConnection;
class CMIRANTUDoc;
class QWidget;

namespace fw {
class WidgetView;
}

struct InputFormPages {
    // Makes the page view of one tab (not yet parented or attached: the form does that).
    using PageMaker = std::function<fw::WidgetView*()>;
    PageMaker results;        // tab 0: the selection results
    PageMaker chosenModels;   // tab 1: the chosen models and their accessories
    PageMaker offer;          // tab 2: the offer and its prices
    // Creates the word-processor control inside the offer page; false when it cannot be
    // created (the page then refuses its Word operations). Unset: the page has none.
    std::function<bool(fw::WidgetView& offerPage)> createWordProcessor;
};

struct InputFormContext {
    CMdbConnection* productDb = nullptr;   // borrowed; may be null
    CMdbConnection* priceDb = nullptr;     // borrowed; null or closed: the results carry no prices
    // The coil library's calculation entry; unset: CALCOLA calculates nothing.
    CalculateCoilFunction calculateCoil = nullptr;
    InputFormPages pages;
    // The form of `doc` became active: `doc` is now the current selection.
    std::function<void(CMIRANTUDoc* doc)> setActiveDocument;
    // The form of `doc` is going: `doc` can no longer be the current selection.
    std::function<void(CMIRANTUDoc* doc)> documentClosing;
};
