// The sequence a coach works on across the window's modes: the sequence box,
// the sheet shown and the drill's own numbering name one sequence after an
// import started on a later sequence (each import option), after practice
// mode and back, and on a new empty sequence; a sequence pasted while a line
// tool is armed keeps its sheet through practice mode and back.
#include "../exchange/exchange_window_fixture.h"
#include "coach_window_fixture.h"
#include "practice_by_clicks.h"

#include "drills/template_list.h"
#include "exchange/import_form.h"
#include "exchange/import_options_form.h"
#include "model/drill_text.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>

using namespace pf;
using namespace pf::test;

namespace {

// The main window over a library of two banks, with a drill of two sequences
// made by clicks in work area 1: categories and title typed on sequence 1,
// sequence 2 loaded with the default template.
struct SequenceWindow {
    ExchangeWindows w;
    MainForm& form;
    int16_t language;
    explicit SequenceWindow(int16_t lang) : w(lang), form(*w.f.form), language(lang) {
        GetTemplateList();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        w.f.Request(c_ModeIdle);
        OpenDrillTempl(kWorkArea, DefaultTemplate(language), TemplateUse::NewSheet, false);
        ApplyRinkDefaults(kWorkArea, true);
        QCoreApplication::processEvents();
        for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                      {3, QString("Deux temps")}}) {
            Click(form, Centre(Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
            Type(text);
        }
        Next();
        PickDefaultTemplateWhenAsked(language);
        ClickAt(Ctl("LoadTemplInSeq"));
        QCOMPARE(PendingScriptWindows(), 0);
    }
    QWidget* Ctl(const QString& name) const { return form.Ctl(name); }
    QPoint Centre(const QWidget* c) const { return c->mapTo(&form, c->rect().center()); }
    QScrollBar& Arrows() const { return *static_cast<QScrollBar*>(Ctl("DrillSequenceUpDown")); }
    // The sequence box's arrows as a coach clicks them: up to the next sequence, down to the one before.
    void Next() { Click(form, InWindow(form, Arrows(), ScrollBarPart(Arrows(), QStyle::SC_ScrollBarSubLine))); }
    void Previous() { Click(form, InWindow(form, Arrows(), ScrollBarPart(Arrows(), QStyle::SC_ScrollBarAddLine))); }
    // "n / m" as the sequence box shows it.
    QString Box() const {
        QString text = form.DrillSequenceBox->text();
        text.remove(QRegularExpression("^.*<b>")).remove("</b>");
        return text;
    }
    QString Title() const { return qobject_cast<QLineEdit*>(Ctl("tbText(3)"))->text(); }
    QString SequenceTitle(int n) const {
        return "Deux temps" + QString(language == 1 ? QString::fromUtf8(" - Séq#") : QString(" - Seq#")) +
               QString::number(n);
    }
    void Toolbar(int button) { ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(button))); }
    // An entry of the sequence box's menu, chosen where the open menu shows it.
    void SequenceMenu(const char* entry) {
        QAction* action = form.Menu(entry);
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            chosen = true;
        });
        ClickAt(Ctl("SeqOptions"));
        QCoreApplication::processEvents();
        QVERIFY2(chosen, entry);
    }
};

// The bank drill of that title read back into the reading slots; its number of sequences.
int SavedSequences(const QString& title) {
    GetDBDrillInfo(gCurrentBank, 0);
    for (int16_t r = 1; r <= gDrillCount; ++r)
        if (gDrillIndex[r][kIndexTitle] == title) {
            ClearArrays(kFirstReadingSlot, kFirstReadingSlot + 8, true);
            if (!ReadDrill(r, kFirstReadingSlot, ReadProgress::Hidden, 0)) return -1;
            return gFieldInts[kFirstReadingSlot][0][kHeaderSequences];
        }
    return 0;
}

// The category and title rows of a slot, as the sheet lays them out.
QList<int> CategoryAndTitleRows(int slot) {
    QList<int> values;
    for (int row = kRowCategory1; row <= kRowTitle; ++row)
        for (int column = 1; column < kFieldIntCols; ++column) values << gFieldInts[slot][row][column];
    return values;
}

}  // namespace

class CoachSequenceStateTest : public QObject {
    Q_OBJECT
private slots:
    void importStartedOnTheSecondSequence_data();
    void importStartedOnTheSecondSequence();
    void newEmptySequenceCountsInTheBox_data();
    void newEmptySequenceCountsInTheBox();
    void pastedSequenceKeepsItsSheetThroughPracticeMode_data();
    void pastedSequenceKeepsItsSheetThroughPracticeMode();
};

void CoachSequenceStateTest::importStartedOnTheSecondSequence_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("road");
    QTest::newRow("French, each drill shown, saved") << 1 << 1 << "save";
    QTest::newRow("English, each drill shown, skipped then stopped") << 2 << 1 << "skip";
    QTest::newRow("French, each drill shown, its second sequence, stopped") << 1 << 1 << "second sequence";
    QTest::newRow("English, a conflict shown, stopped") << 2 << 2 << "stop";
    QTest::newRow("French, no conflict, saved automatically") << 1 << 2 << "";
    QTest::newRow("English, never overwrite") << 2 << 4 << "";
    QTest::newRow("French, overwrite") << 1 << 5 << "";
}

// Sequence 2 of a two-sequence drill is shown when the coach imports a drill
// file from the toolbar: whatever the option, the window comes back on
// sequence 2 with the box saying so, the arrows step from there, and a third
// sequence loaded afterwards is saved with the drill.
void CoachSequenceStateTest::importStartedOnTheSecondSequence() {
    QFETCH(int, language);
    QFETCH(int, option);
    QFETCH(QString, road);
    SequenceWindow s{int16_t(language)};
    MainForm& form = s.form;
    QCOMPARE(s.Box(), QString("2 / 2"));
    QCOMPARE(s.Title(), s.SequenceTitle(2));
    // A conflicting drill (two sequences, in the main bank), or one of the other bank.
    const bool conflict = road == "stop" || road == "second sequence";
    const QString file = conflict ? ExportedDrills(s.w, {{2, 1}}, "triangle") : ExportedDrills(s.w, {{1, 2}}, "poteau");
    gLastUsedImpDir = gPaths.DocumentsDir + "/Puckforge Export";

    ScriptWindow([&](QDialog& dialog) {
        auto& browser = static_cast<ImportForm&>(dialog);
        const QString name = QFileInfo(file).completeBaseName();
        ClickRow(browser.ImportList, int(Rows(browser.ImportList).indexOf(QRegularExpression("^" + name + " .*"))));
        ClickAt(browser.Importer);
    });
    ScriptWindow([option](QDialog& dialog) {
        auto& d = static_cast<ImportDrill&>(dialog);
        if (option >= 4) {
            ClickAt(d.Option3);
            ClickAt(option == 4 ? d.Option4 : d.Option5);
        } else {
            ClickAt(option == 1 ? d.Option1 : d.Option2);
        }
        ClickAt(d.Importer);
    });
    const auto click = [&](const char* name) {
        return [&form, name] {
            ClickAt(form.Ctl(name));
            return true;
        };
    };
    std::vector<std::function<bool()>> steps;
    if (road == "save") steps = {click("ImpSaveDrill"), click("ImpStop")};
    else if (road == "skip") steps = {click("ImpSkip"), click("ImpStop")};
    else if (road == "stop") steps = {click("ImpStop")};
    else if (road == "second sequence")
        steps = {[&] {
                     QTest::keyClick(static_cast<QSpinBox*>(form.Ctl("ImpSeqUpDown")), Qt::Key_Up);
                     return true;
                 },
                 click("ImpStop")};
    ReviewDriver review(steps);
    s.Toolbar(9);
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(review.next, steps.size());
    QCOMPARE(gEditState, c_ModeIdle);

    QCOMPARE(s.Box(), QString("2 / 2"));
    QCOMPARE(s.Title(), s.SequenceTitle(2));
    s.Previous();
    QCOMPARE(s.Box(), QString("1 / 2"));
    QCOMPARE(s.Title(), QString("Deux temps"));
    s.Next();
    QCOMPARE(s.Box(), QString("2 / 2"));
    QCOMPARE(s.Title(), s.SequenceTitle(2));
    // A third sequence, loaded and saved with the drill.
    s.Next();
    QCOMPARE(s.Box(), QString("3 / 3"));
    PickDefaultTemplateWhenAsked(language);
    ClickAt(s.Ctl("LoadTemplInSeq"));
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(s.Box(), QString("3 / 3"));
    QCOMPARE(s.Title(), s.SequenceTitle(3));
    ScriptWindow([](QDialog& confirm) { ClickAt(confirm.findChild<QPushButton*>("Command1")); });
    s.Toolbar(4);
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(SavedSequences("Deux temps"), 3);
    for (int q = 1; q <= 3; ++q) QCOMPARE(int(gFieldInts[kFirstReadingSlot + q - 1][0][kHeaderContent]), q);
}

void CoachSequenceStateTest::newEmptySequenceCountsInTheBox_data() { LanguageRows(); }

// The arrow up from the last sequence of a drill shows a new empty sequence:
// the box counts it as the one the coach is making, and stepping back leaves
// the count as the drill has it.
void CoachSequenceStateTest::newEmptySequenceCountsInTheBox() {
    QFETCH(int, language);
    SequenceWindow s{int16_t(language)};
    s.Next();
    QVERIFY(s.Ctl("LoadTemplInSeq")->isVisible());
    QCOMPARE(s.Box(), QString("3 / 3"));
    s.Previous();
    QCOMPARE(s.Box(), QString("2 / 2"));
    s.Previous();
    QCOMPARE(s.Box(), QString("1 / 2"));
}

void CoachSequenceStateTest::pastedSequenceKeepsItsSheetThroughPracticeMode_data() { LanguageRows(); }

// A line drawn on sequence 1 leaves the line tool armed; sequence 1 copied
// and pasted onto sequence 2 with the tool still armed gets the compact
// categories and title of a later sequence, and keeps them through practice
// mode (a bank drill loaded into a section) and back.
void CoachSequenceStateTest::pastedSequenceKeepsItsSheetThroughPracticeMode() {
    QFETCH(int, language);
    SequenceWindow s{int16_t(language)};
    MainForm& form = s.form;
    s.Previous();
    QCOMPARE(s.Box(), QString("1 / 2"));
    PictureBox* rink = form.SheetRinkBox();
    const auto onRink = [&](int x, int y) { return rink->mapTo(&form, QPoint(x, y)); };
    ClickAt(s.Ctl("LineSelect(1)"));
    Click(form, onRink(60, 60));
    Click(form, onRink(160, 60));
    Click(form, onRink(300, 160), Qt::RightButton);
    QCOMPARE(gEditState, c_ModeLineArmed);
    s.SequenceMenu("mnuCopySeq");
    s.Next();
    QCOMPARE(s.Box(), QString("2 / 2"));
    s.SequenceMenu("mnuPasteSeq");
    QCOMPARE(s.Title(), s.SequenceTitle(2));
    const QList<int> pasted = CategoryAndTitleRows(kWorkArea + 1);
    const QRect titleBox = s.Ctl("tbText(3)")->geometry();
    const QRect category2Box = s.Ctl("tbText(2)")->geometry();

    gPractgSkipSect = 1;
    s.Toolbar(20);
    QCOMPARE(gEditState, c_ModePractice);
    QVERIFY(LoadBankDrillByClicks(form, "Triangle"));
    s.Toolbar(19);
    QCOMPARE(gEditState, c_ModeIdle);
    QCOMPARE(s.Box(), QString("2 / 2"));
    QCOMPARE(s.Title(), s.SequenceTitle(2));
    QCOMPARE(CategoryAndTitleRows(kWorkArea + 1), pasted);
    QCOMPARE(s.Ctl("tbText(3)")->geometry(), titleBox);
    QCOMPARE(s.Ctl("tbText(2)")->geometry(), category2Box);
}

QTEST_MAIN(CoachSequenceStateTest)
#include "test_coach_sequence_state.moc"
