#pragma once
// The gas-mixture density dialog of a selection: computes the density of a mixture into
// the document. Run by the input form's mixture button (which the form keeps disabled).
class CMIRANTUDoc;
class QWidget;

void RunGasMixtureDialog(CMIRANTUDoc& doc, QWidget* parent);
