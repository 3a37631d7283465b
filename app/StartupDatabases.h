#pragma once
// The four databases of the start-up, opened on their connection slots.
class CMIRANTUApp;

// Opens the product (slot 1), price (slot 6), project (slot 2) and language (slot 5)
// databases from the folders of the profile, and points m_pPriceDb at slot 6. Only the price
// database may fail. False when the program must stop: every message has been shown.
bool OpenStartupDatabases(CMIRANTUApp& app);
