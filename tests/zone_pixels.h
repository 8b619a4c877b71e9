#pragma once
// A highlight zone seen in the pixels of a row of a drawing, before and after
// it was laid: the ice under it takes the zone's tint, the rink's markings
// across it keep their own colour.
#include <QImage>
#include <QString>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace pf::test {

// The ice, the creases and the white around the boards are all light (no
// channel under 211); the red and blue markings each have a dark channel.
inline int DarkestChannel(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}); }
inline bool IsIcePixel(QRgb c) { return DarkestChannel(c) > 235; }
inline bool IsMarkingPixel(QRgb c) { return DarkestChannel(c) < 140; }

inline int ColourStep(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Along pixels `from` to `to` of `row`: every ice pixel is tinted, every
// pixel of a marking keeps its colour (within `within` a channel, for a
// picture scaled from the drawing), and, when `crossing`, a marking is crossed.
inline void ExpectZoneUnderMarkings(const QImage& plain, const QImage& zoned, int row, int from, int to,
                                    const QString& where, int within = 0, bool crossing = true) {
    int markings = 0;
    for (int x = from; x <= to; ++x) {
        const QRgb before = plain.pixel(x, row), after = zoned.pixel(x, row);
        const QString at = where + QString(": x %1 was %2, is %3").arg(x).arg(QColor(before).name(), QColor(after).name());
        if (IsIcePixel(before)) QVERIFY2(after != before, qPrintable(at + ", the ice not tinted"));
        if (IsMarkingPixel(before)) {
            ++markings;
            QVERIFY2(ColourStep(after, before) <= within, qPrintable(at + ", a marking recoloured"));
        }
    }
    if (crossing) QVERIFY2(markings > 0, qPrintable(where + ": no marking crossed"));
}

}  // namespace pf::test
