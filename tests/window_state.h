#pragma once
// The main window's state as a test without a window sets it: whether the
// window is active, its scale and its twips a pixel, answered to the code
// below the window (MainWindow()) while the WindowState lives; the services
// installed before come back after it.
#include "core/main_window_services.h"
#include "core/views.h"

#include <QSize>

namespace pf::test {

class WindowState : public MainWindowServices {
public:
    WindowState() : before_(InstalledView<MainWindowServices>()) { InstallMainWindowServices(this); }
    ~WindowState() override { InstallMainWindowServices(before_); }
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    bool IsActive() override { return active; }
    float Scale() override { return scale; }
    QSize TwipsPerPixel() override { return twipsPerPixel; }

    bool active = false;
    float scale = 1.0f;
    QSize twipsPerPixel{15, 15};

private:
    MainWindowServices* before_;
};

}  // namespace pf::test
