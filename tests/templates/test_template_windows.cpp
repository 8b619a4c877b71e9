// The template windows on the real main window, driven by clicks and keys
// where they land: the template manager's list, rename and delete with their
// questions; the picker of the transfer command in both modes; the chooser of
// an empty sequence; the half-rink warning and its "do not show again".
#include "../mainwindow/main_form_fixture.h"
#include "../banks/bank_window_fixture.h"
#include "model/preference_store.h"
#include "practice/sequence_commands.h"
#include "workarea/work_area_redisplay.h"
#include "templates/half_rink_form.h"
#include "platform/fit_caption.h"
#include "templates/templ_transfer_form.h"
#include "templates/template_check.h"
#include "templates/template_files.h"
#include "templates/template_pickers.h"
#include "exchange/exchange_archive.h"
#include "model/drill_text.h"
#include "templates/templates_form.h"
#include "template_drivers.h"
#include "window_clicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

using namespace pf;
using namespace pf::test;

namespace {

const QString kDrill = QString::fromUtf8("Patron Exerc #2_Couleur");
const QString kPractice = QString::fromUtf8("Patron Seance #1_Couleur");

void Copy(const QString& from, const QString& to) {
    QFile::remove(TemplateFilePath(to));
    QVERIFY(QFile::copy(TemplateFilePath(from), TemplateFilePath(to)));
}

// A copy of the shipped drill template whose surface is a right half rink.
void HalfRinkTemplate(const QString& name) {
    QFile file(TemplateFilePath(kDrill));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    lines[3 + 15] = "5";  // rink information item 16
    PutFileBytes(TemplateFilePath(name), lines.join("\r\n").toUtf8());
}

QStringList MenuNames(QMenu* menu) {
    QStringList names;
    for (QAction* a : menu->actions()) names << a->text();
    return names;
}

int RowOf(QListWidget* list, const QString& name) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(name + " ")) return i;
    return -1;
}

}  // namespace

class TemplateWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void managerRenamesAndDeletes();
    void managerInEnglish();
    void managerSortsWithoutRegardToCase();
    void pickerOfTheTransferCommand();
    void pickerChosenWithTheKeyboard();
    void pickerOpensOverTheMainWindow();
    void chooserOfAnEmptySequence();
    void chooserTitledByWhatItChooses_data();
    void chooserTitledByWhatItChooses();
    void templateIntoAnEmptyWorkArea_data();
    void templateIntoAnEmptyWorkArea();
    void halfRinkWarning();
};

void TemplateWindowsTest::managerRenamesAndDeletes() {
    BankWindowFixture w;
    w.f.Request(c_ModeIdle);
    Copy(kDrill, "Mon patron");
    // A container of another kind is no template: never listed.
    PutFileBytes(TemplateFilePath("Autre chose"), "not a template");
    QStringList rows, seen;
    ScriptWindow([&](QDialog& window) {
        auto& m = static_cast<TemplatesForm&>(window);
        ShootWindow(&m, "template_manager_fr");
        seen << m.windowTitle() << m.Label2->text() << m.Label3->text() << m.Done->text();
        rows = Rows(m.List1);
        QVERIFY(!m.Rename->isEnabled() && !m.Delete->isEnabled());
        // Rename "Mon patron": a name with a separator is refused, then one with blanks around.
        ClickRow(m.List1, RowOf(m.List1, "Mon patron"));
        QVERIFY(m.Rename->isEnabled() && m.Delete->isEnabled());
        ScriptAnswer(QString("../Dehors"));
        ScriptAnswer(int(vbOK));
        ScriptAnswer(QString::fromUtf8("  Ma séance  "));
        ClickAt(m.Rename);
        QVERIFY(!m.Rename->isEnabled());
        QVERIFY(RowOf(m.List1, QString::fromUtf8("Ma séance")) >= 0);
        // Onto another template's name: asked first; Cancel asks the name again, and an empty answer ends.
        ClickRow(m.List1, RowOf(m.List1, QString::fromUtf8("Ma séance")));
        ScriptAnswer(kPractice);
        ScriptAnswer(int(vbCancel));
        ScriptAnswer(QString());
        ClickAt(m.Rename);
        QVERIFY(m.Rename->isEnabled());  // nothing changed: the buttons stay on
        // The same name in other letters: asked, and only the letters change.
        ScriptAnswer(QString::fromUtf8("MA SÉANCE"));
        ScriptAnswer(int(vbOK));
        ClickAt(m.Rename);
        // Delete asks; Cancel keeps it, OK deletes it.
        ClickRow(m.List1, RowOf(m.List1, QString::fromUtf8("MA SÉANCE")));
        ScriptAnswer(int(vbCancel));
        ClickAt(m.Delete);
        QVERIFY(!m.Delete->isEnabled());
        QVERIFY(QFile::exists(TemplateFilePath(QString::fromUtf8("MA SÉANCE"))));
        ClickRow(m.List1, RowOf(m.List1, QString::fromUtf8("MA SÉANCE")));
        ScriptAnswer(int(vbOK));
        ClickAt(m.Delete);
        seen << QString::number(RowOf(m.List1, QString::fromUtf8("MA SÉANCE")));
        ClickAt(m.Done);
    });
    w.f.form->Menu("mnuManagTempl")->trigger();
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(PendingScriptAnswers(), 0);
    QCOMPARE(seen, QStringList({"Patrons", "Titre", "Type", QString::fromUtf8("Terminé"), "-1"}));
    // Sorted by name whatever the kind; the kind word in column 38; the number out of sight.
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows[0], "Drill Template #2_Color" + QString(14, ' ') + "Exercice" + QString(50, ' ') + " 2");
    QVERIFY(rows[1].startsWith("Mon patron" + QString(27, ' ') + "Exercice"));
    QVERIFY(rows[3].startsWith(kPractice + QString(37 - kPractice.size(), ' ') + QString::fromUtf8("Séance")));
    QVERIFY(rows[5].startsWith("Practice Section #1_Color" + QString(12, ' ') + "Exercice"));
    QVERIFY(!rows.join("|").contains("Autre chose"));
    const QStringList shown = MessagesShown();
    QCOMPARE(shown, QStringList({"Erreur dans le nom du fichier.",
                                 QString::fromUtf8("Ce fichier existe déjà, voulez-vous l'écraser ?"),
                                 QString::fromUtf8("Ce fichier existe déjà, voulez-vous l'écraser ?"),
                                 QString::fromUtf8("Êtes-vous certain de vouloir supprimer ce patron ?"),
                                 QString::fromUtf8("Êtes-vous certain de vouloir supprimer ce patron ?")}));
    QCOMPARE(DialogsShown()[1].title, QString("Renommer patron"));
    QCOMPARE(DialogsShown()[1].text, QString("Entrer le nouveau Titre pour : \rMon patron"));
    // The files as the folder holds them, and the menu of toolbar button 1 with them.
    QVERIFY(!QFile::exists(TemplateFilePath("Mon patron")));
    QVERIFY(!QFile::exists(TemplateFilePath(QString::fromUtf8("MA SÉANCE"))));
    QVERIFY(!QFile::exists(TemplateFilePath(QString::fromUtf8("Ma séance"))));
    QVERIFY(!QFileInfo::exists(TemplatesFolder() + "/../Dehors.pft"));
    QVERIFY(QFile::exists(TemplateFilePath(kPractice)));
    // Active again, the main window's template menu shows the folder as it is.
    w.f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.f.form.get()));
    QCOMPARE(MenuNames(w.f.form->ToolbarDropDown(1)),
             QStringList({"Drill Template #2_Color", kDrill, "Practice Section #1_Color", "Section Seance #1_Couleur"}));
}

void TemplateWindowsTest::managerInEnglish() {
    BankWindowFixture w(2);
    w.f.Request(c_ModeIdle);
    Copy(kDrill, "Mine");
    QStringList seen;
    ScriptWindow([&](QDialog& window) {
        auto& m = static_cast<TemplatesForm&>(window);
        ShootWindow(&m, "template_manager_en");
        seen << m.windowTitle() << m.Label1->text() << m.Rename->text() << m.Delete->text() << m.Label2->text()
             << m.Done->text();
        seen << m.List1->item(RowOf(m.List1, "Mine"))->text().mid(37, 5);
        ClickRow(m.List1, RowOf(m.List1, "Mine"));
        ScriptAnswer(QString("Theirs"));
        ClickAt(m.Rename);
        ClickRow(m.List1, RowOf(m.List1, "Theirs"));
        ScriptAnswer(int(vbOK));
        ClickAt(m.Delete);
        QTest::keyClick(m.List1, Qt::Key_Escape);
    });
    w.f.form->Menu("mnuManagTempl")->trigger();
    QCOMPARE(seen, QStringList({"Templates",
                                "You can modify the title of your templates or delete them. Click on the template "
                                "title and then on the function button.",
                                "Rename", "Delete", "Title", "Exit", "Drill"}));
    QCOMPARE(DialogsShown()[1].title, QString("Rename Drill"));
    QCOMPARE(MessagesShown(), QStringList({"Are you sure that you want to delete this template ?"}));
    QCOMPARE(DialogsShown().last().title, QString("Deleting template"));
    QVERIFY(!QFile::exists(TemplateFilePath("Theirs")) && !QFile::exists(TemplateFilePath("Mine")));
}

// Names in lower case stand among the others by their letters: the coach's
// click on the first row renames the template that row shows.
void TemplateWindowsTest::managerSortsWithoutRegardToCase() {
    BankWindowFixture w(2);
    w.f.Request(c_ModeIdle);
    QVERIFY(QFile::rename(TemplateFilePath("Drill Template #2_Color"), TemplateFilePath("drill template #2_color")));
    Copy("Pract Templ #1_Color", "zone play");
    QStringList names;
    ScriptWindow([&](QDialog& window) {
        auto& m = static_cast<TemplatesForm&>(window);
        for (const QString& row : Rows(m.List1)) names << row.left(37).trimmed();
        ClickRow(m.List1, 0);
        ScriptAnswer(QString("Our drills"));
        ClickAt(m.Rename);
        QTest::keyClick(m.List1, Qt::Key_Escape);
    });
    w.f.form->Menu("mnuManagTempl")->trigger();
    QCOMPARE(names, QStringList({"drill template #2_color", kDrill, kPractice, "Pract Templ #1_Color",
                                 "Practice Section #1_Color", "Section Seance #1_Couleur", "zone play"}));
    QVERIFY(QFile::exists(TemplateFilePath("Our drills")));
    QVERIFY(!QFile::exists(TemplateFilePath("drill template #2_color")));
    QVERIFY(QFile::exists(TemplateFilePath("Pract Templ #1_Color")));
}

void TemplateWindowsTest::pickerOfTheTransferCommand() {
    BankWindowFixture w;
    w.f.Request(c_ModeIdle);
    gLastDrillTemplate = kDrill + ".pft";
    OpenDrillTempl(31, gLastDrillTemplate, TemplateUse::NewSheet, true);
    gFieldInts[31][0][0] = 1;
    Copy(kDrill, "Autre patron");
    QStringList seen;
    // Drill mode: the drill templates only, the choose button off until a row is clicked.
    ScriptWindow([&](QDialog& window) {
        auto& p = static_cast<TemplTransferForm&>(window);
        ShootWindow(&p, "template_picker_fr");
        seen << p.windowTitle() << p.Label1->text() << p.Transfer->text() << p.Cancel->text();
        seen << Rows(p.List1).join(",");
        seen << (p.Transfer->isEnabled() ? "on" : "off");
        ClickRow(p.List1, 0);
        seen << (p.Transfer->isEnabled() ? "on" : "off");
        QTest::keyClick(p.List1, Qt::Key_Escape);
    });
    w.f.form->Menu("mnuTransfer")->trigger();
    QCOMPARE(seen, QStringList({"Transfert de patron",
                                QString::fromUtf8("- Choisissez le patron d'exercice sur lequel l'exercice affiché sera "
                                                  "transféré."),
                                QString::fromUtf8("Transférer"), "Annuler",
                                "Autre patron,Drill Template #2_Color," + kDrill +
                                    ",Practice Section #1_Color,Section Seance #1_Couleur",
                                "off", "on"}));
    // Practice mode of the picker: the practice templates, only the instruction changes in French.
    seen.clear();
    ScriptWindow([&](QDialog& window) {
        auto& p = static_cast<TemplTransferForm&>(window);
        seen << p.windowTitle() << p.Label1->text() << Rows(p.List1).join(",");
        ClickRow(p.List1, 0);
        ClickAt(p.Transfer);
    });
    QCOMPARE(TemplTransfer("Pract"), kPractice);
    QCOMPARE(seen, QStringList({"Transfert de patron",
                                QString::fromUtf8("- Choisissez le patron de SÉANCE sur lequel le contenu de cette "
                                                  "séance sera transféré."),
                                kPractice + ",Pract Templ #1_Color"}));
    // In English, by a double click.
    gLanguage = 2;
    seen.clear();
    ScriptWindow([&](QDialog& window) {
        auto& p = static_cast<TemplTransferForm&>(window);
        ShootWindow(&p, "template_picker_en");
        seen << p.windowTitle() << p.Label1->text() << p.Transfer->text() << p.Cancel->text();
        ClickRow(p.List1, 0, Qt::LeftButton, true);
    });
    QCOMPARE(TemplTransfer("Drill"), QString("Autre patron"));
    QCOMPARE(seen, QStringList({"Template transfer...",
                                "- Select which DRILL template you want to transfer the displayed drill to.",
                                "Transfer", "Cancel"}));
    // Hidden by its caller, the cancel button stays while there is nothing to choose.
    for (const QString& name : QDir(TemplatesFolder()).entryList({"*.pft"}))
        if (!name.startsWith("Patron Seance") && !name.startsWith("Pract Templ"))
            QFile::remove(TemplatesFolder() + "/" + name);
    seen.clear();
    ScriptWindow([&](QDialog& window) {
        auto& p = static_cast<TemplTransferForm&>(window);
        seen << QString::number(p.List1->count()) << (p.Cancel->isVisible() ? "cancel" : "no cancel");
        ClickAt(p.Cancel);
    });
    QCOMPARE(TemplTransfer("Drill", "", "", "", "", false), QString());
    QCOMPARE(seen, QStringList({"0", "cancel"}));
}

// The main window dragged up and left, partly off the screen: the template
// picker that the practice palette's Load template opens lies over the main
// window, not in the middle of the screen beside it.
void TemplateWindowsTest::pickerOpensOverTheMainWindow() {
    BankWindowFixture w(2);
    MainForm& form = *w.f.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    gLastPractTemplate = "Pract Templ #1_Color.pft";
    w.f.Request(c_ModePractice);
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(1)), QPoint(8, 12));
    const QRect screen = form.screen()->geometry();
    form.move(screen.left() - form.width() / 2, screen.top() - form.height() / 2);
    QTRY_VERIFY(form.frameGeometry().center().x() < screen.center().x());
    QRect picker;
    ScriptWindow([&](QDialog& window) {
        picker = window.frameGeometry();
        ClickAt(static_cast<TemplTransferForm&>(window).Cancel);
    });
    ClickAt(form.Ctl("PractLoadTempl"));
    QCOMPARE(PendingScriptWindows(), 0);
    QVERIFY2(form.frameGeometry().contains(picker),
             qPrintable(QString("the picker at %1,%2 %3x%4, the main window at %5,%6 %7x%8")
                            .arg(picker.x()).arg(picker.y()).arg(picker.width()).arg(picker.height())
                            .arg(form.frameGeometry().x()).arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width()).arg(form.frameGeometry().height())));
}

// The coach who picks a row with the arrow keys gets the choose button, and
// Enter takes the row picked.
void TemplateWindowsTest::pickerChosenWithTheKeyboard() {
    BankWindowFixture w;
    w.f.Request(c_ModeIdle);
    QStringList seen;
    QString picked;
    ScriptWindow([&](QDialog& window) {
        auto& p = static_cast<TemplTransferForm&>(window);
        window.activateWindow();
        QCoreApplication::processEvents();
        seen << (p.Transfer->isEnabled() ? "on" : "off");
        QWidget* focus = QApplication::focusWidget();
        seen << (focus == p.List1 ? QString("list") : focus ? focus->objectName() : QString("no focus"));
        QTest::keyClick(focus, Qt::Key_Down);
        if (const QListWidgetItem* row = p.List1->currentItem(); row && row->isSelected()) picked = row->text();
        seen << (p.Transfer->isEnabled() ? "on" : "off");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const QString chosen = TemplTransfer("Drill");
    QCOMPARE(seen, QStringList({"off", "list", "on"}));
    QVERIFY(!picked.isEmpty());
    QCOMPARE(chosen, picked);
}

void TemplateWindowsTest::chooserOfAnEmptySequence() {
    BankWindowFixture w;
    SetPracticeWaits(false);
    w.f.Request(c_ModeIdle);
    ClearArrays(31, 39, true);
    FillDrill(31, 2);
    gFieldInts[31][0][kHeaderContent] = 1;
    gFieldInts[32][0][kHeaderContent] = 2;
    gFieldInts[31][0][kHeaderSequences] = 2;
    gCurrentSequence = 2;
    gWorkAreaSlot = gCurrentSlot = 32;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    DrillSequenceUpDown_UpClick();  // the empty third sequence, with its load buttons
    QVERIFY(w.f.Shown("LoadTemplInSeq"));
    QStringList seen;
    // OK with no row chosen is as Annuler: nothing loaded.
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<TemplateStartForm&>(window);
        seen << c.windowTitle() << c.Label1->text() << Rows(c.List1).join(",");
        ClickAt(c.OK);
    });
    ClickAt(w.f.form->Ctl("LoadTemplInSeq"));
    QCOMPARE(seen, QStringList({"Patron d'exercice", QString::fromUtf8("Choisissez le patron à utiliser."),
                                "Drill Template #2_Color," + kDrill + ",Practice Section #1_Color,Section Seance #1_Couleur"}));
    QCOMPARE(gRinkInfo[33][3], QString("0"));
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<TemplateStartForm&>(window);
        ShootWindow(&c, "template_chooser_fr");
        ClickRow(c.List1, 1);
        ClickAt(c.OK);
    });
    ClickAt(w.f.form->Ctl("LoadTemplInSeq"));
    QCOMPARE(gRinkInfo[33][3].trimmed(), QString("602"));
    QCOMPARE(int(gFieldInts[31][0][kHeaderSequences]), 3);
    QVERIFY(!w.f.Shown("LoadTemplInSeq"));
    SetPracticeWaits(true);
}

void TemplateWindowsTest::chooserTitledByWhatItChooses_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("seen");  // title, instruction, cancel button
    QTest::newRow("drill, French") << 1 << int(kTemplKindDrill)
                                   << QStringList{"Patron d'exercice", QString::fromUtf8("Choisissez le patron à utiliser."),
                                                  "Annuler"};
    QTest::newRow("drill, English") << 2 << int(kTemplKindDrill)
                                    << QStringList{"Drill template", "Select which template to use.", "Cancel"};
    QTest::newRow("practice, French") << 1 << int(kTemplKindPractice)
                                      << QStringList{QString::fromUtf8("Patron de séance"),
                                                     QString::fromUtf8("Choisissez le patron à utiliser."), "Annuler"};
    QTest::newRow("practice, English") << 2 << int(kTemplKindPractice)
                                       << QStringList{"Practice template", "Select which template to use.", "Cancel"};
}

// The start-up chooser says in its title bar what it chooses, in the
// program's language, and lists the templates of that kind alone; its
// cancel button chooses nothing.
void TemplateWindowsTest::chooserTitledByWhatItChooses() {
    QFETCH(int, language);
    QFETCH(int, kind);
    BankWindowFixture w{int16_t(language)};
    QStringList seen, rows;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<TemplateStartForm&>(window);
        seen << c.windowTitle() << c.Label1->text() << c.Annuler->text();
        rows = Rows(c.List1);
        ShootWindow(&c, QString("template_chooser_%1_%2").arg(kind).arg(language == 1 ? "fr" : "en"));
        ClickAt(c.Annuler);
    });
    QCOMPARE(ShowTemplateStart(w.f.form.get(), kind), QString());
    QTEST(seen, "seen");
    GetTemplateList();
    QCOMPARE(rows, TemplateNamesOfKind(kind));
    QVERIFY(!rows.isEmpty());
}

void TemplateWindowsTest::templateIntoAnEmptyWorkArea_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("imported");
    QTest::newRow("shipped template") << kDrill << false;
    QTest::newRow("imported template") << QString("Mon patron") << true;
}

// An empty work area, its template button pressed where it shows and a template
// chosen: the sheet shows that template, ready to draw on.
void TemplateWindowsTest::templateIntoAnEmptyWorkArea() {
    QFETCH(QString, chosen);
    QFETCH(bool, imported);
    BankWindowFixture w;
    SetPracticeWaits(false);
    w.f.Request(c_ModeIdle);
    if (imported) {
        // The drill-template container an import puts in the templates folder.
        OpenDrillTempl(31, kDrill + ".pft", TemplateUse::NewSheet, true);
        gFieldStrs[31][kRowCategory1][kFieldText] = "Mon cadre";
        QVERIFY(WriteDrill(31, 0, 1, DrillTextForm::Template));
        QFile::remove(TemplateFilePath(chosen));
        QVERIFY(QFile::copy(ExchangeDrillFile(1), TemplateFilePath(chosen)));
        QVERIFY(FileBytes(TemplateFilePath(chosen)).startsWith("PK"));  // a zip container, not the text form
    }
    ClearArrays(31, 39, true);
    gCurrentSequence = 1;
    gWorkAreaSlot = gCurrentSlot = 31;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QApplication::processEvents();
    QCOMPARE(w.f.form->DrillBoxTexts(), QStringList{QString::fromUtf8("L'aire de travail # 1 est vide.")});
    QWidget* button = w.f.form->Ctl("LoadTemplInSeq");
    QVERIFY(button->isVisible());
    QCOMPARE(static_cast<QPushButton*>(button)->text(),
             QString::fromUtf8("Charger cette séquence avec un patron d'exercice vide."));
    QStringList rows;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<TemplateStartForm&>(window);
        rows = Rows(c.List1);
        const int row = rows.indexOf(chosen);
        QVERIFY(row >= 0);
        ClickRow(c.List1, row);
        ClickAt(c.OK);
    });
    ClickAt(button);
    QApplication::processEvents();
    QVERIFY2(rows.contains(chosen), qPrintable(rows.join(",")));
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    // The empty-area text and the load buttons are gone; the sheet is uncovered
    // and shows the template's captions.
    QCOMPARE(w.f.form->DrillBoxTexts(), QStringList());
    QVERIFY(!button->isVisible());
    QVERIFY(!w.f.form->Ctl("LoadDrillInSeq")->isVisible());
    QVERIFY(w.f.form->Ctl("DrillBox")->isVisible());
    QVERIFY(!w.f.form->Ctl("DrillBox2")->isVisible());
    QStringList captions;
    for (int n = 1; n <= 25; ++n) {
        auto* label = static_cast<QLabel*>(w.f.form->Ctl(QString("lbText(%1)").arg(n)));
        if (label->isVisible() && !label->text().isEmpty()) captions << label->text();
    }
    QCOMPARE(captions, QStringList({QString::fromUtf8("Catégorie #1 :"), QString::fromUtf8("Catégorie #2 :"),
                                    "Titre :", "Description :"}));
    QCOMPARE(gRinkInfo[31][3].trimmed(), QString("602"));
    QCOMPARE(int(gFieldInts[31][0][kHeaderSequences]), 1);
    SetPracticeWaits(true);
}

void TemplateWindowsTest::halfRinkWarning() {
    BankWindowFixture w;
    w.f.Request(c_ModeIdle);
    OpenDrillTempl(31, kDrill + ".pft", TemplateUse::NewSheet, true);
    gFieldInts[31][0][0] = 1;
    HalfRinkTemplate("Demi");
    SaveOnePref("DontShowHalfMess", 0);
    const QString kindBefore = gRinkInfo[31][16];
    QStringList seen;
    // The warning, its box ticked, and Cancel: no transfer, and no warning again.
    ScriptWindow(ChooseTemplate("Demi"));
    ScriptWindow([&](QDialog& window) {
        auto& h = static_cast<HalfRinkTransForm&>(window);
        ShootWindow(&h, "half_rink_fr");
        seen << h.windowTitle() << h.Check1->text() << h.Command1->text() << h.Cancel->text();
        seen << (h.Check1->isChecked() ? "ticked" : "clear");
        ClickAt(h.Check1);
        ClickAt(h.Cancel);
    });
    w.f.form->Menu("mnuTransfer")->trigger();
    QCOMPARE(seen, QStringList({QString::fromUtf8("Transfert à demi-patinoire."), "Ne plus afficher ce message.", "OK",
                                "Cancel", "clear"}));
    QCOMPARE(gRinkInfo[31][16], kindBefore);
    QCOMPARE(StoredPref("DontShowHalfMess"), QString("1"));
    // Later transfers onto a half rink go on without asking.
    ScriptWindow(ChooseTemplate("Demi"));
    w.f.form->Menu("mnuTransfer")->trigger();
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(gRinkInfo[31][16], QString("5"));
    // In English, the left half.
    gLanguage = 2;
    HalfRinkTransForm english(w.f.form.get(), 6);
    ShootWindow(&english, "half_rink_en");
    QCOMPARE(english.Label1->text(),
             QString("Only the elements (lines, circles, text etc...) to the LEFT of the red line will be transferred "
                     "onto the new playing surface. All other elements (if there are any) will be lost. Do you want to "
                     "continue ?"));
    QCOMPARE(english.Cancel->text(), QString("Cancel"));
    // The check box's caption is seen whole, left of OK.
    english.show();
    QVERIFY(CaptionFits(*english.Check1));
    QVERIFY(english.Check1->geometry().right() < english.Command1->geometry().left());
    QCOMPARE(english.childAt(english.Check1->geometry().center()), static_cast<QWidget*>(english.Check1));
}

QTEST_MAIN(TemplateWindowsTest)
#include "test_template_windows.moc"
