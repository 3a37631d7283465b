#include "RecentFileList.h"

#include "Profile.h"

namespace fw {

namespace {
const QString kSection = QStringLiteral("Recent File List");
QString entryName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}
} // namespace

RecentFileList::RecentFileList(Profile& profile, int size) : m_profile(profile), m_size(size)
{
    for (int i = 0; i < m_size; ++i) {
        const QString path = m_profile.GetProfileString(kSection, entryName(i));
        if (!path.isEmpty() && !m_files.contains(path))
            m_files << path;
    }
}

void RecentFileList::Add(const QString& path)
{
    if (path.isEmpty() || m_size <= 0)
        return;
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > m_size)
        m_files.removeLast();
    save();
}

void RecentFileList::Remove(const QString& path)
{
    if (m_files.removeAll(path) > 0)
        save();
}

void RecentFileList::save()
{
    for (int i = 0; i < m_size; ++i) {
        if (i < m_files.size())
            m_profile.WriteProfileString(kSection, entryName(i), m_files[i]);
        else
            m_profile.RemoveProfileEntry(kSection, entryName(i));
    }
}

} // namespace fw
