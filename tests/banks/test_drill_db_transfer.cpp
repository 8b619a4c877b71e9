// The bank transfer window on the real main window, opened from the bank
// manager and driven by clicks where they land: both banks listed and sorted,
// drills copied and moved with both lists, the main window and the other bank
// windows following; a move whose save fails; the choice of the bank shown
// on the other side; the notices of other windows; the preview; both languages.
#include "bank_window_fixture.h"
#include "banks/bank_manager.h"
#include "banks/bank_notices.h"
#include "banks/drill_db_transfer_window.h"
#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "small_file_system.h"
#include "window_clicks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

using namespace pf;
using namespace pf::test;

namespace {

struct Library : BankWindowFixture {
    explicit Library(int16_t language = 1) : BankWindowFixture(language) {
        Banks({"Banque 1", "Autre"});
        Save("Patinage", "Virages", "Huit");
        Save("Passes", "Une touche", "Triangle", 2);
        Save("Passes", "Une touche", "Losange");
        UseMainBank(2);
        Save("Gardiens", "Angles", "Poteau");
        UseMainBank(1);
        gCurrentSlot = gWorkAreaSlot = 31;
    }
    QString DrillCountShown() const { return static_cast<QLabel*>(f.form->Ctl("EnBanque"))->text(); }
};

// The bank manager from the toolbar, and its transfer command.
DrillDBTransfer* OpenTransfer(Library& w) {
    ScriptWindow([](QDialog& window) { ClickAt(static_cast<DBChange&>(window).Command1); });
    QToolBar* bar = w.f.form->Toolbar1;
    ClickAt(bar->widgetForAction(w.f.form->ToolbarButton(29)));
    QApplication::processEvents();
    return LoadedDrillDBTransfer();
}

QString Row(const QString& cat1, const QString& cat2, const QString& title, int number) {
    return PadTo(cat1, 30) + PadTo(cat2, 30) + PadTo(title, 100) + QString::number(number);
}

QString TitleOf(const QListWidgetItem* item) { return item ? item->text().mid(60, 100).trimmed() : QString(); }

}  // namespace

class DrillDBTransferTest : public QObject {
    Q_OBJECT
private slots:
    void copiesAndMovesBetweenTheTwoBanks();
    void moveThatCannotSaveKeepsTheDrill();
    void transferOnAFullDiskLeavesBothBanksAsTheyWere_data();
    void transferOnAFullDiskLeavesBothBanksAsTheyWere();
    void banksChosenSortedAndFollowed();
    void previewAndEnglishTexts();
};

void DrillDBTransferTest::copiesAndMovesBetweenTheTwoBanks() {
    Library w;
    DrillDBTransfer* t = OpenTransfer(w);
    QVERIFY(t);
    QCOMPARE(int(gBankFormsOpen.DrillDBTransfer), -1);
    QCOMPARE(t->windowTitle(), QString("Transfert entre banque d'exercice"));
    QCOMPARE((QStringList{t->Cat1But->text(), t->Cat2But->text()}),
             (QStringList{QString::fromUtf8("Catégorie #1"), QString::fromUtf8("Catégorie #2")}));
    QCOMPARE(t->DBName1->currentText(), QString("Banque 1"));
    QCOMPARE(t->DBName2->currentText(), QString("Autre"));
    QCOMPARE(Rows(t->DrillList1), QStringList({Row("Passes", "Une touche", "Losange", 3),
                                               Row("Passes", "Une touche", "Triangle", 2),
                                               Row("Patinage", "Virages", "Huit", 1)}));
    QCOMPARE(Rows(t->DrillList2), QStringList({Row("Gardiens", "Angles", "Poteau", 1)}));
    QCOMPARE(t->Db1NumOfDrillsBox->text(), QString("3"));
    QCOMPARE(t->Db2NumOfDrillsBox->text(), QString("1"));
    QVERIFY(t->PreviewDrill1->isHidden() && t->PreviewDrill2->isHidden());
    ShootWindow(t, "transfer_fr");

    // Copy down: the copy is chosen in the lower list, the upper one keeps its choice.
    ClickRow(t->DrillList1, 2);
    QVERIFY(t->PreviewDrill1->isVisible());
    ClickAt(t->CopyDown);
    QCOMPARE(t->Db2NumOfDrillsBox->text(), QString("2"));
    QCOMPARE(TitleOf(SelectedItem(t->DrillList2)), QString("Huit"));
    QCOMPARE(SelectedItem(t->DrillList2)->text(), Row("Patinage", "Virages", "Huit", 2));
    QCOMPARE(TitleOf(SelectedItem(t->DrillList1)), QString("Huit"));
    QCOMPARE(w.DrillCountShown(), QString("3"));
    // The copy again: the same drill is there, and Cancel keeps it.
    ScriptAnswer(int(vbCancel));
    ClickAt(t->CopyDown);
    QCOMPARE(DialogsShown().last().title, QString("Confirmer"));
    QCOMPARE(t->Db2NumOfDrillsBox->text(), QString("2"));

    // Move down the first drill: it leaves the upper bank and the main window's count.
    ClickRow(t->DrillList1, 0);
    ClickAt(t->MoveDown);
    QCOMPARE(Rows(t->DrillList1), QStringList({Row("Passes", "Une touche", "Triangle", 2),
                                               Row("Patinage", "Virages", "Huit", 1)}));
    QCOMPARE(SelectedRow(t->DrillList1), 0);  // the drill that followed it
    QCOMPARE(TitleOf(SelectedItem(t->DrillList2)), QString("Losange"));
    QCOMPARE(w.DrillCountShown(), QString("2"));
    QVERIFY(!QFile::exists(BankFolderPath(1) + "/PFDR3.tth"));
    // A double click moves once "move" is chosen; the choice is remembered.
    ClickAt(t->DoubleMove);
    QCOMPARE(StoredPref("DrillTransferDouble"), QString("2"));
    const int poteau = int(Rows(t->DrillList2).indexOf(Row("Gardiens", "Angles", "Poteau", 1)));
    ClickRow(t->DrillList2, poteau, Qt::LeftButton, true);
    QCOMPARE(t->Db1NumOfDrillsBox->text(), QString("3"));
    QCOMPARE(t->Db2NumOfDrillsBox->text(), QString("2"));
    QCOMPARE(TitleOf(SelectedItem(t->DrillList1)), QString("Poteau"));
    QCOMPARE(w.DrillCountShown(), QString("3"));
    // The banks read afresh hold what the lists show.
    BankIndex upper, lower;
    ReadBankIndex(1, upper);
    ReadBankIndex(2, lower);
    QCOMPARE(upper.drillCount, 3);
    QCOMPARE(lower.drillCount, 2);
    QCOMPARE(lower.rows[2][kIndexTitle], QString("Losange"));
    // A drill collection takes nothing.
    gBanks[2][kBankCollectionNo] = "9";
    ClickRow(t->DrillList1, 0);
    ClickAt(t->CopyDown);
    QCOMPARE(MessagesShown().last(), QString::fromUtf8("Vous ne pouvez ajouter d'exercices à une collection d'exercices."));
    QCOMPARE(t->Db2NumOfDrillsBox->text(), QString("2"));
    // Without a chosen drill: a beep.
    const int beeps = BeepsSounded();
    gBanks[2][kBankCollectionNo] = "0";
    t->RefreshList();
    ClickAt(t->CopyUp);
    QCOMPARE(BeepsSounded(), beeps + 1);
    ClickAt(t->Done);
    QApplication::processEvents();
    QCOMPARE(int(gBankFormsOpen.DrillDBTransfer), 0);
    QVERIFY(!LoadedDrillDBTransfer());
}

void DrillDBTransferTest::moveThatCannotSaveKeepsTheDrill() {
    Library w;
    DrillDBTransfer* t = OpenTransfer(w);
    QVERIFY(t);
    // The lower bank's catalogue names a file outside the program's forms.
    const QString catalogue = BankFolderPath(2) + "/PFDBInfo.tth";
    QByteArray bytes = FileBytes(catalogue);
    bytes.replace(420 + 180, 9, "..\\x.tth ");
    PutFileBytes(catalogue, bytes);
    ClearDialogsShown();
    ClickRow(t->DrillList1, 2);  // Huit
    ClickAt(t->MoveDown);
    QVERIFY(!MessagesShown().isEmpty());
    QCOMPARE(Rows(t->DrillList1).size(), 3);
    QVERIFY(QFile::exists(BankFolderPath(1) + "/PFDR1.tth"));
    QCOMPARE(FileBytes(catalogue), bytes);
    QCOMPARE(w.DrillCountShown(), QString("3"));
    BankIndex upper;
    ReadBankIndex(1, upper);
    QCOMPARE(upper.drillCount, 3);
}

void DrillDBTransferTest::transferOnAFullDiskLeavesBothBanksAsTheyWere_data() {
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("disk");  // "small disk": filled to a size; "failed save": the Nth save fails
    QTest::addColumn<int>("language");
    QTest::newRow("copy, small disk") << false << "small disk" << 1;
    QTest::newRow("move, small disk") << true << "small disk" << 1;
    QTest::newRow("copy, failed save") << false << "failed save" << 1;
    QTest::newRow("move, failed save") << true << "failed save" << 1;
    QTest::newRow("move, failed save, English") << true << "failed save" << 2;
}

// Huit copied or moved down again and again with more room each time (4 KB
// more on the small disk, or one more save let through) until it goes
// through: each one short of room says so and leaves both banks, their
// lists and the main window as they were; the move is never left half done
// (the drill in both banks).
void DrillDBTransferTest::transferOnAFullDiskLeavesBothBanksAsTheyWere() {
    QFETCH(bool, move);
    QFETCH(QString, disk);
    QFETCH(int, language);
    Library w{int16_t(language)};
    ErrorReportCatcher errors;
    std::unique_ptr<SmallFileSystem> small;
    if (disk == "small disk") {
        small = OntoSmallFileSystem(ProgramFolder());
        if (!small) QSKIP("no small file system can be mounted here; the failed saves stand in for it");
    }
    DrillDBTransfer* t = OpenTransfer(w);
    QVERIFY(t);
    const QStringList upper = Rows(t->DrillList1), lower = Rows(t->DrillList2);
    const std::map<QString, QByteArray> before = EntriesBelow(DrillDBFolder());
    const QString notDone = language == 1 ? QString::fromUtf8(move ? "L'exercice n'a pu être déplacé (61 Disk full: "
                                                                   : "L'exercice n'a pu être copié (61 Disk full: ")
                                          : QString(move ? "The drill could not be moved (61 Disk full: "
                                                         : "The drill could not be copied (61 Disk full: ");
    int failures = 0;
    for (int room = 0;; ++room) {
        QVERIFY2(room < 60, "the transfer never went through");
        GiveRoom(small.get(), DrillDBFolder(), room, 4096);
        ClearDialogsShown();
        ClickRow(t->DrillList1, 2);  // Huit
        ClickAt(move ? t->MoveDown : t->CopyDown);
        SetSaveFault(nullptr);
        QCOMPARE(errors.Descriptions(), QStringList());
        if (MessagesShown().isEmpty()) break;
        ++failures;
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY2(MessagesShown()[0].startsWith(notDone + DrillDBFolder()) &&
                     MessagesShown()[0].endsWith(language == 1 ? QString::fromUtf8("). Rien n'a été changé.")
                                                               : QString("). Nothing was changed.")),
                 qPrintable(MessagesShown()[0]));
        QCOMPARE(Rows(t->DrillList1), upper);
        QCOMPARE(Rows(t->DrillList2), lower);
        QCOMPARE(w.DrillCountShown(), QString("3"));
        QCOMPARE(EntriesBelow(DrillDBFolder()), before);
    }
    QVERIFY(failures > 0);
    QCOMPARE(Rows(t->DrillList1).size(), move ? 2 : 3);
    QCOMPARE(Rows(t->DrillList2), QStringList({Row("Gardiens", "Angles", "Poteau", 1),
                                               Row("Patinage", "Virages", "Huit", 2)}));
    QCOMPARE(w.DrillCountShown(), QString(move ? "2" : "3"));
}

void DrillDBTransferTest::banksChosenSortedAndFollowed() {
    Library w;
    CreateBank("Trois");
    DrillDBTransfer* t = OpenTransfer(w);
    QVERIFY(t);
    // The bank shown below cannot be chosen above.
    ChooseInCombo(t->DBName1, "Autre");
    QCOMPARE(MessagesShown().last(),
             QString::fromUtf8("Vous ne pouvez pas choisir la même banque d'exercice pour les deux sections ."));
    QCOMPARE(DialogsShown().last().style, int(vbInformation | vbOKCancel));
    QCOMPARE(t->DrillList1->count(), 0);
    QCOMPARE(t->DBName1->currentIndex(), -1);
    QCOMPARE(int(t->UpperBank()), 1);
    QCOMPARE(t->DrillList2->count(), 1);
    // Another bank below: both sides are filled again.
    ChooseInCombo(t->DBName2, "Trois");
    QCOMPARE(int(t->LowerBank()), 3);
    QCOMPARE(t->DrillList1->count(), 3);
    QCOMPARE(t->DrillList2->count(), 0);
    ChooseInCombo(t->DBName2, "Autre");
    // Sorting by title: both lists, and the delete window's sort with them.
    ClickAt(t->Titlebut);
    QCOMPARE(StoredPref("DelLastSortedBy"), QString("3"));
    QCOMPARE(TitleOf(t->DrillList1->item(0)), QString("Huit"));
    QVERIFY(t->Done->hasFocus());
    // A drill saved in the lower bank elsewhere reaches its list.
    w.UseMainBank(2);
    w.Save("Gardiens", "Angles", "Sortie");
    QCOMPARE(t->DrillList2->count(), 2);
    QCOMPARE(t->Db2NumOfDrillsBox->text(), QString("2"));
    // The lower bank is deleted by the bank manager: that side shows the next bank.
    w.UseMainBank(1);
    DeleteBank(2);
    SendBankNotice(DbMessageBankDeleted, 2, BankWindow::DBChange);
    QCOMPARE(int(t->LowerBank()), 3);
    QCOMPARE(t->DBName2->currentText(), QString("Trois"));
    QCOMPARE(t->DBName1->count(), 2);
    QCOMPARE(t->DrillList2->count(), 0);
    QCOMPARE(t->DrillList1->count(), 3);
    // The last other bank goes too: the side shows no bank and reads none.
    DeleteBank(3);
    SendBankNotice(DbMessageBankDeleted, 3, BankWindow::DBChange);
    QCOMPARE(int(t->LowerBank()), 0);
    QCOMPARE(t->DBName2->currentIndex(), -1);
    QCOMPARE(t->DrillList2->count(), 0);
    QCOMPARE(t->DrillList1->count(), 3);
    // A category renamed elsewhere shows in both lists at once.
    gCategories[2][0] = "Passes courtes";
    SendBankNotice(DbMessageCategoryRenamed, 1, BankWindow::None);
    QVERIFY(Rows(t->DrillList1).join("|").contains("Passes courtes"));
}

void DrillDBTransferTest::previewAndEnglishTexts() {
    Library w(2);
    DrillDBTransfer* t = OpenTransfer(w);
    QVERIFY(t);
    QCOMPARE(t->windowTitle(), QString("Transfer between drill banks"));
    QCOMPARE(t->MainLabel->text(), QString("You can select what action is taken when you double click one of the drills below"));
    QCOMPARE(t->DoubleCopy->text(), QString("Copy to other drill bank"));
    QVERIFY(t->DoubleCopy->isChecked());
    QCOMPARE(t->BankLabel1->text(), QString("Upper Drill bank"));
    QCOMPARE(t->BankLabel2->text(), QString("Lower Drill bank"));
    QCOMPARE(t->CopyDown->text(), QString("Copy"));
    QCOMPARE(t->MoveUp->text(), QString("Move"));
    QCOMPARE(t->Done->text(), QString("Done"));
    QCOMPARE(t->Titlebut->toolTip(), QString("Click here to sort list"));
    // A right press previews the chosen drill, whatever row is under the pointer.
    ClickRow(t->DrillList1, 1);
    ClearDialogsShown();
    const QRect first = t->DrillList1->visualItemRect(t->DrillList1->item(0));
    ClickAt(t->DrillList1->viewport(), QPoint(first.left() + 12, first.center().y()), Qt::RightButton);
    QCOMPARE(test::WindowsShown("PrintOptions"), 1);
    QCOMPARE(PrintRun().gPrintRequest, QString("QuickDrillPreview"));
    QCOMPARE(int(PrintRun().gPrintOptions.OriginalItem), 103);
    QCOMPARE(gFieldStrs[103][kRowTitle][kFieldText], QString("Triangle"));
    QCOMPARE(gFieldStrs[103][kRowCategory1][kFieldText], QString("Passes"));
    QCOMPARE(int(gFieldInts[103][0][kHeaderSequences]), 2);
    QCOMPARE(int(gCurrentSlot), 31);
    // Without a chosen row below, nothing.
    ClearDialogsShown();
    ClickAt(t->DrillList2->viewport(), QPoint(12, 6), Qt::RightButton);
    QCOMPARE(test::WindowsShown("PrintOptions"), 0);
    ShootWindow(t, "transfer_en");
    ChooseInCombo(t->DBName2, "Banque 1");
    QCOMPARE(MessagesShown().last(), QString("You can't select the same drill bank for both sections."));
    QCOMPARE(DialogsShown().last().title, QString("Drill banks..."));
    // Esc closes it, as Done does.
    QTest::keyClick(t, Qt::Key_Escape);
    QApplication::processEvents();
    QCOMPARE(int(gBankFormsOpen.DrillDBTransfer), 0);
}

QTEST_MAIN(DrillDBTransferTest)
#include "test_drill_db_transfer.moc"
