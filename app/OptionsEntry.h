#pragma once
// Options... (File menu of a selection window): the options dialog, run modally over
// `parent`. The dialog edits the folders, the user's and the company's data and the
// working and print languages in the profile.
class CMIRANTUApp;
class QWidget;

void RunOptionsDialog(CMIRANTUApp& app, QWidget* parent);
