// The import windows on the real main window, driven where a user's clicks and
// keys land: the import browser with its rows, sort buttons and refusals; the
// drill import options; the review of each drill with its conflict and
// sequence lines; the information page of a collection; and files handed over
// by a start or a second start.
#include "../banks/bank_window_fixture.h"
#include "exchange/drill_export.h"
#include "exchange/import_files.h"
#include "exchange/import_form.h"
#include "exchange/import_options_form.h"
#include "exchange/import_review.h"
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
#include <QSpinBox>

using namespace pf;
using namespace pf::test;

namespace {

void Select(const std::vector<std::array<int16_t, 2>>& rows) {
    ResetExportSelection(int(rows.size()));
    gExportSelection[0] = {int16_t(rows.size()), 0};
    for (size_t i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = rows[i];
}

QString Export(ExchangeWindows& w, const std::vector<std::array<int16_t, 2>>& rows, const QString& name) {
    Select(rows);
    ScriptAnswer(w.Out(name));
    ExpDrill(0, 0);
    ClearDialogsShown();
    return w.Out(name.toUpper() + ".PFE");
}

QLabel* Label(ExchangeWindows& w, const char* name) { return w.f.form->Find<QLabel>(name); }

// Runs `steps` one after the other whenever the import waits for the user; a
// step that answers false is tried again at the next tick.
struct ReviewDriver {
    QTimer timer;
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    explicit ReviewDriver(std::vector<std::function<bool()>> s) : steps(std::move(s)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (gImportAction != kImportWaiting || next >= steps.size()) return;
            if (steps[next]()) ++next;
        });
        timer.start(5);
    }
};

void ChooseOption(QRadioButton* ImportDrill::*option, const QString& shot = QString()) {
    ScriptWindow([option, shot](QDialog& dialog) {
        auto& d = static_cast<ImportDrill&>(dialog);
        if (!shot.isEmpty()) {
            ClickAt(d.Option3);
            ShootWindow(&d, shot);
        }
        ClickAt(d.*option);
        ClickAt(d.Importer);
    });
}

}  // namespace

class ImportWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void browserDeletesNoProtectedFolder();
    void reviewShowsConflictsAndSequences_data();
    void reviewShowsConflictsAndSequences();
    void handedOverFilesAreImported();
    void refusedFileAtStartLeavesAUsableSheet();
};

void ImportWindowsTest::browserDeletesNoProtectedFolder() {
    ExchangeWindows w;
    const QString sub = gDocumentsDir + "/Puckforge Export/vieux";
    QDir().mkpath(sub);
    WriteBytes(sub + "/a.pfe", "x");
    WriteBytes(sub + "/b.txt", "y");
    gLastUsedImpDir = gDocumentsDir;
    QStringList questions;
    ScriptWindow([&](QDialog& dialog) {
        auto& b = static_cast<ImportForm&>(dialog);
        // The documents folder is refused without a question.
        ClickAt(b.DelFolderBut);
        QVERIFY(QDir(gDocumentsDir).exists());
        b.SetFolder(sub);
        ScriptAnswer(int(vbOK));
        ClickAt(b.DelFolderBut);
        questions = MessagesShown();
        QCOMPARE(b.Folder(), gDocumentsDir + "/Puckforge Export");
        QTest::keyClick(&b, Qt::Key_Escape);
    });
    w.f.form->ToolBarClick(9);
    QCOMPARE(questions.size(), 2);
    QVERIFY(questions[0].contains(QString::fromUtf8("ne peut être effacé")));
    QVERIFY2(questions[1].endsWith(QDir::toNativeSeparators(sub) + "\rIl contient 2 fichier(s)."), qPrintable(questions[1]));
    QVERIFY(!QDir(sub).exists());
    QCOMPARE(int(gDialogCode), 0);
}

void ImportWindowsTest::reviewShowsConflictsAndSequences_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("fr") << 1;
    QTest::newRow("en") << 2;
}

void ImportWindowsTest::reviewShowsConflictsAndSequences() {
    QFETCH(int, language);
    const bool fr = language == 1;
    ExchangeWindows w{int16_t(language)};
    const QString file = Export(w, {{2, 1}}, "triangle");  // two sequences, in the bank already
    QStringList seen;
    auto* title = qobject_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"));
    const QString noConflict = fr ? "Pas de conflit " : "No conflict ";
    ReviewDriver review({[&] {
                             seen << Label(w, "ImpConflitText")->text() << Label(w, "ImpSeqLabel")->text();
                             ShootWindow(w.f.form.get(), fr ? "import_conflict_fr" : "import_conflict_en");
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
                             QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
                             QTest::keyClicks(title, "Nouveau");
                             return true;
                         },
                         [&] {
                             if (Label(w, "ImpConflitText")->text() != noConflict) return false;
                             seen << Label(w, "ImpConflitText")->text();
                             ClickAt(w.f.form->Ctl("ImpSaveDrill"));
                             return true;
                         },
                         [&] {
                             ClickAt(w.f.form->Ctl("ImpStop"));
                             return true;
                         }});
    gImportPending = 1;
    gDialogCode = 1;
    gDialogText = file;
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
    QCOMPARE(int(gEditState), int(c_ModeIdle));
}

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
        emit d.DatabaseName->activated(d.DatabaseName->currentIndex());
        ClickAt(d.Importer);
    });
    SaveOnePrefStr("ThingToDo", "\"" + file + "\"");
    w.f.form->ToDoTimer_Timer();
    QCOMPARE(MessagesShown(), QStringList{});  // the text form has no completion notice
    gCurrentBank = 2;
    GetDBDrillInfo(2, 0);
    QCOMPARE(int(gDrillCount), 4);
    QCOMPARE(w.f.form->DatabaseName->currentText(), QString("Autre"));
    // A second start hands over a file while a review waits: the review ends, the new file is imported next.
    const QString other = Export(w, {{1, 1}}, "un");
    ChooseOption(&ImportDrill::Option1);
    ChooseOption(&ImportDrill::Option1);
    int reviews = 0;
    QTimer second;
    QObject::connect(&second, &QTimer::timeout, [&] {
        if (gImportAction != kImportWaiting) return;
        if (++reviews == 1) {
            SaveOnePrefStr("ThingToDo", "\"" + other + "\"");
            w.f.form->ToDoTimer_Timer();
        } else {
            ClickAt(w.f.form->Ctl("ImpStop"));
        }
    });
    second.start(5);
    gImportPending = 1;
    gDialogCode = 1;
    gDialogText = file;
    w.f.form->ToolBarClick(9);
    QCOMPARE(reviews, 2);
    QCOMPARE(int(gEditState), int(c_ModeIdle));
}

void ImportWindowsTest::refusedFileAtStartLeavesAUsableSheet() {
    ExchangeWindows w;
    w.f.Request(c_ModeIdle);
    const QString file = w.Out("abime.pfe");
    WriteBytes(file, "garbage");
    // As the start leaves it with a file on its command line.
    HideDrillBox();
    w.f.form->PrintOnOverlay(300, 150, "Arial", 14, "Un instant s.v.p...");
    gImportPending = 1;
    SaveOnePrefStr("ThingToDo", "\"" + file + "\"");
    w.f.form->ToDoTimer_Timer();
    QCOMPARE(MessagesShown(), QStringList{"Fichier d'importation non valide !"});
    QVERIFY(!w.f.form->DrillBox2->isVisible());
    QVERIFY(w.f.form->DrillBox->isVisible());
    QCOMPARE(int(gImportPending), 0);
}

QTEST_MAIN(ImportWindowsTest)
#include "test_import_windows.moc"
