#pragma once
// Resource and command ids of the main frame and the child frames.
enum FrameResource : int {
    IDR_MAINFRAME = 128,       // main frame: menu shown without a document window, accelerators, icon
    IDR_SELECTIONTYPE = 129,   // document template; menu shown while a document window is active
    IDR_TAB_MENU = 132,        // context menu of a document tab
    IDR_TAB_DROP_MENU = 133,   // menu of a document tab dropped after a drag
    IDB_PANE_IMAGES = 147,     // the image strip of the panes (16 x 16, five images)
};

enum FrameCommandId : int {
    ID_VIEW_TOOLBARS = 32771,          // the Toolbars popup's placeholder, filled with the panes
    ID_VIEW_WORKSPACE = 32791,         // show or hide the series and model tree
    ID_VIEW_WORKSPACE2 = 32792,        // the second workspace pane (never created)
    ID_VIEW_CAPTION_BAR = 32816,       // the caption bar's control id
    ID_WINDOW_MANAGER = 32825,         // "&Windows...": the list of the open windows
    ID_VIEW_APPLOOK_FIRST = 32826,     // "Application Look" items 32826 to 32849
    ID_VIEW_APPLOOK_LAST = 32849,
    ID_VIEW_PROPERTIES = 32850,        // the property pane (never created)
    ID_MDI_NEW_VERT_GROUP = 32851,
    ID_MDI_NEW_HORZ_GROUP = 32852,
    ID_MDI_MOVE_TO_PREV_GROUP = 32853,
    ID_MDI_CANCEL = 32854,
    ID_MDI_MOVE_TO_NEXT_GROUP = 32855,
    ID_OPTIONS = 32856,
    ID_STATUSBAR_TITLE = 32857,        // status-bar pane: the program's name
    ID_STATUSBAR_WEB = 32858,          // status-bar pane: the maker's web address
    ID_EXPORT_TO_EXCEL = 32873,        // the selection workbook (hint 1234)
    ID_OFFER_TO_EXCEL = 32875,         // the offer workbook
};
