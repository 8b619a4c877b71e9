/*
 * Records the slot asked for without reading the template named, and lists the template files of
 * gTemplatesDir by name.
 */
#include "app/drill_store_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"

#include <QDir>

namespace pf::standin {

int16_t gRinkBoxIndex = 1;
QStringList gTemplateList;

void OpenDrillTempl(int16_t slot, const QString& templateName, int16_t asNew, int16_t redisplay) {
    ProcTrace trace("OpenDrillTempl");
    gCurrentSlot = slot;
}

void GetTemplateList() {
    ProcTrace trace("GetTemplateList");
    // Replaces the whole list, leaving it empty when the folder is missing.
    gTemplateList = QDir(gTemplatesDir).entryList({"*.pft"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void ResizeRink() {}

}  // namespace pf::standin
