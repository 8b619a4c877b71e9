// The practice sheet on the running main window: a new practice from the
// shipped template, paging, inserting, removing and moving between sections,
// the practice list (sort, open, delete) and the template commands. With
// PUCKFORGE_SCREENSHOT_DIR set the window is saved as pictures.
#include "../templates/template_drivers.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_redisplay.h"
#include "mainwindow/main_form_fixture.h"
#include "model/preference_store.h"
#include "edit_state_names.h"
#include "old_practice_text.h"
#include "practice_fixture.h"
#include "platform/beep.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "practice/practice_index.h"
#include "practice/practice_list_window.h"
#include "practice/practice_navigation.h"
#include "practice/practice_save_load.h"
#include "practice/practice_sections.h"
#include "practice/skip_pract_sect.h"
#include "logos/export_pro_window.h"
#include "window_clicks.h"

#include <QScrollBar>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace pf;

namespace {

// Without the variable nothing is drawn or written. The result of save() is not looked at, so a
// folder that cannot be written to does not fail a test.
void Shoot(MainForm& form, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) form.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// The cast is unchecked, so the name must be that of a label control.
QString Text(MainForm& form, const QString& label) { return static_cast<QLabel*>(form.Ctl(label))->text(); }

// A button is clicked through its own click(), which works wherever it lies on the sheet but does
// nothing while it is disabled. Other controls get a mouse click in their middle.
void Click(MainForm& form, const QString& control) {
    QWidget* w = form.Ctl(control);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) button->click();
    else QTest::mouseClick(w, Qt::LeftButton);
}

// The layout of sections 1.. as codes and sizes, each drill sequence with a
// sheet, rink and title of its own, on a template of a height of its size.
void Drills(const QString& layout) {
    const QStringList cells = layout.split(' ');
    for (int s = 1; s <= cells.size(); ++s) {
        // "2/4" gives code 2 and size 4. A cell without a slash, such as "91", gets size 0.
        const QStringList parts = cells[s - 1].split('/');
        const int code = parts[0].toInt();
        const int size = parts.size() > 1 ? parts[1].toInt() : 0;
        // Codes 1 to 90 are drill sequences and get contents. The others, such as 0 for an empty
        // section or 91 for one covered by the drill before it, receive only their header values.
        if (code >= 1 && code <= 90) {
            test::FillSequence(s, code, code);
            gFieldStrs[s][kRowTitle][kFieldText] = QString("Drill %1").arg(s);
            // Boxes 1 to 3 are shown and the rest hidden, so the sheet looks the same for each
            // drill and only the title "Drill n" tells them apart.
            for (int n = 1; n <= 25; ++n) gFieldInts[s][n][kBoxVisible] = n <= 3 ? -1 : 0;
            // The height has to agree with the size in the code: size 2 gives "520" and size 4
            // "1050". Sizes 0 and 1 share "340", which also serves for a size outside the list.
            gRinkInfo[s][kInfoTemplateHeight] = QStringList{"340", "340", "520", "650", "1050"}.value(size, "340");
        }
        // Written last, for empty and covered sections as well, so that the layout asked for wins
        // over anything FillSequence left in these two cells.
        gFieldInts[s][0][kHeaderContent] = int16_t(code);
        gFieldInts[s][0][kHeaderSize] = int16_t(size);
    }
}

// The main window in practice mode with a new sheet from the template. Much of what it prepares is
// global, so the constructor sets the list, the paths and the skip flag anew for each test.
struct PracticeWindow {
    test::FormFixture f;
    explicit PracticeWindow(int16_t language = 2) : f(language) {
        SetPracticeWaits(false);
        // With 1 the warning about empty sections stays away while paging. A test about that
        // warning sets 0 after building the window.
        gPractgSkipSect = 1;
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        gPracticeCount = 0;
        gNextPractNum = 0;
        ResetPractList(50);
        // Practice mode has to be on before the new sheet is laid out on the work area.
        f.Request(c_ModePractice);
        NewPracticeSheet(gLastPractTemplate);
    }
    // The waits and the skip flag outlive this object, so they are put back here. The body runs
    // before the member f is destroyed, while the window still exists.
    ~PracticeWindow() {
        SetPracticeWaits(true);
        gPractgSkipSect = 0;
    }
    MainForm& form() { return *f.form; }
    // Goes straight to a section without the navigation commands, so no warning, limit or beep
    // gets in the way. Section and slot must be set together before the redisplay, which draws
    // from them.
    void Show(int16_t section) {
        gCurrentSection = gCurrentSlot = section;
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    }
};

}  // namespace

// Each test builds its own PracticeWindow, so none of them depends on the section or sheet another
// one left behind.
class PracticeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void newPracticeShowsTheHeaderPage() {
        PracticeWindow w;
        MainForm& form = w.form();
        QCOMPARE(int(gCurrentSection), 1);
        QCOMPARE(gPracticeName, QString());
        QVERIFY(w.f.Shown("HeaderBox(1)"));
        QCOMPARE(static_cast<QLineEdit*>(form.Ctl("HeaderBox(1)"))->text(), QString("Practice plan"));
        QVERIFY(w.f.Shown("FlexGrid"));
        QCOMPARE(static_cast<FlexGrid*>(form.Ctl("FlexGrid"))->TextMatrix(1, 4), QString("Techniques"));
        QCOMPARE(Text(form, "PageLabel"), QString("Page # 1"));
        QCOMPARE(Text(form, "SectionLabel"), QString("Section # 1"));
        // 75 is the height of a map picture that fills the page, against 27 for a third. The
        // header takes the whole page, which is why the second picture is hidden.
        QCOMPARE(form.Ctl("Section(1)")->height(), 75);
        QVERIFY(!w.f.Shown("Section(2)"));
        // The section arrows at the two ends of the page map.
        const QRect map = form.Ctl("Section(1)")->geometry().united(form.Ctl("Section(3)")->geometry());
        // QRect's right() is the last column inside the rectangle, so a distance of 3 leaves two
        // free pixels between arrow and map. The same holds on the other side.
        QCOMPARE(form.Ctl("LeftArrow")->geometry().right() + 3, map.left());
        QCOMPARE(form.Ctl("RightArrow")->x(), map.right() + 3);
        QVERIFY(static_cast<QCheckBox*>(form.Ctl("HeadSectOn"))->isChecked());
        Shoot(form, "practice_header");
    }

    // Export+ on the header page shows the header as it prints: its title
    // and its table on a white page, not a blank page.
    void pictureExportOfTheHeaderPage() {
        PracticeWindow w;
        MainForm& form = w.form();
        QCOMPARE(int(gCurrentSection), 1);
        Click(form, "ExportProBut");
        ExportPro* window = LoadedExportPro();
        QVERIFY(window && window->isVisible());
        const QImage page = window->Picture().Shown();
        QVERIFY(!page.isNull());
        int ink = 0;
        // Counts the pixels darker than middle grey. A blank white page gives 0.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 128;
        if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty())
            window->grab().save(QString::fromLocal8Bit(dir) + "/export_plus_header.png");
        // A quarter of a percent of the page must be dark: on 800 by 1000 pixels that is more than
        // 2000. A few stray dots are too little, while a title and a table's lines are enough.
        QVERIFY2(ink > page.width() * page.height() / 400, qPrintable(QString("%1 dark pixels").arg(ink)));
        window->close();
    }

    // The header boxes scroll with the sheet, as the table under them does.
    void headerBoxesScrollWithTheSheet() {
        PracticeWindow w;
        MainForm& form = w.form();
        QWidget* box = form.Ctl("HeaderBox(1)");
        QWidget* grid = form.Ctl("FlexGrid");
        const int boxTop = box->y(), gridTop = grid->y();
        QVERIFY(w.f.Shown("VScroll"));
        // A sheet that fits the window could not scroll, and the comparison below would then prove
        // nothing.
        QVERIFY(form.VScroll->maximum() > 0);
        form.VScroll->setValue(form.VScroll->maximum());
        QVERIFY(grid->y() < gridTop);
        // Both must move by the same distance, whatever it is, so the boxes keep their place above
        // the table.
        QCOMPARE(box->y() - boxTop, grid->y() - gridTop);
    }

    void pagingThroughThePractice() {
        PracticeWindow w;
        MainForm& form = w.form();
        // Pages hold three sections: 1 to 3 a page-sized one, 4 a third, 5 and 6 a half page, 7 to
        // 9 again a full page, and 10 the first of page 4.
        Drills("1/4 91 91 1/1 1/2 91 2/4 91 91 1/1");
        w.Show(1);
        Click(form, "NextPageBut");
        QCOMPARE(int(gCurrentSection), 4);
        QCOMPARE(Text(form, "PageLabel"), QString("Page # 2"));
        // The page map: one third filled, then the half-page sequence shown as two filled thirds.
        QCOMPARE(form.Ctl("Section(2)")->height(), 27);
        QVERIFY(w.f.Shown("Section(3)"));
        QVERIFY(static_cast<QLineEdit*>(form.Ctl("tbText(3)"))->text() == "Drill 4");
        Shoot(form, "practice_page_2");
        Click(form, "NextSectBut");
        QCOMPARE(int(gCurrentSection), 5);
        Click(form, "NextSectBut");  // over the covered section 6
        QCOMPARE(int(gCurrentSection), 7);
        QCOMPARE(form.Ctl("Section(1)")->height(), 75);
        Click(form, "NextSectBut");  // over 8 and 9
        QCOMPARE(int(gCurrentSection), 10);
        // Section 10 opens page 4, so one page back is section 7, where page 3 begins.
        Click(form, "PrevPageBut");
        QCOMPARE(int(gCurrentSection), 7);
        // Backwards the covered section 6 is skipped as well: from 7 the step goes to 5, where
        // that drill begins.
        Click(form, "PrevSectBut");
        QCOMPARE(int(gCurrentSection), 5);
        // The captions beside the buttons act like the buttons themselves.
        QTest::mouseClick(form.Ctl("PrevSectLabel"), Qt::LeftButton);
        QCOMPARE(int(gCurrentSection), 4);
        QTest::mouseClick(form.Ctl("PrevPageLabel"), Qt::LeftButton);
        QCOMPARE(int(gCurrentSection), 1);
        const int beeps = BeepCount();
        // At the first section both commands only beep. They show no message and leave the section
        // where it is.
        Click(form, "PrevPageBut");
        Click(form, "PrevSectBut");
        QCOMPARE(BeepCount(), beeps + 2);
        QCOMPARE(int(gCurrentSection), 1);
        // Moving about is not a change, so the practice would not need saving.
        QCOMPARE(int(gPracticeChanged), 0);
    }

    // A practice saved before version 2.5 gives its sections no size: the page
    // map shows each drill section by the height of its sheet, and the sections
    // behind the last one as empty.
    void olderPracticeShowsItsDrillsOnThePageMap() {
        PracticeWindow w;
        MainForm& form = w.form();
        test::WriteBytes(ProgramFolder() + "/PInf2.tth", test::OldPracticeText("2.3", 4, "RinkColor.bmp").toUtf8());
        // The file alone is not enough: the practice is opened by its place in the list, so it
        // needs an entry there first.
        test::IndexOldPractice("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString()));
        w.Show(1);
        // Compares what the label shows with the expected picture scaled to the label's own size,
        // since the map shows its pictures scaled. A label of another height than a third fails at
        // once.
        const auto shows = [&](int image, int16_t picture) {
            auto* label = static_cast<QLabel*>(form.Ctl(QString("Section(%1)").arg(image)));
            if (label->isHidden() || label->height() != 27) return false;
            const QImage expected = QPixmap::fromImage(gMiscImageList[size_t(picture)]).scaled(label->size()).toImage();
            return label->pixmap().toImage() == expected;
        };
        // The page map's pictures: the practice header in a third, a filled and an empty third.
        constexpr int16_t kHeaderThird = 6, kFilledThird = 7, kEmptyThird = 8;
        // If the two pictures were equal, the checks below could not tell a filled third from an
        // empty one.
        QVERIFY(gMiscImageList[kFilledThird] != gMiscImageList[kEmptyThird]);
        QVERIFY(shows(1, kHeaderThird));
        QVERIFY(shows(2, kFilledThird));
        QVERIFY(shows(3, kFilledThird));
        Click(form, "NextPageBut");
        // The practice has four sections, so on page 2 only the first third is filled, and 5 and 6
        // lie behind the end.
        QCOMPARE(int(gCurrentSection), 4);
        QVERIFY(shows(1, kFilledThird));
        QVERIFY(shows(2, kEmptyThird));
        QVERIFY(shows(3, kEmptyThird));
        Shoot(form, "older_practice_page_2");
    }

    void limitsOfTheLastPage() {
        PracticeWindow w;
        MainForm& form = w.form();
        // Section 28 starts page 10, the last one: a next page would begin at 31, beyond the limit
        // of 30.
        w.Show(28);
        ClearDialogsShown();
        Click(form, "NextPageBut");
        QCOMPARE(MessagesShown(), QStringList{"Maximum number of pages for a practice."});
        w.Show(30);
        Click(form, "NextSectBut");
        // The first message is still recorded, so only the latest one is compared.
        QCOMPARE(MessagesShown().last(), QString("Maximum number of sections for a practice."));
        QCOMPARE(int(gCurrentSection), 30);
    }

    void pageMapMovesWithinThePage() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/4 91 91 1/1 1/1 1/1");
        w.Show(4);
        // The third picture on page 2 stands for section 3 + 3 = 6. The left arrow then goes one
        // section back, to 5.
        QTest::mouseClick(form.Ctl("Section(3)"), Qt::LeftButton);
        QCOMPARE(int(gCurrentSection), 6);
        // The arrows stay at the ends of the page map, clear of the page buttons.
        const QRect map = form.Ctl("Section(1)")->geometry().united(form.Ctl("Section(3)")->geometry());
        QCOMPARE(form.Ctl("RightArrow")->pos(), QPoint(map.right() + 3, map.top()));
        QTest::mouseClick(form.Ctl("LeftArrow"), Qt::LeftButton);
        QCOMPARE(int(gCurrentSection), 5);
    }

    void emptySectionShowsItsPlaceholder() {
        PracticeWindow w;
        MainForm& form = w.form();
        w.Show(5);
        // Section 5 is the second on page 2, as pages hold three: 5 = 3 + 2. The text is compared
        // exactly, with its two blanks before the 2.
        QCOMPARE(form.DrillBoxTexts(), (QStringList{"Section # 5 is empty.", "(Page 2 - Section  2)"}));
        QVERIFY(!w.f.Shown("HeaderBox(1)"));
        Shoot(form, "practice_empty_section");
    }

    void emptySectionWarningWhilePaging() {
        PracticeWindow w;
        MainForm& form = w.form();
        gPractgSkipSect = 0;
        Drills("1/4 91 91 0 1/1 1/1");
        w.Show(4);
        // The answer must be arranged before the click that opens the warning, because the checks
        // after the click already expect it to be closed.
        test::WhenShown<SkipPractSect>(OpenSkipPractSect, [](SkipPractSect& warning) {
            QVERIFY(warning.Label1->text().startsWith("By going to the next page you leave empty section(s)"));
            QVERIFY(warning.AutoDeleteSect->isEnabled());
            warning.OKFineBut->click();
        });
        Click(form, "NextPageBut");
        // The OK button only closes the warning, and the coach stays at the empty section.
        QCOMPARE(int(gCurrentSection), 4);
        test::WhenShown<SkipPractSect>(OpenSkipPractSect, [](SkipPractSect& warning) { warning.AutoDeleteSect->click(); });
        Click(form, "NextPageBut");
        QCOMPARE(int(gCurrentSection), 1);
        // Deleting moves the drills of 5 and 6 up to 4 and 5 and leaves 6 empty. The sheet then
        // shows section 1 instead of going on to page 3.
        QCOMPARE(test::Codes(6), QString("1/4 91 91 1/1 1/1 0"));
        test::WhenShown<SkipPractSect>(OpenSkipPractSect, [](SkipPractSect& warning) { warning.SkipAlwaysBut->click(); });
        // Section 7 is empty too, so the step to 8 brings the warning once more. Its third button
        // lets the step happen and sets the flag both in memory and in the stored preferences.
        w.Show(7);
        Click(form, "NextSectBut");
        QCOMPARE(int(gCurrentSection), 8);
        QCOMPARE(int(gPractgSkipSect), 1);
        QCOMPARE(test::StoredPref("PractgSkipSect"), QString("1"));
    }

    void emptySectionNoticeNamesTheButtons_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("French") << 1 << QStringList{"'Charger exercice'", "'Charger patron'"};
        QTest::newRow("English") << 2 << QStringList{"'Load drill'", "'Load template'"};
    }

    // The notice over an empty section names the two buttons by the words
    // they show, below it on the sheet.
    void emptySectionNoticeNamesTheButtons() {
        QFETCH(int, language);
        QFETCH(QStringList, named);
        PracticeWindow w{int16_t(language)};
        MainForm& form = w.form();
        gPractgSkipSect = 0;
        Drills("1/4 91 91 0 1/1");
        w.Show(4);
        form.show();
        // These clicks are aimed at places on the window, so it has to be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The text is kept for checking after the warning has closed. As long as it is empty the
        // warning has not appeared, which is what the wait below looks for.
        QString notice;
        test::WhenShown<SkipPractSect>(OpenSkipPractSect, [&](SkipPractSect& warning) {
            notice = warning.Label1->text();
            test::ClickAt(warning.OKFineBut);
        });
        test::ClickAt(form.Ctl("NextSectBut"));
        QTRY_VERIFY(!notice.isEmpty());
        for (const QString& words : named) QVERIFY2(notice.contains(words), qPrintable(notice));
        QCOMPARE(int(gCurrentSection), 4);
    }

    void insertingAndRemovingSections() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/4 91 91 1/1 1/1 1/1 0");
        w.Show(5);
        // The command asks first, so the answer has to be ready before the click.
        ScriptAnswer(vbOK);
        Click(form, "PractInsert");
        // The drills of 5 and 6 move to 6 and 7, and the empty section that was 7 is used up by
        // the shift.
        QCOMPARE(test::Codes(7), QString("1/4 91 91 1/1 0 1/1 1/1"));
        QCOMPARE(form.DrillBoxTexts().value(0), QString("Section # 5 is empty."));
        QCOMPARE(int(gPracticeChanged), 1);
        w.Show(6);
        ScriptAnswer(vbOK);
        Click(form, "PractRemove");
        QCOMPARE(test::Codes(7), QString("1/4 91 91 1/1 0 1/1 0"));
        // After the insert, Drill 5 was at 6 and Drill 6 at 7. Removing section 6 takes Drill 5
        // away and brings Drill 6 up to 6, leaving 7 empty.
        QCOMPARE(test::TitleAt(6), QString("Drill 6"));
        QCOMPARE(int(gCurrentSection), 6);
        // A cancelled question must leave the layout as it was.
        ScriptAnswer(vbCancel);
        Click(form, "PractRemove");
        QCOMPARE(test::Codes(7), QString("1/4 91 91 1/1 0 1/1 0"));
        w.Show(1);
        ClearDialogsShown();
        Click(form, "PractInsert");
        QCOMPARE(MessagesShown(), QStringList{"You can't insert a section before the practice header section."});
    }

    void removingTheHeaderEndsIt() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/4 91 91 1/1");
        w.Show(1);
        ScriptAnswer(vbOK);
        Click(form, "PractRemove");
        QCOMPARE(int(gPractHeaderOn), 0);
        QCOMPARE(int(gPractHeaderBoxes), 0);
        // The header covers sections 1 to 3 and all three go at once, so the drill of section 4
        // comes to stand in section 1.
        QCOMPARE(test::TitleAt(1), QString("Drill 4"));
        QVERIFY(!w.f.Shown("HeaderBox(1)"));
    }

    void sectionHeaderRowsCheckBox() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/4 91 91 1/1");
        w.Show(4);
        auto* box = static_cast<QCheckBox*>(form.Ctl("HeadSectOn"));
        // A new practice starts with the box checked, so the first click turns the rows off. The
        // practice does not count as changed by that.
        box->click();
        QCOMPARE(int(gHeadSectOn), 0);
        QCOMPARE(int(gPracticeChanged), 0);
        box->click();
        QCOMPARE(int(gHeadSectOn), 1);
    }

    // The header row of a section without a drill takes what the coach types,
    // and the saved practice keeps it: opened again, the section shows it.
    void emptySectionHeaderRowKeepsItsTexts_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("section");
        QTest::newRow("after the last drill") << "1/4 91 91 1/1" << 5;
        QTest::newRow("between two drills") << "1/4 91 91 0 1/1" << 4;
    }
    void emptySectionHeaderRowKeepsItsTexts() {
        QFETCH(QString, layout);
        QFETCH(int, section);
        PracticeWindow w;
        MainForm& form = w.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Drills(layout);
        w.Show(int16_t(section));
        // The test is worth something only if the section has no drill, so this is checked before
        // typing.
        QVERIFY(PractSectEmpty(int16_t(section)));
        auto* time = static_cast<QLineEdit*>(form.Ctl("tbText(21)"));
        auto* group = static_cast<QLineEdit*>(form.Ctl("tbText(23)"));
        QVERIFY(time->isVisible() && group->isVisible());
        for (const auto& [box, text] : {std::pair{time, QString("18:00")}, {group, QString("Forwards")}}) {
            test::ClickAt(box);
            // The keys go to whichever widget has the focus after the click, as a coach's would.
            // If the box did not take the focus, its text would stay wrong and the check below
            // would fail.
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        QCOMPARE(time->text(), QString("18:00"));
        gPracticeName = "Tuesday";
        QWidget* save = form.Toolbar1->widgetForAction(form.ToolbarButton(4));
        test::ClickAt(save);
        // One entry in the list and a cleared change flag show that the save went through.
        QCOMPARE(int(gPracticeCount), 1);
        QCOMPARE(int(gPracticeChanged), 0);

        // Another practice over it, then the saved one opened from the list.
        NewPracticeSheet(gLastPractTemplate);
        // The slot must be empty before the practice is opened again, or the texts found later
        // could be left over from the typing.
        QCOMPARE(gFieldStrs[section][21][kFieldText], QString());
        test::WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) {
            list.PractList->setCurrentRow(0);
            list.Ouvrir->click();
        });
        OuvrirPractice();
        QCOMPARE(gPracticeName, QString("Tuesday"));
        w.Show(int16_t(section));
        QCOMPARE(time->text(), QString("18:00"));
        QCOMPARE(group->text(), QString("Forwards"));
        Shoot(form, "practice_empty_section_header");
    }

    void practiceListCountsDrillsAndTellsTheTime_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("clock");
        QTest::newRow("French") << 1 << "\\d\\d:\\d\\d";
        QTest::newRow("English") << 2 << "\\d\\d:\\d\\d [AP]M";
    }

    // A practice of three drills, one of three sequences and one of two, is
    // listed with 3 drills, and the time of its save on the clock of the
    // coach's language.
    void practiceListCountsDrillsAndTellsTheTime() {
        QFETCH(int, language);
        QFETCH(QString, clock);
        PracticeWindow w{int16_t(language)};
        // Behind the header page come 1 2 3, then 1 2, then 1: six sections but three drills, as
        // each code 1 begins a new one. The header's own 1/4 is not counted.
        Drills("1/4 91 91 1/1 2/1 3/1 1/1 2/1 1/1");
        gPracticeName = "Lundi";
        QVERIFY(PractSavePractice());
        QString row;
        test::WhenShown<OuvrirPractList>(OpenPracticeList, [&](OuvrirPractList& list) {
            row = list.PractList->item(0)->text().trimmed();
            test::ClickAt(list.CancelBut);
        });
        OuvrirPractice();
        // The pattern is anchored at both ends, so the whole row has to fit. A count of 6
        // sequences instead of 3 drills fails, and so does a French time with AM or PM behind it.
        const QRegularExpression shown("^Lundi +3 +\\d{4}/\\d\\d/\\d\\d  " + clock + " +1$");
        QVERIFY2(shown.match(row).hasMatch(), qPrintable(row));
    }

    void practiceListSortsOpensAndDeletes() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/4 91 91 1/1");
        for (const char* title : {"Mercredi", "Lundi"}) {
            gPracticeName = title;
            QVERIFY(PractSavePractice());
        }
        // Both practices were saved just now, so their dates are set by hand to differ. Mercredi
        // was saved first and is entry 1, with the later date.
        PractListAt(1)[3] = "2024/03/09";
        PractListAt(2)[3] = "2024/03/01";
        SaveOnePref("PractListSortBy", 1);
        // Open: the list sorted by title, then by date, and Lundi opened.
        test::WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) {
            QCOMPARE(list.windowTitle(), QString("Open Practice"));
            QCOMPARE(list.PractList->count(), 2);
            QVERIFY(list.PractList->item(0)->text().startsWith("Lundi "));
            // Nothing is chosen yet, so there is nothing to open.
            QVERIFY(!list.Ouvrir->isEnabled());
            list.DateBut->click();
            // Lundi has the earlier date as well as the earlier title, so it comes first in both
            // orders.
            QVERIFY(list.PractList->item(0)->text().startsWith("Lundi "));
            list.TitleBut->click();
            list.PractList->setCurrentRow(1);
            QVERIFY(list.Ouvrir->isEnabled());
            QVERIFY(list.PractList->currentItem()->text().startsWith("Mercredi"));
            list.PractList->setCurrentRow(0);
            list.Ouvrir->click();
        });
        // A different name makes sure that "Lundi" below comes from the opened practice and not
        // from the last save.
        gPracticeName = "something else";
        OuvrirPractice();
        QCOMPARE(gPracticeName, QString("Lundi"));
        QCOMPARE(Text(form, "PractTitle"), QString("Lundi"));
        QCOMPARE(gEditState, c_ModePractice);
        QCOMPARE(test::StoredPref("PractListSortBy"), QString("1"));

        // Delete: Mercredi goes with its file, the window stays for more.
        const QString mercredi = ProgramFolder() + "/" + PractListAt(1)[2];
        QVERIFY(QFile::exists(mercredi));
        ScriptAnswer(vbOK);
        test::WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) {
            QCOMPARE(list.Ouvrir->text(), QString("DELETE"));
            // The rows follow the title order and not the entries: Mercredi is entry 1 but stands
            // in row 1, the second one, below Lundi.
            list.PractList->setCurrentRow(1);
            list.Ouvrir->click();
            // The row goes at once while the window stays open, and its cancel button then reads
            // "Done", as there is no longer anything to take back.
            QCOMPARE(list.PractList->count(), 1);
            QCOMPARE(list.CancelBut->text(), QString("Done"));
            list.CancelBut->click();
        });
        DeletePractice();
        QCOMPARE(int(gPracticeCount), 1);
        QCOMPARE(PractListAt(1)[1], QString("Lundi"));
        QVERIFY(!QFile::exists(mercredi));
        QCOMPARE(MessagesShown().last(), QString("Mercredi\rAre you sure that you want to delete this practice ?"));
        // Deleting another practice leaves the one on the sheet alone.
        QCOMPARE(gPracticeName, QString("Lundi"));
    }

    void headerButtonLoadsAHeaderOnSectionOneOnly() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/1 1/1 1/1 1/1");
        gPractHeaderOn = 0;
        w.Show(3);
        ClearDialogsShown();
        Click(form, "PractHeaderBut");
        QCOMPARE(MessagesShown(), QStringList{"You can only load a practice plan header in the first section \rof the "
                                              "first page of this practice plan."});
        w.Show(1);
        // The choice in the template window is prepared before the click that opens it.
        ScriptWindow(test::ChooseTemplate("Pract Templ #1_Color"));
        Click(form, "PractHeaderBut");
        // The header takes section 1 in place of Drill 1 and needs the whole page, so two sections
        // are put in behind it. Drill 2 moves from section 2 to 4 and Drill 3 to 5.
        QCOMPARE(test::Codes(5), QString("1/4 92 92 1/1 1/1"));
        QCOMPARE(test::TitleAt(4), QString("Drill 2"));
        QCOMPARE(int(gPractHeaderOn), 1);
        QVERIFY(w.f.Shown("HeaderBox(1)"));
        QCOMPARE(int(gPracticeChanged), 1);
        // A template that cannot be read leaves the practice as it was.
        test::WriteBytes(gPaths.TemplatesDir + "/Broken.pft", "Puckforge Practice\r\n4.17\r\n4.1\r\n");
        ScriptWindow(test::ChooseTemplate("Broken"));
        Click(form, "PractHeaderBut");
        // The layout from the successful load must still stand, which shows that a failed read
        // does not leave half a header behind.
        QCOMPARE(test::Codes(5), QString("1/4 92 92 1/1 1/1"));
        QVERIFY(MessagesShown().last().startsWith("An error has occurred while loading the practice"));
    }

    void savingASectionsDrillNeedsADrill() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/4 91 91 1/2 91 92 1/1");
        // Section 6 has code 92 and no drill of its own, so saving it only beeps. Section 1 does
        // have contents, but they are the header, and that is answered with a message.
        w.Show(6);
        const int beeps = BeepCount();
        Click(form, "PractSaveDrill");
        QCOMPARE(BeepCount(), beeps + 1);
        w.Show(1);
        ClearDialogsShown();
        Click(form, "PractSaveDrill");
        QCOMPARE(MessagesShown(), QStringList{"Impossible to save the practice header as a drill in your drill bank."});
    }

    void drillTemplateIntoASection() {
        PracticeWindow w;
        MainForm& form = w.form();
        Drills("1/4 91 91 1/1 0");
        // Section 5 is the second of its page and has only two thirds left, too little for a drill
        // that needs three.
        w.Show(5);
        ScriptWindow(test::ChooseTemplate("Drill Template #2_Color"));
        Click(form, "PractLoadTempl");
        // A page-sized template at position 2: two blanks, and the drill on the next page.
        QCOMPARE(test::Codes(9), QString("1/4 91 91 1/1 99 99 1/4 91 91"));
        // The sheet follows the drill to where it was put, not to the section where the command
        // was given.
        QCOMPARE(int(gCurrentSection), 7);
        QCOMPARE(int(gPracticeChanged), 1);
        QVERIFY(!form.SheetRinkBox()->isHidden());
        Shoot(form, "practice_drill_template");
    }
};

// QTEST_MAIN sets up the application object that the windows need before any test runs.
QTEST_MAIN(PracticeWindowTest)
#include "test_practice_window.moc"
