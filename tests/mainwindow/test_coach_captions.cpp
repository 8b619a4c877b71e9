// Captions and panels as the coach reads them: each caption lies inside its
// control in the window and its lists, messages and bank manager, and the
// rink's text panel shows its boxes and its title.
#include "coach_window_fixture.h"

#include "banks/bank_manager.h"
#include "banks/full_drill_list.h"
#include "practice/practice_list_window.h"
#include "practice/skip_pract_sect.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace pf;
using namespace pf::test;

class CoachCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void captionsLieInsideTheirControls_data();
    void captionsLieInsideTheirControls();
    void rinkTextPanelShowsItsBoxesAndTitle_data();
    void rinkTextPanelShowsItsBoxesAndTitle();
};

void CoachCaptionsTest::captionsLieInsideTheirControls_data() { LanguageRows(); }

void CoachCaptionsTest::captionsLieInsideTheirControls() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    const QString suffix = language == 1 ? "fr" : "en";
    QStringList over;
    auto check = [&](const QWidget* control) {
        if (const QString o = Overflow(control); !o.isEmpty()) over << o;
        if (!InsideParent(control)) over << control->objectName() + " outside its frame";
    };
    // The text panel's styles, inside the panel's frame.
    for (const char* name : {"Bold", "Italic", "Underline", "TextFontLabel", "TextSizeLabel"}) check(w.Ctl(name));

    // The empty-section warning: the text ends above OK, the choices fit their buttons.
    {
        SkipPractSect warning(&w.form, 1);
        QVERIFY(warning.Form_Activate());
        warning.show();
        QCoreApplication::processEvents();
        const int textBottom = warning.Label1->y() + warning.Label1->heightForWidth(warning.Label1->width());
        if (textBottom > warning.OKFineBut->y())
            over << QString("SkipPractSect text runs to %1, OK at %2").arg(textBottom).arg(warning.OKFineBut->y());
        for (const QWidget* b : {warning.AutoDeleteSect, warning.SkipThisTimeBut, warning.SkipAlwaysBut}) check(b);
        Shoot(warning, "skip_section_" + suffix);
    }
    // The practice list's column titles.
    {
        OuvrirPractList list(&w.form);
        list.show();
        QCoreApplication::processEvents();
        for (const QWidget* b : {static_cast<QWidget*>(list.TitleBut), static_cast<QWidget*>(list.Command1),
                                 static_cast<QWidget*>(list.DateBut)})
            check(b);
        Shoot(list, "practice_list_" + suffix);
    }
    // The bank manager's buttons.
    ScriptWindow([&](QDialog& window) {
        auto& manager = static_cast<DBChange&>(window);
        window.show();
        QCoreApplication::processEvents();
        check(manager.CreateNew);
        check(manager.Command1);
        Shoot(window, "bank_manager_" + suffix);
        Click(window, manager.Done->mapTo(&window, manager.Done->rect().center()));
    });
    ShowDBChange();
    // The compact list's sequence column's title, inside the window.
    {
        OuvrirListAll list(&w.form, true);
        list.show();
        QCoreApplication::processEvents();
        check(list.NumOfSeq);
        if (list.NumOfSeq->geometry().right() >= list.width() - 2) over << "NumOfSeq against the window's edge";
        Shoot(list, "drill_list_compact_" + suffix);
    }
    // The full list: its sequence column's title, and the list export's button
    // that the hidden key sequence shows.
    {
        OuvrirListAll list(&w.form, false);
        list.show();
        QCoreApplication::processEvents();
        check(list.NumOfSeq);
        Click(list, list.ListAll->viewport()->mapTo(&list, QPoint(20, 8)));
        list.ListAll->setFocus();
        Type(OuvrirListAll::HiddenKeySequence());
        Key(Qt::Key_Space);
        QVERIFY(list.CreateFile->isVisible());
        check(list.CreateFile);
        Shoot(list, "drill_list_" + suffix);
    }
    QVERIFY2(over.isEmpty(), qPrintable(over.join("; ")));
}

void CoachCaptionsTest::rinkTextPanelShowsItsBoxesAndTitle_data() { LanguageRows(); }

// The text tool opens the format panel over the tool buttons: its boxes take
// the clicks at their centres, and its title ends left of its close button.
void CoachCaptionsTest::rinkTextPanelShowsItsBoxesAndTitle() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    gUserPrefs.InstrcDisplay = 1;  // the instruction window shown, as on a new profile
    Click(w.form, w.Centre(w.Ctl("Object(15)")));
    QWidget* panel = w.Ctl("TextConfigFrame");
    QVERIFY(panel->isVisible());
    // The instruction window tells what to do in the window's language.
    QVERIFY(w.form.MessageBox->isVisible());
    QVERIFY2(w.form.MessageBox->toPlainText().startsWith(language == 1
                                                              ? QString("- Tapez le texte désiré dans la longue boîte.")
                                                              : QString("- Type the text in the long box.")),
             qPrintable(w.form.MessageBox->toPlainText()));
    for (const char* name : {"FontList", "Text2", "Bold", "Italic", "Underline", "TextConfgExit"}) {
        QWidget* box = w.Ctl(name);
        QVERIFY2(box->isVisible(), name);
        for (const QPoint at : {box->rect().center(), QPoint(3, box->height() / 2)}) {
            QWidget* under = WidgetAt(w.form, box->mapTo(&w.form, at));
            QVERIFY2(under == box || box->isAncestorOf(under), name);
        }
    }
    const auto* title = static_cast<QLabel*>(w.Ctl("TextConfigFrameCaption"));
    QCOMPARE(title->text(), QString(language == 1 ? "Options de configuration du texte" : "Text config options"));
    QVERIFY2(Overflow(title).isEmpty(), qPrintable(Overflow(title)));
    QVERIFY(title->geometry().right() < w.Ctl("TextConfgExit")->geometry().left());
    Shoot(w.form, QString("rink_text_panel_%1").arg(language == 1 ? "fr" : "en"));
}

QTEST_MAIN(CoachCaptionsTest)
#include "test_coach_captions.moc"
