// The save dialogs of the exports and of the picture exports: the folder they
// start in and remember, the extension forced on the file name alone, the
// question before a file is replaced and the refusal of picture types.
#include "exchange/export_file_dialog.h"
#include "core/program_files.h"
#include "exchange_fixture.h"

using namespace pf;
using namespace pf::test;

class ExportFileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void extensionOnTheFileNameOnly_data();
    void extensionOnTheFileNameOnly();
    void exportDialogStartsAndRemembers();
    void fallbackFolders();
    void replacingAsksAndCancelShowsTheDialogAgain();
    void titlesByModeAndLanguage_data();
    void titlesByModeAndLanguage();
    void pictureDialogAcceptsItsTypesOnly();
    void helpNamesTheQuickExportsTypes_data();
    void helpNamesTheQuickExportsTypes();
};

void ExportFileDialogTest::extensionOnTheFileNameOnly_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("result");
    QTest::newRow("name with the dialog's extension") << "/home/coach/Export/drills.pfe" << 0 << "/home/coach/Export/DRILLS.PFE";
    QTest::newRow("another extension") << "/x/my drills.old" << 0 << "/x/MY DRILLS.PFE";
    QTest::newRow("backup") << "/x/week 3.pfa" << 1 << "/x/WEEK 3.PFA";
    QTest::newRow("collection") << "/x/pack.pfe" << 2 << "/x/PACK.PFE";
    QTest::newRow("folder with a dot stays") << "/home/c.d/Mixed.Case/file.x" << 0 << "/home/c.d/Mixed.Case/FILE.PFE";
    QTest::newRow("last dot of the name") << "/x/semaine.2.old" << 1 << "/x/SEMAINE.2.PFA";
    QTest::newRow("blanks around the name") << "/x/ drills .pfe" << 0 << "/x/DRILLS.PFE";
    QTest::newRow("no dot at all") << "/x.y/drills" << 0 << "/x.y/drills.pfe";
    QTest::newRow("no dot, backup") << "/x/semaine" << 1 << "/x/semaine.pfa";
}

void ExportFileDialogTest::extensionOnTheFileNameOnly() {
    QFETCH(QString, chosen);
    QFETCH(int, mode);
    QTEST(ForceExportExtension(chosen, int16_t(mode)), "result");
}

void ExportFileDialogTest::exportDialogStartsAndRemembers() {
    ExchangeLibrary lib;
    const QString other = lib.ws.stores.root() + "/Autre.dossier";
    QDir().mkpath(other);
    QString path;
    ScriptAnswer(other + "/drills");  // typed without extension: the dialog adds it
    ExpGetFilename(path, 0);
    QCOMPARE(path, other + "/DRILLS.PFE");
    QCOMPARE(DialogsShown()[0].folder, gPaths.DocumentsDir + "/Puckforge Export/");
    QCOMPARE(DialogsShown()[0].text, QString(".pfe (*.pfe)"));
    QCOMPARE(gLastUsedExpDir, other + "/");
    QCOMPARE(StoredPref("LastUsedExpDir"), other + "/");
    // The next export starts there.
    ClearDialogsShown();
    ExpGetFilename(path, 1);  // cancelled
    QVERIFY(path.isEmpty());
    QCOMPARE(DialogsShown()[0].folder, other + "/");
    QCOMPARE(DialogsShown()[0].text, QString(".pfa (*.pfa)"));
    QCOMPARE(gLastUsedExpDir, other + "/");
}

void ExportFileDialogTest::fallbackFolders() {
    ExchangeLibrary lib;
    QString path;
    gLastUsedExpDir = lib.ws.stores.root() + "/gone/";
    ExpGetFilename(path, 0);
    QCOMPARE(DialogsShown().last().folder, gPaths.DocumentsDir + "/Puckforge Export");
    QCOMPARE(gLastUsedExpDir, gPaths.DocumentsDir + "/Puckforge Export");
    QVERIFY(QDir(gPaths.DocumentsDir + "/Puckforge Export").removeRecursively());
    gLastUsedExpDir = lib.ws.stores.root() + "/gone/";
    ExpGetFilename(path, 0);
    QCOMPARE(DialogsShown().last().folder, gPaths.DocumentsDir);
    QCOMPARE(gLastUsedExpDir, gPaths.DocumentsDir);
    QCOMPARE(StoredPref("LastUsedExpDir"), QString("<missing>"));  // a fallback is not stored
}

void ExportFileDialogTest::replacingAsksAndCancelShowsTheDialogAgain() {
    ExchangeLibrary lib;
    const QString folder = lib.ws.stores.root() + "/chosen";
    QDir().mkpath(folder);
    WriteBytes(folder + "/OLD.PFE", "old");
    QString path;
    ScriptAnswer(folder + "/old.pfe");
    ScriptAnswer(int(vbCancel));
    ScriptAnswer(folder + "/old.pfe");
    ScriptAnswer(int(vbOK));
    ExpGetFilename(path, 0);
    QCOMPARE(path, folder + "/OLD.PFE");
    const QList<ShownDialog> shown = DialogsShown();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[1].kind, QString("MsgBox"));
    QCOMPARE(shown[1].text, QString::fromUtf8("Ce fichier existe déjà, voulez-vous l'écraser ?"));
    QCOMPARE(shown[1].title, QString("Exportation"));
    QCOMPARE(shown[1].style, int(vbOKCancel | vbExclamation));
    QCOMPARE(shown[2].folder, folder + "/");  // again, in the folder just chosen
    QCOMPARE(FileBytes(folder + "/OLD.PFE"), QByteArray("old"));  // the dialog writes nothing
}

void ExportFileDialogTest::titlesByModeAndLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("fr 0") << 1 << 0 << "Choisissez l'endroit et le nom à donner au fichier d'exportation";
    QTest::newRow("fr 1") << 1 << 1 << "Choisissez l'endroit et le nom à donner au fichier Archive";
    QTest::newRow("fr 2") << 1 << 2 << "Choisissez l'endroit et le nom à donner au fichier.";
    QTest::newRow("en 0") << 2 << 0 << "Choose a folder and a name for the export file.";
    QTest::newRow("en 1") << 2 << 1 << "Choose a folder and a name for the backup file.";
    QTest::newRow("en 2") << 2 << 2 << "Choose a folder and a name for the drill collection file.";
}

void ExportFileDialogTest::titlesByModeAndLanguage() {
    ExchangeLibrary lib;
    QFETCH(int, language);
    QFETCH(int, mode);
    gLanguage = int16_t(language);
    QString path;
    ExpGetFilename(path, int16_t(mode));
    QTEST(DialogsShown().last().title, "title");
}

void ExportFileDialogTest::pictureDialogAcceptsItsTypesOnly() {
    ExchangeLibrary lib;
    gLanguage = 2;
    const QString pictures = lib.ws.stores.root() + "/pictures";
    QDir().mkpath(pictures);
    gLastUsedImageDir = pictures;
    QString path;
    // Mode 1: a name without extension becomes a JPEG name; a PNG and a
    // capitalised JPG are refused, and the dialog comes again each time.
    ScriptAnswer(pictures + "/rink.png");
    ScriptAnswer(int(vbOK));
    ScriptAnswer(pictures + "/PHOTO.JPG");
    ScriptAnswer(int(vbOK));
    ScriptAnswer(pictures + "/rink");
    ExpImageGetFilename(path, 1, QString());
    QCOMPARE(path, pictures + "/rink.jpg");
    const QList<ShownDialog> shown = DialogsShown();
    QCOMPARE(shown.size(), 5);
    QCOMPARE(shown[0].title, QString("Choose a folder and a name for the image file."));
    QCOMPARE(shown[0].text, QString("JPEG(*.jpg;*.jpeg) (*.jpg *.jpeg);;Bitmap(*.bmp) (*.bmp)"));
    QCOMPARE(shown[1].text, QString("This file type is not supported.\rTypes accepted: .bmp, .jpg, .jpeg"));
    QCOMPARE(shown[1].title, QString("File type: .png"));
    QCOMPARE(shown[3].title, QString("File type: .JPG"));
    QCOMPARE(StoredPref("LastUsedImageDir"), pictures + "/");
    // Mode 2 keeps its folder apart and defaults to a bitmap; an existing file is asked about.
    const QString logos = lib.ws.stores.root() + "/logos";
    QDir().mkpath(logos);
    gLastUsedLogoDir = logos;
    WriteBytes(logos + "/club.bmp", "bmp");
    ClearDialogsShown();
    ScriptAnswer(logos + "/club");
    ScriptAnswer(int(vbOK));
    ExpImageGetFilename(path, 2, QString());
    QCOMPARE(path, logos + "/club.bmp");
    QCOMPARE(DialogsShown()[1].title, "File: " + logos + "/club.bmp");
    QCOMPARE(gLastUsedImageDir, pictures + "/");
    // Mode 3 takes the caller's format and lists it alone; a picture of the
    // drill page starts where pictures went last, not among the logos.
    ClearDialogsShown();
    ScriptAnswer(pictures + "/page");
    ExpImageGetFilename(path, 3, "pcx");
    QCOMPARE(path, pictures + "/page.pcx");
    QCOMPARE(DialogsShown()[0].text, QString("Types (.pcx) (*)"));
    QCOMPARE(QDir(DialogsShown()[0].folder), QDir(pictures));
    QCOMPARE(gLastUsedLogoDir, logos + "/");
}

void ExportFileDialogTest::helpNamesTheQuickExportsTypes_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folder");
    QTest::newRow("French") << 1 << "fr";
    QTest::newRow("English") << 2 << "en";
}

// The help's section on the quick picture export (File > Export Images..)
// names the extensions the export takes: each one named is taken, and the
// PNG name it sends to Export+ is refused.
void ExportFileDialogTest::helpNamesTheQuickExportsTypes() {
    QFETCH(int, language);
    QFETCH(QString, folder);
    QFile page(PUCKFORGE_SOURCE_DATA_DIR "/help/" + folder + "/picture-export.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const qsizetype from = html.indexOf("id=\"quick\"");
    QVERIFY(from > 0);
    const QString quick = html.mid(from, html.indexOf("<h2", from) - from);
    static const QRegularExpression named("<span class=\"file\">\\.(\\w+)</span>");
    QStringList extensions;
    for (const auto& m : named.globalMatch(quick)) extensions << m.captured(1);
    QVERIFY2(!extensions.isEmpty(), qPrintable(quick));
    ExchangeLibrary lib;
    gLanguage = int16_t(language);
    const QString pictures = lib.ws.stores.root() + "/pictures";
    QDir().mkpath(pictures);
    gLastUsedImageDir = pictures;
    for (const QString& extension : extensions) {
        ClearDialogsShown();
        QString path;
        ScriptAnswer(pictures + "/slot." + extension);  // a refused name: the message, the dialog again, cancelled
        ExpImageGetFilename(path, 1, QString());
        QVERIFY2(path == pictures + "/slot." + extension,
                 qPrintable(extension + " is refused: " + DialogsShown().value(1).text));
    }
    QVERIFY(quick.contains("PNG"));
    QString path;
    ClearDialogsShown();
    ScriptAnswer(pictures + "/slot.png");
    ScriptAnswer(int(vbOK));
    ExpImageGetFilename(path, 1, QString());
    QVERIFY(path.isEmpty());
    // The refusal names the types the export takes, each of them named in the help.
    const QString refusal = DialogsShown().value(1).text;
    QCOMPARE(refusal, language == 1
                          ? QString::fromUtf8("Ce type de fichier n'est pas supporté.\rTypes acceptés : .bmp, .jpg, .jpeg")
                          : QString("This file type is not supported.\rTypes accepted: .bmp, .jpg, .jpeg"));
    for (const QString& extension : extensions) QVERIFY2(refusal.contains("." + extension), qPrintable(extension));
}

QTEST_MAIN(ExportFileDialogTest)
#include "test_export_file_dialog.moc"
