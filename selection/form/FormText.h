#pragma once
// Texts of the selection's windows: the working-language text of an id, or the window's own
// (resource) text while no language table is loaded.
#include <QString>

QString FormText(int textId, const QString& resourceText);

class QWidget;

// Gives a label, button or group box the text of `textId` (its own text while no language
// table is loaded); other controls are left as they are.
void SetControlText(QWidget* control, int textId);
