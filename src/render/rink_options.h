#pragma once
// The surface options of a slot (`RinkOptions`) and where they are kept: the
// options text of the slot's rink information (column 27), key=value items each
// ended by "/". The surface code reaches a slot's rink information through one
// link, which the drill store sets; until it does, a small table stands in.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pf {

struct RinkOptions {
    int16_t SmallRink = 1;        // 1 small surface
    int16_t RinkBandW = 0;        // non-zero black and white
    int16_t ColorBack = 0;        // non-zero coloured background
    int16_t ShowBlue = 1;
    int16_t FullRightLeft = 0;    // 1 full, 2 right half, 3 left half
    float xReScale = 1;
    int16_t CntrCircOff = 0;
    int16_t CenterLineOff = 0;
    int16_t RingetteLineOn = 0;
    int16_t RingetteFaceoff = 0;
    int16_t RingetteGoalCreast = 0;
    int16_t PlayingSurface = 1;   // 1 ice hockey, else rink hockey
    int16_t LignesAntiJeu = 0;
    int16_t LignesAntiJeuDistanc = 20;
    int32_t LignesColor = 0;
    int32_t SurfaceColor = 0xFFFFFF;

    bool operator==(const RinkOptions&) const = default;
};

// The range of the anti-play distance the surface options dialog offers.
constexpr int16_t kAntiPlayMin = 0;
constexpr int16_t kAntiPlayMax = 60;

// Reads the options text into `options` (missing keys take their defaults). A
// distance of the anti-play lines outside the dialog's range is brought into
// it. Answers false for a record of an older version (a non-zero number or a
// text shorter than 12 characters), whose options the caller derives from the
// older columns; `options` then holds the defaults.
bool ReadRinkOptionsText(const QString& text, RinkOptions& options);
// All sixteen fields as key, value and "/" items, in the order of the keys.
QString RinkOptionsText(const RinkOptions& options);

// The rink picture of a slot (rink-information columns 1 to 4), in pixels.
struct RinkBox {
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Width = 0;
    int16_t Height = 0;
};

// What the surface renderer needs of a slot.
struct SurfaceSource {
    RinkOptions Options;
    RinkBox Box;
};

// --- The link to the slots' rink information (columns 1 to 30, as text) ---
using RinkInfoReader = std::function<QString(int16_t slot, int16_t column)>;
using RinkInfoWriter = std::function<void(int16_t slot, int16_t column, const QString& text)>;
// By default the slots' own rink information in the drill store; tests may
// put a scratch drawing in its place (empty functions restore the store).
void SetRinkInfoLink(RinkInfoReader reader, RinkInfoWriter writer);
QString RinkInfoField(int16_t slot, int16_t column);
void SetRinkInfoField(int16_t slot, int16_t column, const QString& text);

// Fills the options of a slot from its rink information (column 27).
void GetRinkInfo(int16_t slot, RinkOptions& options);
// Writes the options back into column 27.
void PutRinkInfo(int16_t slot, const RinkOptions& options);
// Options and rink box of a slot, as DrawSurface takes them.
SurfaceSource SurfaceSourceOfSlot(int16_t slot);

}  // namespace pf
