/*
 * Turns a base URL, or an account name when no URL is given, into host, port and path, puts a URL
 * together from them and tells whether the host is this computer. A scheme in the text is accepted
 * but dropped, since the caller of url() chooses it.
 */
#include "ServiceEndpoint.h"

#include <QRegularExpression>

namespace fcs::storage {

std::optional<ServiceEndpoint> ServiceEndpoint::parse(const QString& baseUrl)
{
    static const QRegularExpression form(QStringLiteral(
        "^(?:(?:https?)://)?"
        "([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])"
        "(?::([0-9]{1,5}))?"
        "((?:/[A-Za-z0-9._~-]+)*)/?$"), QRegularExpression::CaseInsensitiveOption);
    const auto match = form.match(baseUrl.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    ServiceEndpoint endpoint;
    endpoint.host = match.captured(1).toLatin1();
    endpoint.port = match.captured(2).toLatin1();
    endpoint.path = match.captured(3).toLatin1();
    // The pattern lets through up to five digits, so 0 and 65536 to 99999 are turned away here.
    if (!endpoint.port.isEmpty() && (endpoint.port.toInt() < 1 || endpoint.port.toInt() > 65535))
        return std::nullopt;
    return endpoint;
}

std::optional<ServiceEndpoint> ServiceEndpoint::forClient(const QString& baseUrl, const QString& account,
                                                          StorageService service)
{
    // A base URL that does not parse gives nullopt; the account's standard host is not tried
    // instead.
    if (!baseUrl.isEmpty())
        return parse(baseUrl);
    if (account.isEmpty())
        return std::nullopt;
    ServiceEndpoint endpoint;
    endpoint.host = account.toLatin1()
        + (service == StorageService::Table ? ".table.core.windows.net" : ".blob.core.windows.net");
    return endpoint;
}

QByteArray ServiceEndpoint::url(bool https) const
{
    return QByteArray(https ? "https://" : "http://") + host + (port.isEmpty() ? "" : ":" + port) + path;
}

bool ServiceEndpoint::isLoopback() const
{
    if (host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    // The last group must be 1 and those before it zero or empty, as in "[::1]" or
    // "[0:0:0:0:0:0:0:1]".
    static const QRegularExpression ipv6Loopback(QStringLiteral("^\\[(?:0{0,4}:){2,7}0{0,3}1\\]$"));
    if (ipv6Loopback.match(QString::fromLatin1(host)).hasMatch())
        return true;
    const QList<QByteArray> parts = host.split('.');
    if (parts.size() != 4 || parts[0] != "127")
        return false;
    // A name such as "127.0.0.example" has four parts too, so each must read as a number from 0 to
    // 255.
    for (const QByteArray& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || part.isEmpty() || part.size() > 3 || value < 0 || value > 255)
            return false;
    }
    return true;
}

} // namespace fcs::storage
