#pragma once
// Stand-in for the sheet texts until they are built: the text commit, the hand
// pointer, the drill-collection menu and the rink test of a slot.
#include <QString>
#include <cstdint>

class QWidget;

namespace pf {

extern int16_t gTextTarget;
extern int16_t gDescChanged;  // 1 when the shown description was changed
extern int16_t gCollectionCount;  // drill collections listed in the menu

void CheckTextBoxExit();
void CursorHand(QWidget* control);
void UpdateDrillCollectMenu();
void CheckItemIsPresent(int16_t slot, int16_t& rinkPresent, int16_t& f2, int16_t& f3, int16_t& f4,
                        int16_t& f5);
// Scales the pictures of a rich text; with the factor 1 the text stays as it is.
void ScaleRTFImages(float factor, QString& richText);

}  // namespace pf
