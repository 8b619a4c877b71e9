// An empty work area or sequence and the template a coach loads into it: the
// empty first work area takes one from the sheet's button or the menu, a
// later sequence on an empty template keeps its fields apart, and an empty
// sequence keeps its placeholder and load buttons after a click on the sheet
// or the palette.
#include "coach_window_fixture.h"

#include "drills/template_list.h"
#include "model/drill_store.h"
#include "workarea/work_area_redisplay.h"

#include <QMenuBar>
#include <QScrollBar>

using namespace pf;
using namespace pf::test;

class CoachEmptySequencesTest : public QObject {
    Q_OBJECT
private slots:
    void emptyFirstWorkAreaTakesATemplate_data();
    void emptyFirstWorkAreaTakesATemplate();
    void laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart_data();
    void laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart();
    void emptySequenceKeepsItsPlaceholder_data();
    void emptySequenceKeepsItsPlaceholder();
    void newDrillFromTemplateDropsTheOldSequences_data();
    void newDrillFromTemplateDropsTheOldSequences();
};

void CoachEmptySequencesTest::emptyFirstWorkAreaTakesATemplate_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("French, the sheet's button") << 1 << false;
    QTest::newRow("English, the sheet's button") << 2 << false;
    QTest::newRow("English, New Drill - Choose template...") << 2 << true;
}

// A start that chose the drill bank and loaded nothing leaves work area 1
// empty, and the sheet says so; an empty template loaded into it from the
// sheet's button or the menu makes it a drill on that template, with its rink
// and a description that takes typing.
void CoachEmptySequencesTest::emptyFirstWorkAreaTakesATemplate() {
    QFETCH(int, language);
    QFETCH(bool, byMenu);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    ClearArrays(kWorkArea, kWorkArea + 8, true);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QMenuBar& bar = *w.form.menuBar();
    const auto menu = [&](const char* entry) {
        ChooseMenu(w.form, bar, {w.form.Menu("mnuFile"), w.form.Menu("mnuFileNew"), w.form.Menu(entry)});
    };
    const QString empty = language == 1 ? QString::fromUtf8("L'aire de travail # 1 est vide.")
                                        : QString("Work area # 1 is empty.");
    QVERIFY2(w.form.DrillBoxTexts().contains(empty), qPrintable(w.form.DrillBoxTexts().join(" | ")));
    PickDefaultTemplateWhenAsked(language);
    if (byMenu) menu("mnuNewDrill_Templ");
    else Click(w.form, w.Centre(w.Ctl("LoadTemplInSeq")));
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderContent]), 1);
    QVERIFY2(w.form.DrillBoxTexts().isEmpty(), qPrintable(w.form.DrillBoxTexts().join(" | ")));
    QVERIFY(w.form.DrillSequenceBox->text().endsWith("<b>1 / 1</b>"));
    PictureBox* rink = w.form.SheetRinkBox();
    QCOMPARE(WidgetAt(w.form, w.Centre(rink)), static_cast<QWidget*>(rink));
    QVERIFY(CentreLineDrawn(rink->Picture()));
    ExpectRinkAsStored(w.form);
    QVERIFY(w.Ctl("RTF1")->isEnabled());
    QVERIFY(w.form.VScroll->isVisible());
}

void CoachEmptySequencesTest::laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart_data() { LanguageRows(); }

// Sequence 2 loaded with an empty drill template shows the drill's two
// categories side by side and the title under them, each box clear of the
// label that follows, on the sheet and in the fields the page prints.
void CoachEmptySequencesTest::laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                  {3, QString("Deux temps")}}) {
        Click(w.form, w.Centre(w.Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
        Type(text);
    }
    auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
    Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine)));
    PickDefaultTemplateWhenAsked(language);
    Click(w.form, w.Centre(w.Ctl("LoadTemplInSeq")));
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(int(gCurrentSlot), kWorkArea + 1);
    const auto right = [&](const QString& name) { return w.Ctl(name)->geometry().right(); };
    const auto left = [&](const QString& name) { return w.Ctl(name)->geometry().left(); };
    QCOMPARE(w.Ctl("tbText(1)")->property("text").toString(), QString("Attaque"));
    QVERIFY2(right("lbText(1)") < left("tbText(1)"), "category #1: label over its box");
    QVERIFY2(right("tbText(1)") < left("lbText(2)"),
             qPrintable(QString("the category #1 box runs to %1, the category #2 label starts at %2")
                            .arg(right("tbText(1)")).arg(left("lbText(2)"))));
    QVERIFY2(right("lbText(2)") < left("tbText(2)"), "category #2: label over its box");
    QVERIFY(right("tbText(2)") < w.form.DrillBox->width());
    const auto& fields = gFieldInts[kWorkArea + 1];
    QVERIFY(fields[kRowCategory1][kBoxLeft] + fields[kRowCategory1][kBoxWidth] < fields[kRowCategory2][kLabelLeft]);
    QVERIFY(fields[kRowCategory2][kBoxLeft] + fields[kRowCategory2][kBoxWidth] <= 792);  // the sheet's width
    Shoot(w.form, "later_sequence_" + QString(language == 1 ? "fr" : "en"));
}

void CoachEmptySequencesTest::emptySequenceKeepsItsPlaceholder_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("French, the blank sheet") << 1 << QString("DrillBox");
    QTest::newRow("English, the blank sheet") << 2 << QString("DrillBox");
    QTest::newRow("English, a line of the palette") << 2 << QString("LineSelect(1)");
    QTest::newRow("French, a player of the palette") << 1 << QString("Object(4)");
}

// The empty sequence 2 of a drill shows its placeholder and two load buttons;
// a click on the blank sheet or on a tool of the palette leaves them so,
// rather than showing a rink whose drawing the drill would never keep, and
// the button still loads a template into it.
void CoachEmptySequencesTest::emptySequenceKeepsItsPlaceholder() {
    QFETCH(int, language);
    QFETCH(QString, clicked);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
    Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine)));
    QCOMPARE(int(gCurrentSequence), 2);
    PictureBox* rink = w.form.SheetRinkBox();
    QWidget* loadDrill = w.Ctl("LoadDrillInSeq");
    QWidget* loadTemplate = w.Ctl("LoadTemplInSeq");
    const QStringList placeholder = w.form.DrillBoxTexts();
    QVERIFY(!placeholder.isEmpty());
    QVERIFY(!rink->isVisible() && loadDrill->isVisible() && loadTemplate->isVisible());

    if (clicked == "DrillBox") {
        // Above the placeholder's lines, where nothing but the sheet lies.
        const QPoint blank = w.form.DrillBox->mapTo(&w.form, QPoint(w.form.DrillBox->width() / 4, 40));
        QCOMPARE(WidgetAt(w.form, blank), static_cast<QWidget*>(w.form.DrillBox));
        Click(w.form, blank);
    } else {
        ClickAt(w.Ctl(clicked));
    }
    QCoreApplication::processEvents();
    QVERIFY2(!rink->isVisible(), "the empty sequence shows a rink");
    QVERIFY(loadDrill->isVisible() && loadTemplate->isVisible());
    QCOMPARE(w.form.DrillBoxTexts(), placeholder);
    QVERIFY(w.form.DrillSequenceBox->text().endsWith("<b>2 / 2</b>"));

    PickDefaultTemplateWhenAsked(language);
    Click(w.form, w.Centre(loadTemplate));
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 2);
    QVERIFY(rink->isVisible());
    ExpectRinkAsStored(w.form);
}

void CoachEmptySequencesTest::newDrillFromTemplateDropsTheOldSequences_data() { LanguageRows(); }

// Over a drill of three sequences, File > New > "New Drill - Choose
// template..." asks about the unsaved drill, then makes a new drill of one
// sequence on the chosen template: nothing of the old sequences 2 and 3 stays.
void CoachEmptySequencesTest::newDrillFromTemplateDropsTheOldSequences() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
    for (int next = 2; next <= 3; ++next) {
        Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine)));
        QCOMPARE(int(gCurrentSequence), next);
        PickDefaultTemplateWhenAsked(language);
        Click(w.form, w.Centre(w.Ctl("LoadTemplInSeq")));
        QCOMPARE(PendingScriptWindows(), 0);
    }
    QVERIFY2(w.form.DrillSequenceBox->text().endsWith("<b>3 / 3</b>"), qPrintable(w.form.DrillSequenceBox->text()));
    Click(w.form, w.Centre(w.Ctl("tbText(3)")));
    Type("Sortie");

    ClearDialogsShown();
    ScriptAnswer(vbOK);
    PickDefaultTemplateWhenAsked(language);
    ChooseMenu(w.form, *w.form.menuBar(),
               {w.form.Menu("mnuFile"), w.form.Menu("mnuFileNew"), w.form.Menu("mnuNewDrill_Templ")});
    QCOMPARE(PendingScriptWindows(), 0);
    QVERIFY2(Asked(UnsavedWorkAreaQuestion(int16_t(language))), qPrintable(MessagesShown().join(" | ")));
    QVERIFY2(w.form.DrillSequenceBox->text().endsWith("<b>1 / 1</b>"), qPrintable(w.form.DrillSequenceBox->text()));
    QCOMPARE(int(gCurrentSlot), kWorkArea);
    QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 1);
    for (int later = kWorkArea + 1; later <= kWorkArea + 2; ++later)
        QCOMPARE(int(gFieldInts[later][0][kHeaderContent]), 0);
    QVERIFY(w.form.SheetRinkBox()->isVisible());
    ExpectRinkAsStored(w.form);
    // The sequence down button finds no second sequence to show.
    Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine)));
    QVERIFY(w.form.Ctl("LoadTemplInSeq")->isVisible());
    Shoot(w.form, "new_drill_from_template_" + QString(language == 1 ? "fr" : "en"));
}

QTEST_MAIN(CoachEmptySequencesTest)
#include "test_coach_empty_sequences.moc"
