/*
 * Runs a modal dialog that works through a pointer to the caller's document.
 */
#include "GasMixture.h"

#include "CGasPropertyTab.h"

void RunGasMixtureDialog(CMIRANTUDoc& doc, QWidget* parent)
{
    CGasPropertyTab dlg(parent);
    dlg.m_pDoc = &doc;
    dlg.exec();
}
