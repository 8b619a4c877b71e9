#pragma once
// The life of a practice plan as a document: a new untitled practice from a
// template, opening a saved one from the practice list, saving under its
// title or a new one, deleting saved practices, and showing the title.
#include <QString>
#include <cstdint>

namespace pf {

// A new, untitled practice made from the practice template (the name may be
// replaced by the template opener when the template is missing).
void NewPracticeSheet(QString templateName);
// What a load that failed leaves: a new untitled practice from the last
// template used (an empty one when that template fails as well).
void NewPracticeAfterFailedLoad();
void OuvrirPractice();
// Opens the practice of that row of the practice index on the sheet, as the
// practice list's Open does: its first section shown, unchanged unless it
// was laid out anew as it was read.
void OpenListedPractice(int16_t row);
// The title prompt: result 1 save under `title` (new, or agreed to overwrite),
// 2 cancelled or empty (`title` unchanged).
void PractSaveAs(QString& title, int16_t& result);
// Saves the practice: askTitle is Save As (title prompt first), else under the
// present title.
void PractSavePracticeAs(bool askTitle);
void PractShowTitle();
void DeletePractice();

}  // namespace pf
