#include "Profile.h"

#include "IniFormat.h"
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <sys/stat.h>

namespace fw {

namespace {
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

QString Profile::defaultFilePath(const QString& registryKey, const QString& appName)
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QLatin1Char('/') + registryKey + QLatin1Char('/') + appName + QStringLiteral(".ini");
}

Profile::Profile(const QString& registryKey, const QString& appName)
    : Profile(defaultFilePath(registryKey, appName))
{
}

Profile::Profile(const QString& filePath) : m_filePath(filePath)
{
    Reload();
}

void Profile::Reload()
{
    m_sections.clear();
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    Section* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = &sectionFor(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed();
        const QString value = ini::decodeValue(line.mid(eq + 1).trimmed());
        auto it = std::find_if(current->entries.begin(), current->entries.end(),
                               [&](const Entry& e) { return sameName(e.name, name); });
        if (it == current->entries.end())
            current->entries.push_back({name, value});
        else
            it->value = value;   // the later line wins, as a later write would
    }
}

const Profile::Section* Profile::findSection(const QString& name) const
{
    auto it = std::find_if(m_sections.begin(), m_sections.end(),
                           [&](const Section& s) { return sameName(s.name, name); });
    return it == m_sections.end() ? nullptr : &*it;
}

Profile::Section& Profile::sectionFor(const QString& name)
{
    if (const Section* s = findSection(name))
        return const_cast<Section&>(*s);
    m_sections.push_back({name, {}});
    return m_sections.back();
}

const Profile::Entry* Profile::findEntry(const QString& section, const QString& entry) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    auto it = std::find_if(s->entries.begin(), s->entries.end(),
                           [&](const Entry& e) { return sameName(e.name, entry); });
    return it == s->entries.end() ? nullptr : &*it;
}

bool Profile::HasEntry(const QString& section, const QString& entry) const
{
    return findEntry(section, entry) != nullptr;
}

QString Profile::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const Entry* e = findEntry(section, entry);
    return e ? e->value : defaultValue;
}

int Profile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    const Entry* e = findEntry(section, entry);
    if (!e)
        return defaultValue;
    bool ok = false;
    const int v = e->value.trimmed().toInt(&ok, 10);
    return ok ? v : defaultValue;
}

bool Profile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    if (section.isEmpty() || entry.isEmpty() || entry.contains(QLatin1Char('='))
        || entry.contains(QLatin1Char('\n')) || section.contains(QLatin1Char('\n')))
        return false;
    refreshBeforeWrite();
    Section& s = sectionFor(section);
    auto it = std::find_if(s.entries.begin(), s.entries.end(),
                           [&](const Entry& e) { return sameName(e.name, entry); });
    if (it == s.entries.end())
        s.entries.push_back({entry, value});
    else
        it->value = value;
    return save();
}

bool Profile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return WriteProfileString(section, entry, QString::number(value));
}

bool Profile::RemoveProfileEntry(const QString& section, const QString& entry)
{
    refreshBeforeWrite();
    const Section* found = findSection(section);
    if (!found)
        return true;
    Section& s = const_cast<Section&>(*found);
    const auto before = s.entries.size();
    std::erase_if(s.entries, [&](const Entry& e) { return sameName(e.name, entry); });
    return s.entries.size() == before || save();
}

QStringList Profile::Sections() const
{
    QStringList names;
    for (const Section& s : m_sections)
        names << s.name;
    return names;
}

QStringList Profile::Entries(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            names << e.name;
    return names;
}

void Profile::refreshBeforeWrite()
{
    // A file that is there but cannot be read leaves the values as they were read last.
    QFile file(m_filePath);
    if (!file.exists() || file.open(QIODevice::ReadOnly))
        Reload();
}

bool Profile::save() const
{
    // The profile holds secrets (pass phrase, passwords, account keys): its folder, when made
    // here, and the file itself are the user's alone. A file that was readable by others is
    // narrowed by this write.
    MakePrivateFolder(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || ::fchmod(file.handle(), 0600) != 0)
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    for (const Section& s : m_sections) {
        out << '[' << s.name << "]\n";
        for (const Entry& e : s.entries)
            out << e.name << '=' << ini::encodeValue(e.value) << '\n';
        out << '\n';
    }
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

} // namespace fw
