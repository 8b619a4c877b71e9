// Creating, renaming and deleting banks, counting the drills under a category,
// and the version-3 bank added beside the existing ones.
#include "bank_fixture.h"
#include "banks/bank_conversion.h"
#include "banks/drill_identity.h"
#include "core/error_report.h"
#include "model/old_drill_bank.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QDir>
#include <QtTest>

using namespace pf;
using namespace pf::test;

class TestBankOperations : public QObject {
    Q_OBJECT
private slots:
    void createdBanks();
    void renamingKeepsNamesApart();
    void deletingBanks();
    void drillsUnderACategory();
    void version3BankJoinsTheLibrary();
};

void TestBankOperations::createdBanks() {
    BankLibrary lib;
    lib.Banks({"Attaque"});
    QString refusal;
    QCOMPARE(int(CreateBank("ATTAQUE", &refusal)), 0);
    QCOMPARE(refusal, QString("Ce nom de banque d'exercices existe déjà."));
    QCOMPARE(int(gDBCount), 1);
    QCOMPARE(int(CreateBank(" Attaque")), 2);  // a blank in front makes another name
    // 30 characters are kept as their first 25.
    const int16_t long30 = CreateBank("Exercices de la saison 2026x");
    QCOMPARE(BankName(long30), QString("Exercices de la saison 20"));
    // Folders on disk and in the table are passed over.
    QDir().mkpath(DrillDBFolder() + "/PFDB5Fld");
    QDir().mkpath(DrillDBFolder() + "/PFDB6Fld");
    gLastDBNum = 4;
    const int16_t next = CreateBank("Suivante");
    QCOMPARE(gBanks[next][kBankFolder], QString("PFDB7Fld"));
    QCOMPARE(int(gLastDBNum), 7);
    // The table holds what it was read with, and 100 more rows.
    gBanks.resize(size_t(gDBCount) + 1);
    QCOMPARE(int(CreateBank("Trop", &refusal)), 0);
    QVERIFY(refusal.startsWith("Le tableau des banques d'exercices est plein"));
}

void TestBankOperations::renamingKeepsNamesApart() {
    BankLibrary lib;
    lib.Banks({"Un", "Deux"});
    QString refusal;
    QVERIFY(!RenameBank(2, "un", &refusal));
    QCOMPARE(refusal, QString("Ce nom de banque d'exercices existe déjà."));
    QCOMPARE(BankName(2), QString("Deux"));
    QVERIFY(RenameBank(2, "DEUX"));  // its own name in other letters
    QVERIFY(RenameBank(2, "Deux, la banque des gardiens de but"));
    QCOMPARE(BankName(2), QString("Deux, la banque des gardi"));
    gBanks[1][kBankCollectionNo] = "12";
    gLanguage = 2;
    QVERIFY(!RenameBank(1, "Other", &refusal));
    QCOMPARE(refusal, QString("Drill collections cannot be renamed."));
    lib.ReadAgain();
    QCOMPARE(BankName(2), QString("Deux, la banque des gardi"));
}

void TestBankOperations::deletingBanks() {
    BankLibrary lib;
    lib.Banks({"Un", "Deux"});
    lib.Save("A", "B", "Drill");
    gBanks[2][kBankCollectionNo] = "3";  // a drill collection and one ordinary bank
    QVERIFY(!BankDeletable(1));
    QVERIFY(BankDeletable(2));
    DeleteBank(2);
    QVERIFY(!QFileInfo::exists(DrillDBFolder() + "/PFDB2Fld"));
    QVERIFY(BankName(2).isEmpty());
    // A row whose folder another bank names (a damaged library) leaves the folder to it.
    const int16_t three = CreateBank("Trois");
    gBanks[three][kBankFolder] = "PFDB1Fld";
    QVERIFY(BankDeletable(1));
    DeleteBank(three);
    QVERIFY(QFile::exists(DrillDBFolder() + "/PFDB1Fld/PFDR1.tth"));
    // A bank whose folder is missing still leaves the catalogue.
    const int16_t four = CreateBank("Quatre");
    QDir(BankFolderPath(four)).removeRecursively();
    DeleteBank(four);
    lib.ReadAgain();
    QVERIFY(BankName(four).isEmpty());
    QCOMPARE(BankName(1), QString("Un"));
}

void TestBankOperations::drillsUnderACategory() {
    BankLibrary lib;
    lib.Banks({"Un", "Deux"});
    lib.Save("A", "B", "In one");
    lib.Use(2);
    lib.Save("A", "B", "In two");
    lib.Save("A", "C", "Elsewhere");
    bool complete = false;
    QCOMPARE(CountDrillsUnder(1, 1, complete), 2);
    QVERIFY(complete);
    // A collection's special-section drills count too.
    gBanks[2][kBankCollectionNo] = "9";
    gBanks[2][kBankSpecialCount] = "1";
    gBanks[2][kBankDrillCount] = " 1";
    QCOMPARE(CountDrillsUnder(1, 1, complete), 2);
    QCOMPARE(CountDrillsUnder(1, 2, complete), 1);
    // A bank whose catalogue cannot be read: the count is not whole.
    gBanks[2][kBankFolder] = "Elsewhere";
    CountDrillsUnder(1, 1, complete);
    QVERIFY(!complete);
}

void TestBankOperations::version3BankJoinsTheLibrary() {
    BankLibrary lib;
    lib.Banks({"Existante"});
    lib.Save("Passing", "Tape to tape", "Mine");
    lib.Save("Power skating", "Edges", "Also mine");
    const LibrarySnapshot before = SnapshotLibrary();
    QDir().mkpath(DrillDBFolder() + "/PFDB2Fld");
    // An old bank whose categories are numbered its own way.
    OldDrillBank old;
    old.cat1Count = 2;
    old.categories[1][0] = "Power skating";
    old.categories[1][1] = "Crossovers";
    old.categories[1][2] = "Edges";
    old.categories[1][3] = kCategoryEnd;
    old.categories[2][0] = "Goalies";
    old.categories[2][1] = "Angles";
    old.categories[2][2] = kCategoryEnd;
    old.categories[3][0] = kCategoryEnd;
    for (const auto& [c1, c2, title] : {std::tuple{"1", "2", "Old edges"}, {"2", "1", "Old angles"}, {"7", "1", "Lost"}}) {
        FillDrill(kFirstTransferSlot, 1);
        OldBankDrill drill;
        drill.rinkInfo = gRinkInfo[kFirstTransferSlot];
        drill.rinkInfo[kInfoTemplateHeight] = "635";
        drill.fieldInts = gFieldInts[kFirstTransferSlot];
        drill.fieldStrs = gFieldStrs[kFirstTransferSlot];
        drill.fieldStrs[kRowCategory1][kFieldText] = c1;
        drill.fieldStrs[kRowCategory2][kFieldText] = c2;
        drill.fieldStrs[kRowTitle][kFieldText] = title;
        old.drills.push_back(drill);
    }
    old.drillCount = 3;
    CreateBank(QString::fromUtf8("Banque originale"));  // the name is taken: the new one gets another
    const int16_t bank = SaveDrillsFrom_Pre4(old);
    QCOMPARE(int(bank), 3);
    QCOMPARE(BankName(bank), QString::fromUtf8("Banque originale (2)"));
    QCOMPARE(gBanks[bank][kBankFolder], QString("PFDB4Fld"));  // PFDB2Fld is on disk
    QCOMPARE(gBanks[bank][kBankDrillCount], QString(" 3"));
    lib.ReadAgain();
    // The existing bank and its categories are as they were.
    const LibrarySnapshot after = SnapshotLibrary();
    QVERIFY(after.indexes[0] == before.indexes[0]);
    QCOMPARE(gCategories[1][0], QString("Passing"));
    QCOMPARE(gCategories[2][0], QString("Power skating"));
    QCOMPARE(gCategories[2][1], QString("Edges"));
    QCOMPARE(gCategories[2][2], QString("Crossovers"));  // joined the list by name
    // The old drills are filed under their names.
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(DrillCategory1Name(1), QString("Power skating"));
    QCOMPARE(DrillCategory2Name(1), QString("Edges"));
    QCOMPARE(DrillCategory1Name(2), QString("Goalies"));
    QCOMPARE(DrillCategory2Name(2), QString("Angles"));
    QCOMPARE(DrillCategory1Name(3), QString::fromUtf8("Sans catégorie"));  // its number named nothing
    QCOMPARE(gDrillIndex[3][kIndexFileName], QString("PFDR3.tth"));
    QCOMPARE(gDrillIndex[1][kIndexSequences], QString("1"));
}

QTEST_MAIN(TestBankOperations)
#include "test_bank_operations.moc"
