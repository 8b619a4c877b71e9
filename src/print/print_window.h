#pragma once
// The print window PrintOptions: the print dialog with its page preview
// (template, content, orientation, margins, printer, pages and copies), and
// the quick drill preview of the drill lists. The page pictures of the
// picture requests need no window (page_pictures.h). The window's state is
// the print module's record, gPrintOptions; the window only shows it.
#include "model/slot_shown.h"
#include "print/print_state.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace pf {

class UpDown;

// Serves gPrintRequest for gPrintItem: a picture request writes its picture
// into pictureFile; "QuickDrillPreview" shows the quick preview; every other
// request shows the print dialog, and Print runs the job once it has closed.
// The current slot is given back when the window has closed.
void ShowPrintOptions(const QString& pictureFile = QString());

// The preview page: the composed page and the four dotted margin lines.
// A page composed at the pixels a point of the box's screen (`compose` takes
// the ratio that multiplies its dots an inch), marked with that ratio.
QImage AtScreenPixels(const QWidget& box, const std::function<QImage(double ratio)>& compose);

class PreviewPageBox : public QWidget {
public:
    using QWidget::QWidget;
    void SetPicture(const QImage& picture, int offsetY = 0);
    void Clear();
    // Margin lines in pixels of the box (negative: none).
    void SetMarginLines(int left, int right, int top, int bottom);
    const QImage& Picture() const { return picture_; }
    // What the box shows, as a picture of its size.
    QImage Shown() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage picture_;
    int offsetY_ = 0;
    std::array<int, 4> lines_{-1, -1, -1, -1};
};

class PrintOptions : public QDialog {
public:
    explicit PrintOptions(QWidget* parent);

    // The print dialog.
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* PrintAsIs = nullptr;
    QRadioButton* RinkOnly = nullptr;
    QGroupBox* PrintConfigFrame = nullptr;
    QGroupBox* PrintingOn = nullptr;
    QLabel* PrinterName = nullptr;
    QGroupBox* PortLand = nullptr;
    QRadioButton* PortraitMode = nullptr;
    QRadioButton* LandscMode = nullptr;
    QLabel* TotalPagesLabel = nullptr;
    QLabel* TotalPagNum = nullptr;
    QLabel* PrintingLabel = nullptr;
    QLabel* PageOfLabel = nullptr;
    QLabel* NumOfCopiesLabel = nullptr;
    QLabel* NumOfCopiesNum = nullptr;
    QPushButton* PrinterSetup = nullptr;
    QPushButton* PrintIt = nullptr;
    QPushButton* CancelPrint = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* InchOption = nullptr;
    QRadioButton* CentiOption = nullptr;
    QPushButton* DefaultBut = nullptr;
    QWidget* Frame3 = nullptr;
    QLabel* PreviewPageLabel = nullptr;
    QLabel* PreviewPageOf = nullptr;
    UpDown* UpDown2 = nullptr;
    PreviewPageBox* PreviewBox = nullptr;
    QLabel* WaitingBox = nullptr;
    // Margins by side: top, left, right, bottom.
    std::array<QLabel*, 4> SideLabel{};
    std::array<QLineEdit*, 4> SideValue{};
    std::array<UpDown*, 4> UpDown1{};
    std::array<QWidget*, 4> SideMark{};
    // The quick preview.
    QScrollBar* VScroll1 = nullptr;
    QLabel* QuickPrevMessage = nullptr;
    QPushButton* CloseQuickP = nullptr;
    QLabel* QuickPrevSeqLabel = nullptr;
    UpDown* QuickPrevUpDown = nullptr;

    bool PrintChosen() const { return printChosen_; }

    void PrintPreview();
    void ErasePreviewBox();
    void SetupMarginThings();
    void QuickDrillSetup();
    void QuickDrillPreview();
    void ShowVscroll(int templateHeight);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void BuildPrintDialog();
    void BuildQuickPreview();
    void SetCaptions();
    void ActivatePrintDialog();
    void ShowMargins();
    void ShowPages();
    void SelectOrientation();
    void PlaceMarginControls();

    enum class PageStep { Previous, Next };
    void Combo1_Click();
    void Content_Click(ContentMode mode);
    void Orientation_Click(int16_t orientation);
    void UpDown2_Click(PageStep step);
    void PrintIt_Click();
    void CancelPrint_Click();
    void Unit_Click(int16_t unit);
    void DefaultBut_Click();
    void UpDown1_Click(int side, bool up);
    void PrinterSetup_Click();
    void QuickPrevUpDown_Click(bool up);
    void VScroll1_Change(int value);

    bool activated_ = false;
    bool printChosen_ = false;
    bool quick_ = false;
    QImage quickPage_;  // the quick preview's page, kept while it scrolls
    SlotSwitch previewed_;  // the sequence the quick preview shows is current while the window is open
};

}  // namespace pf
