// The pictures of the help pages are pictures of the program's real windows,
// made by this program: with PUCKFORGE_HELP_PICTURES naming the help folder
// (scripts/help-pictures does it), each window is set up as a coach sees it,
// in both languages, and saved into <folder>/<language>/pictures. Without it,
// the test checks that the pages name exactly the pictures made here and that
// the folders hold no other.
#include "app/help_pages.h"
#include "banks/bank_operations.h"
#include "banks/drill_db_transfer_window.h"
#include "banks/drill_transfer.h"
#include "banks/open_windows.h"
#include "editor/editor_window_fixture.h"
#include "exchange/export_exerc_form.h"
#include "logos/export_pro_window.h"
#include "logos/logo_control_window.h"
#include "model/drill_fixture.h"
#include "platform/picture_files.h"
#include "practice/practice_header_box.h"
#include "startup/startup.h"
#include "workarea/work_area_procedures.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>

using namespace pf;

namespace {

const QString kHelp = QStringLiteral(PUCKFORGE_SOURCE_DATA_DIR "/help");

QString Code(int16_t language) { return language == 1 ? "fr" : "en"; }

// Where the pictures go, or "" when they are not being made.
QString PictureFolder(int16_t language) {
    const QString root = qEnvironmentVariable("PUCKFORGE_HELP_PICTURES");
    return root.isEmpty() ? QString() : root + "/" + Code(language) + "/pictures";
}

void Save(const QImage& picture, int16_t language, const QString& name) {
    const QString folder = PictureFolder(language);
    QDir().mkpath(folder);
    QVERIFY2(picture.convertToFormat(QImage::Format_RGB32).save(folder + "/" + name + ".png"), qPrintable(name));
}

void Shoot(QWidget& window, int16_t language, const QString& name) {
    QCoreApplication::processEvents();
    Save(window.grab().toImage(), language, name);
}

// A modal window of the program, shot once it is up and closed again.
void ShootNextModal(int16_t language, const QString& name, std::function<void(QDialog&)> prepare = {}) {
    ScriptWindow([language, name, prepare](QDialog& window) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (prepare) prepare(window);
        Shoot(window, language, name);
    });
}

struct Text {
    const char* french;
    const char* english;
    QString In(int16_t language) const { return QString::fromUtf8(language == 1 ? french : english); }
};

// The drills of the coach's bank: identity and what is drawn.
const Text kBank1{"Équipe M13", "U13 team"};
const Text kBank2{"Gardiens", "Goalies"};
struct BankDrill {
    Text cat1, cat2, title;
};
const BankDrill kGoalieDrills[] = {
    {{"Gardiens", "Goaltending"}, {"Déplacements", "Movement"}, {"Poussées latérales", "Lateral pushes"}},
    {{"Gardiens", "Goaltending"}, {"Arrêts", "Saves"}, {"Tirs de la pointe", "Point shots"}},
};
const BankDrill kDrills[] = {
    {{"Attaque", "Offence"}, {"Sortie de zone", "Breakout"}, {"Sortie par la bande", "Breakout along the boards"}},
    {{"Attaque", "Offence"}, {"Entrée de zone", "Zone entry"}, {"Entrée à trois", "Three-man entry"}},
    {{"Patinage", "Skating"}, {"Échauffement", "Warm-up"}, {"Patinage en huit", "Figure-eight skating"}},
    {{"Patinage", "Skating"}, {"Agilité", "Agility"}, {"Slalom des cônes", "Cone slalom"}},
    {{"Défensive", "Defence"}, {"Couverture", "Coverage"}, {"Un contre un", "One on one"}},
    {{"Tir", "Shooting"}, {"Réception", "Receiving"}, {"Tir sur réception", "One-timer"}},
};

// The coach's window: a bank of drills saved as the program saves them, and
// a drill drawn on the rink by the palette and the mouse.
struct CoachDesk {
    test::EditorWindow w;
    int16_t language;

    explicit CoachDesk(int16_t lang) : w(lang), language(lang) {
        // Laid out as start-up lays the window out: the toolbar's controls and
        // the palette in their places.
        SetUpProperVersion();
        SetFileKindLabels();  // the kinds the file lists show ("Drills", "Practice"...)
        w.Form().Form_Resize();
        InstallDrillOpenWindows();
        CreateBankTables();
        gLastDBNum = 0;
        gDBListReady = true;
        gBankFormsOpen.DeleteDrill = gBankFormsOpen.DBChange = gBankFormsOpen.DrillDBTransfer = gBankFormsOpen.ExportList = 0;
        QDir().mkpath(DrillDBFolder());
        CreateBank(kBank1.In(language));
        CreateBank(kBank2.In(language));
        UseBank(2);
        for (const BankDrill& drill : kGoalieDrills) SaveDrawnDrill(drill);
        UseBank(1);
        for (const BankDrill& drill : kDrills) SaveDrawnDrill(drill);
        UseBank(1);
        GetTemplateList();
        MainWindow().AreaTemplateMenu();
        // The exchange files are offered in the export folder of the coach's
        // documents, a path the import window shows as a coach's would read.
        gPaths.DocumentsDir = home.path() + "/Documents";
        QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
        // The sheet of work area 1 afresh, on the default template.
        OpenDrillTempl(test::kEditSlot, language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft",
                       TemplateUse::NewSheet, false);
        gFieldInts[test::kEditSlot][0][0] = 1;  // a new drill of one sequence
        gFieldInts[test::kEditSlot][0][1] = 1;
        ApplyRinkDefaults(test::kEditSlot, true);
        w.f.Request(c_ModeIdle);
        ShowDrillBox();
        gSlotModified[test::kEditSlot] = 0;
        DisplayWorkSeq();
        // Tall enough for the whole rink; the sheet takes the window's height.
        w.Form().resize(800, 640);
        QCoreApplication::processEvents();
    }
    QTemporaryDir home{QDir::tempPath() + "/coach-XXXXXX"};
    void UseBank(int16_t bank) {
        gCurrentBank = gMainBank = bank;
        GetDBDrillInfo(bank, 0);
        UpdateDBCombo();
    }
    // A drill on the default template with a few lines and players, saved
    // into the current bank.
    void SaveDrawnDrill(const BankDrill& drill) {
        const int16_t slot = kFirstTransferSlot;
        OpenDrillTempl(slot, language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft",
                       TemplateUse::NewSheet, false);
        ApplyRinkDefaults(slot, false);
        gFieldInts[slot][0][0] = 1;
        gFieldInts[slot][0][1] = 1;
        gFieldStrs[slot][kRowCategory1][kFieldText] = drill.cat1.In(language);
        gFieldStrs[slot][kRowCategory2][kFieldText] = drill.cat2.In(language);
        gFieldStrs[slot][kRowTitle][kFieldText] = drill.title.In(language);
        test::SetLine(slot, 1, 1, 1, {120, 200, 260, 120, 420, 180});
        test::SetObject(slot, 3, 3, 120, 200);
        SaveDrill(slot);
        int16_t from = slot, to = slot + 8;
        ClearArrays(from, to, true);
    }

    void Type(const QString& control, const QString& text) {
        QWidget* box = w.Form().Ctl(control);
        QVERIFY2(box, qPrintable(control));
        QTest::mouseClick(box, Qt::LeftButton);
        // Each character as the keyboard types it (accents included).
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focus, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focus, &release);
        }
    }
    // The first drill of the bank drawn anew on the sheet of work area 1.
    void DrawDrill() {
        const BankDrill& drill = kDrills[0];
        // Places on the full rink, as parts of its length and of its width
        // (the rink is 200 by 85 feet).
        PictureBox* rink = w.Rink();
        const double length = rink->width(), width = length * 85 / 200;
        const auto at = [&](double fx, double fy) {
            return QString("%1 %2").arg(int(length * fx)).arg(int(width * fy));
        };
        const QStringList steps = {
            // The lane along the boards, highlighted.
            "button ColorPick(11)", "button LineSelect(22)", "click " + at(0.14, 0.86), "click " + at(0.46, 0.86),
            "click " + at(0.46, 0.80),
            // The defenceman takes the puck behind the net and passes to the winger.
            "button ColorPick(1)", "button LineSelect(11)", "button LineEnd(2)", "click " + at(0.12, 0.30),
            "click " + at(0.05, 0.40), "click " + at(0.06, 0.62), "click " + at(0.12, 0.74),
            "rclick " + at(0.12, 0.74),
            "button ColorPick(4)", "button LineSelect(5)", "button LineEnd(2)", "click " + at(0.13, 0.76),
            "click " + at(0.28, 0.86), "rclick " + at(0.28, 0.86),
            // The winger carries it up the boards and shoots.
            "button ColorPick(1)", "button LineSelect(11)", "button LineEnd(2)", "click " + at(0.30, 0.86),
            "click " + at(0.52, 0.88), "click " + at(0.70, 0.70), "rclick " + at(0.70, 0.70),
            "button ColorPick(4)", "button LineSelect(14)", "button LineEnd(2)", "click " + at(0.72, 0.66),
            "click " + at(0.93, 0.52), "rclick " + at(0.93, 0.52),
            // The players, the opponents and the cones.
            "button ColorPick(3)", "button Object(1)", "button Lettre(14)", "click " + at(0.12, 0.27),
            "button Lettre(12)", "click " + at(0.30, 0.90), "rclick " + at(0.5, 0.5),
            "button ColorPick(4)", "button Object(9)", "click " + at(0.24, 0.62), "click " + at(0.40, 0.56),
            "rclick " + at(0.5, 0.5),
            "button Object(4)", "click " + at(0.50, 0.78), "click " + at(0.60, 0.78), "rclick " + at(0.5, 0.5),
            "button Object(3)", "click " + at(0.10, 0.34), "rclick " + at(0.5, 0.5),
        };
        for (const QString& step : steps) w.Step(step);
        Type("tbText(1)", drill.cat1.In(language));
        Type("tbText(2)", drill.cat2.In(language));
        Type("tbText(3)", drill.title.In(language));
        Type("RTF1", language == 1 ? "Le défenseur récupère la rondelle et passe à l'ailier le long de la bande."
                                   : "The defenceman picks up the puck and passes to the winger along the boards.");
        w.Form().DrillBox->setFocus();
        QCoreApplication::processEvents();
    }
};

void LanguageRows() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// The pictures this program makes, as the pages name them.
const QStringList kPictures = {"main-window", "palette",   "open-list", "bank-manager",   "bank-transfer",
                               "practice",    "print",     "export",    "import",         "backup",
                               "templates",   "logo-manager", "picture-export", "preferences"};

QSet<QString> PicturesNamedByPages(const QString& language) {
    static const QRegularExpression img("<img src=\"pictures/([^\"]+)\\.png\"");
    QSet<QString> names;
    for (const HelpPage& page : HelpContents(kHelp + "/" + language)) {
        QFile file(kHelp + "/" + language + "/" + page.file);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (auto it = img.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) names.insert(it.next().captured(1));
    }
    return names;
}

}  // namespace

class TestHelpPictures : public QObject {
    Q_OBJECT
private slots:
    // The pages name the pictures made here, and the folders hold those alone.
    void picturesOfThePages_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "fr";
        QTest::newRow("English") << "en";
    }
    void picturesOfThePages() {
        QFETCH(QString, language);
        const QSet<QString> made(kPictures.begin(), kPictures.end());
        QCOMPARE(PicturesNamedByPages(language), made);
        QSet<QString> present;
        for (const QString& file : QDir(kHelp + "/" + language + "/pictures").entryList(QDir::Files))
            present.insert(QFileInfo(file).completeBaseName());
        QCOMPARE(present, made);
    }

    void makePictures_data() { LanguageRows(); }
    void makePictures() {
        QFETCH(int, language);
        const int16_t lang = int16_t(language);
        if (PictureFolder(lang).isEmpty()) QSKIP("PUCKFORGE_HELP_PICTURES names no folder");
        CoachDesk desk(lang);
        MainForm& form = desk.w.Form();
        desk.DrawDrill();
        Shoot(form, lang, "main-window");
        Shoot(*form.ButtonBox, lang, "palette");

        // The print window on the drill shown.
        ShootNextModal(lang, "print", [](QDialog& print) {
            if (auto* complete = print.findChild<QRadioButton*>("PrintAsIs")) QTest::mouseClick(complete, Qt::LeftButton);
        });
        form.Toolbar1_ButtonClick(12);
        QCoreApplication::processEvents();

        // The picture export.
        form.ExportProBut_Click();
        if (QWidget* plus = LoadedExportPro()) {
            QVERIFY(QTest::qWaitForWindowExposed(plus));
            Shoot(*plus, lang, "picture-export");
            plus->close();
        }

        // The logo manager with a club logo loaded.
        QTemporaryDir dir;
        const QString logoPath = dir.path() + "/club.png";
        QImage logo(60, 60, QImage::Format_RGB32);
        logo.fill(Qt::white);
        {
            QPainter p(&logo);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(20, 60, 160));
            p.setPen(QPen(QColor(200, 20, 20), 4));
            p.drawEllipse(QRect(6, 6, 48, 48));
        }
        WritePictureFile(logoPath, logo);
        gLastUsedLogoDir = dir.path();
        form.Ctl("RinkLogoBut(0)")->setFocus();
        QTest::mouseClick(form.Ctl("RinkLogoBut(0)"), Qt::LeftButton);
        if (LogoControl* manager = LoadedLogoControl()) {
            QVERIFY(QTest::qWaitForWindowExposed(manager));
            ScriptAnswer(logoPath);
            manager->mnuLoadFileImage->trigger();
            QCoreApplication::processEvents();
            Shoot(*manager, lang, "logo-manager");
            UnloadLogoControl();
        }

        // The full drill list.
        ShowDrillOpenWindow(3);
        if (QWidget* list = LoadedDrillOpenWindow(3)) {
            QVERIFY(QTest::qWaitForWindowExposed(list));
            Shoot(*list, lang, "open-list");
            list->close();
        }

        // The drill export, two drills chosen.
        form.Toolbar1_ButtonClick(10);
        if (ExportExerc* exporter = LoadedExportExerc()) {
            QVERIFY(QTest::qWaitForWindowExposed(exporter));
            for (int k = 0; k < 2; ++k) {
                exporter->BankList->setCurrentRow(0);
                QTest::mouseClick(exporter->AddDrill, Qt::LeftButton);
            }
            Shoot(*exporter, lang, "export");
            // Written into the export folder, where the import window finds it.
            ScriptAnswer(gPaths.DocumentsDir + "/Puckforge Export/" + (lang == 1 ? "Sorties.pfe" : "Breakouts.pfe"));
            QTest::mouseClick(exporter->Export, Qt::LeftButton);
            QCoreApplication::processEvents();
        }

        // The bank manager, then the transfer between the two banks.
        ShootNextModal(lang, "bank-manager");
        form.Toolbar1_ButtonClick(29);
        ShowDrillDBTransfer();
        if (DrillDBTransfer* transfer = LoadedDrillDBTransfer()) {
            QVERIFY(QTest::qWaitForWindowExposed(transfer));
            Shoot(*transfer, lang, "bank-transfer");
            transfer->close();
        }

        // The import window with the file just written chosen, ready to import.
        ShootNextModal(lang, "import", [](QDialog& import) {
            auto* files = import.findChild<QListWidget*>("ImportList");
            QVERIFY(files && files->count() > 0);
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
        });
        form.Toolbar1_ButtonClick(9);
        ShootNextModal(lang, "backup", [](QDialog& backup) {
            if (auto* all = backup.findChild<QRadioButton*>("Option1(0)")) QTest::mouseClick(all, Qt::LeftButton);
        });
        form.mnuBackup_Click();
        ShootNextModal(lang, "templates");
        form.mnuManagTempl_Click();
        ShootNextModal(lang, "preferences");
        form.mnuPrefs_Click();

        // A new practice on the default practice template: its header.
        ScriptAnswer(vbNo);  // the drill drawn stays unsaved
        form.Toolbar1_ButtonClick(20);
        QCoreApplication::processEvents();
        gLastPractTemplate = lang == 1 ? "Patron Seance #1_Couleur.pft" : "Pract Templ #1_Color.pft";
        form.Toolbar1_ButtonClick(1);
        QCoreApplication::processEvents();
        desk.Type("HeaderBox(3)", kBank1.In(lang));
        form.DrillBox->setFocus();
        QCoreApplication::processEvents();
        Shoot(form, lang, "practice");
    }
};

QTEST_MAIN(TestHelpPictures)
#include "test_help_pictures.moc"
