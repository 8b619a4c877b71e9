// The main window as a coach meets it: every step is a click, a move or a key
// delivered to the widget under the pointer, and is checked by what the window
// shows. The drill sheet scrolls by steps and pages down to the description,
// which takes a formatted paragraph; both category lists open by their arrows,
// also once the sheet is back from the empty next sequence;
// the line-spacing prompt fits the screen and is answered; the rubber band
// stays inside the rink's drawable area; each goal direction shows its border
// under the pointer; a drawing session leaves the rink as the drill stores it
// after each step; a cone on open ice is filled; saving keeps the marks of
// the selected element; an empty sequence keeps its placeholder and load
// buttons after a click on the sheet or the palette. With PUCKFORGE_SCREENSHOT_DIR set the window is saved
// as pictures.
#include "edit_state_names.h"
#include "main_form_fixture.h"
#include "new_button_menu.h"
#include "rink_as_stored.h"
#include "user_input.h"
#include "window_clicks.h"

#include "banks/bank_manager.h"
#include "banks/full_drill_list.h"
#include "drills/drill_display.h"
#include "practice/practice_list_window.h"
#include "practice/skip_pract_sect.h"
#include "drills/sheet_record.h"
#include "drills/template_list.h"
#include "editor/editor_state.h"
#include "model/bank_tables.h"
#include "model/number_text.h"
#include "platform/picture_box.h"
#include "platform/raster_ops.h"
#include "platform/rich_text.h"
#include "templates/templ_transfer_form.h"
#include "render/goal_pictures.h"
#include "workarea/rink_services.h"
#include "workarea/work_area_redisplay.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

constexpr int kWorkArea = 31;
constexpr QRgb kConeRgb = 0xFFF73D06;  // red 247, green 61, blue 6

QString DefaultTemplate(int16_t language) {
    return language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
}

// The rows of a test run once in each language.
void LanguageRows() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

void Shoot(QWidget& window, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// The shown window with the default template in the first work area, in the
// editor's idle state, as a coach finds it after choosing the last template.
struct CoachWindow {
    FormFixture f;
    MainForm& form;
    // Without `activated` the window comes up as without a window manager: no
    // activation is reported, and the window counts as active from the start.
    explicit CoachWindow(int16_t language = 1, bool activated = true) : f(language), form(*f.form) {
        WriteMissingGoalPictures(f.stores.home());
        PrepareOneCategoryBank();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The activation a window manager reports when the window comes up.
        if (activated) form.Form_Activate();
        f.Request(c_ModeIdle);
        OpenDrillTempl(kWorkArea, DefaultTemplate(language), TemplateUse::NewSheet, false);
        ApplyRinkDefaults(kWorkArea, true);
        QCoreApplication::processEvents();
    }
    QWidget* Ctl(const QString& name) const { return form.Ctl(name); }
    QPoint Centre(const QWidget* w) const { return w->mapTo(&form, w->rect().center()); }
    // A point of the rink box in its own pixels.
    QPoint OnRink(int x, int y) const { return form.SheetRinkBox()->mapTo(&form, QPoint(x, y)); }
    QImage Rink() const { return form.SheetRinkBox()->Picture(); }
    // A click on a point of the rink where the pointer lands, after which the
    // rink shows what the drill holds.
    void ClickRink(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Click(form, OnRink(at.x(), at.y()), button);
        ExpectRinkAsStored(form);
    }
    // A left drag on the rink: pressed at `from`, moved in steps to `to` with the
    // button held and released there, after which the rink shows what the drill holds.
    void DragOnRink(QPoint from, QPoint to) {
        PictureBox* rink = form.SheetRinkBox();
        Hover(form, OnRink(from.x(), from.y()));
        Press(form, OnRink(from.x(), from.y()));
        QCOMPARE(WidgetAt(form, OnRink(from.x(), from.y())), static_cast<QWidget*>(rink));
        constexpr int kSteps = 10;
        for (int k = 1; k <= kSteps; ++k) {
            const QPoint at = from + (to - from) * k / kSteps;
            DragTo(form, *rink, OnRink(at.x(), at.y()));
        }
        ReleaseOn(form, *rink, OnRink(to.x(), to.y()));
        ExpectRinkAsStored(form);
    }
    // A control of the palette clicked where it shows, after which the rink
    // shows what the drill holds.
    void ClickPalette(const QString& control) {
        ClickAt(Ctl(control));
        QCoreApplication::processEvents();
        ExpectRinkAsStored(form);
    }
};

QRgb Pixel(const QImage& picture, QPoint at) { return picture.pixel(at) | 0xFF000000u; }

// The New button's menu opened and `pick` clicked (closed when none is given),
// saved as a picture under `shot`; the entries the user saw.
QStringList NewButtonMenu(CoachWindow& w, const QString& pick = QString(), const QString& shot = QString()) {
    return test::NewButtonMenu(w.form, pick, [&](QMenu& menu) {
        if (!shot.isEmpty()) Shoot(menu, shot);
    });
}

// Where a caption does not lie inside its control, as its font draws it: the
// control's name and the overflow; empty when it fits.
QString Overflow(const QWidget* control) {
    QString text;
    int room = control->width();
    if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        text = check->text();
        room -= control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
                control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
        room -= 4;
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
    }
    const QFontMetrics metrics(control->font());
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int high = int(text.count('\n') + 1) * metrics.height();
    if (widest <= room && high <= std::max(control->height(), metrics.height())) return {};
    return QString("%1 \"%2\": %3 x %4 in %5 x %6")
        .arg(control->objectName(), text)
        .arg(widest).arg(high).arg(room).arg(control->height());
}

// Whether a control lies inside its parent.
bool InsideParent(const QWidget* control) {
    return QRect(QPoint(0, 0), control->parentWidget()->size()).contains(control->geometry());
}

// The template picker, when it opens, gets a click on the language's default
// drill template where its row shows, then on OK.
void PickDefaultTemplateWhenAsked(int language) {
    const QString name = QFileInfo(DefaultTemplate(int16_t(language))).completeBaseName();
    ScriptWindow([name](QDialog& window) {
        auto& picker = static_cast<TemplateStartForm&>(window);
        const int row = int(Rows(picker.List1).indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name + " is not offered: " + Rows(picker.List1).join(", ")));
        const QRect place = picker.List1->visualItemRect(picker.List1->item(row));
        Click(window, picker.List1->viewport()->mapTo(&window, place.center()));
        Click(window, picker.OK->mapTo(&window, picker.OK->rect().center()));
    });
}

}  // namespace

class CoachWindowTest : public QObject {
    Q_OBJECT
private slots:
    void sheetScrollsByStepsDownToTheDescription_data();
    void sheetScrollsByStepsDownToTheDescription();
    void categoryArrowsOpenTheLists_data();
    void categoryArrowsOpenTheLists();
    void lineSpacingPromptFitsTheScreen_data();
    void lineSpacingPromptFitsTheScreen();
    void rubberBandStaysInsideTheDrawableArea();
    void freeHandStrokeLeavesOutTheMargins();
    void goalDirectionShowsItsBorderUnderThePointer();
    void drawingSessionLeavesTheRinkAsStored();
    void coneOnOpenIceIsFilled_data();
    void coneOnOpenIceIsFilled();
    void savingKeepsTheMarksOfTheSelection();
    void savedDrillOfTwoSequencesIsNotReportedChanged_data();
    void savedDrillOfTwoSequencesIsNotReportedChanged();
    void captionsLieInsideTheirControls_data();
    void captionsLieInsideTheirControls();
    void rinkTextPanelShowsItsBoxesAndTitle_data();
    void rinkTextPanelShowsItsBoxesAndTitle();
    void emptyFirstWorkAreaTakesATemplate_data();
    void emptyFirstWorkAreaTakesATemplate();
    void newDrillFromTheTemplateMenuShowsItsRink_data();
    void newDrillFromTheTemplateMenuShowsItsRink();
    void newMenuFollowsAModeChangeMadeWhileInactive_data();
    void newMenuFollowsAModeChangeMadeWhileInactive();
    void newMenuRefusesAFileNotOfTheMode_data();
    void newMenuRefusesAFileNotOfTheMode();
    void laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart_data();
    void laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart();
    void emptySequenceKeepsItsPlaceholder_data();
    void emptySequenceKeepsItsPlaceholder();
};

void CoachWindowTest::sheetScrollsByStepsDownToTheDescription_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("activated");
    QTest::newRow("French") << 1 << true;
    QTest::newRow("English") << 2 << true;
    QTest::newRow("French, no window manager") << 1 << false;
}

void CoachWindowTest::sheetScrollsByStepsDownToTheDescription() {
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

void CoachWindowTest::categoryArrowsOpenTheLists_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("afterEmptySequence");
    QTest::newRow("French") << 1 << false;
    QTest::newRow("English") << 2 << false;
    // The empty next sequence shows its placeholder in place of the sheet;
    // back on the drill, the arrows are whole again.
    QTest::newRow("French, back from the empty sequence 2") << 1 << true;
}

void CoachWindowTest::categoryArrowsOpenTheLists() {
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

void CoachWindowTest::lineSpacingPromptFitsTheScreen_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("French") << 1 << "Description en mode lignes";
    QTest::newRow("English") << 2 << "Description is in Line mode";
}

void CoachWindowTest::lineSpacingPromptFitsTheScreen() {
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

void CoachWindowTest::rubberBandStaysInsideTheDrawableArea() {
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    // The drawable area is the box's own: its scale is the size the box shows.
    QCOMPARE(rink->Canvas().ScaleWidth(), rink->width());
    QCOMPARE(rink->Canvas().ScaleHeight(), rink->height());
    const int width = rink->width(), height = rink->height();
    Click(w.form, w.Centre(w.Ctl("LineSelect(1)")));
    w.ClickRink(QPoint(width / 2, height / 2));
    QCOMPARE(gEditState, c_ModeDrawing);
    const QImage before = w.Rink();
    // Just inside the right margin the rubber band follows the pointer.
    Hover(w.form, w.OnRink(width - 3, height / 2));
    const QImage inside = w.Rink();
    QVERIFY(inside != before);
    QVERIFY(Pixel(inside, {width - 4, height / 2}) != Pixel(before, {width - 4, height / 2}));
    // On the two-unit margin at the right and at the bottom it stays where it was.
    for (const QPoint margin : {QPoint(width - 2, height / 2), QPoint(width - 1, height / 2),
                                QPoint(width / 2, height - 2), QPoint(width / 2, height - 1)}) {
        Hover(w.form, w.OnRink(margin.x(), margin.y()));
        QVERIFY2(w.Rink() == inside, qPrintable(QString("moved at %1, %2").arg(margin.x()).arg(margin.y())));
    }
}

void CoachWindowTest::freeHandStrokeLeavesOutTheMargins() {
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    const int width = rink->width(), height = rink->height();
    Click(w.form, w.Centre(w.Ctl("FreeHandBut")));
    Click(w.form, w.Centre(w.Ctl("LineSelect(1)")));
    const QImage before = w.Rink();
    // A stroke from inside out over the right edge, released there.
    const QPoint start(width - 60, height / 2);
    Hover(w.form, w.OnRink(start.x(), start.y()));
    Press(w.form, w.OnRink(start.x(), start.y()));
    QCOMPARE(WidgetAt(w.form, w.OnRink(start.x(), start.y())), static_cast<QWidget*>(rink));
    for (int x = start.x() + 1; x <= width - 1; ++x) DragTo(w.form, *rink, w.OnRink(x, start.y()));
    ReleaseOn(w.form, *rink, w.OnRink(width - 1, start.y()));
    ExpectRinkAsStored(w.form);
    QCOMPARE(gEditState, c_ModeLineArmed);
    int line = 0;
    for (int k = 1; k < kLineRecords && !line; ++k)
        if (gLines[kWorkArea][k][kLineType] == 51) line = k;
    QVERIFY2(line, "no stroke was stored");
    // The stroke ends at the last point inside, before the two-unit margin.
    const QStringList values = gFreeLinePoints[kWorkArea][line].split(',', Qt::SkipEmptyParts);
    QVERIFY(values.size() >= 4);
    const double endX = values[values.size() - 2].toDouble();
    QVERIFY2(endX < width - 2 && endX >= width - 6, qPrintable(QString("ends at %1 of %2").arg(endX).arg(width)));
    // It is drawn on the rink, and nothing is drawn on the last column and row.
    const QImage after = w.Rink();
    QVERIFY(after != before);
    for (int y = 0; y < height; ++y) QCOMPARE(Pixel(after, {width - 1, y}), Pixel(before, {width - 1, y}));
    for (int x = 0; x < width; ++x) QCOMPARE(Pixel(after, {x, height - 1}), Pixel(before, {x, height - 1}));
}

void CoachWindowTest::goalDirectionShowsItsBorderUnderThePointer() {
    CoachWindow w;
    Click(w.form, w.Centre(w.Ctl("Object(16)")));
    QWidget* picker = w.Ctl("OrientationSelect");
    QVERIFY(picker->isVisible());
    const QStringList images = {"OrientationLeft", "OrientationRight", "OrientationTop", "OrientationBottom"};
    for (const QString& name : images) {
        auto* image = static_cast<QLabel*>(w.Ctl(name));
        Hover(w.form, w.Centre(image));
        QCoreApplication::processEvents();
        for (const QString& other : images)
            QCOMPARE(static_cast<QLabel*>(w.Ctl(other))->frameShape(),
                     other == name ? QFrame::Box : QFrame::NoFrame);
        // The border shows on the picture of the picker.
        const QImage shown = picker->grab().toImage();
        const QPoint edge = image->mapTo(picker, QPoint(0, image->height() / 2));
        QVERIFY2(qGray(shown.pixel(edge)) < 128, qPrintable(name));
    }
    // Off the images, on the picker's background, no direction keeps a border.
    Hover(w.form, picker->mapTo(&w.form, QPoint(4, picker->height() - 4)));
    for (const QString& name : images) QCOMPARE(static_cast<QLabel*>(w.Ctl(name))->frameShape(), QFrame::NoFrame);
}

// Lines of the work area with a type, objects of a kind.
int StoredLines() {
    int count = 0;
    for (int n = 1; n < kLineRecords; ++n) count += gLines[kWorkArea][n][kLineType] != 0;
    return count;
}

int StoredObjects(int16_t kind) {
    int count = 0;
    for (int n = 1; n < kObjectRecords; ++n) count += gObjects[kWorkArea][n][kObjType] == kind;
    return count;
}

// A coach draws, drags and deletes on the rink: after every click, drag,
// palette button and key the rink shows what the drill stores, so a change
// stored and not drawn again (or drawn and not stored) fails at its step.
void CoachWindowTest::drawingSessionLeavesTheRinkAsStored() {
    CoachWindow w;
    const int lines = StoredLines(), goals = StoredObjects(kObjGoalLeft);
    // A skating line of two points, ended by a right click.
    w.ClickPalette("LineSelect(1)");
    w.ClickRink({60, 60});
    w.ClickRink({160, 60});
    w.ClickRink({300, 160}, Qt::RightButton);
    QCOMPARE(StoredLines(), lines + 1);
    // A shot drawn free hand.
    w.ClickPalette("FreeHandBut");
    w.ClickPalette("LineSelect(13)");
    w.DragOnRink({80, 120}, {180, 150});
    QCOMPARE(StoredLines(), lines + 2);
    w.ClickPalette("LineModeBut");
    w.ClickRink({300, 160}, Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    // A left goal put on the ice, selected and dragged 40 right.
    w.ClickPalette("Object(16)");
    w.ClickPalette("OrientationLeft");
    const auto objectsBefore = gObjects[kWorkArea];
    w.ClickRink({250, 90});
    QCOMPARE(StoredObjects(kObjGoalLeft), goals + 1);
    int goal = 0;
    for (int n = 1; n < kObjectRecords && !goal; ++n)
        if (gObjects[kWorkArea][n] != objectsBefore[n]) goal = n;
    QVERIFY(goal);
    const int placedX = gObjects[kWorkArea][goal][kObjX];
    const QPoint onGoal(gObjects[kWorkArea][goal][kObjBoxLeft] + 5, gObjects[kWorkArea][goal][kObjBoxTop] + 10);
    w.ClickRink(onGoal);
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(int(gSelectedNo), goal);
    w.DragOnRink(onGoal, onGoal + QPoint(40, 0));
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(int(gObjects[kWorkArea][goal][kObjX]), placedX + 40);
    // The goal deleted by the Delete key, where the keyboard focus is.
    Key(Qt::Key_Delete);
    ExpectRinkAsStored(w.form);
    QCOMPARE(StoredObjects(kObjGoalLeft), goals);
    // The skating line selected, modified and deleted by the modify panel's button.
    w.ClickRink({110, 60});
    QCOMPARE(gEditState, c_ModeLineSelected);
    w.ClickPalette("ModSelection");
    QCOMPARE(gEditState, c_ModeModifyLine);
    w.ClickPalette("DeleteSelection");
    QCOMPARE(StoredLines(), lines + 1);
}

void CoachWindowTest::newMenuFollowsAModeChangeMadeWhileInactive_data() { LanguageRows(); }

// The mode changes while another window of the program is active, as when the
// tutorial ends from its own box, and the main window hears of no activation
// afterwards: the New button's menu offers the templates of the mode the
// window is in when it opens.
void CoachWindowTest::newMenuFollowsAModeChangeMadeWhileInactive() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    w.form.Form_Activate();
    const QStringList drillTemplates = TemplateNamesOfKind(kTemplKindDrill);
    const QStringList practiceTemplates = TemplateNamesOfKind(kTemplKindPractice);
    QVERIFY(!drillTemplates.isEmpty() && !practiceTemplates.isEmpty());
    // Practice mode while the window is active.
    QVERIFY(w.form.Active());
    w.f.Request(c_ModePractice);
    QCOMPARE(NewButtonMenu(w), practiceTemplates);
    // Another window of the program becomes active, and the mode changes meanwhile.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w.form.Active());
    w.f.Request(c_ModeIdle);
    QCOMPARE(NewButtonMenu(w, QString(), QString("new_menu_after_mode_change_%1").arg(language == 1 ? "fr" : "en")),
             drillTemplates);
    // Back in practice mode, the practice templates again.
    w.f.Request(c_ModePractice);
    QCOMPARE(NewButtonMenu(w), practiceTemplates);
}

void CoachWindowTest::newMenuRefusesAFileNotOfTheMode_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("replacement");  // a template file, or empty for bytes no template holds
    QTest::addColumn<QString>("message");
    QTest::newRow("French, a practice template")
        << 1 << "Patron Seance #1_Couleur.pft"
        << QString::fromUtf8("« Patron Exerc #2_Couleur » n'est pas un patron d'exercice lisible. Rien n'a été changé.");
    QTest::newRow("English, a practice template")
        << 2 << "Pract Templ #1_Color.pft"
        << "\"Drill Template #2_Color\" is not a readable drill template. Nothing was changed.";
    QTest::newRow("English, an unreadable file")
        << 2 << "" << "\"Drill Template #2_Color\" is not a readable drill template. Nothing was changed.";
}

// A drill template of the menu whose file has since become another kind of
// file: the entry clicked says so, and the drill on the sheet stays as it was,
// with no error report.
void CoachWindowTest::newMenuRefusesAFileNotOfTheMode() {
    QFETCH(int, language);
    QFETCH(QString, replacement);
    QFETCH(QString, message);
    CoachWindow w{int16_t(language)};
    ErrorReportCatcher errors;
    GetTemplateList();
    w.form.Form_Activate();
    const QString name = QFileInfo(DefaultTemplate(int16_t(language))).completeBaseName();
    QVERIFY(TemplateNamesOfKind(kTemplKindDrill).contains(name));
    const QString folder = ProgramFolder() + "/Templates";
    QFile file(folder + "/" + name + ".pft");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (replacement.isEmpty()) {
        file.write(QByteArray("PK\x03\x04", 4) + QByteArray(64, '\x7f'));
    } else {
        QFile practice(folder + "/" + replacement);
        QVERIFY(practice.open(QIODevice::ReadOnly));
        file.write(practice.readAll());
    }
    file.close();
    gFieldStrs[kWorkArea][kRowTitle][kFieldText] = "Sortie de zone";
    const QImage before = w.Rink();
    ClearDialogsShown();
    QVERIFY(NewButtonMenu(w, name).contains(name));
    QCOMPARE(MessagesShown(), QStringList{message});
    QCOMPARE(errors.Descriptions(), QStringList{});
    QVERIFY(w.form.SheetRinkBox()->isVisible());
    QCOMPARE(w.Rink(), before);
    QCOMPARE(gFieldStrs[kWorkArea][kRowTitle][kFieldText], QString("Sortie de zone"));
    QCOMPARE(gEditState, c_ModeIdle);
}

void CoachWindowTest::coneOnOpenIceIsFilled_data() { LanguageRows(); }

void CoachWindowTest::rinkTextPanelShowsItsBoxesAndTitle_data() { LanguageRows(); }

// The text tool opens the format panel over the tool buttons: its boxes take
// the clicks at their centres, and its title ends left of its close button.
void CoachWindowTest::rinkTextPanelShowsItsBoxesAndTitle() {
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

void CoachWindowTest::newDrillFromTheTemplateMenuShowsItsRink_data() { LanguageRows(); }

// The New button's menu lists the drill templates; the one chosen becomes a
// new sheet with its rink, ready to draw on.
void CoachWindowTest::newDrillFromTheTemplateMenuShowsItsRink() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    // The templates as start-up lists them, and the window's activation that fills the menu.
    GetTemplateList();
    w.form.Form_Activate();
    // The button's arrow opens its menu and waits there; the entry is clicked
    // once the menu is up.
    const QString name = QFileInfo(DefaultTemplate(int16_t(language))).completeBaseName();
    QVERIFY(NewButtonMenu(w, name).contains(name));
    PictureBox* rink = w.form.SheetRinkBox();
    QVERIFY(rink->isVisible());
    // The red centre line, where the screen shows it.
    const QPoint centre = rink->mapTo(&w.form, QPoint(rink->width() / 2, rink->height() / 3));
    QCOMPARE(WidgetAt(w.form, centre), static_cast<QWidget*>(rink));
    const QImage shown = w.form.grab(QRect(centre - QPoint(4, 0), QSize(9, 1))).toImage();
    int red = 0;
    for (int x = 0; x < shown.width(); ++x) red += qRed(shown.pixel(x, 0)) > 180 && qGreen(shown.pixel(x, 0)) < 120;
    QVERIFY2(red > 0, "no centre line where the rink should be");
    Shoot(w.form, QString("new_from_template_%1").arg(language == 1 ? "fr" : "en"));
}

void CoachWindowTest::emptyFirstWorkAreaTakesATemplate_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("French, the sheet's button") << 1 << false;
    QTest::newRow("English, the sheet's button") << 2 << false;
    QTest::newRow("English, New Drill - Choose template...") << 2 << true;
}

// A start that chose the drill bank and loaded nothing leaves work area 1
// empty, and the sheet says so; an empty template loaded into it from the
// sheet's button or the menu makes it a drill on that template, with its rink
// and a description that takes typing.
void CoachWindowTest::emptyFirstWorkAreaTakesATemplate() {
    QFETCH(int, language);
    QFETCH(bool, byMenu);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    ClearArrays(kWorkArea, kWorkArea + 8, true);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QMenuBar& bar = *w.form.menuBar();
    const auto menu = [&](const char* entry) {
        ChooseMenu(w.form, bar, {w.form.Menu("mnuFile"), w.form.Menu("mnuFileNew"), w.form.Menu(entry)});
    };
    const QString empty = language == 1 ? QString::fromUtf8("L'aire de travail # 1 est vide.")
                                        : QString("Work area # 1 is empty.");
    QVERIFY2(w.form.DrillBoxTexts().contains(empty), qPrintable(w.form.DrillBoxTexts().join(" | ")));
    PickDefaultTemplateWhenAsked(language);
    if (byMenu) menu("mnuNewDrill_Templ");
    else Click(w.form, w.Centre(w.Ctl("LoadTemplInSeq")));
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderContent]), 1);
    QVERIFY2(w.form.DrillBoxTexts().isEmpty(), qPrintable(w.form.DrillBoxTexts().join(" | ")));
    QVERIFY(w.form.DrillSequenceBox->text().endsWith("<b>1 / 1</b>"));
    PictureBox* rink = w.form.SheetRinkBox();
    QCOMPARE(WidgetAt(w.form, w.Centre(rink)), static_cast<QWidget*>(rink));
    QVERIFY(CentreLineDrawn(rink->Picture()));
    ExpectRinkAsStored(w.form);
    QVERIFY(w.Ctl("RTF1")->isEnabled());
    QVERIFY(w.form.VScroll->isVisible());
}

void CoachWindowTest::coneOnOpenIceIsFilled() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    PictureBox* rink = w.form.SheetRinkBox();
    // Two places on open ice: at the rink's scale the fill of the second starts
    // where the cone's right side passes.
    const QList<QPoint> places = {QPoint(rink->width() / 5, rink->height() / 2 + 30),
                                  QPoint(rink->width() / 2 + 40, rink->height() / 3)};
    for (const QPoint at : places) {
        Click(w.form, w.Centre(w.Ctl("Object(4)")));
        w.ClickRink(at);
    }
    // Each cone's inside is the cone's orange, well inside its outline.
    auto filled = [&](const QImage& picture) {
        int cones = 0;
        for (int k = 1; k < kObjectRecords; ++k) {
            const auto& o = gObjects[kWorkArea][k];
            if (o[kObjType] != 8) continue;
            ++cones;
            const float s = gRinkScale;
            const QPoint inside(int(o[kObjX] + 6 * s - 4 * s), int(o[kObjY] + 2 * s - 4 * s));
            if (Pixel(picture, inside) != kConeRgb) return -1;
        }
        return cones;
    };
    QCOMPARE(filled(w.Rink()), 2);
    Shoot(w.form, QString("cones_%1").arg(language == 1 ? "fr" : "en"));
    // And after the sheet is laid out again from the stored drill.
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCOMPARE(filled(w.Rink()), 2);
}

void CoachWindowTest::savingKeepsTheMarksOfTheSelection() {
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    const QPoint at(rink->width() / 5, rink->height() / 2 + 30);
    Click(w.form, w.Centre(w.Ctl("Object(4)")));
    w.ClickRink(at);
    // A right click puts the cone tool down.
    w.ClickRink(QPoint(rink->width() / 2, rink->height() - 20), Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    const QImage plain = w.Rink();
    // A click on the cone selects it: its marks show.
    w.ClickRink(QPoint(at.x() + 2, at.y()));
    QCOMPARE(gEditState, c_ModeObjectSelected);
    const QImage marked = w.Rink();
    QVERIFY(marked != plain);
    // The drill needs its categories and title to be saved.
    for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                  {3, QString("Cones")}}) {
        Click(w.form, w.Centre(w.Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
        Type(text);
    }
    // Typing ended the selection; select the cone again, then save.
    w.ClickRink(QPoint(at.x() + 2, at.y()));
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(w.Rink(), marked);
    ScriptWindow([](QDialog& confirm) {
        QWidget* save = confirm.findChild<QPushButton*>("Command1");
        Click(confirm, save->mapTo(&confirm, save->rect().center()));
    });
    QWidget* saveButton = w.form.Toolbar1->widgetForAction(w.form.ToolbarButton(4));
    Click(w.form, saveButton->mapTo(&w.form, saveButton->rect().center()));
    QCOMPARE(gDrillCount, int16_t(1));
    QCOMPARE(int(gSlotModified[kWorkArea]), 0);
    // The selection stays, with its marks on the rink.
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(w.Rink(), marked);
    // A right click ends the selection and leaves the rink without marks.
    w.ClickRink(QPoint(rink->width() / 2, rink->height() - 20), Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    QCOMPARE(w.Rink(), plain);
    // The next selection shows its marks again.
    w.ClickRink(QPoint(at.x() + 2, at.y()));
    QCOMPARE(w.Rink(), marked);
}

// The question a New gives while a drill of the work area holds unsaved changes.
QString UnsavedWorkAreaQuestion(int16_t language) {
    return language == 1 ? QString::fromUtf8("Un exercice dans une aire de travail a été modifié, mais n'a pas été "
                                             "enregistré. Si vous continuez, ")
                         : QString("A drill in a work area has been modified but has not been saved. If you continue ");
}

bool Asked(const QString& question) {
    for (const QString& shown : MessagesShown())
        if (shown.startsWith(question)) return true;
    return false;
}

void CoachWindowTest::savedDrillOfTwoSequencesIsNotReportedChanged_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("French, Save button") << 1 << false;
    QTest::newRow("English, Save button") << 2 << false;
    QTest::newRow("English, Ctrl+S") << 2 << true;
}

// A drill whose second sequence comes from an empty template, saved: New asks
// nothing, since every sequence is in the drill file; a change made on the
// second sequence afterwards is asked about again.
void CoachWindowTest::savedDrillOfTwoSequencesIsNotReportedChanged() {
    QFETCH(int, language);
    QFETCH(bool, byKey);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
    const QPoint next = InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine));
    // The drill's categories and title typed, then the sequence arrow shows the
    // empty sequence 2, whose button loads an empty template into it.
    const auto twoSequences = [&] {
        for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                      {3, QString("Deux temps")}}) {
            Click(w.form, w.Centre(w.Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
            Type(text);
        }
        Click(w.form, next);
        QWidget* loadTemplate = w.Ctl("LoadTemplInSeq");
        QVERIFY(loadTemplate->isVisible());
        PickDefaultTemplateWhenAsked(language);
        Click(w.form, w.Centre(loadTemplate));
        QCOMPARE(PendingScriptWindows(), 0);
        QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 2);
        QVERIFY(w.form.SheetRinkBox()->isVisible());
    };
    const auto save = [&] {
        ScriptWindow([](QDialog& confirm) {
            QWidget* button = confirm.findChild<QPushButton*>("Command1");
            Click(confirm, button->mapTo(&confirm, button->rect().center()));
        });
        if (byKey) {
            // The keys as the window system hands them to the active window, shortcuts first.
            w.form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.form));
            QTest::keyClick(w.form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        } else {
            QWidget* saveButton = w.form.Toolbar1->widgetForAction(w.form.ToolbarButton(4));
            Click(w.form, saveButton->mapTo(&w.form, saveButton->rect().center()));
        }
        QCOMPARE(PendingScriptWindows(), 0);
        QCOMPARE(gDrillCount, int16_t(1));
    };
    // New: the button itself, left of its menu arrow.
    QWidget* newButton = w.form.Toolbar1->widgetForAction(w.form.ToolbarButton(1));
    const auto clickNew = [&] {
        ClearDialogsShown();
        Click(w.form, newButton->mapTo(&w.form, QPoint(newButton->width() / 3, newButton->height() / 2)));
    };
    const auto newAsksNothing = [&] {
        clickNew();
        QVERIFY2(!Asked(UnsavedWorkAreaQuestion(int16_t(language))), qPrintable(MessagesShown().join(" | ")));
        QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 1);
    };

    // Saved, nothing is left unsaved: New asks nothing and starts a drill of one sequence.
    twoSequences();
    save();
    newAsksNothing();

    // A cone put on sequence 2 after the save is a change New asks about; Cancel keeps the drill.
    twoSequences();
    save();
    Click(w.form, next);
    QCOMPARE(int(gCurrentSequence), 2);
    PictureBox* rink = w.form.SheetRinkBox();
    Click(w.form, w.Centre(w.Ctl("Object(4)")));
    w.ClickRink(QPoint(rink->width() / 5, rink->height() / 2 + 30));
    w.ClickRink(QPoint(rink->width() / 2, rink->height() - 20), Qt::RightButton);
    ScriptAnswer(vbCancel);
    clickNew();
    QVERIFY(Asked(UnsavedWorkAreaQuestion(int16_t(language))));
    QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 2);
    // Saved again, New asks nothing.
    save();
    newAsksNothing();
}

void CoachWindowTest::captionsLieInsideTheirControls_data() { LanguageRows(); }

void CoachWindowTest::captionsLieInsideTheirControls() {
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

void CoachWindowTest::laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart_data() { LanguageRows(); }

// Sequence 2 loaded with an empty drill template shows the drill's two
// categories side by side and the title under them, each box clear of the
// label that follows, on the sheet and in the fields the page prints.
void CoachWindowTest::laterSequenceOnAnEmptyTemplateKeepsItsFieldsApart() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                  {3, QString("Deux temps")}}) {
        Click(w.form, w.Centre(w.Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
        Type(text);
    }
    auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
    Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine)));
    PickDefaultTemplateWhenAsked(language);
    Click(w.form, w.Centre(w.Ctl("LoadTemplInSeq")));
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(int(gCurrentSlot), kWorkArea + 1);
    const auto right = [&](const QString& name) { return w.Ctl(name)->geometry().right(); };
    const auto left = [&](const QString& name) { return w.Ctl(name)->geometry().left(); };
    QCOMPARE(w.Ctl("tbText(1)")->property("text").toString(), QString("Attaque"));
    QVERIFY2(right("lbText(1)") < left("tbText(1)"), "category #1: label over its box");
    QVERIFY2(right("tbText(1)") < left("lbText(2)"),
             qPrintable(QString("the category #1 box runs to %1, the category #2 label starts at %2")
                            .arg(right("tbText(1)")).arg(left("lbText(2)"))));
    QVERIFY2(right("lbText(2)") < left("tbText(2)"), "category #2: label over its box");
    QVERIFY(right("tbText(2)") < w.form.DrillBox->width());
    const auto& fields = gFieldInts[kWorkArea + 1];
    QVERIFY(fields[kRowCategory1][kBoxLeft] + fields[kRowCategory1][kBoxWidth] < fields[kRowCategory2][kLabelLeft]);
    QVERIFY(fields[kRowCategory2][kBoxLeft] + fields[kRowCategory2][kBoxWidth] <= 792);  // the sheet's width
    Shoot(w.form, "later_sequence_" + QString(language == 1 ? "fr" : "en"));
}

void CoachWindowTest::emptySequenceKeepsItsPlaceholder_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("French, the blank sheet") << 1 << QString("DrillBox");
    QTest::newRow("English, the blank sheet") << 2 << QString("DrillBox");
    QTest::newRow("English, a line of the palette") << 2 << QString("LineSelect(1)");
    QTest::newRow("French, a player of the palette") << 1 << QString("Object(4)");
}

// The empty sequence 2 of a drill shows its placeholder and two load buttons;
// a click on the blank sheet or on a tool of the palette leaves them so,
// rather than showing a rink whose drawing the drill would never keep, and
// the button still loads a template into it.
void CoachWindowTest::emptySequenceKeepsItsPlaceholder() {
    QFETCH(int, language);
    QFETCH(QString, clicked);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
    Click(w.form, InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine)));
    QCOMPARE(int(gCurrentSequence), 2);
    PictureBox* rink = w.form.SheetRinkBox();
    QWidget* loadDrill = w.Ctl("LoadDrillInSeq");
    QWidget* loadTemplate = w.Ctl("LoadTemplInSeq");
    const QStringList placeholder = w.form.DrillBoxTexts();
    QVERIFY(!placeholder.isEmpty());
    QVERIFY(!rink->isVisible() && loadDrill->isVisible() && loadTemplate->isVisible());

    if (clicked == "DrillBox") {
        // Above the placeholder's lines, where nothing but the sheet lies.
        const QPoint blank = w.form.DrillBox->mapTo(&w.form, QPoint(w.form.DrillBox->width() / 4, 40));
        QCOMPARE(WidgetAt(w.form, blank), static_cast<QWidget*>(w.form.DrillBox));
        Click(w.form, blank);
    } else {
        ClickAt(w.Ctl(clicked));
    }
    QCoreApplication::processEvents();
    QVERIFY2(!rink->isVisible(), "the empty sequence shows a rink");
    QVERIFY(loadDrill->isVisible() && loadTemplate->isVisible());
    QCOMPARE(w.form.DrillBoxTexts(), placeholder);
    QVERIFY(w.form.DrillSequenceBox->text().endsWith("<b>2 / 1</b>"));

    PickDefaultTemplateWhenAsked(language);
    Click(w.form, w.Centre(loadTemplate));
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 2);
    QVERIFY(rink->isVisible());
    ExpectRinkAsStored(w.form);
}

QTEST_MAIN(CoachWindowTest)
#include "test_coach_window.moc"
