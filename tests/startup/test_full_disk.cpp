// The program folder on a full disk: saving a drill new or again or a
// practice each says so in the save's own words, never with the error
// report; deleting a drill or a practice and starting the program each report
// their failure; all leave every file whole (no empty catalogue, index or copy);
// once there is room again, every drill and practice listed before is listed
// and opens. On a small file system filled to its last byte where one can be
// mounted, and always through the save fault of the file layer.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "core/edit_state.h"
#include "core/program_files.h"
#include "drills/drill_save.h"
#include "mainwindow/main_form.h"
#include "model/bank_tables.h"
#include "model/drill_fixture.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "practice/practice_header_box.h"
#include "practice/practice_index.h"
#include "practice/practice_list_window.h"
#include "practice/practice_save_load.h"
#include "small_file_system.h"
#include "startup/startup.h"
#include "titled_saves.h"
#include "test_support.h"
#include "window_clicks.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

void Write(const QString& key, const QString& name, const QString& value) { RegAdd(key, name, value); }

// The disk of the program folder: a small file system filled up to its last
// `leaveFree` bytes, or every save into the folder (with `indexOnly`, of the
// practice index alone) failing as a full disk does.
class FullDisk {
public:
    FullDisk(const QString& folder, bool mount, bool indexOnly = false) : folder_(folder), indexOnly_(indexOnly) {
        if (mount) disk_ = std::make_unique<test::SmallFileSystem>(folder);
    }
    ~FullDisk() { Free(); }
    bool Ready() const { return !disk_ || disk_->Mounted(); }
    void Fill(qint64 leaveFree = 0) {
        if (disk_) disk_->Fill(leaveFree);
        else
            SetSaveFault([this](const QString& target) {
                const bool failing = indexOnly_ ? target == folder_ + "/practFil.tth" : target.startsWith(folder_ + "/");
                return failing ? SaveFailure::NoSpace : SaveFailure::None;
            });
    }
    void Free() {
        if (disk_) disk_->Free();
        SetSaveFault(nullptr);
    }

private:
    QString folder_;
    bool indexOnly_;
    std::unique_ptr<test::SmallFileSystem> disk_;
};

void FillDrillTitled(const QString& title, const QString& freeText) {
    test::FillDrillTitled(title);
    gFieldStrs[31][kRowFreeText][kFieldText] = freeText;
}

void SaveDrillTitled(const QString& title, const QString& freeText) {
    FillDrillTitled(title, freeText);
    SaveDrill(31);
}

// The drill titles of bank 1 and the practice titles, as the lists show them.
QStringList Listed() {
    QStringList titles;
    gCurrentBank = 1;
    GetDBDrillInfo(1, 0);
    for (int row = 1; row <= gDrillCount; ++row) titles << "drill " + gDrillIndex[row][kIndexTitle];
    for (int k = 1; k <= gPracticeCount; ++k) titles << "practice " + PractListAt(k)[1];
    return titles;
}

// Every file of the folder and its size: an emptied file would show.
QMap<QString, qint64> Files(const QString& folder) {
    QMap<QString, qint64> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName() != ".filler" && !it.fileName().endsWith(".lock")) files[it.filePath()] = it.fileInfo().size();
    }
    return files;
}

void DeletePracticeFromTheList(const QString& title) {
    OuvrirPractList list(nullptr);
    list.SetUpForDelete();
    list.Form_Activate();
    for (int row = 0; row < list.PractList->count(); ++row)
        if (list.PractList->item(row)->text().startsWith(title + " ")) list.PractList->setCurrentRow(row);
    QVERIFY(list.PractList->currentItem());
    ScriptAnswer(vbOK);
    list.Ouvrir->click();
}

}  // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        gPaths.DocumentsDir = home_.path() + "/Documents";
    }
    void cleanup() {
        ReleaseInstanceLock();
        ReleaseLibraryLock();
        UnloadMainForm();
        SetSaveFault(nullptr);
    }
    void nothingIsLost_data() {
        QTest::addColumn<bool>("mounted");
        QTest::newRow("saves failing as on a full disk") << false;
        QTest::newRow("a small file system filled up") << true;
    }
    void nothingIsLost();
    void aFullScratchFolderIsAFullDisk_data();
    void aFullScratchFolderIsAFullDisk();
    void practiceSavedAsTemplateLeavesNoUnlistedFile_data();
    void practiceSavedAsTemplateLeavesNoUnlistedFile();
    void drillIntoItsBankWithAFewKilobytesFree_data();
    void drillIntoItsBankWithAFewKilobytesFree();
    void practiceSavedAgainKeepsItsFileWithItsIndex_data();
    void practiceSavedAgainKeepsItsFileWithItsIndex();

private:
    // The program folder installed and the program started, with drills and practices saved.
    void InstallAndStart(test::ScratchStores& stores);
    void Start() {
        ReleaseInstanceLock();
        ReleaseLibraryLock();
        UnloadMainForm();
        QCOMPARE(Main({}), StartOutcome::Running);
    }
    QTemporaryDir home_;
};

void TestFullDisk::nothingIsLost() {
    QFETCH(bool, mounted);
    test::ScratchStores stores;
    FullDisk disk(stores.home(), mounted);
    if (!disk.Ready()) QSKIP("no small file system can be mounted here; the other row stands in for it");
    test::ScriptedDialogs dialogs;
    test::ErrorReportCatcher errors;
    InstallAndStart(stores);
    const QStringList before = Listed();
    QCOMPARE(before, (QStringList{"drill Triangle", "drill Losange", "drill Carré", "practice Lundi", "practice Mardi"}));
    QVERIFY(MessagesShown().isEmpty());
    QVERIFY(errors.reports.isEmpty());
    // The copy of the catalogue is older than the catalogue: the next start will want to write it.
    QFile catalogue(AllBanksCataloguePath());
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = catalogue.readAll().split('\n');
    lines[2] = "00:00:00\r";
    QVERIFY(SaveWholeFile(AllBanksBackupPath(), lines.join('\n')));
    const QMap<QString, qint64> files = Files(stores.home());
    ClearDialogsShown();

    disk.Fill();
    SaveDrillTitled("Huit", "first");
    QCOMPARE(MessagesShown(), QStringList{"L'exercice n'a pas pu être enregistré. Il reste marqué comme modifié."});
    QCOMPARE(int(gSlotModified[31]), 1);
    SaveDrillTitled("Losange", "second");
    QCOMPARE(MessagesShown().size(), 2);
    QCOMPARE(int(gDrillCount), 3);
    QVERIFY(!GuardedStep([] { DeleteBankDrill(1, 1); }));
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Triangle"));
    QVERIFY(!test::SavePracticeTitled("Mercredi"));
    QCOMPARE(MessagesShown().last(), QString("La séance d'entraînement n'a pas pu être enregistrée. Elle reste marquée "
                                             "comme modifiée."));
    const int reportsBefore = int(errors.reports.size());
    DeletePracticeFromTheList("Lundi");
    QCOMPARE(int(errors.reports.size()), reportsBefore + 1);
    QCOMPARE(int(gPracticeCount), 2);
    QCOMPARE(PractListAt(1)[1], QString("Lundi"));
    // Every failure reported told a full disk, never a permission denied.
    for (const ErrorInfo& report : errors.reports) {
        QCOMPARE(report.number, 61);
        QVERIFY2(report.description.startsWith("Disk full: " + stores.home()), qPrintable(report.description));
    }
    QCOMPARE(errors.reports.size(), 2);  // the deletions': a bank catalogue, the index
    ClearDialogsShown();
    Start();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].startsWith("La copie du catalogue des banques (DBAutoBack.tth) n'a pu être mise à "
                                           "jour (61 Disk full"),
             qPrintable(MessagesShown()[0]));
    QCOMPARE(Listed(), before);
    QCOMPARE(Files(stores.home()), files);

    disk.Free();
    ClearDialogsShown();
    errors.reports.clear();
    Start();
    QVERIFY(MessagesShown().isEmpty());
    QVERIFY(errors.reports.isEmpty());
    QCOMPARE(Listed(), before);
    for (int row = 1; row <= gDrillCount; ++row) {
        ReadDrill(int16_t(row), 76, ReadProgress::Hidden, 0);
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], gDrillIndex[row][kIndexTitle]);
        QCOMPARE(gFieldStrs[76][kRowFreeText][kFieldText], QString("first"));
    }
    for (int k = 1; k <= gPracticeCount; ++k) {
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(int16_t(k), conversion, QString()));
        QCOMPARE(gHeaderBoxStrs[1][2], PractListAt(k)[1]);
    }
    QVERIFY(MessagesShown().isEmpty());
    QVERIFY(errors.reports.isEmpty());
}

void TestFullDisk::InstallAndStart(test::ScratchStores& stores) {
    RegCreateKey(kMachineProductKey);  // the folder may have been mounted over
    QVERIFY(InstallProgramFolder());
    RegCreateKey(kUserProductKey);
    for (const QString& key : {kUserProductKey, kMachineProductKey}) Write(key, "LastRun", "4.17");
    Write(kUserPrefsKey, "TipsAtStartup", "0");
    Write(kUserPrefsKey, "DemoTutComp", "1");
    Write(kUserPrefsKey, "StartUpPref", "3");
    Start();
    SetPracticeWaits(false);
    for (const QString& title : {"Triangle", "Losange", "Carré"}) SaveDrillTitled(title, "first");
    QVERIFY(test::SavePracticeTitled("Lundi"));
    QVERIFY(test::SavePracticeTitled("Mardi"));
}

// The scratch folder, where a practice save writes the practice's text before
// packing it, on a full disk: whether no byte or a few pages are left (a write
// cut short), the save says it could not save, never with the error report,
// and the saved files stay as they were. A drill is packed from memory: its
// working copy there is only kept when there is room, and the drill is saved
// into its bank all the same.
void TestFullDisk::aFullScratchFolderIsAFullDisk_data() {
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("practice, nothing free") << true << 0;
    QTest::newRow("practice, 4 KB free") << true << 4096;
    QTest::newRow("practice, 8 KB free") << true << 8192;
    QTest::newRow("drill, 4 KB free") << false << 4096;
}

void TestFullDisk::aFullScratchFolderIsAFullDisk() {
    QFETCH(bool, practice);
    QFETCH(int, freeBytes);
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    test::ErrorReportCatcher errors;
    InstallAndStart(stores);
    const QMap<QString, qint64> files = Files(stores.home());
    ClearDialogsShown();
    // A text larger than what is left.
    if (practice) {
        test::SetUpPractice("Lundi");
        gHeaderBoxStrs[1][1] = QString(40000, 'x');
        gPracticeChanged = 1;
    } else {
        FillDrillTitled("Triangle", QString(40000, 'x'));
    }
    {
        test::SmallFileSystem scratch(ScratchFolder(), "2m");
        if (!scratch.Mounted()) QSKIP("no small file system can be mounted here");
        scratch.Fill(freeBytes);
        if (practice) {
            QVERIFY(GuardedStep([] { QVERIFY(!PractSavePractice(kContentPractice)); }));
            QCOMPARE(MessagesShown(), QStringList{"La séance d'entraînement n'a pas pu être enregistrée. Elle reste "
                                                  "marquée comme modifiée."});
            QCOMPARE(int(gPracticeChanged), 1);
        } else {
            QVERIFY(SaveDrill(31));
            QCOMPARE(MessagesShown(), QStringList{});
            QCOMPARE(int(gSlotModified[31]), 0);
        }
        QCOMPARE(errors.reports.size(), 0);
    }
    if (practice) {
        QCOMPARE(Files(stores.home()), files);
        return;
    }
    // The drill saved over the one of its title, read back whole.
    QCOMPARE(Files(stores.home()).keys(), files.keys());
    gCurrentBank = 1;
    GetDBDrillInfo(1, 0);
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Triangle"));
    ReadDrill(1, 76, ReadProgress::Hidden, 0);
    QCOMPARE(gFieldStrs[76][kRowFreeText][kFieldText], QString(40000, 'x'));
}

// "Export as template" in practice mode saves the new practice first: on a
// full disk, whether its file or only the index that lists it could not be
// written (a few kilobytes free), the failure is told as a full disk and no
// practice file is left that the index does not list.
void TestFullDisk::practiceSavedAsTemplateLeavesNoUnlistedFile_data() {
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("the index failing as on a full disk") << false << 0;
    QTest::newRow("a small file system, 4 KB free: the practice file fits, the index does not") << true << 4096;
    QTest::newRow("a small file system, nothing free") << true << 0;
}

void TestFullDisk::practiceSavedAsTemplateLeavesNoUnlistedFile() {
    QFETCH(bool, mounted);
    QFETCH(int, freeBytes);
    test::ScratchStores stores;
    FullDisk disk(stores.home(), mounted, true);
    if (!disk.Ready()) QSKIP("no small file system can be mounted here; the first row stands in for it");
    test::ScriptedDialogs dialogs;
    test::ErrorReportCatcher errors;
    InstallAndStart(stores);
    const QStringList before = Listed();
    MainForm& form = GetMainForm();
    form.AreaSetupMode(c_ModePractice);
    test::ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(1)));  // a new practice
    const QMap<QString, qint64> files = Files(stores.home());
    ClearDialogsShown();
    errors.reports.clear();
    disk.Fill(freeBytes);
    ScriptAnswer(QString("Mercredi"));  // its title
    // The export then lists the practices to choose from: the coach leaves it.
    QStringList offered;
    test::WhenShown<OuvrirPractList>(OpenPracticeList, [&](OuvrirPractList& list) {
        for (int row = 0; row < list.PractList->count(); ++row) offered << list.PractList->item(row)->text().section(' ', 0, 0);
        test::ClickAt(list.CancelBut);
    });
    form.Menu("mnuCreateTempl")->trigger();
    disk.Free();
    QCOMPARE(offered, (QStringList{"Lundi", "Mardi"}));
    QCOMPARE(MessagesShown(), QStringList{"La séance d'entraînement n'a pas pu être enregistrée. Elle reste marquée "
                                          "comme modifiée."});
    QVERIFY(errors.reports.isEmpty());
    QCOMPARE(Files(stores.home()), files);
    QCOMPARE(Listed(), before);
}

// The program folder with a few kilobytes left: a new drill's file may fit
// and its bank's catalogue not. The save says it could not save, never with
// the error report; the bank lists what it listed, and no drill file is left
// that its catalogue does not name.
void TestFullDisk::drillIntoItsBankWithAFewKilobytesFree_data() {
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("4 KB free") << 4096;
    QTest::newRow("nothing free") << 0;
}

void TestFullDisk::drillIntoItsBankWithAFewKilobytesFree() {
    QFETCH(int, freeBytes);
    test::ScratchStores stores;
    test::SmallFileSystem disk(stores.home());
    if (!disk.Mounted()) QSKIP("no small file system can be mounted here");
    test::ScriptedDialogs dialogs;
    test::ErrorReportCatcher errors;
    InstallAndStart(stores);
    const QStringList before = Listed();
    const QMap<QString, qint64> files = Files(stores.home());
    ClearDialogsShown();
    disk.Fill(freeBytes);
    FillDrillTitled("Huit", "first");
    QVERIFY(GuardedStep([] { QVERIFY(!SaveDrill(31)); }));
    disk.Free();
    QCOMPARE(MessagesShown(), QStringList{"L'exercice n'a pas pu être enregistré. Il reste marqué comme modifié."});
    QVERIFY(errors.reports.isEmpty());
    QCOMPARE(int(gSlotModified[31]), 1);
    QCOMPARE(Files(stores.home()), files);
    QCOMPARE(Listed(), before);
}

void TestFullDisk::practiceSavedAgainKeepsItsFileWithItsIndex_data() {
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("the index failing as on a full disk") << false << 0;
    // -1: room for the practice file written again, none for the index after it.
    QTest::newRow("a small file system, room for the practice alone") << true << -1;
    QTest::newRow("a small file system, 4 KB free") << true << 4096;
}

// A listed practice changed and saved again from the toolbar while its index
// cannot be written: the practice file is put back as it was, so that it and
// the index still agree; the coach is told, the practice stays changed, and
// once there is room again a start opens the practice as it was saved last.
void TestFullDisk::practiceSavedAgainKeepsItsFileWithItsIndex() {
    QFETCH(bool, mounted);
    QFETCH(int, freeBytes);
    test::ScratchStores stores;
    FullDisk disk(stores.home(), mounted, true);
    if (!disk.Ready()) QSKIP("no small file system can be mounted here; the first row stands in for it");
    test::ScriptedDialogs dialogs;
    test::ErrorReportCatcher errors;
    InstallAndStart(stores);
    MainForm& form = GetMainForm();
    form.AreaSetupMode(c_ModePractice);
    int16_t conversion = 0;
    QVERIFY(PractLoadPract(1, conversion, QString()));
    QCOMPARE(gPracticeName, QString("Lundi"));
    KeepHeaderBoxText(2, "Patins et rondelles");
    MarkPracticeChanged();
    const QString practice = stores.home() + "/PInf1.tth", index = stores.home() + "/practFil.tth";
    const QByteArray practiceBefore = test::ReadBytes(practice), indexBefore = test::ReadBytes(index);
    const QMap<QString, qint64> files = Files(stores.home());
    ClearDialogsShown();
    const qint64 blocks = (QFileInfo(practice).size() + 4095) / 4096;
    disk.Fill(freeBytes < 0 ? blocks * 4096 : freeBytes);
    test::ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(4)));
    disk.Free();
    QCOMPARE(MessagesShown(), QStringList{"La séance d'entraînement n'a pas pu être enregistrée. Elle reste marquée "
                                          "comme modifiée."});
    QVERIFY(errors.reports.isEmpty());
    QCOMPARE(int(gPracticeChanged), 1);
    QCOMPARE(test::ReadBytes(practice), practiceBefore);
    QCOMPARE(test::ReadBytes(index), indexBefore);
    QCOMPARE(Files(stores.home()), files);

    ClearDialogsShown();
    Start();
    QVERIFY(MessagesShown().isEmpty());
    conversion = 0;
    QVERIFY(PractLoadPract(1, conversion, QString()));
    QCOMPARE(gHeaderBoxStrs[2][2], QString());
    // With room, the same save goes through, file and index together.
    KeepHeaderBoxText(2, "Patins et rondelles");
    QVERIFY(PractSavePractice(kContentPractice));
    QVERIFY(PractListAt(1)[3] == IndexDate(QDateTime::currentDateTime()));
    conversion = 0;
    QVERIFY(PractLoadPract(1, conversion, QString()));
    QCOMPARE(gHeaderBoxStrs[2][2], QString("Patins et rondelles"));
}

QTEST_MAIN(TestFullDisk)
#include "test_full_disk.moc"
