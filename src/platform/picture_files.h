#pragma once
// Picture files of the eight formats the program writes: BMP, JPEG, PNG, TIFF
// and WBMP through Qt's image writers (TIFF and WBMP from the image-formats
// plugins), GIF, PSD and PCX, which Qt does not write, through ImageMagick's
// Magick++; of these Qt reads all but PSD and PCX, which ImageMagick reads.
// The same encoder serves a file and a size estimate, so the estimate is the
// file's size.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace pf {

// The imaging control's format numbers.
enum class PictureFormat : int16_t { Bmp = 0, Gif = 1, Jpg = 2, Pcx = 3, Png = 4, Wbmp = 5, Psd = 6, Tif = 7 };

// The format a file extension names ("jpg", "jpeg", "tif", "tiff", "wbm",
// "wbmp"..., any letter case), or none.
std::optional<PictureFormat> FormatOfExtension(const QString& extension);
std::optional<PictureFormat> FormatOfPath(const QString& path);

// The picture encoded in the format; empty when the encoder failed.
QByteArray EncodePicture(const QImage& picture, PictureFormat format);
// Writes the picture in the format its extension names, whole or not at all
// (written beside and renamed over the old file). False on an unknown
// extension or a failed write.
bool WritePictureFile(const QString& path, const QImage& picture);
// Reads a picture file of any of the formats (and whatever else Qt reads); a
// null picture when it cannot be read, however many pictures were read before.
// A picture ImageMagick reads is held to 256 MB of pixels, as Qt holds its own.
QImage ReadPictureFile(const QString& path);
QImage DecodePicture(const QByteArray& data);

}  // namespace pf
