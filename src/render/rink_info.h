#pragma once
// The rink-information record of a slot: its options text (column 27) of
// key=value items each ended by "/", read into and written from SurfaceOptions,
// and the conversion of the forms older drills stored.
#include "render/slot_tables.h"

#include <QString>
#include <cstdint>

namespace pf {

struct SurfaceOptions {
    int16_t SmallRink = 0;
    int16_t RinkBandW = 0;
    int16_t ColorBack = 0;
    int16_t ShowBlue = 1;
    int16_t FullRightLeft = 1;
    float xReScale = 1.0f;
    int16_t CntrCircOff = 0;
    int16_t CenterLineOff = 0;
    int16_t RingetteLineOn = 0;
    int16_t RingetteFaceoff = 0;
    int16_t RingetteGoalCreast = 0;
    int16_t PlayingSurface = 1;
    int16_t LignesAntiJeu = 1;
    int16_t LignesAntiJeuDistanc = 1;
    int32_t LignesColor = 0;
    int32_t SurfaceColor = 0xFFFFFF;
};

// Columns of the record.
enum RinkInfoColumn : int { kRiLeft = 1, kRiTop = 2, kRiWidth = 3, kRiHeight = 4,
                            kRiPicture = 5, kRiRefWidth = 6, kRiRefHeight = 7,
                            kRiLeftGoalX = 8, kRiLeftGoalY = 9, kRiRightGoalX = 10,
                            kRiRightGoalY = 11, kRiLogoX = 12, kRiLogoY = 13,
                            kRiSurfaceCode = 16, kRiTemplSize = 20, kRiLogoState = 21,
                            kRiLogoSecret = 22, kRiOptions = 27 };

// True when column 27 holds an options text (not the older forms).
bool IsOptionsText(const QString& options);

// The record arguments are the slot's 31 strings (column 0 unused).
void GetRinkInfo(const QString* rinkInfo, SurfaceOptions& options);
void PutRinkInfo(QString* rinkInfo, const SurfaceOptions& options);
// Brings the record into its current form; curve lines lose their end symbol.
void InitRinkInfo(SlotTables slot);
// The value of one option (key with its "="), empty when absent or unclosed.
QString GetOneRinkInfo(const QString* rinkInfo, const QString& key);
void PutOneRinkInfo(QString* rinkInfo, const QString& key, const QString& value);
// 1 when the slot's surface is black and white, else 0.
int16_t GetRinkColor(const QString* rinkInfo);

// The slot's drawing scale, the "xReScale=" item read as a number.
float SlotReScale(const QString* rinkInfo);

}  // namespace pf
