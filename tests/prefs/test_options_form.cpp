// The preferences window: its texts in both languages, the tab it opens on,
// the page sizes, what it reads and what Done stores and applies, and that
// nothing is stored before Done, whatever the user did on its pages.
#include "banks/open_drill_windows.h"
#include "workarea/work_area_state.h"
#include "mainwindow/main_form_fixture.h"
#include "model/preference_store.h"
#include "prefs/color_palette_page.h"
#include "prefs/options_form.h"
#include "prefs/print_margins_page.h"
#include "prefs_fixture.h"
#include "render/line_state.h"
#include "window_clicks.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace pf;

namespace {

// Checks the Options window by comparing three places: its controls, the stored settings and the
// running values in gUserPrefs. Opening it reads the store and writes defaults for missing values;
// after that the pages work on copies until Done stores and applies them. Most tests run the
// window alone on scratch stores, while those about effects on the main window build that window
// too. The helpers above the class read controls, send keys to the widget in focus and stand in
// for the drill-open windows.
QString TextOf(QWidget* control, bool toolTip) {
    if (toolTip) return control->toolTip();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(control)) return box->title();
    return "<no text>";
}

// The order is start-up, sheet place, drill window, instructions, ring; Option8 comes before
// Option7. A group without a choice gives "-", so the positions in the expected lists stay fixed.
QStringList CheckedButtons(const Options& window) {
    QStringList checked;
    for (QButtonGroup* group : {window.Option1, window.Option2, window.Option3, window.Option8, window.Option7})
        checked << (group->checkedButton() ? group->checkedButton()->objectName() : QString("-"));
    return checked;
}

// The expected lists are matched by position, so a change of order here has to be made in each of
// them. Entries 4 to 8 are the margin unit and the top, left, right and lower margins.
const QStringList kTenValues = {"StartUpPref", "FullView", "OpenWinPref", "PrinterMargUnit", "PrinterTopMarg",
                                "PrinterLeftMarg", "PrinterRightMarg", "PrinterLowerMarg", "InstrcDisplay", "Puck_Ring"};

// A key pressed and released as the keyboard gives it: each goes to the widget
// that has the focus at that moment, so a key that moves the focus is
// released in the next widget.
void Stroke(Qt::Key key) {
    // focusWidget() is null while no window of the program is active, so the tests wait for the
    // window to become active before they send keys this way.
    QTest::keyPress(QApplication::focusWidget(), key);
    QTest::keyRelease(QApplication::focusWidget(), key);
}
void StrokeText(const QString& text) {
    for (const QChar c : text) {
        // toLatin1 limits the text to Latin-1 characters, which is enough for the digits typed
        // here.
        QTest::keyPress(QApplication::focusWidget(), c.toLatin1());
        QTest::keyRelease(QApplication::focusWidget(), c.toLatin1());
    }
}

// Keeps the order of the names, and a value that is not stored appears as "<missing>".
QStringList Stored(const QStringList& names) {
    QStringList values;
    for (const QString& name : names) values << test::StoredPref(name);
    return values;
}

// The drill-open windows as a test sees them: a window that stores its place
// when it closes, as the real ones do.
struct OpenWindowsProbe : DrillOpenWindows {
    // Records the order of calls, so that a test can tell not just that a window was closed but
    // that nothing else was asked of it.
    QStringList calls;
    void ShowModeless(int16_t kind) override { calls << QString("show %1").arg(kind); }
    void GiveFocus(int16_t kind) override { calls << QString("focus %1").arg(kind); }
    void RefreshList(int16_t) override {}
    void Unload(int16_t kind) override {
        calls << QString("unload %1").arg(kind);
        // The place stored here is deliberately not zero: if the window were closed after the
        // reset, 4500 and 300 would replace the zeros and show up in the test.
        SaveOpenWinPos(kind, 4500, 300);
        gOpenWinKind = 0;
    }
    void TickKeepOpen(int16_t) override {}
    // Returns false and leaves the output arguments untouched, so a caller gets no place or state
    // from the probe.
    bool WindowState(int16_t, float&, float&, int16_t&) override { return false; }
};

}  // namespace

class TestOptionsForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and data row, failed ones included. The probe is
    // a local of its test, so the global pointer must not outlive it.
    void cleanup() { SetDrillOpenWindows(nullptr); }

    void captions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("toolTip");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        // The control's name serves as the row's name and as the object name that captions() looks
        // up, so it must match exactly, index in brackets included. The tip flag compares the
        // tooltip instead of the caption.
        const auto row = [](const char* control, const char* french, const char* english, bool tip = false) {
            QTest::newRow(control) << QString(control) << tip << QString::fromUtf8(french) << QString::fromUtf8(english);
        };
        row("Done", "Terminé", "OK");
        row("Cancel", "Annuler", "Cancel");
        row("Label1", "Choisissez le mode de départ initial du logiciel", "Choose the starting mode for the Application.");
        row("Option1(3)", "Toujours démarrer en mode Séance d'entraînement.", "Always start in Practice mode.");
        row("Label2", "Choisissez où le patron d'exercice est affiché à l'intérieur de la fenêtre principale.",
            "Choose where the drill template is displayed inside the main window.");
        row("Option2(2)", "Toujours afficher au centre de la fenêtre.", "Always display in the center.");
        row("Label3", "Choisissez quelle fenêtre sera affichée lorsque la fonction 'Ouvrir exercice' est sélectionnée.",
            "Choose which window is displayed when the 'Open Drill' function is selected.");
        row("Option3(5)", "Afficher la liste complète des exercices - Fenêtre Compacte",
            "Display complete drill list - Compact window");
        row("Frm1ResetPos", "Remettre la position des fenêtres à zéro", "Reset all windows positions to zero");
        row("Accept", "Enregistrer modification", "Save color change");
        row("Before", "Avant", "Before");
        row("Label6", "Après", "After");
        row("BleuLabel", "Bleu", "Blue");
        row("Label5", "Lumi:", "Brightness:");
        row("DefColorsBut", "Remettre couleurs par défaut", "Restore default colors");
        row("Picture1", "Tableau des couleurs", "Color chart", true);
        row("Slider1", "Luminosité", "Brightness", true);
        row("ColorPick(12)", "Bouton de couleur", "Color button", true);
        // The blank at the end belongs to the caption in both languages and is compared with it.
        row("Label7", "Configurez les marges à utiliser pour l'impression. ", "Configure the margins to be used for printing. ");
        row("LowerLabel", "Bas", "Lower");
        row("CentiOption", "Centimètres", "Centimetres");
        row("DefaultBut", "Valeurs défaut", "Default values");
        row("Label8", "Choisissez l'affichage de la fenêtre d'instruction en mode édition d'exercices.",
            "Choose when the instruction window gets displayed in drill editing mode. ");
        row("Option8(2)", "Afficher la fenêtre seulement lorsqu'il y a des instructions.",
            "Only display the window when there are instructions to display.");
        row("Label9", "Sélectionnez comment les symboles sont affichés parmi les choix suivants.",
            "Choose how the different symbols (objects) are displayed.");
        row("Frame7", "Rondelles/Anneaux", "Pucks/Rings");
        row("Option7(2)", "Anneau de Ringuette", "Ringette ring");
    }
    void captions() {
        QFETCH(QString, control);
        QFETCH(bool, toolTip);
        QFETCH(QString, french);
        QFETCH(QString, english);
        // Each language gets a fresh fixture and window, since the fixture sets the language and
        // has to do so before the window is built.
        for (int language : {1, 2}) {
            test::PrefsFixture f{int16_t(language)};
            Options window;
            QWidget* widget = window.findChild<QWidget*>(control);
            // Ends the row with the control's name when the lookup finds nothing, before the null
            // pointer would be used.
            QVERIFY2(widget, qPrintable(control));
            QCOMPARE(TextOf(widget, toolTip), language == 1 ? french : english);
            QCOMPARE(window.windowTitle(), QString("Options"));
        }
    }

    void tabsAndInstructions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("firstLine");
        // The second caption is empty in both languages. That tab keeps its place in the strip, so
        // the numbers of the tabs behind it do not shift.
        QTest::newRow("French") << 1
                                << QStringList{QString::fromUtf8("Démarrage"), "", "Ouvrir/Charger", "Couleurs",
                                               "Marge-Impression", "Affichage", "Symboles"}
                                << QString::fromUtf8("1 - Cliquez sur le bouton de couleur que vous désirez modifier.");
        QTest::newRow("English") << 2
                                 << QStringList{"Starting Up", "", "Open/Load", "Colors", "Printing-Margin", "Display",
                                                "Symbols"}
                                 << "1 - Click on the color button that you wish to modify.";
    }
    void tabsAndInstructions() {
        QFETCH(int, language);
        QFETCH(QStringList, tabs);
        test::PrefsFixture f{int16_t(language)};
        Options window;
        QCOMPARE(window.OptionStrip->count(), 7);
        for (int k = 0; k < 7; ++k) QCOMPARE(window.OptionStrip->tabText(k), tabs[k]);
        // The instructions are one label text with line breaks, so the number of lines is checked
        // along with the first of them.
        const QStringList lines = window.ColorPage->Label4->text().split('\n');
        QCOMPARE(lines.size(), 5);
        QTEST(lines[0], "firstLine");
        window.show();
        test::Shoot(window, language == 1 ? "options_fr" : "options_en");
    }

    // The tab the caller asks for; 0 is tab 1 and becomes 1.
    void opensOnTheRequestedTab_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("tab");
        QTest::newRow("preferences command") << 1 << 1;
        QTest::newRow("options button") << 6 << 6;
        QTest::newRow("none") << 0 << 1;
    }
    void opensOnTheRequestedTab() {
        QFETCH(int, code);
        QFETCH(int, tab);
        test::PrefsFixture f;
        Options window(nullptr, int16_t(code));
        window.show();
        QCOMPARE(int(window.CurrentTab), tab);
        // CurrentTab and Frame1 count from 1, the tab strip from 0: tab 6 is index 5.
        QCOMPARE(window.OptionStrip->currentIndex(), tab - 1);
        // isHidden() looks at the page's own flag, so this proves that the other six pages are
        // switched off and not merely covered.
        for (int page = 1; page <= 7; ++page) QCOMPARE(!window.Frame1[page]->isHidden(), page == tab);
        QCOMPARE(window.WindowTwips(), QSize(7000, 4250));
        // The layout is kept in twips, 15 to a pixel, and the division drops the remainder: 7000 x
        // 4250 becomes 466 x 283 pixels.
        QCOMPARE(window.size(), QSize(7000 / 15, 4250 / 15));
        QCOMPARE(window.StripTwips(), QSize(6600, 3300));
        QCOMPARE(window.DoneTwips(), QPoint(2805, 3450));
    }

    // The blank tab and the tab shown change nothing; the colours tab grows the
    // window and repaints its palette buttons.
    void switchingTabs() {
        test::PrefsFixture f;
        Options window;
        window.show();
        // Tab 2 is the blank one. Choosing it must leave both the page and the tab number at 1.
        window.OptionStrip_Click(2);
        QCOMPARE(window.CurrentTab, int16_t(1));
        QVERIFY(!window.Frame1[1]->isHidden() && window.Frame1[2]->isHidden());
        QVERIFY(!window.OptionStrip->isTabEnabled(1));
        window.OptionStrip_Click(1);
        QCOMPARE(window.CurrentTab, int16_t(1));
        // The program's palette is changed and the button's style wiped after the page was built.
        // The colour that returns on the switch therefore shows which palette the page paints
        // from: its own copy, still white, and not 10, 20, 30.
        gUserPrefs.ColorPicks[7] = {0, 10, 20, 30};
        window.ColorPage->ColorPick[7]->setStyleSheet(QString());
        window.OptionStrip->setCurrentIndex(3);  // the user picks Colors
        QCOMPARE(window.CurrentTab, int16_t(4));
        QVERIFY(!window.Frame1[4]->isHidden() && window.Frame1[1]->isHidden());
        // Window, strip and Done button do not grow by the same amount: 2520, 2550 and 2540 twips
        // in height. The next switch has to bring all three back.
        QCOMPARE(window.WindowTwips(), QSize(7000, 6770));
        QCOMPARE(window.StripTwips(), QSize(6600, 5850));
        QCOMPARE(window.DoneTwips(), QPoint(2805, 5990));
        QVERIFY(window.ColorPage->ColorPick[7]->styleSheet().contains("rgb(255,255,255)"));  // the page's copy
        test::Shoot(window, "options_colors");
        window.OptionStrip->setCurrentIndex(4);
        QCOMPARE(window.WindowTwips(), QSize(7000, 4250));
        QCOMPARE(window.StripTwips(), QSize(6600, 3300));
        QCOMPARE(window.DoneTwips(), QPoint(2805, 3450));
        test::Shoot(window, "options_margins");
    }

    // The colours page as a user reaches it: the tab, a palette button, a
    // number typed in Red, a click in Blue, Tab to go on. The boxes keep what
    // was typed, and the new colour is the one they read.
    void tabKeepsTheTypedColour_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("French") << 1;
        QTest::newRow("English") << 2;
    }
    void tabKeepsTheTypedColour() {
        QFETCH(int, language);
        test::PrefsFixture f{int16_t(language)};
        Options window;
        window.show();
        // The keys below go to the focused widget, which exists once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        test::ClickAt(window.OptionStrip, window.OptionStrip->tabRect(3).center());
        QCOMPARE(window.CurrentTab, int16_t(4));
        ColorPalettePage& page = *window.ColorPage;
        test::ClickAt(page.ColorPick[1]);
        test::ClickAt(page.RedNumber);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page.RedNumber));
        // End puts the cursor behind the last character, so that Backspace can remove the whole
        // text, the blank before the number included.
        Stroke(Qt::Key_End);
        while (!page.RedNumber->text().isEmpty()) Stroke(Qt::Key_Backspace);
        StrokeText("255");
        test::ClickAt(page.BlueNumber);
        // The texts are taken after the click in Blue, so what follows tests the Tab key alone.
        const QStringList typed{page.RedNumber->text(), page.GreenNumber->text(), page.BlueNumber->text(),
                                page.LumiNumber->text()};
        QCOMPARE(typed.first(), QString("255"));
        // Tab is pressed in Blue but released in the brightness box. That release must not count
        // as a typed brightness, or it would change the colour just entered.
        Stroke(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page.LumiNumber));
        QCOMPARE((QStringList{page.RedNumber->text(), page.GreenNumber->text(), page.BlueNumber->text(),
                              page.LumiNumber->text()}),
                 typed);
        const PaletteRgb next = page.Brightness().next;
        QCOMPARE(QString("%1,%2,%3").arg(next.red).arg(next.green).arg(next.blue), QString("255,0,0"));
        // The sample is checked as painted, not just through the model; its centre is used to stay
        // clear of a border.
        const QImage after = page.Shape2->grab().toImage();
        QCOMPARE(after.pixelColor(after.rect().center()), QColor(255, 0, 0));
        // The boxes' captions show whole.
        for (QLabel* caption : {page.RedLabel, page.GreenLabel, page.BleuLabel, page.Label5})
            QVERIFY2(caption->sizeHint().width() <= caption->width(), qPrintable(caption->text()));
        test::Shoot(window, language == 1 ? "options_colors_after_tab_fr" : "options_colors_after_tab_en");
    }

    // Tab and Shift+Tab from one number box to another, after a colour typed
    // in Red: the boxes and the new colour keep what was typed, whichever box
    // the keys leave and reach (the brightness box shows the brightness of
    // the colour before, which the keys must not apply).
    void tabsBetweenTheBoxesKeepTheColour_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const char* const names[] = {"Red", "Green", "Blue", "Brightness"};
        // Gives every ordered pair of different boxes, 4 * 3 = 12 rows, so both directions and the
        // longer ways are covered.
        for (int from = 0; from < 4; ++from)
            for (int to = 0; to < 4; ++to)
                if (from != to) QTest::addRow("%s to %s", names[from], names[to]) << from << to;
    }
    void tabsBetweenTheBoxesKeepTheColour() {
        QFETCH(int, from);
        QFETCH(int, to);
        test::PrefsFixture f{int16_t(2)};
        Options window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        test::ClickAt(window.OptionStrip, window.OptionStrip->tabRect(3).center());
        ColorPalettePage& page = *window.ColorPage;
        test::ClickAt(page.ColorPick[1]);
        const QList<QLineEdit*> boxes{page.RedNumber, page.GreenNumber, page.BlueNumber, page.LumiNumber};
        // Reads the boxes afresh at each call, so the same list can be taken before and after the
        // keys.
        const auto texts = [&] {
            QStringList shown;
            for (QLineEdit* box : boxes) shown << box->text();
            return shown;
        };
        test::ClickAt(page.RedNumber);
        Stroke(Qt::Key_End);
        while (!page.RedNumber->text().isEmpty()) Stroke(Qt::Key_Backspace);
        StrokeText("255");
        // Starting from Red this clicks the box that already has the focus; from the others it
        // moves the focus away from the typed number.
        test::ClickAt(boxes[from]);
        const QStringList typed = texts();
        QCOMPARE(typed.first(), QString("255"));
        // Shift+Tab as the keyboard gives it: Shift and Tab pressed where the
        // focus is, released where it has gone.
        for (int step = from; step != to; step += to > from ? 1 : -1) {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are given.
            const Qt::Key key = to > from ? Qt::Key_Tab : Qt::Key_Backtab;
            const Qt::KeyboardModifiers shift = to > from ? Qt::NoModifier : Qt::ShiftModifier;
            QTest::keyPress(QApplication::focusWidget(), key, shift);
            QTest::keyRelease(QApplication::focusWidget(), key, shift);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxes[to]));
        QCOMPARE(texts(), typed);
        const PaletteRgb next = page.Brightness().next;
        QCOMPARE(QString("%1,%2,%3").arg(next.red).arg(next.green).arg(next.blue), QString("255,0,0"));
        const QImage after = page.Shape2->grab().toImage();
        QCOMPARE(after.pixelColor(after.rect().center()), QColor(255, 0, 0));
    }

    // Opening the window with every value missing shows the defaults and
    // stores them, the instruction setting as the program runs with it;
    // leaving by the close box stores nothing more.
    void openingStoresTheMissingDefaults() {
        test::PrefsFixture f;
        QCOMPARE(Stored(kTenValues), QStringList(10, "<missing>"));
        // Declared outside the block so that it can be compared after the window has been closed
        // and destroyed.
        QByteArray opened;
        {
            Options window;
            window.show();
            // The default 1 of FullView matches no button in its group, hence the "-". The
            // instruction setting 1 is the second button.
            QCOMPARE(CheckedButtons(window), (QStringList{"Option1(1)", "-", "Option3(1)", "Option8(2)", "Option7(1)"}));
            QVERIFY(window.MarginPage->InchOption->isChecked());
            QCOMPARE(window.MarginPage->SideValue[kMarginLower]->text(), QString("0.75"));
            // Taken once the defaults are written, so that the later comparison reveals anything
            // stored by the click or by closing.
            opened = test::PrefsFixture::UserStoreBytes();
            window.findChild<QAbstractButton*>("Option3(4)")->click();
            window.close();
        }
        QCOMPARE(Stored(kTenValues), (QStringList{"0", "1", "0", "1", "25", "25", "50", "75", "1", "1"}));
        QCOMPARE(test::PrefsFixture::UserStoreBytes(), opened);
    }

    void readsTheStoredValues() {
        test::PrefsFixture f;
        const QStringList values = {"2", "4", "3", "2", "40", "30", "60", "80", "2", "2"};
        for (int k = 0; k < 10; ++k) test::StorePref(kTenValues[k], values[k]);
        Options window;
        // In the start-up, drill window and instruction groups the button number is the stored
        // value plus one: 2 gives Option1(3). For FullView and Puck_Ring the two are equal: 4
        // gives Option2(4).
        QCOMPARE(CheckedButtons(window), (QStringList{"Option1(3)", "Option2(4)", "Option3(4)", "Option8(3)", "Option7(2)"}));
        QVERIFY(window.MarginPage->CentiOption->isChecked());
        // 40 hundredths of an inch are 0.40 * 2.54 = 1.016 centimetres, shown with two decimals.
        QCOMPARE(window.MarginPage->SideValue[kMarginTop]->text(), QString("1.02"));  // 0.40 inch
        // A value outside a group's list selects none of its buttons and stays stored.
        test::StorePref("StartUpPref", "7");
        test::StorePref("Puck_Ring", "9");  // any other value is the ring
        Options other;
        QCOMPARE(CheckedButtons(other).mid(0, 1), QStringList{"-"});
        QCOMPARE(CheckedButtons(other).last(), QString("Option7(2)"));
        // The two odd values fare differently: with no start-up button checked the 7 is kept,
        // while the 9 is shown as the ring and so written back as 2.
        other.Done->click();
        QCOMPARE(test::StoredPref("StartUpPref"), QString("7"));
        QCOMPARE(test::StoredPref("Puck_Ring"), QString("2"));
    }

    // Done without a change stores the values, the palette and the margins.
    void doneStoresEveryValue() {
        test::PrefsFixture f;
        // Stored before the window opens, so Done has to keep this 2 instead of writing the
        // default 1.
        test::StorePref("FullView", "2");
        Options window;
        window.show();
        window.Done->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(Stored(kTenValues), (QStringList{"0", "2", "0", "1", "25", "25", "50", "75", "1", "1"}));
        QCOMPARE(test::StoredPref("NumOfColorPicks"), QString("12"));
        // The keys are the palette number followed by the colour part. The samples take in the
        // first and the last entry, so a loop that stops short would show.
        QCOMPARE(Stored({"1Red", "3Blue", "4Green", "12Red", "12Green", "12Blue"}),
                 (QStringList{"0", "212", "45", "255", "214", "157"}));
        QCOMPARE(gUserPrefs.InstrcDisplay, int16_t(1));
        QCOMPARE(gUserPrefs.FullView, int16_t(2));
    }

    // Whatever the user did on the pages, Cancel and the close box store and
    // apply nothing: the palette, the margins, the reset of the window places.
    void leavingWithoutDoneStoresNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void leavingWithoutDoneStoresNothing() {
        QFETCH(bool, closeBox);
        test::PrefsFixture f;
        // A stored window place that the reset, ticked below but never confirmed, must leave at
        // 3000.
        test::StorePref("OuvrirListAllLeft", "3000");
        // A copy and not a reference, so it keeps the palette as it was before the window opened.
        const auto palette = gUserPrefs.ColorPicks;
        Options window;
        window.show();
        // What the store holds once the window has its values.
        const QByteArray before = test::PrefsFixture::UserStoreBytes();
        window.findChild<QAbstractButton*>("Option1(2)")->click();
        window.findChild<QAbstractButton*>("Option7(2)")->click();
        window.Frm1ResetPos->click();
        window.ColorPage->ColorPick[1]->click();
        window.ColorPage->Slider1->setValue(200);
        window.ColorPage->Accept->click();
        // Restoring the default colours asks first. OK is scripted so that the page really changes
        // its palette before the window is left.
        ScriptAnswer(vbOK);
        window.ColorPage->DefColorsBut->click();
        window.MarginPage->CentiOption->click();
        window.MarginPage->UpArrow[kMarginTop]->click();
        if (closeBox) window.close();
        else window.Cancel->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(test::PrefsFixture::UserStoreBytes(), before);
        QCOMPARE(gUserPrefs.ColorPicks, palette);
    }

    // The palette's Options button opens the Display page on the setting the
    // program runs with; OK without a change keeps it. Every tab the strip
    // shows has its caption: the blank one is not offered.
    void displayPageShowsTheSettingInForce_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("inForce");
        QTest::addColumn<QString>("checked");
        // An empty text stands for nothing stored. The checked button is the setting in force plus
        // one: 0, 1 and 2 give Option8(1), Option8(2) and Option8(3).
        QTest::newRow("nothing stored, French") << 1 << QString() << 1 << "Option8(2)";
        QTest::newRow("nothing stored, English") << 2 << QString() << 1 << "Option8(2)";
        QTest::newRow("never") << 2 << "0" << 0 << "Option8(1)";
        QTest::newRow("always") << 1 << "2" << 2 << "Option8(3)";
    }
    void displayPageShowsTheSettingInForce() {
        QFETCH(int, language);
        QFETCH(QString, stored);
        QFETCH(int, inForce);
        QFETCH(QString, checked);
        test::FormFixture f{int16_t(language)};
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        f.Request(c_ModeIdle);
        if (!stored.isEmpty()) test::StorePref("InstrcDisplay", stored);
        gUserPrefs.InstrcDisplay = int16_t(inForce);  // as the start read it
        // Starts with a text that no row expects, so a window that never opened shows up in the
        // comparison.
        QString shownChoice = "no window";
        QStringList tabs;
        // The script is handed over before the click, since the window opens, is looked at and is
        // closed with Done while that click is handled.
        ScriptWindow([&](QDialog& dialog) {
            auto& window = static_cast<Options&>(dialog);
            shownChoice = window.Option8->checkedButton() ? window.Option8->checkedButton()->objectName() : "-";
            QVERIFY(!window.Frame1[6]->isHidden());
            for (int k = 0; k < window.OptionStrip->count(); ++k)
                if (window.OptionStrip->isTabVisible(k)) tabs << window.OptionStrip->tabText(k);
            test::Shoot(window, QString("options_display_%1").arg(language == 1 ? "fr" : "en"));
            test::ClickAt(window.Done);
        });
        test::ClickAt(f.form->Ctl("DispOptions"));
        // Zero means that the script was used, so the window did open.
        QCOMPARE(PendingScriptWindows(), 0);
        QCOMPARE(shownChoice, checked);
        QCOMPARE(test::StoredPref("InstrcDisplay"), QString::number(inForce));
        QCOMPARE(int(gUserPrefs.InstrcDisplay), inForce);
        // Six of the seven tabs are visible; the blank second one is left out, and the loop below
        // checks that none of the six has an empty caption.
        QCOMPARE(tabs.size(), 6);
        for (const QString& caption : tabs) QVERIFY2(!caption.trimmed().isEmpty(), qPrintable(tabs.join(", ")));
    }

    // Done applies at once: the palette on the main window's buttons, the
    // ring tools, the instruction box, the sheet's place.
    void doneAppliesToTheMainWindow() {
        test::FormFixture f;
        f.Request(c_ModeIdle);
        // The main window is the parent here, since this test follows what Done changes on it.
        Options window(f.form.get());
        window.show();
        window.ColorPage->ColorPick[1]->click();
        // setText sends no key event, so the key handler is called by hand to make the page read
        // the box.
        window.ColorPage->RedNumber->setText("200");
        window.ColorPage->Number_KeyUp(window.ColorPage->RedNumber);
        // Moves the new colour into the page's palette. Without this step Done would store the old
        // one.
        window.ColorPage->Accept->click();
        window.findChild<QAbstractButton*>("Option7(2)")->click();
        window.findChild<QAbstractButton*>("Option8(3)")->click();
        window.findChild<QAbstractButton*>("Option2(3)")->click();
        window.Done->click();
        QCOMPARE(gUserPrefs.ColorPicks[1][1], int16_t(200));
        // The default green and blue of the first colour are 0, so red 200 gives exactly 200, 0,
        // 0.
        QVERIFY(f.form->Ctl("ColorPick(1)")->styleSheet().contains(QColor(200, 0, 0).name()));
        QCOMPARE(test::StoredPref("1Red"), QString("200"));
        QCOMPARE(test::StoredPref("Puck_Ring"), QString("2"));
        QCOMPARE(gLineEnds.PuckRing, int16_t(2));
        QCOMPARE(f.form->Ctl("Object(3)")->toolTip(), QString("Anneau"));
        QCOMPARE(gUserPrefs.InstrcDisplay, int16_t(2));
        // Setting 2 shows the instruction box always; the check that its text is empty proves that
        // it appears without instructions too.
        QVERIFY(!f.form->MessageBox->isHidden());
        QVERIFY(f.form->MessageBox->toPlainText().isEmpty());
        QCOMPARE(gUserPrefs.FullView, int16_t(3));
        QCOMPARE(test::StoredPref("FullView"), QString("3"));
    }

    // The reset of the window places waits for Done; then the open window is
    // closed first, so its own place does not overwrite the zeros.
    void resettingTheWindowPlaces() {
        test::PrefsFixture f;
        OpenWindowsProbe windows;
        SetDrillOpenWindows(&windows);
        // Makes the window of kind 3 the open one, which is what Done has to close before it
        // writes the zeros.
        gOpenWinKind = 3;
        for (const char* name : {"OuvrirExerciceLeft", "OuvrirListAllTop", "OuvrirListAllCompLeft"})
            test::StorePref(name, "1200");
        Options window;
        window.Frm1ResetPos->click();
        // The click alone changes neither the stored places nor the open window; both wait for
        // Done.
        QCOMPARE(test::StoredPref("OuvrirListAllTop"), QString("1200"));
        QVERIFY(windows.calls.isEmpty());
        window.Done->click();
        QCOMPARE(windows.calls, QStringList{"unload 3"});
        const QStringList places = {"OuvrirExerciceLeft", "OuvrirExerciceTop", "OuvrirExerciceCompLeft",
                                    "OuvrirExerciceCompTop", "OuvrirListAllLeft", "OuvrirListAllTop",
                                    "OuvrirListAllCompLeft", "OuvrirListAllCompTop"};
        // All eight places are 0, left and top for four windows, though three had been 1200 and
        // the closing window stored its own place on the way.
        QCOMPARE(Stored(places), QStringList(8, "0"));
    }

    // Margins come back as hundredths of an inch in either unit, a box read
    // back in centimetres included.
    void marginsStoredAsHundredths() {
        test::PrefsFixture f;
        Options window;
        window.MarginPage->CentiOption->click();
        // 0.64 centimetres are 0.64 / 2.54 = 0.252 inch, which is stored as 25.
        window.MarginPage->SideValue[kMarginLeft]->setText("0.64");
        // Setting the text moves no focus, so the handler that reads the box is called directly.
        window.MarginPage->Value_LostFocus(kMarginLeft);
        // The arrow steps by a quarter of an inch even while the boxes show centimetres, so the
        // lower margin is stored as 50.
        window.MarginPage->DownArrow[kMarginLower]->click();  // 0.75 -> 0.50
        window.Done->click();
        QCOMPARE(Stored({"PrinterMargUnit", "PrinterTopMarg", "PrinterLeftMarg", "PrinterRightMarg", "PrinterLowerMarg"}),
                 (QStringList{"2", "25", "25", "50", "50"}));
    }
};

QTEST_MAIN(TestOptionsForm)
#include "test_options_form.moc"
