// The field loop of the work-area redisplay: each of the 25 fields is shown,
// locked, placed, formatted and filled by the mode, from its row of the slot.
#include "workarea/sheet_field_layout.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "workarea/work_area_state.h"
#include "model/number_text.h"

#include <algorithm>

namespace pf {

namespace {

// Sizes and widths below 2, including 0 and negative ones, become 2.
int AtLeastTwo(int value) { return std::max(value, 2); }

// 9 points at a form scale of 1.5 give 13.5; 1 point is first raised to 2 and gives 3.
double ScaledSize(int16_t points, float formScale) {
    return static_cast<float>(AtLeastTwo(points)) * formScale;
}

void PerColumns(bool& visible, bool& enabled, int16_t visibleColumn, int16_t enabledColumn) {
    // Any value but 0 counts as set, so -1 works as well as 1.
    visible = visibleColumn != 0;
    enabled = enabledColumn != 0;
}

// Visibility of the practice sheet's top band: it goes with the rink, or with the
// practice header when section headers are shown.
bool PracticeTopBandFollowsColumns(const FieldLayoutContext& ctx) {
    if (!ctx.sectionHeaderShown) return ctx.rinkShown;
    return ctx.slot == 1 && ctx.practHeaderOn == 1;
}

// Slots that predate text alignment: everything left-aligned but the fields
// that were always centred.
void SetUpOldAlignment(FieldRecords& rows) {
    // Column 28 of row 1 marks the whole slot as converted. The loop sets it in every row, so a
    // later layout returns here and keeps alignments chosen since.
    if (rows[1].ints[28] != 0) return;
    for (int k = 1; k <= kSheetFieldCount; ++k) {
        rows[k].ints[27] = 0;
        rows[k].ints[28] = 1;
    }
    for (int k : {1, 2, 5, 6, 7, 8}) rows[k].ints[27] = 2;
}

// Decides the label's visibility first, then its font, place and colour. Fields up to 20 whose
// label top is under 32 form the top band, which depends on the mode; fields from 21 on need the
// section header; the others simply follow their own columns 1 and 2.
void LayoutLabel(int n, FieldRecord& row, const FieldLayoutContext& ctx, SheetControls& c) {
    SheetLabel& label = c.lbText[n];
    const bool practice = ctx.editState == c_ModePractice;
    const bool topBand = n <= 20 && row.ints[4] < 32;
    const auto hide = [&] { label.visible = label.enabled = false; };
    if (topBand && practice) {
        if (PracticeTopBandFollowsColumns(ctx)) PerColumns(label.visible, label.enabled, row.ints[1], row.ints[2]);
        else hide();
    } else if (topBand) {
        if (ctx.collectInfoShown) {
            hide();
        } else if (n == kDescriptionField) {
            // The description is shown in RTF1, so its plain text box is hidden, and RTF1 follows
            // the box columns 12 and 13 rather than the label's.
            c.tbText[n].visible = c.tbText[n].enabled = false;
            PerColumns(c.RTF1.visible, c.RTF1.enabled, row.ints[12], row.ints[13]);
        } else {
            PerColumns(label.visible, label.enabled, row.ints[1], row.ints[2]);
        }
    } else if (n >= 21) {
        if (ctx.sectionHeaderShown) PerColumns(label.visible, label.enabled, row.ints[1], row.ints[2]);
        else hide();
    } else {
        PerColumns(label.visible, label.enabled, row.ints[1], row.ints[2]);
    }

    // The defaults are written into the row itself, here and for the size 0 below, so the record
    // keeps "Arial" and 8 after the layout.
    if (row.strs[1].isEmpty()) row.strs[1] = "Arial";
    if (ctx.full) label.font.name = CheckFontName(row.strs[1]);
    label.left = row.ints[3];
    label.top = row.ints[4];
    if (row.ints[5] == 0) row.ints[5] = 8;
    label.font.size = ScaledSize(row.ints[5], ctx.formScale);
    label.font.bold = row.ints[6] != 0;
    label.font.italic = row.ints[7] != 0;
    label.font.underline = row.ints[8] != 0;
    label.color = SheetColor(row.ints[9], row.ints[10], row.ints[11]);
}

// The Locked of the box (RTF1 for the description) set by the practice rules.
void LockForPractice(int n, int16_t contentCode, const FieldLayoutContext& ctx, bool& locked) {
    // The first matching case wins. Outside practice mode, with neither import review nor
    // collected information shown, locked is left untouched and LayoutField settles it later for
    // the first three fields.
    if (ctx.practImportReview || ctx.collectInfoShown) {
        locked = true;
    } else if (ctx.editState == c_ModePractice) {
        if (n == kDescriptionField) locked = false;
        else if (ctx.currentSection != 1 && (n <= 3 || n == kLinesOnlyField)) locked = contentCode > 1;
        else if (ctx.currentSection == 1 && n == kLinesOnlyField) locked = true;
        else locked = false;
    }
}

// Shows or hides the box (RTF1 for the description); true when it is shown with
// its visible column set.
bool ShowBox(int n, const FieldRecord& row, const FieldLayoutContext& ctx, SheetControls& c) {
    const bool practice = ctx.editState == c_ModePractice;
    // The band is judged by the box's own top, column 15, not the label's, so a label and its box
    // can fall on different sides of the limit of 32.
    const bool topBand = n <= 20 && row.ints[15] < 32;
    SheetTextBox& box = n == kDescriptionField ? c.RTF1 : c.tbText[n];
    bool visibleFlag = false;
    const auto perColumns = [&] {
        if (n == kDescriptionField) c.tbText[n].visible = c.tbText[n].enabled = false;
        PerColumns(box.visible, box.enabled, row.ints[12], row.ints[13]);
        // The flag follows column 12 only when the columns were applied; a box hidden by the mode
        // reports false whatever its column says.
        visibleFlag = row.ints[12] != 0;
    };
    const auto hide = [&] {
        if (n == kDescriptionField) c.tbText[n].visible = c.tbText[n].enabled = false;
        box.visible = box.enabled = false;
    };
    if (topBand && practice) {
        if (PracticeTopBandFollowsColumns(ctx)) perColumns();
        else hide();
    } else if (topBand) {
        if (ctx.collectInfoShown) c.tbText[n].visible = c.tbText[n].enabled = false;
        else perColumns();
    } else if (n >= 21) {
        if (ctx.sectionHeaderShown) perColumns();
        else hide();
    } else {
        perColumns();
    }
    return visibleFlag;
}

// Fills the box from columns 14 to 27 of the row, writing defaults back for an empty font name and
// a size of 0. Font names are checked only in a full layout.
void FormatTextBox(int n, FieldRecord& row, const FieldLayoutContext& ctx, SheetTextBox& box) {
    box.border = 0;
    box.alignment = 0;
    if (row.strs[3].isEmpty()) row.strs[3] = "Arial";
    if (ctx.full) box.font.name = CheckFontName(row.strs[3]);
    box.left = row.ints[14];
    box.top = row.ints[15];
    if (row.ints[16] == 0) row.ints[16] = 9;
    box.font.size = ScaledSize(row.ints[16], ctx.formScale);
    box.font.bold = row.ints[17] != 0;
    box.font.italic = row.ints[18] != 0;
    box.font.underline = row.ints[19] != 0;
    box.color = n == kLinesOnlyField ? 0 : SheetColor(row.ints[20], row.ints[21], row.ints[22]);
    box.width = AtLeastTwo(row.ints[23]);
    box.border = row.ints[25];
    // A negative column 27 leaves the alignment at the 0 set above.
    if (row.ints[27] >= 0) box.alignment = row.ints[27];
    box.height = row.ints[24];
}

// The list reuses the place, width and font columns of the field's text box. It must run after
// FormatTextBox, because the list's font size and the arrow's place are copied from the finished
// box.
void LayoutCategoryPicker(int n, FieldRecord& row, const FieldLayoutContext& ctx,
                          SheetControls& c) {
    SheetTextBox& list = c.CatList[n];
    SheetArrow& arrow = c.CatArrow[n];
    if (ctx.editState == c_ModePractice || ctx.collectInfoShown) {
        list.visible = list.enabled = false;
        arrow.visible = arrow.enabled = false;
        return;
    }
    if (row.strs[3].isEmpty()) row.strs[3] = "Arial";
    if (ctx.full) list.font.name = CheckFontName(row.strs[3]);
    list.left = row.ints[14];
    list.top = row.ints[15];
    list.font.size = c.tbText[n].font.size;
    list.font.bold = row.ints[17] != 0;
    list.font.italic = row.ints[18] != 0;
    list.font.underline = row.ints[19] != 0;
    list.color = SheetColor(row.ints[20], row.ints[21], row.ints[22]);
    list.width = AtLeastTwo(row.ints[23]);
    // Six box heights: a box 20 high gets a list of 120.
    list.height = 6 * row.ints[24];
    if (ctx.contentCode == 1) {
        const SheetTextBox& box = c.tbText[n];
        arrow.visible = arrow.enabled = true;
        arrow.height = box.height;
        // Puts the arrow inside the box's right end: left 100, width 150 and an arrow 15 wide give
        // 235.
        arrow.left = box.left + box.width - arrow.width;
        arrow.top = box.top;
        arrow.border = 1;
    } else {
        arrow.visible = arrow.enabled = false;
    }
}

QString CategoryText(int n, const FieldRecord& row, const FieldLayoutContext& ctx) {
    // Any contentCode but 1 shows the categories of the first sequence instead of the row's own
    // text. With code 1, import mode replaces a text that reads as 0 by the import's category.
    if (ctx.contentCode != 1) return n == 1 ? ctx.firstSeqCat1 : ctx.firstSeqCat2;
    if (ctx.editState == c_ModeImport && ReadNumber(row.strs[4]) == 0)
        return n == 1 ? ctx.importCat1 : ctx.importCat2;
    return row.strs[4];
}

void FillText(int n, const FieldRecord& row, const FieldLayoutContext& ctx, SheetControls& c) {
    if (n <= 2) c.tbText[n].text = CategoryText(n, row, ctx);
    else if (n == kDescriptionField) c.RTF1.text = row.strs[4];
    else c.tbText[n].text = row.strs[4];
}

void LayoutRuleLine(int n, const FieldRecord& row, bool boxVisible, const FieldLayoutContext& ctx,
                    SheetRule& line) {
    // Without a rink the lines of fields 1 to 20 follow their rule column even when their box is
    // hidden. When the line is hidden, its old coordinates and colour stay.
    if (boxVisible || (!ctx.rinkShown && n <= 20)) {
        line.visible = row.rule[1] != 0;
        line.color = kRuleLineColor;
        line.x1 = row.rule[2];
        line.y1 = row.rule[3];
        line.x2 = row.rule[4];
        line.y2 = row.rule[5];
    } else {
        line.visible = false;
    }
}

// Order matters here: the practice locks come first, then visibility, format and picker, and last
// the locks for the other modes, which override what was set before. The row may be changed on the
// way, so rows must be writable.
void LayoutField(int n, FieldRecords& rows, const FieldLayoutContext& ctx, SheetControls& c) {
    gReportValues.A = 100;
    gReportValues.B = n;
    FieldRecord& row = rows[n];
    LayoutLabel(n, row, ctx, c);
    LockForPractice(n, ctx.contentCode, ctx, n == kDescriptionField ? c.RTF1.locked : c.tbText[n].locked);
    const bool boxVisible = ShowBox(n, row, ctx, c);
    if (n == kDescriptionField) {
        c.RTF1.left = row.ints[14];
        c.RTF1.top = row.ints[15];
        c.RTF1.width = AtLeastTwo(row.ints[23]);
        c.RTF1.height = row.ints[24];
        c.RTF1.border = row.ints[25];
    } else {
        // A left beyond 1800 takes the field off the sheet. Column 12 is cleared in the row as
        // well, so the next layout does not show the box again.
        if (row.ints[14] > 1800) {
            c.tbText[n].visible = c.tbText[n].enabled = false;
            row.ints[12] = 0;
        }
        // Runs before FormatTextBox reads column 27 of field 1, and since field 1 comes first, the
        // other rows have their alignment before their turn.
        if (n == 1) SetUpOldAlignment(rows);
        FormatTextBox(n, row, ctx, c.tbText[n]);
    }
    if (ctx.full) c.lbText[n].caption = row.strs[2];
    if (n <= 2) LayoutCategoryPicker(n, row, ctx, c);
    if (ctx.editState != c_ModePractice && !ctx.collectInfoShown) {
        SheetTextBox& box = n == kDescriptionField ? c.RTF1 : c.tbText[n];
        if (ctx.practImportReview) box.locked = true;
        else if (n <= 3) box.locked = ctx.contentCode != 1;
    }
    // The ruled box of the lines-only description takes no typing.
    if (n == kLinesOnlyField) c.tbText[n].locked = true;
    // A quick layout leaves the texts alone, so what has been typed into the boxes stays.
    if (ctx.full) FillText(n, row, ctx, c);
    if (n != kDescriptionField) LayoutRuleLine(n, row, boxVisible, ctx, c.Line1[n]);
}

}  // namespace

uint32_t SheetColor(int red, int green, int blue) {
    // Red is the low byte: 224, 224, 224 gives 224 + 57344 + 14680064 = 14737632, or 0xE0E0E0.
    // Each part must be 0 to 255, or it spills into the next.
    return static_cast<uint32_t>(red + 256 * green + 65536 * blue);
}

bool RinkShown(const QString& rinkWidth, const QString& rinkHeight) {
    // Both sides must exceed 2, the same limit LayOutRink uses for showing the box.
    return ReadNumber(rinkWidth) > 2 && ReadNumber(rinkHeight) > 2;
}

bool SectionHeaderShown(EditState editState, int16_t headSectOn, bool rinkShown, int16_t slot,
                        int16_t practHeaderOn, int16_t contentCode) {
    if (editState != c_ModePractice) return false;
    // In practice mode, slot 1 with practHeaderOn 1 shows the header even when headSectOn is 0.
    // Otherwise headSectOn is needed, together with a rink or, as the last line allows, a
    // contentCode of 0.
    if ((headSectOn != 0 && rinkShown) || (slot == 1 && practHeaderOn == 1)) return true;
    return contentCode == 0 && headSectOn != 0;
}

void LayoutSheetFields(FieldRecords& rows, const FieldLayoutContext& ctx,
                       SheetControls& controls) {
    // Must go upwards from 1, because field 1 prepares the alignment of all rows.
    for (int n = 1; n <= kSheetFieldCount; ++n) LayoutField(n, rows, ctx, controls);
}

}  // namespace pf
