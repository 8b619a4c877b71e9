// Writes the program's icon in the icon theme's sizes, for the desktop:
//   make_icons <folder> <size> [<size> ...]
// gives <folder>/<size>x<size>/apps/puckforge.png for each size. Run by the
// build; it needs no display (the offscreen platform is used when none is named).
#include "app/product_rink.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        err << "usage: make_icons <folder> <size> [<size> ...]\n";
        return 2;
    }
    for (const QString& text : args.mid(2)) {
        bool number = false;
        const int size = text.toInt(&number);
        if (!number || size < 8 || size > 1024) {
            err << "make_icons: not an icon size: " << text << "\n";
            return 2;
        }
        const QString folder = QString("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = folder + "/puckforge.png";
        if (!QDir().mkpath(folder) || !pf::ProductIcon(size).save(file, "PNG")) {
            err << "make_icons: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
