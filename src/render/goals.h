#pragma once
// Goals (objects of types 12 to 15) and their net pictures.
#include "render/rink_draw.h"

#include <QImage>
#include <QString>

namespace pf {

// The net picture of a goal type for the slot's surface kind; empty for a
// type outside 12 to 15.
QString GetGoalFile(const QString* rinkInfo, int16_t goalType, bool blackAndWhite);
// The net picture of a goal type on the slot's surface (its ice or rink hockey
// and colour or black and white form); a picture that cannot be read is
// reported once and comes back null.
QImage GoalPictureOf(const QString* rinkInfo, int16_t goalType);
// Snaps objects 1 and 2 that lie near their standard place onto it.
void checkGoalLocation(SlotTables slot, float scale);
// Draws every goal with allGoals set, else only the goals that are not turned.
void DoAllGoalObj(RinkDraw& dc, bool allGoals);

// Forgets the goal pictures read so far (and the ones reported missing).
void ClearGoalPictures();

}  // namespace pf
