// The practice commands that replace, take or show a section, by clicks on the
// real main window: Load template and Tools > Transfer DRILL template where
// the new sheet does not fit, the transfer on a section that shows no drill of
// its own, Next section and Remove section beside a drill that fills the
// sections behind, and a saved practice opened again. A command that cannot be
// done says so and leaves the practice as it was; the section shown is never
// a covered section or a filler; an opened practice keeps every drill where it
// was saved.
#include "practice_on_screen.h"
#include "../templates/template_drivers.h"
#include "mainwindow/user_input.h"
#include "practice/practice_list_window.h"
#include "templates/template_files.h"
#include "drills/drill_template.h"
#include "model/slot_shown.h"
#include "workarea/work_area_redisplay.h"

#include <QLineEdit>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// The drill templates the pickers offer, by the share of a page they take.
const QString kThirdTemplate = "Practice Section #1_Color", kHalfTemplate = "Half Section",
              kPageTemplate = "Drill Template #2_Color";
// A drill of a third-page sequence and a half-page one.
const QString kThirdThenHalf = "Deke";

const QString kTemplateNoRoom =
    "This template can't be placed here: it would go past the last section of the practice (section 30).";
const QString kTransferNoRoom = "This sequence can't be transferred to this template here: it would go past the "
                                "last section of the practice (section 30).";
const QString kNothingToTransfer = "There is no drill to transfer in this section.";

std::vector<SlotRecord> Sections() {
    std::vector<SlotRecord> records;
    for (int s = 1; s <= kMaxSections; ++s) records.push_back(ReadSlot(s));
    return records;
}

QString TitleShown(MainForm& form) { return static_cast<QLineEdit*>(form.Ctl("tbText(3)"))->text(); }

struct Practice : PracticeOnScreen {
    Practice() {
        w.SaveOnTemplates("Attack", "Breakouts", kThirdThenHalf, {ThirdPageTemplate(2), ThirdPageTemplate(2)}, {},
                          {340, 520});
        // A half-page drill template beside the shipped ones.
        constexpr int16_t slot = 94;
        OpenDrillTempl(slot, kThirdTemplate + ".pft", TemplateUse::NewSheet, false);
        gRinkInfo[slot][kInfoTemplateHeight] = "520";
        QCOMPARE(WriteDrillTemplateFile(slot, gPaths.TemplatesDir + "/" + kHalfTemplate + ".pft"), TemplateEntry::Written);
        ClearArrays(slot, slot, true);
        // The saves above leave the sheet under its cover: the coach steps on and back.
        GoTo(4);
        GoTo(1);
    }
    // Every section behind the practice header holds a third-page drill, each
    // its own title: the drill loaded at section 4, copied.
    void Fill() {
        LoadAt(4, kThird);
        for (int16_t s = 5; s <= kMaxSections; ++s) {
            MoveDrillFromToArray(4, s);
            gFieldStrs[s][kRowTitle][kFieldText] = QString("%1 at %2").arg(kThird).arg(s);
        }
    }
    void LoadTemplate(const QString& name) {
        ScriptWindow(ChooseTemplate(name));
        ClickAt(form.Ctl("PractLoadTempl"));
    }
    void Transfer(const QString& name) {
        ScriptWindow(ChooseTemplate(name));
        ChooseMenu(form, *form.menuBar(), {form.Menu("mnuTools"), form.Menu("mnuTransfer")});
    }
    // A section no command shows any more, shown as an older version left it.
    void Show(int16_t section) {
        ShowSection(section);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    }
};

}  // namespace

class PracticeCommandsByClicksTest : public QObject {
    Q_OBJECT
private slots:
    // A sheet put in the place of a section's drill where the sections behind
    // have no room for it: the command says why and the practice is as it
    // was, the section's drill on show. A third-page sheet always fits.
    void replacementThatDoesNotFitChangesNothing_data() {
        QTest::addColumn<QString>("command");  // "load template" or "transfer"
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("practice");  // "full", "section 29", "third then half at 24"
        QTest::addColumn<bool>("fits");
        for (const QString command : {"load template", "transfer"})
            for (const QString practice : {"full", "section 29"})
                for (const QString templ : {kThirdTemplate, kHalfTemplate, kPageTemplate})
                    QTest::addRow("%s, %s, %s", qPrintable(command), qPrintable(practice), qPrintable(templ))
                        << command << templ << practice << (templ == kThirdTemplate);
        // A drill's first sequence transferred onto a page: its second one stays with it.
        QTest::newRow("transfer, third then half at 24, whole page")
            << "transfer" << kPageTemplate << "third then half at 24" << false;
    }
    void replacementThatDoesNotFitChangesNothing() {
        QFETCH(QString, command);
        QFETCH(QString, templ);
        QFETCH(QString, practice);
        QFETCH(bool, fits);
        Practice p;
        int target = 29;
        if (practice == "full") {
            p.Fill();
            target = 5;
        } else if (practice == "section 29") {
            p.LoadAt(29, kThird);
            p.LoadAt(30, kThird);
        } else {
            p.LoadAt(24, kThirdThenHalf);
            p.LoadAt(28, kHalf);
            target = 24;
            QCOMPARE(Codes(24, 30), QString("1/1 2/2 91/0 0/0 1/2 91/0 0/0"));
        }
        p.GoTo(target);
        const QString title = gFieldStrs[target][kRowTitle][kFieldText];
        const QString behind = gFieldStrs[target + 1][kRowTitle][kFieldText];
        QCOMPARE(TitleShown(p.form), title);
        const std::vector<SlotRecord> before = Sections();
        ClearDialogsShown();
        if (command == "transfer") p.Transfer(templ);
        else p.LoadTemplate(templ);
        QCOMPARE(PendingScriptWindows(), 0);
        QCOMPARE(p.RuleBroken(), QString());
        QCOMPARE(int(gCurrentSection), target);
        if (fits) {
            QCOMPARE(MessagesShown(), QStringList());
            QCOMPARE(gFieldInts[target][0][kHeaderContent], int16_t(1));
            QCOMPARE(gFieldStrs[target + 1][kRowTitle][kFieldText], behind);
            return;
        }
        QCOMPARE(MessagesShown(), QStringList{command == "transfer" ? kTransferNoRoom : kTemplateNoRoom});
        QVERIFY(Sections() == before);
        QCOMPARE(TitleShown(p.form), title);
        QCOMPARE(int(gPractHeaderOn), 1);
    }

    // Tools > Transfer DRILL template on a section that shows no drill of its
    // own is refused and changes nothing, the practice header page with it; on
    // a covered section it transfers the sequence that covers it.
    void transferNeedsASectionWithItsOwnDrill_data() {
        QTest::addColumn<QString>("drill");  // loaded at section 4 first, or at 5 for the page
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("layout");  // sections 4 to 9 afterwards
        QTest::newRow("empty") << QString() << 4 << "0/0 0/0 0/0 0/0 0/0 0/0";
        QTest::newRow("blank before a whole-page drill")
            << kPage << 6 << "0/0 99/0 99/0 1/4 91/0 91/0";
        QTest::newRow("filler between sequences")
            << kFourHalves << 9 << "1/1 2/2 91/0 3/2 91/0 92/0";
        QTest::newRow("covered, the sequence above transferred")
            << kFourHalves << 8 << "1/1 2/2 91/0 3/1 4/2 91/0";
    }
    void transferNeedsASectionWithItsOwnDrill() {
        QFETCH(QString, drill);
        QFETCH(int, section);
        QFETCH(QString, layout);
        Practice p;
        if (!drill.isEmpty()) p.LoadAt(drill == kPage ? 5 : 4, drill);
        // A team typed into the practice header.
        p.GoTo(1);
        auto* team = static_cast<QLineEdit*>(p.form.Ctl("HeaderBox(3)"));
        ClickAt(team);
        team->selectAll();
        QTest::keyClicks(team, "Flames");
        p.GoTo(drill == kPage ? section : 4);
        p.Show(int16_t(section));
        const std::vector<SlotRecord> before = Sections();
        ClearDialogsShown();
        p.Transfer(kThirdTemplate);
        QCOMPARE(PendingScriptWindows(), 0);
        QCOMPARE(Codes(4, 9), layout);
        QCOMPARE(int(gPractHeaderOn), 1);
        QCOMPARE(Codes(1, 3), QString("1/4 91/0 91/0"));
        QCOMPARE(SectionRuleBreak(StoreSections{}, true), QString());
        if (layout.contains("3/1")) {
            QCOMPARE(p.RuleBroken(), QString());
            QCOMPARE(MessagesShown(), QStringList());
            QCOMPARE(int(gCurrentSection), 7);
            QCOMPARE(TitleShown(p.form), kFourHalves + " - Seq#3");
        } else {
            QCOMPARE(MessagesShown(), QStringList{kNothingToTransfer});
            QVERIFY(Sections() == before);
            QCOMPARE(int(gCurrentSection), section);
        }
        p.GoTo(1);
        QCOMPARE(team->text(), QString("Flames"));
    }

    // Next section, Next page and Remove section never leave the coach on a
    // section under a drill: past a drill that fills the last sections Next
    // section says there is no section further; a free page removed before a
    // whole-page drill shows that drill.
    void movesNeverLandUnderADrill_data() {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("message");
        const QString last = "Maximum number of sections for a practice.";
        QTest::newRow("next section over a half page at 29") << kHalf << 29 << 29 << "NextSectBut" << 29 << last;
        QTest::newRow("next section over two thirds at 29") << kTwoThirds << 29 << 29 << "NextSectBut" << 29 << last;
        QTest::newRow("next section over a whole page at 28") << kPage << 28 << 28 << "NextSectBut" << 28 << last;
        QTest::newRow("next page onto a half page at 29") << kHalf << 29 << 27 << "NextPageBut" << 29 << "";
        QTest::newRow("remove the blank before a whole-page drill") << kPage << 5 << 5 << "PractRemove" << 4 << "";
    }
    void movesNeverLandUnderADrill() {
        QFETCH(QString, drill);
        QFETCH(int, at);
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, shown);
        QFETCH(QString, message);
        Practice p;
        p.LoadAt(at, drill);
        p.GoTo(from);
        ClearDialogsShown();
        if (button == "PractRemove") ScriptAnswer(vbOK);
        ClickAt(p.form.Ctl(button));
        QCOMPARE(int(gCurrentSection), shown);
        QCOMPARE(p.RuleBroken(), QString());
        QCOMPARE(TitleShown(p.form), drill);
        QCOMPARE(MessagesShown().filter("Maximum"), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A practice saved with a filler short of its page's end (as removing
    // sections the older way left it) opens with every drill on its section:
    // the filler is an empty section, the coach is told, and the practice
    // counts as changed. A sound practice opens as it was, without a word.
    void openedPracticeKeepsItsDrillsInPlace_data() {
        QTest::addColumn<QList<int>>("drills");  // sections of third-page drills
        QTest::addColumn<int>("filler");
        QTest::addColumn<bool>("told");
        QTest::newRow("before the drill of a later page") << QList<int>{4, 7, 10} << 8 << true;
        QTest::newRow("as the removal of empty sections left it") << QList<int>{4, 7} << 5 << true;
        QTest::newRow("as Remove section on the first drill left it") << QList<int>{7} << 5 << true;
        QTest::newRow("a filler to the end of its page") << QList<int>{4, 7} << 6 << false;
    }
    void openedPracticeKeepsItsDrillsInPlace() {
        QFETCH(QList<int>, drills);
        QFETCH(int, filler);
        QFETCH(bool, told);
        Practice p;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        for (int s : drills) p.LoadAt(s, kThird);
        p.GoTo(1);
        for (int s : drills) gFieldStrs[s][kRowTitle][kFieldText] = QString("%1 at %2").arg(kThird).arg(s);
        // The filler as an older version left it in the saved practice.
        gFieldInts[filler][0][kHeaderContent] = kSectFiller;
        ScriptAnswer(QString("Tuesday"));
        ClickAt(p.form.Toolbar1->widgetForAction(p.form.ToolbarButton(4)));
        QCOMPARE(int(gPracticeChanged), 0);
        ClickAt(p.form.Toolbar1->widgetForAction(p.form.ToolbarButton(1)));
        QCOMPARE(gFieldStrs[drills[0]][kRowTitle][kFieldText], QString());
        ClearDialogsShown();
        WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) {
            ClickRow(list.PractList, 0);
            ClickAt(list.Ouvrir);
        });
        ClickAt(p.form.Toolbar1->widgetForAction(p.form.ToolbarButton(2)));
        QCoreApplication::processEvents();
        QCOMPARE(PendingScriptWindows(), 0);
        for (int s : drills) QCOMPARE(gFieldStrs[s][kRowTitle][kFieldText], QString("%1 at %2").arg(kThird).arg(s));
        QCOMPARE(int(gFieldInts[filler][0][kHeaderContent]), told ? 0 : int(kSectFiller));
        QCOMPARE(p.RuleBroken(), QString());
        const QString laidAnew = "Some sections of this practice were not laid out as the program lays them out; "
                                 "they were put right with the least change.\rCheck the practice before you save it.";
        QCOMPARE(MessagesShown(), told ? QStringList{laidAnew} : QStringList());
        QCOMPARE(int(gPracticeChanged), told ? 1 : 0);
    }
};

QTEST_MAIN(PracticeCommandsByClicksTest)
#include "test_practice_commands_by_clicks.moc"
