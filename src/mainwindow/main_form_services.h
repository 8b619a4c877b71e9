#pragma once
// The main window's side of what the lower folders call: its services
// (core/main_window_services.h) and the typed views of its controls that the
// subsystems declare (the sheet, the text-format panel, the palette, the
// instruction boxes, the bank combo, the practice controls). Every answer is
// null while the window does not exist.
#include "core/main_window_services.h"

namespace pf {

class MainFormServices : public MainWindowServices {
public:
    QWidget* Window() override;
    QRect Geometry() override;
    QRect FrameGeometry() override;
    QRect CommandBand() override;
    void Activate() override;
    void Focus() override;
    std::optional<WindowPlacement> Placement() override;
    void Place(const WindowPlacement& placement) override;
    bool IsActive() override;
    float Scale() override;
    QSize TwipsPerPixel() override;
    void AreaSetupMode(EditState request) override;
    void dbmessage(int16_t code, int16_t bank) override;
    void Form_Resize() override;
    void SetAddInsSize() override;
    void SetMenuCaption(WindowMenu item, const QString& caption) override;
    void ShowDrillCollections(const QStringList& captions, bool shown) override;
    bool DrillCollectionsShown() override;
    void ShowPopUpMenu(PopUpMenu menu) override;
    void AreaTemplateMenu() override;
    void ShowDrillCount(const QString& count) override;
    void AppendDebugLine(const QString& line) override;
};

// Installs the services and the views; start-up does so before anything is
// shown, and tests that drive the drill procedures without a window do so too.
void InstallMainFormServices();

}  // namespace pf
