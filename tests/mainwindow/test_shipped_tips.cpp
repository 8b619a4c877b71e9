// The shipped tips of the day checked against the running program: every menu
// command, Preferences tab and control a tip names is there, under the name
// the tip gives it, in the tip's language; and the way the sequence tip
// describes adds a sequence to a new drill.
#include "core/text_codec.h"
#include "mainwindow/main_form_fixture.h"
#include "prefs/options_form.h"
#include "render/goal_pictures.h"
#include "templates/templ_transfer_form.h"
#include "window_clicks.h"
#include "workarea/work_area_redisplay.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace pf;

namespace {

// The shipped tip of that number (from 1), in the language's half of its line.
QString ShippedTip(int number, int language) {
    QFile file(PUCKFORGE_SOURCE_DATA_DIR "/TIPOFDAY.TXT");
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QStringList tips = QString::fromUtf8(file.readAll()).split("\r\n");
    return tips.value(number - 1).section('\t', language == 1 ? 0 : 1, language == 1 ? 0 : 1);
}

QString Plain(const QString& caption) { return QString(caption).remove('&').trimmed(); }

// The command at the end of a path of menu captions, as the menu bar shows it.
QAction* MenuCommand(MainForm& form, const QStringList& path) {
    QList<QAction*> actions = form.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* action : actions)
            if (action->isVisible() && Plain(action->text()) == caption) found = action;
        if (!found) return nullptr;
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
}

// The tabs the Preferences window shows.
QStringList PreferencesTabs() {
    Options window;
    QStringList tabs;
    for (int k = 0; k < window.OptionStrip->count(); ++k)
        if (window.OptionStrip->isTabVisible(k)) tabs << window.OptionStrip->tabText(k);
    return tabs;
}

// The toolbar's sequence box as it reads: its caption, then "shown / count".
QStringList SequenceBox(MainForm& form) {
    return QTextDocumentFragment::fromHtml(form.DrillSequenceBox->text()).toPlainText().split('\n');
}

}  // namespace

class ShippedTipsTest : public QObject {
    Q_OBJECT
private slots:
    void namedCommandsAreThere_data();
    void namedCommandsAreThere();
    void sequenceTipAddsASequence_data();
    void sequenceTipAddsASequence();
};

// Each row: a tip and what it names, as "Menu|Submenu|Command", "tab:Name"
// (a tab of Options > Preferences...), "control:Name" (a button of the main
// window, by its caption), "command:Name" (a command of a pop-up menu, by
// its caption) or "shortcut:Name" (a menu command's keys).
void ShippedTipsTest::namedCommandsAreThere_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("tip");
    QTest::addColumn<QStringList>("names");
    const QString prefsFr = "Options|Preferences...", prefsEn = "Options|Preferences...";
    const struct {
        int tip;
        QStringList fr, en;
    } rows[] = {
        {1, {"control:LoadTemplInSeq"}, {"control:LoadTemplInSeq"}},
        {2, {"shortcut:mnuFileSave"}, {"shortcut:mnuFileSave"}},
        {5, {U("Éditer|Éditer liste de catégories")}, {"Edit|Edit categories"}},
        {6, {prefsFr, "tab:Couleurs"}, {prefsEn, "tab:Colors"}},
        {7, {prefsFr, U("tab:Démarrage")}, {prefsEn, "tab:Starting Up"}},
        {8, {prefsFr, "tab:Symboles"}, {prefsEn, "tab:Symbols"}},
        {9, {prefsFr, "tab:Marge-Impression"}, {prefsEn, "tab:Printing-Margin"}},
        {10, {"Fichier|Exporter|Exporter un exercice...", "Fichier|Importer..."}, {"File|Export|Export a Drill", "File|Import"}},
        {11, {U("Outils|Créer Archive")}, {"Tools|Backup"}},
        {12, {"Outils|Restaurer Archive"}, {"Tools|Restore from Backup"}},
        {13, {"Fichier|Nouveau|Nouvel Exercice - Choisir patron..."}, {"File|New|New Drill - Choose template..."}},
        {14, {"Options|Option de la surface de jeu"}, {"Options|Playing surface options"}},
        {15, {"Fichier|Exporter une Image..."}, {"File|Export Images.."}},
        {16, {"control:RinkLogoBut(0)"}, {"control:RinkLogoBut(0)"}},
        {17, {"command:mnuCopySeq", "command:mnuPasteSeq"}, {"command:mnuCopySeq", "command:mnuPasteSeq"}},
        {19, {"Aide|Tutoriel|Tutoriel d'intro complet"}, {"Help|Tutorial|Run Intro Tutorial"}},
        {20, {prefsFr, "tab:Ouvrir/Charger"}, {prefsEn, "tab:Open/Load"}},
        {21, {prefsFr, "tab:Affichage"}, {prefsEn, "tab:Display"}},
        {22, {U("Options|Remettre la fenêtre à 800x600")}, {"Options|Window size 800X600"}},
        {23, {U("Outils|Créer Collection d'exercices")}, {"Tools|Create drill collection"}},
        {25, {"Éditer|Effacer un exercice"}, {"Edit|Delete a Drill"}},
    };
    for (const auto& row : rows) {
        QTest::addRow("French tip %d", row.tip) << 1 << row.tip << row.fr;
        QTest::addRow("English tip %d", row.tip) << 2 << row.tip << row.en;
    }
}

void ShippedTipsTest::namedCommandsAreThere() {
    QFETCH(int, language);
    QFETCH(int, tip);
    QFETCH(QStringList, names);
    test::FormFixture f{int16_t(language)};
    f.form->show();
    f.Request(c_ModeIdle);
    const QString text = ShippedTip(tip, language);
    QVERIFY(!text.isEmpty());
    for (const QString& name : names) {
        QString caption;
        if (name.startsWith("tab:")) {
            caption = name.mid(4);
            QVERIFY2(PreferencesTabs().contains(caption), qPrintable(caption + " is no tab of the Preferences"));
        } else if (name.startsWith("shortcut:")) {
            caption = f.form->Menu(name.mid(9))->shortcut().toString(QKeySequence::NativeText);
            QVERIFY2(!caption.isEmpty(), qPrintable(name));
        } else if (name.startsWith("command:")) {
            caption = Plain(f.form->Menu(name.mid(8))->text());
        } else if (name.startsWith("control:")) {
            auto* button = qobject_cast<QAbstractButton*>(f.form->Ctl(name.mid(8)));
            QVERIFY2(button, qPrintable(name));
            caption = Plain(button->text());
        } else {
            const QStringList path = name.split('|');
            QVERIFY2(MenuCommand(*f.form, path), qPrintable(name + " is not in the menus"));
            for (const QString& step : path)
                QVERIFY2(text.contains(step), qPrintable(QString("the tip does not say \"%1\": %2").arg(step, text)));
            continue;
        }
        QVERIFY2(text.contains(caption), qPrintable(QString("the tip does not say \"%1\": %2").arg(caption, text)));
    }
}

void ShippedTipsTest::sequenceTipAddsASequence_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("templateFile");
    QTest::newRow("French") << 1 << "Patron Exerc #2_Couleur.pft";
    QTest::newRow("English") << 2 << "Drill Template #2_Color.pft";
}

// A new drill of one sequence: the upper arrow of the toolbar's Seq # and the
// empty sequence's template button, as the tip says, give the drill its
// second sequence (the sequence menu's Insert, which the tip once named,
// refuses to insert before the first sequence).
void ShippedTipsTest::sequenceTipAddsASequence() {
    QFETCH(int, language);
    QFETCH(QString, templateFile);
    test::FormFixture f{int16_t(language)};
    WriteMissingGoalPictures(f.stores.home());
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.Request(c_ModeIdle);
    OpenDrillTempl(gWorkAreaSlot, templateFile, TemplateUse::NewSheet, true);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    const QStringList box = SequenceBox(*f.form);
    QCOMPARE(box.value(1), QString("1 / 1"));
    const QString tip = ShippedTip(1, language);
    QVERIFY2(tip.contains(box.value(0)), qPrintable(box.value(0) + " | " + tip));
    // The tip's way, with the mouse: the upper arrow of Seq #...
    auto* arrows = static_cast<QScrollBar*>(f.form->Ctl("DrillSequenceUpDown"));
    QStyleOptionSlider option;
    option.initFrom(arrows);
    option.orientation = arrows->orientation();
    option.minimum = arrows->minimum();
    option.maximum = arrows->maximum();
    option.sliderPosition = option.sliderValue = arrows->value();
    const QRect upper = arrows->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, arrows);
    test::ClickAt(arrows, upper.center());
    QCOMPARE(SequenceBox(*f.form).value(1), QString("2 / 2"));
    // ...then, in the empty sequence, its template button and a template.
    auto* load = static_cast<QPushButton*>(f.form->Ctl("LoadTemplInSeq"));
    QVERIFY(f.Shown("LoadTemplInSeq"));
    QVERIFY2(tip.contains(load->text()), qPrintable(load->text() + " | " + tip));
    ScriptWindow([](QDialog& window) {
        auto& chooser = static_cast<TemplateStartForm&>(window);
        test::ClickRow(chooser.List1, 0);
        test::ClickAt(chooser.OK);
    });
    test::ClickAt(load);
    QCOMPARE(SequenceBox(*f.form).value(1), QString("2 / 2"));
    QVERIFY(!f.Shown("LoadTemplInSeq"));
}

QTEST_MAIN(ShippedTipsTest)
#include "test_shipped_tips.moc"
