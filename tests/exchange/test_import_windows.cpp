// The import windows on the real main window, driven where a user's clicks and
// keys land: the import browser with its rows, sort buttons and refusals; the
// drill import options; the review of each drill with its conflict and
// sequence lines; the information page of a collection; and files handed over
// by a start or a second start.
#include "../banks/bank_window_fixture.h"
#include "exchange/drill_export.h"
#include "exchange/exchange_archive.h"
#include "exchange/import_files.h"
#include "exchange/import_form.h"
#include "exchange/import_options_form.h"
#include "exchange/import_review.h"
#include "edit_state_names.h"
#include "exchange_fixture.h"
#include "exchange_window_fixture.h"
#include "import_fixture.h"
#include "model/preference_store.h"
#include "practice/practice_header_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

using namespace pf;
using namespace pf::test;

namespace {

// The label is looked up at each call, so a step reads the text the window shows at that moment.
// The name must exist on the form, because callers use the result directly.
QLabel* Label(ExchangeWindows& w, const char* name) { return w.f.form->Find<QLabel>(name); }

// Scripts the answer to one options dialog, so it has to run before the call that opens the
// dialog, once for each dialog expected. The pointer to member lets the caller name the radio
// button before any dialog exists. Both arguments are captured by value, because the lambda runs
// after this function has returned.
void ChooseOption(QRadioButton* ImportDrill::*option, const QString& shot = QString()) {
    ScriptWindow([option, shot](QDialog& dialog) {
        auto& d = static_cast<ImportDrill&>(dialog);
        // The picture is taken with Option3 chosen. The caller's option is clicked after it, so
        // the import still runs with the one asked for.
        if (!shot.isEmpty()) {
            ClickAt(d.Option3);
            ShootWindow(&d, shot);
        }
        ClickAt(d.*option);
        ClickAt(d.Importer);
    });
}

// A row a language: French, English.
void LanguageRows() {
    // The column type has to be the very type the tests name in QFETCH, here int. The fixture
    // takes an int16_t in braces, which is why the tests cast the value.
    QTest::addColumn<int>("language");
    QTest::newRow("fr") << 1;
    QTest::newRow("en") << 2;
}

}  // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of the
// slot with the same name plus "_data". Each test builds its own ExchangeWindows and prepares its
// own files, so none relies on what another one left behind.
class ImportWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void browserListsSortsAndImports_data();
    void browserListsSortsAndImports();
    void browserDeletesNoProtectedFolder();
    void browserCentresTitlesByEvenRounding_data();
    void browserCentresTitlesByEvenRounding();
    void reviewShowsConflictsAndSequences_data();
    void reviewShowsConflictsAndSequences();
    void reviewPassesOverAnUnreadableDrill_data();
    void reviewPassesOverAnUnreadableDrill();
    void collectionPageShowsItsSpecialSections_data();
    void collectionPageShowsItsSpecialSections();
    void handedOverFilesAreImported();
    void refusedFileAtStartLeavesAUsableSheet();
};

void ImportWindowsTest::browserListsSortsAndImports_data() { LanguageRows(); }

// Takes one import through browser, options and review. The scripts are laid out first, then a
// single toolbar click runs them all, and the checks come last on what the scripts noted.
void ImportWindowsTest::browserListsSortsAndImports() {
    QFETCH(int, language);
    ExchangeWindows w{int16_t(language)};
    ExportedDrills(w, {{1, 2}, {2, 2}}, "deux");  // Poteau and Slalom of the other bank
    // Each pair is a row and its bank. Three drills repeated make a count of 10, which belongs
    // behind 2 as a number but would come before it as plain text.
    ExportedDrills(w, {{1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 1}}, "dix");
    WriteBytes(w.Out("abime.pfe"), "garbage");
    WriteBytes(w.Out("texte.vld"), TextDrillFile("3.1", {TextDrill{"A", "B", "C"}}));
    gLastUsedImpDir = gPaths.DocumentsDir + "/Puckforge Export";
    // The browser starts in order 1, by name: abime, DEUX, DIX, texte. It differs from the order
    // by count, so the click on the sort button must change the list.
    SaveOnePref("ImportListSortBy", 1);
    QStringList first, sorted;
    QString refusal;
    // Runs while the browser is open, inside the toolbar click below. Rows and refusal are copied
    // into the test's locals, because the form cannot be asked once that click has returned.
    ScriptWindow([&](QDialog& dialog) {
        auto& b = static_cast<ImportForm&>(dialog);
        first = Rows(b.ImportList);
        ShootWindow(&b, language == 1 ? "import_browser_fr" : "import_browser_en");
        ClickAt(b.SortBut[4]);  // by number of drills
        sorted = Rows(b.ImportList);
        // Sorting leaves no row to import, so the button stays off until a row is clicked.
        QVERIFY(!b.Importer->isEnabled());
        // The row is searched in the sorted list, since the click on the sort button has moved it.
        // The blank in the pattern matches the padding behind the name.
        ClickRow(b.ImportList, int(sorted.indexOf(QRegularExpression("^abime .*"))));
        ClickAt(b.Importer);
        // value(0) gives an empty string when no message came, so the comparison further down
        // fails instead of reading past the end of the list.
        refusal = MessagesShown().value(0);
        QVERIFY(b.isVisible());
        ClickRow(b.ImportList, int(sorted.indexOf(QRegularExpression("^DEUX .*"))));
        QVERIFY(b.Importer->isEnabled());
        // Return on the list stands for the import button here, so the keyboard way is covered as
        // well as the click.
        QTest::keyClick(b.ImportList, Qt::Key_Return);
    });
    ChooseOption(&ImportDrill::Option1);
    // Drill 1 skipped, drill 2 saved, then the end of the file: stop.
    QString secondCounter, secondTitle;
    bool saveDisabledAtEnd = false;
    // The driver takes the steps one after the other, each for a drill the review shows. Texts are
    // noted inside the steps, because the sheet has moved on by the time the checks run.
    ReviewDriver review({[&] {
                             ClickAt(w.f.form->Ctl("ImpSkip"));
                             return true;
                         },
                         [&] {
                             secondCounter = Label(w, "ImpExercNum")->text();
                             secondTitle = qobject_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"))->text();
                             ShootWindow(w.f.form.get(), language == 1 ? "import_review_fr" : "import_review_en");
                             ClickAt(w.f.form->Ctl("ImpSaveDrill"));
                             return true;
                         },
                         [&] {
                             saveDisabledAtEnd = !w.f.form->Ctl("ImpSaveDrill")->isEnabled();
                             ClickAt(w.f.form->Ctl("ImpStop"));
                             return true;
                         }});
    // Browser, options and review all run inside this call. It returns once the last step has
    // clicked stop, so everything scripted has to be in place before it.
    w.f.form->ToolBarClick(9);
    // All three steps must have run, otherwise the texts noted in them would be empty or stale.
    QCOMPARE(review.next, size_t(3));
    QCOMPARE(secondCounter, language == 1 ? QString("Exercice  2 de  2 :") : QString(" Drill   2 of  2 :"));
    QCOMPARE(secondTitle, QString("Slalom"));
    QVERIFY(saveDisabledAtEnd);
    QCOMPARE(first.size(), 4);
    // Name in 35 columns, date, kind, count, title; the row number far behind.
    const QString labels = language == 1 ? " Exercice " : "  Drills  ";
    // The count ends a field of seven columns, two blanks and five for the number: six blanks and
    // a 2. The exported file appears in capitals although it was named "deux".
    QVERIFY2(first[1].startsWith(QString("DEUX").leftJustified(35) + QDate::currentDate().toString("yyyy/MM/dd") + "  " +
                                 labels + "      2"),
             qPrintable(first[1]));
    // Row numbers start at 0 and abime holds that one, so DEUX carries 1.
    QCOMPARE(ImportRowNumber(first[1]), 1);
    const QString invalid = language == 1 ? "Non valide" : " Invalid  ";
    // A damaged file has no date to show. Ten blanks take its place, so the kind still begins in
    // the same column as in the other rows.
    QVERIFY2(first[0].startsWith(QString("abime").leftJustified(35) + QString(10, ' ') + "  " + invalid), qPrintable(first[0]));
    QVERIFY2(first[3].startsWith(QString("texte").leftJustified(35) + QDate::currentDate().toString("yyyy/MM/dd") + "  " +
                                 labels + "      1"),
             qPrintable(first[3]));
    // Numbers in order: 0 (the damaged file), 1 (the text export), 2, 10.
    QCOMPARE(sorted.size(), 4);
    QVERIFY(sorted[0].startsWith("abime "));
    QVERIFY(sorted[1].startsWith("texte "));
    QVERIFY(sorted[2].startsWith("DEUX "));
    QVERIFY(sorted[3].startsWith("DIX "));
    QCOMPARE(refusal, language == 1 ? QString::fromUtf8("Ce fichier n'est pas un fichier compatible à l'importation Puckforge")
                                    : QString("This file is not compatible."));
    // Slalom went into the main window's bank; the skipped Poteau did not.
    QCOMPARE(gEditState, c_ModeIdle);
    // GetDBDrillInfo fills gDrillIndex and gDrillCount for the bank, with rows counted from 1. The
    // titles are sorted before the comparison, so the place the new drill got in the bank does not
    // matter.
    gCurrentBank = 1;
    GetDBDrillInfo(1, 0);
    QStringList titles;
    for (int r = 1; r <= gDrillCount; ++r) titles << gDrillIndex[r][kIndexTitle];
    titles.sort();
    QCOMPARE(titles, QStringList({"Huit", "Losange", "Slalom", "Triangle"}));
    QString folder;
    GetOnePrefStr("LastUsedImpDir", folder, "");
    QCOMPARE(folder, gPaths.DocumentsDir + "/Puckforge Export");
    int16_t sort = 0;
    // The click on SortBut[4] must have replaced the 1 saved at the beginning. The default of 1
    // also differs from 4, so a preference that was not written would fail here.
    GetOnePref("ImportListSortBy", sort, 1);
    QCOMPARE(int(sort), 4);
}

// Tries the delete button on two folders in one visit to the browser: the documents folder, which
// is refused, and a folder below the export folder, which goes after a confirmation.
void ImportWindowsTest::browserDeletesNoProtectedFolder() {
    ExchangeWindows w;
    const QString sub = gPaths.DocumentsDir + "/Puckforge Export/vieux";
    QDir().mkpath(sub);
    WriteBytes(sub + "/a.pfe", "x");
    // A file of a foreign type lies beside the .pfe, so the count of 2 in the question shows that
    // it covers more than the files one can import.
    WriteBytes(sub + "/b.txt", "y");
    gLastUsedImpDir = gPaths.DocumentsDir;
    QStringList questions;
    ScriptWindow([&](QDialog& dialog) {
        auto& b = static_cast<ImportForm&>(dialog);
        // The documents folder is refused without a question.
        ClickAt(b.DelFolderBut);
        QVERIFY(QDir(gPaths.DocumentsDir).exists());
        b.SetFolder(sub);
        // The answer is queued before the click, because the question is asked while the click is
        // still being handled.
        ScriptAnswer(int(vbOK));
        ClickAt(b.DelFolderBut);
        questions = MessagesShown();
        // With its folder gone, the browser moves up to the parent.
        QCOMPARE(b.Folder(), gPaths.DocumentsDir + "/Puckforge Export");
        QTest::keyClick(&b, Qt::Key_Escape);
    });
    w.f.form->ToolBarClick(9);
    QCOMPARE(questions.size(), 2);
    QVERIFY(questions[0].contains(QString::fromUtf8("ne peut être effacé")));
    // The path is compared with the platform's own separators, as the question shows it.
    QVERIFY2(questions[1].endsWith(QDir::toNativeSeparators(sub) + "\rIl contient 2 fichier(s)."), qPrintable(questions[1]));
    QVERIFY(!QDir(sub).exists());
    // Leaving with Escape must not queue anything for import.
    QCOMPARE(int(gQueuedImport.kind), 0);
}

void ImportWindowsTest::browserCentresTitlesByEvenRounding_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("blanks");
    // (30 - 3) / 2 = 13.5 goes to 14 and (30 - 5) / 2 = 12.5 goes to 12. Rounding halves up would
    // give 14 and 13, cutting them off 13 and 12, so the two rows together admit only rounding to
    // the even number.
    QTest::newRow("odd: 13.5 gives 14") << "Zed" << 14;
    QTest::newRow("odd: 12.5 gives 12") << "Zedes" << 12;
    // The difference counts without its sign: 35 - 30 = 5, half of it 2.5, rounded to 2. An
    // overlong title thus still gets two blanks in front and is not cut.
    QTest::newRow("longer than 30, kept whole") << QString(35, 'x') << 2;
}

// A practice title stands centred in its 30 columns of the browser's rows,
// half the difference rounded with halves to the even number, whole.
void ImportWindowsTest::browserCentresTitlesByEvenRounding() {
    QFETCH(QString, title);
    QFETCH(int, blanks);
    ExchangeWindows w{2};
    // The header is a run of Name=value pairs, each closed by "@?@", and the title under test is
    // set in as the value of PractName. An empty result means the file was written.
    QCOMPARE(WriteContainerFile(w.Out("plan.pfe"), "Content=2@?@ExportVer=4@?@NumOf=1@?@PractName=" + title +
                                                       "@?@Date=2026/03/14@?@",
                                {}),
             QString());
    gLastUsedImpDir = gPaths.DocumentsDir + "/Puckforge Export";
    QStringList rows;
    ScriptWindow([&](QDialog& dialog) {
        auto& b = static_cast<ImportForm&>(dialog);
        rows = Rows(b.ImportList);
        QTest::keyClick(&b, Qt::Key_Escape);
    });
    w.f.form->ToolBarClick(9);
    QCOMPARE(rows.size(), 1);
    // Name, date, kind and count take the first 65 columns, a blank follows.
    const int titleColumn = 35 + 10 + 2 + 10 + 2 + 5 + 1;
    // Blanks and title are compared as one piece, so one blank too many fails just as one too few
    // does.
    QCOMPARE(rows[0].mid(titleColumn, blanks + title.size()), QString(blanks, ' ') + title);
    QCOMPARE(ImportRowNumber(rows[0]), 0);
}

void ImportWindowsTest::reviewShowsConflictsAndSequences_data() { LanguageRows(); }

// Imports a drill into the bank it came from, so the review starts with a conflict. The steps then
// turn to the second sequence and back, type a new title and save once the conflict line has
// cleared.
void ImportWindowsTest::reviewShowsConflictsAndSequences() {
    QFETCH(int, language);
    const bool fr = language == 1;
    ExchangeWindows w{int16_t(language)};
    const QString file = ExportedDrills(w, {{2, 1}}, "triangle");  // two sequences, in the bank already
    QStringList seen;
    auto* title = qobject_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"));
    const QString noConflict = fr ? "Pas de conflit " : "No conflict ";
    ReviewDriver review({[&] {
                             seen << Label(w, "ImpConflitText")->text() << Label(w, "ImpSeqLabel")->text();
                             ShootWindow(w.f.form.get(), fr ? "import_conflict_fr" : "import_conflict_en");
                             // The label is read in the next step and not here, which gives the
                             // review time to show the other sequence.
                             QTest::keyClick(static_cast<QSpinBox*>(w.f.form->Ctl("ImpSeqUpDown")), Qt::Key_Up);
                             return true;
                         },
                         [&] {
                             seen << Label(w, "ImpSeqLabel")->text();
                             QTest::keyClick(static_cast<QSpinBox*>(w.f.form->Ctl("ImpSeqUpDown")), Qt::Key_Down);
                             return true;
                         },
                         [&] {
                             // The title typed anew on the sheet.
                             ClickAt(title);
                             // Select all first, so the typed text replaces the old title instead
                             // of being added to it.
                             QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
                             QTest::keyClicks(title, "Nouveau");
                             return true;
                         },
                         [&] {
                             // False keeps the driver on this step until the conflict line has
                             // followed the new title. Saving sooner would happen while the
                             // conflict is still shown.
                             if (Label(w, "ImpConflitText")->text() != noConflict) return false;
                             seen << Label(w, "ImpConflitText")->text();
                             ClickAt(w.f.form->Ctl("ImpSaveDrill"));
                             return true;
                         },
                         [&] {
                             ClickAt(w.f.form->Ctl("ImpStop"));
                             return true;
                         }});
    // With a file queued the toolbar click goes straight to the options, so no script for the
    // browser is needed. The three fields have to be set before the click.
    gQueuedImport.pending = true;
    gQueuedImport.kind = 1;
    gQueuedImport.path = file;
    ChooseOption(&ImportDrill::Option1, fr ? "import_options_fr" : "import_options_en");
    w.f.form->ToolBarClick(9);
    QCOMPARE(seen.value(0), fr ? QString("Conflit avec exercice existant.") : QString("Conflict with existing Drill."));
    QCOMPARE(seen.value(1), fr ? QString::fromUtf8("Séquence 1 de 2") : QString("Sequence 1 of 2"));
    QCOMPARE(seen.value(2), fr ? QString::fromUtf8("Séquence 2 de 2") : QString("Sequence 2 of 2"));
    QCOMPARE(seen.value(3), fr ? QString("Pas de conflit ") : QString("No conflict "));
    // The drill was saved under the title typed on the sheet.
    gCurrentBank = 1;
    GetDBDrillInfo(1, 0);
    QStringList titles;
    for (int r = 1; r <= gDrillCount; ++r) titles << gDrillIndex[r][kIndexTitle];
    QVERIFY2(titles.contains("Nouveau"), qPrintable(titles.join("|")));
    QCOMPARE(gEditState, c_ModeIdle);
}

void ImportWindowsTest::reviewPassesOverAnUnreadableDrill_data() { LanguageRows(); }

// Each drill shown in turn, but the second's file does not read: the review
// goes from the first to the third, the user saves both, and the end of the
// import names the second as not imported.
void ImportWindowsTest::reviewPassesOverAnUnreadableDrill() {
    QFETCH(int, language);
    const bool fr = language == 1;
    ExchangeWindows w{int16_t(language)};
    // The good entries come from a real export, so Dr2.tth is the only part of the crafted archive
    // that cannot be read. The header still announces three drills.
    const QString good = ExportedDrills(w, {{1, 1}, {2, 1}, {3, 1}}, "trois");
    const QString file = w.Out("partiel.pfe");
    WriteCraftedArchive(file, "Content=1@?@ExportVer=4@?@NumOf=3@?@PractName= @?@",
                        {{"Dr1.tth", ZipToolEntry(good, "Dr1.tth")},
                         {"Dr2.tth", "not a drill file"},
                         {"Dr3.tth", ZipToolEntry(good, "Dr3.tth")}});
    // The import goes into bank 2, which holds Poteau and Slalom, so the drills taken from bank 1
    // are easy to tell from those already there.
    w.UseMainBank(2);
    QStringList counters;
    // One step serves both readable drills: it notes counter and title before the click on save,
    // because saving moves the review on.
    const auto saveShown = [&] {
        counters << Label(w, "ImpExercNum")->text() + " " + qobject_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"))->text();
        ClickAt(w.f.form->Ctl("ImpSaveDrill"));
        return true;
    };
    ReviewDriver review({saveShown, saveShown, [&] {
                             counters << Label(w, "ImpExercNum")->text();
                             ClickAt(w.f.form->Ctl("ImpStop"));
                             return true;
                         }});
    gQueuedImport.pending = true;
    gQueuedImport.kind = 1;
    gQueuedImport.path = file;
    ChooseOption(&ImportDrill::Option1);
    w.f.form->ToolBarClick(9);
    // The counter keeps the place in the file: it goes from 1 to 3 over the unreadable drill, and
    // to 4, one past the count, when the end is reached.
    QCOMPARE(counters, fr ? QStringList({"Exercice  1 de  3 : Huit", "Exercice  3 de  3 : Losange", "Exercice  4 de  3 :"})
                          : QStringList({" Drill   1 of  3 : Huit", " Drill   3 of  3 : Losange", " Drill   4 of  3 :"}));
    QCOMPARE(MessagesShown(), QStringList{fr ? QString::fromUtf8("L'exercice 2 (sur 3) du fichier d'importation est "
                                                                 "illisible : il n'a pas été importé.")
                                             : QString("Drill 2 (of 3) of the import file cannot be read: it was not "
                                                       "imported.")});
    gCurrentBank = 2;
    GetDBDrillInfo(2, 0);
    QStringList titles;
    for (int r = 1; r <= gDrillCount; ++r) titles << gDrillIndex[r][kIndexTitle];
    // Not sorted here: the bank's own drills stay in front and the imported ones follow in the
    // order of the file.
    QCOMPARE(titles, QStringList({"Poteau", "Slalom", "Huit", "Losange"}));
    QCOMPARE(gEditState, c_ModeIdle);
}

void ImportWindowsTest::collectionPageShowsItsSpecialSections_data() { LanguageRows(); }

void ImportWindowsTest::collectionPageShowsItsSpecialSections() {
    QFETCH(int, language);
    const bool fr = language == 1;
    ExchangeWindows w{int16_t(language)};
    // One drill and three special sections: Triangle, Losange, Poteau.
    ResetExportSelection(4);
    // Entry 0 holds the counts, one drill and three sections. The entries after it are pairs of
    // row and bank: first the drill, then the sections, so {2, 1} is Triangle and {1, 2} is
    // Poteau.
    gExportSelection[0] = {1, 3};
    gExportSelection[1] = {1, 1};
    gExportSelection[2] = {2, 1};
    gExportSelection[3] = {3, 1};
    gExportSelection[4] = {1, 2};
    // Answers the question for the file name, which the export asks, so it is queued before the
    // call.
    ScriptAnswer(w.Out("hiver"));
    ExpCollection("Hiver", 7);
    ClearDialogsShown();
    auto* list = w.f.form->Find<QListWidget>("CollectSpclList");
    auto* title = qobject_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"));
    QStringList items, shown;
    QString pageTitle, hint;
    // The toolbar click does not return while the page is open, so a timer works the page from
    // within the event loop.
    QTimer page;
    // Each step runs when the page waits: the rows clicked one after the other, then Return.
    const std::vector<int> clicks{2, 1, 1};
    size_t step = 0;
    QObject::connect(&page, &QTimer::timeout, [&] {
        // The timer also ticks before the page is up and while a section is being read. Only a
        // tick that finds the page waiting counts as a step, so no click lands halfway through.
        if (!gCollectInfoShown || gImportAction != kImportWaiting) return;
        // Noted before the click, so each entry shows the result of the step before: Triangle@0 on
        // opening, then the click on row 2 gives Poteau@2 at the next tick, and so on to four
        // entries for three clicks.
        shown << title->text() + "@" + QString::number(list->currentRow());
        if (step == 0) {
            items = Rows(list);
            pageTitle = Label(w, "ImpTitle")->text();
            // A hidden label counts as no hint, so the check asks for a text the user can really
            // see.
            hint = Label(w, "ImpExercNum")->isVisible() ? Label(w, "ImpExercNum")->text() : QString();
            ShootWindow(w.f.form.get(), fr ? "collection_page_fr" : "collection_page_en");
        }
        if (step < clicks.size()) {
            ClickRow(list, clicks[step++]);
            return;
        }
        ClickAt(w.f.form->Ctl("ImpConflitText"));  // Return
    });
    page.start(5);
    ScriptAnswer(int(vbOK));
    ScriptAnswer(int(vbOK));
    gQueuedImport.pending = true;
    gQueuedImport.kind = 5;
    // The export was given "hiver" and writes the name in capitals, which matters where file names
    // are case sensitive.
    gQueuedImport.path = w.Out("HIVER.PFE");
    w.f.form->ToolBarClick(9);
    QCOMPARE(items, QStringList({"Triangle", "Losange", "Poteau"}));
    QCOMPARE(pageTitle, fr ? QString("Collection d'exercices :  *Hiver*") : QString("Drill collection info:  *Hiver*"));
    QCOMPARE(hint, fr ? QString::fromUtf8("Faites votre sélection ci-dessous") : QString("Make your selection below"));
    // The first section at once, then the row clicked each time (a row clicked again is read again).
    QCOMPARE(shown, QStringList({"Triangle@0", "Poteau@2", "Losange@1", "Losange@1"}));
    QCOMPARE(gEditState, c_ModeIdle);
    QVERIFY(!gCollectInfoShown);
    QVERIFY(list->isHidden());
    // Back on the sheet, the window stands on the collection, named between asterisks.
    QCOMPARE(w.f.form->DatabaseName->currentText(), QString("*Hiver*"));
}

// Hands over files in two ways: one through the timer of the start, saved automatically into
// another bank, and one while the review of an earlier file is still waiting.
void ImportWindowsTest::handedOverFilesAreImported() {
    ExchangeWindows w;
    const QString file = w.Out("texte.pfe");
    WriteBytes(file, TextDrillFile("3.1", {TextDrill{"Passes", "Courtes", "Carre"}, TextDrill{"Passes", "Courtes", "Rond"}}));
    // The automatic save into bank "Autre", chosen in the options.
    ScriptWindow([](QDialog& dialog) {
        auto& d = static_cast<ImportDrill&>(dialog);
        ClickAt(d.Option3);
        ClickAt(d.Option5);
        QCOMPARE(d.DatabaseName->currentText(), QString("Banque 1"));
        d.DatabaseName->setCurrentIndex(d.DatabaseName->findText("Autre"));
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand to let the dialog take note of the bank.
        emit d.DatabaseName->activated(d.DatabaseName->currentIndex());
        ClickAt(d.Importer);
    });
    // The path is handed over in quotes through this preference. Calling the timer's handler
    // directly picks it up at once, without waiting for a tick.
    SaveOnePrefStr("ThingToDo", "\"" + file + "\"");
    w.f.form->ToDoTimer_Timer();
    QCOMPARE(MessagesShown(), QStringList{});  // the text form has no completion notice
    gCurrentBank = 2;
    GetDBDrillInfo(2, 0);
    // The two drills bank 2 held at the start plus the two of the text file.
    QCOMPARE(int(gDrillCount), 4);
    QCOMPARE(w.f.form->DatabaseName->currentText(), QString("Autre"));
    // A second start hands over a file while a review waits: the review ends, the new file is imported next.
    const QString other = ExportedDrills(w, {{1, 1}}, "un");
    // Two scripts, because two imports each open their options: the file queued first and the one
    // handed over during its review.
    ChooseOption(&ImportDrill::Option1);
    ChooseOption(&ImportDrill::Option1);
    int reviews = 0;
    QTimer second;
    QObject::connect(&second, &QTimer::timeout, [&] {
        if (gImportAction != kImportWaiting) return;
        // The first waiting review gets the hand-over, the second one the stop. The handler is
        // called from inside the first import, just as a file arriving during a review would find
        // it.
        if (++reviews == 1) {
            SaveOnePrefStr("ThingToDo", "\"" + other + "\"");
            w.f.form->ToDoTimer_Timer();
        } else {
            ClickAt(w.f.form->Ctl("ImpStop"));
        }
    });
    second.start(5);
    gQueuedImport.pending = true;
    gQueuedImport.kind = 1;
    gQueuedImport.path = file;
    w.f.form->ToolBarClick(9);
    QCOMPARE(reviews, 2);
    QCOMPARE(gEditState, c_ModeIdle);
}

// The sheet is put into the state it has while a file from the command line is awaited: hidden,
// with a waiting text over it. The refusal has to undo all of that.
void ImportWindowsTest::refusedFileAtStartLeavesAUsableSheet() {
    ExchangeWindows w;
    w.f.Request(c_ModeIdle);
    const QString file = w.Out("abime.pfe");
    WriteBytes(file, "garbage");
    // As the start leaves it with a file on its command line.
    HideDrillBox();
    w.f.form->PrintOnOverlay(300, 150, "Arial", 14, "Un instant s.v.p...");
    gQueuedImport.pending = true;
    SaveOnePrefStr("ThingToDo", "\"" + file + "\"");
    w.f.form->ToDoTimer_Timer();
    QCOMPARE(MessagesShown(), QStringList{"Fichier d'importation non valide !"});
    QVERIFY(!w.f.form->DrillBox2->isVisible());
    QVERIFY(w.f.form->DrillBox->isVisible());
    // A flag left set would make the next import click go for a file that was already refused.
    QVERIFY(!gQueuedImport.pending);
}

// Supplies a main function with a QApplication, which the windows need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(ImportWindowsTest)
#include "test_import_windows.moc"
