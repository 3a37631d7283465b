#pragma once
// The per-user profile: an INI file under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config) + "/DORMIKASTEL/<application name>.ini".
// Section and value names ignore case, as the registry does ("Options" and "OPTIONS" are
// one section, "PDFPath" and "PdfPath" one value); the spelling seen first is kept in the
// file. Every write goes to the file at once, and changes only its own value there: what
// another writer (a second instance of the program) has put into the file since is kept.
// The file holds secrets: every write leaves it with mode 0600, and the folders made for it
// have mode 0700.
#include <QString>
#include <QStringList>
#include <vector>

namespace fw {

class Profile {
public:
    // The profile of the named application under the given registry key ("DORMIKASTEL").
    Profile(const QString& registryKey, const QString& appName);
    // A profile kept in the given file (tests, tools).
    explicit Profile(const QString& filePath);

    static QString defaultFilePath(const QString& registryKey, const QString& appName);
    const QString& filePath() const { return m_filePath; }

    QString GetProfileString(const QString& section, const QString& entry,
                             const QString& defaultValue = QString()) const;
    // The value read as a whole decimal number; missing or not a number: the default.
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    bool WriteProfileInt(const QString& section, const QString& entry, int value);
    // Removes one value; true when the file was written (or nothing had to change).
    bool RemoveProfileEntry(const QString& section, const QString& entry);

    bool HasEntry(const QString& section, const QString& entry) const;
    QStringList Sections() const;
    QStringList Entries(const QString& section) const;

    // Reads the file again (another program or object may have changed it).
    void Reload();

private:
    struct Entry {
        QString name;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    const Section* findSection(const QString& name) const;
    Section& sectionFor(const QString& name);
    const Entry* findEntry(const QString& section, const QString& entry) const;
    // Takes up what the file holds now, before one value of it is changed.
    void refreshBeforeWrite();
    bool save() const;

    QString m_filePath;
    std::vector<Section> m_sections;
};

} // namespace fw
