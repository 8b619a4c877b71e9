#include "core/main_window_services.h"

namespace pf {

namespace {
MainWindowServices& QuietServices() {
    static MainWindowServices quiet;
    return quiet;
}
MainWindowServices* installed = nullptr;
}  // namespace

MainWindowServices& MainWindow() { return installed ? *installed : QuietServices(); }

void InstallMainWindowServices(MainWindowServices* services) { installed = services; }

}  // namespace pf
