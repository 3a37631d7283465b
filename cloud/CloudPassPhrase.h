#pragma once
// The pass phrase of the enciphered cloud configuration: a setting shared by the program and
// the companion library. The profile may hold it (Settings\CloudConfigPassPhrase); without
// it the phrase the existing files were written with applies. The program never writes it.
#include <QByteArray>

namespace fw {
class Profile;
}

inline constexpr char kDefaultCloudPassPhrase[] = "Tq7wRb2mZx5Lp8!Nc3vHs+Ye6Gu1Wk9Fo4Jd0Ei?";

// The pass phrase in use: the profile's value when it is there and not empty, else the
// default. The bytes are the value in the 8-bit character set of the original (Latin-1).
QByteArray CloudConfigPassPhrase(const fw::Profile* profile);
