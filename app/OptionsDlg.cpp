/*
 * Builds the options dialog from tables of labels and controls, fills it from the profile and
 * writes it back on OK. The constructor's steps depend on each other: controls are created first,
 * then relabelled, then given the profile values, and the language lists come last because they
 * select the names just read. Controls are found again by numeric id, browse buttons by an object
 * name made from their edit's id. The member strings keep the values as read, while accept takes
 * its values from the controls.
 */
#include "OptionsDlg.h"

#include "DAOCombo.h"
#include "DocumentFolders.h"
#include "FormText.h"
#include "MdbConnection.h"
#include "Profile.h"
#include "Services.h"
#include "TextIds.h"
#include "WinPath.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kPath = QStringLiteral("Path");
const QString kOptions = QStringLiteral("Options");

// A label of the dialog with the control it names.
struct LabelledControl {
    int labelId;
    // The text the control is created with; SetTexts later passes it to FormText along with
    // textId.
    const char* resourceText;
    int textId;
    int controlId;
};

// Table order is row order in the dialog: these four take rows 0 to 3, the folders 4 to 7, the
// open buttons share row 8 and the languages take 9 and 10.
const LabelledControl kEdits[] = {
    {1177, "Ditta", fcs::text::OptionsCompany, COptionsDlg::IDC_COMPANY},
    {1078, "Utente", fcs::text::OptionsUser, COptionsDlg::IDC_USER_NAME},
    {1079, "Indirizzo EMail", fcs::text::OptionsEmail, COptionsDlg::IDC_MAIL},
    {1718, "Telefono", fcs::text::OptionsPhone, COptionsDlg::IDC_PHONE},
};

// Each row also gets a browse button. The first folder, the shared databases, has no open-folder
// button.
const LabelledControl kFolders[] = {
    {1311, "Percorso archivi", fcs::text::OptionsDatabaseFolder, COptionsDlg::IDC_SHARED_FOLDER},
    {1310, "Percorso excel", fcs::text::OptionsExcelFolder, COptionsDlg::IDC_EXCEL_FOLDER},
    {1312, "Percorso export PDF", fcs::text::OptionsPdfFolder, COptionsDlg::IDC_PDF_FOLDER},
    {1313, "Percorso export DOCX", fcs::text::OptionsDocxFolder, COptionsDlg::IDC_WORD_FOLDER},
};

const LabelledControl kLanguages[] = {
    {1080, "Lingua di lavoro", fcs::text::OptionsWorkingLanguage, COptionsDlg::IDC_LANGUAGE},
    {1081, "Lingua di stampa", fcs::text::OptionsPrintLanguage, COptionsDlg::IDC_PRINT_LANGUAGE},
};

// The open-folder buttons (no label of their own: their id is their control).
const LabelledControl kOpenButtons[] = {
    {COptionsDlg::IDC_OPEN_EXCEL_FOLDER, "Open Excel report folder", fcs::text::OptionsOpenExcelFolder, 0},
    {COptionsDlg::IDC_OPEN_PDF_FOLDER, "Open PDF Export folder", fcs::text::OptionsOpenPdfFolder, 0},
    {COptionsDlg::IDC_OPEN_WORD_FOLDER, "Open DOCX Export folder", fcs::text::OptionsOpenDocxFolder, 0},
};

constexpr int kCancelTextId = fcs::text::OptionsCancel;
constexpr char kCancelResourceText[] = "Annulla";

// Object names of the browse buttons, found again by their folder edit.
QString browseButtonName(int folderEditId)
{
    return QStringLiteral("browse%1").arg(folderEditId);
}

} // namespace

// Only the Documents folder itself is created; the subfolders are just named. With Documents at
// C:\Docs the PDF folder becomes C:\Docs\TARVESA\VOVEDEZ\PDF\.
OptionsFallbackFolders FindOptionsFallbackFolders()
{
    const QString documents = UserDocumentsFolder();
    if (documents.isEmpty())
        return {};
    QDir().mkpath(documents);
    const QString base = documents + QStringLiteral("\\TARVESA\\VOVEDEZ\\");
    return {base + QStringLiteral("EXCEL\\"), base + QStringLiteral("PDF\\"), base + QStringLiteral("WORD\\")};
}

QString FolderValueToStore(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('\\');
}

COptionsDlg::COptionsDlg(fw::Profile& profile, CMdbConnection* languageDb, QWidget* parent)
    : fw::Dialog(IDD, parent), m_profile(profile)
{
    setWindowTitle(QStringLiteral("Options"));
    const OptionsFallbackFolders fallbacks = FindOptionsFallbackFolders();
    CreateControls();
    SetTexts();
    ReadProfile(fallbacks);
    FillLanguages(languageDb);
    edit(IDC_COMPANY)->setFocus();
}

void COptionsDlg::CreateControls()
{
    auto* fields = new QGridLayout;
    int row = 0;
    // Adds one grid row and moves on to the next. Without an extra widget the field spans columns
    // 1 and 2, so plain edits end level with the browse buttons.
    const auto addLabelled = [&](const LabelledControl& c, QWidget* field, QWidget* extra = nullptr) {
        auto* label = registerControl(c.labelId, new QLabel(QString::fromUtf8(c.resourceText), this));
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1, 1, extra ? 1 : 2);
        if (extra)
            fields->addWidget(extra, row, 2);
        ++row;
    };

    for (const LabelledControl& c : kEdits)
        addLabelled(c, registerControl(c.controlId, new QLineEdit(this)));
    for (const LabelledControl& c : kFolders) {
        auto* folder = registerControl(c.controlId, new QLineEdit(this));
        folder->setMinimumWidth(360);
        auto* browse = new QToolButton(this);
        browse->setText(QStringLiteral("..."));
        // The name is the only link from a folder edit to its button: edit 1023 gives
        // "browse1023", which browseButton looks up.
        browse->setObjectName(browseButtonName(c.controlId));
        const int id = c.controlId;
        connect(browse, &QToolButton::clicked, this, [this, id] { BrowseFolder(id); });
        addLabelled(c, folder, browse);
    }

    auto* openButtons = new QHBoxLayout;
    // Must stay in the order of kOpenButtons, since the loop pairs them by index. The members are
    // still empty here; the buttons keep pointers to them, so a click sees what ReadProfile filled
    // in later. A click therefore opens the folder as read from the profile, not text typed since.
    const QString* openFolders[] = {&m_strExcelFolder, &m_strPdfFolder, &m_strWordFolder};
    for (int i = 0; i < 3; ++i) {
        const LabelledControl& c = kOpenButtons[i];
        auto* button = registerControl(c.labelId, new QPushButton(QString::fromUtf8(c.resourceText), this));
        // Push buttons in a QDialog are auto-default, so a focused one would take Enter away from
        // OK.
        button->setAutoDefault(false);
        const QString* folder = openFolders[i];
        connect(button, &QPushButton::clicked, this, [folder] { OpenFolder(*folder); });
        openButtons->addWidget(button);
    }
    fields->addLayout(openButtons, row++, 0, 1, 3);

    for (const LabelledControl& c : kLanguages) {
        auto* language = registerControl(c.controlId, new CDAOCombo(this));
        language->setEditable(true);
        // Text typed into the combo can be stored as a language, but Enter doesn't add it to the
        // list.
        language->setInsertPolicy(QComboBox::NoInsert);
        addLabelled(c, language);
    }

    // Ids 1 and 2 are OK and Cancel. SetTexts finds Cancel by its 2; OK keeps its fixed text.
    auto* ok = registerControl(1, new QPushButton(QStringLiteral("OK"), this));
    ok->setDefault(true);
    auto* cancel = registerControl(2, new QPushButton(QString::fromUtf8(kCancelResourceText), this));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &COptionsDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

// Needs the controls from CreateControls, because each lookup is used without a null check. The
// current text of a control goes to FormText as its second argument.
void COptionsDlg::SetTexts()
{
    const auto relabel = [this](const LabelledControl& c) {
        auto* label = qobject_cast<QLabel*>(control(c.labelId));
        label->setText(FormText(c.textId, label->text()));
    };
    for (const LabelledControl& c : kEdits)
        relabel(c);
    for (const LabelledControl& c : kFolders)
        relabel(c);
    for (const LabelledControl& c : kLanguages)
        relabel(c);
    for (const LabelledControl& c : kOpenButtons) {
        auto* button = qobject_cast<QPushButton*>(control(c.labelId));
        button->setText(FormText(c.textId, button->text()));
    }
    auto* cancel = qobject_cast<QPushButton*>(control(2));
    cancel->setText(FormText(kCancelTextId, cancel->text()));

    // Runs after the relabelling, because the names are built from the final label texts:
    // "Percorso export PDF" gives "Percorso export PDF ...".
    for (const LabelledControl& c : kFolders) {
        auto* browse = browseButton(c.controlId);
        const QString name = qobject_cast<QLabel*>(control(c.labelId))->text() + QStringLiteral(" ...");
        browse->setAccessibleName(name);
        browse->setToolTip(name);
    }
}

// Reads everything into the members first, then shows it. The three output folders default to the
// fallbacks, the shared folder to .\ARCHIVI\, and the option values have no default of their own.
// The keys must match those in accept, or a saved value would not come back.
void COptionsDlg::ReadProfile(const OptionsFallbackFolders& fallbacks)
{
    m_strSharedFolder = m_profile.GetProfileString(kPath, QStringLiteral("SharedMDBPath"), QStringLiteral(".\\ARCHIVI\\"));
    m_strExcelFolder = m_profile.GetProfileString(kPath, QStringLiteral("ReportPath"), fallbacks.excel);
    m_strPdfFolder = m_profile.GetProfileString(kPath, QStringLiteral("PdfPath"), fallbacks.pdf);
    m_strWordFolder = m_profile.GetProfileString(kPath, QStringLiteral("RTFPath"), fallbacks.word);
    m_strCompany = m_profile.GetProfileString(kOptions, QStringLiteral("Ditta"));
    m_strUserName = m_profile.GetProfileString(kOptions, QStringLiteral("UserName"));
    m_strMail = m_profile.GetProfileString(kOptions, QStringLiteral("Mail"));
    m_strPhone = m_profile.GetProfileString(kOptions, QStringLiteral("Tel"));
    m_strLanguage = m_profile.GetProfileString(kOptions, QStringLiteral("Language"));
    m_strPrintLanguage = m_profile.GetProfileString(kOptions, QStringLiteral("StampaLang"));

    edit(IDC_SHARED_FOLDER)->setText(m_strSharedFolder);
    edit(IDC_EXCEL_FOLDER)->setText(m_strExcelFolder);
    edit(IDC_PDF_FOLDER)->setText(m_strPdfFolder);
    edit(IDC_WORD_FOLDER)->setText(m_strWordFolder);
    edit(IDC_COMPANY)->setText(m_strCompany);
    edit(IDC_USER_NAME)->setText(m_strUserName);
    edit(IDC_MAIL)->setText(m_strMail);
    edit(IDC_PHONE)->setText(m_strPhone);
    combo(IDC_LANGUAGE)->setEditText(m_strLanguage);
    combo(IDC_PRINT_LANGUAGE)->setEditText(m_strPrintLanguage);
}

// Both combos are filled from the same query and differ only in the stored name they select.
// ReadProfile must have run before, as that name comes from its members.
void COptionsDlg::FillLanguages(CMdbConnection* languageDb)
{
    const std::pair<int, const QString*> languages[] = {{IDC_LANGUAGE, &m_strLanguage},
                                                        {IDC_PRINT_LANGUAGE, &m_strPrintLanguage}};
    for (const auto& [id, stored] : languages) {
        CDAOCombo* list = combo(id);
        list->clear();
        if (languageDb && languageDb->IsOpen()) {
            list->SetConnection(*languageDb, 0, 1);
            if (list->SetQuery(QStringLiteral("SELECT * FROM LINGUAGGI"), CDAOCombo::QuerySql))
                list->Fill();
        }
        // Stands outside the connection test, so that the stored name is applied even when the
        // list stayed empty.
        list->SelectByText(*stored);
    }
}

// Takes the texts straight from the controls, so edits that were never browsed or picked from a
// list count too. Folders pass through FolderValueToStore; the option values are stored exactly as
// typed.
void COptionsDlg::accept()
{
    m_profile.WriteProfileString(kOptions, QStringLiteral("Ditta"), edit(IDC_COMPANY)->text());
    m_profile.WriteProfileString(kOptions, QStringLiteral("Mail"), edit(IDC_MAIL)->text());
    m_profile.WriteProfileString(kOptions, QStringLiteral("Tel"), edit(IDC_PHONE)->text());
    m_profile.WriteProfileString(kOptions, QStringLiteral("UserName"), edit(IDC_USER_NAME)->text());
    m_profile.WriteProfileString(kOptions, QStringLiteral("Language"), combo(IDC_LANGUAGE)->currentText());
    m_profile.WriteProfileString(kOptions, QStringLiteral("StampaLang"), combo(IDC_PRINT_LANGUAGE)->currentText());

    m_profile.WriteProfileString(kPath, QStringLiteral("SharedMDBPath"), FolderValueToStore(edit(IDC_SHARED_FOLDER)->text()));
    m_profile.WriteProfileString(kPath, QStringLiteral("ReportPath"), FolderValueToStore(edit(IDC_EXCEL_FOLDER)->text()));
    m_profile.WriteProfileString(kPath, QStringLiteral("PdfPath"), FolderValueToStore(edit(IDC_PDF_FOLDER)->text()));
    m_profile.WriteProfileString(kPath, QStringLiteral("RTFPath"), FolderValueToStore(edit(IDC_WORD_FOLDER)->text()));

    // Closes the dialog with the accepted result, after the last value is written.
    fw::Dialog::accept();
}

// Searching direct children is enough because CreateControls makes the browse buttons with the
// dialog as their parent.
QToolButton* COptionsDlg::browseButton(int folderEditId) const
{
    return findChild<QToolButton*>(browseButtonName(folderEditId), Qt::FindDirectChildrenOnly);
}

void COptionsDlg::BrowseFolder(int folderEditId)
{
    QLineEdit* folder = edit(folderEditId);
    const QString start = fw::NativePath(folder->text());
    // The chooser's title is the folder's label as shown, so it follows the language of the
    // dialog. It stays empty for an id that isn't in kFolders.
    QString title;
    for (const LabelledControl& c : kFolders)
        if (c.controlId == folderEditId)
            title = qobject_cast<QLabel*>(control(c.labelId))->text();
    const QString chosen = fw::services().fileDialogs().getExistingFolder(title, start);
    // An empty result means no folder was chosen, and the edit keeps its text. A chosen folder
    // reaches the profile only through OK.
    if (!chosen.isEmpty())
        folder->setText(chosen);
}

// Static because the button's handler carries the folder itself and needs nothing else from the
// dialog.
void COptionsDlg::OpenFolder(const QString& folder)
{
    if (!folder.isEmpty())
        fw::services().fileOpener().open(fw::NativePath(folder));
}

// The cast gives null when the id belongs to another kind of control. Callers use the result
// directly, so they must pass the id of a line edit.
QLineEdit* COptionsDlg::edit(int id) const
{
    return qobject_cast<QLineEdit*>(control(id));
}

// The same rule holds here: only the two language ids name a CDAOCombo.
CDAOCombo* COptionsDlg::combo(int id) const
{
    return qobject_cast<CDAOCombo*>(control(id));
}
