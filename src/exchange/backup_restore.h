#pragma once
// The restore command: the backup chosen in the restore list is put in place
// of the drill banks and practice plans it holds, after the user agreed to
// lose unsaved work; then everything is read again and the sheet shown anew.
namespace pf {

// Shows the restore list; restores the chosen backup archive, or adds the
// bank and writes the practices of an older text backup. A backup that
// cannot be restored is refused with its reason and changes nothing.
void RestoreBackup();

// The library read again after its files changed under the program: an empty
// drill store in work area 1, the catalogues, the last used bank (or the first
// with a name), the bank list, the practice index and the drill count.
void ReadLibraryAgain();
// After the library was read again: the practice in memory went with the
// store, and the sheet shows a new drill on the last drill template.
void ShowNewSheetAfterRead();

}  // namespace pf
