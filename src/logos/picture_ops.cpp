/*
 * Computes changed copies of pictures; the caller's picture stays as it was. Brightness and
 * contrast differ only in the table of 256 values they build, which one shared loop applies to
 * red, green and blue. The cut-outs straighten the area, clip it to the picture and give a null
 * picture when nothing is left.
 */
#include "logos/picture_ops.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace pf {

namespace {

QImage Rgb32(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// Applies a table of 256 values to every colour channel.
QImage MapChannels(const QImage& picture, const std::array<uchar, 256>& table) {
    // A 32-bit format lets a scan line be read as QRgb values, and scanLine detaches shared
    // pixels, so writing here cannot change the caller's picture.
    QImage out = Rgb32(picture);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(table[qRed(p)], table[qGreen(p)], table[qBlue(p)]);
        }
    }
    return out;
}

uchar Clamped(double v) { return uchar(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

int RoundHalfEven(double value) { return int(std::nearbyint(value)); }

QImage ScaledPicture(const QImage& picture, double percent) {
    if (picture.isNull() || percent == 100.0) return picture;
    const int w = std::max(1, RoundHalfEven(picture.width() * percent / 100.0));
    const int h = std::max(1, RoundHalfEven(picture.height() * percent / 100.0));
    return Rgb32(picture).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage BrightnessAdjusted(const QImage& picture, int value) {
    // 50 shifts by 0, 75 by 127.5 and 100 by 255, which turns even black to white.
    const double shift = (std::clamp(value, 0, 100) - 50) * 255.0 / 50.0;
    std::array<uchar, 256> table{};
    for (int i = 0; i < 256; ++i) table[size_t(i)] = Clamped(i + shift);
    return MapChannels(picture, table);
}

QImage ContrastAdjusted(const QImage& picture, int value) {
    // The factor runs from 1/4 at 0 through 1 at 50 to 4 at 100, where a channel of 100 becomes
    // 17.5 and rounds to 18.
    const double factor = std::pow(4.0, (std::clamp(value, 0, 100) - 50) / 50.0);
    std::array<uchar, 256> table{};
    for (int i = 0; i < 256; ++i) table[size_t(i)] = Clamped((i - 127.5) * factor + 127.5);
    return MapChannels(picture, table);
}

QImage RotatedPicture(const QImage& picture, int degrees) {
    // Brings negative angles into 0 to 359: -90 becomes 270.
    const int turn = ((degrees % 360) + 360) % 360;
    if (picture.isNull() || turn == 0) return picture;
    QTransform t;
    t.rotate(-turn);  // Qt turns clockwise on screen for positive angles
    return picture.transformed(t, Qt::FastTransformation);
}

QImage CroppedToRectangle(const QImage& picture, const QRect& area) {
    const QRect keep = area.normalized() & picture.rect();
    return keep.isEmpty() ? QImage() : picture.copy(keep);
}

QImage CroppedToEllipse(const QImage& picture, const QRect& area, QRgb background) {
    const QRect keep = area.normalized() & picture.rect();
    if (keep.isEmpty()) return {};
    QImage out(keep.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter p(&out);
    QPainterPath ellipse;
    // The ellipse comes from the whole area, not the clipped part, so an area hanging over the
    // picture's edge gives a cut ellipse rather than a squeezed one.
    ellipse.addEllipse(QRectF(area.normalized().translated(-keep.topLeft())));
    p.setClipPath(ellipse);
    p.drawImage(0, 0, picture, keep.x(), keep.y(), keep.width(), keep.height());
    return out;
}

QImage CentredOnWhite(const QImage& logo, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (!logo.isNull()) {
        // A 200 x 50 logo for a 100 x 100 area gives k = 2 and a 200 x 200 sheet. The 1e-9 below
        // keeps a tiny floating-point excess from adding a pixel.
        const double k = std::max({1.0, double(logo.width()) / width, double(logo.height()) / height});
        width = std::max(logo.width(), int(std::ceil(width * k - 1e-9)));
        height = std::max(logo.height(), int(std::ceil(height * k - 1e-9)));
    }
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::white);
    if (!logo.isNull()) {
        QPainter p(&out);
        p.drawImage(RoundHalfEven(width / 2.0 - logo.width() / 2.0), RoundHalfEven(height / 2.0 - logo.height() / 2.0),
                    logo);
    }
    return out;
}

QImage OnWhite(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    return flat;
}

}  // namespace pf
