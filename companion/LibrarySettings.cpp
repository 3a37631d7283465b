/*
 * Loads the settings from a profile and overwrites the secret ones in memory when the object is
 * destroyed.
 */
#include "LibrarySettings.h"

#include "CloudPassPhrase.h"
#include "Profile.h"

#include <cstring>

namespace {

void Wipe(QString& text)
{
    // The fill must come first: clear alone would give up the buffer with its characters still in
    // it.
    text.fill(QChar(0));
    text.clear();
}

} // namespace

LibrarySettings::~LibrarySettings()
{
    explicit_bzero(cloudPassPhrase.data(), std::size_t(cloudPassPhrase.size()));
    Wipe(messagesAccountKey);
    Wipe(offersAccountKey);
}

void LibrarySettings::Read(const fw::Profile* profile)
{
    // Set before the null check, so the pass phrase gets its value without a profile too; the
    // other members then stay as they were.
    cloudPassPhrase = CloudConfigPassPhrase(profile);
    if (!profile)
        return;
    const QString section = QString::fromLatin1(kLibrarySettingsSection);
    const auto text = [&](const char* name) { return profile->GetProfileString(section, QLatin1String(name)); };
    logOn = profile->GetProfileInt(section, QStringLiteral("LogOn"), 0) != 0;
    logUpload = profile->GetProfileInt(section, QStringLiteral("LogUpload"), 0) != 0;
    logBlobName = text("LogBlobName");
    messagesAccountName = text("MessagesAccountName");
    messagesAccountKey = text("MessagesAccountKey");
    offersAccountName = text("OffersAccountName");
    offersAccountKey = text("OffersAccountKey");
}
