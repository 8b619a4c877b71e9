/*
 * Prepares a page picture for export: composing it, scaling, turning and cropping it, placing it
 * in the preview and writing it out. ExportPicture keeps a source picture with a scale and an
 * angle, and Shown derives from them the picture that is cropped, measured and saved. SetSource
 * must come first, since the other steps work on the source it stores. The free functions supply
 * the list entries and the size texts and hold no state.
 */
#include "logos/picture_export.h"

#include "logos/picture_ops.h"
#include "model/number_text.h"
#include "print/page_pictures.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr ExportFormat kFormats[kExportFormatCount] = {
    {"(*.jpg) JPEG", "jpg", PictureFormat::Jpg},     {"(*.bmp) Bitmap", "bmp", PictureFormat::Bmp},
    {"(*.gif) Compuserve Gif", "gif", PictureFormat::Gif}, {"(*.psd) Adobe Photoshop", "psd", PictureFormat::Psd},
    {"(*.wbm) Wireless bitmap", "wbm", PictureFormat::Wbmp}, {"(*.pcx) PCX", "pcx", PictureFormat::Pcx},
    {"(*.png) PNG", "png", PictureFormat::Png},      {"(*.tif) TIFF", "tif", PictureFormat::Tif},
};

constexpr int kScales[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120,
                           130, 140, 150, 160, 170, 180, 200, 250, 300, 400, 500};

constexpr QRgb kLightGrey = 0xFFE0E0E0;

}  // namespace

// An index below 0, such as a list without a selection, gives the first format, and one past the
// end gives the last.
const ExportFormat& ExportFormatAt(int index) { return kFormats[std::clamp(index, 0, kExportFormatCount - 1)]; }

QStringList ExportFormatEntries() {
    QStringList out;
    for (const ExportFormat& f : kFormats) out << f.entry;
    return out;
}

QStringList ExportScaleEntries() {
    QStringList out;
    for (int s : kScales) out << QString::number(s) + "%";
    return out;
}

int ScaleOfText(const QString& text) { return RoundHalfEven(ReadNumber(text)); }

QString ScaleTextOnEnter(const QString& text) {
    const int value = ScaleOfText(text);
    // A typed value need not be in the list: 137 becomes "137%", while 5 or 600 falls back to
    // "100%".
    return value < 10 || value > 500 ? QStringLiteral("100%") : QString::number(value) + "%";
}

// Angles stay within 0, 90, 180 and 270 and grow counterclockwise: a clockwise turn goes from 0 to
// 270, then 180, 90 and back to 0.
int TurnedClockwise(int angle) { return angle == 0 ? 270 : angle - 90; }
int TurnedCounterClockwise(int angle) { return angle + 90 > 270 ? 0 : angle + 90; }

// The preview area is 325 high and starts at 25. A 400 x 100 picture gets top (325 - 100) / 2 + 25
// = 137.5 and left (792 - 400) / 2 = 196.
PicturePlace PlaceOfPicture(int width, int height) {
    PicturePlace p;
    const bool tall = height > 325;
    if (tall) {
        p.top = 25;
        p.height = 325;
    } else {
        p.top = (325 - height) / 2.0 + 25;
        p.height = height;
    }
    if (width > 790) {
        p.left = 1;
        p.width = 795;
    } else {
        p.left = (792 - width) / 2.0;
        // Left is worked out from the bare width, so the 20 added for a tall picture extends the
        // place to the right only.
        p.width = width + (tall ? 20 : 0);
    }
    return p;
}

QString ImageSizeText(int16_t language, int width, int height) {
    if (language == 1)
        return QString::fromUtf8("Image affichée grandeur réelle.  Largeur: %1, Hauteur: %2  (en pixels)").arg(width).arg(height);
    return QString("Image is shown actual size.  Width: %1, Height: %2  (in pixels)").arg(width).arg(height);
}

QString NoFileSizeText(int16_t language) {
    return language == 1 ? QStringLiteral("Taille du fichier: ") : QStringLiteral("File size: ");
}

QString FileSizeText(int16_t language, qint64 bytes) {
    // A Kb is 1000 bytes here: 2600 bytes show as 3Kb, and a file of 400 bytes as 0Kb.
    return NoFileSizeText(language) + "\n" + QString::number(RoundHalfEven(bytes / 1000.0)) + "Kb";
}

// The print module's page pictures; an error while composing gives no picture.
QImage ExportPagePicture(PagePictureKind kind, int16_t slot) {
    const PictureKind asked = kind == PagePictureKind::Drill  ? PictureKind::DrillPro
                              : kind == PagePictureKind::Rink ? PictureKind::RinkPro
                                                              : PictureKind::Description;
    try {
        return ComposePagePicture(asked, slot);
    } catch (const std::exception&) {
        // Callers get a null image and must test for it; the reason for the failure is dropped.
        return {};
    }
}

void ExportPicture::SetSource(const QImage& page) {
    source_ = page;
    cropped_ = false;
    scale_ = 100;
    angle_ = 0;
}

bool ExportPicture::Crop(const QRect& selection, bool ellipse) {
    // The selection is in the coordinates of the scaled and turned picture, so the cut must be
    // taken from that one and not from the source.
    const QImage shown = Shown();
    const QImage cut = ellipse ? CroppedToEllipse(shown, selection, kLightGrey) : CroppedToRectangle(shown, selection);
    // Tested before any member changes, so a refused selection leaves the picture as it was.
    // Normalizing allows for a selection dragged up or to the left, whose raw size is negative.
    if (cut.isNull() || selection.normalized().width() < 2 || selection.normalized().height() < 2) return false;
    source_ = cut;
    cropped_ = true;
    // The cut already contains the scale and the turn; keeping them would apply both a second time
    // in Shown.
    scale_ = 100;
    angle_ = 0;
    return true;
}

// Computed from the source at each call, so going from 50 to 200 percent loses no detail to the
// smaller step.
QImage ExportPicture::Shown() const { return RotatedPicture(ScaledPicture(source_, scale_), angle_); }

// The size is found by encoding the whole picture in memory, so a call costs about as much as a
// save.
qint64 ExportPicture::EncodedSize(PictureFormat format) const { return EncodePicture(Shown(), format).size(); }

bool ExportPicture::Save(const QString& path) const { return WritePictureFile(path, Shown()); }

}  // namespace pf
