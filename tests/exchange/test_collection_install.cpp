// A drill collection installed through the main window's import command,
// whole or not at all. On a program folder that fills up at any point of the
// install (a small file system mounted over it and filled to a few kilobytes,
// or each save of the library made to fail in turn), the install says the
// disk is full and leaves the library as it was: the same files byte for
// byte, no new bank, the collection it replaces back, a start that reads
// every catalogue without a word, a backup that restores. Once there is room
// the collection is installed with every drill it holds, two of one identity
// included.
#include "edit_state_names.h"
#include "exchange/backup_archive.h"
#include "exchange/drill_export.h"
#include "exchange/import_review.h"
#include "model/drill_text.h"
#include "exchange_fixture.h"
#include "exchange_window_fixture.h"
#include "platform/file_save.h"
#include "sheet/sheet_helpers.h"
#include "workarea/work_area_procedures.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include "small_file_system.h"

#include <QTimer>

using namespace pf;
using namespace pf::test;

namespace {

// The collection "Camp 3" of Huit and Triangle (Banque 1) and Poteau (Autre),
// Losange as its special section; with `twice`, the other bank's drill of
// Triangle's identity as a third ordinary drill, and Triangle again as a
// second special section, as an older composer let it.
QString ExportCamp(ExchangeWindows& w, bool twice) {
    std::vector<std::array<int16_t, 2>> rows{{1, 1}, {2, 1}, {1, 2}};
    int16_t special = 1;
    if (twice) {
        w.UseMainBank(2);
        w.Save("ATTAQUE", "passes", "TRIANGLE");
        w.UseMainBank(1);
        rows.push_back({3, 2});
    }
    rows.push_back({3, 1});
    if (twice) {
        rows.push_back({2, 1});
        ++special;
    }
    ResetExportSelection(int(rows.size()));
    gExportSelection[0] = {int16_t(rows.size() - size_t(special)), special};
    for (size_t i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = rows[i];
    ScriptAnswer(w.Out("camp"));
    ExpCollection("Camp 3", 3);
    ClearDialogsShown();
    return w.Out("CAMP.PFE");
}

// Installs the collection as the toolbar's import button takes a file handed
// over: the question answered OK (and the overwrite question of an installed
// one), the information page left by its Return label, whose special
// sections are kept in `sections`.
void Install(ExchangeWindows& w, const QString& file, bool replacing, QStringList* sections = nullptr) {
    ScriptAnswer(int(vbOK));
    if (replacing) ScriptAnswer(int(vbOK));
    QTimer page;
    QObject::connect(&page, &QTimer::timeout, [&] {
        if (!gCollectInfoShown || gImportAction != kImportWaiting) return;
        if (sections) *sections = Rows(w.f.form->Find<QListWidget>("CollectSpclList"));
        ClickAt(w.f.form->Ctl("ImpConflitText"));
    });
    page.start(5);
    gQueuedImport.pending = true;
    gQueuedImport.kind = 5;
    gQueuedImport.path = file;
    w.f.form->ToolBarClick(9);
}

int16_t BankNamedCamp() {
    for (int b = 1; b <= gDBCount; ++b)
        if (BankName(b) == "*Camp 3*") return int16_t(b);
    return 0;
}

// The titles of the bank's drills, its special sections after a "|".
QStringList Titles(int16_t bank) {
    MakeBankCurrent(bank);
    QStringList titles;
    const int specials = int(ReadNumber(gBanks[bank][kBankSpecialCount]));
    for (int r = 1; r <= gDrillCount + specials; ++r) titles << (r > gDrillCount ? "|" : "") + gDrillIndex[r][kIndexTitle];
    return titles;
}

// The library read again as a start reads it: every message it shows.
QStringList MessagesOfAStart() {
    ClearDialogsShown();
    ForgetReportedBanks();
    CreateBankTables();
    GetDbAllInfo();
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) MakeBankCurrent(int16_t(b));
    const QStringList said = MessagesShown();
    ClearDialogsShown();
    return said;
}

// What a user sees of the library: the banks' names and drills, the main
// window's bank, and the drill-collection menu.
struct Seen {
    QStringList banks, drills, menu;
    QString mainBank;
    bool operator==(const Seen&) const = default;
};
QDebug operator<<(QDebug out, const Seen& seen) {
    return out << seen.banks << seen.drills << seen.menu << seen.mainBank;
}
Seen WhatTheUserSees(ExchangeWindows& w) {
    Seen seen;
    seen.banks = BankNames();
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) seen.drills << BankName(b) + ": " + Titles(int16_t(b)).join(",");
    QAction* holder = w.f.form->Menu("mnuDrillCollect");
    seen.menu << (holder->isVisible() ? "shown" : "hidden");
    for (QAction* item : holder->menu()->actions())
        if (item->objectName() != "mnuDrillCollectSub(0)") seen.menu << item->text();
    seen.mainBank = w.f.form->DatabaseName->currentText();
    MakeBankCurrent(gMainBank);
    return seen;
}

}  // namespace

class CollectionInstallTest : public QObject {
    Q_OBJECT
private slots:
    void installsEveryDrillAsComposed_data();
    void installsEveryDrillAsComposed();
    void aFullDiskAtAnyPointLeavesTheLibraryAsItWas_data();
    void aFullDiskAtAnyPointLeavesTheLibraryAsItWas();
};

void CollectionInstallTest::installsEveryDrillAsComposed_data() {
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("each drill once") << false << QStringList{"Huit", "Triangle", "Poteau", "|Losange"};
    QTest::newRow("two drills of one identity, a special section of an ordinary drill's")
        << true << QStringList{"Huit", "Triangle", "Poteau", "TRIANGLE", "|Losange", "|Triangle"};
}

// The bank holds every drill in the order composed, the special sections after
// them; the next start reads it without a word and each drill opens.
void CollectionInstallTest::installsEveryDrillAsComposed() {
    QFETCH(bool, twice);
    QFETCH(QStringList, titles);
    ExchangeWindows w;
    ErrorReportCatcher errors;
    const QString file = ExportCamp(w, twice);
    QStringList sections;
    Install(w, file, false, &sections);
    QCOMPARE(errors.Descriptions(), QStringList());
    QCOMPARE(MessagesShown().size(), 2);  // the question and the first collection's notice
    QVERIFY(MessagesShown()[0].contains(QString("contient : %1 exercices.").arg(twice ? 4 : 3)));
    const int16_t camp = BankNamedCamp();
    QVERIFY(camp != 0);
    QCOMPARE(Titles(camp), titles);
    QCOMPARE(sections.size(), int(titles.filter("|").size()));
    QCOMPARE(MessagesOfAStart(), QStringList());
    QCOMPARE(Titles(camp), titles);
    for (int r = 1; r <= int(titles.size()); ++r) {
        ClearArrays(kFirstTransferSlot, kFirstTransferSlot + 8, true);
        QVERIFY2(ReadDrill(int16_t(r), kFirstTransferSlot, ReadProgress::Hidden, 0), qPrintable(QString::number(r)));
        QCOMPARE(gFieldStrs[kFirstTransferSlot][kRowTitle][kFieldText], QString(titles[r - 1]).remove('|'));
    }
    QCOMPARE(MessagesShown(), QStringList());
}

void CollectionInstallTest::aFullDiskAtAnyPointLeavesTheLibraryAsItWas_data() {
    QTest::addColumn<QString>("disk");     // "small disk": filled to a size; "failed save": the Nth save fails
    QTest::addColumn<bool>("replacing");   // the collection is installed already
    QTest::addColumn<bool>("twice");
    QTest::newRow("small disk") << "small disk" << false << false;
    QTest::newRow("small disk, two drills of one identity") << "small disk" << false << true;
    QTest::newRow("small disk, over the installed collection") << "small disk" << true << false;
    QTest::newRow("failed save") << "failed save" << false << false;
    QTest::newRow("failed save, over the installed collection") << "failed save" << true << false;
}

// The install again and again with more room each time (8 KB more on the small
// disk, or one more save let through), until it goes through: each one short
// of room is told as a full disk and undone whole.
void CollectionInstallTest::aFullDiskAtAnyPointLeavesTheLibraryAsItWas() {
    QFETCH(QString, disk);
    QFETCH(bool, replacing);
    QFETCH(bool, twice);
    ExchangeWindows w;
    UpdateDrillCollectMenu();  // as the start builds it
    SetUpProperVersion();
    ErrorReportCatcher errors;
    const QString file = ExportCamp(w, twice);
    if (replacing) {
        Install(w, file, false);
        QVERIFY(BankNamedCamp() != 0);
    }
    std::unique_ptr<SmallFileSystem> small;
    if (disk == "small disk") {
        small = OntoSmallFileSystem(ProgramFolder());
        if (!small) QSKIP("no small file system can be mounted here; the failed saves stand in for it");
    }
    const std::map<QString, QByteArray> before = EntriesBelow(DrillDBFolder());
    MakeBankCurrent(gMainBank);
    const Seen seen = WhatTheUserSees(w);
    const QStringList titles =
        twice ? QStringList{"Huit", "Triangle", "Poteau", "TRIANGLE", "|Losange", "|Triangle"}
              : QStringList{"Huit", "Triangle", "Poteau", "|Losange"};
    int failures = 0;
    for (int room = 0;; ++room) {
        QVERIFY2(room < 60, "the install never went through");
        GiveRoom(small.get(), DrillDBFolder(), room, 8192);
        ClearDialogsShown();
        Install(w, file, replacing);
        SetSaveFault(nullptr);
        QCOMPARE(errors.Descriptions(), QStringList());
        const QString said = MessagesShown().join(" | ");
        const QString fullDisk = "(61 Disk full: " + DrillDBFolder();
        // Either installed whole, or the library as it was.
        if (EntriesBelow(DrillDBFolder()) != before) {
            QVERIFY2(!said.contains(fullDisk), qPrintable(said));
            QCOMPARE(Titles(BankNamedCamp()), titles);
            break;
        }
        ++failures;
        QVERIFY2(MessagesShown().last().startsWith(
                     QString::fromUtf8("La collection d'exercices n'a pu être installée ") + fullDisk) &&
                     said.endsWith(QString::fromUtf8("). Rien n'a été changé.")),
                 qPrintable(said));
        QCOMPARE(MessagesShown().size(), replacing ? 3 : 2);  // the questions, then the full disk
        QCOMPARE(gEditState, c_ModeIdle);
        QCOMPARE(WhatTheUserSees(w), seen);
        QCOMPARE(EntriesBelow(DrillDBFolder()), before);
    }
    QVERIFY(failures > 0);
    // Installed, with all its drills; the start reads it, a backup of it restores.
    if (small) small->Free();
    QCOMPARE(MessagesOfAStart(), QStringList());
    QCOMPARE(WriteBackupFile(w.Out("sauvegarde.pfa"), BackupChoice::DrillsAndPractices), QString());
    const RestoreOutcome restored = RestoreBackupArchive(w.Out("sauvegarde.pfa"));
    QCOMPARE(restored.refusal, QString());
    QVERIFY(restored.changed);
    QCOMPARE(MessagesOfAStart(), QStringList());
    QCOMPARE(Titles(BankNamedCamp()), titles);
}

QTEST_MAIN(CollectionInstallTest)
#include "test_collection_install.moc"
