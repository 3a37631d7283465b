#include "WinApp.h"

#include "ChildFrame.h"
#include "DocTemplate.h"
#include "Document.h"
#include "MdiFrame.h"
#include "Profile.h"
#include "RecentFileList.h"
#include "Services.h"
#include "WidgetView.h"

#include <QFileInfo>
#include <QMdiArea>
#include <stdexcept>

namespace fw {

WinApp::WinApp(const QString& appName) : m_appName(appName)
{
    m_commands.on(ID_FILE_NEW, [this] { OnFileNew(); });
    m_commands.on(ID_FILE_NEW_FRAME, [this] { OnFileNew(); });
    m_commands.on(ID_FILE_OPEN, [this] { OnFileOpen(); });
    for (int i = 0; i < 16; ++i)
        m_commands.on(ID_FILE_MRU_FILE1 + i,
                      [this, i] {
                          if (m_recentFiles && i < m_recentFiles->files().size())
                              OpenDocumentFile(m_recentFiles->files().at(i));
                      },
                      [this, i](CommandState& s) { s.enabled = m_recentFiles && i < m_recentFiles->files().size(); });
}

WinApp::~WinApp()
{
    m_mainWindow.reset();
}

void WinApp::SetRegistryKey(const QString& key)
{
    m_profile = std::make_unique<Profile>(key, m_appName);
}

Profile& WinApp::profile() const
{
    if (!m_profile)
        throw std::logic_error("the profile is used before its registry key is set");
    return *m_profile;
}

QString WinApp::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    return profile().GetProfileString(section, entry, defaultValue);
}

int WinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    return profile().GetProfileInt(section, entry, defaultValue);
}

bool WinApp::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    return profile().WriteProfileString(section, entry, value);
}

bool WinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return profile().WriteProfileInt(section, entry, value);
}

void WinApp::LoadStdProfileSettings(int maxRecentFiles)
{
    m_recentFiles = std::make_unique<RecentFileList>(profile(), maxRecentFiles);
}

void WinApp::AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate)
{
    docTemplate->setPathUsedHandler([this](const QString& path) { addToRecentFiles(path); });
    m_templates.push_back(std::move(docTemplate));
}

void WinApp::setMainWindow(std::unique_ptr<MdiFrame> frame)
{
    m_mainWindow = std::move(frame);
}

Document* WinApp::OnFileNew()
{
    DocTemplate* t = docTemplate();
    return t ? t->OpenDocumentFile(QString(), m_mainWindow ? m_mainWindow->mdiArea() : nullptr) : nullptr;
}

void WinApp::OnFileOpen()
{
    const QString path = PromptOpenFileName(QStringLiteral("Open"));
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

Document* WinApp::OpenDocumentFile(const QString& path)
{
    DocTemplate* t = docTemplate();
    if (!t || path.isEmpty())
        return nullptr;
    if (Document* open = t->FindDocument(path)) {
        if (m_mainWindow)
            for (ChildFrame* f : m_mainWindow->frames())
                if (f->document() == open) {
                    m_mainWindow->activateFrame(f);
                    break;
                }
        return open;
    }
    Document* doc = t->OpenDocumentFile(path, m_mainWindow ? m_mainWindow->mdiArea() : nullptr);
    if (!doc && m_recentFiles)
        m_recentFiles->Remove(path);
    return doc;
}

bool WinApp::ProcessShellCommand(const QStringList& arguments)
{
    for (const QString& arg : arguments)
        if (!arg.startsWith(QLatin1Char('-')))
            return OpenDocumentFile(arg) != nullptr;
    return OnFileNew() != nullptr;
}

bool WinApp::SaveAllModified()
{
    for (const auto& t : m_templates)
        if (!t->SaveAllModified())
            return false;
    return true;
}

void WinApp::CloseAllDocuments()
{
    for (const auto& t : m_templates)
        t->CloseAllDocuments();
}

void WinApp::addToRecentFiles(const QString& path)
{
    if (m_recentFiles)
        m_recentFiles->Add(path);
}

} // namespace fw
