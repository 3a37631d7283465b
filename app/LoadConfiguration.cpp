#include "MirantuApp.h"

// The start-up configuration is not built yet: the program goes on.
bool CMIRANTUApp::LoadConfiguration()
{
    return true;
}
