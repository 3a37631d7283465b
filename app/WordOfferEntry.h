#pragma once
// The Word offer's part of a selection window's offer page: what it takes from the program
// (the product database, the profile's Word and PDF folders and the LibreOffice program of
// the application context).
#include "WordOfferPage.h"

class CMIRANTUApp;

WordOfferSettings WordOfferSettingsOf(CMIRANTUApp& app);
