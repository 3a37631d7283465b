#pragma once
// The version values written into the profile at every start.
#include <QString>

inline const QString kVersionText = QStringLiteral("Rel. 1.0.5.2 01-07-2019");
inline const QString kExeVersion = QStringLiteral("1.0.0.0");
inline const QString kDbVersion = QStringLiteral("1.0.0.0");
inline const QString kRelease = QStringLiteral("1");
inline constexpr int kVersionNumber = 100;
