// The windows of the exports and backups on the real main window, driven by
// clicks, double clicks, right presses and keys where they land: the drill
// export chooser with its lists, counters, sort orders, preview, bank notices
// and export; the backup dialog; the restore list with its rows, refusals,
// deletion and restore; and the main window's commands that open them.
#include "../banks/bank_window_fixture.h"
#include "exchange/backup_archive.h"
#include "exchange/backup_form.h"
#include "exchange/backup_restore.h"
#include "exchange/drill_export.h"
#include "exchange/exchange_windows.h"
#include "exchange/export_exerc_form.h"
#include "exchange/export_lists.h"
#include "exchange/restore_form.h"
#include "exchange_fixture.h"
#include "exchange_window_fixture.h"
#include "banks/bank_notices.h"
#include "model/user_pref_values.h"
#include "platform/folders.h"
#include "print/print_window.h"

#include <QComboBox>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace pf;
using namespace pf::test;

namespace {

using Windows = ExchangeWindows;

ExportExerc* OpenChooser() {
    ShowExportExerc();
    QApplication::processEvents();
    return LoadedExportExerc();
}

QString Title(const QString& row) { return row.mid(60, 100).trimmed(); }
QString ExportTitle(const QString& row) { return row.mid(80, 30).trimmed(); }

}  // namespace

class ExportWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void chooserListsAddsAndRemoves();
    void chooserMixesBanksAndFollowsNotices();
    void chooserPreviewsTheSelectedRow();
    void chooserExportsAndCloses();
    void chooserInEnglish();
    void backupDialog();
    void restoreListAndRestore();
    void restoreListInEnglish();
    void restoreAsksAboutUnsavedWork();
    void restoreTellsWhatItPassedOver_data();
    void restoreTellsWhatItPassedOver();
    void restoreWindowShowsItsFolderAndSortedRows_data();
    void restoreWindowShowsItsFolderAndSortedRows();
    void mainWindowCommandsReachTheExports();
};

void ExportWindowsTest::chooserListsAddsAndRemoves() {
    Windows w;
    ExportExerc* e = OpenChooser();
    QVERIFY(e);
    QCOMPARE(int(gBankFormsOpen.ExportList), -1);
    QCOMPARE(e->windowTitle(), QString("Exportation d'exercices"));
    QCOMPARE(e->MainLabel->text(), QString::fromUtf8("Choisissez le ou les exercices que vous désirez EXPORTER"));
    QCOMPARE(e->DatabaseName->currentText(), QString("Banque 1"));
    QCOMPARE(Rows(e->BankList).size(), 3);
    QCOMPARE(Title(e->BankList->item(0)->text()), QString("Losange"));  // category #1 order: Attaque first
    QCOMPARE(e->DBDrillNum->text(), QString("3"));
    QCOMPARE(e->DBAvailNum->text(), QString("3"));
    QCOMPARE(e->ToExportNum->text(), QString("0"));
    QVERIFY(!e->AddDrill->isEnabled());
    QVERIFY(e->PreviewDrill1->isHidden() && e->PreviewDrill2->isHidden());
    ShootWindow(e, "export_chooser_empty_fr");
    // A click on a row makes it addable and shows its eye; the add moves it down.
    ClickRow(e->BankList, 0);
    QVERIFY(e->AddDrill->isEnabled());
    QVERIFY(e->PreviewDrill1->isVisible());
    ClickAt(e->AddDrill);
    QCOMPARE(Rows(e->BankList).size(), 2);
    QCOMPARE(Rows(e->ExportList).size(), 1);
    QCOMPARE(ExportTitle(e->ExportList->item(0)->text()), QString("Losange"));
    QCOMPARE(e->ExportList->item(0)->text().left(20), QString("Banque 1").leftJustified(20));
    QCOMPARE(e->DBAvailNum->text(), QString("2"));
    QCOMPARE(e->ToExportNum->text(), QString("1"));
    // The next drill is chosen, so the add button adds it at once.
    QCOMPARE(SelectedRow(e->BankList), 0);
    QVERIFY(e->AddDrill->isEnabled());
    ClickAt(e->AddDrill);
    QCOMPARE(Rows(e->ExportList).size(), 2);
    // Adding the last drill leaves nothing chosen and the button off... a double click adds.
    ClickRow(e->BankList, 0, Qt::LeftButton, true);
    QCOMPARE(Rows(e->BankList).size(), 0);
    QVERIFY(!e->AddDrill->isEnabled());
    QVERIFY(e->PreviewDrill1->isHidden());
    QCOMPARE(e->ToExportNum->text(), QString("3"));
    ShootWindow(e, "export_chooser_fr");
    // Sorting by title reorders both lists; the preference is not written.
    ClickAt(e->Titlebut);
    QCOMPARE(e->SortOrder(), 3);
    QCOMPARE(ExportTitle(e->ExportList->item(0)->text()), QString("Huit"));
    QVERIFY(e->Annuler->hasFocus());
    QCOMPARE(StoredPref("LastSortedBy"), QString("1"));
    // Removing one puts it back in the bank list.
    ClickRow(e->ExportList, 1);
    QVERIFY(e->RemoveDrill->isEnabled());
    ClickAt(e->RemoveDrill);
    QCOMPARE(Rows(e->ExportList).size(), 2);
    QCOMPARE(Rows(e->BankList), QStringList({ExportBankRow(3, 1)}));
    QCOMPARE(SelectedRow(e->ExportList), 1);  // the remembered place
    // Add all.
    ClickAt(e->AddAllDrills);
    QCOMPARE(Rows(e->BankList).size(), 0);
    QCOMPARE(e->ToExportNum->text(), QString("3"));
    // Esc cancels: nothing to export, the window gone.
    QTest::keyClick(e, Qt::Key_Escape);
    QApplication::processEvents();
    QCOMPARE(int(gBankFormsOpen.ExportList), 0);
    QCOMPARE(int(ExportSelectionCount()), 0);
    QVERIFY(!LoadedExportExerc());
}

void ExportWindowsTest::chooserMixesBanksAndFollowsNotices() {
    Windows w;
    ExportExerc* e = OpenChooser();
    ClickRow(e->BankList, 2);  // Huit
    ClickAt(e->AddDrill);
    ChooseInCombo(e->DatabaseName, "Autre");
    QCOMPARE(int(e->BankShown()), 2);
    QCOMPARE(int(gCurrentBank), 2);
    QCOMPARE(Rows(e->BankList).size(), 2);  // a drill of another bank with the same number stays
    QCOMPARE(e->DBDrillNum->text(), QString("2"));
    ClickRow(e->BankList, 0);
    ClickAt(e->AddDrill);
    const QStringList rows = Rows(e->ExportList);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].left(20).trimmed(), QString("Autre"));     // Gardiens before Patinage
    QCOMPARE(rows[1].left(20).trimmed(), QString("Banque 1"));
    // The main window takes its bank back when it is active; the chooser takes its own.
    e->Form_Activate();
    QCOMPARE(int(gCurrentBank), 2);
    // A drill saved elsewhere empties the export list; a new bank only refills the banks.
    SendBankNotice(DbMessageBankCreated, 3);
    QCOMPARE(Rows(e->ExportList).size(), 2);
    w.Save("Attaque", "Passes", "Nouveau");
    QCOMPARE(Rows(e->ExportList).size(), 0);
    QCOMPARE(e->ToExportNum->text(), QString("0"));
    ShootWindow(e, "export_chooser_notices");
    e->close();
}

void ExportWindowsTest::chooserPreviewsTheSelectedRow() {
    Windows w;
    ExportExerc* e = OpenChooser();
    ClickRow(e->BankList, 1);  // Triangle
    ClearDialogsShown();
    // A right press previews the chosen row, not the one under the pointer.
    ClickRow(e->BankList, 2, Qt::RightButton);
    QCOMPARE(SelectedRow(e->BankList), 1);
    QCOMPARE(PrintRun().gPrintRequest, QString("QuickDrillPreview"));
    QCOMPARE(int(gPrintItem), 103);
    QCOMPARE(gFieldStrs[103][kRowTitle][kFieldText], QString("Triangle"));
    QCOMPARE(gFieldStrs[103][kRowCategory1][kFieldText], QString("Attaque"));
    QCOMPARE(test::WindowsShown("PrintOptions"), 1);
    // An export row is previewed from its own bank, and the window's bank is current again.
    ClickAt(e->AddDrill);
    ChooseInCombo(e->DatabaseName, "Autre");
    ClickRow(e->BankList, 0);  // Poteau
    ClickAt(e->AddDrill);
    ClickRow(e->ExportList, 0);  // Triangle, of the other bank
    QVERIFY(e->PreviewDrill2->isVisible());
    ClickAt(e->PreviewDrill2);
    QCOMPARE(gFieldStrs[103][kRowTitle][kFieldText], QString("Triangle"));
    QCOMPARE(int(gCurrentBank), 2);
    e->close();
}

void ExportWindowsTest::chooserExportsAndCloses() {
    Windows w;
    ExportExerc* e = OpenChooser();
    ClickAt(e->Export);  // nothing chosen
    QCOMPARE(MessagesShown(), QStringList({QString::fromUtf8("Vous n'avez choisi aucun exercice à exporter.")}));
    QCOMPARE(DialogsShown().last().title, QString::fromUtf8("Exportation annulé"));
    QApplication::processEvents();
    QVERIFY(!LoadedExportExerc());
    e = OpenChooser();
    ClickRow(e->BankList, 0);
    ClickAt(e->AddDrill);
    ChooseInCombo(e->DatabaseName, "Autre");
    ClickRow(e->BankList, 1);
    ClickAt(e->AddDrill);
    ClearDialogsShown();
    ScriptAnswer(w.Out("deux banques"));
    ClickAt(e->Export);
    QApplication::processEvents();
    QVERIFY(!LoadedExportExerc());
    QCOMPARE(int(gBankFormsOpen.ExportList), 0);
    // Handed over in the order of the export rows' text: bank name first.
    QCOMPARE(int(ExportSelectionCount()), 2);
    QCOMPARE(gExportSelection[1], (std::array<int16_t, 2>{2, 2}));
    QCOMPARE(gExportSelection[2], (std::array<int16_t, 2>{3, 1}));
    QCOMPARE(ZipToolEntries(w.Out("DEUX BANQUES.PFE")), QStringList({"data", "Dr1.tth", "Dr2.tth"}));
    QCOMPARE(int(gCurrentBank), 1);  // the main window's bank again
}

void ExportWindowsTest::chooserInEnglish() {
    Windows w(2);
    ExportExerc* e = OpenChooser();
    QCOMPARE(e->windowTitle(), QString("Drill Export"));
    QCOMPARE(e->SecondLabel->text(), QString("- Every drill in the 'Drills to Export' list will be included in the same "
                                             "file.\n- Drills already included in the bottom list will not appear in "
                                             "the top list."));
    QCOMPARE(e->Export->text(), QString("EXPORT"));
    QCOMPARE(e->AddAllDrills->text(), QString("Add all Drills"));
    QCOMPARE(e->Label5->text(), QString("Number of drills to be exported:"));
    ClickRow(e->BankList, 0);
    ClickAt(e->AddDrill);
    ShootWindow(e, "export_chooser_en");
    e->close();
}

void ExportWindowsTest::backupDialog() {
    for (int16_t language : {1, 2}) {
        Windows w(language);
        // Drills only: the create button waits for a choice.
        ScriptWindow([&](QDialog& d) {
            Backup& b = static_cast<Backup&>(d);
            QCOMPARE(b.windowTitle(), language == 1 ? QString("ARCHIVE ") : QString("BACKUP "));
            // In the middle of the screen, wherever the main window stands.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            QVERIFY2((b.frameGeometry().center() - screen.center()).manhattanLength() <= 6,
                     qPrintable(QString("%1,%2").arg(b.frameGeometry().x()).arg(b.frameGeometry().y())));
            QVERIFY(!b.Command1->isEnabled());
            ClickAt(b.Option1[1]);
            QVERIFY(b.Command1->isEnabled());
            ShootWindow(&b, language == 1 ? "backup_fr" : "backup_en");
            ClickAt(b.Command1);
        });
        ScriptAnswer(w.Out("semaine"));
        ShowBackup();
        const QString file = w.Out("SEMAINE.PFA");
        QVERIFY(QString::fromUtf8(ZipToolEntry(file, "data")).contains("NumOfDBs=2@?@NumOfPracts=0@?@"));
        QCOMPARE(MessagesShown().last(), language == 1 ? QString::fromUtf8("Fichier Archive créé avec succès !")
                                                       : QString("Backup file created successfully !"));
        QCOMPARE(DialogsShown().last().title, language == 1 ? QString("Archivage") : QString("Backup"));
        QCOMPARE(DialogsShown().last().style, int(vbOKOnly));
        // Cancelled in the save dialog: no file, no message.
        ClearDialogsShown();
        ScriptWindow([&](QDialog& d) {
            Backup& b = static_cast<Backup&>(d);
            ClickAt(b.Option1[0]);
            ClickAt(b.Command1);
        });
        ShowBackup();
        QCOMPARE(DialogsShown().size(), 2);  // the backup window, then the save dialog alone
        QCOMPARE(DialogsShown()[1].kind, QString("Save"));
        // A backup that cannot be written says so, without the success message.
        WriteBytes(w.Out("blocked"), "x");
        ClearDialogsShown();
        ScriptWindow([&](QDialog& d) {
            Backup& b = static_cast<Backup&>(d);
            ClickAt(b.Option1[0]);
            ClickAt(b.Command1);
        });
        ScriptAnswer(w.Out("blocked/week"));
        ShowBackup();
        QVERIFY(MessagesShown().last().startsWith(language == 1 ? QString::fromUtf8("Le fichier archive n'a pu être créé")
                                                                : QString("The backup file could not be created")));
    }
}

void ExportWindowsTest::restoreListAndRestore() {
    Windows w;
    // The folder: a backup made now, an exchange file named as a backup, an older text backup.
    const QString folder = gPaths.DocumentsDir + "/Puckforge Export";
    QCOMPARE(WriteBackupFile(folder + "/sauvegarde du club saison 2025-2026.pfa", BackupChoice::DrillsOnly), QString());
    WriteContainerFile(folder + "/echange.pfa", "Content=1@?@ExportVer=4@?@NumOf=0@?@PractName= @?@Date=x@?@", {});
    QFile::copy(QString(PUCKFORGE_FIXTURES_DIR) + "/old_backups/v3.1.pfa", folder + "/ancienne.pfa");
    // Later work the restore takes back: a drill more in bank 1.
    w.Save("Attaque", "Passes", "Plus tard");
    QCOMPARE(int(gDrillCount), 4);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    ScriptWindow([&](QDialog& d) {
        RestoreForm& r = static_cast<RestoreForm&>(d);
        QCOMPARE(r.windowTitle(), QString("Restaurer Archive"));
        QCOMPARE(r.Folder(), QFileInfo(folder).absoluteFilePath());
        const QStringList rows = Rows(r.ImportList);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], QString("ancienne").leftJustified(35) + today + "  " + " Archive  " + "  " +
                              QString(" 2").leftJustified(15) + " 3" + QString(50, ' ') + " 1");
        QCOMPARE(rows[1], QString("echange").leftJustified(35) + QString(10, ' ') + "  Non valide  " + QString(" 0").leftJustified(15) +
                              " 0" + QString(50, ' ') + " 2");
        // A name of 35 characters runs straight into its date.
        QVERIFY(rows[2].startsWith("sauvegarde du club saison 2025-2026" + today + "   Archive     2"));
        QVERIFY(!r.Restore->isEnabled());
        ShootWindow(&r, "restore_fr");
        // The invalid file is refused and the window stays.
        ClickRow(r.ImportList, 1);
        QVERIFY(r.Restore->isEnabled() && r.Delete->isEnabled());
        ClickAt(r.Restore);
        QCOMPARE(MessagesShown().last(), QString("Ce fichier n'est pas un fichier compatible avec l'archive Puckforge"));
        QVERIFY(r.isVisible());
        // It is deleted after the question.
        ScriptAnswer(int(vbOK));
        ClickAt(r.Delete);
        QVERIFY(!QFile::exists(folder + "/echange.pfa"));
        QCOMPARE(Rows(r.ImportList).size(), 2);
        QVERIFY(!r.Restore->isEnabled());
        // A double click on the backup restores it.
        ClickRow(r.ImportList, 1, Qt::LeftButton, true);
    });
    RestoreBackup();
    // The refusal, the deletion's question, and the drill saved since the backup.
    QCOMPARE(MessagesShown().size(), 3);
    QCOMPARE(MessagesShown().last(),
             QString::fromUtf8("1 fichier(s) d'exercices et 0 fichier(s) de séances enregistrés depuis que cette archive "
                               "a été faite n'y sont pas : ils ont été placés dans le dossier ") +
                 QDir::toNativeSeparators(RecoveredFolder()) + QString::fromUtf8(", d'où ils peuvent être importés de nouveau."));
    QCOMPARE(int(gCurrentBank), 1);
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(static_cast<QLabel*>(w.f.form->Ctl("EnBanque"))->text(), QString("3"));
    // Cancelled: nothing restored, even after a restore left its code.
    w.Save("Attaque", "Passes", "Encore");
    ScriptWindow([&](QDialog& d) { ClickAt(static_cast<RestoreForm&>(d).Annuler); });
    RestoreBackup();
    QCOMPARE(int(gDrillCount), 4);
}

void ExportWindowsTest::restoreListInEnglish() {
    Windows w(2);
    const QString folder = gPaths.DocumentsDir + "/Puckforge Export";
    QCOMPARE(WriteBackupFile(folder + "/club.pfa", BackupChoice::DrillsAndPractices), QString());
    WriteContainerFile(folder + "/exchange.pfa", "Content=1@?@ExportVer=4@?@NumOf=0@?@PractName= @?@Date=x@?@", {});
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    ScriptWindow([&](QDialog& d) {
        RestoreForm& r = static_cast<RestoreForm&>(d);
        QCOMPARE(r.MainLabel->text(), QString("The box at the bottom shows all the Puckforge backup files available in "
                                              "the selected folder. Select the drive and folder and then the Backup "
                                              "file that you want to restore."));
        QCOMPARE(r.Label1->text(), QString("\nFile name"));
        QCOMPARE(r.Label3->text(), QString("File content"));
        QCOMPARE(r.Label5->text(), QString("Number of practices"));
        QCOMPARE(r.Delete->text(), QString("DELETE"));
        QCOMPARE(r.DesktopBut->text(), QString("Desktop"));
        const QStringList rows = Rows(r.ImportList);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], QString("club").leftJustified(35) + today + "  " + " Backup   " + "  " +
                              QString(" 2").leftJustified(15) + " 0" + QString(50, ' ') + " 1");
        QCOMPARE(rows[1], QString("exchange").leftJustified(35) + QString(10, ' ') + "   Invalid    " + QString(" 0").leftJustified(15) +
                              " 0" + QString(50, ' ') + " 2");
        ClickRow(r.ImportList, 1);
        ClickAt(r.Restore);
        QCOMPARE(MessagesShown().last(), QString("This file cannot be read as a Puckforge backup file"));
        QCOMPARE(DialogsShown().last().title, QString("Reading error"));
        QVERIFY(r.isVisible());
        // Cancelling the question keeps the file and lists the folder again.
        ScriptAnswer(int(vbCancel));
        ClickAt(r.Delete);
        QCOMPARE(MessagesShown().last(), QString("Are you sure you want to delete the file : \r\nexchange.pfa"));
        QCOMPARE(DialogsShown().last().title, QString("DELETE - Confirm"));
        QVERIFY(QFile::exists(folder + "/exchange.pfa"));
        QCOMPARE(Rows(r.ImportList).size(), 2);
        QVERIFY(!r.Restore->isEnabled() && !r.Delete->isEnabled());
        ClickAt(r.Annuler);
    });
    QCOMPARE(ShowRestoreForm(), QString());
}

void ExportWindowsTest::restoreAsksAboutUnsavedWork() {
    Windows w(2);
    const QString folder = gPaths.DocumentsDir + "/Puckforge Export";
    QCOMPARE(WriteBackupFile(folder + "/A.pfa", BackupChoice::DrillsOnly), QString());
    w.Save("Attaque", "Passes", "Plus tard");
    gSlotModified[31] = 1;
    ScriptWindow([&](QDialog& d) {
        RestoreForm& r = static_cast<RestoreForm&>(d);
        QCOMPARE(r.windowTitle(), QString("Restore Backup"));
        QCOMPARE(r.Label4->text(), QString("Number of\ndrill banks"));
        ShootWindow(&r, "restore_en");
        ClickRow(r.ImportList, 0);
        ClickAt(r.Restore);
    });
    ScriptAnswer(int(vbCancel));
    RestoreBackup();
    QVERIFY(MessagesShown().last().startsWith("A drill in a work area has been modified"));
    QCOMPARE(int(gDrillCount), 4);  // nothing restored
    QCOMPARE(int(gSlotModified[31]), 1);
}

void ExportWindowsTest::restoreTellsWhatItPassedOver_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("since");  // %1 the Recovered folder
    QTest::newRow("fr") << 1 << "Archivage"
                        << QString::fromUtf8("L'archive a été restaurée. 2 de ses fichiers ont été laissés de côté : ni "
                                             "ses catalogues ni son index des séances ne les nomment.")
                        << QString::fromUtf8("1 fichier(s) d'exercices et 0 fichier(s) de séances enregistrés depuis que "
                                             "cette archive a été faite n'y sont pas : ils ont été placés dans le "
                                             "dossier %1, d'où ils peuvent être importés de nouveau.");
    QTest::newRow("en") << 2 << "Backup"
                        << "The backup was restored. 2 of its files were passed over: neither its catalogues nor its "
                           "practice index name them."
                        << "1 drill file(s) and 0 practice file(s) saved since this backup was made are not in it: they "
                           "were moved into the folder %1, from where they can be imported again.";
}

// A backup holding two drill files that no catalogue of it names, restored
// from the list: the library is the backup's, neither file is written, and
// once the library is read again the user is told they were passed over.
void ExportWindowsTest::restoreTellsWhatItPassedOver() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, told);
    QFETCH(QString, since);
    Windows w{int16_t(language)};
    const QString folder = gPaths.DocumentsDir + "/Puckforge Export";
    const QString file = folder + "/club.pfa";
    QCOMPARE(WriteBackupFile(file, BackupChoice::DrillsAndPractices), QString());
    {
        ZipArchive zip;
        OpenContainer(zip, file);
        QString header;
        std::vector<std::pair<QString, QByteArray>> members;
        for (int i = 0; i < zip.NumEntries(); ++i) {
            const ZipEntry entry = zip.GetEntryByIndex(i);
            if (i == 0) header = zip.EntryText(entry);
            else members.push_back({entry.name, zip.EntryData(entry)});
        }
        zip.CloseZip();
        members.push_back({"PFDB1Fld/PFDR77.tth", members.back().second});
        members.push_back({"PFDB1Fld/PFDR78.tth", "not named"});
        ZipArchive rewritten;
        rewritten.NewZip(file);
        rewritten.AppendString("data", header);
        for (const auto& [name, data] : members) rewritten.AppendData(name, data);
        QString password;
        GZP(password);
        rewritten.SetEncryption(1);
        rewritten.SetPassword(password);
        rewritten.WriteZip();
    }
    w.Save("Attaque", "Passes", "Plus tard");
    QCOMPARE(int(gDrillCount), 4);
    ScriptWindow([&](QDialog& d) {
        RestoreForm& r = static_cast<RestoreForm&>(d);
        ClickRow(r.ImportList, 0);
        ClickAt(r.Restore);
    });
    RestoreBackup();
    // With the drill saved since the backup, which the restore put aside.
    QCOMPARE(MessagesShown(), QStringList{told + "\r" + since.arg(QDir::toNativeSeparators(RecoveredFolder()))});
    QCOMPARE(DialogsShown().last().title, title);
    QCOMPARE(DialogsShown().last().style, int(vbOKOnly | vbInformation));
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(static_cast<QLabel*>(w.f.form->Ctl("EnBanque"))->text(), QString("3"));
    QVERIFY(!QFileInfo::exists(BankFolderPath(1) + "/PFDR77.tth"));
    QVERIFY(!QFileInfo::exists(BankFolderPath(1) + "/PFDR78.tth"));
}

void ExportWindowsTest::restoreWindowShowsItsFolderAndSortedRows_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("fr") << 1;
    QTest::newRow("en") << 2;
}

// The restore window opens in the middle of the screen; its folder tree shows
// and marks the folder whose backups the list shows; the rows are sorted
// without regard to case, and an invalid file's row keeps its columns under
// the headings.
void ExportWindowsTest::restoreWindowShowsItsFolderAndSortedRows() {
    QFETCH(int, language);
    Windows w{int16_t(language)};
    const QString folder = gPaths.DocumentsDir + "/Puckforge Export";
    for (const QString& name : {"SLIPBACK", "a", "Zed"})
        QCOMPARE(WriteBackupFile(folder + "/" + name + ".pfa", BackupChoice::DrillsOnly), QString());
    WriteContainerFile(folder + "/b.pfa", "Content=1@?@ExportVer=4@?@NumOf=0@?@PractName= @?@Date=x@?@", {});
    ScriptWindow([&](QDialog& d) {
        RestoreForm& r = static_cast<RestoreForm&>(d);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Within the few pixels of the frame the window system draws around it.
        QVERIFY2((r.frameGeometry().center() - screen.center()).manhattanLength() <= 6,
                 qPrintable(QString("%1,%2").arg(r.frameGeometry().center().x()).arg(r.frameGeometry().center().y())));
        // The folder box shows the folders down to it, marked and in view.
        const QListWidgetItem* marked = r.DirectoryBox->currentItem();
        QVERIFY(marked);
        QCOMPARE(QDir(FolderOfRow(*marked)), QDir(folder));
        QCOMPARE(marked->text().trimmed(), QString("Puckforge Export"));
        QVERIFY(r.DirectoryBox->viewport()->rect().contains(r.DirectoryBox->visualItemRect(marked).center()));
        QCOMPARE(r.DirectoryBox->item(0)->text(), QDir::rootPath());
        // A click on the folder above it lists that folder, which holds no backup.
        ClickRow(r.DirectoryBox, r.DirectoryBox->row(marked) - 1);
        QCOMPARE(QDir(r.Folder()), QDir(gPaths.DocumentsDir));
        QCOMPARE(Rows(r.ImportList).size(), 0);
        ClickRow(r.DirectoryBox, int(Rows(r.DirectoryBox).indexOf("    Puckforge Export")));
        QCOMPARE(QDir(r.Folder()), QDir(folder));
        QStringList names;
        for (const QString& row : Rows(r.ImportList)) names << row.left(35).trimmed();
        QCOMPARE(names, QStringList({"a", "b", "SLIPBACK", "Zed"}));
        // The content column starts under its heading in every row, the invalid one's too.
        const QString invalid = language == 1 ? "Non valide" : " Invalid  ";
        const QString backup = language == 1 ? " Archive  " : " Backup   ";
        for (const QString& row : Rows(r.ImportList))
            QCOMPARE(row.mid(47, 10), row.startsWith("b ") ? invalid : backup);
        ClickAt(r.Annuler);
    });
    RestoreBackup();
    QCOMPARE(PendingScriptWindows(), 0);
}

void ExportWindowsTest::mainWindowCommandsReachTheExports() {
    Windows w;
    // The drill-export command opens the chooser beside the main window.
    w.f.form->Menu("mnuDrillExport")->trigger();
    QApplication::processEvents();
    ExportExerc* e = LoadedExportExerc();
    QVERIFY(e && e->isVisible());
    QCOMPARE(e->parentWidget(), static_cast<QWidget*>(w.f.form.get()));
    e->close();
    // The backup command shows the backup dialog.
    bool shown = false;
    ScriptWindow([&](QDialog& d) { shown = d.objectName() == "Backup"; });
    w.f.form->Menu("mnuBackup")->trigger();
    QVERIFY(shown);
    // The restore command asks first; "No" shows no list, "Yes" the list.
    shown = false;
    ScriptWindow([&](QDialog& d) { shown = d.objectName() == "RestoreForm"; });
    ScriptAnswer(int(vbNo));
    w.f.form->Menu("mnuRestore")->trigger();
    QCOMPARE(DialogsShown().last().title, QString("Restaurer Archive"));
    QVERIFY(DialogsShown().last().text.startsWith(
        QString::fromUtf8("Cette fonction remplace votre banque de données (exercices et/ou séances d'entraînement) ")));
    QCOMPARE(PendingScriptWindows(), 1);
    ScriptAnswer(int(vbYes));
    w.f.form->Menu("mnuRestore")->trigger();
    QVERIFY(shown);
}

QTEST_MAIN(ExportWindowsTest)
#include "test_export_windows.moc"
