#pragma once
// A practice on the real main window over a bank of drills of every size, as
// a coach builds it: new from the toolbar, drills loaded into its sections by
// clicks on the window and on the drill list it opens, the section buttons and
// arrows pressed.
#include "../banks/bank_window_fixture.h"
#include "practice_by_clicks.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "practice/practice_sections.h"
#include "practice/section_layout.h"
#include "practice/section_table.h"
#include "printed_practice.h"
#include "window_clicks.h"

namespace pf::test {

// The drills of the bank, by the share of a page their sequences take.
inline const QString kThird = "Breakout", kHalf = "Regroup", kTwoThirds = "Forecheck", kPage = "Overload",
              kFourHalves = "Cycle";

// Content code and size class of sections first to last: "code/size ...".
inline QString Codes(int first, int last) {
    QStringList cells;
    for (int s = first; s <= last; ++s)
        cells << QString("%1/%2").arg(gFieldInts[s][0][kHeaderContent]).arg(gFieldInts[s][0][kHeaderSize]);
    return cells.join(' ');
}

// A sheet of the section template's size at a third of a printed page: its rink.
inline const QRect kSmallRink(10, 94, 441, 233);

struct PracticeOnScreen {
    BankWindowFixture w{2};
    MainForm& form = *w.f.form;

    PracticeOnScreen() {
        SetTestPrinters(QList<Printer>{});
        gPaths.DocumentsDir = w.f.stores.root() + "/Documents";
        QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
        w.Banks({"Bank 1"});
        const QString third = ThirdPageTemplate(2);
        w.SaveOnTemplates("Attack", "Breakouts", kThird, {third});
        w.SaveOnTemplates("Attack", "Breakouts", kHalf, {third}, {}, {520});
        w.SaveOnTemplates("Attack", "Breakouts", kTwoThirds, {third}, {}, {650});
        w.SaveOnTemplates("Attack", "Breakouts", kPage, {"Drill Template #2_Color.pft"});
        w.SaveOnTemplates("Attack", "Breakouts", kFourHalves, QStringList(4, third), {}, {520, 520, 520, 520});
        gCurrentSlot = gWorkAreaSlot = 31;
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        NewPracticeByClicks(w);
    }
    ~PracticeOnScreen() {
        gPractgSkipSect = 0;
        SetTestPrinters(std::nullopt);
        gPaths.DocumentsDir.clear();
    }

    void GoTo(int section) {
        for (int k = 0; k < 40 && gCurrentSection < section; ++k) ClickAt(form.Ctl("NextSectBut"));
        for (int k = 0; k < 40 && gCurrentSection > section; ++k) ClickAt(form.Ctl("PrevSectBut"));
        QCOMPARE(int(gCurrentSection), section);
    }
    void Load(const QString& title) {
        QVERIFY(LoadBankDrillByClicks(form, title));
    }
    void LoadAt(int section, const QString& title) {
        GoTo(section);
        Load(title);
    }
    void Press(const QString& button) {
        ScriptAnswer(vbOK);
        ClickAt(form.Ctl(button));
    }
    // The first rule the sections or the section shown break, "" when none.
    QString RuleBroken() const { return SectionRuleBreak(StoreSections{}, gPractHeaderOn == 1, gCurrentSection); }
    // The practice printed in so many pages, each drill listed printing its
    // rink within its thirds of its page: {page, first third, thirds}.
    void PrintsAt(int pages, const QList<std::array<int, 3>>& drills, const QString& keepAs) {
        const QList<QImage> printed = PrintedPracticePages(form, pages, keepAs);
        QCOMPARE(printed.size(), pages);
        for (const auto& [page, third, thirds] : drills) {
            double ink = 0;
            for (int dy = 0; dy <= thirds * 340 - kSmallRink.height(); dy += 17)
                ink = std::max(ink, Ink(printed[page - 1], PrintedBox(printed[page - 1], third - 1, 340,
                                                                      kSmallRink.translated(0, dy - kSmallRink.top()))));
            QVERIFY2(ink > 0.03, qPrintable(QString("page %1, third %2: %3").arg(page).arg(third).arg(ink)));
        }
    }
};

}  // namespace pf::test
