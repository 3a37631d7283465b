#include "GasMixture.h"

// The dialog is not built yet: its button stays disabled and the document is left as it is.
void RunGasMixtureDialog(CMIRANTUDoc&, QWidget*) {}
