// Saving a drill into its bank, showing it again, and what the sheet stores:
// files written, refusals, file names, failures, notices, colours.
#include "core/error_report.h"
#include "workarea/work_area_procedures.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "mainwindow/main_form_services.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_notices.h"
#include "banks/drill_save_conf.h"
#include "model/bank_tables.h"
#include "model/drill_fixture.h"
#include "exchange/import_review.h"
#include "drills/sheet_record.h"
#include "model/container_password.h"
#include "drills/drill_display.h"
#include "drills/drill_save.h"
#include "model/drill_text.h"
#include "platform/file_save.h"
#include "platform/zip_archive.h"
#include "model/practice_tables.h"
#include "render/store_slots.h"
#include "render/rink_draw.h"
#include "sheet/description.h"
#include "editor/editor_state.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace pf;
using namespace pf::test;

namespace {

// Every bank-change notice, as "<window> <code> <bank>".
QStringList gNoticesSent;

// The bank windows' notices recorded while their open flags say they are open.
void RecordBankWindowNotices() {
    // The second value of each pair becomes the first word of the recorded line, so it must match
    // the texts noticesGoToEveryOpenWindow expects. That test raises the open flag
    // gBankFormsOpen.ExportList for the window called ExportExerc here.
    const std::pair<BankWindow, const char*> windows[] = {{BankWindow::DeleteDrillForm, "DeleteDrillForm"},
                                                          {BankWindow::DBChange, "DBChange"},
                                                          {BankWindow::DrillDBTransfer, "DrillDBTransfer"},
                                                          {BankWindow::ExportExerc, "ExportExerc"}};
    // The handlers outlive this loop and this function, so each one takes its own QString copy of
    // the name instead of referring to the loop variable. They stay registered until cleanup()
    // replaces them with nullptr.
    for (const auto& [window, name] : windows)
        SetBankNoticeHandler(window, [name = QString(name)](int16_t code, int16_t bank) {
            gNoticesSent << QString("%1 %2 %3").arg(name).arg(code).arg(bank);
        });
}

// Answers the save confirmation with Save or Cancel, keeping its status line.
void AnswerSaveConfirmation(bool save, QString* status = nullptr) {
    // The answer is scripted before the SaveDrill call that opens the window. The lambda keeps the
    // bare status pointer, so the caller's string has to live until that call has returned.
    ScriptWindow([save, status](QDialog& window) {
        auto& form = static_cast<DrillSaveConfForm&>(window);
        // The status line is copied before a button is clicked, so it is the text the question was
        // put with.
        if (status) *status = form.Label2->text();
        // A request to save falls back to Command2 when Command1 is disabled. The window is then
        // still answered, and the caller sees from the unsaved drill that saving was not on offer.
        if (save && form.Command1->isEnabled()) form.Command1->click();
        else form.Command2->click();
    });
}

// The window's services, with the bank-change notices to the main window recorded.
class NoticeRecorder : public MainFormServices {
public:
    // The recorder keeps a reference and owns no list, so the list passed in must outlive it.
    explicit NoticeRecorder(QStringList& notices) : notices_(notices) {}
    // Each notice goes into two lists: notices_ holds the main window's alone, for tests that
    // count them, while gNoticesSent mixes them with the bank windows' notices, so that the order
    // between windows can be compared.
    void dbmessage(int16_t code, int16_t bank) override {
        notices_ << QString("MainForm %1 %2").arg(code).arg(bank);
        gNoticesSent << QString("MainForm %1 %2").arg(code).arg(bank);
    }

private:
    QStringList& notices_;
};

// Reads the drill text straight from the archive, without the drill reader, so a test can check
// what was written independently of how it is displayed. GZP fills in the password, which is
// handed to the archive before it is opened.
QString DrillTextOf(const QString& drillFile) {
    ZipArchive zip;
    QString password;
    GZP(password);
    zip.SetPassword(password);
    zip.OpenZip(drillFile);
    return QString::fromUtf8(zip.EntryData(zip.GetEntryByIndex(1)));
}

// The drill text without its date and time lines.
QStringList WithoutDateAndTime(const QString& text) {
    QStringList lines = text.split("\r\n");
    lines.removeAt(3);
    lines.removeAt(2);
    return lines;
}

// A drill as a sheet template leaves it: items and columns that carry nothing
// are empty, labels and boxes are in a font the screen has.
void MakeDrill(int first, int n, const QString& title) {
    // FillDrill comes first because the loop below overwrites part of what it filled in. The slots
    // used are first to first + n - 1, one per sequence: MakeDrill(31, 2, ...) fills 31 and 32.
    FillDrill(first, n);
    for (int s = first; s < first + n; ++s) {
        // Numbers kept as text carry a leading blank here, as in the drill counts " 0" and " 2" of
        // the bank row.
        gRinkInfo[s][kInfoLogoState] = " 0";
        // The rink box already has the size its drawing was made for.
        gRinkInfo[s][kInfoRescaleWidth] = gRinkInfo[s][kInfoBoxWidth];
        gRinkInfo[s][kInfoRescaleHeight] = gRinkInfo[s][kInfoBoxHeight];
        // The title is written into every sequence's slot, not just the first.
        gFieldStrs[s][kRowTitle][kFieldText] = title;
        // Rows start at 1 because row 0 holds the slot's header values, such as kHeaderContent and
        // kHeaderSequences.
        for (int row = 1; row <= kFieldRows; ++row) {
            gFieldStrs[s][row][kLabelFontName] = gFieldStrs[s][row][kBoxFontName] = "Arial";
            gFieldStrs[s][row][5].clear();
            gFieldStrs[s][row][6].clear();
            gFieldInts[s][row][29] = gFieldInts[s][row][30] = 0;
            gFieldRules[s][row][0] = 0;
        }
        // Marked as modified so that a test can tell a completed save, which sets this to 0, from
        // a refused or failed one, which leaves it at 1.
        gSlotModified[s] = 1;
    }
}


}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and once per row for those
// with a _data partner. The tests work on global tables, so whatever a test relies on has to be
// set in init() or by the test itself, not left over from an earlier one.
class TestDrillSave : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveReopenSaveGivesTheSameDrill();
    void missingCategoryOrTitleIsRefused_data();
    void missingCategoryOrTitleIsRefused();
    void newDrillsGetConsecutiveFileNames();
    void sameIdentityInOtherCaseOverwrites();
    void failedWriteKeepsTheDrillUnsaved();
    void errorRaisedDuringTheSaveGivesTheBankBack();
    void fileCounterAtItsTopTakesAFreeNumber();
    void endMarkIsNoCategoryName_data();
    void endMarkIsNoCategoryName();
    void confirmationCancelSavesNothing();
    void noticesGoToEveryOpenWindow();
    void storeDisplayedArray();
    void displayIntoWorkAreaAndSequence();
    void displayInPracticeAndImportReview();

private:
    // Rebuilt by init() and released at the end of cleanup(), so every test starts with a
    // workspace of its own.
    std::unique_ptr<DrillWorkspace> ws_;
    // Must stay declared before noticeRecorder_, which holds a reference to it: members are built
    // in order of declaration and destroyed in reverse.
    QStringList mainNotices_;
    NoticeRecorder noticeRecorder_{mainNotices_};
    // Optional so that catching can start and stop with each test, although the test object itself
    // lives through all of them.
    std::optional<ErrorReportCatcher> errors_;
};

void TestDrillSave::init() {
    ws_ = std::make_unique<DrillWorkspace>();
    CreateBankTables();
    // Row c of gCategories holds a category #1 name in column 0 and its category #2 names from
    // column 1 on, closed by kCategoryEnd. An end mark in column 0 closes the whole list, so here
    // the bank has no categories yet.
    gCategories[1][0] = kCategoryEnd;
    // A new drill's file takes the number after this one, so the first drill saved in a test
    // becomes PFDR1.tth unless the test changes the counter.
    gLastDrillNum = 0;
    gDBCount = 1;
    gBanks[1][kBankFolder] = "PFDB1Fld";
    gBanks[1][kBankName] = "Main bank";
    gBanks[1][kBankDrillCount] = " 0";
    gBankListText = "Main bank";
    gDrillIndexBank = 1;  // the empty bank's list as read
    gDBListReady = true;
    RecordBankWindowNotices();
    gCurrentBank = gMainBank = 1;
    // The folder name has to agree with gBanks[1][kBankFolder] above, since the tests look for the
    // saved files under this path.
    QDir().mkpath(DrillDBFolder() + "/PFDB1Fld");
    gEditState = c_ModeIdle;
    gCurrentWorkArea = 1;
    // Slot 31 is the first of work area 1. An area has nine sequence slots, so area 2 starts at 31
    // + 9 = 40, the slot the display tests expect.
    gCurrentSlot = 31;
    gSlotModified.fill(0);
    gNoticesSent.clear();
    // With the four bank windows closed, only the main window's notices are expected;
    // noticesGoToEveryOpenWindow opens them all.
    gBankFormsOpen.DeleteDrill = gBankFormsOpen.DBChange = gBankFormsOpen.DrillDBTransfer = gBankFormsOpen.ExportList = 0;
    mainNotices_.clear();
    InstallMainWindowServices(&noticeRecorder_);
    errors_.emplace();
    // Language 1 gives the French messages that most tests compare with; the refusal test switches
    // to 2 for English.
    gLanguage = 1;
}

// Undoes init() roughly in reverse: the error catcher stops first, then the recording handlers and
// services are taken out, and the workspace goes last, when nothing installed by the test is left
// to use it.
void TestDrillSave::cleanup() {
    errors_.reset();
    for (BankWindow w : {BankWindow::DeleteDrillForm, BankWindow::DBChange, BankWindow::DrillDBTransfer,
                         BankWindow::ExportExerc})
        SetBankNoticeHandler(w, nullptr);
    InstallMainFormServices();
    ws_.reset();
}

void TestDrillSave::saveReopenSaveGivesTheSameDrill() {
    MakeDrill(31, 2, "Triangle");
    gSlotModified[32] = 1;
    gSlotModified[33] = 1;  // past the drill's two sequences
    int16_t slot = 31;
    SaveDrill(slot);
    QVERIFY(errors_->reports.isEmpty());
    QCOMPARE(int(gDrillCount), 1);
    // The counter was 0, so the first new file gets number 1.
    const QString file = DrillDBFolder() + "/PFDB1Fld/PFDR1.tth";
    QVERIFY(QFile::exists(file));
    // Kept in memory now, because the second save writes over the same file.
    const QString firstText = DrillTextOf(file);
    // Every sequence the drill file holds is saved; the slot past them is not the drill's.
    QCOMPARE(int(gSlotModified[31]), 0);
    QCOMPARE(int(gSlotModified[32]), 0);
    QCOMPARE(int(gSlotModified[33]), 1);
    gSlotModified[33] = 0;

    // Open it into work area 2, as a drill-open window does, and save it again.
    gCurrentWorkArea = 2;
    // Slot 40 is sequence 1 of work area 2; the area is cleared first so that the second save can
    // contain nothing but what DisplayDrill brought back.
    gCurrentSlot = 40;
    ClearWA(ClearedSequences::AllNine);
    DisplayDrill(1, kAllSequences);
    // The file stores a category as its number, such as " 1", and the display turns it back into
    // the name from gCategories. Without that step the second save would not recognise the drill
    // as the same one.
    QCOMPARE(gFieldStrs[40][kRowCategory1][kFieldText], QString("Attaque"));
    QCOMPARE(gFieldStrs[41][kRowCategory2][kFieldText], QString("Passes"));
    QCOMPARE(TheSheetRecord().tbText[kRowTitle].text, QString("Triangle"));
    slot = 40;
    SaveDrill(slot);
    QVERIFY(errors_->reports.isEmpty());
    QCOMPARE(int(gDrillCount), 1);  // the same drill: overwritten
    // An overwrite keeps the existing file number, so the counter does not move.
    QCOMPARE(int(gLastDrillNum), 1);
    const QString secondText = DrillTextOf(file);
    QCOMPARE(WithoutDateAndTime(secondText), WithoutDateAndTime(firstText));
    // The index adds up to 70, counted from 0, and that line holds the length of the text stored
    // for category #1. The blank before the digit counts, hence 2 and not 1.
    QCOMPARE(secondText.split("\r\n").at(5 + 30 + 31 + 4), QString("2"));  // category #1 as " 1": length 2
}

// The two rows cover both ways for a field to be missing, blanks only and really empty, and both
// languages. A title of three blanks counts as no title.
void TestDrillSave::missingCategoryOrTitleIsRefused_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cat1");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::newRow("blank title") << 1 << "Attaque" << "   " << "Vous devez choisir deux catégories et un titre."
                                 << "Enregistrement";
    QTest::newRow("no category, English") << 2 << "" << "T" << "You must select 2 categories and enter a title."
                                          << "Save";
}

void TestDrillSave::missingCategoryOrTitleIsRefused() {
    QFETCH(int, language);
    QFETCH(QString, cat1);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    gLanguage = int16_t(language);
    MakeDrill(31, 1, title);
    // Set after MakeDrill, which fills in a category of its own.
    gFieldStrs[31][kRowCategory1][kFieldText] = cat1;
    int16_t slot = 31;
    const SaveDrillOptions confirm{.confirm = true};
    // The message is answered with OK, and the save must still not go ahead: the checks below find
    // this one message and no trace of a drill.
    ScriptAnswer(int(vbOK));
    SaveDrill(slot, confirm);
    QCOMPARE(MessagesShown(), QStringList({message}));
    QCOMPARE(DialogsShown().at(0).title, caption);
    // vbOKCancel is 1 and vbExclamation is 48, so the expected style is 49.
    QCOMPARE(DialogsShown().at(0).style, int(vbOKCancel | vbExclamation));
    // A refusal has to come before anything is touched: no file in the bank folder, no all-banks
    // catalogue, the drill still modified, the count at 0 and no notice sent.
    QVERIFY(QDir(DrillDBFolder() + "/PFDB1Fld").isEmpty());
    QVERIFY(!QFile::exists(DrillDBFolder() + "/PFDBAll.tth"));
    QCOMPARE(int(gSlotModified[31]), 1);
    QCOMPARE(int(gDrillCount), 0);
    QVERIFY(gNoticesSent.isEmpty());
}

void TestDrillSave::newDrillsGetConsecutiveFileNames() {
    // Starting from 11, the two new drills must get 12 and 13.
    gLastDrillNum = 11;
    int16_t slot = 31;
    MakeDrill(31, 1, "  First drill ");
    SaveDrill(slot);
    MakeDrill(31, 1, "Second drill");
    // Adds a second category #2 under the same category #1, so the existing category row grows
    // instead of a new row being started.
    gFieldStrs[31][kRowCategory2][kFieldText] = "Tirs";
    SaveDrill(slot);
    QVERIFY(errors_->reports.isEmpty());
    QCOMPARE(int(gDrillCount), 2);
    QCOMPARE(gDrillIndex[1][kIndexFileName], QString("PFDR12.tth"));
    QCOMPARE(gDrillIndex[2][kIndexFileName], QString("PFDR13.tth"));
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("  First drill "));  // stored with its blanks
    QCOMPARE(gDrillIndex[2][kIndexCategory1], QString(" 1"));
    // The stored number is the name's column in its category row: "Passes" is in column 1 and
    // "Tirs" in column 2, which gives " 2".
    QCOMPARE(gDrillIndex[2][kIndexCategory2], QString(" 2"));
    QCOMPARE(gDrillIndex[2][kIndexSequences], QString(" 1"));
    QCOMPARE(gCategories[1][0], QString("Attaque"));
    QCOMPARE(gCategories[1][2], QString("Tirs"));
    // The end mark has moved one column to the right to make room for "Tirs"; row 2 still closes
    // the list, since no new category #1 was added.
    QCOMPARE(gCategories[1][3], kCategoryEnd);
    QCOMPARE(gCategories[2][0], kCategoryEnd);
    QCOMPARE(gBanks[1][kBankDrillCount], QString(" 2"));
    QVERIFY(QFile::exists(DrillDBFolder() + "/PFDB1Fld/PFDR12.tth"));
    QVERIFY(QFile::exists(DrillDBFolder() + "/PFDB1Fld/PFDR13.tth"));
    // The catalogue: header record with the last number, then the rows.
    const QByteArray catalogue = ReadBytes(DrillDBFolder() + "/PFDB1Fld/PFDBInfo.tth");
    // Records are 420 bytes long, so the header and two rows give 1260. Record r starts at 420 *
    // r, which puts the second drill at 840.
    QCOMPARE(catalogue.size(), 3 * 420);
    QCOMPARE(catalogue.mid(0, 60).trimmed(), QByteArray("4.17"));
    // The fields read here are 60 bytes wide and padded, hence trimmed(). Offset 180 is the fourth
    // field: the last number in the header record, the file name in a drill's row.
    QCOMPARE(catalogue.mid(180, 60).trimmed(), QByteArray("13"));
    QCOMPARE(catalogue.mid(840 + 180, 60).trimmed(), QByteArray("PFDR13.tth"));
    const QString all = QString::fromUtf8(ReadBytes(DrillDBFolder() + "/PFDBAll.tth"));
    // The category #1 name, then its category #2 names, one per line, and the end mark 99999 to
    // close them.
    QVERIFY(all.contains("\r\nAttaque\r\nPasses\r\nTirs\r\n99999\r\n"));
    QCOMPARE(mainNotices_, QStringList({"MainForm 3 1", "MainForm 3 1"}));
}

void TestDrillSave::sameIdentityInOtherCaseOverwrites() {
    int16_t slot = 31;
    MakeDrill(31, 1, "Breakout");
    SaveDrill(slot);
    // The title differs from the first one in case and in outer blanks, and the category below in
    // case. Neither makes it another drill.
    MakeDrill(31, 3, " BREAKOUT ");
    gFieldStrs[31][kRowCategory1][kFieldText] = "attaque";
    SaveDrill(slot);
    QCOMPARE(int(gDrillCount), 1);
    // The row keeps the title as first stored; only the content, here the sequences going from 1
    // to 3, is replaced.
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Breakout"));
    QCOMPARE(gDrillIndex[1][kIndexSequences], QString(" 3"));
    QCOMPARE(gDrillIndex[1][kIndexFileName], QString("PFDR1.tth"));
    QCOMPARE(DrillTextOf(DrillDBFolder() + "/PFDB1Fld/PFDR1.tth").split("\r\n").at(4), QString("3"));
    // an overwrite reaches the main window twice
    QCOMPARE(mainNotices_.size(), 3);
}

void TestDrillSave::failedWriteKeepsTheDrillUnsaved() {
    int16_t slot = 31;
    MakeDrill(31, 1, "Kept");
    SaveDrill(slot);
    // Both catalogues are kept as bytes, so that the comparison after the failure catches any
    // rewrite that changes them, not just a wrong count.
    const QByteArray catalogueBefore = ReadBytes(DrillDBFolder() + "/PFDB1Fld/PFDBInfo.tth");
    const QByteArray allBefore = ReadBytes(DrillDBFolder() + "/PFDBAll.tth");
    mainNotices_.clear();
    // The bank's folder turned read-only for the new drill's file: it cannot be written.
    SetWriteFaults([](WriteKind kind, const QString& path) {
        // Only the archive of the next new drill fails: the counter stands at 1, so its file is
        // PFDR2.tth. Every other write still works, so an unchanged catalogue means the save
        // itself held back.
        return kind == WriteKind::Archive && path.endsWith("/PFDR2.tth") ? WriteFault::NoAccess : WriteFault::None;
    });
    MakeDrill(31, 1, "Lost?");
    // A category #1 the bank does not have yet, so the failed save also has a new category row to
    // take back.
    gFieldStrs[31][kRowCategory1][kFieldText] = "Défense";
    SaveDrill(slot);
    // Lifted before the checks, because a failing QVERIFY or QCOMPARE returns from the test at
    // once and would leave the fault in force for the following tests.
    SetWriteFaults(nullptr);
    QVERIFY(errors_->reports.isEmpty());  // told by the save's own message
    QVERIFY(MessagesShown().contains(
        "L'exercice n'a pas pu être enregistré. Il reste marqué comme modifié."));
    QCOMPARE(int(gSlotModified[31]), 1);
    QCOMPARE(int(gDrillCount), 1);
    QCOMPARE(int(gLastDrillNum), 1);
    QCOMPARE(int(gCat1Count), 1);  // the new category is not kept
    QCOMPARE(gCategories[2][0], kCategoryEnd);
    QCOMPARE(gDrillIndex[2][kIndexTitle], QString());
    QCOMPARE(ReadBytes(DrillDBFolder() + "/PFDB1Fld/PFDBInfo.tth"), catalogueBefore);
    QCOMPARE(ReadBytes(DrillDBFolder() + "/PFDBAll.tth"), allBefore);
    QVERIFY(mainNotices_.isEmpty());
    // the first drill's file is whole
    QVERIFY(DrillTextOf(DrillDBFolder() + "/PFDB1Fld/PFDR1.tth").contains("Kept"));

    // Overwriting the existing drill when its file cannot be written: the old file stays whole.
    const QByteArray fileBefore = ReadBytes(DrillDBFolder() + "/PFDB1Fld/PFDR1.tth");
    SetWriteFaults([](WriteKind kind, const QString& path) {
        return kind == WriteKind::Archive && path.endsWith("/PFDR1.tth") ? WriteFault::NoAccess : WriteFault::None;
    });
    // Two sequences instead of one, so the row would read " 2" if the catalogue had been updated
    // in spite of the failure.
    MakeDrill(31, 2, "Kept");
    gFieldStrs[31][kRowDescription][kFieldText] = "changed";
    // The first failure showed the same message. Unless the list is emptied, the check below would
    // pass on that old entry.
    ClearDialogsShown();
    SaveDrill(slot);
    SetWriteFaults(nullptr);
    QVERIFY(MessagesShown().contains(
        "L'exercice n'a pas pu être enregistré. Il reste marqué comme modifié."));
    QCOMPARE(ReadBytes(DrillDBFolder() + "/PFDB1Fld/PFDR1.tth"), fileBefore);
    QCOMPARE(gDrillIndex[1][kIndexSequences], QString(" 1"));
    QCOMPARE(int(gSlotModified[31]), 1);
    QVERIFY(mainNotices_.isEmpty());
}

// The bank's catalogue written, then the all-banks catalogue fails (a full
// disk): the save says it could not save, with no error report, and nothing
// of the save stays in memory or on disk for the next save to build on.
void TestDrillSave::errorRaisedDuringTheSaveGivesTheBankBack() {
    int16_t slot = 31;
    MakeDrill(31, 1, "Kept");
    SaveDrill(slot);
    const QString all = DrillDBFolder() + "/PFDBAll.tth";
    const QByteArray allBefore = ReadBytes(all);
    // The fault is tied to the exact path of PFDBAll.tth, so the bank's own PFDBInfo.tth is still
    // written and the failure comes late in the save, with work already done that has to be
    // undone.
    SetSaveFault([all](const QString& target) { return target == all ? SaveFailure::NoSpace : SaveFailure::None; });
    MakeDrill(31, 1, "New");
    gFieldStrs[31][kRowCategory1][kFieldText] = QString::fromUtf8("Défense");
    ClearDialogsShown();
    // A QVERIFY that fails inside the lambda returns from the lambda alone; the failure is
    // recorded, but the test function goes on.
    QVERIFY(GuardedStep([&] { QVERIFY(!SaveDrill(slot)); }));
    SetSaveFault(nullptr);
    QCOMPARE(errors_->reports.size(), 0);
    QCOMPARE(MessagesShown(), QStringList{"L'exercice n'a pas pu être enregistré. Il reste marqué comme modifié."});
    QCOMPARE(int(gDrillCount), 1);
    QCOMPARE(int(gLastDrillNum), 1);
    // The count in the bank row has to go back together with gDrillCount and the counter, or the
    // bank would list a drill that has no file.
    QCOMPARE(gBanks[1][kBankDrillCount], QString(" 1"));
    QCOMPARE(int(gCat1Count), 1);
    QCOMPARE(gDrillIndex[2][kIndexTitle], QString());
    QCOMPARE(int(gSlotModified[31]), 1);
    QCOMPARE(ReadBytes(all), allBefore);
    QVERIFY(!QFile::exists(DrillDBFolder() + "/PFDB1Fld/PFDR2.tth"));  // no drill file that nothing lists
    // The next save is the save the failed one would have been.
    SaveDrill(slot);
    QCOMPARE(int(gDrillCount), 2);
    // Number 2 is given out again because the failed save put the counter back to 1 and left no
    // PFDR2.tth behind.
    QCOMPARE(gDrillIndex[2][kIndexFileName], QString("PFDR2.tth"));
    QCOMPARE(gCategories[2][0], QString::fromUtf8("Défense"));
}

// A bank whose counter reached the top of its 16 bits: a new drill takes the
// lowest number no file and no row takes, and the counter stays where the next
// read accepts it.
void TestDrillSave::fileCounterAtItsTopTakesAFreeNumber() {
    int16_t slot = 31;
    MakeDrill(31, 1, "First");
    SaveDrill(slot);
    // The largest value 16 bits can hold; adding 1 would give 65536, which no longer fits.
    gLastDrillNum = 65535;
    MakeDrill(31, 1, "Second");
    SaveDrill(slot);
    QVERIFY(errors_->reports.isEmpty());
    QVERIFY(MessagesShown().isEmpty());
    // PFDR1.tth belongs to "First", so 2 is the lowest free number. The counter is not lowered to
    // it.
    QCOMPARE(gDrillIndex[2][kIndexFileName], QString("PFDR2.tth"));
    QCOMPARE(int(gLastDrillNum), 65535);
    const QByteArray catalogue = ReadBytes(DrillDBFolder() + "/PFDB1Fld/PFDBInfo.tth");
    QCOMPARE(catalogue.mid(180, 60).trimmed(), QByteArray("65535"));
    // Reads the catalogue back from disk, to show that a header holding 65535 is accepted and both
    // rows survive.
    GetDBDrillInfo(1, 0);
    QCOMPARE(int(gDrillCount), 2);
    QCOMPARE(int(gDrillIndexBank), 1);  // read whole: the bank is not refused
    QCOMPARE(int(gLastDrillNum), 65535);
    MakeDrill(31, 1, "Third");
    SaveDrill(slot);
    // Numbers 1 and 2 are taken by now, so the search gives 3.
    QCOMPARE(gDrillIndex[3][kIndexFileName], QString("PFDR3.tth"));
}

void TestDrillSave::endMarkIsNoCategoryName_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("category #1") << int(kRowCategory1);
    QTest::newRow("category #2") << int(kRowCategory2);
}

// Stored as a name, this text could not be told apart from the mark that closes a category list,
// and a later read would end the list there. Both category rows are therefore tested.
void TestDrillSave::endMarkIsNoCategoryName() {
    QFETCH(int, row);
    int16_t slot = 31;
    MakeDrill(31, 1, "Breakout");
    gFieldStrs[31][row][kFieldText] = "99999";
    SaveDrill(slot);
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8("« 99999 » marque la fin des listes de catégories et ne "
                                                            "peut servir de nom de catégorie : l'exercice n'est pas "
                                                            "enregistré.")});
    QCOMPARE(int(gDrillCount), 0);
    QCOMPARE(gCategories[1][0], kCategoryEnd);
    QVERIFY(errors_->reports.isEmpty());
}

void TestDrillSave::confirmationCancelSavesNothing() {
    int16_t slot = 31;
    const SaveDrillOptions confirm{.confirm = true};
    MakeDrill(31, 1, "Asked");
    QString status;
    AnswerSaveConfirmation(false, &status);
    // Cancel must leave things as a refusal does: empty folder, drill still modified, no notice.
    SaveDrill(slot, confirm);
    QCOMPARE(status, QString("Enregistrer cet exercice ?"));
    QVERIFY(QDir(DrillDBFolder() + "/PFDB1Fld").isEmpty());
    QCOMPARE(int(gSlotModified[31]), 1);
    QVERIFY(gNoticesSent.isEmpty());

    gCurrentBank = 1;
    gMainBank = 1;
    AnswerSaveConfirmation(true);
    SaveDrill(slot, confirm);
    QVERIFY(QFile::exists(DrillDBFolder() + "/PFDB1Fld/PFDR1.tth"));
    QCOMPARE(int(gSlotModified[31]), 0);
    // The drill is now in the bank, so the same call puts the overwrite question instead of the
    // plain one.
    AnswerSaveConfirmation(false, &status);
    SaveDrill(slot, confirm);
    QCOMPARE(status, QString("Cet exercice existe déjà, voulez-vous enregistrer par-dessus ?"));

    // A drill collection is never written.
    gBanks[1][kBankCollectionNo] = "7";
    // The successful save above set the mark to 0; raised again, it shows whether the collection
    // was written.
    gSlotModified[31] = 1;
    AnswerSaveConfirmation(true, &status);
    SaveDrill(slot, confirm);
    QCOMPARE(status, QString("Vous ne pouvez modifier le contenu d'une collection d'exercices."));
    QCOMPARE(int(gSlotModified[31]), 1);
}

void TestDrillSave::noticesGoToEveryOpenWindow() {
    // A flag is -1 for true and 0 for false, as for the bold and italic values stored by
    // StoreDisplayedArray.
    gBankFormsOpen.DeleteDrill = gBankFormsOpen.DBChange = gBankFormsOpen.DrillDBTransfer = gBankFormsOpen.ExportList = -1;
    int16_t slot = 31;
    MakeDrill(31, 1, "Noticed");
    SaveDrill(slot);
    // The order is part of the check: the four bank windows come first and the main window last,
    // each with code 3 and bank 1.
    QCOMPARE(gNoticesSent, QStringList({"DeleteDrillForm 3 1", "DBChange 3 1", "DrillDBTransfer 3 1",
                                        "ExportExerc 3 1", "MainForm 3 1"}));
}

void TestDrillSave::storeDisplayedArray() {
    auto& f = TheSheetRecord();
    for (int n = 1; n <= 25; ++n) {
        // Starts from a fresh control, so nothing shown on the shared sheet by an earlier test
        // gets into the stored values.
        f.tbText[n] = TextControl{};
        f.tbText[n].text = QString("text %1").arg(n);
        f.tbText[n].fontName = "Arial";
        // Font sizes are stored as whole numbers: 10.5 lies halfway between 10 and 11 and goes to
        // the even one, 10.
        f.tbText[n].fontSize = 10.5;  // halves to even
        // Red is in the lowest byte, then green, then blue: 0x102030 splits into red 0x30, green
        // 0x20 and blue 0x10.
        f.tbText[n].foreColor = 0x102030;
    }
    f.tbText[4].bold = true;
    f.tbText[5].foreColor = int32_t(0x80000002);  // a system colour
    // The part above the low 16 bits is 0x7FFF, far over 255, so the stored blue must be cut to
    // 255.
    f.tbText[6].foreColor = 0x7FFFFFFF;           // beyond plain red-green-blue
    f.tbText[7].multiLine = true;
    f.tbText[7].borderStyle = 1;
    f.RTF1.textRTF = "{\\rtf1 new}";
    gFieldStrs[31][kRowDescription][kFieldText] = "{\\rtf1 old}";
    // At 0 the description counts as unchanged, so the old text stays although RTF1 holds a new
    // one. With 1, further down, it is stored and the flag returns to 0.
    gDescChanged = 0;
    int16_t slot = 31;
    StoreDisplayedArray(slot);
    QCOMPARE(gFieldStrs[31][kRowDescription][kFieldText], QString("{\\rtf1 old}"));
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString("text 3"));
    QCOMPARE(gFieldStrs[31][3][kBoxFontName], QString("Arial"));
    QCOMPARE(int(gFieldInts[31][3][kBoxFontSize]), 10);
    QCOMPARE(int(gFieldInts[31][4][kTextBold]), -1);
    QCOMPARE(int(gFieldInts[31][3][kTextBold]), 0);
    QCOMPARE(int(gFieldInts[31][3][kTextRed]), 0x30);
    QCOMPARE(int(gFieldInts[31][3][kTextGreen]), 0x20);
    QCOMPARE(int(gFieldInts[31][3][kTextBlue]), 0x10);
    QCOMPARE(int(gFieldInts[31][19][kTextRed]), 0);  // the free text is stored black
    QCOMPARE(int(gFieldInts[31][19][kTextBlue]), 0);
    QCOMPARE(int(gFieldInts[31][5][kTextRed]), 0x0A);  // the caption colour it stands for
    QCOMPARE(int(gFieldInts[31][5][kTextGreen]), 0x24);
    QCOMPARE(int(gFieldInts[31][5][kTextBlue]), 0x6A);
    QCOMPARE(int(gFieldInts[31][6][kTextBlue]), 255);  // limited
    QCOMPARE(int(gFieldInts[31][7][kBoxMultiLine]), -1);
    QCOMPARE(int(gFieldInts[31][7][kBoxBorderStyle]), 1);
    gDescChanged = 1;
    StoreDisplayedArray(slot);
    QCOMPARE(gFieldStrs[31][kRowDescription][kFieldText], QString("{\\rtf1 new}"));
    QCOMPARE(int(gDescChanged), 0);

    // Header boxes of section 1: the split without limit.
    gPractHeaderBoxes = 1;
    f.HeaderBox[3].text = "Team";
    f.HeaderBox[3].fontSize = 12;
    // Red is 0x80, green 0 and blue everything above the low 16 bits, 0x01FF. Unlike the text
    // boxes, which limit blue to 255, header boxes keep that 511 as it is.
    f.HeaderBox[3].foreColor = 0x01FF0080;
    f.HeaderBox[3].italic = true;
    f.HeaderBox[3].fontName = "Times New Roman";
    slot = 1;
    StoreDisplayedArray(slot);
    // Switched off before the checks, so a failing one cannot leave header storing on for the next
    // test.
    gPractHeaderBoxes = 0;
    QCOMPARE(gHeaderBoxStrs[3][2], QString("Team"));
    QCOMPARE(gHeaderBoxStrs[3][1], QString("Times New Roman"));
    QCOMPARE(int(gHeaderBoxInts[3][5]), 12);
    QCOMPARE(int(gHeaderBoxInts[3][7]), -1);
    QCOMPARE(int(gHeaderBoxInts[3][9]), 0x80);
    QCOMPARE(int(gHeaderBoxInts[3][10]), 0);
    QCOMPARE(int(gHeaderBoxInts[3][11]), 0x1FF);
}

void TestDrillSave::displayIntoWorkAreaAndSequence() {
    gCategories[1][0] = "Attaque";
    gCategories[1][1] = "Passes";
    gCategories[1][2] = "Tirs";
    gCategories[1][3] = kCategoryEnd;
    gCategories[2][0] = kCategoryEnd;
    gCat1Count = 1;
    MakeDrill(31, 3, "Three");
    int16_t slot = 31;
    SaveDrill(slot);
    // Three sequences into work area 2.
    gCurrentWorkArea = 2;
    // Deliberately not the first slot of area 2: showing all sequences has to bring the current
    // slot back to 40.
    gCurrentSlot = 44;
    // Sequence 4 of the area, which a drill of three does not reach, so only clearing can remove
    // this text.
    gFieldStrs[43][kRowTitle][kFieldText] = "left over";
    gSlotModified[40] = 1;
    DisplayDrill(1, kAllSequences);
    QCOMPARE(int(gCurrentSlot), 40);
    QCOMPARE(int(gWorkAreaSlot), 40);
    QCOMPARE(int(gCurrentSequence), 1);
    QCOMPARE(int(gSlotModified[40]), 0);
    QCOMPARE(gFieldStrs[42][kRowTitle][kFieldText], QString("Three"));
    QCOMPARE(gFieldStrs[42][kRowCategory2][kFieldText], QString("Passes"));
    QCOMPARE(gFieldStrs[43][kRowTitle][kFieldText], QString());  // cleared, not filled
    QCOMPARE(gObjectTexts[41][2][1], QString("Go 2!"));

    // Sequence argument 2 copies slot 78 alone onto the current slot.
    gCurrentSlot = 40;
    // With alreadyRead the drill is taken from the reading slots, which start at 76, not from its
    // file. The sequence argument counts from 0, so 2 means slot 76 + 2 = 78, the third sequence,
    // whose object text is "Go 3!".
    DisplayDrill(1, 2, {.alreadyRead = true});
    QCOMPARE(gObjectTexts[40][2][1], QString("Go 3!"));
    QCOMPARE(gFieldStrs[41][kRowTitle][kFieldText], QString());

    // The first sequence into the empty sequence 3 of the area.
    gCurrentSlot = 42;
    // Slot 42 is sequence 42 - 40 + 1 = 3 of the area. With intoSequence the display fills this
    // one slot, and the area's first slot gets the new sequence count, 3.
    gCurrentSequence = 3;
    DisplayDrill(1, 0, {.intoSequence = true});
    QCOMPARE(int(gFieldInts[42][0][kHeaderContent]), 3);
    QCOMPARE(int(gFieldInts[40][0][kHeaderSequences]), 3);
    QCOMPARE(gObjectTexts[42][2][1], QString("Go 1!"));

    // A missing drill file: the area is shown empty after the reader's message.
    gDrillIndex[1][kIndexFileName] = "PFDR99.tth";
    gCurrentSlot = 40;
    ClearDialogsShown();
    DisplayDrill(1, kAllSequences);
    QCOMPARE(MessagesShown(), QStringList({"Erreur, fichier introuvable !"}));
    QCOMPARE(gFieldStrs[40][kRowTitle][kFieldText], QString());
}

void TestDrillSave::displayInPracticeAndImportReview() {
    // Fills the reading slots directly, as if a drill had just been read, so the displays below
    // can use alreadyRead without any file.
    MakeDrill(76, 2, "Section drill");
    for (int s = 76; s <= 77; ++s) {
        // Numbers instead of names, as a drill file holds them: " 1" and " 2" lead to
        // gCategories[1][0] and gCategories[1][2].
        gFieldStrs[s][kRowCategory1][kFieldText] = " 1";
        gFieldStrs[s][kRowCategory2][kFieldText] = " 2";
    }
    gCategories[1][0] = "Attaque";
    gCategories[1][2] = "Tirs";
    gEditState = c_ModePractice;
    gCurrentSlot = 5;
    // Row 22 of a practice slot belongs to the section and not to the drill. The text and the
    // position 77 are set here to show that the drill copied over the slot leaves both alone.
    gFieldStrs[5][22][kFieldText] = "section header";
    gFieldInts[5][22][kBoxLeft] = 77;
    gPracticeChanged = 0;
    const DrillDisplay readAlready{.keepCover = true, .alreadyRead = true};
    DisplayDrill(0, 1, readAlready);
    QCOMPARE(int(gCurrentSection), 5);
    QCOMPARE(int(gPracticeChanged), 1);
    QCOMPARE(gFieldStrs[5][22][kFieldText], QString("section header"));
    QCOMPARE(int(gFieldInts[5][22][kBoxLeft]), 77);
    // Sequence argument 1 is the second reading slot, 77, hence "Go 2!".
    QCOMPARE(gObjectTexts[5][2][1], QString("Go 2!"));
    QCOMPARE(gFieldStrs[5][kRowCategory1][kFieldText], QString("Attaque"));
    QCOMPARE(gFieldStrs[5][kRowCategory2][kFieldText], QString("Tirs"));
    QVERIFY(TheSheetRecord().DrillBox2.visible);  // kept covered

    // Names flag 1: the cells are copied as they are.
    DisplayDrill(0, 1, {.keepCover = true, .alreadyRead = true, .namesInCells = true});
    // With namesInCells the cell is taken as already holding what should be shown, so " 1" is not
    // looked up in gCategories.
    QCOMPARE(gFieldStrs[5][kRowCategory1][kFieldText], QString(" 1"));

    // Import review: an empty target cell gets the import's names on the sheet only.
    gEditState = c_ModeImport;
    gFieldInts[76][0][0] = 1;  // an imported drill's first sequence
    gImportCats.Cat1 = "Imported one";
    gImportCats.Cat2 = "Imported two";
    gCurrentSlot = 85;
    DisplayDrill(0, 0, readAlready);
    // the import's slots were cleared: no name in the cells, the import's names on the sheet
    QCOMPARE(gFieldStrs[85][kRowCategory1][kFieldText], QString());
    QCOMPARE(gFieldStrs[85][kRowCategory2][kFieldText], QString());
    // The import's names reach the sheet's text boxes but not the cells of slot 85, which the two
    // checks above find empty.
    QCOMPARE(TheSheetRecord().tbText[kRowCategory1].text, QString("Imported one"));
    QCOMPARE(TheSheetRecord().tbText[kRowCategory2].text, QString("Imported two"));
    QCOMPARE(gFieldStrs[85][kRowTitle][kFieldText], QString("Section drill"));
    gEditState = c_ModeIdle;
}

// The Q_OBJECT class is defined in this source file, so its generated moc code has to be included
// below; without it the class has no meta-object, and Qt Test finds the test slots through that.
QTEST_MAIN(TestDrillSave)
#include "test_drill_save.moc"
