#pragma once
// The main window's side of the services the lower folders call
// (core/main_window_services.h): its controls while it exists, and the
// work-area layout, which runs with or without the window.
#include "core/main_window_services.h"

namespace pf {

class MainFormServices : public MainWindowServices {
public:
    QWidget* Window() override;
    QWidget* Ctl(const QString& name) override;
    QAction* Menu(const QString& name) override;
    void AreaSetupMode(int16_t request) override;
    void SetupColorPicks(int16_t row, int16_t button) override;
    void ApplyToolVariants() override;
    void ShowDrawModeBox(int16_t freeHand) override;
    void ClearSheetTexts() override;
    void dbmessage(int16_t code, int16_t bank) override;
    void Form_Resize() override;
    void SetAddInsSize() override;
    void mnuDrillCollectSub_Click(const QString& caption) override;
    void PaintColorPicks() override;
    void SetUpPuckRing() override;
    void RedisplayWorkArea(int16_t full, int16_t keep, int16_t rebuild) override;
    void ZoomInOutRink(int16_t zoomIn, int16_t redisplay) override;
    void SetNumberOfSeqs(int16_t slot) override;
    void CheckCatTitlPosi(int16_t slot) override;
    void DisplayWorkSeq() override;
    void SetDrillBoxOffset() override;
    void ClearWA(int16_t flag) override;
    void UpdateOpenWin() override;
    void SetUpProperVersion() override;
    void HideDrillBox() override;
    void ShowDrillBox() override;
    void ShowSheetRecord() override;
    void ShowSheetText(const QString& control) override;
    void ShowPopUpMenu(const QString& name) override;
    void DisplayRinkThings(int16_t progress, int16_t redrawSurface, float baseScale) override;
    void ApplyRinkDefaults(int16_t slot, int16_t redisplay) override;
    void ClsDrillBox() override;
    void PrintOnDrillBox(const QString& text, int y, int pointSize) override;
    void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) override;
};

// Installs the services; start-up does so before anything is shown, and tests
// that drive the drill procedures without a window do so too.
void InstallMainFormServices();

}  // namespace pf
