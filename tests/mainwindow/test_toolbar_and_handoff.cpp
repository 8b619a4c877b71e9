// The toolbar dispatcher, the drop-down entries, a few menu commands, the
// hand-off from a second start, the progress events and the bank messages.
#include "model/file_container.h"
#include "edit_state_names.h"
#include "main_form_fixture.h"
#include "exchange/export_exerc_form.h"
#include "practice/practice_list_window.h"
#include "platform/folders.h"
#include "model/preference_store.h"
#include "model/container_password.h"
#include "drills/drill_template.h"
#include "mainwindow/user_input.h"
#include "old_bank_text.h"
#include "platform/picture_box.h"
#include "render/goal_pictures.h"
#include "test_support.h"
#include "window_clicks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <zip.h>

using namespace pf;

namespace {

QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// An exchange container whose header entry "data" holds the given items.
QString WriteContainer(const QString& path, const QByteArray& header) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t* source = zip_source_buffer(archive, header.constData(), zip_uint64_t(header.size()), 0);
    const zip_int64_t index = zip_file_add(archive, "data", source, ZIP_FL_OVERWRITE);
    QString password;
    GZP(password);
    zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_128, password.toUtf8().constData());
    zip_close(archive);
    return path;
}

QString ThingToDo() {
    QString value;
    GetOnePrefStr("ThingToDo", value, "");
    return value;
}

}  // namespace

class ToolbarAndHandOffTest : public QObject {
    Q_OBJECT
private slots:
    void handOffRecognisesTheFile_data();
    void handOffRecognisesTheFile();
    void handOffWakeUpRestoresWithinTimerPeriod();
    void handOffWaitsWhileBusyAndQueuesDuringReview();
    void progressEvents();
    void commandsWithoutActionOnlyCommitText_data();
    void commandsWithoutActionOnlyCommitText();
    void modeButtonsKeepTheirState();
    void printRestoresCurrentSlot();
    void cancelledImportDialogRunsNothing();
    void newDrillCancelledKeepsWork();
    void refusedTemplateLeavesWorkAreaAsItWas();
    void templateOnLaterSequenceReplacesOnlyIt();
    void dropDownEntriesByText();
    void practiceModeFromDrillEditingStartsNewPractice();
    void version3RestoreAsksFirstAndCancelChangesNothing();
    void version3RestoreShowsANewSheet();
    void pictureExportCancelledChangesNothing();
    void bankMessages();
    void drillCollectionMenu();
    void sheetScrolling();
};

void ToolbarAndHandOffTest::handOffRecognisesTheFile_data() {
    QTest::addColumn<QString>("kind");   // how the file is made
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("call");   // the import run, or the message shown
    QTest::newRow("text export drill, quoted") << "text:DRILL" << true << "window:ImportDrill";
    QTest::newRow("text export drill, bare path") << "text:DRILL" << false << "window:ImportDrill";
    // A template file that ends after its kind line, or holds no template, is reported.
    QTest::newRow("older program's practice template") << "volunder:PRACTEMP" << true
                                                       << "Error reading the selected file !";
    QTest::newRow("text export of unknown kind") << "text:SOMETHING" << true << "Invalid file for Import !";
    // A collection's header without its name is refused by the collection import.
    QTest::newRow("container of a drill collection without its name")
        << "zip:Content=5@?@ExportVer=4.1@?@" << true << "This file is not compatible.";
    QTest::newRow("container of a drill template") << "zip:ExportVer=4.1@?@Content=3@?@" << true
                                                   << "Error reading the selected file !";
    // An item counts only once its "@?@" closes it.
    QTest::newRow("container with content unclosed") << "zip:ExportVer=4.1@?@Content=3" << true
                                                     << "Invalid file for Import !";
    QTest::newRow("container with content 6") << "zip:Content=6@?@" << true << "Invalid file for Import !";
    QTest::newRow("container with content 0") << "zip:Content=0@?@" << true << "Invalid file for Import !";
    QTest::newRow("empty file") << "empty" << true << "Invalid file for Import !";
    QTest::newRow("missing file") << "missing" << true << "File does not exist !";
}

void ToolbarAndHandOffTest::handOffRecognisesTheFile() {
    QFETCH(QString, kind);
    QFETCH(bool, quoted);
    QFETCH(QString, call);
    test::FormFixture f{2};
    f.Request(c_ModeIdle);
    const QString base = f.stores.root() + "/handed file.pfe";
    QString path = base;
    if (kind.startsWith("text:")) WriteFile(base, "Puckforge - Export\r\n" + kind.mid(5).toUtf8() + "\r\nmore\r\n");
    else if (kind.startsWith("volunder:")) WriteFile(base, "Volunder - Export\n" + kind.mid(9).toUtf8() + "\n");
    else if (kind.startsWith("zip:")) WriteContainer(base, kind.mid(4).toUtf8());
    else if (kind == "empty") WriteFile(base, "");
    else path = base + ".gone";
    SaveOnePrefStr("ThingToDo", quoted ? "\"" + path + "\"" : path);
    f.form->ToDoTimer_Timer();
    QVERIFY(ThingToDo().isEmpty());
    QVERIFY(f.form->ToDoTimer.isActive());
    if (call.startsWith("window:")) {
        // The drill import asks its options first (the scripted window is cancelled).
        QCOMPARE(DialogsShown().size(), 1);
        QCOMPARE(DialogsShown()[0].text, call.mid(7));
        QVERIFY(!gQueuedImport.pending);
        QVERIFY(!f.form->ToDoTimer2.isActive());
    } else if (call.startsWith("This file")) {
        QCOMPARE(MessagesShown(), QStringList{call});
        QVERIFY(!gQueuedImport.pending);
    } else {
        QCOMPARE(MessagesShown(), QStringList{call});
        // The error alone: no import window opened.
        QCOMPARE(DialogsShown().size(), 1);
        QCOMPARE(DialogsShown()[0].title, QString("Import error"));
    }
}

void ToolbarAndHandOffTest::handOffWakeUpRestoresWithinTimerPeriod() {
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->showMinimized();
    QTRY_VERIFY(f.form->isMinimized());
    SaveOnePrefStr("ThingToDo", "WakeUp");
    // The program polls every five seconds (see the start-up test); a short
    // period here, so the test does not sit through them.
    f.form->ToDoTimer.setInterval(200);
    f.form->ToDoTimer.start();
    QTRY_VERIFY_WITH_TIMEOUT(!f.form->isMinimized(), 2000);
    QVERIFY(ThingToDo().isEmpty());
    QVERIFY(DialogsShown().isEmpty());  // nothing imported
    // A handed file restores the window too and is imported at the next tick.
    f.Request(c_ModeIdle);
    const QString path = WriteFile(f.stores.root() + "/d.txt", "Puckforge - Export\r\nDRILL\r\n");
    f.form->showMinimized();
    QTRY_VERIFY(f.form->isMinimized());
    f.form->ToDoTimer.setInterval(200);
    SaveOnePrefStr("ThingToDo", "\"" + path + "\"");
    QTRY_VERIFY_WITH_TIMEOUT(!DialogsShown().isEmpty() && DialogsShown().last().text == "ImportDrill", 2000);
    QVERIFY(!f.form->isMinimized());
    QVERIFY(ThingToDo().isEmpty());
    f.form->ToDoTimer.stop();
}

void ToolbarAndHandOffTest::handOffWaitsWhileBusyAndQueuesDuringReview() {
    test::FormFixture f;
    const QString path = WriteFile(f.stores.root() + "/p.txt", "Puckforge - Export\r\nPRACTICE\r\n");
    SaveOnePrefStr("ThingToDo", "\"" + path + "\"");
    gBusy = true;
    f.form->ToDoTimer_Timer();
    gBusy = false;
    QCOMPARE(ThingToDo(), "\"" + path + "\"");
    // During a drill import review the file is queued for the review's loop.
    gEditState = c_ModeImport;
    ClearDialogsShown();
    f.form->ToDoTimer_Timer();
    QVERIFY(gQueuedImport.pending);
    QCOMPARE(int(gImportAction), 6);
    QCOMPARE(int(gQueuedImport.kind), 2);
    QCOMPARE(gQueuedImport.path, path);
    QVERIFY(DialogsShown().isEmpty());  // not imported now
}

void ToolbarAndHandOffTest::progressEvents() {
    test::FormFixture f;
    ShowProgress("Loading drill...");
    int32_t start = 7;
    SetProgress(start);
    gZipProgress.Scale = 0;
    f.form->ZipFile_Progress(40);
    QCOMPARE(ProgressValue(), 7);
    gZipProgress.Scale = 0.5f;
    gZipProgress.Offset = 50;
    f.form->ZipFile_Progress(37);
    QCOMPARE(ProgressValue(), 68);  // 68.5 goes to the even neighbour
    gZipProgress.Scale = 1;
    gZipProgress.Offset = 0;
    f.form->ZipFile_Progress(120);
    QCOMPARE(ProgressValue(), 100);
    CloseProgress();
}

void ToolbarAndHandOffTest::commandsWithoutActionOnlyCommitText_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("busy");
    for (int n : {3, 6, 8, 11, 13, 15, 21, 24, 26, 28, 0, 30, -2}) QTest::addRow("%d", n) << n << false;
    QTest::newRow("save as in drill editing") << 5 << false;
    QTest::newRow("new while busy") << 1 << true;
    QTest::newRow("open while busy") << 2 << true;
}

void ToolbarAndHandOffTest::commandsWithoutActionOnlyCommitText() {
    QFETCH(int, command);
    QFETCH(bool, busy);
    test::FormFixture f;
    f.Request(c_ModeIdle);
    gTextTarget = 3;
    gSlotModified[31] = 1;
    gBusy = busy;
    f.form->ToolBarClick(int16_t(command));
    gBusy = false;
    QCOMPARE(int(gTextTarget), busy ? 3 : 0);
    QVERIFY(DialogsShown().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w == f.form.get() || !w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(gEditState, c_ModeIdle);
}

void ToolbarAndHandOffTest::modeButtonsKeepTheirState() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    f.form->SetToolbarPressed(19, false);  // the click released it
    f.form->ToolBarClick(19);
    QVERIFY(f.form->ToolbarPressed(19));
    QCOMPARE(gEditState, c_ModeIdle);
}

void ToolbarAndHandOffTest::printRestoresCurrentSlot() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    gFieldInts[31][0][0] = 1;
    gFieldInts[32][0][0] = 2;
    gFieldInts[33][0][0] = 3;
    gCurrentSlot = 33;
    ClearDialogsShown();
    f.form->ToolBarClick(12);
    QCOMPARE(test::WindowsShown("PrintOptions"), 1);
    QCOMPARE(int(PrintRun().gPrintOptions.OriginalItem), 31);
    QVERIFY(PrintRun().gPrintRequest.isEmpty());
    QCOMPARE(int(gCurrentSlot), 33);
}

void ToolbarAndHandOffTest::cancelledImportDialogRunsNothing() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    gSavedEditState = c_ModeLineSelected;  // left by an earlier pick of the rink logo
    gCurrentSlot = 32;                     // the second sequence is shown
    ClearDialogsShown();
    f.form->ToolBarClick(9);  // the import browser is cancelled
    QCOMPARE(int(gQueuedImport.kind), 0);
    QCOMPARE(DialogsShown().size(), 1);  // only the browser
    QCOMPARE(DialogsShown()[0].text, QString("ImportForm"));
    QCOMPARE(int(gModeBeforeImport), 1);
    QCOMPARE(gEditState, c_ModeIdle);
    QCOMPARE(int(gCurrentSlot), 32);  // no return to the work area's first sequence after no import
}

void ToolbarAndHandOffTest::newDrillCancelledKeepsWork() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    gFieldStrs[31][3][4] = "Breakout 2-1";
    gSlotModified[32] = 1;
    ScriptAnswer(vbCancel);
    f.form->ToolBarClick(1);
    QCOMPARE(gFieldStrs[31][3][4], QString("Breakout 2-1"));
    QCOMPARE(MessagesShown().size(), 1);
    ScriptAnswer(vbOK);
    f.form->ToolBarClick(1);
    QVERIFY(gFieldStrs[31][3][4].isEmpty());
    QCOMPARE(int(gFieldInts[31][0][1]), 1);
    QCOMPARE(int(gCurrentSequence), 1);
}

void ToolbarAndHandOffTest::refusedTemplateLeavesWorkAreaAsItWas() {
    test::FormFixture f{2};
    f.Request(c_ModeIdle);
    gFieldStrs[31][3][4] = "Breakout 2-1";
    gFieldInts[31][0][1] = 2;
    gSlotModified[31] = 0;
    // A missing template...
    f.form->Toolbar1_ButtonMenuClick("Nowhere");
    QCOMPARE(MessagesShown(), QStringList{"Error: can't find template file."});
    QCOMPARE(DialogsShown()[0].title, QString("File error"));
    QCOMPARE(gFieldStrs[31][3][4], QString("Breakout 2-1"));
    QCOMPARE(int(gFieldInts[31][0][1]), 2);
    // ... and one made by a newer version.
    WriteFile(gPaths.TemplatesDir + "/Future.pft", "Puckforge Drills\r\n4.17\r\n4.2\r\n");
    ClearDialogsShown();
    f.form->Toolbar1_ButtonMenuClick("Future");
    QCOMPARE(DialogsShown().value(0).title, QString("Compatibility error"));
    QVERIFY(DialogsShown().value(0).text.startsWith("This template was created using a more recent version"));
    QCOMPARE(gFieldStrs[31][3][4], QString("Breakout 2-1"));
    QCOMPARE(int(gFieldInts[31][0][1]), 2);
    QVERIFY(f.form->DrillBox2->isHidden());
}

void ToolbarAndHandOffTest::templateOnLaterSequenceReplacesOnlyIt() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    // A drill template as installed, under another name.
    QVERIFY(QFile::copy(gPaths.TemplatesDir + "/Drill Template #2_Color.pft", gPaths.TemplatesDir + "/Demi.pft"));
    gFieldStrs[31][3][4] = "Breakout 2-1";
    gCurrentSlot = 32;
    gWorkAreaSlot = 32;
    f.form->Toolbar1_ButtonMenuClick("Demi");
    QVERIFY(!gRinkInfo[32][kInfoBoxWidth].isEmpty());  // sequence 2 is on the template's rink
    QCOMPARE(int(gSlotModified[31]), 1);
    QCOMPARE(gFieldStrs[31][3][4], QString("Breakout 2-1"));
    // On sequence 1 the whole drill becomes a one-sequence drill on the template.
    gCurrentSlot = 31;
    gWorkAreaSlot = 31;
    gSlotModified.fill(0);
    f.form->Toolbar1_ButtonMenuClick("Demi");
    QVERIFY(gFieldStrs[31][3][4].isEmpty());
    QCOMPARE(int(gFieldInts[31][0][1]), 1);
    QCOMPARE(int(gSlotModified[31]), 0);
}

void ToolbarAndHandOffTest::dropDownEntriesByText() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    // The drill entries open the drill export chooser, the practice entry the
    // practice list in its export mode.
    const auto chooserShown = [] {
        ExportExerc* chooser = LoadedExportExerc();
        const bool shown = chooser && chooser->isVisible();
        if (chooser) chooser->close();
        QApplication::processEvents();
        return shown;
    };
    QStringList lists;
    const auto closeList = [&lists] {
        test::WhenShown<OuvrirPractList>(OpenPracticeList, [&lists](OuvrirPractList& list) {
            lists << list.windowTitle();
            list.CancelBut->click();
        });
    };
    f.form->Toolbar1_ButtonMenuClick("Export Drills");
    QVERIFY(chooserShown());
    closeList();
    f.form->Toolbar1_ButtonMenuClick("Exporter séance d'entraînement");
    QCOMPARE(lists, QStringList{"EXPORTER une séance d'entraînement"});
    // A template named like an export entry is taken for the export entry.
    WriteFile(gPaths.TemplatesDir + "/Exporter exercices.pft", "Puckforge Drills\r\n4.17\r\n4.1\r\n");
    f.form->Toolbar1_ButtonMenuClick("Exporter exercices");
    QVERIFY(chooserShown());
    // The toolbar's own drop-down entries reach the same handler.
    closeList();
    f.form->ToolbarDropDown(10)->actions().at(1)->trigger();
    QCOMPARE(lists.size(), 2);
}

void ToolbarAndHandOffTest::practiceModeFromDrillEditingStartsNewPractice() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    gLastPractTemplate = "Séance standard.pft";
    ClearDialogsShown();
    f.form->ToolBarClick(20);
    QCOMPARE(gEditState, c_ModePractice);
    // The new practice asks for its template, which the program folder lacks.
    QVERIFY(MessagesShown().contains(
        "Le dernier patron de séance utilisé est introuvable, cliquez sur OK pour choisir un nouveau patron."));
    QVERIFY(f.form->ToolbarPressed(20));
    QCOMPARE(int(gCurrentSection), 1);
    // Back to drill editing shows the work area's slot again.
    f.form->ToolBarClick(19);
    QCOMPARE(gEditState, c_ModeIdle);
    QCOMPARE(int(gCurrentSlot), int(gWorkAreaSlot));
    QVERIFY(f.form->ToolbarPressed(19));
    QVERIFY(!f.form->ToolbarPressed(20));
}

void ToolbarAndHandOffTest::version3RestoreAsksFirstAndCancelChangesNothing() {
    test::FormFixture f;
    gFieldStrs[31][3][4] = "Breakout 2-1";
    gSlotModified[31] = 1;
    // Unsaved work: the question comes after the warning; Cancel keeps everything.
    ScriptAnswer(vbOK);
    ScriptAnswer(vbCancel);
    f.form->mnuRestoreVer3_Click();
    QCOMPARE(MessagesShown().size(), 2);
    auto fileDialogs = [] {
        int n = 0;
        for (const ShownDialog& d : DialogsShown()) n += d.kind == "Open" && d.title == "Choisissez le fichier à convertir";
        return n;
    };
    QCOMPARE(fileDialogs(), 0);
    QCOMPARE(gFieldStrs[31][3][4], QString("Breakout 2-1"));
    // A cancelled file dialog changes nothing either.
    gSlotModified[31] = 0;
    ScriptAnswer(vbOK);
    ScriptAnswer(QVariant());
    f.form->mnuRestoreVer3_Click();
    QCOMPARE(fileDialogs(), 1);
    QCOMPARE(gFieldStrs[31][3][4], QString("Breakout 2-1"));
    QCOMPARE(int(gDBCount), 1);
    QCOMPARE(BankName(1), QString("Banque 1"));
    // A file that is not a version-3 bank converts nothing: the work stays.
    ScriptAnswer(vbOK);
    ScriptAnswer(f.stores.root() + "/old.tth");
    gCurrentSlot = 40;
    f.form->mnuRestoreVer3_Click();
    QCOMPARE(gFieldStrs[31][3][4], QString("Breakout 2-1"));
    QCOMPARE(int(gCurrentSlot), 40);
    QCOMPARE(int(gDBCount), 1);
    QCOMPARE(BankName(1), QString("Banque 1"));
}

// Tools > Restore ver3 with a drill on the sheet: the store is read again
// empty, and the sheet shows a new drill of the last drill template, not the
// drill that is no longer held.
void ToolbarAndHandOffTest::version3RestoreShowsANewSheet() {
    test::FormFixture f(2);
    MainForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    test::PrepareOneCategoryBank();
    WriteMissingGoalPictures(f.stores.home());
    gLastDrillTemplate = "Drill Template #2_Color.pft";
    f.Request(c_ModeIdle);
    OpenDrillTempl(gWorkAreaSlot, gLastDrillTemplate, TemplateUse::NewSheet, true);
    auto* title = static_cast<QLineEdit*>(form.Ctl("tbText(3)"));
    test::ClickAt(title);
    test::Type("Breakout 2-1");
    test::OldBankTextDrill a, b;
    a.title = "Breakout";
    b.title = "Regroup";
    const QString file = WriteFile(f.stores.root() + "/HD.tth",
                                   test::OldBankText("3.1", {{"Power skating", "Edges"}}, {a, b}));
    ScriptAnswer(vbOK);  // the command's warning
    ScriptAnswer(vbOK);  // the drill typed on is given up
    ScriptAnswer(file);
    ClearDialogsShown();
    test::ChooseMenu(form, *form.menuBar(), {form.Menu("mnuTools"), form.Menu("mnuRestoreVer3")});
    QCOMPARE(PendingScriptAnswers(), 0);
    QCOMPARE(int(gDBCount), 2);
    QCOMPARE(title->text(), QString());
    QVERIFY(title->isVisible());
    QVERIFY(form.SheetRinkBox()->isVisible());
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString());
    QCOMPARE(int(gFieldInts[31][0][kHeaderContent]), 1);
    QCOMPARE(gRinkInfo[31][3].trimmed(), QString("602"));
}

void ToolbarAndHandOffTest::pictureExportCancelledChangesNothing() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    ChoosePrintRequest("before");
    gQueuedImport.path = "kept";
    ScriptAnswer(QVariant());
    f.form->mnuDrillPictExport_Click();
    QCOMPARE(PrintRun().gPrintRequest, QString("before"));
    QCOMPARE(gQueuedImport.path, QString("kept"));
    QVERIFY(QDir(f.stores.root()).entryList({"*.jpg", "*.bmp"}).isEmpty());
    // Chosen (a JPEG or bitmap name): the page picture is written to the file.
    gRinkInfo[31][kInfoBoxLeft] = "8";
    gRinkInfo[31][kInfoBoxTop] = "48";
    gRinkInfo[31][kInfoBoxWidth] = "447";
    gRinkInfo[31][kInfoBoxHeight] = "212";
    const QString file = f.stores.root() + "/drill.jpg";
    ScriptAnswer(file);
    f.form->mnuRinkPictExport_Click();
    QCOMPARE(PrintRun().gPrintRequest, QString("RinkPicture"));
    QVERIFY2(QFile::exists(file), qPrintable(MessagesShown().join(" | ")));
}

void ToolbarAndHandOffTest::bankMessages() {
    test::FormFixture f;
    test::SetBanks({"", "Juniors", "Novices"}, {0, 12, 4});
    gMainBank = 1;
    gCurrentBank = 3;  // the sender works on bank 3
    f.form->dbmessage(1, 1);
    QCOMPARE(int(gMainBank), 2);
    int16_t saved = 0;
    GetOnePref("LastUsedDB", saved, 0);
    QCOMPARE(int(saved), 2);
    QCOMPARE(int(gCurrentBank), 3);
    QCOMPARE(f.form->DatabaseName->count(), 2);
    QCOMPARE(f.form->EnBanque->text(), QString("12"));
    // Drills changed in another bank: nothing in the main window.
    f.form->EnBanque->setText("x");
    f.form->dbmessage(3, 3);
    QCOMPARE(f.form->EnBanque->text(), QString("x"));
    f.form->dbmessage(9, 2);
    QCOMPARE(int(gMainBank), 2);
    // Choosing a bank in the combo makes it the main bank.
    f.form->DatabaseName->setCurrentIndex(f.form->DatabaseName->findText("Novices"));
    QCOMPARE(int(gMainBank), 3);
    QCOMPARE(f.form->EnBanque->text(), QString("4"));
}

void ToolbarAndHandOffTest::drillCollectionMenu() {
    test::FormFixture f{2};
    test::SetBanks({"Juniors", "*Power play*", "*Power play*"});
    // Banks 2 and 3 are installed drill collections.
    gBanks[2][kBankCollectionNo] = "1";
    gBanks[3][kBankCollectionNo] = "2";
    UpdateDrillCollectMenu();
    QVERIFY(f.form->Menu("mnuDrillCollect")->isVisible());
    const QList<QAction*> items = f.form->Menu("mnuDrillCollect")->menu()->actions();
    QCOMPARE(items.size(), 3);
    QVERIFY(items[0]->isSeparator());
    QCOMPARE(items[1]->text(), QString("Information on: *Power play*"));
    // Two collections of the same name: the first is shown.
    f.Request(c_ModeIdle);
    // The page shows bank 2 until its Return is pressed.
    QString caption;
    QTimer back;
    QObject::connect(&back, &QTimer::timeout, [&] {
        if (!gCollectInfoShown) return;
        caption = f.form->Find<QLabel>("ImpTitle")->text();
        QCOMPARE(gEditState, c_ModeImport);
        gImportAction = 30;
    });
    back.start(1);
    items[1]->trigger();
    QCOMPARE(caption, QString("Drill collection info:  *Power play*"));
    QCOMPARE(int(gModeBeforeImport), 1);
    QCOMPARE(gEditState, c_ModeIdle);
}

void ToolbarAndHandOffTest::sheetScrolling() {
    test::FormFixture f;
    const int16_t shownBefore = RedisplayCount();
    f.form->VScroll->setValue(60);
    QCOMPARE(int(gSheetScrollTop), 60);
    // The bar is placed in sheet units inside the scrolled sheet: it stays at the drill box's top.
    QCOMPARE(f.form->VScroll->y(), f.form->DrillBox->y());
    QCOMPARE(int(RedisplayCount()), shownBefore + 1);
    // While busy the bar moves, the sheet waits for the next change.
    gBusy = true;
    f.form->VScroll->setValue(90);
    gBusy = false;
    QCOMPARE(int(gSheetScrollTop), 60);
}

QTEST_MAIN(ToolbarAndHandOffTest)
#include "test_toolbar_and_handoff.moc"
