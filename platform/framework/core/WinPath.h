#pragma once
// Paths as the profile and the program write them, the Windows way (".\ARCHIVI\",
// "word\testa.docx"), turned into native ones: back-slashes become slashes, a relative path
// starts from the program's installation folder (whatever folder the program was started
// from, as a Windows shortcut's "start in" folder did), and each component that does not
// exist under its exact name is looked up ignoring case ("Word" finds "word"). A trailing
// separator is kept, so a folder value can still have a file name appended to it.
#include <QString>

namespace fw {

// The native, absolute form of a Windows-style path.
QString NativePath(const QString& windowsPath);
// A folder value and a file name joined the way the program joins them (appended directly),
// then made native.
QString NativePath(const QString& windowsFolder, const QString& fileName);

// The folder relative paths start from: the folder of the program's executable, unless
// another was set.
QString InstallationFolder();
// Makes `folder` the start of relative paths; an empty text goes back to the folder of the
// executable. Tests stand a temporary folder in for the installation this way.
void SetInstallationFolder(const QString& folder);

} // namespace fw
