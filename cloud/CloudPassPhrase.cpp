/*
 * Chooses the pass phrase of the cloud configuration; a null profile and an empty setting both
 * lead to the built-in default.
 */
#include "CloudPassPhrase.h"

#include "Profile.h"

QByteArray CloudConfigPassPhrase(const fw::Profile* profile)
{
    if (profile) {
        const QString value = profile->GetProfileString(QStringLiteral("Settings"),
                                                        QStringLiteral("CloudConfigPassPhrase"));
        if (!value.isEmpty())
            return value.toLatin1();
    }
    return QByteArray(kDefaultCloudPassPhrase);
}
