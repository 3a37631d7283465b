#pragma once
// The application base: the profile, the recent-file list, the document templates, the
// main window and the application's own commands (File New, Open, recent files).
#include "CommandRouter.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace fw {

class DocTemplate;
class Document;
class MdiFrame;
class Profile;
class RecentFileList;

// Standard command ids of the framework.
enum StandardCommand : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_NEW_FRAME = 57613,   // the New item of a document window's menu: File New
    ID_FILE_MRU_FILE1 = 57616,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
};

class WinApp {
public:
    explicit WinApp(const QString& appName);
    virtual ~WinApp();
    WinApp(const WinApp&) = delete;
    WinApp& operator=(const WinApp&) = delete;

    const QString& appName() const { return m_appName; }

    // The profile lives under this key from now on (the per-user INI file).
    void SetRegistryKey(const QString& key);
    bool HasProfile() const { return m_profile != nullptr; }
    Profile& profile() const;
    QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = QString()) const;
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    bool WriteProfileInt(const QString& section, const QString& entry, int value);

    // Reads the recent-file list of `maxRecentFiles` entries from the profile.
    void LoadStdProfileSettings(int maxRecentFiles);
    RecentFileList* recentFiles() const { return m_recentFiles.get(); }

    void AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    DocTemplate* docTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }

    void setMainWindow(std::unique_ptr<MdiFrame> frame);
    MdiFrame* mainWindow() const { return m_mainWindow.get(); }

    // File New: a new document of the first template; null when that failed.
    Document* OnFileNew();
    // File Open: asks for a file (all files) and opens it.
    void OnFileOpen();
    // Opens `path`; an open document of that file is activated instead. A file that fails
    // to open leaves the recent-file list.
    virtual Document* OpenDocumentFile(const QString& path);
    // Shell command of the command line (without the program name): no file creates a new
    // document, else the first argument that is not an option ("-...") is opened.
    bool ProcessShellCommand(const QStringList& arguments);

    virtual bool SaveAllModified();
    void CloseAllDocuments();

    CommandMap& commands() { return m_commands; }

private:
    void addToRecentFiles(const QString& path);

    QString m_appName;
    CommandMap m_commands;
    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<RecentFileList> m_recentFiles;
    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    std::unique_ptr<MdiFrame> m_mainWindow;   // goes before the templates and their documents
};

} // namespace fw
