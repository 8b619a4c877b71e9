// The scratch folder, where the program keeps its working copies and prepares
// its exports, on a full disk (nothing left, or 4 KB): every command a coach
// gives from the main window either does what it does (a command that needs no
// room there: a new drill, a drill opened, a mode changed, a drill copied or
// moved between banks) or tells the full disk in its own words (the exports),
// never with the error report and never with another fault's message; the
// current slot stays in the work area shown.
#include "../banks/bank_window_fixture.h"
#include "../startup/titled_saves.h"
#include "coach_window_fixture.h"

#include "banks/bank_manager.h"
#include "banks/create_package_form.h"
#include "banks/drill_db_transfer_window.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "model/drill_sequences.h"
#include "practice/practice_list_window.h"
#include "small_file_system.h"
#include "window_clicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include <functional>

using namespace pf;
using namespace pf::test;

namespace {

struct Library : BankWindowFixture {
    Library() {
        SetPracticeWaits(false);
        gPaths.DocumentsDir = f.stores.root() + "/Documents";
        QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
        gLastUsedExpDir = gPaths.DocumentsDir + "/Puckforge Export/";
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        gLastPractTemplate = "Patron Seance #1_Couleur.pft";
        Banks({"Banque 1", "Autre"});
        Save("Patinage", "Virages", "Huit");
        Save("Passes", "Une touche", "Triangle", 2);
        UseMainBank(1);
        GetTemplateList();
        gCurrentSlot = gWorkAreaSlot = 31;
    }
    ~Library() {
        SetPracticeWaits(true);
        gPaths.DocumentsDir.clear();
        gLastUsedExpDir.clear();
    }
    MainForm& form() { return *f.form; }
    QString Out(const QString& name) const { return gPaths.DocumentsDir + "/Puckforge Export/" + name; }
};

void Choose(MainForm& form, std::initializer_list<const char*> path) {
    QList<QAction*> actions;
    for (const char* name : path) actions << form.Menu(name);
    ChooseMenu(form, *form.menuBar(), actions);
}

// The drill of that title opened from the list of every drill.
void OpenDrill(Library& w, const QString& title) {
    Choose(w.form(), {"mnuFile", "mnuFileOpen"});
    auto* open = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAll));
    QVERIFY(open && open->isVisible());
    ClickRow(open->ListAll, int(Rows(open->ListAll).indexOf(QRegularExpression(".*" + title + ".*"))));
    ClickAt(open->Ouvrir);
}

DrillDBTransfer* OpenTransfer(Library& w) {
    ScriptWindow([](QDialog& window) { ClickAt(static_cast<DBChange&>(window).Command1); });
    ClickAt(w.form().Toolbar1->widgetForAction(w.form().ToolbarButton(29)));
    QApplication::processEvents();
    return LoadedDrillDBTransfer();
}

void Type(QLineEdit* box, const QString& text) {
    ClickAt(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void ExportPractice(Library& w, bool textForm) {
    WhenShown<OuvrirPractList>(OpenPracticeList, [=](OuvrirPractList& list) {
        int row = -1;
        for (int i = 0; i < list.PractList->count(); ++i)
            if (list.PractList->item(i)->text().startsWith("Lundi ")) row = i;
        ClickRow(list.PractList, row);
        ClickAt(textForm ? list.ExpVer3 : list.Ouvrir);
    });
    ScriptAnswer(w.Out("lundi"));
    Choose(w.form(), {"mnuFile", "mnuExport", "mnuPractExport"});
}

QString TitleShown() { return gFieldStrs[gWorkAreaSlot][kRowTitle][kFieldText]; }

// What a command leaves that the test looks at: the title shown in the work
// area, the drill counts of the two banks, the file an export writes.
struct Outcome {
    QString title;
    QStringList drillCounts;
    bool exported = false;
};

Outcome After(Library& w) {
    Outcome o;
    o.title = TitleShown();
    for (int16_t b = 1; b <= 2; ++b) o.drillCounts << gBanks[b][kBankDrillCount];
    o.exported = QFile::exists(w.Out("LUNDI.PFE")) || QFile::exists(w.Out("AUTOMNE.PFE"));
    return o;
}

using Command = std::function<void(Library&)>;

const std::map<QString, Command>& Commands() {
    static const std::map<QString, Command> commands = {
        {"toolbar New", [](Library& w) { ClickAt(w.form().Toolbar1->widgetForAction(w.form().ToolbarButton(1))); }},
        {"File > New > New Drill", [](Library& w) { Choose(w.form(), {"mnuFile", "mnuFileNew", "mnuNewDrill"}); }},
        {"File > New > New Drill - Choose template...",
         [](Library& w) {
             PickDefaultTemplateWhenAsked(1);
             Choose(w.form(), {"mnuFile", "mnuFileNew", "mnuNewDrill_Templ"});
         }},
        {"a drill opened from its bank", [](Library& w) { OpenDrill(w, "Triangle"); }},
        {"practice mode and back, a drill loaded",
         [](Library& w) {
             Choose(w.form(), {"mnuMode", "mnuPractMode"});
             Choose(w.form(), {"mnuMode", "mnuDrillMode"});
         }},
        {"a drill copied to the other bank",
         [](Library& w) {
             DrillDBTransfer* t = OpenTransfer(w);
             QVERIFY(t);
             ClickRow(t->DrillList1, 0);
             ClickAt(t->CopyDown);
         }},
        {"a drill moved to the other bank",
         [](Library& w) {
             DrillDBTransfer* t = OpenTransfer(w);
             QVERIFY(t);
             ClickRow(t->DrillList1, 0);
             ClickAt(t->MoveDown);
         }},
        {"a practice exported", [](Library& w) { ExportPractice(w, false); }},
        {"a practice exported in the text form", [](Library& w) { ExportPractice(w, true); }},
        {"a collection composed",
         [](Library& w) {
             ScriptWindow([&w](QDialog& window) {
                 auto& c = static_cast<CreatePackage&>(window);
                 ClickAt(c.AddAllDrills);
                 Type(c.CollTitle, "Automne");
                 ScriptAnswer(w.Out("automne"));
                 ClickAt(c.Export);
                 if (c.isVisible()) ClickAt(c.Annuler);
             });
             Choose(w.form(), {"mnuTools", "mnuCreatePack"});
         }},
    };
    return commands;
}

// The commands that need room in the scratch folder: an export is prepared there.
bool NeedsScratchRoom(const QString& command) { return command.contains("export") || command.contains("collection"); }

}  // namespace

class FullScratchFolderTest : public QObject {
    Q_OBJECT
private slots:
    void eachCommandIsToldAsItself_data();
    void eachCommandIsToldAsItself();
};

void FullScratchFolderTest::eachCommandIsToldAsItself_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("freeBytes");
    for (const auto& [name, command] : Commands())
        for (const int free : {0, 4096}) QTest::addRow("%s, %d bytes free", qPrintable(name), free) << name << free;
    // Room for a few drill texts, not for the collection's file.
    for (const int free : {20000, 40000, 60000})
        QTest::addRow("a collection composed, %d bytes free", free) << QString("a collection composed") << free;
}

void FullScratchFolderTest::eachCommandIsToldAsItself() {
    QFETCH(QString, command);
    QFETCH(int, freeBytes);
    const Command& run = Commands().at(command);
    // The outcome on a disk with room, then on the full one, from the same start.
    Outcome withRoom;
    for (const bool full : {false, true}) {
        Library w;
        ErrorReportCatcher errors;
        QVERIFY(SavePracticeTitled("Lundi"));
        OpenDrill(w, "Huit");
        QCOMPARE(TitleShown(), QString("Huit"));
        ClearDialogsShown();
        std::unique_ptr<SmallFileSystem> scratch;
        if (full) {
            scratch = std::make_unique<SmallFileSystem>(ScratchFolder(), "2m");
            if (!scratch->Mounted()) QSKIP("no small file system can be mounted here");
            scratch->Fill(freeBytes);
        }
        run(w);
        QApplication::processEvents();
        QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.reports.value(0).description));
        // The current slot is one of the work area's.
        QCOMPARE(FirstSequenceSlot(gCurrentSlot), gWorkAreaSlot);
        const QStringList messages = MessagesShown();
        const Outcome outcome = After(w);
        if (!full) {
            withRoom = outcome;
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(" | ")));
            QCOMPARE(outcome.exported, NeedsScratchRoom(command));
            continue;
        }
        if (NeedsScratchRoom(command)) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].startsWith("Le disque est plein (61 Disk full)"), qPrintable(messages[0]));
            QVERIFY(!outcome.exported);
        } else {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(" | ")));
            QCOMPARE(outcome.title, withRoom.title);
            QCOMPARE(outcome.drillCounts, withRoom.drillCounts);
        }
    }
}

QTEST_MAIN(FullScratchFolderTest)
#include "test_full_scratch_folder.moc"
