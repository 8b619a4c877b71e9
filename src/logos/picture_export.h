#pragma once
// The picture export without its window: the formats and scales offered, the
// page pictures it starts from, and the shown picture (the source, scaled,
// turned and cut out) that is saved or measured. The size estimate encodes
// the shown picture with the very writer that saves it, so it is the file's
// size.
#include "platform/picture_files.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pf {

struct ExportFormat {
    const char* entry;  // "(*.jpg) JPEG"
    const char* extension;
    PictureFormat format;
};
constexpr int kExportFormatCount = 8;
const ExportFormat& ExportFormatAt(int index);
QStringList ExportFormatEntries();
QStringList ExportScaleEntries();  // "10%" .. "500%", 23 entries
constexpr int kScaleEntry100 = 9;

// The scale a text of the scale list names (its leading number, "%" ignored).
int ScaleOfText(const QString& text);
// What Enter leaves in the scale box: the whole number followed by "%", or
// "100%" outside 10 to 500.
QString ScaleTextOnEnter(const QString& text);
// Quarter turns, counter-clockwise angles: clockwise 0 -> 270 -> 180 -> 90.
int TurnedClockwise(int angle);
int TurnedCounterClockwise(int angle);

// The place of the shown picture in the 792 x 325 picture area at 25 pixels
// from the top (halves kept).
struct PicturePlace {
    double left = 0, top = 0, width = 0, height = 0;
};
PicturePlace PlaceOfPicture(int width, int height);

QString ImageSizeText(int16_t language, int width, int height);
QString NoFileSizeText(int16_t language);
// Two lines: the label and the kilobytes (bytes / 1000, halves to even) + "Kb".
QString FileSizeText(int16_t language, qint64 bytes);

// The page pictures: the whole sheet of the slot, its playing surface with the
// made-with footer, or its surface and description.
enum class PagePictureKind { Drill, Rink, Description };
QImage ExportPagePicture(PagePictureKind kind, int16_t slot);

// The picture the export window shows, saves and measures.
class ExportPicture {
public:
    // A new source: no cut-out, scale 100, angle 0.
    void SetSource(const QImage& page);
    void SetScale(int percent) { scale_ = percent; }
    void SetAngle(int degrees) { angle_ = degrees; }
    // Cuts the rectangle (or the ellipse inside it; the corners light grey)
    // out of the shown picture; the cut-out becomes the source at 100% and 0
    // degrees. False (nothing changed) for an empty selection.
    bool Crop(const QRect& selection, bool ellipse);
    QImage Shown() const;
    qint64 EncodedSize(PictureFormat format) const;
    bool Save(const QString& path) const;

    int Scale() const { return scale_; }
    int Angle() const { return angle_; }
    bool Cropped() const { return cropped_; }

private:
    QImage source_;
    int scale_ = 100, angle_ = 0;
    bool cropped_ = false;
};

}  // namespace pf
