// Enter and Esc in the program's dialogs, pressed where the focus is when the
// dialog comes up: Enter presses the default button, Esc the cancel button
// (which closes the dialog).
#include "coach_window_fixture.h"
#include "keyboard_walk.h"

#include "app/about_form.h"
#include "banks/bank_manager.h"
#include "banks/category_form.h"
#include "banks/category_list_print.h"
#include "banks/delete_drill_form.h"
#include "banks/full_drill_list.h"
#include "banks/open_by_category.h"
#include "banks/open_by_category_compact.h"
#include "practice/practice_list_window.h"
#include "practice/skip_pract_sect.h"
#include "templates/templ_transfer_form.h"
#include "app/error_fatal.h"
#include "banks/create_package_form.h"
#include "banks/drill_db_transfer_window.h"
#include "banks/drill_save_conf.h"
#include "exchange/backup_form.h"
#include "exchange/export_exerc_form.h"
#include "exchange/import_form.h"
#include "exchange/import_options_form.h"
#include "exchange/restore_form.h"
#include "logos/logo_lock_confirm_window.h"
#include "mainwindow/rink_options_form.h"
#include "prefs/options_form.h"
#include "prefs/start_up_form.h"
#include "prefs/tip_of_day.h"
#include "print/print_window.h"
#include "templates/half_rink_form.h"
#include "templates/templates_form.h"
#include "tutorial/tutorial_menu_form.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace pf;
using namespace pf::test;

using MakeDialog = std::function<QDialog*(QWidget* owner)>;
Q_DECLARE_METATYPE(MakeDialog)

namespace {

// The dialog shown and made the active window, kept when it closes; false
// when it does not come on screen.
bool ShownActive(QDialog& dialog) {
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    dialog.activateWindow();
    QCoreApplication::processEvents();
    return true;
}

}  // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keyPressesItsButton_data();
    void keyPressesItsButton();
    void tabStopsWhereTheCoachSees_data();
    void tabStopsWhereTheCoachSees();
};

void DialogKeysTest::tabStopsWhereTheCoachSees_data() {
    QTest::addColumn<MakeDialog>("make");
    const auto row = [](const char* name, MakeDialog make) { QTest::newRow(name) << make; };
    row("about", [](QWidget* o) { return new AboutForm(o); });
    row("fatal error report", [](QWidget* o) { return new frmErrorFatal(ErrorInfo{}, o); });
    row("surface options", [](QWidget* o) { return new RinkOptionsForm(31, o); });
    row("start-up choices", [](QWidget* o) { return new StartUp(o); });
    row("preferences", [](QWidget* o) { return new Options(o); });
    row("tip of the day", [](QWidget* o) { return new TipOfDay(o); });
    row("tutorial menu", [](QWidget* o) { return new TutMenu(o); });
    row("template chooser", [](QWidget* o) { return new TemplateStartForm(o, 1); });
    row("template transfer", [](QWidget* o) { return new TemplTransferForm(o, "Drill"); });
    row("half rink template", [](QWidget* o) { return new HalfRinkTransForm(o, 1); });
    row("templates organizer", [](QWidget* o) { return new TemplatesForm(o); });
    row("open by category", [](QWidget* o) { return new OuvrirExercice(o); });
    row("compact open", [](QWidget* o) { return new OuvrirExerciceComp(o); });
    row("full drill list", [](QWidget* o) { return new OuvrirListAll(o, false); });
    row("compact drill list", [](QWidget* o) { return new OuvrirListAll(o, true); });
    row("delete a drill", [](QWidget* o) { return new DeleteDrillForm(o); });
    row("save confirmation", [](QWidget* o) { return new DrillSaveConfForm(o, 31); });
    row("bank manager", [](QWidget* o) { return new DBChange(o); });
    row("category editor", [](QWidget* o) { return new CategoryForm(o); });
    row("category list print", [](QWidget* o) { return new ListPrint(o); });
    row("drill transfer", [](QWidget* o) { return new DrillDBTransfer(o); });
    row("drill collection", [](QWidget* o) { return new CreatePackage(o); });
    row("practice list", [](QWidget* o) { return new OuvrirPractList(o); });
    row("empty section warning", [](QWidget* o) { return new SkipPractSect(o, 1); });
    row("print", [](QWidget* o) { return new PrintOptions(o); });
    row("import options", [](QWidget* o) { return new ImportDrill(o); });
    row("import file", [](QWidget* o) { return new ImportForm(o); });
    row("export", [](QWidget* o) { return new ExportExerc(o); });
    row("backup", [](QWidget* o) { return new Backup(o); });
    row("restore", [](QWidget* o) { return new RestoreForm(o); });
    row("logo lock", [](QWidget* o) { return new LogoLockConfirm(o); });
}

// Round each dialog with Tab and back with Shift+Tab from where it puts the
// focus: every stop a control in sight, no label or caption, a letter typed
// in a text shown in it, and the stops of each frame in reading order.
void DialogKeysTest::tabStopsWhereTheCoachSees() {
    QFETCH(MakeDialog, make);
    CoachWindow w{1};
    QPointer<QDialog> dialog = make(&w.form);
    QVERIFY(ShownActive(*dialog));
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != dialog) {
        // A dialog that gives no control the focus: Tab starts at its first.
        QTest::keyClick(dialog, Qt::Key_Tab);
    }
    for (const bool backwards : {false, true}) {
        QVERIFY(dialog && dialog->isVisible());
        const Walk round = Round(*dialog, backwards, 60);
        QVERIFY2(round.faults.isEmpty(), qPrintable(round.faults.join("; ") + " after " + round.stops.join(" ")));
        if (!backwards) {
            const QStringList disorder = OutOfReadingOrder(*dialog, round.stops);
            QVERIFY2(disorder.isEmpty(), qPrintable(disorder.join("; ") + " in " + round.stops.join(" ")));
        }
    }
    delete dialog;
}

void DialogKeysTest::keyPressesItsButton_data() {
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    const auto row = [](const char* name, MakeDialog make, Qt::Key key, const char* button) {
        QTest::newRow(name) << make << int(key) << QString(button);
    };
    const MakeDialog chooser = [](QWidget* owner) { return new TemplateStartForm(owner, 1); };
    const MakeDialog deleteDrill = [](QWidget* owner) { return new DeleteDrillForm(owner); };
    const MakeDialog practiceList = [](QWidget* owner) { return new OuvrirPractList(owner); };
    const MakeDialog fullList = [](QWidget* owner) { return new OuvrirListAll(owner, false); };
    const MakeDialog byCategory = [](QWidget* owner) { return new OuvrirExercice(owner); };
    const MakeDialog compact = [](QWidget* owner) { return new OuvrirExerciceComp(owner); };
    row("template chooser, Enter", chooser, Qt::Key_Return, "OK");
    row("template chooser, Esc", chooser, Qt::Key_Escape, "Annuler");
    row("delete a drill, Esc", deleteDrill, Qt::Key_Escape, "Annuler");
    row("practice list, Esc", practiceList, Qt::Key_Escape, "CancelBut");
    row("full drill list, Esc", fullList, Qt::Key_Escape, "Annuler");
    row("open by category, Esc", byCategory, Qt::Key_Escape, "Annuler");
    row("compact open, Esc", compact, Qt::Key_Escape, "Annuler");
    row("about, Enter", [](QWidget* owner) { return new AboutForm(owner); }, Qt::Key_Return, "Continue");
    row("about, Esc", [](QWidget* owner) { return new AboutForm(owner); }, Qt::Key_Escape, "Continue");
    row("bank manager, Enter", [](QWidget* owner) { return new DBChange(owner); }, Qt::Key_Return, "Done");
    row("bank manager, Esc", [](QWidget* owner) { return new DBChange(owner); }, Qt::Key_Escape, "Done");
    row("category editor, Enter", [](QWidget* owner) { return new CategoryForm(owner); }, Qt::Key_Return, "Termine");
    row("category editor, Esc", [](QWidget* owner) { return new CategoryForm(owner); }, Qt::Key_Escape, "Termine");
    row("category list print, Enter", [](QWidget* owner) { return new ListPrint(owner); }, Qt::Key_Return,
        "CloseBut");
    row("empty section warning, Enter", [](QWidget* owner) { return new SkipPractSect(owner, 1); }, Qt::Key_Return,
        "OKFineBut");
}

// The key pressed where the dialog puts the focus presses the button once.
void DialogKeysTest::keyPressesItsButton() {
    QFETCH(MakeDialog, make);
    QFETCH(int, key);
    QFETCH(QString, button);
    CoachWindow w{2};
    QPointer<QDialog> dialog = make(&w.form);
    QVERIFY(ShownActive(*dialog));
    auto* pressed = dialog->findChild<QPushButton*>(button);
    QVERIFY(pressed && pressed->isVisible() && pressed->isEnabled());
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && focus->window() == dialog, qPrintable(NameOf(focus)));
    QTest::keyClick(focus, Qt::Key(key));
    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 1);
    if (key == Qt::Key_Escape && dialog) QVERIFY(!dialog->isVisible());
    delete dialog;
}

QTEST_MAIN(DialogKeysTest)
#include "test_dialog_keys.moc"
