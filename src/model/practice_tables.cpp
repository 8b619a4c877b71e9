/*
 * Holds the state of the practice in memory as global tables, flags and pictures, with small
 * functions that change the values belonging together in one call. Header boxes and picture items
 * are counted from 1, and the copying and reading functions leave index 0 alone. Box values come
 * in from other tables or from text lines, and single boxes are then changed by the Keep
 * functions. The practice list is separate and is reached through PractListAt, which enlarges it
 * on demand.
 */
#include "platform/folders.h"
#include "model/practice_tables.h"

#include "model/bank_tables.h"
#include "model/number_text.h"
#include "model/text_lines.h"

#include "platform/folders.h"

#include <algorithm>

namespace pf {

std::array<std::array<int16_t, 15>, kHeaderBoxes + 1> gHeaderBoxInts{};
// Item 1 is the font name and item 2 the text of the box.
std::array<std::array<QString, 3>, kHeaderBoxes + 1> gHeaderBoxStrs;
std::array<std::array<int16_t, 6>, kHeaderBoxes + 1> gHeaderBoxExtras{};
std::array<QString, kHeaderPictureItems + 1> gHeaderPictures;
int16_t gCurrentSection = 0;  // no practice in memory yet
int16_t gPracticeChanged = 0;
int16_t gPractHeaderOn = 0;
int16_t gPractHeaderBoxes = 0;
int16_t gHeadSectOn = 0;
int16_t gPractgSkipSect = 0;
int16_t gPractNeedsTitle = 0;
int16_t gIgnoreHeadSectClick = 0;
QString gPracticeName;
QImage gLeftImage;
QImage gRightImage;
std::array<QImage, kMiscPictures> gMiscImageList;
int16_t gPracticeCount = 0;
int16_t gNextPractNum = 0;

namespace {
std::vector<PractListRow> gPractList(51);
}  // namespace

void SelectSection(int16_t section) { gCurrentSection = section; }

// A snapshot that SetPracticeHeaderFlags can put back after the flags were changed for a while.
PracticeHeaderFlags PracticeHeaderFlagsNow() { return {gPractHeaderOn, gPractHeaderBoxes, gHeadSectOn}; }

void SetPracticeHeaderFlags(const PracticeHeaderFlags& flags) {
    gPractHeaderOn = flags.on;
    gPractHeaderBoxes = flags.boxes;
    gHeadSectOn = flags.headSect;
}

void UseFullPracticeHeader() { SetPracticeHeaderFlags({1, 1, 1}); }

// Leaves gHeadSectOn as it is; the section rows are switched by ShowSectionHeaderRows.
void EndPracticeHeader() { gPractHeaderOn = gPractHeaderBoxes = 0; }

void ShowSectionHeaderRows(bool shown) { gHeadSectOn = shown ? 1 : 0; }

void EmptyHeaderLogos() { SetHeaderLogos(gMiscImageList[5], gMiscImageList[5]); }

void SetHeaderLogos(const QImage& left, const QImage& right) {
    gLeftImage = left;
    gRightImage = right;
}

void MarkPracticeChanged() { gPracticeChanged = 1; }
void MarkPracticeUnchanged() { gPracticeChanged = 0; }

void ResetPractList(int rows) {
    // One row more than asked for, because row 0 exists too: 10 gives rows 0 to 10, and a negative
    // number gives row 0 alone. Earlier contents are dropped.
    gPractList.assign(size_t(std::max(rows, 0) + 1), PractListRow{});
}

PractListRow& PractListAt(int k) {
    if (k < 0) k = 0;
    // Asking for row 51 of a 51-row list enlarges it to 102 rows. Enlarging may move the rows, so
    // a reference from an earlier call must not be kept across this one.
    if (size_t(k) >= gPractList.size()) gPractList.resize(size_t(k) + 51);
    return gPractList[size_t(k)];
}

// Counts row 0, so the highest row present is one less.
int PractListRoom() { return int(gPractList.size()); }

void CreateHeaderTables() {
    for (auto& row : gHeaderBoxInts) row.fill(0);
    for (auto& row : gHeaderBoxStrs) row.fill(QString());
    for (auto& row : gHeaderBoxExtras) row.fill(0);
    gHeaderPictures.fill(QString());
}

void TakeHeaderBoxes(const HeaderBoxIntTable& ints, const HeaderBoxStrTable& strs,
                     const HeaderBoxExtraTable& extras, bool keepTexts) {
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        for (int c = 1; c <= 14; ++c) gHeaderBoxInts[b][c] = ints[b][c];
        gHeaderBoxStrs[b][1] = strs[b][1];
        // With keepTexts the boxes take the new layout and font but keep the text they show.
        if (!keepTexts) gHeaderBoxStrs[b][2] = strs[b][2];
        for (int c = 1; c <= 5; ++c) gHeaderBoxExtras[b][c] = extras[b][c];
    }
}

void TakeHeaderPictures(const HeaderPictureItems& pictures) {
    for (int i = 1; i <= kHeaderPictureItems; ++i) gHeaderPictures[i] = pictures[i];
}

// Four items from `first` on give left, top, width and height. The picture is scaled to fit,
// keeping its proportions, and centred: 400 x 100 in an area of 200 x 100 at 0, 0 takes the factor
// 0.5 and lands as 200 x 50 at 0, 25. Smaller pictures are enlarged.
QRectF HeaderLogoPlace(int first, QSize picture) {
    const auto value = [first](int k) { return ReadNumber(gHeaderPictures[size_t(first + k)]); };
    const QRectF area(value(0), value(1), value(2), value(3));
    // Also keeps the divisions below from meeting a zero width or height.
    if (picture.isEmpty() || area.width() <= 0 || area.height() <= 0) return area;
    const double k = std::min(area.width() / picture.width(), area.height() / picture.height());
    QRectF place(0, 0, picture.width() * k, picture.height() * k);
    place.moveCenter(area.center());
    return place;
}

// Takes 14 + 2 + 5 = 21 lines a box straight into the tables, so a read that throws leaves the
// boxes before it already replaced.
void ReadHeaderBoxLines(TextLines& in) {
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        for (int c = 1; c <= 14; ++c) gHeaderBoxInts[b][c] = in.ReadInt16Line();
        for (int t = 1; t <= 2; ++t) gHeaderBoxStrs[b][t] = in.ReadLine();
        for (int c = 1; c <= 5; ++c) gHeaderBoxExtras[b][c] = in.ReadInt16Line();
    }
}

// The box number is not checked and must lie within 1 to kHeaderBoxes. Items outside 5 to 11 and
// the text stay.
void KeepHeaderBoxLook(int box, const HeaderBoxLook& look) {
    auto& ints = gHeaderBoxInts[box];
    ints[5] = look.size;
    ints[6] = look.bold;
    ints[7] = look.italic;
    ints[8] = look.underline;
    ints[9] = look.red;
    ints[10] = look.green;
    ints[11] = look.blue;
    gHeaderBoxStrs[box][1] = look.fontName;
}

void KeepHeaderBoxText(int box, const QString& text) { gHeaderBoxStrs[box][2] = text; }

// Packing and unpacking a practice both use this one path, so it holds the text of one practice at
// a time.
QString PractTextPath() { return ScratchFolder() + "/PrTmp.tth"; }

bool IsPracticeFileName(const QString& name) { return HasNumberedForm(name, "PInf", ".tth", INT16_MAX); }

}  // namespace pf
