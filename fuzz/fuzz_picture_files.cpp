// Picture files as the logo manager loads them, several in one run: the input
// is cut at each "%%picture%%" into up to five pictures, each written under the
// extension its first byte chooses (every one the load dialog offers) and read
// one after another in the same process, so that whatever a read leaves
// behind meets the next one. A picture read holds no more pixels than the
// readers allow, and, made small, is written in the format its next byte
// chooses and must read back at its size.
#include "harness_support.h"

#include "platform/picture_files.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <iterator>

using namespace pf;

namespace {

constexpr const char* kExtensions[] = {"bmp", "png", "jpg", "jpeg", "gif", "psd", "wbmp", "wbm", "pcx", "tif", "tiff"};
constexpr const char* kWritten[] = {"bmp", "gif", "jpg", "pcx", "png", "wbm", "psd", "tif"};
constexpr int kMaxPictures = 5;
constexpr char kSeparator[] = "%%picture%%";
constexpr qsizetype kMaxPictureBytes = 256LL * 1024 * 1024;

// The pictures of an input, at most kMaxPictures.
QList<QByteArray> PicturesOf(const QByteArray& input) {
    QList<QByteArray> pictures;
    qsizetype from = 0;
    while (pictures.size() < kMaxPictures) {
        const qsizetype at = input.indexOf(kSeparator, from);
        pictures << input.mid(from, at < 0 ? -1 : at - from);
        if (at < 0) break;
        from = at + qsizetype(sizeof kSeparator) - 1;
    }
    return pictures;
}

[[noreturn]] void Fail(const char* what, int picture, const QImage& image) {
    std::fprintf(stderr, "picture %d (%d x %d): %s\n", picture, image.width(), image.height(), what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // One thread for ImageMagick: the short runs go side by side on every core.
    qputenv("MAGICK_THREAD_LIMIT", "1");
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = fuzz::FreshFolder("pictures");
    const QList<QByteArray> pictures = PicturesOf(fuzz::Bytes(data, size));
    for (int n = 0; n < pictures.size(); ++n) {
        const QByteArray& piece = pictures[n];
        if (piece.size() < 2) continue;
        const uchar choice = uchar(piece[0]);
        const QString path = folder + QString("/picture%1.").arg(n) + kExtensions[choice % std::size(kExtensions)];
        fuzz::WriteFile(path, piece.mid(1));
        const QImage picture = ReadPictureFile(path);
        if (picture.isNull()) continue;
        if (picture.sizeInBytes() > kMaxPictureBytes) Fail("more pixels than the readers allow", n, picture);
        const QImage small = picture.width() > 32 || picture.height() > 32
                                 ? picture.scaled(32, 32, Qt::KeepAspectRatio)
                                 : picture;
        if (small.isNull()) continue;  // a line of pixels, made smaller
        const QString again = folder + QString("/again%1.").arg(n) + kWritten[(choice / 16) % std::size(kWritten)];
        if (!WritePictureFile(again, small)) Fail("cannot be written", n, small);
        if (ReadPictureFile(again).size() != small.size()) Fail("written, does not read back at its size", n, small);
    }
    return 0;
}
