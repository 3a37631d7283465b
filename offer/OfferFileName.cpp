/*
 * Checks an offer number from the most specific rule to the most general and returns the message
 * for the first one broken, or an empty string.
 */
#include "OfferFileName.h"

QString OfferFileNameProblem(const QString& offerNumber)
{
    const auto refused = [&](const QString& why) {
        // Both values go into one arg call, so a "%2" inside the offer number is not taken for a
        // placeholder.
        return QStringLiteral("The offer number \"%1\" cannot name the offer file: %2. Change the offer number and try again.")
            .arg(offerNumber, why);
    };
    if (offerNumber.isEmpty())
        return QStringLiteral("There is no offer number to name the offer file. Enter an offer number and try again.");
    // Tested before the leading dot, which would also match but give a less fitting reason.
    if (offerNumber == QLatin1String(".") || offerNumber == QLatin1String(".."))
        return refused(QStringLiteral("it names a folder"));
    if (offerNumber.startsWith(QLatin1Char('.')))
        return refused(QStringLiteral("it starts with a dot, which would make hidden files that file browsers do not show"));
    for (const QChar c : offerNumber) {
        // Both separators are refused on every platform, so "12/A" and "12\A" fail alike.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return refused(QStringLiteral("it holds a folder separator (\"/\" or \"\\\")"));
        if (c.category() == QChar::Other_Control)
            return refused(QStringLiteral("it holds a control character"));
    }
    return QString();
}
