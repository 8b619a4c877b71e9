// Template commands over a sheet the coach has worked on, driven from the menu
// bar: Tools > Transfer DRILL template onto a template that cannot take the
// drill shown, in drill editing and in practice mode, leaves the sheet as it
// was; File > New > New Drill - Choose template... asks about a changed drill
// before anything else.
#include "../banks/bank_window_fixture.h"
#include "../mainwindow/user_input.h"
#include "model/drill_changes.h"
#include "model/drill_fixture.h"
#include "platform/picture_box.h"
#include "practice/section_editing.h"
#include "template_drivers.h"
#include "templates/template_files.h"
#include "workarea/rink_zoom.h"
#include "workarea/work_area_redisplay.h"
#include "render/surface_services.h"
#include "window_clicks.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

const QString kDrill = QString::fromUtf8("Patron Exerc #2_Couleur");
const QString kPractice = QString::fromUtf8("Patron Seance #1_Couleur");
const QString kBroken = "Broken";
constexpr int16_t kPracticeSection = 2;

// A harness input kept as a regression file: its first byte chooses how the
// harness uses the rest, the template file.
QByteArray FuzzFinding(const QString& name) {
    QFile file(QString(PUCKFORGE_FIXTURES_DIR) + "/../../fuzz/corpus/drill_template/" + name);
    if (!file.open(QIODevice::ReadOnly)) return "missing " + name.toUtf8();
    return file.readAll().mid(1);
}

// The shipped drill template damaged as the row says.
QByteArray Template(const QString& damage) {
    const QByteArray shipped = FileBytes(TemplateFilePath(kDrill));
    if (damage == "cut at half its length") return shipped.left(shipped.size() / 2);
    if (damage == "rink kind beyond 16 bits") {
        QList<QByteArray> lines = shipped.split('\n');
        lines[3 + 15] = "70000\r";  // rink information item 16
        return lines.join('\n');
    }
    return FuzzFinding(damage);
}

QLineEdit* Box(MainForm& form, int row) { return static_cast<QLineEdit*>(form.Ctl(QString("tbText(%1)").arg(row))); }

// A click into a text box of the sheet where it shows, then the keys typed.
void TypeInto(MainForm& form, int row, const QString& text) {
    QLineEdit* box = Box(form, row);
    QVERIFY(box->isVisible());
    Click(form, box->mapTo(&form, box->rect().center()));
    Type(text);
    QCOMPARE(box->text(), text);
}

// The slots of the practice, or of the drill of the work area.
std::vector<SlotRecord> SlotsNow() {
    const bool practice = gEditState == c_ModePractice;
    std::vector<SlotRecord> records;
    for (int slot = practice ? 1 : 31; slot <= (practice ? 30 : 39); ++slot) records.push_back(ReadSlot(slot));
    return records;
}

// What the sheet holds: those slots, with the sheet shown stored into its
// slot as a save stores it; nothing is changed.
std::vector<SlotRecord> SheetAsStored() {
    const SlotRecord shown = ReadSlot(gCurrentSlot);
    const int16_t descriptionChanged = gDescChanged;
    StoreDisplayedArray(gCurrentSlot);
    const std::vector<SlotRecord> records = SlotsNow();
    WriteSlot(gCurrentSlot, shown);
    gDescChanged = descriptionChanged;
    return records;
}

// A drill on the shipped template with a line on its rink, as the sheet of
// drill editing or as the drill of a practice section, shown.
void ShowDrill(BankWindowFixture& w, bool practice) {
    if (practice) {
        w.f.Request(c_ModePractice);
        NewPracticeSheet(kPractice + ".pft");
        OpenDrillTempl(kFirstReadingSlot, kDrill + ".pft", TemplateUse::NewSheet, false);
        ApplyRinkDefaults(kFirstReadingSlot, false);
        MakeSingleSequence(kFirstReadingSlot);
        SetLine(kFirstReadingSlot, 1, 1, 1, {60, 60, 200, 120});
        PracticeChange change({});
        int16_t section = 0;
        QVERIFY(InsertCurrentDrill(change, kFirstReadingSlot, 1, kPracticeSection, section,
                                   {.oneSequence = true, .blankFillers = true, .namesInCells = true}));
        QVERIFY(change.Keep());
        ShowChangedSection(section);
        MarkPracticeUnchanged();
    } else {
        w.f.Request(c_ModeIdle);
        OpenDrillTempl(31, kDrill + ".pft", TemplateUse::NewSheet, false);
        ApplyRinkDefaults(31, false);
        SetLine(31, 1, 1, 1, {60, 60, 200, 120});
        MarkDrillUnchanged(31);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    }
    QCoreApplication::processEvents();
}

void ChooseFromMenuBar(MainForm& form, const QStringList& path) {
    QList<QAction*> actions;
    for (const QString& name : path) actions << form.Menu(name);
    ChooseMenu(form, *form.menuBar(), actions);
}

const QString kChangedDrillQuestion = QString::fromUtf8(
    "Un exercice dans une aire de travail a été modifié, mais n'a pas été enregistré. Si vous continuez, "
    "les modifications vont être perdues.\rVoulez-vous continuer ? ");

}  // namespace

class TemplateCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetPracticeWaits(false); }
    void cleanup() { SetPracticeWaits(true); }
    void refusedTransferKeepsTheSheet_data();
    void refusedTransferKeepsTheSheet();
    void newDrillOnATemplateAsksFirst_data();
    void newDrillOnATemplateAsksFirst();
    void checkLeavesTheZoom_data();
    void checkLeavesTheZoom();
};

void TemplateCommandsTest::refusedTransferKeepsTheSheet_data() {
    QTest::addColumn<bool>("practice");
    QTest::addColumn<QString>("damage");
    for (const char* damage : {"transfer-onto-damaged-1", "transfer-onto-damaged-2", "transfer-onto-damaged-3",
                               "cut at half its length", "rink kind beyond 16 bits", "out-of-range-huge-sizes",
                               "out-of-range-rink-options", "out-of-range-picture-numbers"}) {
        QTest::addRow("drill editing, %s", damage) << false << QString(damage);
        QTest::addRow("practice mode, %s", damage) << true << QString(damage);
    }
}

// A drill with a line on its rink is transferred onto a template that cannot
// take it: one message names the template, and the sheet shows and holds what
// it did, what the coach typed on it included; a practice still has nothing
// to save.
void TemplateCommandsTest::refusedTransferKeepsTheSheet() {
    QFETCH(bool, practice);
    QFETCH(QString, damage);
    BankWindowFixture w;
    ErrorReportCatcher errors;
    MainForm& form = *w.f.form;
    ShowDrill(w, practice);
    PutFileBytes(TemplateFilePath(kBroken), Template(damage));
    GetTemplateList();
    // In drill editing the coach has typed on the sheet; the practice is as
    // it was saved, with nothing to save.
    if (!practice) {
        TypeInto(form, kRowCategory1, "Attack");
        TypeInto(form, kRowTitle, "Breakout");
    }
    const std::vector<SlotRecord> before = SheetAsStored();
    const QString titleShown = Box(form, kRowTitle)->text();
    const int16_t section = gCurrentSection;
    ClearDialogsShown();
    ScriptWindow(ChooseTemplate(kBroken));
    ChooseFromMenuBar(form, {"mnuTools", "mnuTransfer"});
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8("« Broken » n'est pas un patron d'exercice lisible. Rien n'a été changé.")});
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
    if (!practice) QCOMPARE(Box(form, kRowCategory1)->text(), QString("Attack"));
    QCOMPARE(Box(form, kRowTitle)->text(), titleShown);
    QVERIFY(form.Ctl("DrillBox")->isVisible());
    QVERIFY(!form.Ctl("DrillBox2")->isVisible());
    QVERIFY(SlotsNow() == before);
    QVERIFY(SheetAsStored() == before);
    QCOMPARE(int(gCurrentSection), int(section));
    if (practice) QCOMPARE(int(gPracticeChanged), 0);
}

void TemplateCommandsTest::newDrillOnATemplateAsksFirst_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::newRow("changed drill, Cancel keeps it") << true << int(vbCancel);
    QTest::newRow("changed drill, OK takes the template") << true << int(vbOK);
    QTest::newRow("unchanged drill, nothing asked") << false << 0;
}

// A title typed and a cone placed: the command asks whether the changes may be
// lost before its chooser; Cancel keeps the drill, OK lets the template in.
void TemplateCommandsTest::newDrillOnATemplateAsksFirst() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    BankWindowFixture w;
    ErrorReportCatcher errors;
    MainForm& form = *w.f.form;
    ShowDrill(w, false);
    if (changed) {
        TypeInto(form, kRowTitle, "Breakout");
        QWidget* cone = form.Ctl("Object(4)");
        Click(form, cone->mapTo(&form, cone->rect().center()));
        PictureBox* rink = form.SheetRinkBox();
        Click(form, rink->mapTo(&form, QPoint(rink->width() / 5, rink->height() / 2 + 30)));
        QCOMPARE(int(gSlotModified[31]), 1);
        ScriptAnswer(answer);
    }
    const std::vector<SlotRecord> before = SheetAsStored();
    bool chooserShown = false;
    ScriptWindow([&](QDialog& window) {
        chooserShown = true;
        auto& chooser = static_cast<TemplateStartForm&>(window);
        ClickRow(chooser.List1, int(Rows(chooser.List1).indexOf(kDrill)));
        ClickAt(chooser.OK);
    });
    ClearDialogsShown();
    ChooseFromMenuBar(form, {"mnuFile", "mnuFileNew", "mnuNewDrill_Templ"});
    QCOMPARE(MessagesShown(), changed ? QStringList{kChangedDrillQuestion} : QStringList{});
    QCOMPARE(PendingScriptAnswers(), 0);
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
    if (answer == vbCancel) {
        QVERIFY(!chooserShown);
        QCOMPARE(PendingScriptWindows(), 1);
        QCOMPARE(Box(form, kRowTitle)->text(), QString("Breakout"));
        QVERIFY(SheetAsStored() == before);
        return;
    }
    QVERIFY(chooserShown);
    QCOMPARE(PendingScriptWindows(), 0);
    // The template's empty sheet: no title, nothing drawn but its goals.
    QCOMPARE(Box(form, kRowTitle)->text(), QString());
    QCOMPARE(int(gLines[31][1][0]), 0);
    for (int k = 3; k <= kMaxObjects; ++k) QCOMPARE(int(gObjects[31][k][kObjType]), 0);
}

void TemplateCommandsTest::checkLeavesTheZoom_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("usable");
    QTest::newRow("sound template") << QString("shipped") << true;
    QTest::newRow("rink numbers out of range") << QString("out-of-range-huge-sizes") << false;
}

// The check before a transfer reads the template onto a copy of the sheet: a
// zoomed rink stays zoomed, whatever the check says.
void TemplateCommandsTest::checkLeavesTheZoom() {
    QFETCH(QString, damage);
    QFETCH(bool, usable);
    BankWindowFixture w;
    ErrorReportCatcher errors;
    ShowDrill(w, false);
    PutFileBytes(TemplateFilePath(kBroken), damage == "shipped" ? FileBytes(TemplateFilePath(kDrill)) : Template(damage));
    ZoomInOutRink(RinkZoom::In, true);
    const int zoomed = gZoomedIn;
    QVERIFY(zoomed != 0);
    const std::vector<SlotRecord> before = SlotsNow();
    QCOMPARE(DrillTemplateUsable(kBroken + ".pft", TemplateUse::Transfer, 31), usable);
    QCOMPARE(int(gZoomedIn), zoomed);
    QVERIFY(SlotsNow() == before);
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
}

QTEST_MAIN(TemplateCommandsTest)
#include "test_template_commands.moc"
