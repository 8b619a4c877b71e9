#pragma once
// The sheet of the main window as the sheet's texts, the practice header, the
// drill procedures and the editor work it (typed views, core/views.h), one
// view for each part: the sheet box with its blank overlay and scroll bar, the
// rink box, the description, the text boxes (the 25 fields and the 36 header
// boxes) with the fields' labels, the practice header's boxes and logos, the
// category pickers, the texts printed on the sheet; and the text-format
// panel. Each member is an operation in the program's words; the controls stay
// in the main window, which installs the views. Without a window each does
// nothing and answers none (or false, or empty), and the texts printed on the
// sheet go nowhere.
#include "sheet/sheet_text_boxes.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QFont;

namespace pf {

struct SheetRecord;
struct TextControl;

enum class HeaderLogo { Left, Right };
enum class SheetPointer { Default, Arrow, NoDrop };
enum class TextStyle { Bold, Italic, Underline };

// The format of a rich text's selection: each value the whole selection has.
struct SelectionLook {
    std::optional<bool> bold, italic, underline, strikeThru;
    std::optional<QString> fontName;
    std::optional<double> size;    // points
    std::optional<int32_t> color;  // 0x00BBGGRR
};

// The sheet box DrillBox with its blank overlay and scroll bar. The sheet box:
// the focus when it is shown, its pointer, its left edge in the window's
// pixels. The blank overlay DrillBox2 covers it while the sheet is filled and
// is taken away again (the sheet shown and enabled).
class SheetBoxView {
public:
    virtual ~SheetBoxView() = default;
    virtual void FocusSheet() {}
    virtual void SetSheetPointer(SheetPointer pointer) {}
    virtual int SheetLeft() { return 0; }
    virtual void CoverSheet() {}
    virtual void UncoverSheet() {}
    virtual void HideOverlay() {}
    // How far the shown scroll bar VScroll is moved, 0..1; none while it is
    // hidden or cannot move.
    virtual std::optional<double> ScrolledPart() { return std::nullopt; }
    // The sheet record on the controls: which are shown and enabled, the rink
    // box's place and the scroll bar. Texts and fonts are the work-area layout's.
    virtual void ShowSheetRecord(const SheetRecord& record) {}
};

// The rink box RinkBox(1), whose picture is drawn on RinkBoxCanvas()
// (render/surface_services.h): shown again after a drawing (wholly, or only
// the part of it a drawing changed, in the box's pixels), the focus when
// it is shown, its pointer back to the default; the system drag of a
// picture from it, answering the drop action (none without a rink box).
class SheetRinkView {
public:
    virtual ~SheetRinkView() = default;
    virtual void RepaintRink() {}
    virtual void RepaintRinkPart(const QRect& part) { RepaintRink(); }
    virtual void FocusRink() {}
    virtual void ResetRinkPointer() {}
    virtual std::optional<int> DragFromRink(const QImage& picture) { return std::nullopt; }
};

// The description RTF1: the format of its selection (none without the
// description), a new format for the selection (the values given), the
// selected text (none without the description), the selection replaced,
// the last edit undone; whether it is locked and shown; hidden and
// disabled; emptied, which is no change of the user's (answers its rich
// text then, none without the description); its background as the active
// text's or not; the focus when it is shown.
class DescriptionView {
public:
    virtual ~DescriptionView() = default;
    virtual std::optional<SelectionLook> DescriptionLook() { return std::nullopt; }
    virtual void RestyleDescription(const SelectionLook& look) {}
    virtual std::optional<QString> DescriptionSelection() { return std::nullopt; }
    virtual void ReplaceDescriptionSelection(const QString& text) {}
    virtual void UndoDescription() {}
    virtual bool DescriptionLocked() { return false; }
    virtual bool DescriptionShown() { return false; }
    virtual void HideDescription() {}
    virtual std::optional<QString> ClearDescription() { return std::nullopt; }
    virtual void ShowDescriptionActive(bool active) {}
    virtual void FocusDescription() {}
};

// A sheet field (tbText 1..25; 10 and 19 are multi-line boxes) or a practice
// header box (HeaderBox 1..36): its text and lock (none without the
// control), whether the user typed in it since its text was set (asking
// takes the mark away; single-line boxes only), whether it is shown, its
// font and colour, the background of the active text, the focus when it is
// shown. The 25 fields are emptied without announcing the change.
class SheetTextBoxView {
public:
    virtual ~SheetTextBoxView() = default;
    virtual std::optional<QString> BoxText(const SheetTextBoxRef& box) { return std::nullopt; }
    virtual void SetBoxText(const SheetTextBoxRef& box, const QString& text) {}
    virtual std::optional<bool> BoxLocked(const SheetTextBoxRef& box) { return std::nullopt; }
    virtual void LockBox(const SheetTextBoxRef& box, bool locked) {}
    virtual bool TakeBoxTyped(const SheetTextBoxRef& box) { return false; }
    virtual bool BoxShown(const SheetTextBoxRef& box) { return false; }
    virtual void ShowBoxLook(const SheetTextBoxRef& box, const QFont& font, int32_t color) {}
    virtual void ShowBoxActive(const SheetTextBoxRef& box, bool active) {}
    virtual void FocusBox(const SheetTextBoxRef& box) {}
    virtual void ClearFields() {}
    // The caption of field n's label (lbText), none without the label.
    virtual std::optional<QString> FieldCaption(int n) { return std::nullopt; }
};

// Header box n as its record says: shown and enabled, and when shown its
// font, colour, frame, lock, place on the scrolled sheet and (withText) its
// text. The header hidden: its boxes, the practice table and its editor,
// the two logos. A header logo shown with its picture at its place on the
// sheet (sheet units, behind the boxes), or hidden.
class PracticeHeaderView {
public:
    virtual ~PracticeHeaderView() = default;
    virtual void ShowHeaderBox(int n, const TextControl& record, bool withText) {}
    virtual void HidePracticeHeader() {}
    virtual void ShowHeaderLogo(HeaderLogo side, const QImage& picture, const QRect& place) {}
    virtual void HideHeaderLogo(HeaderLogo side) {}
};

// The category pickers (CatList 1 and 2, each over its field, and its
// arrow CatArrow): filled with names, nothing chosen (false without the
// list); an entry chosen without announcing it; the entry chosen (empty
// when none); opened over the field, six fields high, with the focus, its
// arrow hidden; closed, its arrow shown.
class CategoryPickerView {
public:
    virtual ~CategoryPickerView() = default;
    virtual bool FillCategoryList(int n, const QStringList& names) { return false; }
    virtual void ChooseCategory(int n, int row) {}
    virtual QString ChosenCategory(int n) { return QString(); }
    virtual void OpenCategoryList(int n) {}
    virtual void CloseCategoryList(int n) {}
};

// Texts printed on the sheet itself (the placeholder of an empty section):
// cleared, and one more line centred on the sheet with its top at y.
class SheetPrintedTextView {
public:
    virtual ~SheetPrintedTextView() = default;
    virtual void ClsDrillBox() {}
    virtual void PrintOnDrillBox(const QString& text, int y, int pointSize) {}
    // Prints a text on the blank overlay at (x, y) pixels.
    virtual void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) {}
};

// What the text-format panel shows of the active sheet text.
struct PanelContent {
    bool bold = false, italic = false, underline = false;
    QString fontName;  // empty: the list's Arial
    QString size;      // the size box's text
    int colorEntry = 1;  // 1..16, the colour list's entry
};

// The text-format panel TextConfigFrame: its font list FontList, size box
// Text2 with its arrows, style boxes Bold, Italic and Underline, and colour
// list TextColorCombo.
class TextPanelView {
public:
    virtual ~TextPanelView() = default;
    // Laid out and shown for a sheet text (with its colour list, without its
    // exit, over the palette); hidden and disabled; showing a text's content.
    virtual void ShowForSheetText() {}
    virtual void Hide() {}
    virtual void ShowContent(const PanelContent& content) {}
    // A style box's check (none without the panel), checked or not by the program.
    virtual std::optional<bool> StyleChecked(TextStyle style) { return std::nullopt; }
    virtual void CheckStyle(TextStyle style, bool on) {}
    // The font list: the name it shows (none without the list), a name shown
    // in it, the names it offers (none without the list).
    virtual std::optional<QString> ChosenFont() { return std::nullopt; }
    virtual void ShowFont(const QString& name) {}
    virtual QStringList FontNames() { return {}; }
    // The size box's text (none without the box), and a new text in it.
    virtual std::optional<QString> SizeText() { return std::nullopt; }
    virtual void SetSizeText(const QString& text) {}
    // The colour list's chosen entry, 1..16; 0 when none.
    virtual int ChosenColorEntry() { return 0; }
};

}  // namespace pf
