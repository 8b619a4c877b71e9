#pragma once
// The drill store's slots as the renderers and the rink-information record
// see them, and the record's procedures by slot number.
#include "render/rink_convert.h"
#include "render/rink_info.h"
#include "render/slot_tables.h"

#include <QString>
#include <array>
#include <cstdint>

namespace pf {

// The tables of a store slot (0 to 121; another number is error 9).
SlotTables StoreSlot(int16_t slot);

void GetRinkInfo(int16_t slot, SurfaceOptions& options);
void PutRinkInfo(int16_t slot, const SurfaceOptions& options);
void InitRinkInfo(int16_t slot);
QString GetOneRinkInfo(int16_t slot, const QString& key);
void PutOneRinkInfo(int16_t slot, const QString& key, const QString& value);
int16_t GetRinkColor(int16_t slot);

// The surface conversion and the rescaling of a store slot, the logo measured
// from the slot's own logo picture. The height ratio is not used.
void ConvertRinkInfo(int16_t slot, int16_t previousKind, int16_t newKind,
                     const std::array<QString, 31>& previousItems, float previousScale, float heightRatio);
void RescaleRinkStuff(int16_t slot, float xFactor, float yFactor, RescaleAlso also, float logoSizeFactor);

}  // namespace pf
