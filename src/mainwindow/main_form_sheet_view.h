#pragma once
// The main window's side of the sheet's views (sheet/sheet_view.h,
// sheet/practice_table_view.h): what the sheet's texts, the practice header,
// the drill procedures and the editor ask of the sheet box, the rink box, the
// fields, the description, the practice table and the text-format panel, done
// on the window's controls. Installed with the window's services.
#include "sheet/practice_table_view.h"
#include "sheet/sheet_view.h"

#include <QList>

class QWidget;

namespace pf {

class MainFormSheet : public SheetBoxView,
                      public SheetRinkView,
                      public DescriptionView,
                      public SheetTextBoxView,
                      public PracticeHeaderView,
                      public CategoryPickerView,
                      public SheetPrintedTextView {
public:
    void FocusSheet() override;
    void SetSheetPointer(SheetPointer pointer) override;
    int SheetLeft() override;
    void CoverSheet() override;
    void UncoverSheet() override;
    void HideOverlay() override;
    std::optional<double> ScrolledPart() override;
    void ShowSheetRecord(const SheetRecord& record) override;

    void RepaintRink() override;
    void RepaintRinkPart(const QRect& part) override;
    void FocusRink() override;
    void ResetRinkPointer() override;
    std::optional<int> DragFromRink(const QImage& picture) override;

    std::optional<SelectionLook> DescriptionLook() override;
    void RestyleDescription(const SelectionLook& look) override;
    std::optional<QString> DescriptionSelection() override;
    void ReplaceDescriptionSelection(const QString& text) override;
    void UndoDescription() override;
    bool DescriptionLocked() override;
    bool DescriptionShown() override;
    void HideDescription() override;
    std::optional<QString> ClearDescription() override;
    void ShowDescriptionActive(bool active) override;
    void FocusDescription() override;

    std::optional<QString> BoxText(const SheetTextBoxRef& box) override;
    void SetBoxText(const SheetTextBoxRef& box, const QString& text) override;
    std::optional<bool> BoxLocked(const SheetTextBoxRef& box) override;
    void LockBox(const SheetTextBoxRef& box, bool locked) override;
    bool TakeBoxTyped(const SheetTextBoxRef& box) override;
    bool BoxShown(const SheetTextBoxRef& box) override;
    void ShowBoxLook(const SheetTextBoxRef& box, const QFont& font, int32_t color) override;
    void ShowBoxActive(const SheetTextBoxRef& box, bool active) override;
    void FocusBox(const SheetTextBoxRef& box) override;
    void ClearFields() override;
    std::optional<QString> FieldCaption(int n) override;

    void ShowHeaderBox(int n, const TextControl& record, bool withText) override;
    void HidePracticeHeader() override;
    void ShowHeaderLogo(HeaderLogo side, const QImage& picture, const QRect& place) override;
    void HideHeaderLogo(HeaderLogo side) override;

    bool FillCategoryList(int n, const QStringList& names) override;
    void ChooseCategory(int n, int row) override;
    QString ChosenCategory(int n) override;
    void OpenCategoryList(int n) override;
    void CloseCategoryList(int n) override;

    void ClsDrillBox() override;
    void PrintOnDrillBox(const QString& text, int y, int pointSize) override;
    void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) override;
};

// The practice table and its cell editor (main_form_practice_table.cpp).
class MainFormPracticeTable : public PracticeTableView {
public:
    void Show() override;
    void Hide() override;
    void Place(const QPoint& place) override;
    bool ReadCells(PracticeTableBlock& block) override;
    bool FillRows(const std::vector<QStringList>& rows) override;
    void EmptySelectedCells() override;
    void ShowSizeHandles() override;
    bool HideSizeHandles() override;
    bool OpenCellEditor() override;
    void CloseCellEditor(bool written, bool toHiddenCell) override;
    void MoveToNeighbourCell(bool backwards) override;
    void DropCellEditorPress() override;
    TextLook CellEditorLook() override;
    void RestyleCells(const TextLook& look, CellLookPart part, bool wholeSelection) override;
    void FocusCellEditor() override;

private:
    QList<int> sizesWithHandles_;  // the table's row heights and column widths when its handles showed
};

// Tab or Shift+Tab arriving at the practice table: its first cell (or its
// last) that the coach types into is entered.
void EnterPracticeTable(bool backwards);

// The property of the font list holding the font name the panel last showed.
inline constexpr const char* kShownFont = "shownFont";

// A text control's background as a colour number (0x00BBGGRR), as the active
// text shows it.
void SetTextBack(QWidget* control, int32_t color);
int32_t TextBack(const QWidget* control);

// The text-format panel (main_form_text_panel.cpp).
class MainFormTextPanel : public TextPanelView {
public:
    void ShowForSheetText() override;
    void Hide() override;
    void ShowContent(const PanelContent& content) override;
    std::optional<bool> StyleChecked(TextStyle style) override;
    void CheckStyle(TextStyle style, bool on) override;
    std::optional<QString> ChosenFont() override;
    void ShowFont(const QString& name) override;
    QStringList FontNames() override;
    std::optional<QString> SizeText() override;
    void SetSizeText(const QString& text) override;
    int ChosenColorEntry() override;
};

}  // namespace pf
