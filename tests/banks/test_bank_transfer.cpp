// Copying and moving drills between two banks without a window: a new drill
// appended under the target's own numbering, an overwrite asked first, a move
// that removes the drill only once it is whole in the target, refusals of the
// drill collections, and the notices the other windows get.
#include "bank_fixture.h"
#include "banks/bank_notices.h"
#include "banks/bank_transfer.h"
#include "model/drill_text.h"
#include "model/number_text.h"

#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// Two small banks that the tests share as a starting point. Bank 1 holds Huit, Triangle (saved
// with 3) and Losange as rows 1 to 3; bank 2 holds Poteau and " TRIANGLE " (saved with 1), so
// moving Huit meets no match while moving Triangle does. The row numbers and counts expected by
// the tests follow from this order of saves, so a drill added here shifts them.
struct Library : BankLibrary {
    QStringList notices;  // "window:code:bank"
    Library() {
        Banks({"Banque 1", "Autre"});
        Save("Patinage", "Virages", "Huit");
        Save("Passes", "Une touche", "Triangle", 3);
        Save("Passes", "Une touche", "Losange");
        Use(2);
        Save("Gardiens", "Angles", "Poteau");
        Save("Passes", "Une touche", " TRIANGLE ", 1);
        Use(1);
        gBankFormsOpen.ExportList = gBankFormsOpen.DrillDBTransfer = -1;
        // Hooked up only after the saves above, so the notices list starts empty and holds just
        // what a test itself causes. The handlers capture this, so they must not outlive the
        // object.
        SetBankNoticeHandler(BankWindow::ExportExerc,
                             [this](int16_t c, int16_t b) { notices << QString("export:%1:%2").arg(c).arg(b); });
        SetBankNoticeHandler(BankWindow::DrillDBTransfer,
                             [this](int16_t c, int16_t b) { notices << QString("transfer:%1:%2").arg(c).arg(b); });
        // Drops whatever the setup may have shown, because the tests count and compare the dialogs
        // exactly.
        ClearDialogsShown();
    }
    // A failed QCOMPARE or QVERIFY returns early from the test, and this still runs then, so no
    // handler is left pointing at a destroyed Library.
    ~Library() {
        SetBankNoticeHandler(BankWindow::ExportExerc, nullptr);
        SetBankNoticeHandler(BankWindow::DrillDBTransfer, nullptr);
    }
    // The identity of drill `row` of `bank`, as the transfer window lists it.
    TransferredDrill Listed(int16_t bank, int16_t row) {
        // ListedDrill takes only a row, so the bank has to be made current first. It stays current
        // afterwards, which is also the state TransferDrill starts from when Listed is one of its
        // arguments.
        Use(bank);
        return ListedDrill(row);
    }
    // Hands back a separate copy, so an index taken before a transfer can be compared with one
    // taken after it.
    BankIndex Index(int bank) {
        BankIndex index;
        ReadBankIndex(bank, index);
        return index;
    }
    QStringList Titles(int bank) {
        QStringList titles;
        const BankIndex index = Index(bank);
        // Rows count from 1. Trimming means " TRIANGLE " is expected as "TRIANGLE" in the tests.
        for (int r = 1; r <= index.drillCount; ++r) titles << index.rows[r][kIndexTitle].trimmed();
        return titles;
    }
};

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. Every test, and every data row, builds its own Library, so no
// test relies on another's banks.
class BankTransferTest : public QObject {
    Q_OBJECT
private slots:
    void copyAppendsUnderTheTargetsNumbering();
    void copyOverTheSameDrillAsksFirst_data();
    void copyOverTheSameDrillAsksFirst();
    void moveRemovesOnlyAfterTheSave();
    void moveThatCannotSaveLeavesBothBanks();
    void drillThatCannotBeReadIsNotTransferred();
    void collectionsRefuse_data();
    void collectionsRefuse();
};

void BankTransferTest::copyAppendsUnderTheTargetsNumbering() {
    Library lib;
    const BankIndex before = lib.Index(1);
    const TransferredDrill drill = lib.Listed(1, 1);  // Huit
    QCOMPARE(drill.category1, QString("Patinage"));
    QCOMPARE(TransferDrill(1, 2, drill, TransferKind::Copy), TransferOutcome::Done);
    QVERIFY(MessagesShown().isEmpty());
    const BankIndex target = lib.Index(2);
    QCOMPARE(target.drillCount, 3);
    // Bank 2 had two drills, so the copy lands in row 3 and gets file number 3, although Huit was
    // row 1 in its own bank.
    QCOMPARE(target.rows[3][kIndexTitle], QString("Huit"));
    QCOMPARE(target.rows[3][kIndexFileName], QString("PFDR3.tth"));
    QCOMPARE(target.lastDrillNum, 3);
    QVERIFY(QFile::exists(lib.BankFile(2, "PFDR3.tth")));
    QCOMPARE(lib.Index(1).rows, before.rows);  // the source is as it was
    // The copy reads back with its categories by name and its sequences.
    lib.Use(2);
    QVERIFY(ReadDrill(3, 76, ReadProgress::Hidden, 0));
    // The field holds a category number as text; turning it back into a name shows that the number
    // stored with the copy still means Patinage.
    QCOMPARE(CategoryName(ReadInt16(gFieldStrs[76][1][kFieldText]), 0), QString("Patinage"));
    // The save's own notice reaches the transfer window; the transfer's notices the others.
    QCOMPARE(lib.notices, QStringList({"transfer:3:2", "export:3:2", "export:3:2"}));
}

// Language and answer are paired, not crossed: the accepted overwrite is checked in French and the
// declined one in English.
void BankTransferTest::copyOverTheSameDrillAsksFirst_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("answer");
    QTest::newRow("French, OK") << 1 << int(vbOK);
    QTest::newRow("English, Cancel") << 2 << int(vbCancel);
}

void BankTransferTest::copyOverTheSameDrillAsksFirst() {
    QFETCH(int, language);
    QFETCH(int, answer);
    Library lib;
    gLanguage = int16_t(language);
    const BankIndex before = lib.Index(2);
    const QByteArray oldFile = FileBytes(lib.BankFile(2, "PFDR2.tth"));
    // The answer has to be lined up before the transfer, which asks its question in the middle of
    // the call.
    ScriptAnswer(answer);
    // Triangle (3 sequences) onto " TRIANGLE " of bank 2: the same drill.
    QCOMPARE(TransferDrill(1, 2, lib.Listed(1, 2), TransferKind::Copy),
             answer == vbOK ? TransferOutcome::Done : TransferOutcome::Declined);
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(DialogsShown().last().title, language == 1 ? QString("Confirmer") : QString("Please confirm"));
    QCOMPARE(DialogsShown().last().text,
             language == 1 ? QString::fromUtf8("Cet exercice existe déjà, voulez-vous enregistrer par-dessus ?")
                           : QString("This drill already exists. Do you want to overwrite it?"));
    QCOMPARE(DialogsShown().last().style, int(vbOKCancel | vbQuestion));
    const BankIndex after = lib.Index(2);
    QCOMPARE(after.drillCount, 2);
    QCOMPARE(after.rows[2][kIndexTitle], before.rows[2][kIndexTitle]);  // same row, same title
    QCOMPARE(after.rows[2][kIndexFileName], QString("PFDR2.tth"));
    // The sequence count shows which drill is stored: 3 comes from bank 1's Triangle, 1 is the
    // drill that was there before.
    QCOMPARE(after.rows[2][kIndexSequences], answer == vbOK ? QString("3") : QString("1"));
    // The bytes must be unchanged exactly when the answer was not OK, so this one line covers both
    // data rows.
    QCOMPARE(FileBytes(lib.BankFile(2, "PFDR2.tth")) == oldFile, answer != vbOK);
    // A copy declined still tells the other windows about the target.
    QVERIFY(lib.notices.contains("export:3:2"));
}

void BankTransferTest::moveRemovesOnlyAfterTheSave() {
    Library lib;
    QCOMPARE(TransferDrill(1, 2, lib.Listed(1, 1), TransferKind::Move), TransferOutcome::Done);  // Huit
    QCOMPARE(lib.Titles(1), QStringList({"Triangle", "Losange"}));
    QCOMPARE(lib.Titles(2), QStringList({"Poteau", "TRIANGLE", "Huit"}));
    const BankIndex source = lib.Index(1);
    // Two drills remain but the counter stays at 3. Lowered to 2, it could give out the number of
    // Losange, the third drill saved, a second time.
    QCOMPARE(source.lastDrillNum, 3);  // never lowered
    QVERIFY(!QFile::exists(lib.BankFile(1, "PFDR1.tth")));
    QCOMPARE(gBanks[1][kBankDrillCount].trimmed(), QString("2"));
    // The catalogues read afresh agree.
    lib.ReadAgain();
    QCOMPARE(int(gDrillCount), 2);
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Triangle"));
    // The notices: the source, then the target.
    QCOMPARE(lib.notices.mid(lib.notices.size() - 2), QStringList({"export:3:1", "export:3:2"}));
    // A move over the same drill, declined: neither bank changes and no notice.
    lib.notices.clear();
    // With Huit gone, row 1 of bank 1 is now Triangle, which matches bank 2's " TRIANGLE " and so
    // brings up the question.
    ScriptAnswer(int(vbCancel));
    QCOMPARE(TransferDrill(1, 2, lib.Listed(1, 1), TransferKind::Move), TransferOutcome::Declined);
    QCOMPARE(lib.Titles(1), QStringList({"Triangle", "Losange"}));
    QVERIFY(lib.notices.isEmpty());
}

void BankTransferTest::moveThatCannotSaveLeavesBothBanks() {
    Library lib;
    // Bank 2's catalogue names a drill file outside the program's forms: it is
    // refused, and nothing may be saved into it.
    QByteArray catalogue = FileBytes(lib.BankFile(2, "PFDBInfo.tth"));
    // The new name is 8 characters plus a blank, exactly the 9 bytes it replaces, so everything
    // after it in the catalogue keeps its position.
    catalogue.replace(420 + 180, 9, "..\\x.tth ");
    PutFileBytes(lib.BankFile(2, "PFDBInfo.tth"), catalogue);
    const QByteArray sourceCatalogue = FileBytes(lib.BankFile(1, "PFDBInfo.tth"));
    const TransferredDrill drill = lib.Listed(1, 1);
    // Cleared after the listing, so the message checked below can only come from the transfer.
    ClearDialogsShown();
    QCOMPARE(TransferDrill(1, 2, drill, TransferKind::Move), TransferOutcome::SaveFailed);
    QVERIFY(!MessagesShown().isEmpty());
    QCOMPARE(FileBytes(lib.BankFile(1, "PFDBInfo.tth")), sourceCatalogue);
    QVERIFY(QFile::exists(lib.BankFile(1, "PFDR1.tth")));
    // The damaged catalogue must also stay byte for byte as it was, not be rewritten by the failed
    // save.
    QCOMPARE(FileBytes(lib.BankFile(2, "PFDBInfo.tth")), catalogue);
    QCOMPARE(lib.Titles(1), QStringList({"Huit", "Triangle", "Losange"}));
}

void BankTransferTest::drillThatCannotBeReadIsNotTransferred() {
    Library lib;
    const TransferredDrill drill = lib.Listed(1, 1);
    // Removed after the listing, so the bank still lists the drill while its file is gone.
    QVERIFY(QFile::remove(lib.BankFile(1, "PFDR1.tth")));
    const QByteArray target = FileBytes(lib.BankFile(2, "PFDBInfo.tth"));
    for (TransferKind kind : {TransferKind::Copy, TransferKind::Move}) {
        ClearDialogsShown();
        QCOMPARE(TransferDrill(1, 2, drill, kind), TransferOutcome::ReadFailed);
        QCOMPARE(MessagesShown(), QStringList({"Erreur, fichier introuvable !"}));
    }
    QCOMPARE(FileBytes(lib.BankFile(2, "PFDBInfo.tth")), target);
    // Even the failed move keeps Huit's row in bank 1.
    QCOMPARE(lib.Titles(1), QStringList({"Huit", "Triangle", "Losange"}));
}

void BankTransferTest::collectionsRefuse_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("collections");  // banks made collections
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("done");
    QTest::newRow("copy into a collection") << 1 << "2" << int(TransferKind::Copy)
                                            << QString::fromUtf8("Vous ne pouvez ajouter d'exercices à une collection d'exercices.") << false;
    QTest::newRow("move out of a collection") << 2 << "1" << int(TransferKind::Move)
                                              << "You can't move drills out of a drill collection." << false;
    QTest::newRow("both: only the target's refusal") << 2 << "12" << int(TransferKind::Move)
                                                     << "You can't add drills to a drill collection." << false;
    QTest::newRow("copy out of a collection") << 1 << "1" << int(TransferKind::Copy) << QString() << true;
}

void BankTransferTest::collectionsRefuse() {
    QFETCH(int, language);
    QFETCH(QString, collections);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, done);
    Library lib;
    gLanguage = int16_t(language);
    // Each digit is a bank number, so "12" marks banks 1 and 2, not a bank twelve.
    for (QChar b : collections) gBanks[b.digitValue()][kBankCollectionNo] = "7";
    const TransferredDrill drill = lib.Listed(1, 1);
    ClearDialogsShown();
    // Only done or not done is compared; which outcome a refusal returns is left open here.
    QCOMPARE(TransferDrill(1, 2, drill, TransferKind(kind)) == TransferOutcome::Done, done);
    QCOMPARE(MessagesShown(), message.isEmpty() ? QStringList() : QStringList({message}));
    if (!message.isEmpty()) {
        QCOMPARE(DialogsShown().last().style, int(vbOKOnly));
        QCOMPARE(DialogsShown().last().title, language == 1 ? QString("Collection d'exercices") : QString("Drill collection"));
        QCOMPARE(lib.Titles(2), QStringList({"Poteau", "TRIANGLE"}));
    }
}

// Supplies main for the test program. The moc file is included below because the Q_OBJECT class is
// defined in this .cpp and not in a header.
QTEST_MAIN(BankTransferTest)
#include "test_bank_transfer.moc"
