#pragma once
// ExportPro: the picture export. The drill page on display (the whole sheet or
// its playing surface) is shown at actual size; the user scales it, turns it
// by quarter turns, cuts out a rectangle or an ellipse, picks one of eight
// formats, asks for the file's size and saves it.
#include "logos/picture_export.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QRubberBand;
class QScrollArea;

namespace pf {

class ExportPro : public QWidget {
public:
    explicit ExportPro(QWidget* owner);

    QLabel* ActualSizeLabel = nullptr;
    QScrollArea* ImageBox = nullptr;
    QLabel* ImageView = nullptr;  // the picture inside ImageBox, at actual size
    QLabel* MessageBox = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* ComplTemplBut = nullptr;
    QRadioButton* RinkOnlyBut = nullptr;
    QPushButton* CropRectBut = nullptr;
    QPushButton* CropElipBut = nullptr;
    QPushButton* NormalBut = nullptr;
    QPushButton* RotateClW = nullptr;
    QPushButton* RptateCntW = nullptr;
    QLabel* ScaleLabel = nullptr;
    QComboBox* ImageScaleBox = nullptr;
    QLabel* FormatLabel = nullptr;
    QComboBox* FormatCombo = nullptr;
    QLabel* FileSizeLabel = nullptr;
    QPushButton* CalcSizeBut = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* CancelBut = nullptr;

    const ExportPicture& Picture() const { return picture_; }
    const ExportFormat& Format() const { return ExportFormatAt(formatIndex_); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildPictureView();
    void BuildPictureTools();
    void BuildSaveControls();
    void ConnectControls();
    void ShowStoredChoices();
    void SetTexts();
    void ChooseSource(PagePictureKind kind);
    void FormatCombo_Click(int index);
    void ScaleChosen();
    void Refresh();
    void DisplayImage();
    void ResizeImageBox();
    void showImageSize();
    void clearFileSize();
    void showFileSize();
    void ShowSizeCaption(const QString& text, bool withoutButton);
    void resetScale();
    void SaveClicked();
    void ArmCrop(bool ellipse);

    ExportPicture picture_;
    int formatIndex_ = 0;
    enum class Selecting { None, Rectangle, Ellipse } selecting_ = Selecting::None;
    QPoint selectFrom_;
    QRubberBand* band_ = nullptr;
};

ExportPro* LoadedExportPro();

}  // namespace pf
