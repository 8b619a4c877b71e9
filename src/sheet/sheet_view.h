#pragma once
// The sheet of the main window as the sheet's texts, the practice header, the
// drill procedures and the editor reach it (a typed view, core/views.h): the
// sheet and its blank overlay, its scroll bar, the rink box, the description,
// the 25 fields with their labels, the category pickers, the 36 header boxes
// with the two header logos, and the practice table with its cell editor; and
// the text-format panel. The main window installs both; until then every
// control is null and the texts printed on the sheet go nowhere.
#include <QImage>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace pf {

class BoxCanvas;
struct SheetRecord;
class FlexGrid;
class RichTextBox;

enum class HeaderLogo { Left, Right };
enum class SheetPointer { Default, Arrow, NoDrop };
enum class TextStyle { Bold, Italic, Underline };

class SheetView {
public:
    virtual ~SheetView() = default;
    // The sheet box DrillBox: the focus when it is shown, its pointer, its left
    // edge in the window's pixels. The blank overlay DrillBox2 covers it while
    // the sheet is filled and is taken away again (the sheet shown and enabled).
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

    // The rink box RinkBox(1): the canvas its picture is drawn on, shown again
    // after a drawing, the focus when it is shown, its pointer back to the
    // default; the system drag of a picture from it, answering the drop action
    // (none without a rink box).
    virtual BoxCanvas* RinkCanvas() { return nullptr; }
    virtual void RepaintRink() {}
    virtual void FocusRink() {}
    virtual void ResetRinkPointer() {}
    virtual std::optional<int> DragFromRink(const QImage& picture) { return std::nullopt; }

    virtual QLabel* MadeWith() { return nullptr; }
    virtual RichTextBox* Description() { return nullptr; }  // RTF1
    // Field n (tbText, 1..25; 10 and 19 are multi-line boxes) and its label (lbText).
    virtual QWidget* Field(int n) { return nullptr; }
    virtual QLabel* FieldLabel(int n) { return nullptr; }
    virtual QLineEdit* HeaderBox(int n) { return nullptr; }  // 1..36
    virtual QListWidget* CategoryList(int n) { return nullptr; }  // CatList, 1 and 2
    virtual QLabel* CategoryArrow(int n) { return nullptr; }      // CatArrow, 1 and 2
    virtual QLabel* Logo(HeaderLogo side) { return nullptr; }     // LeftImage, RightImage
    virtual FlexGrid* PracticeTable() { return nullptr; }         // FlexGrid
    virtual QLineEdit* CellEditor() { return nullptr; }           // FlexTextBox

    // Texts printed on the sheet itself (the placeholder of an empty section):
    // cleared, and one more line centred on the sheet with its top at y.
    virtual void ClsDrillBox() {}
    virtual void PrintOnDrillBox(const QString& text, int y, int pointSize) {}
    // Prints a text on the blank overlay at (x, y) pixels.
    virtual void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) {}
};

// The text-format panel (TextConfigFrame) and its controls.
enum class PanelPart {
    Frame, Caption, Exit, FontLabel, FontList, SizeLabel, SizeBox, SizeArrows,
    Bold, Italic, Underline, ColorLabel, ColorCombo,
};

class TextPanelView {
public:
    virtual ~TextPanelView() = default;
    virtual QWidget* Part(PanelPart part) { return nullptr; }
    virtual QComboBox* FontList() { return nullptr; }
    virtual QLineEdit* SizeBox() { return nullptr; }  // Text2
    virtual QCheckBox* StyleBox(TextStyle style) { return nullptr; }  // Bold, Italic, Underline
    virtual QComboBox* ColorCombo() { return nullptr; }
};

}  // namespace pf
