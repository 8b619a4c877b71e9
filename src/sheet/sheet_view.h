#pragma once
// The sheet of the main window as the sheet's texts, the practice header, the
// drill procedures and the editor reach it (a typed view, core/views.h): the
// sheet and its blank overlay, its scroll bar, the rink box, the description,
// the 25 fields with their labels, the category pickers, the 36 header boxes
// with the two header logos, and the practice table with its cell editor; and
// the text-format panel. The main window installs both; until then every
// control is null and the texts printed on the sheet go nowhere.
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QWidget;

namespace pf {

class FlexGrid;
class PictureBox;
class RichTextBox;

enum class HeaderLogo { Left, Right };
enum class TextStyle { Bold, Italic, Underline };

class SheetView {
public:
    virtual ~SheetView() = default;
    virtual QFrame* Sheet() { return nullptr; }       // DrillBox
    virtual QLabel* Overlay() { return nullptr; }     // DrillBox2, laid over the sheet
    virtual QScrollBar* ScrollBar() { return nullptr; }  // VScroll
    virtual PictureBox* RinkBox() { return nullptr; }    // RinkBox(1)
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
