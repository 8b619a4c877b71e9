// A coach's practice plan on the real main window: drills drawn on the drill
// template, loaded from the bank into a new practice by the practice buttons
// and the drill-open window, printed from the toolbar to a PDF, three drills
// a page after the header page. With PUCKFORGE_SCREENSHOT_DIR set the sheet
// and the printed pages are kept there as pictures.
#include "../banks/bank_window_fixture.h"
#include "practice_by_clicks.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "platform/beep.h"
#include "rink_as_stored.h"
#include "model/practice_tables.h"
#include "platform/printer.h"
#include "practice/practice_list_window.h"
#include "practice/practice_save_load.h"
#include "practice/practice_sections.h"
#include "print/print_window.h"
#include "printed_practice.h"
#include "window_clicks.h"

#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace pf;
using namespace pf::test;

class PracticePlanTest : public QObject {
    Q_OBJECT
private slots:
    void eightDrillsPrintThreeAPage_data();
    void eightDrillsPrintThreeAPage();
    void lastSectionTakesADrill_data();
    void lastSectionTakesADrill();
    void laterSequencesKeepTheirCategories_data();
    void laterSequencesKeepTheirCategories();
    void sequencesTakeTheirTemplateHeights_data();
    void sequencesTakeTheirTemplateHeights();
    void pagingBackFromTheLastSection_data();
    void pagingBackFromTheLastSection();
};

void PracticePlanTest::eightDrillsPrintThreeAPage_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// Eight drills of the bank, each drawn on the drill template of a third of a
// page, go into the sections of a new practice on the shipped practice
// template: each takes a third of a page there, with its title, categories
// and drawing, and the printed practice is the header page and three pages of
// three, three and two drills.
void PracticePlanTest::eightDrillsPrintThreeAPage() {
    QFETCH(int, language);
    BankWindowFixture w{int16_t(language)};
    SetTestPrinters(QList<Printer>{});
    gPaths.DocumentsDir = w.f.stores.root() + "/Documents";
    QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
    w.Banks({"Banque 1"});
    const QStringList titles = {"Breakout", "Deux temps", "Regroupement"};
    w.SaveOnTemplates("Attaque", "Sortie de zone", titles[0], {ThirdPageTemplate(language)});
    w.SaveOnTemplates("Attaque", "Sortie de zone", titles[1], {ThirdPageTemplate(language)});
    w.SaveOnTemplates("Patinage", "Virages", titles[2], {ThirdPageTemplate(language)});
    gCurrentSlot = gWorkAreaSlot = 31;
    MainForm& form = *w.f.form;
    gLastPractTemplate = ShippedPracticeTemplate(language);
    w.f.Request(c_ModePractice);
    // New, in practice mode: a practice on the last practice template, its header on page 1.
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(1)), QPoint(8, 12));
    QCOMPARE(int(gCurrentSection), 1);
    for (int k = 0; k < 8; ++k) {
        ClickAt(form.Ctl("NextSectBut"));
        const int16_t section = gCurrentSection;
        QCOMPARE(int(section), 4 + k);
        // The drill-open window a new profile shows: the list of every drill.
        const int drill = k % 3;
        QVERIFY(LoadBankDrillByClicks(form, titles[drill]));
        QCOMPARE(gFieldStrs[section][kRowTitle][kFieldText], titles[drill]);
        // A third of a page: the section alone, on the drill's own sheet.
        QCOMPARE(int(gFieldInts[section][0][kHeaderContent]), 1);
        QCOMPARE(int(gFieldInts[section][0][kHeaderSize]), 1);
        QCOMPARE(gRinkInfo[section][kInfoTemplateHeight], QString("340"));
        QVERIFY(gLines[section][1][kLineType] != 0);  // the drawing came with it
    }
    if (!ScreenshotDir().isEmpty())
        form.grab().save(ScreenshotDir() + QString("/practice_section_%1.png").arg(language == 1 ? "fr" : "en"));
    // Print: the practice as it is, to a PDF of the export folder.
    const QList<QImage> pages =
        PrintedPracticePages(form, 4, language == 1 ? "practice_printed_fr" : "practice_printed_en");
    QCOMPARE(pages.size(), 4);
    // Every third of pages 2 and 3 holds a rink; page 4 two, its last third
    // stays white. A section is 340 units high, its rink 94 units below its
    // top, 441 by 233 units.
    for (int p = 1; p <= 3; ++p)
        for (int third = 0; third < 3; ++third) {
            const double ink = Ink(pages[p], PrintedBox(pages[p], third, 340, QRect(10, 94, 441, 233)));
            const bool drill = p < 3 || third < 2;
            QVERIFY2(drill ? ink > 0.03 : ink < 0.001,
                     qPrintable(QString("page %1, third %2: %3").arg(p + 1).arg(third + 1).arg(ink)));
        }
    SetTestPrinters(std::nullopt);
    gPaths.DocumentsDir.clear();
}

void PracticePlanTest::lastSectionTakesADrill_data() { eightDrillsPrintThreeAPage_data(); }

// Next Section up to section 30, then Load drill and a drill of a third of a
// page from the bank: the thirtieth section shows the drill as the others do,
// without a word.
void PracticePlanTest::lastSectionTakesADrill() {
    QFETCH(int, language);
    BankWindowFixture w{int16_t(language)};
    w.Banks({"Banque 1"});
    w.SaveOnTemplates("Attaque", "Sortie de zone", "Breakout", {ThirdPageTemplate(language)});
    gCurrentSlot = gWorkAreaSlot = 31;
    MainForm& form = *w.f.form;
    gLastPractTemplate = ShippedPracticeTemplate(language);
    NewPracticeByClicks(w);
    while (gCurrentSection < kMaxSections) {
        const int16_t before = gCurrentSection;
        ClickAt(form.Ctl("NextSectBut"));
        QVERIFY(gCurrentSection > before);
    }
    QCOMPARE(form.Ctl("SectionLabel")->property("text").toString(), QString("Section # 3"));
    ClearDialogsShown();
    const int beeps = BeepCount();
    QVERIFY(LoadBankDrillByClicks(form, "Breakout"));
    QCOMPARE(int(gCurrentSection), int(kMaxSections));
    QCOMPARE(int(gFieldInts[kMaxSections][0][kHeaderContent]), 1);
    QCOMPARE(gFieldStrs[kMaxSections][kRowTitle][kFieldText], QString("Breakout"));
    QVERIFY(gLines[kMaxSections][1][kLineType] != 0);
    QCOMPARE(MessagesShown(), QStringList());
    QCOMPARE(BeepCount(), beeps);
    // The sheet shows the drill, its rink drawn as the stored drill draws.
    QCOMPARE(form.SheetRinkBox()->Picture(), FreshRink(form));
    if (!ScreenshotDir().isEmpty())
        form.grab().save(ScreenshotDir() + QString("/section_30_%1.png").arg(language == 1 ? "fr" : "en"));
}

void PracticePlanTest::laterSequencesKeepTheirCategories_data() { eightDrillsPrintThreeAPage_data(); }

// A drill of three whole-page sequences in sections 4, 7 and 10, each shown
// in turn with Next Section: the later ones show the drill's categories, and
// the saved practice keeps them in every section of the drill.
void PracticePlanTest::laterSequencesKeepTheirCategories() {
    QFETCH(int, language);
    BankWindowFixture w{int16_t(language)};
    w.Banks({"Banque 1"});
    w.Save("Attaque", "Sortie de zone", "Breakout", 3);
    gCurrentSlot = gWorkAreaSlot = 31;
    MainForm& form = *w.f.form;
    gLastPractTemplate = ShippedPracticeTemplate(language);
    NewPracticeByClicks(w);
    ClickAt(form.Ctl("NextSectBut"));
    QVERIFY(LoadBankDrillByClicks(form, "Breakout"));
    QCOMPARE(int(gCurrentSection), 4);
    const auto box = [&](int row) { return form.Ctl(QString("tbText(%1)").arg(row))->property("text").toString(); };
    for (int section : {7, 10}) {
        ClickAt(form.Ctl("NextSectBut"));
        QCOMPARE(int(gCurrentSection), section);
        QCOMPARE(box(1), QString("Attaque"));
        QCOMPARE(box(2), QString("Sortie de zone"));
    }
    ClickAt(form.Ctl("NextSectBut"));
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";  // the practice index, as the start sets it
    ScriptAnswer(QString("Trois séquences"));
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(4)));
    QCOMPARE(int(gPracticeChanged), 0);
    const QStringList files = QDir(ProgramFolder()).entryList({"PInf*.tth"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    LoadedPractice saved;
    QCOMPARE(ReadPracticeContainer(ProgramFolder() + "/" + files.first(), false, saved), ReadResult::Ok);
    for (int section : {4, 7, 10}) {
        const SectionRecord& record = saved.text.records[section - 1];
        QCOMPARE(record.ints[0][0], int16_t((section - 1) / 3));
        QCOMPARE(record.strs[kRowCategory1][kFieldText], QString("Attaque"));
        QCOMPARE(record.strs[kRowCategory2][kFieldText], QString("Sortie de zone"));
    }
}

namespace {

// Content code and size class of sections first to last: "code/size ...".
QString SectionLayout(int first, int last) {
    QStringList cells;
    for (int s = first; s <= last; ++s)
        cells << QString("%1/%2").arg(gFieldInts[s][0][kHeaderContent]).arg(gFieldInts[s][0][kHeaderSize]);
    return cells.join(' ');
}


// A description of many lines, down to the bottom of a page-sized sheet's box.
QString LongDescription() {
    QString rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int n = 1; n <= 40; ++n) rtf += QString("Line %1: skate to the far blue line and back\\par ").arg(n);
    return rtf + "}";
}

}  // namespace

void PracticePlanTest::sequencesTakeTheirTemplateHeights_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("loadInto");
    QTest::addColumn<QString>("layout");  // sections 4 to 10
    QTest::addColumn<int>("smallRinkThird");  // the third of page 2 that shows the first sequence
    QTest::addColumn<bool>("earlierTemplate");  // the practice template as the previous version wrote it
    // From the first place of a page the whole-page sequence leaves the page's
    // two other places as fillers; from the second place, one filler.
    QTest::newRow("French, section 4") << 1 << 4 << "1/1 92/0 92/0 2/4 91/0 91/0 3/1" << 0 << false;
    QTest::newRow("English, section 4") << 2 << 4 << "1/1 92/0 92/0 2/4 91/0 91/0 3/1" << 0 << false;
    QTest::newRow("English, section 5") << 2 << 5 << "0/0 1/1 92/0 2/4 91/0 91/0 3/1" << 1 << false;
    QTest::newRow("French, earlier template") << 1 << 4 << "1/1 92/0 92/0 2/4 91/0 91/0 3/1" << 0 << true;
}

// A drill of three sequences on templates of 340, 970 and 340 units, loaded
// from the bank into a practice on the shipped practice template: each
// sequence takes the sections of its own height, the whole-page one a page
// of its own, printed with its description down the page; saved and opened
// again, the practice keeps them.
void PracticePlanTest::sequencesTakeTheirTemplateHeights() {
    QFETCH(int, language);
    QFETCH(int, loadInto);
    QFETCH(QString, layout);
    QFETCH(int, smallRinkThird);
    QFETCH(bool, earlierTemplate);
    BankWindowFixture w{int16_t(language)};
    SetTestPrinters(QList<Printer>{});
    gPaths.DocumentsDir = w.f.stores.root() + "/Documents";
    QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
    w.Banks({"Banque 1"});
    const QString third = ThirdPageTemplate(language);
    const QString page = language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
    w.SaveOnTemplates("Attaque", "Sortie de zone", "Breakout", {third, page, third}, {QString(), LongDescription()});
    gCurrentSlot = gWorkAreaSlot = 31;
    MainForm& form = *w.f.form;
    gLastPractTemplate = ShippedPracticeTemplate(language);
    if (earlierTemplate) {
        // The shipped template with the line naming a drill template for its
        // sections, which the previous version added at its end.
        QFile shipped(gPaths.TemplatesDir + "/" + gLastPractTemplate);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QFile earlier(gPaths.TemplatesDir + "/Earlier.pft");
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(shipped.readAll() + "SectionTemplate=" + third.toUtf8() + "\r\n");
        earlier.close();
        gLastPractTemplate = "Earlier.pft";
    }
    NewPracticeByClicks(w);
    QCOMPARE(SectionLayout(1, 3), QString("1/4 91/0 91/0"));  // the header page
    if (earlierTemplate) QCOMPARE(gLastPractTemplate, QString("Earlier.pft"));
    while (gCurrentSection < loadInto) ClickAt(form.Ctl("NextSectBut"));
    QCOMPARE(int(gCurrentSection), loadInto);
    QVERIFY(LoadBankDrillByClicks(form, "Breakout"));
    QCOMPARE(SectionLayout(4, 10), layout);
    QCOMPARE(gRinkInfo[7][kInfoTemplateHeight], QString("970"));
    // Next Section passes the fillers and the covered sections.
    ClickAt(form.Ctl("NextSectBut"));
    QCOMPARE(int(gCurrentSection), 7);
    QCOMPARE(form.Ctl("tbText(3)")->property("text").toString(),
             language == 1 ? QString::fromUtf8("Breakout - Séq#2") : QString("Breakout - Seq#2"));

    const QList<QImage> pages =
        PrintedPracticePages(form, 4, language == 1 ? "heights_printed_fr" : "heights_printed_en");
    QCOMPARE(pages.size(), 4);
    // Pages 2 and 4: the small sequence in its third, the other thirds white.
    const QRect smallRink(10, 94, 441, 233);
    for (const auto& [index, drillAt] : {std::pair{1, smallRinkThird}, std::pair{3, 0}})
        for (int t = 0; t < 3; ++t) {
            const double ink = Ink(pages[index], PrintedBox(pages[index], t, 340, smallRink));
            QVERIFY2(t == drillAt ? ink > 0.03 : ink < 0.001,
                     qPrintable(QString("page %1, third %2: %3").arg(index + 1).arg(t + 1).arg(ink)));
        }
    // Page 3: the whole-page sequence, its rink at the top and its
    // description down to the lower third of the page.
    QVERIFY(Ink(pages[2], PrintedBox(pages[2], 0, 970, QRect(89, 78, 602, 318))) > 0.03);
    const double lowDescription = Ink(pages[2], PrintedBox(pages[2], 0, 970, QRect(10, 760, 760, 180)));
    QVERIFY2(lowDescription > 0.01, qPrintable(QString::number(lowDescription)));

    // Saved, another practice started, and the saved one opened again.
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
    ScriptAnswer(QString("Hauteurs"));
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(4)));
    QCOMPARE(int(gPracticeChanged), 0);
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(1)));
    QCOMPARE(SectionLayout(4, 10), QString("0/0 0/0 0/0 0/0 0/0 0/0 0/0"));
    WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) {
        ClickRow(list.PractList, 0);
        ClickAt(list.Ouvrir);
    });
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(2)));
    QCOMPARE(gPracticeName, QString("Hauteurs"));
    QCOMPARE(SectionLayout(4, 10), layout);
    QCOMPARE(gRinkInfo[7][kInfoTemplateHeight], QString("970"));
    QCOMPARE(gRinkInfo[10][kInfoTemplateHeight], QString("340"));
    SetTestPrinters(std::nullopt);
    gPaths.DocumentsDir.clear();
}

void PracticePlanTest::pagingBackFromTheLastSection_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QList<int>>("reached");
    // Sections 2 and 3 are the header page's own.
    const QList<int> byPage{27, 24, 21, 18, 15, 12, 9, 6, 1, 1};
    const QList<int> bySection{29, 28, 27};
    QTest::newRow("French, Page précédente") << 1 << "PrevPageLabel" << byPage;
    QTest::newRow("English, Previous Page") << 2 << "PrevPageLabel" << byPage;
    QTest::newRow("French, the previous page button") << 1 << "PrevPageBut" << byPage;
    QTest::newRow("English, the previous section arrow") << 2 << "LeftArrow" << bySection;
    QTest::newRow("French, Section précédente") << 1 << "PrevSectLabel" << bySection;
}

// From the last section of a new practice, each click on a previous-page
// control goes a page back, down to the first page, where it beeps; the
// previous-section ones a section back. The controls are enabled as they show.
void PracticePlanTest::pagingBackFromTheLastSection() {
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QList<int>, reached);
    BankWindowFixture w{int16_t(language)};
    w.Banks({"Banque 1"});
    gCurrentSlot = gWorkAreaSlot = 31;
    MainForm& form = *w.f.form;
    gLastPractTemplate = ShippedPracticeTemplate(language);
    NewPracticeByClicks(w);
    while (gCurrentSection < kMaxSections - 2) ClickAt(form.Ctl("NextSectBut"));
    // On each section of a page every paging control is the one under the
    // pointer where it shows, none covering another.
    for (int position = 1; position <= 3; ++position) {
        if (position > 1) ClickAt(form.Ctl("NextSectBut"));
        QCOMPARE(int(gCurrentSection), kMaxSections - 3 + position);
        for (const char* name : {"PrevPageLabel", "NextPageLabel", "PrevPageBut", "NextPageBut", "PrevSectBut",
                                 "NextSectBut", "PrevSectLabel", "NextSectLabel", "LeftArrow", "RightArrow"}) {
            QWidget* c = form.Ctl(name);
            QVERIFY2(c->isVisible() && c->isEnabled(), name);
            const QWidget* hit = form.childAt(c->mapTo(&form, c->rect().center()));
            QVERIFY2(hit == c, qPrintable(QString("%1 on section %2 is under %3").arg(name).arg(position)
                                              .arg(hit ? hit->objectName() : "nothing")));
        }
    }
    if (!ScreenshotDir().isEmpty())
        form.grab().save(ScreenshotDir() + QString("/paging_%1.png").arg(language == 1 ? "fr" : "en"));
    QList<int> sections;
    const int beeps = BeepCount();
    for (int k = 0; k < reached.size(); ++k) {
        ClickAt(form.Ctl(control));
        sections << gCurrentSection;
    }
    QCOMPARE(sections, reached);
    QCOMPARE(BeepCount() - beeps, control.startsWith("PrevPage") ? 1 : 0);
    QCOMPARE(form.Ctl("PageLabel")->property("text").toString(),
             QString("Page # %1").arg((reached.last() - 1) / 3 + 1));
}

QTEST_MAIN(PracticePlanTest)
#include "test_practice_plan.moc"
