#pragma once
// The practice plan's shared values and tables that the practice file and the
// error report use: the 36 practice-header boxes, the header logos and the
// practice text file. The practice code fills and reads them.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

constexpr int kMaxSections = 30;
constexpr int kHeaderBoxes = 36;

// PracticeHeaderBox: ints column 5 font size, 6..8 bold, italic, underline,
// 9..11 red, green, blue; texts 1 font name, 2 text.
extern std::array<std::array<int16_t, 15>, kHeaderBoxes + 1> gHeaderBoxInts;
extern std::array<std::array<QString, 3>, kHeaderBoxes + 1> gHeaderBoxStrs;
extern std::array<std::array<int16_t, 6>, kHeaderBoxes + 1> gHeaderBoxExtras;

extern int16_t gCurrentSection;     // current practice section, slot 1..30
extern int16_t gPracticeChanged;    // 1 when the practice plan was changed
extern int16_t gPractHeaderOn;
extern int16_t gPractHeaderBoxes;   // not 0 when section 1 is a header with its 36 boxes
extern int16_t gHeadSectOn;
extern int16_t gPractgSkipSect;

// The practice header's left and right logos (the main window's LeftImage and
// RightImage) and the main window's MiscImageList, whose picture 5 stands for
// a header without logos.
extern QImage gLeftImage;
extern QImage gRightImage;
extern std::array<QImage, 11> gMiscImageList;


// PrTmp.tth of the program folder: the practice text that the practice code
// writes before packing and reads after unpacking.
QString PractTextPath();

// "HeaderSize=" of a practice template's container header; absent or 0 gives 1.
int16_t GetPractHeaderSize(const QString& header);

}  // namespace pf
