// The options dialog on a temporary profile and the sample language database: what it
// shows when it opens, what OK stores, that Cancel stores nothing, and its folder buttons.
#include "DAOCombo.h"
#include "Language.h"
#include "MdbConnection.h"
#include "MessageTexts.h"
#include "OptionsDlg.h"
#include "Profile.h"
#include "QtPrinters.h"
#include "RecordingServices.h"
#include "SqliteFixture.h"
#include "TempWorkspace.h"
#include "WinPath.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace fcs::test;

namespace {

class OptionsDialog : public ::testing::Test {
protected:
    // The checks here are EXPECT because the fatal ASSERT macros cannot be used in a constructor.
    // A failed load is therefore reported, but the test body still runs.
    OptionsDialog()
    {
        EXPECT_TRUE(languageDb.Open(QStringLiteral(FCS_SAMPLE_ARCHIVI "/language.mdb")));
        EXPECT_TRUE(english.Load(QStringLiteral("English"), languageDb));
        SetWorkingLanguage(&english);
    }
    ~OptionsDialog() override
    {
        // The dialog goes first, while the profile, database and language table it was opened with
        // still exist. The global working language is cleared before the table is unloaded, so it
        // never points at an unloaded table.
        dialog.reset();
        SetWorkingLanguage(nullptr);
        english.Unload();
    }

    // A second call builds the new dialog before the old one is destroyed, and a reference from an
    // earlier call is then dangling. Tests that loop call this once per round.
    COptionsDlg& open(CMdbConnection* db)
    {
        dialog = std::make_unique<COptionsDlg>(profile, db);
        return *dialog;
    }
    COptionsDlg& open() { return open(&languageDb); }

    // The profile object is constructed before the file is written, so it has to be reloaded to
    // see the new content. Call this before open(), because the dialog fills its fields while it
    // is being constructed.
    void writeProfile(const QByteArray& ini)
    {
        workspace.writeFile(".config/DORMIKASTEL/VovEdez Sorvane.ini", ini);
        profile.Reload();
    }
    // A file that cannot be opened gives the same empty result as an empty file, so a comparison
    // means something only after writeProfile().
    QByteArray profileBytes() const
    {
        QFile file(profilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Finds the kind of control by trying each widget class in turn, so fields, lists, labels and
    // buttons can be checked through one call. For an editable list the result is the text in its
    // edit field, whether or not it matches an item.
    QString text(int id) const
    {
        QWidget* w = dialog->control(id);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        // The failure must be recorded here: the null string returned next compares equal to "",
        // so a check for an empty field would otherwise pass for a missing control.
        ADD_FAILURE() << "no control " << id;
        return QString();
    }
    // The id must belong to a line edit, as the cast is not checked. The two language lists are
    // set through combo() instead.
    void setText(int id, const QString& value) { qobject_cast<QLineEdit*>(dialog->control(id))->setText(value); }
    CDAOCombo* combo(int id) const { return qobject_cast<CDAOCombo*>(dialog->control(id)); }
    void click(int id) { qobject_cast<QAbstractButton*>(dialog->control(id))->click(); }
    // Gives each entry as text=key in list order, for example "English=2", so one comparison
    // covers the names, the keys and the order.
    QStringList items(int id) const
    {
        QStringList list;
        for (int i = 0; i < combo(id)->count(); ++i)
            list << QStringLiteral("%1=%2").arg(combo(id)->itemText(i)).arg(combo(id)->GetItemData(i));
        return list;
    }

    // The order of these members matters: profilePath is built from workspace, and profile from
    // profilePath. Destruction runs in reverse, so the workspace outlives everything that uses its
    // files.
    TempWorkspace workspace;
    ScopedRecordingServices services;
    const QString profilePath = workspace.filePath(".config/DORMIKASTEL/VovEdez Sorvane.ini");
    fw::Profile profile{profilePath};
    CMdbConnection languageDb;
    CLanguage english;
    std::unique_ptr<COptionsDlg> dialog;
};

// Two entries are chosen for their effect: PDFPath differs in case from the PdfPath that the tests
// ask for, and StampaLang names a language missing from the sample list, while Language names one
// that is in it.
const QByteArray kStoredProfile = "[Path]\r\n"
                                  "SharedMDBPath=\\\\server\\fcs\\\r\n"
                                  "ReportPath=C:\\Out\\Excel\\\r\n"
                                  "PDFPath=C:\\Out\\Pdf\\\r\n"
                                  "RTFPath=C:\\Out\\Word\\\r\n"
                                  "[Options]\r\n"
                                  "Ditta=Rossi Impianti\r\n"
                                  "UserName=Anna\r\n"
                                  "Mail=anna@rossi.example\r\n"
                                  "Tel=+39 02 555 0101\r\n"
                                  "Language=English\r\n"
                                  "StampaLang=Deutsch\r\n";

} // namespace

TEST_F(OptionsDialog, EmptyProfileShowsTheFallbackFoldersAndWritesNothing)
{
    open();
    // The expected text mixes separators: the workspace part keeps its own form and the rest is
    // appended with backslashes. It is compared as plain text, exactly as the field shows it.
    const QString base = workspace.filePath("Documents") + "\\TARVESA\\VOVEDEZ\\";
    EXPECT_EQ(text(COptionsDlg::IDC_SHARED_FOLDER), ".\\ARCHIVI\\");
    EXPECT_EQ(text(COptionsDlg::IDC_EXCEL_FOLDER), base + "EXCEL\\");
    EXPECT_EQ(text(COptionsDlg::IDC_PDF_FOLDER), base + "PDF\\");
    EXPECT_EQ(text(COptionsDlg::IDC_WORD_FOLDER), base + "WORD\\");
    for (int id : {COptionsDlg::IDC_COMPANY, COptionsDlg::IDC_USER_NAME, COptionsDlg::IDC_MAIL, COptionsDlg::IDC_PHONE,
                   COptionsDlg::IDC_LANGUAGE, COptionsDlg::IDC_PRINT_LANGUAGE})
        EXPECT_EQ(text(id), "") << id;
    EXPECT_TRUE(QFileInfo(workspace.filePath("Documents")).isDir());   // made when missing
    // Opening creates the documents folder itself but nothing below it; the fallback folders are
    // only proposed in the fields.
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath("Documents/TARVESA")));

    // Both lists hold the languages of LINGUAGGI, each with its key.
    EXPECT_EQ(items(COptionsDlg::IDC_LANGUAGE), QStringList({"Italiano=1", "English=2"}));
    EXPECT_EQ(items(COptionsDlg::IDC_PRINT_LANGUAGE), QStringList({"Italiano=1", "English=2"}));
    EXPECT_TRUE(combo(COptionsDlg::IDC_LANGUAGE)->isEditable());

    // No profile was written in this test, so a file found here could only have come from opening
    // the dialog.
    EXPECT_FALSE(QFileInfo::exists(profilePath));
    EXPECT_TRUE(services.messages->shown.empty()) << messageTexts(*services.messages).join('|').toStdString();
}

TEST_F(OptionsDialog, LabelsAndButtonsTakeTheWorkingLanguageTexts)
{
    open();
    // Labels and buttons share one table because text() handles both. Ids 1 and 2 are the usual
    // Windows ids of OK and Cancel, which the other tests click to close the dialog.
    const std::pair<int, const char*> texts[] = {
        {1177, "Company"},          {1078, "User"},
        {1079, "E-mail address"},   {1718, "Phone"},
        {1311, "Database folder"},  {1310, "Excel folder"},
        {1312, "PDF export folder"}, {1313, "DOCX export folder"},
        {1586, "Open Excel report folder"}, {1585, "Open PDF export folder"},
        {1587, "Open DOCX export folder"},  {1080, "Working language"},
        {1081, "Print language"},   {2, "Cancel"},
        {1, "OK"},
    };
    for (const auto& [id, expected] : texts)
        EXPECT_EQ(text(id), expected) << id;
    // Each field is named by its label for screen readers; the browse buttons too.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->control(1310))->buddy(), dialog->control(COptionsDlg::IDC_EXCEL_FOLDER));
    EXPECT_EQ(dialog->browseButton(COptionsDlg::IDC_EXCEL_FOLDER)->accessibleName(), "Excel folder ...");
}

TEST_F(OptionsDialog, WithoutALanguageTableTheResourceTextsStay)
{
    // The fixture has already set English, so it is taken away before open(), which is when the
    // controls get their texts. The database is still passed, so only the text table is absent.
    SetWorkingLanguage(nullptr);
    open();
    EXPECT_EQ(text(1177), "Ditta");
    // The capital E in "Export" tells the two sources apart: the English table has "Open DOCX
    // export folder" for the same id.
    EXPECT_EQ(text(1587), "Open DOCX Export folder");
    EXPECT_EQ(text(2), "Annulla");
}

TEST_F(OptionsDialog, StoredValuesFillEveryField)
{
    writeProfile(kStoredProfile);
    open();
    EXPECT_EQ(text(COptionsDlg::IDC_SHARED_FOLDER), "\\\\server\\fcs\\");
    EXPECT_EQ(text(COptionsDlg::IDC_EXCEL_FOLDER), "C:\\Out\\Excel\\");
    EXPECT_EQ(text(COptionsDlg::IDC_PDF_FOLDER), "C:\\Out\\Pdf\\");   // PDFPath and PdfPath are one value
    EXPECT_EQ(text(COptionsDlg::IDC_WORD_FOLDER), "C:\\Out\\Word\\");
    EXPECT_EQ(text(COptionsDlg::IDC_COMPANY), "Rossi Impianti");
    EXPECT_EQ(text(COptionsDlg::IDC_USER_NAME), "Anna");
    EXPECT_EQ(text(COptionsDlg::IDC_MAIL), "anna@rossi.example");
    EXPECT_EQ(text(COptionsDlg::IDC_PHONE), "+39 02 555 0101");
    // A listed language is selected; one that is not is shown as typed.
    EXPECT_EQ(combo(COptionsDlg::IDC_LANGUAGE)->currentIndex(), 1);
    // English is the second item, index 1, and its key is 2. The index and the key are different
    // numbers and must not be swapped.
    EXPECT_EQ(combo(COptionsDlg::IDC_LANGUAGE)->GetSelectedData(), 2);
    EXPECT_EQ(text(COptionsDlg::IDC_LANGUAGE), "English");
    EXPECT_EQ(text(COptionsDlg::IDC_PRINT_LANGUAGE), "Deutsch");
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath("Documents/TARVESA")));
}

TEST_F(OptionsDialog, OkStoresTheFoldersWithATrailingBackslash)
{
    // The rule looks at the last character only: "C:\Data" gains a backslash and "C:\Data\" is
    // left alone. A path with forward slashes gets a backslash too, so "/srv/fcs/out" is stored as
    // "/srv/fcs/out\".
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"C:\\Data", "C:\\Data\\"},
        {"C:\\Data\\", "C:\\Data\\"},
        {"/srv/fcs/out", "/srv/fcs/out\\"},
        {"", ""},   // stays empty: "\" would be the root folder
    };
    // Each field with the entry it is stored under. PdfPath is asked for although the file spells
    // it PDFPath, which also checks that names are matched without regard to case.
    const std::pair<int, const char*> folders[] = {{COptionsDlg::IDC_SHARED_FOLDER, "SharedMDBPath"},
                                                   {COptionsDlg::IDC_EXCEL_FOLDER, "ReportPath"},
                                                   {COptionsDlg::IDC_PDF_FOLDER, "PdfPath"},
                                                   {COptionsDlg::IDC_WORD_FOLDER, "RTFPath"}};
    for (const Case& c : cases) {
        // Every round starts again from the full profile, so a value left by the round before
        // cannot satisfy a check.
        writeProfile(kStoredProfile);
        open();
        for (const auto& [id, entry] : folders)
            setText(id, c.typed);
        click(1);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // A new Profile object reads the file again, so the checks see what reached the disk and
        // not what the fixture's own profile holds in memory.
        const fw::Profile stored(profilePath);
        // The default "missing" keeps an absent entry apart from one stored as empty, which the
        // last case depends on.
        for (const auto& [id, entry] : folders)
            EXPECT_EQ(stored.GetProfileString("Path", entry, "missing"), c.stored) << c.typed << " in " << entry;
        // The value keeps its one entry, under the spelling the file had.
        EXPECT_EQ(stored.Entries("Path"), QStringList({"SharedMDBPath", "ReportPath", "PDFPath", "RTFPath"}));
    }
}

TEST_F(OptionsDialog, OkStoresTheOptionsAndTheLanguagesAsTyped)
{
    // The two languages are varied independently, by choosing an item or by typing. In the second
    // case "Deutsch" is typed and not in the list, yet is stored as it stands, while "#0" stores
    // the name of the first item, "Italiano".
    struct Case {
        const char* working;   // typed, or "#n" to choose item n
        const char* print;
        const char* storedWorking;
        const char* storedPrint;
    };
    const Case cases[] = {
        {"#0", "#1", "Italiano", "English"},
        {"Deutsch", "#0", "Deutsch", "Italiano"},
        {"English", "", "English", ""},
    };
    for (const Case& c : cases) {
        writeProfile(kStoredProfile);
        open();
        setText(COptionsDlg::IDC_COMPANY, "Bianchi Clima");
        setText(COptionsDlg::IDC_USER_NAME, "Marco");
        setText(COptionsDlg::IDC_MAIL, "marco@bianchi.example");
        setText(COptionsDlg::IDC_PHONE, "011 4040");
        for (const auto& [id, value] : {std::pair{COptionsDlg::IDC_LANGUAGE, c.working},
                                        std::pair{COptionsDlg::IDC_PRINT_LANGUAGE, c.print}}) {
            const QString v = QString::fromUtf8(value);
            // "#1" loses its first character and becomes index 1, which selects English. Other
            // text, the empty string included, goes straight into the edit field.
            if (v.startsWith('#'))
                combo(id)->setCurrentIndex(v.mid(1).toInt());
            else
                combo(id)->setEditText(v);
        }
        click(1);
        const fw::Profile stored(profilePath);
        EXPECT_EQ(stored.GetProfileString("Options", "Language"), c.storedWorking);
        EXPECT_EQ(stored.GetProfileString("Options", "StampaLang"), c.storedPrint);
        EXPECT_EQ(stored.GetProfileString("Options", "Ditta"), "Bianchi Clima");
        EXPECT_EQ(stored.GetProfileString("Options", "UserName"), "Marco");
        EXPECT_EQ(stored.GetProfileString("Options", "Mail"), "marco@bianchi.example");
        EXPECT_EQ(stored.GetProfileString("Options", "Tel"), "011 4040");
    }
}

TEST_F(OptionsDialog, CancelLeavesTheProfileFileAsItWas)
{
    writeProfile(kStoredProfile);
    // Taken before open(), so a write during opening would show up as well. Comparing bytes is
    // stricter than comparing values, since it also covers line ends, spelling and the order of
    // the entries.
    const QByteArray before = profileBytes();
    open();
    // A text field, a folder and a language are all changed, so that each kind of value has an
    // edit that Cancel must drop.
    setText(COptionsDlg::IDC_COMPANY, "Altra Ditta");
    setText(COptionsDlg::IDC_EXCEL_FOLDER, "C:\\Elsewhere");
    combo(COptionsDlg::IDC_LANGUAGE)->setCurrentIndex(0);
    click(2);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(profileBytes(), before);
}

TEST_F(OptionsDialog, BrowseButtonsAskForAFolderFromTheOneShown)
{
    writeProfile(kStoredProfile);
    open();
    // Typed but not stored: the folder request has to start from this text and not from the
    // "C:\Out\Excel\" of the profile.
    setText(COptionsDlg::IDC_EXCEL_FOLDER, ".\\PRINT\\");
    // Only one answer is queued. The first request takes it, and the second, for the Word folder,
    // finds none and counts as cancelled.
    services.dialogs->answers = {"/srv/reports"};
    dialog->browseButton(COptionsDlg::IDC_EXCEL_FOLDER)->click();
    EXPECT_EQ(text(COptionsDlg::IDC_EXCEL_FOLDER), "/srv/reports");
    EXPECT_EQ(services.dialogs->asked, QStringList({"Excel folder"}));
    // The relative ".\PRINT\" is resolved against the workspace and passed with forward slashes,
    // ending in "/".
    EXPECT_EQ(services.dialogs->foldersStartedIn, QStringList({workspace.filePath("PRINT") + "/"}));

    // Cancelled: the folder stays.
    dialog->browseButton(COptionsDlg::IDC_WORD_FOLDER)->click();
    EXPECT_EQ(text(COptionsDlg::IDC_WORD_FOLDER), "C:\\Out\\Word\\");
    EXPECT_EQ(services.dialogs->asked.size(), 2);

    // The chosen folder is shown just as it was returned, "/srv/reports"; the closing backslash is
    // added only when OK stores it.
    click(1);
    EXPECT_EQ(fw::Profile(profilePath).GetProfileString("Path", "ReportPath"), "/srv/reports\\");
}

TEST_F(OptionsDialog, OpenFolderButtonsOpenTheFoldersReadAtOpening)
{
    writeProfile("[Path]\r\nReportPath=.\\out\\xls\\\r\nPdfPath=/srv/pdf\\\r\nRTFPath=.\\out\\doc\\\r\n");
    open();
    // These edits must have no effect on the open buttons, which use the folders read when the
    // dialog was constructed.
    setText(COptionsDlg::IDC_EXCEL_FOLDER, "/edited/xls");
    setText(COptionsDlg::IDC_PDF_FOLDER, "/edited/pdf");
    setText(COptionsDlg::IDC_WORD_FOLDER, "/edited/doc");
    // The order of the clicks differs from that of the edits above, so a button tied to the wrong
    // folder would put the list below out of order.
    click(COptionsDlg::IDC_OPEN_PDF_FOLDER);
    click(COptionsDlg::IDC_OPEN_EXCEL_FOLDER);
    click(COptionsDlg::IDC_OPEN_WORD_FOLDER);
    // Stored paths are converted before they are opened: "/srv/pdf\" becomes "/srv/pdf/", and
    // ".\out\xls\" becomes the out/xls/ folder inside the workspace.
    EXPECT_EQ(services.opener->opened,
              QStringList({"/srv/pdf/", workspace.filePath("out/xls/"), workspace.filePath("out/doc/")}));
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(OptionsDialog, OpensWhenTheLanguageListCannotBeRead)
{
    writeProfile(kStoredProfile);
    // This database opens and has a text table for English, but no LINGUAGGI table to fill the
    // lists from.
    CMdbConnection noList;
    ASSERT_TRUE(noList.Open(CreateSqliteDatabase(workspace.filePath("language.mdb"),
                                                 "CREATE TABLE English (IDDESCR INTEGER PRIMARY KEY, C TEXT, T TEXT);")));
    // The null connection comes last for a reason: the dialog is a fixture member and outlives the
    // local noList, so the one left at the end must not refer to it. The cast gives both list
    // elements the same type, which the loop needs.
    for (CMdbConnection* db : {&noList, static_cast<CMdbConnection*>(nullptr)}) {
        services.messages->shown.clear();
        open(db);
        EXPECT_EQ(combo(COptionsDlg::IDC_LANGUAGE)->count(), 0);
        EXPECT_EQ(text(COptionsDlg::IDC_LANGUAGE), "English");
        EXPECT_EQ(text(COptionsDlg::IDC_PRINT_LANGUAGE), "Deutsch");
        EXPECT_EQ(text(COptionsDlg::IDC_COMPANY), "Rossi Impianti");
        // OK stores the text of the list's edit field, so the language in the profile survives
        // even when there are no items to select.
        click(1);
        EXPECT_EQ(fw::Profile(profilePath).GetProfileString("Options", "Language"), "English");
    }
}
