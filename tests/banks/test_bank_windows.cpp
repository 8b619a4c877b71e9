// The bank windows on the real main window: deleting a drill with its
// confirmation, the save confirmation, the bank manager's create, rename and
// delete with their messages in both languages, a new bank on a full disk,
// the category editor and the printed category list.
#include "bank_window_fixture.h"
#include "banks/bank_manager.h"
#include "banks/bank_notices.h"
#include "banks/category_form.h"
#include "banks/category_list_print.h"
#include "banks/delete_drill_form.h"
#include "banks/drill_identity.h"
#include "banks/drill_list_rows.h"
#include "banks/drill_save_conf.h"
#include "drills/sheet_record.h"
#include "model/number_text.h"
#include "platform/printer.h"
#include "platform/file_save.h"
#include "platform/file_writes.h"
#include "small_file_system.h"
#include "window_clicks.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

void FillLibrary(BankWindowFixture& w) {
    w.Banks({"Banque 1", "Autre"});
    w.Save("Patinage", "Virages", "Huit");
    w.Save("Patinage", "Arrêts", "Arrêts en T", 3);
    w.Save("Passes", "Une touche", "Triangle", 2);
    w.Save("Passes", "Une touche", "Losange");
    gCurrentSlot = gWorkAreaSlot = 31;
}

QString DrillCountShown(BankWindowFixture& w) { return static_cast<QLabel*>(w.f.form->Ctl("EnBanque"))->text(); }


DBChange* Manager(QDialog& window) { return static_cast<DBChange*>(&window); }

// How well a text colour stands out from its background: the ratio of their
// relative luminances, 1 (none) to 21 (black on white); 4.5 reads easily.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The status line as the window shows it: its text painted in the colour the
// window gives it, on a background it reads on.
QString StatusLook(QLabel& status) {
    const QImage picture = status.grab().toImage();
    const QColor text = status.palette().color(QPalette::WindowText);
    const QColor back = picture.pixelColor(1, 1);
    bool painted = false;
    for (int y = 0; y < picture.height() && !painted; ++y)
        for (int x = 0; x < picture.width() && !painted; ++x) painted = picture.pixelColor(x, y) == text;
    return QString("%1 %2, contrast %3").arg(text.name(), painted ? "painted" : "not painted",
                                             Contrast(text, back) >= 4.5 ? "enough" : "too low");
}

}  // namespace

class TestBankWindows : public QObject {
    Q_OBJECT
private slots:
    void deletionAsksAndRewritesTheBank();
    void deletionFollowsTheOtherWindows();
    void deletionWindowIsShownOnce();
    void deletionOnAFullDisk_data();
    void deletionOnAFullDisk();
    void saveConfirmationChoosesTheBank();
    void bankManager_data();
    void bankManager();
    void newBankOnAFullDisk_data();
    void newBankOnAFullDisk();
    void categoryEditor();
    void categoryEditorOnAFullDisk_data();
    void categoryEditorOnAFullDisk();
    void bankManagerOnAFullDisk_data();
    void bankManagerOnAFullDisk();
    void categoryListAndItsPrint();
    void categoryListPrintNamesItsFile_data();
    void categoryListPrintNamesItsFile();
};

// The delete command with its window shown brings that window forward; once
// the window is closed, even before it is gone, the command shows a new one.
void TestBankWindows::deletionWindowIsShownOnce() {
    BankWindowFixture w;
    FillLibrary(w);
    QAction* command = w.f.form->Menu("mnuDelDrill");
    const auto shown = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->isVisible() && top->objectName() == "DeleteDrillForm";
        return count;
    };
    command->trigger();
    QApplication::processEvents();
    QPointer<DeleteDrillForm> first = LoadedDeleteDrillForm();
    QVERIFY(first && first->isVisible());
    command->trigger();
    QApplication::processEvents();
    QCOMPARE(LoadedDeleteDrillForm(), first.data());
    QCOMPARE(shown(), 1);
    first->close();
    QVERIFY(first && !first->isVisible());  // closed, its deletion still to come
    command->trigger();
    QApplication::processEvents();
    QVERIFY(LoadedDeleteDrillForm() && LoadedDeleteDrillForm() != first.data());
    QCOMPARE(shown(), 1);
    LoadedDeleteDrillForm()->close();
}

void TestBankWindows::deletionAsksAndRewritesTheBank() {
    BankWindowFixture w;
    FillLibrary(w);
    ShowDeleteDrillForm();
    QApplication::processEvents();
    DeleteDrillForm* d = LoadedDeleteDrillForm();
    QVERIFY(d);
    QCOMPARE(int(gBankFormsOpen.DeleteDrill), -1);
    QCOMPARE(d->windowTitle(), QString("EFFACER exercice"));
    QCOMPARE((QStringList{d->Cat1But->text(), d->Cat2But->text()}),
             (QStringList{QString::fromUtf8("Catégorie #1"), QString::fromUtf8("Catégorie #2")}));
    QCOMPARE(Rows(d->ListAll).size(), 4);
    QCOMPARE(d->ListAll->item(0)->text(), PadTo("Passes", 30) + PadTo("Une touche", 30) + PadTo("Losange", 100) + "4");
    QCOMPARE(SelectedRow(d->ListAll), 0);  // the first row is chosen
    ShootWindow(d, "delete_drill_form");
    QVERIFY(d->Delete->isEnabled());
    // Cancel: nothing deleted, the list rebuilt.
    d->ListAll->setCurrentRow(1);  // Triangle
    ScriptAnswer(vbCancel);
    d->Delete->click();
    QCOMPARE(DialogsShown().last().title, QString("EFFACER - Confirmer"));
    QCOMPARE(MessagesShown().last(), QString::fromUtf8("Êtes-vous certain de vouloir EFFACER cet exercice ?\r\r"
                                                       " Catégorie #1 :   Passes\r Catégorie #2 :   Une touche\r"
                                                       "            Titre  :   Triangle"));
    QCOMPARE(DialogsShown().last().style, int(vbExclamation | vbOKCancel));
    QCOMPARE(gBanks[1][kBankDrillCount], QString(" 4"));
    QVERIFY(QFile::exists(BankFolderPath(1) + "/PFDR3.tth"));
    // OK: the file goes, the rows after it move up, the main window shows the new count.
    d->ListAll->setCurrentRow(1);
    ScriptAnswer(vbOK);
    d->Delete->click();
    QVERIFY(!QFile::exists(BankFolderPath(1) + "/PFDR3.tth"));
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(DrillCountShown(w), QString("3"));
    QCOMPARE(Rows(d->ListAll).size(), 3);
    QCOMPARE(SelectedItem(d->ListAll)->text().mid(60, 100).trimmed(), QString::fromUtf8("Arrêts en T"));
    BankIndex index;
    ReadBankIndex(1, index);
    QCOMPARE(int(index.rows.size()) - 1, 3);
    QCOMPARE(index.rows[3][kIndexTitle], QString("Losange"));
    // Sorting by title keeps the chosen drill chosen.
    d->Titlebut->click();
    QCOMPARE(StoredPref("DelLastSortedBy"), QString("3"));
    QCOMPARE(SelectedItem(d->ListAll)->text().mid(60, 100).trimmed(), QString::fromUtf8("Arrêts en T"));
    QCOMPARE(DrillNumberOfRow(d->ListAll->item(2)->text()), 3);
    // A drill collection lists its drills and deletes nothing.
    gBanks[2][kBankCollectionNo] = "5";
    d->DatabaseName->setCurrentIndex(d->DatabaseName->findText("Autre"));
    d->DatabaseName_Click();
    QCOMPARE(int(d->BankShown()), 2);
    QCOMPARE(d->Label1->text(), QString("Vous ne pouvez modifier le contenu d'une collection d'exercices."));
    QVERIFY(!d->Delete->isEnabled());
    d->Annuler->click();
    QApplication::processEvents();
    QCOMPARE(int(gBankFormsOpen.DeleteDrill), 0);
}

void TestBankWindows::deletionOnAFullDisk_data() {
    QTest::addColumn<QString>("failing");  // the catalogue that cannot be written
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("told");
    QTest::newRow("the bank's catalogue, no room") << "PFDB1Fld/PFDBInfo.tth" << int(WriteFault::NoSpace)
                                                  << "61 Disk full: ";
    QTest::newRow("the all-banks catalogue, no room") << "DrillDB/PFDBAll.tth" << int(WriteFault::NoSpace)
                                                     << "61 Disk full: ";
    QTest::newRow("the all-banks catalogue, no right") << "DrillDB/PFDBAll.tth" << int(WriteFault::NoAccess)
                                                      << "70 Permission denied: ";
}

// A drill deleted by its window's button while a catalogue cannot be written:
// the window says the drill could not be deleted, never by the error report;
// the drill stays listed and its file stays, and the library read again as
// the next start reads it lists every drill as before.
void TestBankWindows::deletionOnAFullDisk() {
    QFETCH(QString, failing);
    QFETCH(int, fault);
    QFETCH(QString, told);
    BankWindowFixture w;
    ErrorReportCatcher errors;
    FillLibrary(w);
    ShowDeleteDrillForm();
    QApplication::processEvents();
    DeleteDrillForm* d = LoadedDeleteDrillForm();
    QVERIFY(d);
    const QStringList rowsBefore = Rows(d->ListAll);
    ClickRow(d->ListAll, 1);  // Triangle
    SetWriteFaults([failing, fault](WriteKind, const QString& path) {
        return path.endsWith("/" + failing) ? WriteFault(fault) : WriteFault::None;
    });
    ClearDialogsShown();
    ScriptAnswer(vbOK);
    ClickAt(d->Delete);
    SetWriteFaults(nullptr);
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
    QCOMPARE(MessagesShown().size(), 2);  // the confirmation, then why nothing was deleted
    const QString said = MessagesShown()[1];
    QVERIFY2(said.startsWith(QString::fromUtf8("L'exercice n'a pu être effacé (") + told) &&
                 said.endsWith(failing + QString::fromUtf8("). Rien n'a été changé.")),
             qPrintable(said));
    QCOMPARE(Rows(d->ListAll), rowsBefore);
    QCOMPARE(DrillCountShown(w), QString("4"));
    QVERIFY(QFile::exists(BankFolderPath(1) + "/PFDR3.tth"));
    // As the next start reads the library: the four drills, each once.
    CreateBankTables();
    GetDbAllInfo();
    BankIndex index;
    QCOMPARE(ReadBankIndex(1, index), QString());
    QStringList titles;
    for (int k = 1; k <= ReadNumber(gBanks[1][kBankDrillCount]); ++k) titles << index.rows[size_t(k)][kIndexTitle].trimmed();
    titles.sort();
    QCOMPARE(titles, (QStringList{QString::fromUtf8("Arrêts en T"), "Huit", "Losange", "Triangle"}));
    d->Annuler->click();
}

void TestBankWindows::deletionFollowsTheOtherWindows() {
    BankWindowFixture w(2);
    FillLibrary(w);
    ShowDeleteDrillForm();
    QApplication::processEvents();
    DeleteDrillForm* d = LoadedDeleteDrillForm();
    QCOMPARE(d->Annuler->text(), QString("Done"));
    d->ListAll->setCurrentRow(2);
    // A drill saved in the bank shown: the list follows and keeps the chosen drill.
    w.Save("Gardiens", "Angles", "Poteau");
    QCOMPARE(Rows(d->ListAll).size(), 5);
    QCOMPARE(SelectedItem(d->ListAll)->text().mid(60, 100).trimmed(), QString::fromUtf8("Arrêts en T"));
    // A notice for another bank changes nothing.
    d->ListAll->setCurrentRow(0);
    SendBankNotice(DbMessageBankChanged, 2);
    QCOMPARE(SelectedRow(d->ListAll), 0);
    // The bank shown is deleted by the manager: the window shows bank 1... which is it.
    d->DatabaseName->setCurrentIndex(d->DatabaseName->findText("Autre"));
    d->DatabaseName_Click();
    QCOMPARE(int(d->BankShown()), 2);
    DeleteBank(2);
    SendBankNotice(DbMessageBankDeleted, 2, BankWindow::DBChange);
    QCOMPARE(int(d->BankShown()), 1);
    QCOMPARE(d->DatabaseName->count(), 1);
    QCOMPARE(Rows(d->ListAll).size(), 5);
    QCOMPARE(int(gMainBank), 1);
    QCOMPARE(static_cast<QComboBox*>(w.f.form->Ctl("DatabaseName"))->count(), 1);
}

void TestBankWindows::saveConfirmationChoosesTheBank() {
    BankWindowFixture w;
    FillLibrary(w);
    gBanks[2][kBankCollectionNo] = "8";
    CreateBank("Trois");
    UpdateDBCombo();
    // A drill of a new category #1 on the sheet, saved with the toolbar's Save.
    auto type = [](int row, const QString& text) {
        gFieldStrs[31][row][kFieldText] = text;
        TheSheetRecord().tbText[row].text = text;
    };
    type(kRowCategory1, "Gardiens");
    type(kRowCategory2, "Angles");
    type(kRowTitle, "Poteau");
    gFieldInts[31][0][1] = 1;
    QStringList seen;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<DrillSaveConfForm&>(window);
        seen << c.windowTitle() << c.Text1[1]->text() << c.Label2->text();
        seen << (c.NewCatLabel[1]->isVisible() ? "mark 1" : "") << (c.NewCatLabel[2]->isVisible() ? "mark 2" : "");
        ShootWindow(&c, "drill_save_conf");
        // A drill collection cannot receive it.
        c.DatabaseName->setCurrentIndex(c.DatabaseName->findText("Autre"));
        c.DatabaseName_Click();
        seen << c.Label2->text() << (c.Command1->isEnabled() ? "enabled" : "disabled");
        seen << (c.NewCatLabel[1]->isVisible() ? "mark 1" : "no mark");
        // Another ordinary bank: Save again.
        c.DatabaseName->setCurrentIndex(c.DatabaseName->findText("Trois"));
        c.DatabaseName_Click();
        seen << (c.Command1->isEnabled() ? "enabled" : "disabled") << QString::number(gCurrentBank);
        c.Command1->click();
    });
    w.f.form->ToolBarClick(4);
    QCOMPARE(seen, QStringList({"Enregistrer un exercice", "Gardiens", "Enregistrer cet exercice ?", "mark 1",
                                "mark 2", "Vous ne pouvez modifier le contenu d'une collection d'exercices.",
                                "disabled", "no mark", "enabled", "3"}));
    // Saved into the bank chosen; the main window's bank is current again.
    BankIndex index;
    ReadBankIndex(3, index);
    QCOMPARE(int(index.rows.size()) - 1, 1);
    QCOMPARE(index.rows[1][kIndexTitle], QString("Poteau"));
    QCOMPARE(int(gCurrentBank), 1);
    QCOMPARE(int(gSlotModified[31]), 0);
    // The same drill again, in English: it exists in that bank.
    gLanguage = 2;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<DrillSaveConfForm&>(window);
        c.DatabaseName->setCurrentIndex(c.DatabaseName->findText("Trois"));
        c.DatabaseName_Click();
        seen = {c.windowTitle(), c.Label2->text(), c.Command1->text(), StatusLook(*c.Label2)};
        ShootWindow(&c, "drill_save_conf_overwrite");
        c.Command2->click();
    });
    type(kRowTitle, " POTEAU");
    w.f.form->ToolBarClick(4);
    // The question in the yellow of its own (238, 208, 2), on a band it reads on.
    QCOMPARE(seen, QStringList({"Save a Drill", "This drill already exists. Do you want to overwrite it ?", "Save",
                                "#eed002 painted, contrast enough"}));
}

void TestBankWindows::bankManager_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("French") << 1
        << QStringList{"Banques d'exercices", "Nom de la nouvelle banque d'exercices", "Banque d'exercices...",
                       "Ce nom de banque d'exercices existe déjà.", "Nouveau nom de la banque d'exercices",
                       "Renommer banque d'exercices...", "Banque d'exercices à supprimer:  Gardiens",
                       "\rÊtes-vous certain de vouloir supprimer cette banque d'exercices?",
                       "Ceci est votre dernière banque d'exercices, elle ne peut être effacée.",
                       "Nombre total d'exercices = 4",
                       "Vous devez avoir au moins 2 banques d'exercice pour transférer des exercices entre les banques!"};
    QTest::newRow("English") << 2
        << QStringList{"Drill banks", "Enter name for new drill bank", "Drill banks...",
                       "This drill bank name already exists.", "Enter new name for drill bank", "Rename drill bank...",
                       "Drill bank to Delete:  Gardiens", "\rAre you sure you want to delete this drill bank?",
                       "This is your last Drill bank, it cannot be deleted.", "Total number of drills = 4",
                       "You must have at least 2 drill banks before you can transfer drills between banks!"};
}

void TestBankWindows::bankManager() {
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    BankWindowFixture w{int16_t(language)};
    FillLibrary(w);
    DeleteBank(2);
    UpdateDBCombo();
    ClearDialogsShown();
    QStringList rows;
    QString total;
    bool transferAsked = true;
    ScriptWindow([&](QDialog& window) {
        DBChange& m = *Manager(window);
        QCOMPARE(m.windowTitle(), texts[0]);
        QCOMPARE(int(gBankFormsOpen.DBChange), -1);
        // Create: a name another bank has in other letters is refused, then one is accepted.
        ScriptAnswer(QString("BANQUE 1"));
        ScriptAnswer(int(vbOK));
        ScriptAnswer(QString("Gardiens"));
        m.CreateNew->click();
        // Rename the new bank to the first one's name: refused; Cancel keeps its name.
        m.List1->setCurrentRow(m.List1->findItems("Gardiens", Qt::MatchStartsWith).isEmpty()
                                   ? 0
                                   : m.List1->row(m.List1->findItems("Gardiens", Qt::MatchStartsWith)[0]));
        ScriptAnswer(QString("banque 1"));
        ScriptAnswer(int(vbCancel));
        m.Rename->click();
        rows = Rows(m.List1);
        ShootWindow(&m, QString("db_change_%1").arg(language));
        // Delete it, after its confirmation.
        m.List1->setCurrentRow(m.List1->row(m.List1->findItems("Gardiens", Qt::MatchStartsWith)[0]));
        ScriptAnswer(int(vbOK));
        m.Delete->click();
        // The last ordinary bank stays.
        m.List1->setCurrentRow(0);
        m.Delete->click();
        total = m.TotalLabel->text();
        // Transfer needs two banks; Done closes.
        m.Command1->click();
        m.Done->click();
    });
    transferAsked = ShowDBChange();
    const QList<ShownDialog>& shown = DialogsShown();
    auto find = [&](const QString& text) {
        for (const ShownDialog& d : shown)
            if (d.text == text || d.title == text) return true;
        return false;
    };
    for (int k = 1; k < texts.size(); ++k)
        if (k != 9) QVERIFY2(find(texts[k]), qPrintable(texts[k]));
    QCOMPARE(total, texts[9]);
    QCOMPARE(rows, QStringList({PadTo("Banque 1", 30) + " 4" + QString(50, ' ') + " 1",
                                PadTo("Gardiens", 30) + " 0" + QString(50, ' ') + " 2"}));
    QVERIFY(!transferAsked);
    QCOMPARE(int(gBankFormsOpen.DBChange), 0);
    // The bank made took the deleted row, a new folder, and is gone again with it.
    QVERIFY(BankName(2).isEmpty());
    QVERIFY(!QFileInfo::exists(DrillDBFolder() + "/PFDB3Fld"));
    QCOMPARE(static_cast<QComboBox*>(w.f.form->Ctl("DatabaseName"))->count(), 1);
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(int(gLastDBNum), 3);
    QVERIFY(BankName(2).isEmpty());
}

namespace {

// Every file and folder below the folder, with the files' sizes.
QMap<QString, qint64> FilesIn(const QString& folder) {
    QMap<QString, qint64> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName() != ".filler") files[it.filePath()] = it.fileInfo().isDir() ? -1 : it.fileInfo().size();
    }
    return files;
}

}  // namespace

void TestBankWindows::newBankOnAFullDisk_data() {
    QTest::addColumn<QString>("failing");  // the save that finds the disk full, or how full a small disk is
    QTest::addColumn<QString>("told");     // the file the message names
    QTest::newRow("the bank's catalogue cannot be saved") << "PFDBInfo.tth" << "PFDB3Fld/PFDBInfo.tth";
    QTest::newRow("the all-banks catalogue cannot be saved") << "PFDBAll.tth" << "DrillDB/PFDBAll.tth";
    QTest::newRow("a small disk filled up") << "no room" << "PFDB3Fld/PFDBInfo.tth";
    // The bank's catalogue is written, the all-banks catalogue is not.
    QTest::newRow("a small disk with room for one page") << "one page" << "DrillDB/PFDBAll.tth";
}

// A new bank on a full disk: the manager says so and nothing of the bank is
// left, neither its folder nor its catalogue; once there is room the same
// bank is made, under the same folder number.
void TestBankWindows::newBankOnAFullDisk() {
    QFETCH(QString, failing);
    QFETCH(QString, told);
    BankWindowFixture w;
    std::unique_ptr<SmallFileSystem> disk;
    if (failing == "no room" || failing == "one page") {
        disk = std::make_unique<SmallFileSystem>(DrillDBFolder());
        if (!disk->Mounted()) QSKIP("no small file system can be mounted here; the other rows stand in for it");
    }
    ErrorReportCatcher errors;
    FillLibrary(w);
    const QMap<QString, qint64> before = FilesIn(DrillDBFolder());
    const QByteArray catalogue = FileBytes(AllBanksCataloguePath());
    if (disk) disk->Fill(failing == "one page" ? 4096 : 0);
    else SetSaveFault([failing](const QString& target) { return target.endsWith("/" + failing) ? SaveFailure::NoSpace : SaveFailure::None; });
    ClearDialogsShown();
    QStringList rowsBefore, rowsAfter;
    ScriptWindow([&](QDialog& window) {
        DBChange& m = *Manager(window);
        rowsBefore = Rows(m.List1);
        ScriptAnswer(QString("Gardiens"));
        ClickAt(m.CreateNew);
        rowsAfter = Rows(m.List1);
        ClickAt(m.Done);
    });
    ShowDBChange();
    SetSaveFault(nullptr);
    QCOMPARE(MessagesShown().size(), 1);
    const QString said = MessagesShown()[0];
    QVERIFY2(said.startsWith(QString::fromUtf8("La banque d'exercices n'a pu être créée (61 Disk full: ")) &&
                 said.endsWith(told + QString::fromUtf8("). Rien n'a été changé.")),
             qPrintable(said));
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
    QCOMPARE(rowsAfter, rowsBefore);
    QCOMPARE(FilesIn(DrillDBFolder()), before);
    QCOMPARE(FileBytes(AllBanksCataloguePath()), catalogue);
    QCOMPARE(int(gDBCount), 2);
    QCOMPARE(int(gLastDBNum), 2);
    // Room again: the bank is made in the folder number nothing kept.
    if (disk) disk->Free();
    QString refusal;
    QCOMPARE(int(CreateBank("Gardiens", &refusal)), 3);
    QCOMPARE(gBanks[3][kBankFolder], QString("PFDB3Fld"));
    QVERIFY(QFileInfo::exists(DrillDBFolder() + "/PFDB3Fld/PFDBInfo.tth"));
}

void TestBankWindows::categoryEditor() {
    BankWindowFixture w;
    FillLibrary(w);
    // A special-section drill of a collection uses a category #2 of its own.
    w.UseMainBank(2);
    w.Save("Gardiens", "Angles", "Special");
    gBanks[2][kBankCollectionNo] = "4";
    gBanks[2][kBankSpecialCount] = "1";
    gBanks[2][kBankDrillCount] = " 0";
    WriteDbAllInfo();
    w.UseMainBank(1);
    QStringList said;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<CategoryForm&>(window);
        QCOMPARE(c.List1->count(), 3);
        // A new category #1 whose name is taken in other letters: refused.
        ScriptAnswer(QString("PASSES"));
        c.NewCat1->click();
        // A new one, confirmed.
        ScriptAnswer(QString("Mise en jeu"));
        ScriptAnswer(int(vbOK));
        c.NewCat1->click();
        // Renaming a category #2: announced to the main window and the open drill-open window.
        c.List1->setCurrentRow(c.List1->row(c.List1->findItems("Passes", Qt::MatchExactly)[0]));
        c.List1_Click();
        c.List2->setCurrentRow(0);
        c.List2_Click();
        ScriptAnswer(QString("Deux touches"));
        ScriptAnswer(int(vbOK));
        c.RenameCat2->click();
        said << c.Text2->text();
        // Deleting a category #2 that drills use: refused with the count.
        c.DeleteCat2->click();
        // A category #2 only a collection's special-section drill uses: refused too.
        c.List1->setCurrentRow(c.List1->row(c.List1->findItems("Gardiens", Qt::MatchExactly)[0]));
        c.List1_Click();
        c.List2->setCurrentRow(0);
        c.List2_Click();
        c.DeleteCat2->click();
        // A category #1 with categories #2 left cannot go.
        c.DeleteCat1->click();
        said << QString::number(gCurrentBank);
        ShootWindow(&c, "category_form");
        c.Termine->click();
    });
    w.f.form->ToolBarClick(14);
    QCOMPARE(said, QStringList({"Deux touches", "1"}));
    const QStringList messages = MessagesShown();
    QVERIFY(messages.contains(QString::fromUtf8("Ce nom existe déjà comme catégorie #1. ")));
    QVERIFY(messages.contains(QString::fromUtf8("Il y a 2 exercices en banque enregistrés sous ces catégories. \r"
                                                "Vous devez effacer ou modifier tous les exercices sous ces catégories "
                                                "\ravant d'effacer cette catégorie")));
    QVERIFY(messages.contains(QString::fromUtf8("Il y a 1 exercices en banque enregistrés sous ces catégories. \r"
                                                "Vous devez effacer ou modifier tous les exercices sous ces catégories "
                                                "\ravant d'effacer cette catégorie")));
    QVERIFY(messages.contains(QString::fromUtf8(
        "Vous devez effacer toutes les catégories #2 qui se trouvent sous cette catégorie #1 avant de pouvoir "
        "l'effacer. ")));
    // Written once the editor closed; a fresh read has the changes.
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(gCategories[FindCategory1("Passes")][1], QString("Deux touches"));
    QVERIFY(FindCategory1("Mise en jeu") != 0);
    QVERIFY(FindCategory2(FindCategory1("Gardiens"), "Angles") != 0);
}

void TestBankWindows::categoryEditorOnAFullDisk_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("disk");  // "small disk": filled; "failed save": the catalogue's save fails
    QTest::addColumn<int>("language");
    for (const char* change : {"rename a category #1", "rename a category #2", "new category #2",
                               "delete a category #2", "new category #1"})
        QTest::addRow("%s, small disk", change) << change << "small disk" << 1;
    QTest::newRow("rename a category #2, failed save") << "rename a category #2" << "failed save" << 1;
    QTest::newRow("rename a category #1, failed save, English") << "rename a category #1" << "failed save" << 2;
}

// The category table as the editor lists it: each category #1 with its categories #2.
QStringList CategoryLists() {
    QStringList lists;
    for (int i = 1; i <= gCat1Count; ++i) {
        QStringList names{gCategories[i][0]};
        for (int j = 1; j <= kMaxCategories && gCategories[i][j] != kCategoryEnd; ++j)
            if (!gCategories[i][j].isEmpty()) names << gCategories[i][j];
        if (!names[0].isEmpty()) lists << names.join(" / ");
    }
    return lists;
}

// A change made in the category editor on a full disk: when the editor closes
// the catalogue cannot be written, and the editor says so; the table is as it
// was, in the program and at the next start. With room the same change is kept.
void TestBankWindows::categoryEditorOnAFullDisk() {
    QFETCH(QString, change);
    QFETCH(QString, disk);
    QFETCH(int, language);
    BankWindowFixture w{int16_t(language)};
    FillLibrary(w);
    AddCategory2(FindCategory1("Passes"), "Sans exercice");
    WriteDbAllInfo();
    ErrorReportCatcher errors;
    std::unique_ptr<SmallFileSystem> small;
    if (disk == "small disk") {
        small = OntoSmallFileSystem(ProgramFolder());
        if (!small) QSKIP("no small file system can be mounted here; the failed save stands in for it");
    }
    const QStringList table = CategoryLists();
    const QByteArray catalogue = FileBytes(AllBanksCataloguePath());
    const auto edit = [&] {
        ScriptWindow([&](QDialog& window) {
            auto& c = static_cast<CategoryForm&>(window);
            ClickRow(c.List1, c.List1->row(c.List1->findItems("Passes", Qt::MatchExactly)[0]));
            if (change.contains("#2") && !change.startsWith("new"))
                ClickRow(c.List2, c.List2->row(c.List2->findItems("Sans exercice", Qt::MatchExactly)[0]));
            if (change.startsWith("rename")) {
                ScriptAnswer(QString("Relais"));
                ScriptAnswer(int(vbOK));
                ClickAt(change.contains("#1") ? c.RenameCat1 : c.RenameCat2);
            } else if (change.startsWith("new")) {
                ScriptAnswer(QString("Relais"));
                ScriptAnswer(int(vbOK));
                ClickAt(change.contains("#1") ? c.NewCat1 : c.NewCat2);
            } else {
                ClickAt(c.DeleteCat2);
            }
            ClickAt(c.Termine);
        });
        w.f.form->ToolBarClick(14);
        QCOMPARE(PendingScriptWindows(), 0);
    };
    if (small) small->Fill();
    else SetSaveFault([](const QString& target) { return target.endsWith("/PFDBAll.tth") ? SaveFailure::NoSpace : SaveFailure::None; });
    ClearDialogsShown();
    edit();
    SetSaveFault(nullptr);
    QCOMPARE(errors.Descriptions(), QStringList());
    QCOMPARE(MessagesShown().size(), change.startsWith("delete") ? 1 : 2);  // a change asks first
    QVERIFY2(MessagesShown().last().startsWith(
                 (language == 1 ? QString::fromUtf8("Les changements faits aux catégories n'ont pu être enregistrés "
                                                    "(61 Disk full: ")
                                : QString("The changes made to the categories could not be saved (61 Disk full: ")) +
                 AllBanksCataloguePath()),
             qPrintable(MessagesShown().last()));
    QCOMPARE(CategoryLists(), table);
    QCOMPARE(FileBytes(AllBanksCataloguePath()), catalogue);
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(CategoryLists(), table);
    // With room, the same change is there at the next read.
    if (small) small->Free();
    w.UseMainBank(1);
    ClearDialogsShown();
    edit();
    QCOMPARE(MessagesShown().size(), change.startsWith("delete") ? 0 : 1);
    const QStringList changed = CategoryLists();
    QVERIFY(changed != table);
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(CategoryLists(), changed);
}

void TestBankWindows::bankManagerOnAFullDisk_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("disk");
    QTest::newRow("rename, small disk") << "rename" << "small disk";
    QTest::newRow("delete, small disk") << "delete" << "small disk";
    QTest::newRow("rename, failed save") << "rename" << "failed save";
    QTest::newRow("delete, failed save") << "delete" << "failed save";
}

// A bank renamed or deleted in the bank manager on a full disk: the manager
// says so, and the banks are as they were, on disk and in its list.
void TestBankWindows::bankManagerOnAFullDisk() {
    QFETCH(QString, change);
    QFETCH(QString, disk);
    BankWindowFixture w;
    FillLibrary(w);
    ErrorReportCatcher errors;
    std::unique_ptr<SmallFileSystem> small;
    if (disk == "small disk") {
        small = OntoSmallFileSystem(ProgramFolder());
        if (!small) QSKIP("no small file system can be mounted here; the failed save stands in for it");
    }
    const QMap<QString, qint64> before = FilesIn(DrillDBFolder());
    if (small) small->Fill();
    else SetSaveFault([](const QString& target) { return target.endsWith("/PFDBAll.tth") ? SaveFailure::NoSpace : SaveFailure::None; });
    ClearDialogsShown();
    QStringList rowsBefore, rowsAfter;
    ScriptWindow([&](QDialog& window) {
        DBChange& m = *Manager(window);
        rowsBefore = Rows(m.List1);
        ClickRow(m.List1, m.List1->row(m.List1->findItems("Autre", Qt::MatchStartsWith)[0]));
        ScriptAnswer(change == "rename" ? QVariant(QString("Gardiens")) : QVariant(int(vbOK)));
        ClickAt(change == "rename" ? m.Rename : m.Delete);
        rowsAfter = Rows(m.List1);
        ClickAt(m.Done);
    });
    ShowDBChange();
    SetSaveFault(nullptr);
    QCOMPARE(errors.Descriptions(), QStringList());
    const QString what = change == "rename" ? QString::fromUtf8("La banque d'exercices n'a pu être renommée")
                                            : QString::fromUtf8("La banque d'exercices n'a pu être supprimée");
    QCOMPARE(MessagesShown().size(), change == "rename" ? 1 : 2);  // a deletion asks first
    QVERIFY2(MessagesShown().last().startsWith(what + " (61 Disk full: " + AllBanksCataloguePath()) &&
                 MessagesShown().last().endsWith(QString::fromUtf8("). Rien n'a été changé.")),
             qPrintable(MessagesShown().last()));
    QCOMPARE(rowsAfter, rowsBefore);
    QCOMPARE(FilesIn(DrillDBFolder()), before);
    QCOMPARE(BankNames(), QStringList({"Banque 1", "Autre"}));
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(BankNames(), QStringList({"Banque 1", "Autre"}));
}

void TestBankWindows::categoryListAndItsPrint() {
    BankWindowFixture w;
    FillLibrary(w);
    gCategories[1][0].clear();  // category #1 number 1 emptied: an empty line before the first group
    AddCategory2(2, "Sans exercice");
    QCOMPARE(CategoryListText(), QString::fromUtf8("Liste des catégories:\r\n\r\n"
                                                   "\r\nPasses\r\n       Une touche   = (2)\r\n"
                                                   "       Sans exercice   = (0)\r\n"));
    gLanguage = 2;
    SetTestPrinters(QList<Printer>{});  // no printer set up: the list goes into a PDF file
    gNewPrinterName.clear();
    gLastUsedExpDir = w.f.stores.root();
    QString text;
    ScriptWindow([&](QDialog& window) {
        auto& l = static_cast<ListPrint&>(window);
        text = l.Text_Box->toPlainText();
        // Font sizes come back as whole points, halves to the even neighbour.
        QFont chosen("Courier New");
        for (const auto& [asked, kept] : {std::pair{10.5, 10}, {11.5, 12}}) {
            chosen.setPointSizeF(asked);
            ScriptAnswer(chosen);
            l.FontBut->click();
            QCOMPARE(l.PrintFont().pointSize(), kept);
        }
        ScriptAnswer(QVariant());  // a cancelled dialog changes nothing
        l.FontBut->click();
        QCOMPARE(l.PrintFont().pointSize(), 12);
        l.Text_Box->appendPlainText("Typed before printing");
        ShootWindow(&l, "list_print");
        ScriptAnswer(int(vbOK));
        ScriptAnswer(int(vbOK));
        l.PrintItBut->click();
        l.CloseBut->click();
    });
    ShowListPrint();
    SetTestPrinters(std::nullopt);
    QVERIFY(text.startsWith("List of categories:\n\n\nPasses\n       Une touche   = (2)"));
    QVERIFY(MessagesShown().contains("Print list on : " + QDir::toNativeSeparators(w.f.stores.root() + "/List of categories.pdf")));
    QVERIFY(MessagesShown().last().startsWith("No printer is installed: the list was saved in the file "));
    const QByteArray pdf = FileBytes(w.f.stores.root() + "/List of categories.pdf");
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(int(gCurrentBank), int(gMainBank));
}

void TestBankWindows::categoryListPrintNamesItsFile_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("file");
    QTest::newRow("French") << 1 << "Imprimer la liste sur : "
                            << QString::fromUtf8("Aucune imprimante n'est installée : la liste a été enregistrée dans le fichier ")
                            << QString::fromUtf8("Liste des catégories.pdf");
    QTest::newRow("English") << 2 << "Print list on : " << "No printer is installed: the list was saved in the file "
                             << "List of categories.pdf";
}

// No printer installed: the question names the file the list goes to, and
// the message after it the same file, in the export folder kept with its
// closing slash.
void TestBankWindows::categoryListPrintNamesItsFile() {
    QFETCH(int, language);
    QFETCH(QString, question);
    QFETCH(QString, told);
    QFETCH(QString, file);
    BankWindowFixture w;
    FillLibrary(w);
    gLanguage = int16_t(language);
    SetTestPrinters(QList<Printer>{});
    gNewPrinterName.clear();
    gLastUsedExpDir = w.f.stores.root() + "/Puckforge Export/";
    const QString pdf = w.f.stores.root() + "/Puckforge Export/" + file;
    ScriptWindow([&](QDialog& window) {
        auto& l = static_cast<ListPrint&>(window);
        ScriptAnswer(int(vbOK));
        ScriptAnswer(int(vbOK));
        ClickAt(l.PrintItBut);
        ClickAt(l.CloseBut);
    });
    ShowListPrint();
    SetTestPrinters(std::nullopt);
    const QStringList messages = MessagesShown();
    QVERIFY(messages.size() >= 2);
    QCOMPARE(messages[messages.size() - 2], question + QDir::toNativeSeparators(pdf));
    QCOMPARE(messages.last(), told + QDir::toNativeSeparators(pdf));
    QVERIFY(FileBytes(pdf).startsWith("%PDF"));
}

QTEST_MAIN(TestBankWindows)
#include "test_bank_windows.moc"
