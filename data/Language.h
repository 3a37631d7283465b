#pragma once
// CLanguage: the text table of one language, a text found by its numeric id (IDDESCR).
//
// The table is named after the language (a name from the user's profile). It is opened only
// when the language database holds a table (or view) of that name, and the name never becomes
// SQL text. The text is the table's third column (index 2). A table is sought on its primary
// key (IDDESCR); a view is searched with "IDDESCR = <id>".
#include <QString>
#include <memory>

class CMdbConnection;
class CMdbRecordset;

class CLanguage {
public:
    CLanguage();
    virtual ~CLanguage();
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;

    // Opens the table `languageName` of the open connection. False (nothing changed) when
    // the connection is not open; false and not loaded when the table does not open.
    bool Load(const QString& languageName, CMdbConnection& connection);

    // The text of `id`: " " when not loaded; "" when the id is missing, or its text is NULL
    // or 20000 characters or longer. `out` gets the text when found, otherwise " ".
    QString GetText(int id, QString& out);
    QString GetText(int id);

    // Closes and deletes the recordset: not loaded, no name. Must come before the connection
    // the table was loaded on closes.
    void Unload();

    bool IsLoaded() const { return m_loaded; }
    // The language of the last successful load.
    const QString& GetName() const { return m_name; }

    // The longest text the table gives (the original binding held 19999 characters).
    static constexpr int kMaxTextLength = 19999;

private:
    std::unique_ptr<CMdbRecordset> m_recordset;
    const CMdbConnection* m_recordsetConnection = nullptr;
    bool m_loaded = false;
    bool m_seekable = false;
    QString m_name;
};

// The working-language table that the controls read (the database-filled combo boxes take
// their item texts from it). Its owner, the application context, names it here while it is
// alive; a table that is destroyed while named stops being named.
void SetWorkingLanguage(CLanguage* table);
// The text of `id` in the working language; " " while no table is named, as a table that is
// not loaded gives.
QString WorkingLanguageText(int id);
// True when a working-language table is named and loaded (forms keep their own texts until then).
bool IsWorkingLanguageLoaded();

// The print-language table, the language of the offers the program writes; named by its
// owner like the working language.
void SetPrintLanguage(CLanguage* table);
// The text of `id` for an offer: in the print language when its table is loaded, otherwise
// in the working language.
QString PrintLanguageText(int id);
