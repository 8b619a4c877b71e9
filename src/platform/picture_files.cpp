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

// Files larger than this are not pictures a coach loads as a logo.
constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;

void StartMagick() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // A damaged or hostile file must not take the machine's memory.
        Magick::ResourceLimits::memory(512ULL * 1024 * 1024);
        Magick::ResourceLimits::width(30000);
        Magick::ResourceLimits::height(30000);
    });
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

QByteArray QtEncode(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "JPEG") == 0) writer.setQuality(90);
    if (qstrcmp(format, "TIFF") == 0) writer.setCompression(1);  // LZW, as a picture program writes it
    return writer.write(picture) ? bytes : QByteArray();
}

QByteArray MagickEncode(const QImage& picture, const char* format) {
    StartMagick();
    const QByteArray bmp = QtEncode(picture.convertToFormat(QImage::Format_RGB32), "BMP");
    if (bmp.isEmpty()) return {};
    try {
        Magick::Image image(Magick::Blob(bmp.constData(), size_t(bmp.size())));
        image.magick(format);
        Magick::Blob out;
        image.write(&out);
        return QByteArray(static_cast<const char*>(out.data()), qsizetype(out.length()));
    } catch (const std::exception&) {
        return {};
    }
}

QImage MagickDecode(const QByteArray& data) {
    StartMagick();
    try {
        Magick::Image image;
        image.read(Magick::Blob(data.constData(), size_t(data.size())));
        image.magick("PNG");
        Magick::Blob out;
        image.write(&out);
        return QImage::fromData(static_cast<const uchar*>(out.data()), int(out.length()), "PNG");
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
    return MagickDecode(data);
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
