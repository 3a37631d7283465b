#pragma once
// The program started in its workspace, with what the frame tests look at: the main frame,
// the active selection and a view that records the hints its selection sends.
#include "AppFixture.h"

#include "CMIRANTUDoc.h"
#include "Document.h"
#include "MainFrame.h"
#include "MenuTexts.h"

#include <vector>

namespace fcs::test {

// A view of a selection that only records the hints it receives.
class HintRecorder : public fw::View {
public:
    void OnUpdate(fw::View*, long hint, void*) override { hints.push_back(hint); }
    std::vector<long> hints;
};

class FrameFixture : public AppFixture {
protected:
    CMainFrame& frame() { return *static_cast<CMainFrame*>(context->theApp.mainWindow()); }
    CMIRANTUDoc* activeSelection() { return dynamic_cast<CMIRANTUDoc*>(frame().activeDocument()); }
};

} // namespace fcs::test
