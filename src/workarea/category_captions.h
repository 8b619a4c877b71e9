#pragma once
// Categories and title of a later sequence: all sequences of a drill share them,
// typed on sequence 1; a later sequence shows them in one compact form, the two
// categories side by side and the title with the sequence's number.
#include "workarea/sheet_field_layout.h"

#include <functional>

namespace pf {

struct CaptionContext {
    int16_t quickPreview = 0;       // gQuickPreview
    int16_t editState = 1;          // gEditState
    int16_t practImportReview = 0;  // gPractImportReview
    std::function<int16_t(int16_t slot)> sequenceNumber;  // SlotHeader column 0
    std::function<FieldRecords(int16_t slot)> readRows;               // the slot's field rows
    std::function<void(int16_t slot, const FieldRecords&)> writeRows;
    std::function<int16_t(int16_t slot)> firstDrillSection;  // GetFirstDrillSection
    // Width in sheet units of a text in a font (measured on DrillBox2).
    std::function<double(const SheetFont& font, const QString& text)> textWidth;
    std::function<QString(QString&)> checkFontName;  // CheckFontName
};

// " - Séq#3" / " - Seq#3" after the title.
QString SequenceTitleSuffix(int16_t sequence, int16_t language);

void CheckCatTitlPosi(int16_t slot, const CaptionContext& ctx);

}  // namespace pf
