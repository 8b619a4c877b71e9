#pragma once
// A practice text of the layout saved before version 2.5, and its entry in
// the practice index.
#include "model/practice_tables.h"

#include <QString>
#include <QStringList>

namespace pf::test {

// What the section-header rows of an old practice hold: in every section the
// caption "Temps" and the text "10 min" in row 21; or no caption in section
// 2's and the text "<10 s + 10> min" in section s's ("30 min" in section 2).
enum class OldSectionHeaders { Alike, NumberedSecondWithoutCaption };

// An old practice text of `sections` sections, each a drill sequence on one
// third of a page (code 5; the layout has no size of its own); the second
// section's surface is `picture`, its lines given as values.
inline QString OldPracticeText(const QString& version, int sections, const QString& picture,
                               const QStringList& lines = {}, OldSectionHeaders headers = OldSectionHeaders::Alike) {
    const bool numbered = headers == OldSectionHeaders::NumberedSecondWithoutCaption;
    QStringList l{version, "a", "b", "c", "d", "e", QString::number(sections)};
    for (int b = 1; b <= 36; ++b) {
        for (int c = 1; c <= 14; ++c) l << QString::number(b == 3 ? 9 : 0);
        l << "Arial" << (b == 3 ? "Équipe" : "");
        for (int c = 1; c <= 5; ++c) l << QString::number(b == 3 ? c : 0);
    }
    for (int i = 1; i <= 10; ++i) l << (i == 5 ? "Yes" : QString::number(i * 10));
    for (int s = 1; s <= sections; ++s) {
        for (int row = 0; row <= 25; ++row) {
            for (int c = 0; c <= 30; ++c) l << QString::number(row == 0 && c == 0 ? 5 : row);
            for (int i = 0; i <= 6; ++i) {
                const QString text = numbered ? QString("%1 min").arg(10 * s + 10) : QString("10 min");
                if (i == 4) l << QString::number(row == 21 ? 6 : 0) << (row == 21 ? text : "");
                else l << (row == 21 && i == 2 && !(numbered && s == 2) ? "Temps" : "");
            }
            for (int c = 1; c <= 5; ++c) l << "0";
        }
        if (s == 2) l << lines;
        l << "9999";
        l << "0" << "8";  // a cone
        for (int c = 2; c <= 20; ++c) l << "0";
        l << "9999";
        l << "20" << "30" << "400" << "200" << (s == 2 ? picture : "RinkColor.bmp");
    }
    return l.join("\r\n") + "\r\n";
}

// The practice index holding one entry, "Ancienne", saved as `fileName`.
inline void IndexOldPractice(const QString& fileName) {
    gPracticeCount = 1;
    PractListAt(1) = {"", "Ancienne", fileName, "2001/01/01", "01:00 AM", " 2"};
}

}  // namespace pf::test
