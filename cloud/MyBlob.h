#pragma once
// MyBlob: the cloud manager's blob client, as the storage client gives it.
#include "BlobClient.h"

class MyBlob : public fcs::storage::BlobClient {
public:
    MyBlob() = default;
};
