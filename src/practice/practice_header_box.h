#pragma once
// The practice header's 36 text boxes and two logos on section 1, and the
// blank overlay that covers the sheet while it is rebuilt, with the short
// loading messages printed on it.
#include <QString>
#include <cstdint>

namespace pf {

// While the sequence buttons redisplay the next sequence the overlay stays.
void HoldDrillBox(bool hold);
// The minimum times of the loading messages and of a practice save or load are
// waited out only while this is on (the default); tests that do not measure
// them turn it off.
void SetPracticeWaits(bool on);
bool PracticeWaits();

// Lays out the header boxes from the header records; withTexts also puts in
// their texts.
void DisplayHeaderBox(bool withTexts);
// Hides the header boxes, their logos and the practice table.
void HideHeaderBox();
// Shows the two header logos at their stored places on the sheet.
void DisplayHeaderPictures();
void HideDrillBox();
// Removes the overlay unless it is held.
void ShowDrillBox();
// Prints the text on the overlay at (xOffset + 300, 150) and waits.
void ShowTempMess(const QString& text, int16_t milliseconds, int16_t xOffset);
// Covers the sheet and shows "Loading, section # " and the section.
void ShowTempSectionMess(int16_t section, int16_t milliseconds);
// Covers the sheet and shows that the last template used is being loaded.
void showLoadPrevMess();
// Waits the milliseconds processing events (nothing while waits are off).
void PracticeWait(int milliseconds);

}  // namespace pf
