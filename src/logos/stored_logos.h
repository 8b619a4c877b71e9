#pragma once
// The six stored logos of the logo manager: StoredLogo<n>.bmp in the program
// folder, n = 0 to 5. A slot is full when its file exists.
#include <QImage>
#include <QSize>
#include <QString>

namespace pf {

constexpr int kStoredLogoSlots = 6;

QString StoredLogoPath(int slot);
bool StoredLogoFull(int slot);
// The percentage that makes the picture's larger side the box's side (the
// width rule when wider than high, else the height rule).
double ThumbnailPercent(const QSize& picture, const QSize& box);
// The slot's picture at thumbnail size; null for an empty slot or a file that
// cannot be read as a picture.
QImage StoredLogoThumbnail(int slot, const QSize& box);
// Stores the logo as a bitmap, replacing the slot's picture; false when the
// program folder cannot be written.
bool StoreLogo(int slot, const QImage& logo);
void DeleteStoredLogo(int slot);

}  // namespace pf
