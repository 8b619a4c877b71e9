#pragma once
// The picture operations of the logo manager and the picture export: scaling,
// brightness, contrast, quarter turns and cut-outs, each giving a new picture.
#include <QImage>
#include <QRect>
#include <QRgb>

namespace pf {

// Rounds to the nearest whole number, an exact half to the even neighbour.
int RoundHalfEven(double value);

// Scaled by a percentage (100 leaves it), smoothly resampled, at least 1 x 1.
QImage ScaledPicture(const QImage& picture, double percent);
// Brightness and contrast from 0 to 100, 50 leaving the picture as it is:
// brightness adds up to a full step of light or dark; contrast stretches or
// flattens the channels around their middle, by up to four times.
QImage BrightnessAdjusted(const QImage& picture, int value);
QImage ContrastAdjusted(const QImage& picture, int value);
// Turned counter-clockwise on screen by 0, 90, 180 or 270 degrees.
QImage RotatedPicture(const QImage& picture, int degrees);
// The part inside the rectangle (clipped to the picture).
QImage CroppedToRectangle(const QImage& picture, const QRect& area);
// The part inside the ellipse of the rectangle; the corners outside it take
// the background colour.
QImage CroppedToEllipse(const QImage& picture, const QRect& area, QRgb background);
// The logo laid centred, at its own size, on white of the proportions of an
// area of the given size: the area's size, or larger in proportion where the
// logo would not fit, so that the logo is never cut. Shown over the area, the
// picture shows the whole logo, made smaller where it is larger than the area.
QImage CentredOnWhite(const QImage& logo, int width, int height);
// The picture laid on white, without transparency: its clear pixels white, as
// the rink shows a logo's white; its half-clear edge blended with white.
QImage OnWhite(const QImage& picture);

}  // namespace pf
