#pragma once
// Where the program keeps its settings: the per-user profile of the application title under
// the registry key (design: an INI file, $XDG_CONFIG_HOME/DORMIKASTEL/VovEdez Sorvane.ini).
// The companion library reads its settings from the same profile.
inline constexpr char kProfileRegistryKey[] = "DORMIKASTEL";
inline constexpr char kProfileApplicationName[] = "VovEdez Sorvane";
