// The drill collection composer on the real main window, driven by clicks and
// typing where they land: its texts in both languages, drills added one by
// one and all at once from two banks, reordered and removed, special sections
// loaded and chosen, the refusals of a name, a number and a composition, and
// the collection exchange file it has written at the end.
#include "bank_window_fixture.h"
#include "banks/create_package_form.h"
#include "banks/delete_drill_form.h"
#include "banks/drill_list_rows.h"
#include "exchange/drill_export.h"
#include "exchange/exchange_archive.h"
#include "platform/folders.h"
#include "exchange/exchange_header.h"
#include "exchange/import_form.h"
#include "exchange/import_review.h"
#include "platform/zip_archive.h"
#include "model/container_password.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "startup/startup.h"
#include "small_file_system.h"
#include "window_clicks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace pf;
using namespace pf::test;

namespace {

struct Library : BankWindowFixture {
    explicit Library(int16_t language = 1) : BankWindowFixture(language) {
        SetPracticeWaits(false);
        gPaths.DocumentsDir = f.stores.root() + "/Documents";
        QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
        gLastUsedExpDir = gPaths.DocumentsDir + "/Puckforge Export/";
        Banks({"Banque 1", "Une banque au nom long 25"});
        Save("Patinage", "Virages", "Huit");
        Save("Passes", "Une touche", "Triangle", 2);
        Save("Passes", "Une touche", "Losange");
        UseMainBank(2);
        Save("Gardiens", "Angles", "Poteau");
        UseMainBank(1);
        gCurrentSlot = gWorkAreaSlot = 31;
    }
    ~Library() {
        SetPracticeWaits(true);
        gPaths.DocumentsDir.clear();
        gLastUsedExpDir.clear();
    }
};

QString TitleOf(const QString& chosenRow) { return chosenRow.mid(80, 100).trimmed(); }

void Type(QLineEdit* box, const QString& text) {
    ClickAt(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The header and the entry names of a container, read as any reader of the program does.
QString HeaderOf(const QString& path) {
    QString header;
    ReadExchangeHeader(path, header);
    return header;
}

QStringList EntryNames(const QString& path) {
    ZipArchive zip;
    OpenContainer(zip, path);
    QStringList names;
    for (int i = 0; i < zip.NumEntries(); ++i) names << zip.GetEntryByIndex(i).name;
    return names;
}

}  // namespace

class CreatePackageTest : public QObject {
    Q_OBJECT
private slots:
    void composesAndExportsACollection();
    void refusalsAndEnglishTexts();
    void composedCollectionComesBackAsABank();
    void aSecondDrillOfOneIdentityIsRefused_data();
    void aSecondDrillOfOneIdentityIsRefused();
    void aFullScratchFolderIsToldAsAFullDisk_data();
    void aFullScratchFolderIsToldAsAFullDisk();
};

void CreatePackageTest::composesAndExportsACollection() {
    Library w;
    QStringList seen;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<CreatePackage&>(window);
        QCOMPARE(int(gBankFormsOpen.ExportList), -1);
        seen << c.windowTitle() << c.CollectNum->text() << c.SpSelect->currentText() << c.DatabaseName->currentText();
        QCOMPARE(Rows(c.BankList), QStringList({PadTo("Passes", 30) + PadTo("Une touche", 30) + PadTo("Losange", 100) + "3",
                                                PadTo("Passes", 30) + PadTo("Une touche", 30) + PadTo("Triangle", 100) + "2",
                                                PadTo("Patinage", 30) + PadTo("Virages", 30) + PadTo("Huit", 100) + "1"}));
        QVERIFY(!c.AddDrill->isEnabled() && !c.RemoveDrill->isEnabled());
        // Special section 1 takes Huit: its row and its name shown, the drill no longer offered.
        ClickRow(c.BankList, 2);
        QVERIFY(c.PreviewDrill1->isVisible());
        ClickAt(c.LoadSpSect);
        QCOMPARE(c.SpSectDrill->text(), PadTo("Banque 1", 20) + PadTo("Patinage", 30) + PadTo("Virages", 30) +
                                            PadTo("Huit", 100) + "1");
        QCOMPARE(c.SpSectTitle->text(), PadTo("Huit", 50));
        QVERIFY(c.PreviewSpSect->isVisible());
        QCOMPARE(c.BankList->count(), 2);
        // Two drills added one after the other: the next row is chosen at once.
        ClickRow(c.BankList, 0);
        ClickAt(c.AddDrill);
        QCOMPARE(SelectedRow(c.BankList), 0);
        QVERIFY(c.AddDrill->isEnabled());
        ClickAt(c.AddDrill);
        QCOMPARE(c.BankList->count(), 0);
        QCOMPARE(c.ToExportNum->text(), QString("2"));
        // The other bank's drills, all at once; the bank column holds 19 characters of its name.
        ChooseInCombo(c.DatabaseName, "Une banque au nom long 25");
        QCOMPARE(c.BankList->count(), 1);
        ClickAt(c.AddAllDrills);
        QCOMPARE(c.ToExportNum->text(), QString("3"));
        QCOMPARE(c.ExportList->item(2)->text().left(20), QString("Une banque au nom l "));
        // Reordered: Poteau goes first.
        ClickRow(c.ExportList, 2);
        ClickAt(c.MoveUp);
        ClickAt(c.MoveUp);
        ClickAt(c.MoveUp);  // already first: nothing
        QCOMPARE(SelectedRow(c.ExportList), 0);
        QStringList titles;
        for (const QString& row : Rows(c.ExportList)) titles << TitleOf(row);
        seen << titles.join(",");
        // Removed and added again: Triangle comes back in its bank's list.
        ChooseInCombo(c.DatabaseName, "Banque 1");
        ClickRow(c.ExportList, 2);
        ClickAt(c.RemoveDrill);
        QCOMPARE(Rows(c.BankList).size(), 1);
        QCOMPARE(c.BankList->item(0)->text().mid(60, 100).trimmed(), QString("Triangle"));
        ClickRow(c.BankList, 0, Qt::LeftButton, true);
        // Section 2 stays empty; section 1 keeps its drill when chosen again.
        ChooseInCombo(c.SpSelect, QString::fromUtf8("Section spéciale #2"));
        QCOMPARE(c.SpSectDrill->text(), QString());
        QVERIFY(c.PreviewSpSect->isHidden());
        ChooseInCombo(c.SpSelect, QString::fromUtf8("Section spéciale #1"));
        QCOMPARE(TitleOf(c.SpSectDrill->text()), QString("Huit"));
        ShootWindow(&c, "composer_fr");
        Type(c.CollTitle, "  Camp d'automne ");
        Type(c.CollectNum, "42");
        ScriptAnswer(QString(gPaths.DocumentsDir + "/Puckforge Export/automne"));
        ClickAt(c.Export);
    });
    w.f.form->Menu("mnuCreatePack")->trigger();
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(seen, QStringList({QString::fromUtf8("Création de \"packages\""), "999",
                                QString::fromUtf8("Section spéciale #1"), "Banque 1", "Poteau,Losange,Triangle"}));
    QCOMPARE(int(gBankFormsOpen.ExportList), 0);
    // What was handed to the export: three ordinary drills in list order, then the section.
    QCOMPARE(gExportSelection.size(), size_t(5));
    QCOMPARE(int(gExportSelection[0][0]), 3);
    QCOMPARE(int(gExportSelection[0][1]), 1);
    const std::vector<std::array<int16_t, 2>> rows(gExportSelection.begin() + 1, gExportSelection.end());
    QCOMPARE(rows, (std::vector<std::array<int16_t, 2>>{{1, 2}, {3, 1}, {2, 1}, {1, 1}}));
    // The collection exchange file itself, with the name and number typed (the
    // import of collections reads it as a bank).
    const QString file = gPaths.DocumentsDir + "/Puckforge Export/AUTOMNE.PFE";
    QVERIFY(QFile::exists(file));
    const QString header = HeaderOf(file);
    int16_t content = 0, count = 0, special = 0, number = 0;
    float version = 0;
    QString name, date;
    GetCollectFileInfo(header, content, version, count, special, name, number, date);
    QCOMPARE(int(content), 5);
    QCOMPARE(int(count), 3);
    QCOMPARE(int(special), 1);
    QCOMPARE(name, QString("Camp d'automne"));
    QCOMPARE(int(number), 42);
    QCOMPARE(EntryNames(file).size(), 5);
    QCOMPARE(int(gCurrentBank), int(gMainBank));
}

void CreatePackageTest::refusalsAndEnglishTexts() {
    Library w(2);
    QStringList seen;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<CreatePackage&>(window);
        seen << c.windowTitle() << c.CollTitleLabel->text() << c.SpSelect->itemText(9) << c.AddDrill->text()
             << c.Export->text() << c.Annuler->text() << c.PositionLabel->title();
        ShootWindow(&c, "composer_en");
        ClickAt(c.Export);  // no name
        Type(c.CollTitle, "   ");
        ClickAt(c.Export);  // only blanks
        Type(c.CollTitle, "Spring");
        Type(c.CollectNum, "");
        ClickAt(c.Export);  // no number
        for (const QString& number : {"4 2", "abc", "0", "40000"}) {
            Type(c.CollectNum, number);
            ClickAt(c.Export);
        }
        Type(c.CollectNum, "7");
        ClickAt(c.Export);  // nothing chosen
        ClickRow(c.BankList, 0);
        ClickAt(c.LoadSpSect);
        ClickAt(c.Export);  // a special section alone
        QVERIFY(c.isVisible());
        QTest::keyClick(c.ExportList, Qt::Key_Escape);
    });
    w.f.form->Menu("mnuCreatePack")->trigger();
    QCOMPARE(seen, QStringList({"Drill package creation", "Drill collection name:", "Special section #10", "Add to list",
                                "Create file", "Cancel", "Position in list"}));
    const QString name = "You must enter a name for this drill collection.";
    const QString number = "The collection number must be a whole number from 1 to 32767.";
    QCOMPARE(MessagesShown(), QStringList({name, name, "You must enter a number for this drill collection.", number,
                                           number, number, number, "You haven't selected any drills to export.",
                                           "A drill collection must hold at least one ordinary drill besides its "
                                           "special sections."}));
    QCOMPARE(DialogsShown().last().title, QString("Export cancelled"));
    QCOMPARE(DialogsShown().last().style, int(vbInformation | vbOKOnly));
    // Cancelled: nothing handed over, no file asked for.
    QCOMPARE(int(gExportSelection[0][0]), 0);
    QCOMPARE(int(gBankFormsOpen.ExportList), 0);
    for (const ShownDialog& d : DialogsShown()) QVERIFY(d.kind != "Save");
}

void CreatePackageTest::composedCollectionComesBackAsABank() {
    Library w;
    SetFileKindLabels();
    const QString folder = gPaths.DocumentsDir + "/Puckforge Export";
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<CreatePackage&>(window);
        // Huit as the special section, the other two of this bank and Poteau of the other.
        ClickRow(c.BankList, int(Rows(c.BankList).indexOf(QRegularExpression(".*Huit .*"))));
        ClickAt(c.LoadSpSect);
        ClickAt(c.AddAllDrills);
        ChooseInCombo(c.DatabaseName, "Une banque au nom long 25");
        ClickRow(c.BankList, 0);
        ClickAt(c.AddDrill);
        QCOMPARE(c.ToExportNum->text(), QString("3"));
        Type(c.CollTitle, "Camp");
        Type(c.CollectNum, "42");
        ScriptAnswer(QString(folder + "/camp"));
        ClickAt(c.Export);
    });
    w.f.form->Menu("mnuCreatePack")->trigger();
    QVERIFY(QFile::exists(folder + "/CAMP.PFE"));
    ClearDialogsShown();
    // Imported back from the browser's row; the information page left by its Return label.
    gLastUsedImpDir = folder;
    ScriptWindow([](QDialog& dialog) {
        auto& b = static_cast<ImportForm&>(dialog);
        const int row = int(Rows(b.ImportList).indexOf(QRegularExpression("^CAMP .*")));
        QVERIFY2(row >= 0, qPrintable(Rows(b.ImportList).join("|")));
        QVERIFY(b.ImportList->item(row)->text().contains("Collection"));
        ClickRow(b.ImportList, row);
        ClickAt(b.Importer);
    });
    ScriptAnswer(int(vbOK));  // the question before the bank is made
    ScriptAnswer(int(vbOK));  // the notice of a first collection
    QStringList sections;
    QTimer page;
    QObject::connect(&page, &QTimer::timeout, [&] {
        if (!gCollectInfoShown || gImportAction != kImportWaiting) return;
        sections = Rows(w.f.form->Find<QListWidget>("CollectSpclList"));
        ClickAt(w.f.form->Ctl("ImpConflitText"));
    });
    page.start(5);
    w.f.form->ToolBarClick(9);
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(sections, QStringList{"Huit"});
    QCOMPARE(w.f.form->DatabaseName->currentText(), QString("*Camp*"));
    int16_t bank = 0;
    for (int b = 1; b <= gDBCount; ++b)
        if (BankName(b) == "*Camp*") bank = int16_t(b);
    QVERIFY(bank != 0);
    QVERIFY(IsDrillCollection(bank));
    QCOMPARE(ReadNumber(gBanks[bank][kBankCollectionNo]), 42.0);
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
    QStringList drills;
    for (int r = 1; r <= gDrillCount; ++r) drills << gDrillIndex[r][kIndexTitle];
    drills.sort();
    QCOMPARE(drills, QStringList({"Losange", "Poteau", "Triangle"}));
    QCOMPARE(gDrillIndex[gDrillCount + 1][kIndexTitle], QString("Huit"));
    // Read-only: the delete window on that bank says so and offers no deletion.
    w.f.form->Menu("mnuDelDrill")->trigger();
    DeleteDrillForm* deletion = LoadedDeleteDrillForm();
    QVERIFY(deletion);
    QCOMPARE(deletion->DatabaseName->currentText(), QString("*Camp*"));
    QCOMPARE(deletion->Label1->text(), QString("Vous ne pouvez modifier le contenu d'une collection d'exercices."));
    QVERIFY(!deletion->Delete->isEnabled());
    deletion->close();
}

// The other bank holds a drill of Triangle's identity, its names in other
// letters and its title between blanks: the composition takes one of the two,
// whichever way the second one comes.
void CreatePackageTest::aSecondDrillOfOneIdentityIsRefused_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("first");   // how Triangle of the first bank is taken
    QTest::addColumn<QString>("second");  // how the other bank's drill of its identity is then taken
    QTest::addColumn<QStringList>("ordinary");
    QTest::addColumn<QString>("section1");
    QTest::addColumn<QString>("section2");
    QTest::addColumn<bool>("refused");
    QTest::newRow("added twice") << 1 << "add" << "add" << QStringList{"Triangle"} << "" << "" << true;
    QTest::newRow("added, then a double click") << 1 << "add" << "double" << QStringList{"Triangle"} << "" << "" << true;
    QTest::newRow("added, then all added") << 1 << "add" << "all" << QStringList{"Triangle", "Poteau"} << "" << ""
                                           << true;
    QTest::newRow("added, then into a special section") << 1 << "add" << "special 2" << QStringList{"Triangle"} << ""
                                                        << "" << true;
    QTest::newRow("a special section, then added") << 1 << "special 1" << "add" << QStringList{} << "Triangle" << ""
                                                   << true;
    QTest::newRow("a special section, then another") << 1 << "special 1" << "special 2" << QStringList{}
                                                     << "Triangle" << "" << true;
    // The section that held it takes the other drill in its place.
    QTest::newRow("the same special section again") << 1 << "special 1" << "special 1" << QStringList{}
                                                    << "triangle" << "" << false;
    QTest::newRow("added twice, English") << 2 << "add" << "add" << QStringList{"Triangle"} << "" << "" << true;
}

namespace {

// Takes the drill titled `title` of the list shown the way named: "add",
// "double" (click), "all" (the whole list), "special <k>" (into section k).
void Take(CreatePackage& c, const QString& how, const QString& title) {
    const int row = int(Rows(c.BankList).indexOf(QRegularExpression(".* " + title + " .*")));
    if (how == "all") {
        ClickAt(c.AddAllDrills);
        return;
    }
    QVERIFY2(row >= 0, qPrintable(title));
    if (how == "double") {
        ClickRow(c.BankList, row, Qt::LeftButton, true);
        return;
    }
    if (how.startsWith("special")) ChooseInCombo(c.SpSelect, c.SpSelect->itemText(how.section(' ', 1).toInt() - 1));
    ClickRow(c.BankList, row);
    ClickAt(how == "add" ? c.AddDrill : c.LoadSpSect);
}

}  // namespace

void CreatePackageTest::aSecondDrillOfOneIdentityIsRefused() {
    QFETCH(int, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, ordinary);
    QFETCH(QString, section1);
    QFETCH(QString, section2);
    QFETCH(bool, refused);
    Library w{int16_t(language)};
    w.UseMainBank(2);
    w.Save("PASSES", "une touche", "  triangle ");
    w.UseMainBank(1);
    ClearDialogsShown();
    QStringList titles, offered;
    QString sections[3];
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<CreatePackage&>(window);
        Take(c, first, "Triangle");
        ChooseInCombo(c.DatabaseName, "Une banque au nom long 25");
        Take(c, second, "triangle");
        for (const QString& row : Rows(c.ExportList)) titles << TitleOf(row);
        for (const QString& row : Rows(c.BankList)) offered << row.mid(60, 100).trimmed();
        for (int k : {1, 2}) {
            ChooseInCombo(c.SpSelect, c.SpSelect->itemText(k - 1));
            sections[k] = TitleOf(c.SpSectDrill->text());
        }
        QTest::keyClick(c.ExportList, Qt::Key_Escape);
    });
    w.f.form->Menu("mnuCreatePack")->trigger();
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(titles, ordinary);
    QCOMPARE(sections[1], section1);
    QCOMPARE(sections[2], section2);
    const QString message =
        language == 1 ? QString::fromUtf8("La collection contient déjà un exercice de ces catégories et de ce titre : "
                                          "« Passes / Une touche / triangle ». Elle ne prend chaque exercice qu'une fois.")
                      : QString("The collection already holds a drill of these categories and this title: \"Passes / "
                                "Une touche / triangle\". It takes each drill once.");
    QCOMPARE(MessagesShown(), refused ? QStringList{message} : QStringList{});
    // The drill refused is still offered in its bank's list.
    QCOMPARE(offered.contains("triangle"), refused);
}

void CreatePackageTest::aFullScratchFolderIsToldAsAFullDisk_data() {
    QTest::addColumn<int>("freeBytes");
    for (const int freeBytes : {0, 40960, 61440}) QTest::addRow("%d bytes free", freeBytes) << freeBytes;
}

// The drills of a collection go through the scratch folder on their way out:
// with little room left there the export says the disk is full, once, never
// that a drill cannot be read (whose Cancel would end the program), and
// writes nothing; once there is room the same composition is written.
void CreatePackageTest::aFullScratchFolderIsToldAsAFullDisk() {
    QFETCH(int, freeBytes);
    Library w;
    ErrorReportCatcher errors;
    const QString file = gPaths.DocumentsDir + "/Puckforge Export/CAMP.PFE";
    const auto compose = [&] {
        ScriptWindow([&](QDialog& window) {
            auto& c = static_cast<CreatePackage&>(window);
            ClickAt(c.AddAllDrills);
            Type(c.CollTitle, "Camp");
            ScriptAnswer(QString(gPaths.DocumentsDir + "/Puckforge Export/camp"));
            ClickAt(c.Export);
        });
        w.f.form->Menu("mnuCreatePack")->trigger();
    };
    {
        SmallFileSystem scratch(ScratchFolder(), "2m");
        if (!scratch.Mounted()) QSKIP("no small file system can be mounted here");
        scratch.Fill(freeBytes);
        compose();
    }
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(MessagesShown(), QStringList{ExportDiskFullMessage(ScratchFolder() + "/PFDBEx")});
    QCOMPARE(errors.Descriptions(), QStringList());
    QVERIFY(!QFileInfo::exists(file));
    ClearDialogsShown();
    compose();
    QCOMPARE(MessagesShown(), QStringList());
    QVERIFY(QFileInfo::exists(file));
}

QTEST_MAIN(CreatePackageTest)
#include "test_create_package.moc"
