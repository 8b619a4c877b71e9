#pragma once
// Stand-in for the conversion of the single-file banks of version 3 until the
// drill banks are built: reads the old bank and writes its drills as the drill
// files of a new bank, with their category names. A bank that cannot be read
// whole converts nothing.
#include <QString>
#include <cstdint>

namespace pf {

// The version-3 bank file of the program folder.
QString HDFilePath();

// sourceMode 0: HD.tth of the program folder; 1: a file the user picks. True
// when a new bank was written.
bool ConvertDBtoV4(int16_t sourceMode, int16_t convertDrills, int16_t convertPractices);

}  // namespace pf
