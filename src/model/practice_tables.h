#pragma once
// The practice plan's shared values and tables: the state of the practice in
// memory, the 36 practice-header boxes, the header strings and logos, and the
// practice index. The practice code fills them; the practice file, the error
// report, printing and the exchange read them.
#include <QImage>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

class TextLines;

constexpr int kMaxSections = 30;
constexpr int kHeaderBoxes = 36;
constexpr int kHeaderPictureItems = 20;

// PracticeHeaderBox b (1..36): ints 1 shown, 2 enabled, 3 left, 4 top, 5 font
// size, 6..8 bold, italic, underline, 9..11 red, green, blue, 12 width,
// 13 height, 14 border style; texts 1 font name, 2 text; five extra integers.
extern std::array<std::array<int16_t, 15>, kHeaderBoxes + 1> gHeaderBoxInts;
extern std::array<std::array<QString, 3>, kHeaderBoxes + 1> gHeaderBoxStrs;
extern std::array<std::array<int16_t, 6>, kHeaderBoxes + 1> gHeaderBoxExtras;
// Header strings 1..20: 1..4 the left logo's place, 5 "Yes" when present,
// 6..10 the same for the right logo, 11..12 lock states, 13..14 the protected
// lock passwords, 15..20 carried.
extern std::array<QString, kHeaderPictureItems + 1> gHeaderPictures;

extern int16_t gCurrentSection;     // section shown, 1..30; 0 while no practice is in memory
void SelectSection(int16_t section);  // the one way to change gCurrentSection
extern int16_t gPracticeChanged;    // 1 when the practice plan changed since loaded or saved: see below
extern int16_t gPractHeaderOn;      // 1: section 1 holds the practice header
extern int16_t gPractHeaderBoxes;   // 1: the header uses its 36 boxes
extern int16_t gHeadSectOn;         // 1: the section-header rows are shown and printed
extern int16_t gPractgSkipSect;     // 1: never warn about empty sections
extern int16_t gPractNeedsTitle;    // 1: the practice came from an import
extern int16_t gIgnoreHeadSectClick;
extern QString gPracticeName;       // "" for a practice never saved

// The three header flags together, as a practice file, a template or a
// snapshot holds them.
struct PracticeHeaderFlags {
    int16_t on = 0, boxes = 0, headSect = 0;
};
PracticeHeaderFlags PracticeHeaderFlagsNow();
void SetPracticeHeaderFlags(const PracticeHeaderFlags& flags);
// Section 1 holds the practice header with its 36 boxes, the section-header
// rows shown: a new table's and an older practice's header.
void UseFullPracticeHeader();
// Section 1 no longer holds the practice header (it became a drill section or
// the practice was emptied); the section-header rows stay as they are.
void EndPracticeHeader();
// The section-header rows are shown and printed, or not.
void ShowSectionHeaderRows(bool shown);

// The practice header's left and right logos (the main window's LeftImage and
// RightImage) and the pictures of the main window's MiscImageList that the
// practice code shows: 5 the empty header logo, 6..12 and 22 the page map.
extern QImage gLeftImage;
extern QImage gRightImage;
constexpr int kMiscPictures = 38;
extern std::array<QImage, kMiscPictures> gMiscImageList;
// Both header logos become the empty header logo.
void EmptyHeaderLogos();
void SetHeaderLogos(const QImage& left, const QImage& right);

// The practice index: row k (1..gPracticeCount) columns 1 title, 2 file name,
// 3 date (yyyy/mm/dd), 4 time, 5 number of drills. It keeps room for 50 more
// rows than it holds and grows when a save needs more.
using PractListRow = std::array<QString, 6>;
extern int16_t gPracticeCount;
extern int16_t gNextPractNum;
// The one form of a practice file the index may name: "PInf<N>.tth", N from 1
// to 32767; nothing else from the index is used as a path.
bool IsPracticeFileName(const QString& name);
// The practice plan changed, or is as loaded or saved (gPracticeChanged:
// read it directly, change it only through these).
void MarkPracticeChanged();
void MarkPracticeUnchanged();

// Makes the index anew, empty, with rows 0..rows.
void ResetPractList(int rows);
// Row k of the index, the table grown to hold it.
PractListRow& PractListAt(int k);
// The rows the index has room for, row 0 included.
int PractListRoom();

// Empties the practice-header tables.
void CreateHeaderTables();

using HeaderBoxIntTable = std::array<std::array<int16_t, 15>, kHeaderBoxes + 1>;
using HeaderBoxStrTable = std::array<std::array<QString, 3>, kHeaderBoxes + 1>;
using HeaderBoxExtraTable = std::array<std::array<int16_t, 6>, kHeaderBoxes + 1>;
using HeaderPictureItems = std::array<QString, kHeaderPictureItems + 1>;
// A practice's or a template's header boxes (1..36) become the practice's;
// keepTexts leaves the texts the boxes hold.
void TakeHeaderBoxes(const HeaderBoxIntTable& ints, const HeaderBoxStrTable& strs,
                     const HeaderBoxExtraTable& extras, bool keepTexts);
// Header strings 1..20 become the practice's.
void TakeHeaderPictures(const HeaderPictureItems& pictures);
// Where a header logo's picture shows in its area (the header strings
// first..first + 3: left, top, width, height, in sheet units): whole, as large
// as the area lets it, its proportions kept, centred in the area. A picture
// of the area's proportions fills the area.
QRectF HeaderLogoPlace(int first, QSize picture);
// The 36 header boxes as the older practice texts list them: for each box its
// 14 integers, font name, text and 5 more integers, one a line.
void ReadHeaderBoxLines(TextLines& in);

// The look of a header box as the sheet shows it: size in points, bold,
// italic and underline as stored (-1 on), colour parts and font name.
struct HeaderBoxLook {
    int16_t size = 0, bold = 0, italic = 0, underline = 0;
    int16_t red = 0, green = 0, blue = 0;
    QString fontName;
};
void KeepHeaderBoxLook(int box, const HeaderBoxLook& look);
void KeepHeaderBoxText(int box, const QString& text);

// PrTmp.tth of the program folder: the practice text that the practice code
// writes before packing and reads after unpacking.
QString PractTextPath();

}  // namespace pf
