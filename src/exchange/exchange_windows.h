#pragma once
// The windows of the exports and backups, as the commands open them. Each
// lives in a file of its own (*_form.cpp); this header names only what opens
// them, so that the procedures calling them stay free of window code.
#include "practice/practice_choice.h"

#include <QString>

namespace pf {

// ExportExerc, the drill export chooser: modeless, owned by the main window.
void ShowExportExerc();
// Backup, the backup dialog: modal.
void ShowBackup();
// RestoreForm, the list of backups of a folder: modal. Answers the full path of
// the backup chosen, "" when none was.
QString ShowRestoreForm();
// The practice list in its export mode: modal. Answers the chosen practice's
// index row (0 none) and whether the text-format button closed it.
PracticeChoice ShowPracticeExportList();

}  // namespace pf
