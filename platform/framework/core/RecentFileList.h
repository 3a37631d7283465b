#pragma once
// The list of the most recently used files, newest first, kept in the profile under
// "Recent File List" as File1, File2, ...
#include <QStringList>

namespace fw {

class Profile;

class RecentFileList {
public:
    RecentFileList(Profile& profile, int size);

    const QStringList& files() const { return m_files; }
    int size() const { return m_size; }
    // Puts the file first (once), drops the oldest beyond the size, writes the profile.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void save();

    Profile& m_profile;
    int m_size;
    QStringList m_files;
};

} // namespace fw
