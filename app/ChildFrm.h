#pragma once
// The frame of a selection window: a tab of the main window, always maximised within its
// tab group, without a system menu. While it is active it handles Export to Excel (32873):
// the selection workbook of its document, once a cooling pass has found results.
#include "ChildFrame.h"

class CMIRANTUApp;
class CMIRANTUDoc;

class CChildFrame : public fw::ChildFrame {
    Q_OBJECT
public:
    explicit CChildFrame(CMIRANTUApp& app, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // Every activation shows the frame maximised, whatever the caller asked.
    void ActivateFrame(int showCommand = SW_SHOWMAXIMIZED) override;

    void OnExportToExcel();
    bool CanExportToExcel() const;

private:
    CMIRANTUDoc* selection() const;

    CMIRANTUApp& m_app;
};
