// UnInstall: removes Puckforge from this computer.
#include "uninstaller/start.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Puckforge");
    QApplication::setOrganizationName("Puckforge");
    // The installation this program belongs to: the folder above its bin folder.
    const QString prefix = QDir::cleanPath(QApplication::applicationDirPath() + "/..");
    pf::uninstall::Start(prefix);
    return 0;
}
