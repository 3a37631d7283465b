// A program that links libBrumoKey.so through its public header alone (no Qt, nothing else
// of the library): InitC, then operations of the public cloud manager.
#include "BrumoKeyCloudManager.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main()
{
    char folder[] = "/tmp/brumokey-client-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        return 2;

    InitC(u"missing.cfg");
    BrumoKey::CloudManager& cloud = BrumoKey::CloudManager::Library();
    int failures = 0;
    if (cloud.GetApplicationNumber() != 148) {
        std::fprintf(stderr, "application number %d, not 148\n", cloud.GetApplicationNumber());
        ++failures;
    }
    if (cloud.UploadLog(u"client.log", u"missing.log") || cloud.LastError() != u"no Table") {
        std::fprintf(stderr, "UploadLog without the offers table must answer \"no Table\"\n");
        ++failures;
    }
    if (cloud.IsOffersTableFound()) {
        std::fprintf(stderr, "no configuration, yet the offers table is found\n");
        ++failures;
    }
    if (chdir("/") != 0 || rmdir(folder) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder);
    return failures == 0 ? 0 : 1;
}
