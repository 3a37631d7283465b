#pragma once
// A request of a storage client before signing.
#include "SharedKeySigner.h"

#include <QByteArray>

namespace fcs::storage {

struct StorageRequest {
    QByteArray method;
    QByteArray path;          // below the service URL, percent-encoded, starting with "/"
    HeaderList query;         // decoded (name, value); encoded by the client
    HeaderList headers;       // besides date, version and authorisation
    QByteArray body;
    bool hasBody = false;
};

} // namespace fcs::storage
