#pragma once
// The main window's side of the sheet's views (sheet/sheet_view.h): what the
// sheet's texts, the practice header, the drill procedures and the editor ask
// of the sheet box, the rink box, the fields, the description, the practice
// table and the text-format panel, done on the window's controls. Installed
// with the window's services; without a window each answers quietly.
#include "sheet/sheet_view.h"

namespace pf {

class MainFormSheet : public SheetView {
public:
    void FocusSheet() override;
    void SetSheetPointer(SheetPointer pointer) override;
    int SheetLeft() override;
    void CoverSheet() override;
    void UncoverSheet() override;
    void HideOverlay() override;
    std::optional<double> ScrolledPart() override;
    void ShowSheetRecord(const SheetRecord& record) override;

    BoxCanvas* RinkCanvas() override;
    void RepaintRink() override;
    void FocusRink() override;
    void ResetRinkPointer() override;
    std::optional<int> DragFromRink(const QImage& picture) override;

    QLabel* MadeWith() override;
    RichTextBox* Description() override;
    QWidget* Field(int n) override;
    QLabel* FieldLabel(int n) override;
    QLineEdit* HeaderBox(int n) override;
    QListWidget* CategoryList(int n) override;
    QLabel* CategoryArrow(int n) override;
    QLabel* Logo(HeaderLogo side) override;
    FlexGrid* PracticeTable() override;
    QLineEdit* CellEditor() override;

    void ClsDrillBox() override;
    void PrintOnDrillBox(const QString& text, int y, int pointSize) override;
    void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) override;
};

class MainFormTextPanel : public TextPanelView {
public:
    QWidget* Part(PanelPart part) override;
    QComboBox* FontList() override;
    QLineEdit* SizeBox() override;
    QCheckBox* StyleBox(TextStyle style) override;
    QComboBox* ColorCombo() override;
};

}  // namespace pf
