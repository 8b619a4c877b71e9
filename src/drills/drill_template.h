#pragma once
// Loading a drill template into a slot: as a new empty sheet on the template's
// layout, or as a transfer that keeps the drawing and the typed texts and moves
// them onto the template's rink. Templates of the formats before 2.14 are read
// by OpenOldDrillTempl.
#include "model/text_lines.h"

#include <QString>
#include <cstdint>

namespace pf {

constexpr int kStagingSlot = 94;  // holds the template's rink information while it is read

// templateFile is the file name in the templates folder, with its extension.
void OpenDrillTempl(int16_t slot, QString templateFile, int16_t transfer, int16_t redisplay);
// The rest of a template of the older form (after its three header lines).
void OpenOldDrillTempl(TextLines& in, int16_t transfer, int16_t slot);

}  // namespace pf
