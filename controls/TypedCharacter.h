#pragma once
// The character a key press types, as the edit controls filter it: keys that only move,
// confirm or leave (arrows, Enter, Tab, Escape, Delete, function keys) type nothing.
#include <QChar>
#include <optional>

class QKeyEvent;

namespace controls {

std::optional<QChar> TypedCharacter(const QKeyEvent* event);

constexpr char16_t kBackspace = 8;

} // namespace controls
