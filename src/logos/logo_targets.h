#pragma once
// The three logo targets and what the logo manager does to them: which
// commands the displayed slot allows, applying a logo with its lock, and
// deleting one. Every apply and delete marks the drill or the practice as
// changed, so that the logo is not lost at the next close.
#include "logos/logo_lock.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace pf {

// The commands the displayed slot allows (the rest are always on).
struct LogoCommands {
    bool loadSurface = false, deleteSurface = false, applySurface = false, moveSurface = false;
    bool applyRight = false, loadRight = false, deleteRight = false;
    bool applyLeft = false, loadLeft = false, deleteLeft = false;
};

// Practice mode: the displayed section is the practice header.
bool LogoPracticeMode(int16_t slot);
LogoCommands AvailableLogoCommands(int16_t slot);
// Why the commands of a header side are off for the displayed slot (not the
// practice header, or a header with no logo area on that side), in the
// language in force; empty when a logo can go there.
QString WhyNoHeaderLogo(int16_t slot, LogoTarget side);
// The header area of a side exists when its x and y are both beyond 2.
bool HeaderAreaExists(LogoTarget side);
bool HeaderLogoPresent(LogoTarget side);
QImage HeaderLogoPicture(LogoTarget side);

// The slots an apply to the surface covers from `slot`: nine in drill
// editing, the drill's sequences in a practice.
int16_t CoveredSlotCount(int16_t slot);
// Puts the logo on the surface of the covered slots with the lock; a first
// logo is centred on the rink, a replacing one keeps the old position.
void ApplyLogoToSurface(const QImage& logo, const LockChoice& lock, int16_t slot);
// Lays the logo centred on white over the header area of the side.
void ApplyLogoToHeader(LogoTarget side, const QImage& logo, const LockChoice& lock);
// Other covered slots than `slot` that carry a logo.
int16_t OtherSlotsWithLogo(int16_t slot);
// Clears the surface logo of `slot`, and of the other covered slots when asked.
void DeleteSurfaceLogo(int16_t slot, bool wholeDrill);
void DeleteHeaderLogo(LogoTarget side);

}  // namespace pf
