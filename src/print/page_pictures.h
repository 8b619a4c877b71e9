#pragma once
// The page pictures of the picture exports: the whole sheet of a slot, its
// playing surface with the made-with footer, or its description, composed as
// the slot prints on a Letter page without margins, at screen resolution
// (96 dots an inch, about one pixel a sheet unit). No window is involved.
//
// The picture export calls WritePagePicture (or RunPagePicture, which also
// raises gBusy, shows the hourglass and tells the user of a failure).
#include "print/print_state.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace pf {

// The picture kind of a print request; PictureKind::None for every other request.
PictureKind PictureKindOf(const QString& request);

// The picture of `kind` for the drill sequence in `slot`; a null image when
// the slot has nothing of that kind (no playing surface, no description).
QImage ComposePagePicture(PictureKind kind, int16_t slot);

// The whole Letter page of the slot, composed as printed without margins, at
// `dpi` (the quick preview shows it).
QImage LetterPagePicture(int16_t slot, double dpi);

// The bitmap of the last page picture, TempImg.bmp in the scratch folder
// (what the extended picture export reads).
QString PagePictureScratchFile();

// Composes the picture, saves it as PagePictureScratchFile() and, for the
// kinds Drill, Rink and Description, also as `fileName` (format by its
// extension). False, with the reason in `error` in the user's language, when
// nothing composes or a file cannot be written; an error while composing is
// caught and reported the same way.
bool WritePagePicture(PictureKind kind, int16_t slot, const QString& fileName, QString* error = nullptr);

// WritePagePicture with gBusy raised and the hourglass shown for its time
// (both given back however it ends); a failure is shown in a message box.
bool RunPagePicture(PictureKind kind, int16_t slot, const QString& fileName);

}  // namespace pf
