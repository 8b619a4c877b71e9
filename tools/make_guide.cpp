// Writes the printable guide of one language from its help pages:
//   make_guide <help folder of the language> <guide.pdf>
// Run by the build; it needs no display (the offscreen platform is used when
// none is named).
#include "app/help_guide.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: make_guide <help folder> <guide.pdf>\n";
        return 2;
    }
    QString error;
    if (!pf::WriteHelpGuide(args[1], args[2], error)) {
        err << "make_guide: " << error << "\n";
        return 1;
    }
    return 0;
}
