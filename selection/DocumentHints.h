#pragma once
// Update hints of the selection document. Pages broadcast them with UpdateAllViews, no
// sender and no hint object; every view acts on the numbers it knows and ignores the rest
// (the initial update arrives as hint 0). 1225 is unused.
enum DocumentHint : long {
    HINT_COOLING_DONE = 1224,     // the cooling pass is done: fill the summer-selection grid
    HINT_SHOW_RESULTS = 1226,     // make the chosen-models page active (and send 1227)
    HINT_REFRESH_CHOSEN = 1227,   // refill the chosen-models page
    HINT_RESET_RESULTS = 1228,    // clear both result grids
    HINT_REDRAW_RESULTS = 1229,   // redraw the result grids
    HINT_SERIES_CHOSEN = 1230,    // the tree bar set series, model and category
    HINT_SEASON_CHANGED = 1231,   // show or hide the winter grid
    HINT_PIPES_CHANGED = 1232,    // the number of pipes changed
    HINT_HEATING_DONE = 1233,     // the heating pass (or a summer-only pass) is done
    HINT_EXPORT_EXCEL = 1234,     // write the selection workbook
    HINT_RECALCULATE = 1235,      // put the document into the form and calculate
    HINT_OFFER_PAGE = 1236,       // the offer page is about to become active
    HINT_RESULTS_PAGE = 1237,     // the results page is about to become active
};
