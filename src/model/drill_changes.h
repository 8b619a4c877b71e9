#pragma once
// The changes the subsystems make to a drill in the store, each named by what
// it means for the drill. The store's tables are read directly everywhere;
// outside the store, its readers and the editor, they change through these.
#include "model/drill_store.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pf {

// A reader fills the slot: its drawing is erased, then `read` fills the slot's
// record; when it throws (a text ending early, a value out of range) the slot
// is given back whole.
void ReadIntoSlot(int slot, const std::function<void(SlotRecord&)>& read);

// --- The slot header ---
// The slot holds sequence 1 of a drill of one sequence.
void MakeSingleSequence(int slot);
// The slot becomes the first sequence of a new drill: its drawing erased, every
// field text emptied, one sequence.
void StartNewDrill(int slot);
// The content code of the slot: a practice section's kind, a drill slot's
// sequence number.
void SetContentCode(int slot, int16_t code);
// The section size (1..4) the slot's drill takes in a practice.
void SetSectionSize(int slot, int16_t size);
// The slot's header says it holds nothing: no content, no sequence, no size.
void EmptySlotHeader(int slot);
// The content kind of the package a drill is exported in, kept in its first slot.
void SetPackageKind(int slot, int16_t kind);
// The height of the sheet's template (RinkInfo item 20) and the section size
// (1..4) it takes in a practice.
void SetTemplateHeight(int slot, const QString& height, int16_t size);

// --- The sheet's fields ---
// A field's text box shown and usable (-1) or hidden (0).
void ShowSheetField(int slot, int field, int16_t shown);
// A field row as the sheet's layout placed it: integer columns 0..30, string
// items 1..4 (label font, caption, text font, text) and rule columns 0..5.
void PlaceSheetField(int slot, int row, const std::array<int16_t, kFieldIntCols>& ints,
                     const std::array<QString, 4>& items, const std::array<int16_t, kFieldRuleCols>& rule);
// The alignments of a sheet printed the first time: left, the title, the
// categories and fields 5 to 8 centred; marked as set, so a later print keeps
// what the user chose.
void SetFirstPrintAlignments(int slot);
// The drill's categories, by name.
void SetDrillCategories(int slot, const QString& category1, const QString& category2);
// The distance between the lines of the ruled box.
void SetRuledSpacing(int slot, int16_t spacing);
// A drill of the template form: no categories and no title.
void ClearCategoriesAndTitle(int slot);
// How a field's text box writes: font, whole-point size, styles and colour (0x00BBGGRR).
struct FieldTextLook {
    QString fontName;
    int16_t size = 8;
    bool bold = false, italic = false, underline = false;
    int32_t color = 0;
};
void SetFieldTextLook(int slot, int field, const FieldTextLook& look);
// The ruled box (the free-text row) takes the description's place and size, in
// a plain black "Courier new" whose size is the distance between its lines,
// holding ruledText; it is shown.
void MakeRuledBox(int slot, int16_t spacing, const QString& ruledText);

// --- Rink texts ---
// A style column (bold, italic, underline) of a rink text object switched.
void SetRinkTextStyle(int slot, int object, int column, bool on);
// The font of a rink text's record.
void SetRinkTextFont(int slot, int textRecord, const QString& fontName);
// The size of a rink text object: its size and its font size in hundredths.
void ResizeRinkText(int slot, int object, int16_t size, int16_t fontSize);
// The box of a rink text object measured anew: width and height from its position,
// kept within 16 bits.
void FitRinkTextBox(int slot, int object, double width, double height);
// A rink text whose font size is unset (below 100 hundredths) takes its size's;
// a size too large for the store raises an overflow.
void FillRinkTextFontSize(int slot, int object);

// --- The rink ---
// The rink's logo shown, with the lock values state and check; a logo shown for
// the first time is placed at (x, y).
void ShowRinkLogo(int slot, const QString& state, const QString& check);
void PlaceRinkLogo(int slot, const QString& x, const QString& y);
// The rink's logo no longer shown, its lock gone.
void RemoveRinkLogo(int slot);
// One item of the slot's rink information, as the renderers' link to it writes it.
void SetRinkInfoItem(int slot, int item, const QString& text);
// The rink information read from a template's slot: every item, or with
// keepDrawingItems (a drawing moved onto the template) all but the slot's own
// logo and drawing items 12..15 and 21..26.
void TakeTemplateRinkInfo(int slot, int templateSlot, bool keepDrawingItems);
// The whole rink information of the slot replaced.
void ReplaceRinkInfo(int slot, const std::array<QString, 31>& info);
// The drawing is at the box's scale: the rescale size (items 6 and 7) becomes
// the box's size (items 3 and 4).
void MatchRescaleToBox(int slot);
// The box size of rinks stored by older versions corrected in a rink
// information table: 446 wide is 447, 401 x 209.x is 401 x 212.
void CorrectOldRinkSize(std::array<QString, 31>& info);
// Every rink information item of the slot "0", as a cleared slot has them.
void ResetRinkInfo(int slot);
// The slot no longer names a rink surface picture.
void ForgetSurfacePicture(int slot);

// --- The drawing ---
// Lines 1..50 with their free-hand points, and objects firstObject..100, emptied.
void EmptyDrawing(int slot, int firstObject);
// Objects 1 and 2 become the goals of RinkInfo items 8..11; records 3 and 4,
// the top and bottom goals of old templates, are freed.
void PlaceTwoGoals(int slot);
// Positions of a rescaled drawing put back into the slot, in their order: line
// point columns, object position and box columns, RinkInfo goal and logo items;
// then the free-hand point texts of the lines given.
enum class DrawingTable { LinePoint, ObjectPlace, RinkItem };
struct DrawingValue {
    DrawingTable table;
    int record, column;
    float value;
};
void PutRescaledDrawing(int slot, const std::vector<DrawingValue>& values,
                        const std::vector<std::pair<int, QString>>& freeHandPoints);

}  // namespace pf
