#pragma once
// Stand-in for what start-up needs of the drill store, drill templates and the
// template list until the drill model is merged: the position globals, the
// modified flags and a few hooks. Replace each use of standin:: here by the
// drill store's own names when it lands.
#include "model/drill_store.h"
#include "model/file_container.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pf::standin {

extern int16_t gRinkBoxIndex;                 // element of RinkBox in use, always 1
extern QStringList gTemplateList;             // file names of the templates folder

// Loads a drill template into a slot; the stand-in only makes the slot current.
void OpenDrillTempl(int16_t slot, const QString& templateName, int16_t asNew, int16_t redisplay);
// Rebuilds gTemplateList from the templates folder (*.pft, sorted by name).
void GetTemplateList();
void ResizeRink();

}  // namespace pf::standin
