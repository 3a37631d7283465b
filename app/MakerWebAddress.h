#pragma once
// The maker's web address: shown in the status bar, and behind the about box's link.
inline constexpr char kMakerWebAddress[] = "www.dormikastel.example";
