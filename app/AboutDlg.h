#pragma once
// The about box (dialog 100): the application title, the version text of the profile
// (Settings\Version) in label 1207 and a link to the maker's web site (1041).
#include "Dialog.h"

namespace fw {
class Profile;
}

class CAboutDlg : public fw::Dialog {
    Q_OBJECT
public:
    enum { IDD = 100, IDC_LINK = 1041, IDC_VERSION = 1207 };

    // Reads the version text from `profile` (no profile: no text).
    explicit CAboutDlg(const fw::Profile* profile, QWidget* parent = nullptr);
};
