#pragma once
// Carrying a drawing to another playing surface or scale, and preparing a
// slot that was just loaded (rink defaults, logo).
#include "render/slot_tables.h"

#include <cstdint>
#include <functional>

namespace pf {

// Pixel width and height of a slot's logo picture (the logo list's item).
using LogoSizeFn = std::function<void(int16_t& width, int16_t& height)>;

// Moves the drawing of the slot from the old surface code to the new one:
// full size to a half shifts and drops, a half back to full size shifts, one
// half to the other mirrors. Only columns 8 and 10 of oldRinkInfo are read.
void ConvertRinkInfo(SlotTables slot, int16_t oldCode, int16_t newCode, const QString* oldRinkInfo,
                     float oldScale, float rinkScale, const LogoSizeFn& logoSize);

// What a rescale moves besides the drawing: the goal positions of the rink
// information, the logo.
struct RescaleAlso {
    bool goals = false;
    bool logo = false;
};
// Scales every line, free-hand stroke and object of the slot, and what `also` names.
void RescaleRinkStuff(SlotTables slot, float xFactor, float yFactor, RescaleAlso also, float logoSizeFactor,
                      const LogoSizeFn& logoSize);

// Repairs the record of a loaded drill, rescales it to its own scale and,
// when the user asks for it, applies the stored surface options. The rink
// scale and rescale factor the layout and redraw use are set.
void ApplyRinkDefaults(SlotTables slot, float& rinkScale, float& rescaleFactor,
                       const LogoSizeFn& logoSize);

// Gives the slot the logo state of the source slot with the logo's corner at
// the middle of the rink (the picture itself is copied by the logo list).
void ApplyRinkLogo(SlotTables slot, SlotTables source);

// The store's scaling services for one record of the slot.
void ScaleStraightLine(LineRow& line, float xFactor, float yFactor);
void ScaleFreeLine(QString& pointText, float xFactor, float yFactor);
void ScaleObjectPosition(ObjectRecord& object, float xFactor, float yFactor);
void ScaleRinkInfoGoals(QString* rinkInfo, float xFactor, float yFactor);

}  // namespace pf
