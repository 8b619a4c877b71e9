// The help window as a coach reaches it: the Help menu and the toolbar's help
// button open it at the contents, the logo manager's "?" button and its Help
// menu at the logo manager's page, each in the program's language; a link, the
// back and forward buttons, the contents button and the list of pages move
// through the help; one window is kept. Every step is a click on what is drawn
// at the point. With PUCKFORGE_SCREENSHOT_DIR set the window is saved as
// pictures.
#include "app/help_key.h"
#include "app/help_pages.h"
#include "app/help_window.h"
#include "editor/editor_window_fixture.h"
#include "logos/logo_control_window.h"
#include "edit_state_names.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace pf;

namespace {

// A click where the user's pointer lands: on whatever is drawn at that point.
void ClickAt(const QPoint& global) {
    QWidget* target = QApplication::widgetAt(global);
    QVERIFY2(target, "nothing under the pointer");
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
    QCoreApplication::processEvents();
}

void Click(const QWidget* w) {
    QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName() + " is not offered"));
    ClickAt(w->mapToGlobal(w->rect().center()));
}

QMenu* PopUpWith(QAction* entry) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->actions().contains(entry) ? menu : nullptr;
}

// An entry of the pop-up menu shown now, clicked where it is drawn, once the
// menu that holds it is up.
void ClickPopUpEntry(QAction* entry) {
    QTRY_VERIFY(PopUpWith(entry));
    QMenu* menu = PopUpWith(entry);
    ClickAt(menu->mapToGlobal(menu->actionGeometry(entry).center()));
}

// A menu of a menu bar opened by a click on its title, then its entry clicked.
// A title the bar has no room for is reached through the bar's » button.
void ClickMenuBar(QMenuBar* bar, QAction* title, QAction* entry) {
    const QRect place = bar->actionGeometry(title);
    auto* more = bar->findChild<QToolButton*>("qt_menubar_ext_button");
    if (more && more->isVisible() && (place.isEmpty() || place.right() >= more->x())) {
        // The » button's menu runs until an entry is chosen: the clicks come from inside it.
        QTimer::singleShot(0, [title, entry] {
            ClickPopUpEntry(title);
            ClickPopUpEntry(entry);
        });
        Click(more);
        return;
    }
    ClickAt(bar->mapToGlobal(place.center()));
    ClickPopUpEntry(entry);
}

void Shoot(QWidget& window, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

QString ShownPage(const HelpWindow& help) { return QFileInfo(help.Page->source().toLocalFile()).fileName(); }

QString LanguageFolder(int language) { return language == 1 ? "/help/fr/" : "/help/en/"; }

// The help's page title of a file, in the language's folder as shipped.
QString TitleOf(int language, const QString& file) {
    return HelpPageTitle(PUCKFORGE_SOURCE_DATA_DIR + LanguageFolder(language) + file);
}

// The link of the shown page whose text is `text`, clicked where it is drawn.
void ClickLink(HelpWindow& help, const QString& text) {
    QTextDocument* document = help.Page->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor() && it.fragment().text() == text) {
                QTextCursor cursor(document);
                cursor.setPosition(it.fragment().position() + 1);
                const QRect place = help.Page->cursorRect(cursor);
                QVERIFY2(help.Page->viewport()->rect().contains(place.center()), "the link is out of sight");
                ClickAt(help.Page->viewport()->mapToGlobal(place.center()));
                return;
            }
    QFAIL(qPrintable("no link " + text));
}

void LanguageRows() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// The window shows the page of its language, its title, and the page's row
// in the list of pages.
void CheckShown(int language, const QString& file) {
    HelpWindow* help = ShownHelpWindow();
    QVERIFY2(help, "no help window");
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(ShownPage(*help), file);
    QVERIFY(help->Page->source().toLocalFile().contains(LanguageFolder(language)));
    const QString title = TitleOf(language, file);
    QVERIFY(!title.isEmpty());
    QVERIFY2(help->Page->toPlainText().startsWith(title), qPrintable(help->Page->toPlainText().left(80)));
    QVERIFY(help->PageList->currentItem());
    QCOMPARE(help->PageList->currentItem()->text(), title);
    const QString window = language == 1 ? "Aide de Puckforge" : "Puckforge Help";
    QCOMPARE(help->windowTitle(), file == kHelpContentsPage ? window : window + " - " + title);
}

// Every title of the list of pages is read whole: its row lies within the
// list, and the title goes into its row (on two lines if it must).
void CheckListReadsWhole(const HelpWindow& help) {
    const QListWidget& list = *help.PageList;
    const QFontMetrics metrics(list.font());
    for (int row = 0; row < list.count(); ++row) {
        const QRect place = list.visualItemRect(list.item(row));
        const QString title = list.item(row)->text();
        QVERIFY2(place.left() >= 0 && place.right() < list.viewport()->width(), qPrintable(title + " is cut"));
        const QRect text = metrics.boundingRect(QRect(0, 0, place.width() - 6, 1000), Qt::TextWordWrap, title);
        QVERIFY2(text.width() <= place.width() - 6 && text.height() <= place.height(),
                 qPrintable(title + " does not go into its row"));
    }
}

}  // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        if (HelpWindow* help = ShownHelpWindow()) delete help;
        UnloadLogoControl();
    }

    void menuOpensTheContents_data() { LanguageRows(); }
    void menuOpensTheContents() {
        QFETCH(int, language);
        test::EditorWindow w{int16_t(language)};
        QVERIFY(!ShownHelpWindow());
        ClickMenuBar(w.Form().menuBar(), w.Form().Menu("mnuHelp"), w.Form().Menu("mnuHelpGen"));
        CheckShown(language, kHelpContentsPage);
        CheckListReadsWhole(*ShownHelpWindow());
        Shoot(*ShownHelpWindow(), QString("help_contents_%1").arg(language == 1 ? "fr" : "en"));
    }

    void toolbarButtonOpensTheContents_data() { LanguageRows(); }
    void toolbarButtonOpensTheContents() {
        QFETCH(int, language);
        test::EditorWindow w{int16_t(language)};
        QWidget* button = w.Form().Toolbar1->widgetForAction(w.Form().ToolbarButton(27));
        QVERIFY(button);
        Click(button);
        CheckShown(language, kHelpContentsPage);
    }

    // The logo manager's "?" button and its Help menu open its own page.
    void logoManagerOpensItsPage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("French, ? button") << 1 << false;
        QTest::newRow("French, Help menu") << 1 << true;
        QTest::newRow("English, ? button") << 2 << false;
        QTest::newRow("English, Help menu") << 2 << true;
    }
    void logoManagerOpensItsPage() {
        QFETCH(int, language);
        QFETCH(bool, fromMenu);
        test::EditorWindow w{int16_t(language)};
        Click(w.Form().Ctl("RinkLogoBut(0)"));
        LogoControl* manager = LoadedLogoControl();
        QVERIFY(manager);
        QVERIFY(QTest::qWaitForWindowExposed(manager));
        if (fromMenu) ClickMenuBar(manager->MenuBar, manager->mnuHelp->menuAction(), manager->mnuLogoMngrHelp);
        else Click(manager->HelpBut);
        CheckShown(language, "logos.html");
        if (fromMenu) Shoot(*ShownHelpWindow(), QString("help_logos_%1").arg(language == 1 ? "fr" : "en"));
    }

    // A link opens its page; back, forward and the contents button retrace the
    // way; a row of the list of pages opens that page.
    void moveThroughTheHelp_data() { LanguageRows(); }
    void moveThroughTheHelp() {
        QFETCH(int, language);
        test::EditorWindow w{int16_t(language)};
        ClickMenuBar(w.Form().menuBar(), w.Form().Menu("mnuHelp"), w.Form().Menu("mnuHelpGen"));
        HelpWindow* help = ShownHelpWindow();
        QVERIFY(help);
        QVERIFY(!help->BackBut->isEnabled());
        ClickLink(*help, TitleOf(language, "drawing.html"));
        CheckShown(language, "drawing.html");
        Shoot(*help, QString("help_drawing_%1").arg(language == 1 ? "fr" : "en"));
        Click(help->BackBut);
        CheckShown(language, kHelpContentsPage);
        QVERIFY(!help->BackBut->isEnabled());
        Click(help->ForwardBut);
        CheckShown(language, "drawing.html");
        Click(help->ContentsBut);
        CheckShown(language, kHelpContentsPage);
        const QString banks = TitleOf(language, "banks.html");
        const QList<QListWidgetItem*> rows = help->PageList->findItems(banks, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        help->PageList->scrollToItem(rows.first());
        ClickAt(help->PageList->viewport()->mapToGlobal(help->PageList->visualItemRect(rows.first()).center()));
        CheckShown(language, "banks.html");
        // Every page of the contents is in the list, in the contents' order.
        QStringList listed;
        for (int row = 0; row < help->PageList->count(); ++row) listed << help->PageList->item(row)->text();
        QStringList contents;
        for (const HelpPage& page : HelpContents(PUCKFORGE_SOURCE_DATA_DIR + LanguageFolder(language)))
            contents << page.title;
        QCOMPARE(listed, contents);
    }

    // The printable guide: the Help menu's Tutorial > Guide à imprimer hands
    // the guide of the build to the desktop's program for PDF files; when none
    // takes it, the message names the file.
    void guideMenuOpensThePdf_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("a program for PDF files") << true;
        QTest::newRow("no program for PDF files") << false;
    }
    void guideMenuOpensThePdf() {
        QFETCH(bool, taken);
        test::EditorWindow w{1};
        test::OpenerStandIn opener(taken);
        const QString guide = QCoreApplication::applicationDirPath() + "/help/guide-fr.pdf";
        QVERIFY2(QFileInfo::exists(guide), "the build made no guide");
        QMenuBar* bar = w.Form().menuBar();
        ClickAt(bar->mapToGlobal(bar->actionGeometry(w.Form().Menu("mnuHelp")).center()));
        ClickPopUpEntry(w.Form().Menu("mnuTut"));
        ClickPopUpEntry(w.Form().Menu("mnuGuide"));
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});
        const QStringList expected =
            taken ? QStringList{}
                  : QStringList{"Incapable de trouver un programme pour ouvrir le guide (" +
                                QDir::toNativeSeparators(guide) + ")."};
        QCOMPARE(MessagesShown(), expected);
    }

    // F1 pressed where the keyboard is opens the help at the page of that
    // window: the main window's mode (and the sheet's page while a text of it
    // is typed), the logo manager's, the print window's and the About window's
    // own pages; a box a window opens shows that window's.
    void helpKeyOpensThePageOfTheWindow_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("page");
        for (int language : {1, 2}) {
            const QString in = language == 1 ? "French, " : "English, ";
            QTest::newRow(qPrintable(in + "the rink")) << language << "rink" << "drawing.html";
            QTest::newRow(qPrintable(in + "a selection")) << language << "selection" << "editing.html";
            QTest::newRow(qPrintable(in + "the title")) << language << "title" << "sheet.html";
            QTest::newRow(qPrintable(in + "practice mode")) << language << "practice" << "practices.html";
            QTest::newRow(qPrintable(in + "an imported practice")) << language << "practice import" << "exchange.html";
            QTest::newRow(qPrintable(in + "the logo manager")) << language << "logos" << "logos.html";
            // Its file dialog, opened in practice mode, belongs to it.
            QTest::newRow(qPrintable(in + "the logo manager's file dialog")) << language << "logo file" << "logos.html";
            QTest::newRow(qPrintable(in + "the print window")) << language << "print" << "printing.html";
            // A window of its own without a page of the main window's.
            QTest::newRow(qPrintable(in + "the About window")) << language << "about" << "getting-started.html";
            // The printer choice opened from the print window belongs to it.
            QTest::newRow(qPrintable(in + "the printer choice")) << language << "printer" << "printing.html";
            // The file dialog and the question a command of the main window
            // opens belong to that command.
            QTest::newRow(qPrintable(in + "the picture export's file dialog")) << language << "picture file"
                                                                               << "picture-export.html";
            QTest::newRow(qPrintable(in + "the restore's first question")) << language << "restore" << "backups.html";
        }
    }
    void helpKeyOpensThePageOfTheWindow() {
        QFETCH(int, language);
        QFETCH(QString, where);
        QFETCH(QString, page);
        test::EditorWindow w{int16_t(language)};
        MainForm& form = w.Form();
        // The key goes to the widget that has the keyboard in its window.
        const auto pressF1 = [](QWidget& window) {
            QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
            QTest::keyClick(focus, Qt::Key_F1);
        };
        if (where == "rink" || where == "selection") {
            w.Click(40, 40);
            if (where == "selection") w.Click(float(gObjects[test::kEditSlot][1][kObjX] + 5),
                                             float(gObjects[test::kEditSlot][1][kObjY] + 10));
            QVERIFY(form.focusWidget());
            if (where == "selection") QCOMPARE(form.focusWidget(), static_cast<QWidget*>(w.Rink()));
            QCOMPARE(gEditState, where == "rink" ? c_ModeIdle : c_ModeObjectSelected);
            pressF1(form);
        } else if (where == "title") {
            Click(form.Ctl("tbText(3)"));
            QCOMPARE(form.focusWidget(), form.Ctl("tbText(3)"));
            pressF1(form);
        } else if (where == "practice" || where == "practice import") {
            Click(form.Toolbar1->widgetForAction(form.ToolbarButton(20)));
            QCOMPARE(gEditState, c_ModePractice);
            // The review a practice's import leaves the window in.
            if (where == "practice import") form.AreaSetupMode(c_ModePractImport);
            QCOMPARE(gPractImportReview, where == "practice import");
            pressF1(form);
        } else if (where == "logos") {
            Click(form.Ctl("RinkLogoBut(0)"));
            LogoControl* manager = LoadedLogoControl();
            QVERIFY(manager && QTest::qWaitForWindowExposed(manager));
            Click(manager->LogoStore[0]);
            pressF1(*manager);
        } else if (where == "logo file") {
            Click(form.Toolbar1->widgetForAction(form.ToolbarButton(20)));
            QCOMPARE(gEditState, c_ModePractice);
            Click(form.Ctl("RinkLogoBut(0)"));
            LogoControl* manager = LoadedLogoControl();
            QVERIFY(manager && QTest::qWaitForWindowExposed(manager));
            manager->activateWindow();  // as the click on its window does
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(manager));
            bool shown = false;
            ScriptWindow([&](QDialog& dialog) {
                shown = qobject_cast<QFileDialog*>(&dialog) != nullptr;
                pressF1(dialog);
            });
            Click(manager->Toolbar1->widgetForAction(manager->ToolButton[1]));
            QVERIFY(shown);
            QCOMPARE(PendingScriptWindows(), 0);
        } else if (where == "picture file" || where == "restore") {
            // The real dialog or message box, F1 pressed there, then closed
            // as cancelled (or answered No).
            StopDialogScript();
            QString title;
            QTimer pressInDialog;
            connect(&pressInDialog, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible()) return;
                pressInDialog.stop();
                title = dialog->windowTitle();
                QVERIFY(where == "restore" ? qobject_cast<QMessageBox*>(dialog) != nullptr
                                           : qobject_cast<QFileDialog*>(dialog) != nullptr);
                pressF1(*dialog);
                if (auto* box = qobject_cast<QMessageBox*>(dialog)) box->button(QMessageBox::No)->click();
                else dialog->reject();
            });
            pressInDialog.start(20);
            if (where == "restore")
                test::ChooseMenu(form, *form.menuBar(), {form.Menu("mnuTools"), form.Menu("mnuRestore")});
            else
                test::ChooseMenu(form, *form.menuBar(),
                                 {form.Menu("mnuFile"), form.Menu("mnuPictExport"), form.Menu("mnuDrillPictExport")});
            StartDialogScript();
            QVERIFY(!pressInDialog.isActive());
            if (where == "restore") QVERIFY(title.contains(language == 1 ? "Restaurer Archive" : "Restore from Backup"));
        } else if (where == "about") {
            // Help > About waits in its own loop: F1 is pressed there once it shows.
            QTimer pressInAbout;
            connect(&pressInAbout, &QTimer::timeout, [&] {
                QWidget* about = QApplication::activeModalWidget();
                if (!about || !about->isVisible()) return;
                pressInAbout.stop();
                if (about->objectName() == "AboutForm") pressF1(*about);
                about->close();
            });
            pressInAbout.start(20);
            test::ChooseMenu(form, *form.menuBar(), {form.Menu("mnuHelp"), form.Menu("mnuAbout")});
            QVERIFY(!pressInAbout.isActive());
        } else if (where == "printer") {
            ScriptWindow([&](QDialog& window) {
                ScriptWindow([&](QDialog& printer) {
                    QVERIFY(qobject_cast<QPrintDialog*>(&printer));
                    pressF1(printer);
                });
                Click(window.findChild<QPushButton*>("PrinterSetup"));
                QCOMPARE(PendingScriptWindows(), 0);
                // Closed, the printer choice hands its help to the print window it came from.
                QVERIFY(ShownHelpWindow());
                QCOMPARE(ShownHelpWindow()->parentWidget(), static_cast<QWidget*>(&window));
            });
            Click(form.Toolbar1->widgetForAction(form.ToolbarButton(12)));
            QCOMPARE(PendingScriptWindows(), 0);
        } else {
            bool shownInside = false;
            ScriptWindow([&](QDialog& window) {
                QCOMPARE(window.objectName(), QString("PrintOptions"));
                pressF1(window);
                CheckShown(language, page);
                // Opened from the modal window, the help is its own, so it can be read.
                shownInside = ShownHelpWindow()->parentWidget() == &window;
                Shoot(*ShownHelpWindow(), QString("help_f1_print_%1").arg(language == 1 ? "fr" : "en"));
            });
            Click(form.Toolbar1->widgetForAction(form.ToolbarButton(12)));
            QCOMPARE(PendingScriptWindows(), 0);
            QVERIFY(shownInside);
            // It stays when the print window closes, the main window's again.
            QVERIFY(ShownHelpWindow());
            QCOMPARE(ShownHelpWindow()->parentWidget(), static_cast<QWidget*>(&form));
        }
        CheckShown(language, page);
        if (where == "rink" || where == "logos")
            Shoot(*ShownHelpWindow(), QString("help_f1_%1_%2").arg(where, language == 1 ? "fr" : "en"));
    }

    // Every page the program's windows name exists in both languages, with the
    // part of it the name points to.
    void everyWindowPageExists() {
        QStringList pages = WindowHelpPages();
        pages << "drawing.html" << "editing.html" << "sheet.html" << "practices.html" << "exchange.html#review"
              << "exchange.html#review-others"
              << "banks.html#collections";
        for (const QString& page : pages) {
            const QUrl link(page);
            for (int language : {1, 2}) {
                QFile file(PUCKFORGE_SOURCE_DATA_DIR + LanguageFolder(language) + link.path());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                if (link.hasFragment())
                    QVERIFY2(file.readAll().contains("id=\"" + link.fragment().toUtf8() + "\""),
                             qPrintable(page + " in " + file.fileName()));
            }
        }
    }

    // The help's first page, the first time the help opens, fits its pane:
    // no line or picture runs past its right edge.
    void firstPageFitsItsPane_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("French, the toolbar's help") << 1 << false;
        QTest::newRow("English, the toolbar's help") << 2 << false;
        QTest::newRow("French, F1 on the rink") << 1 << true;
        QTest::newRow("English, F1 on the rink") << 2 << true;
    }
    void firstPageFitsItsPane() {
        QFETCH(int, language);
        QFETCH(bool, byKey);
        test::EditorWindow w{int16_t(language)};
        if (HelpWindow* old = ShownHelpWindow()) delete old;
        if (byKey) {
            w.Click(40, 40);
            QTest::keyClick(w.Form().focusWidget() ? w.Form().focusWidget() : &w.Form(), Qt::Key_F1);
        } else {
            Click(w.Form().Toolbar1->widgetForAction(w.Form().ToolbarButton(27)));
        }
        HelpWindow* help = ShownHelpWindow();
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
        QCoreApplication::processEvents();
        const QScrollBar* across = help->Page->horizontalScrollBar();
        Shoot(*help, QString("help_first_page_%1_%2").arg(byKey ? "f1" : "toolbar", language == 1 ? "fr" : "en"));
        QVERIFY2(across->maximum() == 0,
                 qPrintable(QString("the page is %1 pixels wider than its pane of %2")
                                .arg(across->maximum()).arg(help->Page->viewport()->width())));
    }

    // One help window is kept: asked for again, the one shown comes forward;
    // after a change of language it is made again in the new one.
    void oneWindowInTheProgramsLanguage() {
        test::EditorWindow w{1};
        QWidget* button = w.Form().Toolbar1->widgetForAction(w.Form().ToolbarButton(27));
        Click(button);
        HelpWindow* first = ShownHelpWindow();
        QVERIFY(first);
        first->move(first->x(), 300);  // dragged aside, the toolbar in sight again
        Click(button);
        QCOMPARE(ShownHelpWindow(), first);
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) windows += qobject_cast<HelpWindow*>(top) != nullptr;
        QCOMPARE(windows, 1);
        gLanguage = 2;
        first->move(first->x(), 300);
        Click(button);
        CheckShown(2, kHelpContentsPage);
        QCOMPARE(ShownHelpWindow()->Language(), int16_t(2));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
