/*
 * Keeps logos as numbered bitmap files, the file's existence being the only record that a slot is
 * full. Slot numbers are not checked here, so callers keep them in range.
 */
#include "logos/stored_logos.h"

#include "logos/picture_ops.h"
#include "platform/file_writes.h"
#include "platform/folders.h"
#include "platform/picture_files.h"

#include <QFile>

namespace pf {

QString StoredLogoPath(int slot) { return ProgramFolder() + "/StoredLogo" + QString::number(slot) + ".bmp"; }

bool StoredLogoFull(int slot) { return QFile::exists(StoredLogoPath(slot)); }

double ThumbnailPercent(const QSize& picture, const QSize& box) {
    if (picture.isEmpty()) return 100;
    // A 200 x 100 picture in a 50 x 40 box gives 25%; a 100 x 200 one gives 20%. Small pictures go
    // above 100% and are enlarged.
    if (picture.width() > picture.height()) return double(box.width()) / picture.width() * 100;
    return double(box.height()) / picture.height() * 100;
}

QImage StoredLogoThumbnail(int slot, const QSize& box) {
    const QImage picture = ReadPictureFile(StoredLogoPath(slot));
    if (picture.isNull()) return {};
    return ScaledPicture(picture, ThumbnailPercent(picture.size(), box));
}

bool StoreLogo(int slot, const QImage& logo) {
    // A logo never loaded is stored as the empty holder: one white pixel.
    QImage picture = logo;
    // Writing a file even for a null logo makes the slot count as full.
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    return WritePictureFile(StoredLogoPath(slot), picture);
}

void DeleteStoredLogo(int slot) { RemoveFile(StoredLogoPath(slot)); }

}  // namespace pf
