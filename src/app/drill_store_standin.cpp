#include "app/drill_store_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"

#include <QDir>

namespace pf::standin {

int16_t gCurrentSlot = 0;
int16_t gRinkBoxIndex = 1;
std::array<int16_t, 122> gSlotModified{};
float gZipProgressScale = 1;
QStringList gTemplateList;

void CreateDrillStoreTables() { gSlotModified.fill(0); }

void OpenDrillTempl(int16_t slot, const QString& templateName, int16_t asNew, int16_t redisplay) {
    ProcTrace trace("OpenDrillTempl");
    gCurrentSlot = slot;
}

void GetTemplateList() {
    ProcTrace trace("GetTemplateList");
    gTemplateList = QDir(gTemplatesDir).entryList({"*.pft"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void ResizeRink() {}

}  // namespace pf::standin
