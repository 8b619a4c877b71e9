// The folders of src/ stand in one order, lowest first; a file includes headers
// of its own folder and of folders below it, never of a folder above; below
// the main window no control is looked up by name, no view hands out a
// control, the window's own values are asked for rather than named, except by
// their readers, and the window's widget is nothing but a parent; the
// document's folders include no widget header.
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

// Rank of each folder; the subsystem folders share one rank and may include
// each other.
int FolderRank(const QString& folder) {
    static const QHash<QString, int> ranks = {
        {"core", 0},      {"platform", 1},  {"model", 2},     {"render", 3},   {"drills", 4},
        {"app", 4},       {"editor", 4},    {"sheet", 4},     {"banks", 4},    {"practice", 4},
        {"print", 4},     {"exchange", 4},  {"templates", 4}, {"tutorial", 4}, {"logos", 4},
        {"prefs", 4},     {"workarea", 4},  {"mainwindow", 5}, {"startup", 6},
    };
    return ranks.value(folder, -1);
}

QString SourceRoot() { return QDir(PUCKFORGE_SOURCE_DATA_DIR "/../src").canonicalPath(); }

// "file:line: line" for every line of the program's folders in `root` (the
// uninstaller is a program of its own, main.cpp ties everything together)
// that `offends` finds against the rule, given the file's folder; only files
// whose names match `files` are read.
QStringList Offending(const QString& root, const std::function<bool(const QString& folder, const QString& line)>& offends,
                      const QStringList& files = {"*.h", "*.cpp"}) {
    QStringList found;
    QDirIterator it(root, files, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (!relative.contains('/')) continue;
        const QString folder = relative.section('/', 0, 0);
        if (folder == "uninstaller") continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found << relative + ": unreadable";
            continue;
        }
        int lineNo = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNo;
            if (offends(folder, line)) found << QString("%1:%2: %3").arg(relative).arg(lineNo).arg(line.trimmed());
        }
    }
    return found;
}

// Every include that points up, or into a folder the order does not know.
QStringList UpwardIncludes(const QString& root) {
    static const QRegularExpression include("^\\s*#\\s*include\\s+\"([a-z_]+)/[^\"]+\"");
    return Offending(root, [](const QString& folder, const QString& line) {
        const QRegularExpressionMatch m = include.match(line);
        if (!m.hasMatch()) return false;
        const int from = FolderRank(folder), to = FolderRank(m.captured(1));
        return from < 0 || to < 0 || to > from;
    });
}

// Every line below the main window's folder that looks a control or menu up by
// its name (Ctl, Menu, findChild); comments are left out.
QStringList ControlLookUps(const QString& root) {
    static const QRegularExpression lookUp("(?<![A-Za-z0-9_])(Ctl|Menu|findChild)\\s*[(<]");
    return Offending(root, [](const QString& folder, const QString& line) {
        const int rank = FolderRank(folder);
        return rank >= 0 && rank < FolderRank("mainwindow") && lookUp.match(line.section("//", 0, 0)).hasMatch();
    });
}

// Every member of a typed view below the main window (a *_view.h) that hands
// something out by pointer or reference, a control of the window, instead of
// doing what is asked or answering a value.
QStringList ViewHandOuts(const QString& root) {
    static const QRegularExpression handOut("^\\s*virtual\\s+[\\w:<>]+\\s*[*&]");
    return Offending(
        root,
        [](const QString& folder, const QString& line) {
            const int rank = FolderRank(folder);
            return rank >= 0 && rank < FolderRank("mainwindow") && handOut.match(line).hasMatch();
        },
        {"*_view.h"});
}

// Every line below the main window that names one of the window's own values
// by the global it once was (whether it is active, its scale, its twips a
// pixel): the window keeps them, and the code below it asks MainWindow().
QStringList WindowStateReads(const QString& root) {
    static const QRegularExpression name(
        "(?<![A-Za-z0-9_])(gMainFormActive|gTwipsPerPixelX|gTwipsPerPixelY|gFormScale)(?![A-Za-z0-9_])");
    return Offending(root, [](const QString& folder, const QString& line) {
        const int rank = FolderRank(folder);
        return rank >= 0 && rank < FolderRank("mainwindow") && name.match(line.section("//", 0, 0)).hasMatch();
    });
}

// Every line below the main window that casts the main window to its class or
// works the widget MainWindow() gives as a parent (a call through it, or the
// widget kept to be called): the window's place, focus and state are asked of
// MainWindow()'s operations. Comments are left out.
QStringList MainWindowWorked(const QString& root) {
    static const QRegularExpression worked(
        "QMainWindow"
        "|(MainWindow\\(\\)\\.Window|MainWindowWidget)\\(\\)\\s*->"
        "|QWidget\\s*\\*\\s*\\w+\\s*=\\s*(MainWindow\\(\\)\\.Window|MainWindowWidget)\\(\\)\\s*[;)]");
    return Offending(root, [](const QString& folder, const QString& line) {
        const int rank = FolderRank(folder);
        return rank >= 0 && rank < FolderRank("mainwindow") && worked.match(line.section("//", 0, 0)).hasMatch();
    });
}

// Every include of a Qt Widgets header in the folders of the document and its
// drawing (core/, model/, render/), which run without a window.
QStringList WidgetIncludes(const QString& root) {
    static const QRegularExpression include("^\\s*#\\s*include\\s*<(QtWidgets/)?(\\w+)>");
    static const QString widgets = QLibraryInfo::path(QLibraryInfo::HeadersPath) + "/QtWidgets/";
    return Offending(root, [](const QString& folder, const QString& line) {
        if (folder != "core" && folder != "model" && folder != "render") return false;
        const QRegularExpressionMatch m = include.match(line);
        return m.hasMatch() && (!m.captured(1).isEmpty() || QFileInfo::exists(widgets + m.captured(2)));
    });
}

// A source file of a tree made for a check, its folder made with it.
void WriteSource(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QDir(dir.path()).mkpath(QFileInfo(name).path());
    QFile file(dir.path() + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class TestLayerOrder : public QObject {
    Q_OBJECT
private slots:
    void noIncludePointsUp() {
        const QString root = SourceRoot();
        QVERIFY2(QFileInfo(root + "/core").isDir(), qPrintable("no source tree at " + root));
        const QStringList found = UpwardIncludes(root);
        QVERIFY2(found.isEmpty(), qPrintable("includes against the folder order:\n" + found.join('\n')));
    }

    // The check itself: an include of a higher folder is found, one of a lower
    // or equal folder is not.
    void upwardIncludeIsFound() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("model");
        QDir(dir.path()).mkpath("banks");
        QFile bad(dir.path() + "/model/a.cpp");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("#include \"core/globals.h\"\n#include \"mainwindow/main_form.h\"\n");
        bad.close();
        QFile fine(dir.path() + "/banks/b.cpp");
        QVERIFY(fine.open(QIODevice::WriteOnly));
        fine.write("#include \"practice/x.h\"\n#include \"model/y.h\"\n");
        fine.close();
        QCOMPARE(UpwardIncludes(dir.path()),
                 QStringList({"model/a.cpp:2: #include \"mainwindow/main_form.h\""}));
    }

    // Below the main window, controls are reached through typed views only.
    void noControlIsLookedUpByName() {
        const QStringList found = ControlLookUps(SourceRoot());
        QVERIFY2(found.isEmpty(), qPrintable("controls looked up by name below mainwindow/:\n" + found.join('\n')));
    }

    // The check itself: a look-up by name below the main window is found; one
    // in the main window, a name that only ends in Menu, a walk over all
    // children and a comment are not.
    void controlLookUpIsFound() {
        QTemporaryDir dir;
        for (const char* folder : {"sheet", "mainwindow"}) QDir(dir.path()).mkpath(folder);
        QFile bad(dir.path() + "/sheet/a.cpp");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("UpdateDrillCollectMenu();\n"
                  "auto* w = MainWindow().Ctl(\"RTF1\");\n"
                  "QAction* a = MainWindow().Menu (\"mnuDescLine\");\n"
                  "for (QWidget* c : findChildren<QWidget*>()) {}\n"
                  "auto* x = frame->findChild<QWidget*>(\"Caption\");  // the frame's caption\n"
                  "// MainWindow().Ctl(\"DrillBox\") is gone\n");
        bad.close();
        QFile fine(dir.path() + "/mainwindow/b.cpp");
        QVERIFY(fine.open(QIODevice::WriteOnly));
        fine.write("QWidget* w = Ctl(\"RTF1\");\n");
        fine.close();
        QCOMPARE(ControlLookUps(dir.path()),
                 QStringList({"sheet/a.cpp:2: auto* w = MainWindow().Ctl(\"RTF1\");",
                              "sheet/a.cpp:3: QAction* a = MainWindow().Menu (\"mnuDescLine\");",
                              "sheet/a.cpp:5: auto* x = frame->findChild<QWidget*>(\"Caption\");  // the frame's caption"}));
    }

    // Below the main window, a view does what it is asked or answers a value;
    // the controls stay in the window.
    void noViewHandsOutAControl() {
        const QStringList found = ViewHandOuts(SourceRoot());
        QVERIFY2(found.isEmpty(), qPrintable("views that hand out a control:\n" + found.join('\n')));
    }

    // The check itself: a member answering a label or a reference is found;
    // an operation, a value answered, a view of the main window and a header
    // that is not a view are not.
    void viewHandOutIsFound() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& text) { WriteSource(dir, name, text); };
        write("practice/page_view.h", "    virtual void ShowPage(int page) {}\n"
                                      "    virtual QLabel* PageLabel() { return nullptr; }\n"
                                      "    virtual std::optional<QFont> Font() { return std::nullopt; }\n"
                                      "    virtual RinkCanvas & Canvas() = 0;\n");
        write("practice/page_state.h", "    virtual QLabel* PageLabel() { return nullptr; }\n");
        write("mainwindow/window_view.h", "    virtual QWidget* Window() { return nullptr; }\n");
        QCOMPARE(ViewHandOuts(dir.path()),
                 QStringList({"practice/page_view.h:2: virtual QLabel* PageLabel() { return nullptr; }",
                              "practice/page_view.h:4: virtual RinkCanvas & Canvas() = 0;"}));
    }

    void windowStateIsAskedFor() {
        const QStringList found = WindowStateReads(SourceRoot());
        QVERIFY2(found.isEmpty(), qPrintable("the window's values named below mainwindow/:\n" + found.join('\n')));
    }

    // The check itself: the scale named in the sheet texts, the renderers or
    // core/ is found; in the main window, in a longer name or a comment it is not.
    void windowStateReadIsFound() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& text) { WriteSource(dir, name, text); };
        write("sheet/a.cpp", "size = points * MainWindow().Scale();\n"
                             "size = points * gFormScale;\n"
                             "int16_t gFormScaleKept = 0;\n"
                             "// twips / gTwipsPerPixelX before\n"
                             "if (gMainFormActive) Focus();\n");
        write("render/b.cpp", "size = points * gFormScale;\n");
        write("core/c.h", "extern int16_t gTwipsPerPixelX, gTwipsPerPixelY;\n");
        write("mainwindow/d.cpp", "gFormScale = 2.0f;\n");
        QStringList found = WindowStateReads(dir.path());
        found.sort();  // the folders are walked in no set order
        QCOMPARE(found,
                 QStringList({"core/c.h:1: extern int16_t gTwipsPerPixelX, gTwipsPerPixelY;",
                              "render/b.cpp:1: size = points * gFormScale;", "sheet/a.cpp:2: size = points * gFormScale;",
                              "sheet/a.cpp:5: if (gMainFormActive) Focus();"}));
    }

    void mainWindowIsOnlyAParent() {
        const QStringList found = MainWindowWorked(SourceRoot());
        QVERIFY2(found.isEmpty(), qPrintable("the main window worked below mainwindow/:\n" + found.join('\n')));
    }

    // The check itself: a cast, a call through the window and the window kept
    // to be called are found; the window as a dialog's or a drag's parent, a
    // test of whether there is one, the main window's own folder and a comment
    // are not.
    void mainWindowWorkedIsFound() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& text) { WriteSource(dir, name, text); };
        write("logos/a.cpp", "Form form(MainWindow().Window());\n"
                             "auto* frame = qobject_cast<QMainWindow*>(MainWindowWidget());\n"
                             "MainWindow().Window()->activateWindow();\n"
                             "if (QWidget* main = MainWindow().Window()) main->move(0, 0);\n"
                             "QObject* owner = MainWindow().Window();\n"
                             "if (!MainWindow().Window()) return;\n"
                             "// MainWindowWidget()->raise() is gone\n");
        write("platform/b.cpp", "const QWidget* main = MainWindowWidget();\n");
        write("mainwindow/c.cpp", "QWidget* main = MainWindow().Window();\n");
        QStringList found = MainWindowWorked(dir.path());
        found.sort();
        QCOMPARE(found, QStringList({"logos/a.cpp:2: auto* frame = qobject_cast<QMainWindow*>(MainWindowWidget());",
                                     "logos/a.cpp:3: MainWindow().Window()->activateWindow();",
                                     "logos/a.cpp:4: if (QWidget* main = MainWindow().Window()) main->move(0, 0);",
                                     "platform/b.cpp:1: const QWidget* main = MainWindowWidget();"}));
    }

    void documentIncludesNoWidgetHeader() {
        const QStringList found = WidgetIncludes(SourceRoot());
        QVERIFY2(found.isEmpty(), qPrintable("widget headers below the subsystems:\n" + found.join('\n')));
    }

    // The check itself: a widget header in model/ or render/ is found, by its
    // class name or its module path; a Qt Gui or Core header, or a widget
    // header in platform/, is not.
    void widgetIncludeIsFound() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& text) { WriteSource(dir, name, text); };
        write("model/a.cpp", "#include <QRect>\n#include <QWidget>\n#include <QImage>\n");
        write("render/b.h", "#include <QtWidgets/QLabel>\n");
        write("platform/c.cpp", "#include <QWidget>\n");
        QStringList found = WidgetIncludes(dir.path());
        found.sort();
        QCOMPARE(found, QStringList({"model/a.cpp:2: #include <QWidget>", "render/b.h:1: #include <QtWidgets/QLabel>"}));
    }
};

QTEST_GUILESS_MAIN(TestLayerOrder)
#include "test_layer_order.moc"
