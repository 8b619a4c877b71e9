#pragma once
// RinkOptionsForm: the surface options of the displayed drill sequence, with a
// live sample. OK ("Utiliser" / "Apply") writes them into the slot and, when
// asked, into the user's defaults; then the work area is redrawn.
#include "render/rink_options.h"
#include "workarea/redisplay_flags.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace pf {

class PictureBox;

// What the dialog asks of the work area, the practice plans and the tutorial;
// the main window installs them. Unset hooks do nothing.
struct RinkOptionsHooks {
    std::function<void(SheetRefill, DrillBoxAfter, RinkSurface)> RedisplayWorkArea;
    std::function<void(RinkZoom, bool)> ZoomInOutRink;
    std::function<void()> HideDrillBox;
    std::function<void(int16_t, int16_t)> SetUpTutBox;
    std::function<bool()> TutorialOn;           // gTutorialOn: while a tutorial runs
};
void SetRinkOptionsHooks(RinkOptionsHooks hooks);

class RinkOptionsForm : public QDialog {
    Q_OBJECT
public:
    // The options of `slot` (the current slot) are edited.
    explicit RinkOptionsForm(int16_t slot, QWidget* parent = nullptr);

    const RinkOptions& WorkingCopy() const { return work_; }
    int BeepCount() const { return beeps_; }

    void SetUpFramesVar();
    void ShowRinkSample();

    // Controls by their names.
    QLabel* TypeLabel;
    QComboBox* LayoutType;
    QGroupBox* Frame1;
    QGroupBox* RinkColorFrame;
    QRadioButton* ColorRink;
    QRadioButton* BandWRink;
    QCheckBox* BlueLines;
    QCheckBox* CenterLine;
    QCheckBox* RingetteLine;
    QGroupBox* FaceOffFrame;
    QRadioButton* FaceOffHockey;
    QRadioButton* FaceOffRingette;
    QGroupBox* BackColorFrame;
    QRadioButton* ColorBack;
    QRadioButton* WhiteBack;
    QGroupBox* Frame2;
    QGroupBox* RH_RinkColorFrame;
    QRadioButton* RH_ColorLines;
    QRadioButton* RH_BandWLines;
    PictureBox* LigneColorSample;
    QLabel* LineColorLabel;
    QGroupBox* RinkAntiJeuFrame;
    QCheckBox* AntiJeuCheck;
    QLabel* AntiJeuDistLabel;
    QLabel* Label2;
    QLabel* Label1;
    QWidget* RH_UpDown;
    QToolButton* RH_UpDownUp;
    QToolButton* RH_UpDownDown;
    QPushButton* DefPosition;
    QGroupBox* RH_BackColorFrame;
    QRadioButton* RH_ColorBack;
    QRadioButton* RH_WhiteBack;
    PictureBox* RinkSample;
    QCheckBox* UseAsDefault;
    QLabel* UseAsDefaultText;  // the check box's caption, wrapped
    QPushButton* OKBut;
    QPushButton* Cancel;
    QPushButton* ShowDefault;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void SetTexts();
    void Form_Load();
    void Form_Activate();
    void LayoutType_Click();
    void RH_ColorLines_Click();
    void RH_BandWLines_Click();
    void LigneColorSample_Click();
    void AntiJeuCheck_Click();
    void RH_UpDown_UpClick();
    void RH_UpDown_DownClick();
    void ShowDefault_Click();
    void Cancel_Click();
    void OKBut_Click();
    void CloseForm();
    void Beep();
    // Connects a check box or option button: `handler` runs when its state
    // changes, by the user or by SetUpFramesVar, then the sample is redrawn.
    void OnChange(QCheckBox* box, std::function<void(bool)> handler);
    void OnChecked(QRadioButton* button, std::function<void()> handler);

    int16_t slot_;
    RinkOptions work_;
    int beeps_ = 0;
    bool closed_ = false;
};

// Shows the dialog modally over the main window for the slot.
void ShowRinkOptionsForm(int16_t slot, QWidget* parent);

}  // namespace pf
