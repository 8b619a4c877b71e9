#pragma once
// The printing-margin page of the preferences window: a drawing of a sheet
// with its four margins beside it, each in a read-only box with a pair of
// arrows, the unit (inches or centimetres) and the default margins. The page
// holds the margins in inches; the window's Done button stores them.
#include "prefs/print_margins.h"

#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QToolButton;

namespace pf {

class PrintMarginsPage : public QFrame {
    Q_OBJECT
public:
    PrintMarginsPage(const MarginSet& margins, QWidget* parent);

    QLabel* Label7 = nullptr;
    QFrame* SheetDrawing = nullptr;
    // By side: top (0), left (1), right (2), bottom (3).
    std::array<QLabel*, 4> SideLabel{};    // UpLabel, LeftLabel, RightLabel, LowerLabel
    std::array<QLineEdit*, 4> SideValue{};  // UpValue, LeftValue, RightValue, LowerValue
    std::array<QWidget*, 4> UpDown1{};
    std::array<QToolButton*, 4> UpArrow{};
    std::array<QToolButton*, 4> DownArrow{};
    QRadioButton* InchOption = nullptr;
    QRadioButton* CentiOption = nullptr;
    QPushButton* DefaultBut = nullptr;

    const MarginSet& Margins() const { return margins_; }
    int BeepCount() const { return beeps_; }

    void InchOption_Click();
    void CentiOption_Click();
    void DefaultBut_Click();
    void UpDown1_UpClick(int side);
    void UpDown1_DownClick(int side);
    void Value_LostFocus(int side);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMargins();
    void Beep();

    MarginSet margins_;
    int beeps_ = 0;
};

}  // namespace pf
