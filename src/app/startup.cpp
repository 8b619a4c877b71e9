#include "app/startup.h"

#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QApplication>
#include <QMainWindow>

namespace pf {

int RunProgram(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Puckforge");
    QApplication::setOrganizationName("Puckforge");
    if (!InstallProgramFolder()) {
        MsgBox("Installation error", vbCritical);
        return 1;
    }
    QMainWindow window;
    window.setWindowTitle("Puckforge");
    window.resize(796, 557);
    SetDialogParent(&window);
    window.show();
    return app.exec();
}

}  // namespace pf
