#include "platform/folders.h"
#include "model/practice_tables.h"

#include "model/bank_tables.h"

#include "platform/folders.h"

namespace pf {

std::array<std::array<int16_t, 15>, kHeaderBoxes + 1> gHeaderBoxInts{};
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

void MarkPracticeChanged() { gPracticeChanged = 1; }
void MarkPracticeUnchanged() { gPracticeChanged = 0; }

void ResetPractList(int rows) {
    gPractList.assign(size_t(std::max(rows, 0) + 1), PractListRow{});
}

PractListRow& PractListAt(int k) {
    if (k < 0) k = 0;
    if (size_t(k) >= gPractList.size()) gPractList.resize(size_t(k) + 51);
    return gPractList[size_t(k)];
}

int PractListRoom() { return int(gPractList.size()); }

void CreateHeaderTables() {
    for (auto& row : gHeaderBoxInts) row.fill(0);
    for (auto& row : gHeaderBoxStrs) row.fill(QString());
    for (auto& row : gHeaderBoxExtras) row.fill(0);
    gHeaderPictures.fill(QString());
}

QString PractTextPath() { return ScratchFolder() + "/PrTmp.tth"; }

bool IsPracticeFileName(const QString& name) { return HasNumberedForm(name, "PInf", ".tth", INT16_MAX); }

}  // namespace pf
