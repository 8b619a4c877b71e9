#include "platform/folders.h"
#include "model/practice_tables.h"

#include "model/file_container.h"
#include "platform/folders.h"

namespace pf {

std::array<std::array<int16_t, 15>, kHeaderBoxes + 1> gHeaderBoxInts{};
std::array<std::array<QString, 3>, kHeaderBoxes + 1> gHeaderBoxStrs;
std::array<std::array<int16_t, 6>, kHeaderBoxes + 1> gHeaderBoxExtras{};
int16_t gCurrentSection = 1;
int16_t gPracticeChanged = 0;
int16_t gPractHeaderOn = 0;
int16_t gPractHeaderBoxes = 0;
int16_t gHeadSectOn = 0;
int16_t gPractgSkipSect = 0;
QImage gLeftImage;
QImage gRightImage;
std::array<QImage, 11> gMiscImageList;

QString PractTextPath() { return ScratchFolder() + "/PrTmp.tth"; }

int16_t GetPractHeaderSize(const QString& header) {
    const int16_t size = HeaderNumberItem(header, "HeaderSize=", 0);
    return size == 0 ? 1 : size;
}

}  // namespace pf
