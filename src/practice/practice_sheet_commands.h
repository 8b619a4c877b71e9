#pragma once
// The practice buttons of the main window in practice mode: load a bank drill
// or an empty drill template into the section, insert and remove sections,
// save the section's drill into the bank, load a practice header; the page map
// and arrows; the section-header rows check box.
#include <QString>
#include <cstdint>

namespace pf {

void PractLoad_Click();
void PractLoadTempl_Click();
// The single-sequence drill template read into slot 76 replaces the item of
// the current section, as the template load does once the template is read.
void PlaceReadTemplateInSection();
// Tools > Transfer DRILL template in practice mode, the template file chosen:
// the sequence the current section shows, laid onto that template, replaces
// it. A section that shows no sequence, and a sequence that no longer fits,
// are refused with the practice as it was.
void TransferSectionSequence(const QString& file);
void PractInsert_Click();
void PractRemove_Click();
void PractSaveDrill_Click();
void PractHeaderBut_Click();
// index 1..3: the picture of the page map that was clicked.
void Section_Click(int16_t index);
void LeftArrow_Click();
void RightArrow_Click();
void HeadSectOn_Click(bool ticked);
void PractTitle_Click();

}  // namespace pf
