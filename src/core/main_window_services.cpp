/*
 * Finds and installs the window's services by their interface type.
 */
#include "core/main_window_services.h"

#include "core/views.h"

namespace pf {

MainWindowServices& MainWindow() { return View<MainWindowServices>(); }

void InstallMainWindowServices(MainWindowServices* services) { InstallView(services); }

}  // namespace pf
