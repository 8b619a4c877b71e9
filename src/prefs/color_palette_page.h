#pragma once
// The colours page of the preferences window: the twelve palette colours,
// each picked on a colour chart or typed, adjusted in brightness and accepted.
// The page edits its own copy of the palette; the window's Done button makes
// it the program's palette.
#include "prefs/color_palette.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace pf {

using PaletteTable = std::array<std::array<int16_t, 4>, 13>;

class ColorPalettePage : public QFrame {
    Q_OBJECT
public:
    // The page starts from `palette` (rows 1..12: red, green, blue).
    ColorPalettePage(const PaletteTable& palette, QWidget* parent);

    QLabel* Label4 = nullptr;
    QFrame* ColorButFrame = nullptr;
    std::array<QPushButton*, 13> ColorPick{};  // 1..12
    QFrame* SelectedSquare = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* ColorCircle = nullptr;
    QLabel* Before = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* RedLabel = nullptr;
    QLabel* GreenLabel = nullptr;
    QLabel* BleuLabel = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* RedNumber = nullptr;
    QLineEdit* GreenNumber = nullptr;
    QLineEdit* BlueNumber = nullptr;
    QLineEdit* LumiNumber = nullptr;
    QLabel* LumiShades = nullptr;
    QSlider* Slider1 = nullptr;
    QPushButton* Accept = nullptr;
    QPushButton* DefColorsBut = nullptr;

    const PaletteTable& Palette() const { return palette_; }
    int16_t EditPick() const { return editPick_; }
    const BrightnessModel& Brightness() const { return model_; }
    // The brightness strip as drawn (241 by 22 units).
    const QImage& LumiShadesImage() const { return shades_; }
    // The chart picture (210 by 192 pixels).
    const QImage& ChartImage() const { return chart_; }

    // Called when the window is activated and when the Colors tab is shown.
    void PageActivated();
    void ColorPaletteConfig();

    void ColorPick_Click(int16_t k);
    void Picture1_MouseDown(int x, int y);
    void Picture1_MouseMove(Qt::MouseButtons buttons, int x, int y);
    void Number_KeyUp(QLineEdit* box);
    void LumiNumber_KeyUp();
    void Slider1_Scroll();
    void Slider1_MouseUp();
    void Accept_Click();
    void DefColorsBut_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChangeBright();
    void ShowColorValues();
    void UpdateLumiShades();
    void ChartPoint(int x, int y);
    void SetSliderValue(int value);
    void PaintShape(QFrame* shape, const PaletteRgb& colour);
    // A key released in the box it was pressed in.
    void NumberBoxKeyUp(QLineEdit* box);

    PaletteTable palette_{};
    BrightnessModel model_;
    int16_t editPick_ = 0;
    QImage chart_;
    QImage shades_;
    bool settingSlider_ = false;
    // The number box each key was pressed in: a key that moves the focus (Tab)
    // is released in another box, and neither takes it as its own.
    QHash<int, QLineEdit*> keyPressedIn_;
};

}  // namespace pf
