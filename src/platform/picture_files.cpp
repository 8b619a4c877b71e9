#include "platform/picture_files.h"

#include "platform/file_save.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <mutex>

#include <Magick++.h>

namespace pf {

namespace {

// The pixels go to and from ImageMagick in the byte order of 32-bit pixels here.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

// Files larger than this are not pictures a coach loads as a logo.
constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;

// ImageMagick takes only what Qt has no reader or writer for (PSD and PCX
// read, GIF, PSD and PCX written), each through the one coder named for it,
// with the pixels handed over raw. A coder of a library that Qt's plugins use
// as well would set that library's handlers for the whole process: the TIFF
// coder sets libtiff's error handler, which Qt's next damaged TIFF would call
// outside ImageMagick, ending the program.
void StartMagick() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::width(30000);
        Magick::ResourceLimits::height(30000);
    });
}

// What ImageMagick's pixels may take. A file being read gets the memory Qt's
// readers allow a picture and no disk, so that a hostile header takes neither
// the machine's memory nor its disk; a picture of the program's being written
// may spill onto the disk, within bounds.
enum class MagickWork { ReadFile, WritePicture };

void LimitMagick(MagickWork work) {
    StartMagick();
    constexpr Magick::MagickSizeType kMemory = 256ULL * 1024 * 1024;
    Magick::ResourceLimits::memory(kMemory);
    Magick::ResourceLimits::map(work == MagickWork::ReadFile ? 0 : 2 * kMemory);
    Magick::ResourceLimits::disk(work == MagickWork::ReadFile ? 0 : 4 * kMemory);
}

const char* QtWriterFormat(PictureFormat f) {
    switch (f) {
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Jpg: return "JPEG";
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Tif: return "TIFF";
    case PictureFormat::Wbmp: return "WBMP";
    default: return nullptr;
    }
}

const char* MagickFormat(PictureFormat f) {
    switch (f) {
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Psd: return "PSD";
    case PictureFormat::Pcx: return "PCX";
    default: return nullptr;
    }
}

// A damaged file's header may give a picture a resolution that no writer
// takes (nil or negative): such a picture is written at a new picture's.
QImage WithWritableResolution(const QImage& picture) {
    if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0) return picture;
    const QImage fresh(1, 1, QImage::Format_RGB32);
    QImage written = picture;
    written.setDotsPerMeterX(fresh.dotsPerMeterX());
    written.setDotsPerMeterY(fresh.dotsPerMeterY());
    return written;
}

QByteArray QtEncode(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "JPEG") == 0) writer.setQuality(90);
    if (qstrcmp(format, "TIFF") == 0) writer.setCompression(1);  // LZW, as a picture program writes it
    return writer.write(WithWritableResolution(picture)) ? bytes : QByteArray();
}

QByteArray MagickEncode(const QImage& picture, const char* format) {
    LimitMagick(MagickWork::WritePicture);
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    try {
        // Blue, green, red and a padding byte: 32-bit pixels as they lie in memory.
        Magick::Image image(size_t(pixels.width()), size_t(pixels.height()), "BGRP", Magick::CharPixel,
                            pixels.constBits());
        image.magick(format);
        Magick::Blob out;
        image.write(&out);
        return QByteArray(static_cast<const char*>(out.data()), qsizetype(out.length()));
    } catch (const std::exception&) {
        return {};
    }
}

// The ImageMagick coder of a picture Qt has no reader for, told by its
// signature: "PSD" or "PCX" (a 10, then a version of 0 or 2 to 5), or nullptr.
const char* MagickReaderOf(const QByteArray& data) {
    if (data.startsWith("8BPS")) return "PSD";
    if (data.size() > 1 && data[0] == 10 && (data[1] == 0 || (data[1] >= 2 && data[1] <= 5))) return "PCX";
    return nullptr;
}

QImage MagickDecode(const QByteArray& data, const char* coder) {
    LimitMagick(MagickWork::ReadFile);
    try {
        Magick::Image image;
        image.quiet(true);   // a warning leaves the picture read
        image.magick(coder);
        image.subRange(1);   // the merged picture of a PSD, not its layers
        image.read(Magick::Blob(data.constData(), size_t(data.size())));
        if (image.colorSpace() != Magick::sRGBColorspace) image.colorSpace(Magick::sRGBColorspace);
        QImage out(int(image.columns()), int(image.rows()),
                   image.matte() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (out.isNull()) return {};
        image.write(0, 0, image.columns(), image.rows(), "BGRA", Magick::CharPixel, out.bits());
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::optional<PictureFormat> FormatOfExtension(const QString& extension) {
    const QString e = extension.trimmed().toLower();
    if (e == "bmp") return PictureFormat::Bmp;
    if (e == "gif") return PictureFormat::Gif;
    if (e == "jpg" || e == "jpeg") return PictureFormat::Jpg;
    if (e == "pcx") return PictureFormat::Pcx;
    if (e == "png") return PictureFormat::Png;
    if (e == "wbm" || e == "wbmp") return PictureFormat::Wbmp;
    if (e == "psd") return PictureFormat::Psd;
    if (e == "tif" || e == "tiff") return PictureFormat::Tif;
    return std::nullopt;
}

std::optional<PictureFormat> FormatOfPath(const QString& path) {
    return FormatOfExtension(QFileInfo(path).suffix());
}

QByteArray EncodePicture(const QImage& picture, PictureFormat format) {
    if (picture.isNull()) return {};
    if (const char* qt = QtWriterFormat(format)) {
        // The formats without transparency get the picture on white.
        QImage opaque = picture.hasAlphaChannel() ? QImage(picture.size(), QImage::Format_RGB32) : picture;
        if (picture.hasAlphaChannel()) {
            opaque.fill(Qt::white);
            QPainter(&opaque).drawImage(0, 0, picture);
        }
        return QtEncode(format == PictureFormat::Png ? picture : opaque, qt);
    }
    return MagickEncode(picture, MagickFormat(format));
}

bool WritePictureFile(const QString& path, const QImage& picture) {
    const auto format = FormatOfPath(path);
    if (!format) return false;
    const QByteArray bytes = EncodePicture(picture, *format);
    if (bytes.isEmpty()) return false;
    return SaveWholeFile(path, bytes);
}

QImage DecodePicture(const QByteArray& data) {
    if (data.isEmpty()) return {};
    QImage image = QImage::fromData(data);
    if (!image.isNull()) return image;
    const char* coder = MagickReaderOf(data);
    return coder ? MagickDecode(data, coder) : QImage();
}

QImage ReadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) return {};
    const QByteArray data = file.readAll();
    // A wireless bitmap has no signature: only its extension tells it.
    if (FormatOfPath(path) == PictureFormat::Wbmp) {
        const QImage wbmp = QImage::fromData(data, "WBMP");
        if (!wbmp.isNull()) return wbmp;
    }
    return DecodePicture(data);
}

}  // namespace pf
