// The drill sheet as a coach works on it: it scrolls by steps and pages down
// to the description, which takes a formatted paragraph; both category lists
// open by their arrows, also once the sheet is back from the empty next
// sequence; the line-spacing prompt fits the screen and is answered.
#include "coach_window_fixture.h"

#include "platform/rich_text.h"
#include "sheet/text_target.h"
#include "workarea/work_area_redisplay.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

using namespace pf;
using namespace pf::test;

class CoachSheetTest : public QObject {
    Q_OBJECT
private slots:
    void sheetScrollsByStepsDownToTheDescription_data();
    void sheetScrollsByStepsDownToTheDescription();
    void categoryArrowsOpenTheLists_data();
    void categoryArrowsOpenTheLists();
    void lineSpacingPromptFitsTheScreen_data();
    void lineSpacingPromptFitsTheScreen();
};

void CoachSheetTest::sheetScrollsByStepsDownToTheDescription_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("activated");
    QTest::newRow("French") << 1 << true;
    QTest::newRow("English") << 2 << true;
    QTest::newRow("French, no window manager") << 1 << false;
}

void CoachSheetTest::sheetScrollsByStepsDownToTheDescription() {
    QFETCH(int, language);
    QFETCH(bool, activated);
    CoachWindow w{int16_t(language), activated};
    QScrollBar* bar = w.form.VScroll;
    QVERIFY(bar->isVisible());
    auto* description = static_cast<RichTextBox*>(w.Ctl("RTF1"));
    QWidget* sheet = w.form.DrillBox;
    // The description lies below the visible part of the sheet.
    QVERIFY(description->mapTo(sheet, QPoint(0, 0)).y() >= sheet->height());

    // Steps on the bar's down arrow: each one moves the sheet one step further.
    const QPoint arrow = InWindow(w.form, *bar, ScrollBarPart(*bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(WidgetAt(w.form, arrow), bar);
    for (int step = 1; step <= 5; ++step) {
        const int before = bar->value();
        Click(w.form, arrow);
        QCOMPARE(bar->value(), std::min(bar->maximum(), before + bar->singleStep()));
        QCOMPARE(int(gSheetScrollTop), bar->value());
    }
    // Pages below the thumb, until the description is in view.
    int pages = 0;
    while (description->mapTo(sheet, QPoint(0, description->height() / 2)).y() > sheet->height() && pages < 20) {
        const int before = bar->value();
        Click(w.form, InWindow(w.form, *bar, ScrollBarPart(*bar, QStyle::SC_ScrollBarAddPage)));
        QCOMPARE(bar->value(), std::min(bar->maximum(), before + bar->pageStep()));
        ++pages;
    }
    const QPoint top = description->mapTo(sheet, QPoint(0, 0));
    QVERIFY2(top.y() >= 0 && top.y() < sheet->height() - 40,
             qPrintable(QString("description at %1 after %2 pages").arg(top.y()).arg(pages)));
    QCOMPARE(int(gSheetScrollTop), bar->value());

    // A click into it makes it the text being typed, with the format panel.
    const QPoint inside = description->mapTo(&w.form, QPoint(40, 20));
    QCOMPARE(WidgetAt(w.form, inside), description->viewport());
    Click(w.form, inside);
    QCOMPARE(int(gTextTarget), int(kDescriptionTarget));
    QVERIFY(w.Ctl("TextConfigFrame")->isVisible());
    // The panel's style boxes and their captions end inside its border.
    for (const char* name : {"Bold", "Italic", "Underline"}) {
        const QWidget* box = w.Ctl(name);
        QVERIFY2(Overflow(box).isEmpty(), qPrintable(Overflow(box)));
        QVERIFY2(box->geometry().right() < box->parentWidget()->width() - 1, name);
    }
    Type("Sortie par la bande");
    QCOMPARE(description->Text(), QString("Sortie par la bande"));
    QCOMPARE(int(gDescChanged), 1);
    // The paragraph selected and made bold with the panel's check box.
    Key(Qt::Key_A, Qt::ControlModifier);
    auto* bold = static_cast<QCheckBox*>(w.Ctl("Bold"));
    Click(w.form, w.Centre(bold));
    QTextCursor cursor(description->document()->firstBlock());
    cursor.movePosition(QTextCursor::NextCharacter);
    QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(bold->isChecked());
    // The typing and the scroll survive the sheet's next layout at this offset.
    const int value = bar->value();
    Click(w.form, arrow);
    QCOMPARE(bar->value(), std::min(bar->maximum(), value + bar->singleStep()));
    QCOMPARE(description->Text(), QString("Sortie par la bande"));
    if (activated) Shoot(w.form, QString("description_%1").arg(language == 1 ? "fr" : "en"));
}

void CoachSheetTest::categoryArrowsOpenTheLists_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("afterEmptySequence");
    QTest::newRow("French") << 1 << false;
    QTest::newRow("English") << 2 << false;
    // The empty next sequence shows its placeholder in place of the sheet;
    // back on the drill, the arrows are whole again.
    QTest::newRow("French, back from the empty sequence 2") << 1 << true;
}

void CoachSheetTest::categoryArrowsOpenTheLists() {
    QFETCH(int, language);
    QFETCH(bool, afterEmptySequence);
    CoachWindow w{int16_t(language)};
    if (afterEmptySequence) {
        auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
        Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine)));
        QVERIFY(!w.Ctl("tbText(1)")->isVisible());
        Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarAddLine)));
        QVERIFY(w.Ctl("tbText(1)")->isVisible());
    }
    for (int n = 1; n <= 2; ++n) {
        QWidget* field = w.Ctl(QString("tbText(%1)").arg(n));
        QWidget* arrow = w.Ctl(QString("CatArrow(%1)").arg(n));
        QVERIFY(arrow->isVisible());
        // The arrow is drawn over the right end of its field and takes the click there.
        const QPoint end = field->mapTo(&w.form, QPoint(field->width() - 5, field->height() / 2));
        QCOMPARE(WidgetAt(w.form, end), arrow);
        const QImage shown = w.form.grab(QRect(end - QPoint(6, 6), QSize(12, 12))).toImage();
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 100;
        QVERIFY2(dark > 3, "the arrow's glyph is not seen");
    }

    // List 1 opens by its arrow; picking its entry fills field 1 and opens list 2.
    auto* list1 = static_cast<QListWidget*>(w.Ctl("CatList(1)"));
    auto* list2 = static_cast<QListWidget*>(w.Ctl("CatList(2)"));
    QWidget* field1 = w.Ctl("tbText(1)");
    Click(w.form, field1->mapTo(&w.form, QPoint(field1->width() - 5, field1->height() / 2)));
    QVERIFY(list1->isVisible());
    QCOMPARE(list1->count(), 1);
    QCOMPARE(list1->item(0)->text(), QString("Attaque"));
    Shoot(w.form, QString("category_list_%1").arg(language == 1 ? "fr" : "en"));
    const QRect entry = list1->visualItemRect(list1->item(0));
    Click(w.form, list1->viewport()->mapTo(&w.form, entry.center()));
    QVERIFY(!list1->isVisible());
    QCOMPARE(static_cast<QLineEdit*>(field1)->text(), QString("Attaque"));
    QVERIFY(list2->isVisible());
    QCOMPARE(static_cast<QLineEdit*>(w.Ctl("tbText(2)"))->text(), QString("Sortie de zone"));
    Key(Qt::Key_Escape);
    QVERIFY(!list2->isVisible());

    // List 2 opens by its own arrow too.
    QWidget* field2 = w.Ctl("tbText(2)");
    Click(w.form, field2->mapTo(&w.form, QPoint(field2->width() - 5, field2->height() / 2)));
    QVERIFY(list2->isVisible());
    QCOMPARE(list2->item(0)->text(), QString("Sortie de zone"));
}

void CoachSheetTest::lineSpacingPromptFitsTheScreen_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("French") << 1 << "Description en mode lignes";
    QTest::newRow("English") << 2 << "Description is in Line mode";
}

void CoachSheetTest::lineSpacingPromptFitsTheScreen() {
    QFETCH(int, language);
    QFETCH(QString, title);
    CoachWindow w{int16_t(language)};
    // The Tools menu turns the description into its lines-only form.
    QAction* tools = w.form.Menu("mnuTools");
    QMenuBar* bar = w.form.menuBar();
    Click(w.form, bar->mapTo(&w.form, bar->actionGeometry(tools).center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* linesOnly = w.form.Menu("mnuDescLine");
    Click(*menu, menu->actionGeometry(linesOnly).center());
    auto* ruled = static_cast<QPlainTextEdit*>(w.Ctl("tbText(19)"));
    QVERIFY(ruled->isVisible());

    // Scrolled into view by the bar, the ruled box asks for the spacing when clicked.
    QScrollBar* scroll = w.form.VScroll;
    const QPoint page = InWindow(w.form, *scroll, ScrollBarPart(*scroll, QStyle::SC_ScrollBarAddPage));
    for (int k = 0; k < 20 && ruled->mapTo(w.form.DrillBox, QPoint(0, 30)).y() > w.form.DrillBox->height(); ++k)
        Click(w.form, page);
    bool asked = false;
    ScriptInputBox([&](QDialog& box) {
        asked = true;
        QCOMPARE(box.windowTitle(), title);
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY2(screen.contains(box.frameGeometry()),
                 qPrintable(QString("the prompt is %1 wide").arg(box.frameGeometry().width())));
        auto* buttons = box.findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        QVERIFY(screen.contains(QRect(buttons->button(QDialogButtonBox::Cancel)->mapToGlobal(QPoint(0, 0)),
                                      buttons->button(QDialogButtonBox::Cancel)->size())));
        // The carriage return of the prompt starts a new line.
        auto* prompt = box.findChild<QLabel*>("Prompt");
        const QString second = language == 1 ? "Vous pouvez remettre" : "You can put the Description";
        QVERIFY(prompt->text().contains("\n" + second));
        Shoot(box, QString("spacing_prompt_%1").arg(language == 1 ? "fr" : "en"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Type("14");
        Click(box, ok->mapTo(&box, ok->rect().center()));
    });
    Click(w.form, ruled->mapTo(&w.form, QPoint(60, 20)));
    QVERIFY(asked);
    QCOMPARE(int(gFieldInts[kWorkArea][kLinesOnlyField][kBoxFontSize]), 14);
    QCOMPARE(TheWorkAreaWindow().sheet.tbText[kLinesOnlyField].font.size, float(14.0 * w.form.Scale()));
}

QTEST_MAIN(CoachSheetTest)
#include "test_coach_sheet.moc"
