#pragma once
// The drill exports: the drills chosen in the drill export chooser or composed
// into a drill collection, read from their banks one by one, prepared in the
// exchange folder with category names in place of numbers and packed into one
// exchange file; or the same drills exported again as drill templates.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

// gExportSelection: row 0 holds the number of chosen drills (0 = nothing) and
// the number of special-section drills of a collection; row i the drill's row
// in its bank's drill list and the bank's number. It keeps its content after
// an export.
extern std::vector<std::array<int16_t, 2>> gExportSelection;
// A new selection of `count` drills, all rows zero.
void ResetExportSelection(int count);
int16_t ExportSelectionCount();

// What ExpDrill writes: the drills of gExportSelection as an exchange file of
// drills, or as a drill template named after the last drill's title, each
// drill without categories and title. An empty selection writes nothing.
enum class DrillExport { Selection, SelectionAsTemplate };
// A drill that cannot be read or prepared stops the export
// with a message naming it; a file that cannot be written is reported and no
// success beep sounds. The main window's bank is the current bank afterwards.
void ExpDrill(DrillExport what);
// The drill collection of that name and number composed in gExportSelection
// (N ordinary drills, then S special-section drills).
void ExpCollection(const QString& name, int16_t number);

}  // namespace pf
