#include "ChildFrm.h"

#include "ResourceImages.h"
#include "CMIRANTUDoc.h"
#include "DocumentHints.h"
#include "FrameIds.h"
#include "MirantuApp.h"

CChildFrame::CChildFrame(CMIRANTUApp& app, QWidget* parent) : fw::ChildFrame(parent), m_app(app)
{
    // Customised flags without the system menu; window buttons would bring it back (its tab
    // has the close button).
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSystemMenu(nullptr);
    setWindowIcon(ApplicationIcon());
    commands().on(ID_EXPORT_TO_EXCEL, [this] { OnExportToExcel(); },
                  [this](fw::CommandState& s) { s.enabled = CanExportToExcel(); });
}

CChildFrame::~CChildFrame()
{
    // The application's current document must not outlive the document.
    if (fw::Document* doc = document(); doc && framesOf(doc) == QList<fw::ChildFrame*>{this}
                                        && m_app.g_pActiveDoc == doc)
        m_app.g_pActiveDoc = nullptr;
}

void CChildFrame::ActivateFrame(int)
{
    fw::ChildFrame::ActivateFrame(SW_SHOWMAXIMIZED);
}

CMIRANTUDoc* CChildFrame::selection() const
{
    return dynamic_cast<CMIRANTUDoc*>(document());
}

bool CChildFrame::CanExportToExcel() const
{
    const CMIRANTUDoc* doc = selection();
    return doc && !doc->m_coolingNames.isEmpty();
}

void CChildFrame::OnExportToExcel()
{
    if (CMIRANTUDoc* doc = selection())
        doc->UpdateAllViews(nullptr, HINT_EXPORT_EXCEL);
}
