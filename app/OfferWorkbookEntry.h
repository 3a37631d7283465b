#pragma once
// The offer workbook (command 32875): the priced offer of `doc` written into a workbook from
// the template of the profile's report folder, then opened.
class CMIRANTUApp;
class CMIRANTUDoc;

void ExportOfferWorkbook(CMIRANTUApp& app, CMIRANTUDoc& doc);
