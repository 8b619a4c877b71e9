#pragma once
// Small services of the sheet that other parts of the program call: which
// parts of a page a slot has, the drill-collection menu, the hand pointer.
#include <cstdint>

class QWidget;

namespace pf {

// The information items of the drill-collection menu, one per installed collection.
extern int16_t gCollectionCount;

// What a slot holds for a page: a rink picture, a shown description, a drill
// sequence, the sheet template's height and a logo (each 1 or 0; the height in units).
void CheckItemIsPresent(int16_t slot, int16_t& rinkShown, int16_t& descriptionShown, int16_t& drillSequence,
                        int16_t& sheetHeight, int16_t& logoOn);
// Rebuilds the drill-collection menu from the bank list. It shows once there
// is a collection and then stays, with its separator alone after the last
// collection is deleted.
void UpdateDrillCollectMenu();
// Whether the menu is shown, and the menu rebuilt after an undone command,
// shown or hidden as it was before the command.
bool DrillCollectMenuShown();
void PutBackDrillCollectMenu(bool shownBefore);
// The hand pointer on a control that acts as a link or a button.
void CursorHand(QWidget* control);

}  // namespace pf
