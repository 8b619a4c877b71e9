// Damaged templates on the paths that open one, driven as a coach does: the
// New button's menu in drill editing and in practice mode, the picker offered
// when the last template used is gone, and the start-up chooser. A damaged
// template is refused with its message, no error report is raised, and the
// sheet the menu was opened over stays as it was.
#include "../banks/bank_window_fixture.h"
#include "../mainwindow/new_button_menu.h"
#include "model/drill_file.h"
#include "model/file_container.h"
#include "model/practice_file.h"
#include "practice/practice_header_box.h"
#include "startup/startup.h"
#include "template_drivers.h"
#include "templates/templ_transfer_form.h"
#include "templates/template_files.h"
#include "workarea/work_area_redisplay.h"
#include "window_clicks.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

const QString kDrill = QString::fromUtf8("Patron Exerc #2_Couleur");
const QString kPractice = QString::fromUtf8("Patron Seance #1_Couleur");
const QString kDamaged = QString::fromUtf8("Abîmé");

QString Unreadable(bool practice) {
    return practice ? QString::fromUtf8("« Abîmé » n'est pas un patron de séance lisible. Rien n'a été changé.")
                    : QString::fromUtf8("« Abîmé » n'est pas un patron d'exercice lisible. Rien n'a été changé.");
}

const QString kLoadingError = QString::fromUtf8(
    "Une erreur s'est produite pendant le chargement de la séance d'entraînement. La séance ne peut être chargée. ");

// A container as the program packs one: the header "data", then the members.
QByteArray ContainerOf(const QString& header, const QList<QByteArray>& members) {
    const QString path = ScratchFolder() + "/made.pft";
    ContainerWriter writer(path, "made.pft");
    writer.Step([&] { writer.AddHeader(header); });
    for (int k = 0; k < members.size(); ++k)
        writer.Step([&] { writer.AddMemberData(QString("Member%1.tth").arg(k + 1), members[k]); });
    if (!writer.Finish()) return "the container was not written";
    return FileBytes(path);
}

// A drill template kept with the fuzzing harness's inputs (its first byte
// chooses how the harness uses the rest, the template file).
QByteArray HarnessTemplate(const QString& name) {
    QFile file(QString(PUCKFORGE_FIXTURES_DIR) + "/../../fuzz/corpus/drill_template/" + name);
    if (!file.open(QIODevice::ReadOnly)) return "missing " + name.toUtf8();
    return file.readAll().mid(1);
}

// The shipped template of the kind with the damage done to it.
QByteArray Damaged(const QString& damage, bool practice) {
    if (damage.startsWith("out-of-range-")) return HarnessTemplate(damage);
    const QByteArray text = FileBytes(TemplateFilePath(practice ? kPractice : kDrill));
    const QString header = practice ? PracticeFileHeader(1, kContentPracticeTemplate, 1)
                                    : DrillFileHeader(0, false, false, kContentDrillTemplate);
    if (damage == "cut at 49 bytes") return text.left(49);
    if (damage == "cut at 98 bytes") return text.left(98);
    if (damage == "cut at half its length") return text.left(text.size() / 2);
    if (damage == "empty") return QByteArray();
    if (damage == "a text file") return "Lundi : apporter les rondelles\r\nMardi : patinage\r\n";
    if (damage == "header-only container") return ContainerOf(header, {});
    if (damage == "container cut at 98 bytes") return ContainerOf(header, {text}).left(98);
    if (damage == "container holding a cut template") return ContainerOf(header, {text.left(text.size() / 2)});
    return "unknown damage " + damage.toUtf8();
}

// Every damage; the drill loader and the practice loader word their refusal
// differently where the file still says which kind it is.
const char* const kDamages[] = {"cut at 49 bytes", "cut at 98 bytes", "cut at half its length", "empty",
                                "a text file", "header-only container", "container cut at 98 bytes",
                                "container holding a cut template"};

// A file that no longer says it is a practice template is refused as such
// before the loader reads it; one that does is refused by the loader.
QString PracticeRefusal(const QString& damage) {
    return damage == "empty" || damage == "a text file" || damage == "container cut at 98 bytes"
               ? Unreadable(true)
               : kLoadingError;
}

QString ShownText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->toPlainText();
    return "no text box";
}

// What the sheet holds and shows: the slots of the drill's sequences or of the
// practice's first sections, the practice's title and header, the title box.
struct Sheet {
    std::vector<SlotRecord> records;
    QString practiceName;
    std::array<std::array<QString, 3>, kHeaderBoxes + 1> headerBoxes;
    QString titleShown;
    bool operator==(const Sheet&) const = default;
};

Sheet SheetNow(MainForm& form) {
    Sheet sheet;
    const bool practice = gEditState == c_ModePractice;
    for (int slot = practice ? 1 : 31; slot <= (practice ? 4 : 33); ++slot) sheet.records.push_back(ReadSlot(slot));
    sheet.practiceName = gPracticeName;
    sheet.headerBoxes = gHeaderBoxStrs;
    sheet.titleShown = ShownText(form.Ctl(QString("tbText(%1)").arg(kRowTitle)));
    return sheet;
}

// A drill on the shipped template with its title typed, or a practice on the
// shipped practice template with its title; nothing left to save.
void ShowSheet(BankWindowFixture& w, bool practice) {
    if (practice) {
        w.f.Request(c_ModePractice);
        NewPracticeSheet(kPractice + ".pft");
        gHeaderBoxStrs[1][2] = gPracticeName = "Lundi";
        PractShowTitle();
        MarkPracticeUnchanged();
    } else {
        w.f.Request(c_ModeIdle);
        OpenDrillTempl(31, kDrill + ".pft", TemplateUse::NewSheet, false);
        ApplyRinkDefaults(31, false);
        gFieldStrs[31][kRowTitle][kFieldText] = "Sortie 2-1";
        MarkDrillUnchanged(31);
    }
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCoreApplication::processEvents();
}

// The New button itself (not its arrow) clicked where it shows.
void ClickNewButton(MainForm& form) {
    auto* button = qobject_cast<QToolButton*>(form.Toolbar1->widgetForAction(form.ToolbarButton(1)));
    QVERIFY(button);
    Click(form, button->mapTo(&form, QPoint(6, button->height() / 2)));
}

// The start-up chooser answered with `name`.
void ChooseAtStart(const QString& name) {
    ScriptWindow([name](QDialog& window) {
        auto& chooser = static_cast<TemplateStartForm&>(window);
        const int row = int(Rows(chooser.List1).indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name + " is not offered: " + Rows(chooser.List1).join(", ")));
        ClickRow(chooser.List1, row);
        ClickAt(chooser.OK);
    });
}

// Copies of the shipped drill template whose rink information holds numbers
// its items cannot take: sizes beyond 32 bits and negative, options beyond
// their range, goal and rescale numbers beyond 16 bits.
const QStringList kOutOfRange = {"out-of-range-huge-sizes", "out-of-range-rink-options",
                                 "out-of-range-picture-numbers"};

void RefusalColumns() {
    QTest::addColumn<bool>("practice");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
}

void RefusalRows(bool drills, bool practices, const QStringList& damages) {
    for (const QString& damage : damages) {
        if (drills) QTest::addRow("drill template %s", qPrintable(damage)) << false << damage << Unreadable(false);
        if (practices)
            QTest::addRow("practice template %s", qPrintable(damage)) << true << damage << PracticeRefusal(damage);
    }
}

QStringList AllDamages() {
    QStringList damages;
    for (const char* damage : kDamages) damages << damage;
    return damages;
}

// The damages after which the file is still listed as a template of its kind.
QStringList ListedDamages() {
    return {"cut at 49 bytes", "cut at 98 bytes", "cut at half its length", "header-only container",
            "container holding a cut template"};
}

}  // namespace

class DamagedTemplatesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetPracticeWaits(false); }
    void cleanup() { SetPracticeWaits(true); }
    void newMenuLeavesTheSheet_data();
    void newMenuLeavesTheSheet();
    void pickerOffersAnotherAfterADamagedOne_data();
    void pickerOffersAnotherAfterADamagedOne();
    void startUpChooserTellsADamagedOne_data();
    void startUpChooserTellsADamagedOne();
};

void DamagedTemplatesTest::newMenuLeavesTheSheet_data() {
    RefusalColumns();
    RefusalRows(true, true, AllDamages());
    RefusalRows(true, false, kOutOfRange);
}

// The menu was made while the template was whole; it is damaged before the
// coach picks it (a copy over it, a disk that failed).
void DamagedTemplatesTest::newMenuLeavesTheSheet() {
    QFETCH(bool, practice);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    BankWindowFixture w;
    ErrorReportCatcher errors;
    ShowSheet(w, practice);
    QVERIFY(QFile::copy(TemplateFilePath(practice ? kPractice : kDrill), TemplateFilePath(kDamaged)));
    GetTemplateList();
    w.f.form->AreaTemplateMenu();
    PutFileBytes(TemplateFilePath(kDamaged), Damaged(damage, practice));
    const Sheet before = SheetNow(*w.f.form);
    QCOMPARE(before.titleShown, practice ? QString() : QString("Sortie 2-1"));
    ClearDialogsShown();
    const QStringList entries = NewButtonMenu(*w.f.form, kDamaged);
    QVERIFY2(entries.contains(kDamaged), qPrintable(entries.join(", ")));
    QCOMPARE(MessagesShown(), QStringList{message});
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
    QVERIFY(SheetNow(*w.f.form) == before);
    // The sheet still takes a sound template from the menu.
    ClearDialogsShown();
    NewButtonMenu(*w.f.form, practice ? kPractice : kDrill);
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    if (!practice) QCOMPARE(ShownText(w.f.form->Ctl(QString("tbText(%1)").arg(kRowTitle))), QString());
}

void DamagedTemplatesTest::pickerOffersAnotherAfterADamagedOne_data() {
    RefusalColumns();
    RefusalRows(true, true, ListedDamages());
    RefusalRows(true, false, kOutOfRange);
}

// The last template used is gone: the picker lists the damaged one, which is
// refused; a drill template is asked for again until a sound one is chosen.
void DamagedTemplatesTest::pickerOffersAnotherAfterADamagedOne() {
    QFETCH(bool, practice);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    BankWindowFixture w;
    ErrorReportCatcher errors;
    PutFileBytes(TemplateFilePath(kDamaged), Damaged(damage, practice));
    ScriptWindow(ChooseTemplate(kDamaged));
    ClearDialogsShown();
    if (practice) {
        w.f.Request(c_ModePractice);
        gLastPractTemplate = "Disparu.pft";
        ClickNewButton(*w.f.form);
        QCOMPARE(MessagesShown(),
                 QStringList({QString::fromUtf8("Le dernier patron de séance utilisé est introuvable, cliquez sur OK "
                                                "pour choisir un nouveau patron."),
                              message}));
    } else {
        w.f.Request(c_ModeIdle);
        gLastDrillTemplate = "Disparu.pft";
        ScriptWindow(ChooseTemplate(kDrill));
        StartChoice(*w.f.form, 1);  // a new drill on the last drill template
        QCOMPARE(MessagesShown(),
                 QStringList({QString::fromUtf8("Le dernier patron d'exercice utilisé est introuvable, cliquez sur "
                                                "OK pour choisir un nouveau patron."),
                              message}));
        QCOMPARE(gLastDrillTemplate, kDrill + ".pft");
        QCOMPARE(gRinkInfo[31][3].trimmed(), QString("602"));  // the sound template's rink
    }
    QCOMPARE(PendingScriptWindows(), 0);
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
}

void DamagedTemplatesTest::startUpChooserTellsADamagedOne_data() {
    RefusalColumns();
    RefusalRows(true, true, {"cut at 98 bytes", "header-only container", "container holding a cut template"});
    RefusalRows(true, false, kOutOfRange);
}

void DamagedTemplatesTest::startUpChooserTellsADamagedOne() {
    QFETCH(bool, practice);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    BankWindowFixture w;
    ErrorReportCatcher errors;
    w.f.Request(c_ModeIdle);
    PutFileBytes(TemplateFilePath(kDamaged), Damaged(damage, practice));
    ChooseAtStart(kDamaged);
    ClearDialogsShown();
    StartChoice(*w.f.form, practice ? 6 : 3);
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(MessagesShown(), QStringList{message});
    QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
}

QTEST_MAIN(DamagedTemplatesTest)
#include "test_damaged_templates.moc"
