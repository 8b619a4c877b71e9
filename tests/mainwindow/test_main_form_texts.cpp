// The window's captions, menu texts, drop-down items, colour names, tooltips
// and hints in French and English, as the window shows them.
#include "main_form_fixture.h"
#include "mainwindow/main_form_texts.h"
#include "mainwindow/main_form_tooltips.h"
#include "window_text_tables.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {
// One window per language serves the rows of a table; the rows of one
// language come together.
test::FormFixture* FormIn(int language) {
    // Both statics outlive a single row: the window stays up between calls and current remembers
    // the language it was built in. A caller gets a borrowed pointer, good only until a call with
    // another language or a negative one.
    static std::unique_ptr<test::FormFixture> fixture;
    static int current = 0;
    if (language < 0 || !fixture || current != language) {
        // The old window goes before the new one is built. Assigning the new one directly would
        // construct it while the old one still lives, and the two would share the program's
        // globals for a moment.
        fixture.reset();
        // A negative language only drops the window and gives null, so a caller that passes one
        // must not use the result.
        if (language < 0) return nullptr;
        fixture = std::make_unique<test::FormFixture>(int16_t(language));
        current = language;
    }
    return fixture.get();
}
}  // namespace

// Qt Test runs the slots in the order they are declared, and each _data slot once ahead of its
// test. That order matters for the shared window: the first three tests use it, colourCombo_data
// drops it, and the tests up to everyMenuAndControlGetsItsTableText build windows of their own.
class MainFormTextsTest : public QObject {
    Q_OBJECT
private slots:
    // The static window would otherwise be destroyed after main has returned, when the application
    // object is gone, and a widget must not outlive that object.
    void cleanupTestCase() { FormIn(-1); }
    void menuCaptions_data();
    void menuCaptions();
    void controlCaptions_data();
    void controlCaptions();
    void tooltips_data();
    void tooltips();
    void colourCombo_data();
    void colourCombo();
    void exportDropDownAndGuideByLanguage();
    void everyMenuAndControlGetsItsTableText();
    void textsAsWrittenOut_data();
    void menusInTheirOrder();
    void textsAsWrittenOut();
    void hints_data();
    void hints();
    void hintsInBothLanguages();
};

void MainFormTextsTest::menuCaptions_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    // One entry gives two rows, one per language. The texts are UTF-8 bytes, hence the fromUtf8
    // where the rows are added.
    const struct { const char* item; const char* fr; const char* en; } rows[] = {
        {"mnuFile", "&Fichier", "&File"},
        {"mnuFileNew", "&Nouveau", "&New"},
        {"mnuNewDrill_Templ", "Nouvel Exercice - Choisir patron...", "New Drill - Choose template..."},
        {"mnuNewPract", "Nouvelle Séance d'entraînement", "New Practice"},
        {"mnuImport", "Importer...", "&Import"},
        {"mnuPictExport", "Exporter une Image...", "Export Images.."},
        {"mnuDescPictExport", "Image Description seulement", "Image of Description only"},
        {"mnuFileSaveAs", "Enregistrer &sous...", "Save As..."},
        {"mnuFilePrintSetup", "Confi&guration de l'impression...", "Print Setup"},
        {"mnuFileExit", "&Quitter", "&Quit Puckforge"},
        {"mnuDelPract", "Effacer une séance d'entraînement", "Delete a practice"},
        {"mnuDrillMode", "Édition d'exercices", "Go to Drill mode"},
        {"mnuPrefs", "Preferences...", "Preferences..."},
        {"mnuSize800", "Remettre la fenêtre à 800x600", "Window size 800X600"},
        {"mnuDescLine", "Description avec  ligne seulement", "Description Normal mode"},
        {"mnuWEB", "Site Web example.org", "Go to Puckforge web site"},
        {"mnuCreateTempl", "Export as template", "Export as template"},
        {"mnuHelpGen", "Aide générale", "Puckforge help"},
        {"mnuTipOfDay", "Astuces du jour", "Tips of the Day..."},
        {"mnuAbout", "À propos", "About"},
        {"mnuDrillCollect", "&Collection d'exercices", "Drill &collections"},
        {"mnuRTFCopy", "Copier    Ctrl+C", "Copy  Ctrl+C"},
        {"mnuRTFFont", "Config texte", "Text Font "},
        {"mnuWAClear", "EFFACER l'Aire de travail sélectionnée", "CLEAR selected work area"},
        {"mnuFlexClearSelect", "Effacer contenu cellule(s) sélectionnée(s)", "Erase content of selected cell(s)"},
    };
    // Two loops keep the French rows ahead of the English ones. The 25 entries give 50 rows served
    // by two windows; with both languages added in one loop, FormIn would build a new window for
    // every row.
    for (const auto& r : rows) QTest::addRow("fr %s", r.item) << 1 << r.item << QString::fromUtf8(r.fr);
    for (const auto& r : rows) QTest::addRow("en %s", r.item) << 2 << r.item << QString::fromUtf8(r.en);
}

void MainFormTextsTest::menuCaptions() {
    QFETCH(int, language);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    test::FormFixture& f = *FormIn(language);
    // An action's text keeps its ampersand and its spaces, so the accelerator letter and a blank
    // at the end, as in "Text Font ", are compared too.
    QCOMPARE(f.form->Menu(item)->text(), caption);
}

void MainFormTextsTest::controlCaptions_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    const struct { const char* control; const char* fr; const char* en; } rows[] = {
        {"TextFontLabel", "Police ", "Text font"},
        {"Underline", "Souligné", "Underline"},
        {"EnterTextLabel", "Entrer le texte ici -->", "Enter text here -->"},
        {"LoadTemplInSeq", "Charger cette séquence avec un patron d'exercice vide.", "Load an empty Drill Template in this sequence."},
        {"HeadSectOn", "Entête de section AFFICHÉE", "Section header row ON"},
        {"ModDone", "Terminé", "Done"},
        {"NextSectLabel", "Section suivante", "Next Section"},
        {"PractTitleLabel", "Titre de la séance :", "Practice title :"},
        {"TutMenuBut", nullptr, nullptr},
    };
    // An entry without a French text makes no row in either language: the eight entries with texts
    // give 16 rows, and TutMenuBut gives none.
    for (const auto& r : rows)
        if (r.fr) QTest::addRow("fr %s", r.control) << 1 << r.control << QString::fromUtf8(r.fr);
    for (const auto& r : rows)
        if (r.fr) QTest::addRow("en %s", r.control) << 2 << r.control << QString::fromUtf8(r.en);
}

void MainFormTextsTest::controlCaptions() {
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    test::FormFixture& f = *FormIn(language);
    QWidget* w = f.form->Ctl(control);
    QString shown;
    // Labels and buttons have no common base with a text, so each kind is tried in turn. A control
    // of another kind leaves the string empty and the comparison fails, as no expected caption is
    // empty.
    if (auto* label = qobject_cast<QLabel*>(w)) shown = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) shown = button->text();
    QCOMPARE(shown, caption);
}

void MainFormTextsTest::tooltips_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tooltip");
    const struct { const char* control; const char* fr; const char* en; } rows[] = {
        {"Toolbar1(1)", "Nouveau", "New"},
        {"Toolbar1(5)", "Enregistrer sous ...", "Save As..."},
        {"Toolbar1(27)", "Aide générale", "Puckforge Help"},
        {"Toolbar1(29)", "Organiser Banques d'exercice", "Organize Drill banks"},
        {"LineSelect(4)", "Passe -1", "Pass the puck - 1"},
        {"LineSelect(13)", "Tir -1", "Shoot - 1"},
        {"LineSelect(16)", "De côté-1", "Sideways - 1"},
        {"LineSelect(22)", "Zoneur/Surligneur", "Highlighter"},
        {"LineEnd(2)", "Direction  (au bout de la ligne)", "Arrow at the end of the line"},
        {"LineEnd(6)", "Pivot et flèche- au bout de la ligne", "Pivot and arrow - at the end of the line"},
        {"Object(8)", "Un X - largeur 1", "An X- width of 1"},
        {"Object(16)", "Ajouter un Filet...", "Add a Goal on the rink..."},
        {"Lettre(0)", "Rien à l'intérieur du cercle ou du triangle", "No text inside circle or triangle"},
        {"Lettre(3)", "Chiffre pour intérieur de cercle ou triangle", "Number to insert inside circle or triangle"},
        {"Lettre(6)", "Lettre pour intérieur de cercle ou triangle", "Number to insert inside circle or triangle"},
        {"Lettre(9)", "Lettre pour intérieur de cercle ou triangle", "Text to insert inside circle or triangle"},
        {"Lettre(17)", "Lettres pour intérieur de cercle ou triangle", "Text to insert inside circle or triangle"},
        {"ColorPick(1)", "Palette de couleur", "Color palette"},
        {"ColorPick(12)", "Palette de couleur", "Color palette"},
        {"MoinsLarge", "Trait de ligne moins large", "Decrease line width"},
        {"PlusLarge", "Trait de ligne plus large", "Increase line width"},
        {"BackSkateToggle", "Cliquez ici pour basculer le patinage reculons avec/sans rondelle", "Click here to toggle backwards skating with/without  puck"},
        {"DrillSequenceUpDown", " Cliquez pour avancer/reculer le numéro de la séquence affichée", " Click to increase/decrease sequence number"},
        {"DatabaseName", "Banque d'exercice active - Cliquez pour modifier", "Currently active drill bank - Click arrow to change"},
        {"WorkImg(3)", "Cliquez numéro pour sélectionner Aire de travail. Rouge indique sélection courante", "Click number to select work area. Red indicates currently selected"},
        {"RinkLogoBut(1)", "Démarrer le 'Logo manager'", "Start Logo manager"},
        {"Section(2)", "Deuxième section de cette page", "Second section on this page"},
        {"ViewConflict", "Visualiser l'exercice conflit", "Click to Preview conflicting drill"},
    };
    // The languages are kept apart here as well, for the sake of the shared window.
    for (const auto& r : rows) QTest::addRow("fr %s", r.control) << 1 << r.control << QString::fromUtf8(r.fr);
    for (const auto& r : rows) QTest::addRow("en %s", r.control) << 2 << r.control << QString::fromUtf8(r.en);
}

void MainFormTextsTest::tooltips() {
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, tooltip);
    test::FormFixture& f = *FormIn(language);
    QString shown;
    if (control.startsWith("Toolbar1(")) {
        // Buttons 1, 2, 4 and 5 carry the first mode's set once a mode is chosen;
        // before that they show the window's own tooltips.
        shown = f.form->ToolbarButton(control.mid(9).chopped(1).toInt())->toolTip();
    } else {
        shown = f.form->Ctl(control)->toolTip();
    }
    QCOMPARE(shown, tooltip);
}

void MainFormTextsTest::colourCombo_data() {
    FormIn(-1);  // the shared window goes before the windows of the other tests

    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("fourteenth");
    QTest::addColumn<QString>("last");
    QTest::newRow("French") << 1 << "Noir" << "Violet" << "Blanc";
    QTest::newRow("English") << 2 << "Black" << "Fachsia" << "White";
}

void MainFormTextsTest::colourCombo() {
    QFETCH(int, language);
    QFETCH(QString, first);
    QFETCH(QString, fourteenth);
    QFETCH(QString, last);
    // Each row owns its window, which goes when the row ends, so the selection checked below is
    // the one a fresh window starts with.
    test::FormFixture f{int16_t(language)};
    QComboBox* combo = f.form->TextColorCombo;
    QCOMPARE(combo->count(), 16);
    // Positions count from 0 and the ids from 1: the fourteenth colour is item 13, and the last of
    // the 16 is item 15 with the id "id16".
    QCOMPARE(combo->itemText(0), first);
    QCOMPARE(combo->itemText(13), fourteenth);
    QCOMPARE(combo->itemText(15), last);
    QCOMPARE(combo->itemData(15).toString(), QString("id16"));
    QCOMPARE(combo->currentData().toString(), QString("id1"));
    QCOMPARE(combo->currentText(), first);
    // The font list holds each screen font once.
    QStringList fonts;
    for (int k = 0; k < f.form->FontList->count(); ++k) fonts << f.form->FontList->itemText(k);
    // removeDuplicates returns how many entries it took out, so 0 means that no font was listed
    // twice. An empty list would give 0 as well, which is why the next check is needed.
    QCOMPARE(fonts.removeDuplicates(), 0);
    QVERIFY(!fonts.isEmpty());
}

void MainFormTextsTest::exportDropDownAndGuideByLanguage() {
    {
        // The block ends the French window before the English one below is built.
        test::FormFixture f(1);
        const QList<QAction*> items = f.form->ToolbarDropDown(10)->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QString("Exporter exercices"));
        QCOMPARE(items[1]->text(), QString("Exporter séance d'entraînement"));
        // For an action these are its own flags, not whether it can be seen on the screen at this
        // moment, so the menu need not be open.
        QVERIFY(f.form->Menu("mnuGuide")->isVisible());
        QVERIFY(f.form->Menu("mnuGuide")->isEnabled());
        QCOMPARE(static_cast<QLabel*>(f.form->Ctl("NextSectLabel"))->styleSheet(), QString("color: rgb(255,0,0);"));
    }
    test::FormFixture f(2);
    const QList<QAction*> items = f.form->ToolbarDropDown(10)->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QString("Export Drills"));
    QCOMPARE(items[1]->text(), QString("Export Practice"));
    QVERIFY(!f.form->Menu("mnuGuide")->isVisible());
    QVERIFY(!f.form->Menu("mnuGuide")->isEnabled());
    QVERIFY(static_cast<QLabel*>(f.form->Ctl("PractTitle"))->text().isEmpty());
    // Hidden items stay hidden in both languages; the collection menu waits for a collection.
    QVERIFY(!f.form->Menu("mnuDescPictExport")->isVisible());
    QVERIFY(!f.form->Menu("mnuTransferPract")->isVisible());
    QVERIFY(!f.form->Menu("mnuDrillCollect")->isVisible());
    QVERIFY(f.form->Menu("mnuDrillMode")->isChecked());
    QCOMPARE(f.form->Menu("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
}

// Each item of the menu tables is a menu of the window with that caption, and
// each tooltip row reaches a control of the window.
void MainFormTextsTest::everyMenuAndControlGetsItsTableText() {
    for (int16_t language : {1, 2}) {
        test::FormFixture f(language);
        // Counts the captions compared in one language, over both menu tables, and starts again
        // for the other language.
        int checked = 0;
        for (const auto* table : {&MenuTexts(), &PopUpMenuTexts()})
            for (const MenuText& row : *table) {
                // Separators have no caption, and an entry without a parent whose name ends in
                // "PopUp" is the root of a pop-up menu; neither is looked up.
                if (QString(row.name) == "-" || (QString(row.parent).isEmpty() && QString(row.name).endsWith("PopUp")))
                    continue;
                const char* text = language == 2 ? row.english : row.french;
                // An entry with no text in this language has nothing to compare. The captions of
                // mnuWEB are left to menuCaptions, which spells them out.
                if (!text || QString(row.name) == "mnuWEB") continue;
                QCOMPARE(f.form->Menu(row.name)->text(), QString::fromUtf8(text));
                ++checked;
            }
        // Without this the test would pass on empty tables, or on tables whose entries were all
        // skipped above.
        QVERIFY(checked > 60);
        for (const TooltipText& row : TooltipTexts()) {
            QString name = row.control;
            // A table row can stand for a range of controls. It is tried on the first of them: an
            // index written 7..11 becomes 7, and the others in the range are not looked at here.
            name.replace("1..5", "1").replace("7..11", "7").replace("12..17", "12").replace("1..12", "1");
            const QString expected = QString::fromUtf8(language == 2 ? row.english : row.french);
            const QString shown = name.startsWith("Toolbar1(")
                                      ? f.form->ToolbarButton(name.mid(9).chopped(1).toInt())->toolTip()
                                      : f.form->Ctl(name)->toolTip();
            QCOMPARE(shown, expected);
        }
    }
}

void MainFormTextsTest::textsAsWrittenOut_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The arrays differ in length, so each goes in as a pointer with its count. The kind tells
    // textsAsWrittenOut what to read from the window.
    const struct {
        const char* kind;
        const test::WindowText* rows;
        size_t count;
    } tables[] = {
        {"menu", test::kMenuTexts, std::size(test::kMenuTexts)},
        {"menu", test::kPopUpTexts, std::size(test::kPopUpTexts)},
        {"caption", test::kCaptionTexts, std::size(test::kCaptionTexts)},
        {"tooltip", test::kTooltipTexts, std::size(test::kTooltipTexts)},
    };
    // The language is the outer loop so that its rows stay together across all four tables and two
    // windows are enough. With the tables outside, the language would change within each table and
    // eight windows would be built.
    for (int language : {1, 2})
        for (const auto& table : tables)
            for (size_t k = 0; k < table.count; ++k) {
                const test::WindowText& row = table.rows[k];
                const char* text = language == 2 ? row.english : row.french;
                if (!text) continue;
                // The language is part of the row's name, as both passes would otherwise give the
                // same names.
                QTest::addRow("%s %s %s", language == 2 ? "en" : "fr", table.kind, row.name)
                    << language << table.kind << row.name << QString::fromUtf8(text);
            }
}

void MainFormTextsTest::textsAsWrittenOut() {
    QFETCH(int, language);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, text);
    test::FormFixture& f = *FormIn(language);
    QString shown;
    if (kind == "menu") {
        shown = f.form->Menu(name)->text();
    } else if (name.startsWith("Toolbar1(")) {
        // This comes before the test for tooltips, because toolbar buttons are reached by number
        // and not through Ctl.
        shown = f.form->ToolbarButton(name.mid(9).chopped(1).toInt())->toolTip();
    } else if (kind == "tooltip") {
        shown = f.form->Ctl(name)->toolTip();
    } else if (auto* label = qobject_cast<QLabel*>(f.form->Ctl(name))) {
        shown = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(f.form->Ctl(name))) {
        shown = button->text();
    } else if (auto* title = f.form->Ctl(name)->findChild<QLabel*>(name + "Caption")) {
        // The last resort is a child label named after the control with "Caption" added. If none
        // of the branches fits, the string stays empty and the row fails unless its text is empty
        // too.
        shown = title->text();  // a frame's caption
    }
    QCOMPARE(shown, text);
}

// The menu bar and each menu hold their items in the order of the menu table,
// each submenu's items right after it.
void MainFormTextsTest::menusInTheirOrder() {
    test::FormFixture& f = *FormIn(1);
    // The walk below meets actions, while the table holds names, so the window's lookup is turned
    // round here.
    QHash<const QAction*, QString> nameOf;
    for (const QString& name : f.form->MenuNames()) nameOf[f.form->Menu(name)] = name;
    QStringList shown;
    // A lambda held in an auto variable can't call itself by name, hence std::function. It refers
    // to itself by reference, so it is only good inside this method.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            // The name is noted before the submenu is entered, which puts a submenu's items
            // straight after it. An action without a known name is passed over, but its submenu is
            // still walked.
            if (nameOf.contains(action)) shown << nameOf[action];
            if (action->menu()) walk(action->menu()->actions());
        }
    };
    walk(f.form->menuBar()->actions());
    QStringList wanted;
    for (const test::WindowText& row : test::kMenuTexts) wanted << row.name;
    // Items that the table does not list are dropped, so they can't fail the test: A, X, B against
    // a table of A, B leaves A, B. A missing item, a repeated one or two in the wrong order still
    // fail.
    shown.removeIf([&](const QString& name) { return !wanted.contains(name); });
    QCOMPARE(shown, wanted);
}

void MainFormTextsTest::hints_data() {
    QTest::addColumn<int>("hint");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstLineStart");
    QTest::newRow("1") << 1 << 3 << "- Déplacez la ligne sélectionnée, en 'traînant'";
    // Hint 2 starts with these same words; the line counts, 3 here and 4 there, tell the two
    // apart.
    QTest::newRow("2") << 2 << 4 << "- Déplacez la ligne sélectionnée, en 'traînant' avec le bouton gauche enfoncé.";
    QTest::newRow("4") << 4 << 4 << "- Déplacez l'objet sélectionné";
    QTest::newRow("8") << 8 << 2 << "- Vous pouvez modifier les caractéristiques";
    QTest::newRow("12") << 12 << 4 << "- Choisissez la couleur et le type de fin de ligne désirés.";
    QTest::newRow("18") << 18 << 3 << "- Tapez le texte désiré dans la longue boîte.";
    QTest::newRow("19") << 19 << 2 << "- Choisissez la couleur de l'objet";
}

void MainFormTextsTest::hints() {
    QFETCH(int, hint);
    QFETCH(int, lines);
    QFETCH(QString, firstLineStart);
    // ModeHint goes by gLanguage when it is called, so the language is set first; no window is
    // needed.
    gLanguage = 1;
    const QString text = ModeHint(hint);
    // A break at the end would make split return one more, empty part, and the line count below
    // would be one too high.
    QVERIFY(!text.endsWith("\r\n"));
    const QStringList parts = text.split("\r\n");
    QCOMPARE(parts.size(), lines);
    QVERIFY2(parts[0].startsWith(firstLineStart), qPrintable(parts[0]));
    // Equal counts mean that no line feed stands without its carriage return.
    QVERIFY(!text.contains('\n') || text.count('\n') == text.count("\r\n"));
}

void MainFormTextsTest::hintsInBothLanguages() {
    for (const int16_t language : {1, 2}) {
        gLanguage = language;
        for (int n = 1; n <= kModeHintCount; ++n) QVERIFY2(!ModeHint(n).isEmpty(), qPrintable(QString::number(n)));
        // Every number up to kModeHintCount must give a text and 20 must give none, so a twentieth
        // hint would need this check changed.
        QVERIFY(ModeHint(20).isEmpty());
    }
    gLanguage = 1;
    // The blank at the end belongs to the text, here and in the next check, so trimming the hints
    // would break both.
    QVERIFY(ModeHint(14).split("\r\n")[0].endsWith("la courbe, ou "));
    QVERIFY(ModeHint(15).split("\r\n")[0].endsWith("zone à surligner. "));
    // Two sentences share this line, with the second dash right after the full stop. A break
    // between them would also change the count of 3 that hints() expects for this hint.
    QCOMPARE(ModeHint(18).split("\r\n")[1],
             QString("- Cliquez ensuite sur la patinoire à l'endroit où le texte doit être placé.- Cliquez avec le "
                     "bouton droit (ou appuyez sur Échap/ESC) pour ANNULER."));
    // The English window shows the English hint of a selected line, as many lines as the French one.
    test::FormFixture f(2);
    // These values are in place before the mode is asked for, as the hint is read from the window
    // right after the request.
    gLines[31][1][1] = 1;
    gSelectedNo = 1;
    gUserPrefs.InstrcDisplay = 1;
    f.Request(c_ModeIdle);
    f.Request(c_ModeLineSelected);
    const QString shown = f.form->MessageBox->toPlainText();
    QVERIFY2(shown.startsWith("- Move the selected line by dragging it"), qPrintable(shown));
    // The edit box gives its line breaks as single line feeds, so two of them mean three lines,
    // the count that hints() expects of the first French hint.
    QCOMPARE(shown.count('\n'), 2);
    for (int n = 1; n <= kModeHintCount; ++n) {
        gLanguage = 2;
        // The English count is kept before the language is switched, since the next call of
        // ModeHint already answers in French. Only the number of breaks is compared, so a hint
        // takes the same number of lines in both languages.
        const int english = int(ModeHint(n).count("\r\n"));
        gLanguage = 1;
        QCOMPARE(english, int(ModeHint(n).count("\r\n")));
    }
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it; without that its meta-object code would be missing at link time.
QTEST_MAIN(MainFormTextsTest)
#include "test_main_form_texts.moc"
