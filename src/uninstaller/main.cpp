// UnInstall: removes Puckforge from this computer.
#include "uninstaller/start.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Puckforge");
    QApplication::setOrganizationName("Puckforge");
    // The installation this program sits in: the folder above its bin folder.
    pf::uninstall::Start(QDir::cleanPath(QApplication::applicationDirPath() + "/.."));
    return 0;
}
