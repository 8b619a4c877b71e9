// The controls the work-area layout names, in the real window: every row of
// the layout's tables finds its control and puts it where the row says, and
// the separator between the mode area and the palette is drawn.
#include "edit_state_names.h"
#include "main_form_fixture.h"
#include "workarea/control_positions.h"
#include "workarea/work_area_procedures.h"

#include <QFrame>
#include <QtTest>

using namespace pf;
using namespace pf::test;
using enum pf::LayoutControl;

namespace {

QString RowName(LayoutControl control, int16_t index) {
    const QString name = QString::fromLatin1(LayoutControlName(control));
    return index < 0 ? name : QString("%1(%2)").arg(name).arg(index);
}

// Every control the layout's tables and the window's set-up name.
QList<std::pair<LayoutControl, int16_t>> NamedControls() {
    QList<std::pair<LayoutControl, int16_t>> named;
    for (const ControlPlace& p : FixedControlPlaces()) named.append({p.control, p.index});
    for (const LinePlace& l : FixedLinePlaces()) named.append({l.control, l.index});
    for (const TogglePartner& t : TogglePartners()) named.append({t.toggle, int16_t(-1)});
    for (LayoutControl control : ButtonBoxColoured()) named.append({control, int16_t(-1)});
    for (LayoutControl control : {LeftArrow, RightArrow, DrillSequenceUpDown}) named.append({control, int16_t(-1)});
    return named;
}

// The window as the start-up's set-up leaves it.
void SetUp(FormFixture& f) {
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    SetUpProperVersion();
    QCoreApplication::processEvents();
}

}  // namespace

class LayoutControlsTest : public QObject {
    Q_OBJECT
private slots:
    void everyNamedControlIsTheWindows();
    void rowsPlaceTheirControls();
    void separatorDrawnBetweenModeAreaAndPalette_data();
    void separatorDrawnBetweenModeAreaAndPalette();
};

// A layout row naming a control the window lacks, or the window giving it
// another name, is found here rather than lost at run time.
void LayoutControlsTest::everyNamedControlIsTheWindows() {
    FormFixture f;
    for (const auto& [control, index] : NamedControls()) {
        QWidget* w = f.form->LayoutWidget(control, index);
        QVERIFY2(w, qPrintable(RowName(control, index) + " is not a control of the window"));
        QCOMPARE(w->objectName(), RowName(control, index));
    }
}

// Each fixed place, line and toggle as the window shows it after its set-up.
void LayoutControlsTest::rowsPlaceTheirControls() {
    FormFixture f;
    SetUp(f);
    MainForm& form = *f.form;
    const int twips = form.TwipsPerPixel().width();
    for (const ControlPlace& p : FixedControlPlaces()) {
        const QWidget* w = form.LayoutWidget(p.control, p.index);
        const int unit = p.control == ModLabel ? twips : 1;
        const QString name = RowName(p.control, p.index);
        const QString at = QString("%1 at %2,%3 %4 x %5").arg(name).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        QVERIFY2(w->pos() == QPoint(p.left / unit, p.top / unit), qPrintable(at));
        if (p.width != -1) QVERIFY2(w->width() == p.width / unit, qPrintable(at));
        if (p.height != -1) QVERIFY2(w->height() == p.height / unit, qPrintable(at));
    }
    for (const LinePlace& l : FixedLinePlaces()) {
        const QWidget* line = form.LayoutWidget(l.control, l.index);
        const QRect shown = QRect(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)).normalized() & line->parentWidget()->rect();
        QVERIFY2(line->geometry().topLeft() == shown.topLeft(), qPrintable(RowName(l.control, l.index)));
        QVERIFY2(std::max(line->width(), line->height()) == std::max(shown.width(), shown.height()),
                 qPrintable(RowName(l.control, l.index)));
    }
    for (const TogglePartner& t : TogglePartners()) {
        const QWidget* toggle = form.LayoutWidget(t.toggle, -1);
        QCOMPARE(toggle->pos(), QPoint(t.partner.left - toggle->width() - 1, t.partner.top));
    }
}

void LayoutControlsTest::separatorDrawnBetweenModeAreaAndPalette_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<EditState>("mode");
    QTest::newRow("French, drill editing") << 1 << c_ModeIdle;
    QTest::newRow("English, drill editing") << 2 << c_ModeIdle;
    QTest::newRow("French, practice") << 1 << c_ModePractice;
    QTest::newRow("English, practice") << 2 << c_ModePractice;
}

// A one-pixel line at x 270 of the button panel, from its top to its bottom,
// with the panel's own background on either side of it.
void LayoutControlsTest::separatorDrawnBetweenModeAreaAndPalette() {
    QFETCH(int, language);
    QFETCH(EditState, mode);
    FormFixture f{int16_t(language)};
    SetUp(f);
    f.Request(mode);
    QCoreApplication::processEvents();
    QFrame* panel = f.form->ButtonBox;
    QVERIFY(panel->isVisible());
    const QImage shown = panel->grab().toImage();
    const QRgb back = panel->palette().color(QPalette::Window).rgb();
    const QRgb ink = panel->palette().color(QPalette::WindowText).rgb();
    for (int y = 1; y < panel->height() - 1; ++y) {
        QVERIFY2(shown.pixel(270, y) == ink, qPrintable(QString("no line at 270, %1").arg(y)));
        QVERIFY2(shown.pixel(269, y) == back && shown.pixel(271, y) == back,
                 qPrintable(QString("the line is wider than a pixel at %1").arg(y)));
    }
}

QTEST_MAIN(LayoutControlsTest)
#include "test_layout_controls.moc"
