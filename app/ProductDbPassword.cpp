/*
 * Asks the profile on each call and keeps no copy of the answer.
 */
#include "ProductDbPassword.h"

#include "Profile.h"

QString ProductDbPassword(const fw::Profile& profile)
{
    // isEmpty() holds for a null QString too, so both take the default.
    const QString value = profile.GetProfileString(QStringLiteral("Settings"), QStringLiteral("ProductDbPassword"));
    return value.isEmpty() ? QString::fromLatin1(kDefaultProductDbPassword) : value;
}
