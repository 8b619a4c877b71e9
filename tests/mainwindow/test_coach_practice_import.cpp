// An imported practice saved from its review at a laptop's window size: the
// title asked, the review ends, and the work area the coach comes back to is
// drawn whole, its sheet and the toolbar's boxes on show.
#include "../banks/bank_window_fixture.h"
#include "practice_by_clicks.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "exchange/import_files.h"
#include "exchange/practice_export.h"
#include "rink_as_stored.h"
#include "model/practice_tables.h"
#include "practice/practice_list_window.h"
#include "window_clicks.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// The share of the pixels of a part of the window that are not white.
double Ink(const QImage& window, QRect part) {
    int ink = 0, all = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=. An empty part runs
    // neither loop.
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x, ++all) {
            const QColor c(window.pixel(x, y));
            // The darkest channel decides, so a pure yellow (255, 255, 0) counts as ink through
            // its 0, while a light grey of 230 counts as white.
            ink += std::min({c.red(), c.green(), c.blue()}) < 200;
        }
    // An empty part gives 0 instead of dividing by zero, and so reads as blank.
    return all ? double(ink) / all : 0;
}

}  // namespace

class CoachPracticeImportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the two slots by the _data suffix and runs the test once for each row,
    // fetching the columns by name.
    void savedImportLeavesTheWorkAreaWhole_data();
    void savedImportLeavesTheWorkAreaWhole();
};

void CoachPracticeImportTest::savedImportLeavesTheWorkAreaWhole_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("fromPractice");
    QTest::newRow("French, imported in drill editing") << 1 << false;
    QTest::newRow("English, imported in drill editing") << 2 << false;
    QTest::newRow("French, imported in practice mode") << 1 << true;
}

void CoachPracticeImportTest::savedImportLeavesTheWorkAreaWhole() {
    QFETCH(int, language);
    QFETCH(bool, fromPractice);
    BankWindowFixture w{int16_t(language)};
    MainForm& form = *w.f.form;
    // The export goes under the fixture's own root; mkpath also makes the Documents level.
    gPaths.DocumentsDir = w.f.stores.root() + "/Documents";
    QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
    w.Banks({"Banque 1"});
    // "Breakout" stays the same in both languages, so the load from the bank below can look for it
    // on every row.
    w.SaveOnTemplates("Attaque", "Sortie de zone", "Breakout",
                      {language == 1 ? "Section Seance #1_Couleur.pft" : "Practice Section #1_Color.pft"});
    gCurrentSlot = gWorkAreaSlot = 31;
    gLastPractTemplate = ShippedPracticeTemplate(language);
    gLastDrillTemplate = language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
    // A practice of one drill, saved and exported as a coach would send it.
    NewPracticeByClicks(w);
    ClickAt(form.Ctl("NextSectBut"));
    QVERIFY(LoadBankDrillByClicks(form, "Breakout"));
    // The answer is queued before the click, since the title is asked while the click is still
    // being handled.
    ScriptAnswer(QString("Mardi"));
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(4)));
    QCOMPARE(int(gPracticeChanged), 0);
    // Both the list's clicks and the file name are set up ahead of ExpPract, which needs them
    // while it runs.
    WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) {
        ClickRow(list.PractList, 0);
        ClickAt(list.Ouvrir);
    });
    const QString folder = gPaths.DocumentsDir + "/Puckforge Export/";
    ScriptAnswer(folder + "mardi");
    ExpPract(false);
    // The name was given as "mardi": the export puts it in capitals and adds the extension, giving
    // MARDI.PFE.
    QVERIFY2(QFileInfo::exists(folder + "MARDI.PFE"),
             qPrintable(QDir(folder).entryList().join(", ") + " | " + MessagesShown().join(" | ")));

    // The window as a laptop of 1280 by 800 shows it, in the mode the import starts from.
    form.resize(1280, 740);
    QCoreApplication::processEvents();
    // The practice row skips this and imports with the practice still on the sheet; the other rows
    // first go back to a new drill sheet.
    if (!fromPractice) {
        w.f.Request(c_ModeIdle);
        OpenDrillTempl(gWorkAreaSlot, gLastDrillTemplate, TemplateUse::NewSheet, false);
        ApplyRinkDefaults(gWorkAreaSlot, true);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    }
    // Forgets the messages of the save and export, so that the check below reads only what the
    // import says.
    ClearDialogsShown();
    // The import command of the toolbar, the practice file chosen.
    gQueuedImport.pending = true;
    gQueuedImport.kind = 2;
    gQueuedImport.path = folder + "MARDI.PFE";
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(9)));
    QVERIFY2(MessagesShown().join("|").contains(language == 1 ? QString::fromUtf8("importée avec succès")
                                                                : QString("successfully imported")),
             qPrintable(MessagesShown().join("|")));
    QVERIFY(gPractImportReview);
    QVERIFY(form.Ctl("ImpSavePractBut")->isVisible());
    ScriptAnswer(QString("Mardi importé"));
    ClickAt(form.Ctl("ImpSavePractBut"));
    // An answer still waiting would mean that the title was never asked.
    QCOMPARE(PendingScriptWindows(), 0);
    QVERIFY(!gPractImportReview);
    // Lets posted events, such as late layouts and repaints, run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage shown = form.grab().toImage();
    // A picture is written only when the environment variable names a folder; the checks don't
    // depend on it.
    if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty())
        shown.save(QString::fromLocal8Bit(dir) + QString("/imported_practice_saved_%1_%2.png")
                                                     .arg(fromPractice ? "practice" : "drill", language == 1 ? "fr" : "en"));
    QVERIFY(form.DrillBox->isVisible());
    const QRect sheet(form.DrillBox->mapTo(&form, QPoint(0, 0)), form.DrillBox->size());
    // The sheet may reach past the window, where the picture has no pixels, so only the visible
    // part is measured. Of a visible part of 1000 by 700, more than 7000 pixels must be ink.
    QVERIFY2(Ink(shown, sheet.intersected(form.rect())) > 0.01, "the sheet is blank");
    // The coach must come back to the mode the import started from, each with its own boxes.
    if (fromPractice) {
        QCOMPARE(gEditState, c_ModePractice);
        QVERIFY(form.Ctl("HeaderBox(1)")->isVisible());
    } else {
        QCOMPARE(gEditState, c_ModeIdle);
        QVERIFY2(form.DatabaseName->isVisible(), "the bank box is gone");
        QVERIFY2(form.DrillSequenceBox->isVisible(), "the sequence box is gone");
        PictureBox* rink = form.SheetRinkBox();
        QVERIFY(rink->isVisible());
        // The rink as the window shows it is the stored drill's.
        const QRect place(rink->mapTo(&form, QPoint(0, 0)), rink->size());
        // QImage's comparison also takes the format into account, so both sides are brought to
        // RGB32 first.
        QCOMPARE(shown.copy(place).convertToFormat(QImage::Format_RGB32),
                 FreshRink(form).convertToFormat(QImage::Format_RGB32));
    }
    gPaths.DocumentsDir.clear();
}

// The moc file is included because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(CoachPracticeImportTest)
#include "test_coach_practice_import.moc"
