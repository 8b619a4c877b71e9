// Enter, Esc and the mnemonics in every dialog of the program, pressed where
// the focus is when the dialog comes up: Enter presses the focused button or
// the default one, Esc the cancel button; and the Tab walk of each dialog.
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
#include "platform/window_keys.h"
#include "print/print_state.h"
#include "print/print_window.h"
#include "model/drill_store.h"
#include "templates/half_rink_form.h"
#include "templates/templates_form.h"
#include "tutorial/tutorial_menu_form.h"

#include <QDirIterator>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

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

// The quick preview of the drill the coach's window shows, as the eye button
// of a drill list opens it.
QDialog* QuickPreview(QWidget* owner) {
    MoveDrillFromToArray(int16_t(kWorkArea), 103);
    ChoosePrintRequest("QuickDrillPreview");
    gPrintItem = gCurrentSlot = 103;
    return new PrintOptions(owner);
}

// Every dialog of the program, as a command makes it.
QList<std::pair<const char*, MakeDialog>> Dialogs() {
    return {
        {"about", [](QWidget* o) { return new AboutForm(o); }},
        {"fatal error report", [](QWidget* o) { return new frmErrorFatal(ErrorInfo{}, o); }},
        {"surface options", [](QWidget* o) { return new RinkOptionsForm(31, o); }},
        {"start-up choices", [](QWidget* o) { return new StartUp(o); }},
        {"preferences", [](QWidget* o) { return new Options(o); }},
        {"tip of the day", [](QWidget* o) { return new TipOfDay(o); }},
        {"tutorial menu", [](QWidget* o) { return new TutMenu(o); }},
        {"template chooser", [](QWidget* o) { return new TemplateStartForm(o, 1); }},
        {"template transfer", [](QWidget* o) { return new TemplTransferForm(o, "Drill"); }},
        {"half rink template", [](QWidget* o) { return new HalfRinkTransForm(o, 1); }},
        {"templates organizer", [](QWidget* o) { return new TemplatesForm(o); }},
        {"open by category", [](QWidget* o) { return new OuvrirExercice(o); }},
        {"compact open", [](QWidget* o) { return new OuvrirExerciceComp(o); }},
        {"full drill list", [](QWidget* o) { return new OuvrirListAll(o, false); }},
        {"compact drill list", [](QWidget* o) { return new OuvrirListAll(o, true); }},
        {"delete a drill", [](QWidget* o) { return new DeleteDrillForm(o); }},
        {"save confirmation", [](QWidget* o) { return new DrillSaveConfForm(o, 31); }},
        {"bank manager", [](QWidget* o) { return new DBChange(o); }},
        {"category editor", [](QWidget* o) { return new CategoryForm(o); }},
        {"category list print", [](QWidget* o) { return new ListPrint(o); }},
        {"drill transfer", [](QWidget* o) { return new DrillDBTransfer(o); }},
        {"drill collection", [](QWidget* o) { return new CreatePackage(o); }},
        {"practice list", [](QWidget* o) { return new OuvrirPractList(o); }},
        {"empty section warning", [](QWidget* o) { return new SkipPractSect(o, 1); }},
        {"print", [](QWidget* o) { return new PrintOptions(o); }},
        {"import options", [](QWidget* o) { return new ImportDrill(o); }},
        {"import file", [](QWidget* o) { return new ImportForm(o); }},
        {"export", [](QWidget* o) { return new ExportExerc(o); }},
        {"backup", [](QWidget* o) { return new Backup(o); }},
        {"restore", [](QWidget* o) { return new RestoreForm(o); }},
        {"logo lock", [](QWidget* o) { return new LogoLockConfirm(o); }},
        {"quick preview", [](QWidget* o) { return QuickPreview(o); }},
    };
}

// The dialog classes the program's headers declare (a class whose base is
// QDialog or FormWindow), by name. Left out: the base; the tutorial editor,
// a hidden command of the program's makers; the uninstaller's window, a
// program of its own whose keys its own test presses.
QSet<QString> DialogClassesInSources() {
    static const QRegularExpression declared(R"(^class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:QDialog|FormWindow)\b)",
                                             QRegularExpression::MultilineOption);
    const QSet<QString> left = {"FormWindow", "TutCreator", "Form1"};
    QSet<QString> classes;
    QDirIterator it(PUCKFORGE_SOURCE_DATA_DIR "/../src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = declared.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            if (!left.contains(name)) classes.insert(name);
        }
    }
    return classes;
}

// The class of a window as the program names it ("AboutForm").
QString ClassOf(const QDialog& dialog) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status),
                                                std::free);
    const QString full = status == 0 ? QString::fromLatin1(name.get()) : QString::fromLatin1(typeid(dialog).name());
    return full.section("::", -1);
}

void DialogRows() {
    QTest::addColumn<MakeDialog>("make");
    for (const auto& [name, make] : Dialogs()) QTest::newRow(name) << make;
}

}  // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keyPressesItsButton_data();
    void keyPressesItsButton();
    void tabStopsWhereTheCoachSees_data();
    void tabStopsWhereTheCoachSees();
    void mnemonicsOnePerLetter_data();
    void mnemonicsOnePerLetter();
    void everyDialogHasItsRow();
    void messageBoxKeys_data();
    void messageBoxKeys();
};

// Every dialog class of the program is in the table of the tests above, so
// a dialog added later is checked for its keys with the others.
void DialogKeysTest::everyDialogHasItsRow() {
    QSet<QString> missing = DialogClassesInSources();
    QVERIFY(missing.contains("AboutForm"));
    CoachWindow w{2};
    for (const auto& [name, make] : Dialogs()) {
        QPointer<QDialog> dialog = make(&w.form);
        missing.remove(ClassOf(*dialog));
        delete dialog;
    }
    QStringList names(missing.begin(), missing.end());
    names.sort();
    QVERIFY2(names.isEmpty(), qPrintable("no row for " + names.join(", ")));
}

// Enter and Esc in each set of buttons a message box shows, pressed where the
// box puts the focus: Enter the default answer, Esc Cancel where it is
// offered, the one button of a box, No in a Yes/No question.
void DialogKeysTest::messageBoxKeys_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    const int enter = Qt::Key_Return, esc = Qt::Key_Escape;
    QTest::newRow("OK, Enter") << int(vbOKOnly) << enter << int(vbOK);
    QTest::newRow("OK, Esc") << int(vbOKOnly | vbExclamation) << esc << int(vbOK);
    QTest::newRow("OK Cancel, Enter") << int(vbOKCancel) << enter << int(vbOK);
    QTest::newRow("OK Cancel default 2, Enter") << int(vbOKCancel | vbDefaultButton2) << enter << int(vbCancel);
    QTest::newRow("OK Cancel, Esc") << int(vbOKCancel | vbQuestion) << esc << int(vbCancel);
    QTest::newRow("Yes No Cancel, Enter") << int(vbYesNoCancel) << enter << int(vbYes);
    QTest::newRow("Yes No Cancel default 2, Enter") << int(vbYesNoCancel | vbDefaultButton2) << enter << int(vbNo);
    QTest::newRow("Yes No Cancel, Esc") << int(vbYesNoCancel) << esc << int(vbCancel);
    QTest::newRow("Yes No, Enter") << int(vbYesNo | vbQuestion) << enter << int(vbYes);
    QTest::newRow("Yes No default 2, Enter") << int(vbYesNo | vbDefaultButton2) << enter << int(vbNo);
    QTest::newRow("Yes No, Esc") << int(vbYesNo | vbQuestion) << esc << int(vbNo);
    QTest::newRow("Retry Cancel, Enter") << int(vbRetryCancel | vbCritical) << enter << int(vbRetry);
    QTest::newRow("Retry Cancel, Esc") << int(vbRetryCancel | vbCritical) << esc << int(vbCancel);
    QTest::newRow("Abort Retry Ignore, Enter") << int(vbAbortRetryIgnore) << enter << int(vbAbort);
    QTest::newRow("Abort Retry Ignore, Esc") << int(vbAbortRetryIgnore) << esc << int(vbAbort);
}

void DialogKeysTest::messageBoxKeys() {
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(int, answer);
    CoachWindow w{2};
    StopDialogScript();
    bool pressed = false, leftUp = false;
    QTimer press;
    press.setInterval(20);
    connect(&press, &QTimer::timeout, [&] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || pressed) return;
        pressed = true;
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == box ? focus : box.data(), Qt::Key(key));
        QCoreApplication::processEvents();
        // A box the key leaves up is closed here, so that the test goes on.
        if (box && box->isVisible()) {
            leftUp = true;
            box->done(-1);
        }
    });
    press.start();
    const int got = MsgBox("Keep going ?", style, "Keys");
    StartDialogScript();
    QVERIFY(pressed);
    QVERIFY(!leftUp);
    QCOMPARE(got, answer);
}

void DialogKeysTest::tabStopsWhereTheCoachSees_data() { DialogRows(); }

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

// What Enter and Esc press where each dialog puts the focus: Enter the
// button that has the focus, else the dialog's default (none: nothing, the
// dialog stays); Esc the dialog's cancel button (none: the dialog closes as
// cancelled). The print window's Enter prints, the backup's makes a backup
// and the error report's Esc ends the program: those rows are left out.
void DialogKeysTest::keyPressesItsButton_data() {
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    const struct { const char* dialog; const char* enter; const char* esc; } rows[] = {
        {"about", "Continue", "Continue"},
        {"fatal error report", "", nullptr},
        {"surface options", "OKBut", ""},
        {"start-up choices", "DrillLast", ""},
        {"preferences", "Done", "Cancel"},
        {"tip of the day", "cmdOK", ""},
        {"tutorial menu", "ModeOperBut", "CancelBut"},
        {"template chooser", "OK", "Annuler"},
        {"template transfer", "Transfer", "Cancel"},
        {"half rink template", "Command1", "Cancel"},
        {"templates organizer", "", "Done"},
        {"open by category", "Ouvrir", "Annuler"},
        {"compact open", "Ouvrir", "Annuler"},
        {"full drill list", "Ouvrir", "Annuler"},
        {"compact drill list", "Ouvrir", "Annuler"},
        {"delete a drill", "Delete", "Annuler"},
        {"save confirmation", "Command1", ""},
        {"bank manager", "Done", "Done"},
        {"category editor", "Termine", "Termine"},
        {"category list print", "CloseBut", ""},
        {"drill transfer", "Done", ""},
        {"drill collection", "", "Annuler"},
        {"practice list", "CancelBut", "CancelBut"},
        {"empty section warning", "OKFineBut", "OKFineBut"},
        {"print", nullptr, "CancelPrint"},
        {"import options", "Importer", "Annuler"},
        {"import file", "Annuler", "Annuler"},
        {"export", "Cat1But", "Annuler"},
        {"backup", nullptr, "Command2"},
        {"restore", "Restore", "Annuler"},
        {"logo lock", "LockOk", "LockCancel"},
        {"quick preview", "CloseQuickP", "CloseQuickP"},
    };
    const QList<std::pair<const char*, MakeDialog>> dialogs = Dialogs();
    QCOMPARE(std::size(rows), size_t(dialogs.size()));
    for (size_t k = 0; k < std::size(rows); ++k) {
        QCOMPARE(QString(rows[k].dialog), QString(dialogs[qsizetype(k)].first));
        if (rows[k].enter)
            QTest::addRow("%s, Enter", rows[k].dialog) << dialogs[qsizetype(k)].second << int(Qt::Key_Return) << rows[k].enter;
        if (rows[k].esc)
            QTest::addRow("%s, Esc", rows[k].dialog) << dialogs[qsizetype(k)].second << int(Qt::Key_Escape) << rows[k].esc;
    }
}

// The key pressed where the dialog puts the focus presses its button once
// and no other; Esc with no cancel button and Enter with no button leave as
// told above.
void DialogKeysTest::keyPressesItsButton() {
    QFETCH(MakeDialog, make);
    QFETCH(int, key);
    QFETCH(QString, button);
    CoachWindow w{2};
    QPointer<QDialog> dialog = make(&w.form);
    QVERIFY(ShownActive(*dialog));
    QMap<QString, int> clicks;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::clicked, dialog, [&clicks, b] { ++clicks[NameOf(b)]; });
    QPushButton* pressed = button.isEmpty() ? nullptr : dialog->findChild<QPushButton*>(button);
    QVERIFY2(button.isEmpty() || (pressed && pressed->isVisible()), qPrintable(button));
    const bool enabled = pressed && pressed->isEnabled();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && focus->window() == dialog, qPrintable(NameOf(focus)));
    QTest::keyClick(focus, Qt::Key(key));
    QCoreApplication::processEvents();
    QMap<QString, int> expected;
    if (enabled) expected[button] = 1;
    QCOMPARE(clicks, expected);
    if (key == Qt::Key_Escape && (!pressed || button.contains("Cancel") || button == "Annuler"))
        QVERIFY(!dialog || !dialog->isVisible());
    if (key == Qt::Key_Return && !pressed) QVERIFY(dialog && dialog->isVisible());
    delete dialog;
}

// The letters of the mnemonics of a dialog, in both languages: none twice,
// and Alt with the letter presses the button that shows it.
void DialogKeysTest::mnemonicsOnePerLetter_data() { DialogRows(); }

void DialogKeysTest::mnemonicsOnePerLetter() {
    QFETCH(MakeDialog, make);
    for (const int16_t language : {int16_t(1), int16_t(2)}) {
        CoachWindow w{language};
        QPointer<QDialog> dialog = make(&w.form);
        QVERIFY(ShownActive(*dialog));
        QMap<QChar, QString> letters;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
            if (mnemonic.isEmpty() || !b->isVisible()) continue;
            const QChar letter = b->text().at(b->text().indexOf('&') + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(letters.value(letter) + " and " + b->text()));
            letters.insert(letter, b->text());
            if (qobject_cast<QPushButton*>(b)) continue;  // pressing it would act; a box only toggles
            const bool before = b->isChecked();
            QTest::keyClick(QApplication::focusWidget(), mnemonic[0].key(), Qt::AltModifier);
            QTRY_COMPARE(b->isChecked(), !before);
        }
        delete dialog;
    }
}

QTEST_MAIN(DialogKeysTest)
#include "test_dialog_keys.moc"
