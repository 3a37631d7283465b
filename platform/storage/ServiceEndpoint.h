#pragma once
// The address of a storage service: host, optional port and path, without a scheme (the
// client's HTTPS setting chooses it).
#include "StorageClient.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace fcs::storage {

struct ServiceEndpoint {
    QByteArray host;     // "127.0.0.1", "localhost", "[::1]", "acct.table.core.windows.net"
    QByteArray port;     // digits or empty
    QByteArray path;     // "" or "/devstoreaccount1" (no trailing "/")

    // "[scheme://]host[:port][/path]" with scheme http or https, a host of letters, digits,
    // dots and hyphens (or a bracketed IPv6 address), a path of unreserved characters and "/".
    static std::optional<ServiceEndpoint> parse(const QString& baseUrl);
    // The endpoint a client uses: the given base URL, or the account's standard endpoint.
    static std::optional<ServiceEndpoint> forClient(const QString& baseUrl, const QString& account,
                                                    StorageService service);

    QByteArray url(bool https) const;
    // 127.0.0.0/8, "localhost" or "[::1]".
    bool isLoopback() const;
};

} // namespace fcs::storage
