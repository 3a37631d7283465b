#pragma once
// The password of the product database: a setting of the program. The profile may hold it
// (Settings\ProductDbPassword); without it the password the catalogue was issued with
// applies. The program never writes it, shows it or logs it.
#include <QString>

namespace fw {
class Profile;
}

inline constexpr char kDefaultProductDbPassword[] = "prulo4K9&W";

// The password in use: the profile's value when it is there and not empty, else the default.
QString ProductDbPassword(const fw::Profile& profile);
