#pragma once
// COptionsDlg (dialog 177, "Options"): the company and user data printed on offers, the
// folders of the shared databases and of the produced Excel, PDF and Word files, and the
// working and print languages, as the profile keeps them. The dialog reads them when it is
// made and writes them back on OK; Cancel writes nothing. It reloads nothing itself: the
// databases and language tables take the new values at the next start, every other reader
// when it next reads the profile.
//
//     COptionsDlg dlg(app.profile(), app.m_pLanguageDb, parent);
//     dlg.exec();
#include "Dialog.h"

#include <QString>

class CDAOCombo;
class CMdbConnection;
class QLineEdit;
class QToolButton;

namespace fw {
class Profile;
}

// The folders the dialog shows for output folders missing from the profile: the user's
// Documents folder + "\TARVESA\VOVEDEZ\" + "EXCEL\", "PDF\" or "WORD\". The Documents folder
// is made when it is missing; without one all three are empty.
struct OptionsFallbackFolders {
    QString excel;
    QString pdf;
    QString word;
};
OptionsFallbackFolders FindOptionsFallbackFolders();

// A folder as OK stores it: with a trailing "\" added when it has none. An empty folder
// stays empty ("\" alone would name the root folder).
QString FolderValueToStore(const QString& folder);

class COptionsDlg : public fw::Dialog {
    Q_OBJECT
public:
    enum {
        IDD = 177,
        IDC_COMPANY = 1021,
        IDC_USER_NAME = 1175,
        IDC_MAIL = 1002,
        IDC_PHONE = 1719,
        IDC_SHARED_FOLDER = 1018,
        IDC_EXCEL_FOLDER = 1023,
        IDC_PDF_FOLDER = 1025,
        IDC_WORD_FOLDER = 1026,
        IDC_OPEN_EXCEL_FOLDER = 1586,
        IDC_OPEN_PDF_FOLDER = 1585,
        IDC_OPEN_WORD_FOLDER = 1587,
        IDC_LANGUAGE = 1178,
        IDC_PRINT_LANGUAGE = 1176,
    };

    // Opens the dialog on `profile`. The language lists come from LINGUAGGI of
    // `languageDb` (null or not open: the lists stay empty, the stored names still show).
    COptionsDlg(fw::Profile& profile, CMdbConnection* languageDb, QWidget* parent = nullptr);

    // The folder-browse button beside folder edit `folderEditId`; null for other ids.
    QToolButton* browseButton(int folderEditId) const;

    // OK: writes the six option values, then the four folders.
    void accept() override;

private:
    void CreateControls();
    void SetTexts();
    void ReadProfile(const OptionsFallbackFolders& fallbacks);
    void FillLanguages(CMdbConnection* languageDb);
    // Asks for a folder for edit `folderEditId`, starting at its folder; a chosen one
    // replaces the edit's text.
    void BrowseFolder(int folderEditId);
    // Opens `folder` in the file browser (nothing happens for an empty one).
    static void OpenFolder(const QString& folder);

    QLineEdit* edit(int id) const;
    CDAOCombo* combo(int id) const;

    fw::Profile& m_profile;

    // The values read from the profile when the dialog opened.
    QString m_strSharedFolder;
    QString m_strExcelFolder;
    QString m_strPdfFolder;
    QString m_strWordFolder;
    QString m_strCompany;
    QString m_strUserName;
    QString m_strMail;
    QString m_strPhone;
    QString m_strLanguage;
    QString m_strPrintLanguage;
};
