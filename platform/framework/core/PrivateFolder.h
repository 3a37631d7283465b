#pragma once
// Folders for files that hold the user's secrets (the profile, key files): what is made is
// private to its owner.
#include <QString>

namespace fw {

// Makes `folder` and each missing folder above it with mode 0700 (less the umask); folders
// that exist keep their modes. True when the folder exists at the end.
bool MakePrivateFolder(const QString& folder);

} // namespace fw
