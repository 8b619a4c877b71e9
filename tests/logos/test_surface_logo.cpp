// The logo on the playing surface as a coach sees it: a picture file loaded
// in the logo manager and applied to the surface shows on the rink where the
// drill stores it, in the print preview and on the page picture, and again
// after the drill is saved into its bank and opened from it; in the move mode
// a drag of the mouse moves it.
#include "editor/editor_window_fixture.h"
#include "logo_fixture.h"
#include "tutorial_user.h"
#include "banks/drill_save_conf.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "drills/sheet_record.h"
#include "logos/logo_control.h"
#include "logos/logo_control_window.h"
#include "model/number_text.h"
#include "platform/picture_files.h"
#include "print/page_pictures.h"
#include "print/print_state.h"
#include "print/print_window.h"
#include "render/line_state.h"

#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

constexpr QRgb kLogoGreen = 0xFF14A028;  // a colour found nowhere else on a rink

QWidget* ClickAt(const QPoint& global) {
    QWidget* target = QApplication::widgetAt(global);
    if (target) QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
    QCoreApplication::processEvents();
    return target;
}

QWidget* Click(const QWidget* w) { return ClickAt(w->mapToGlobal(w->rect().center())); }

void ClickTool(LogoControl& m, int button) {
    QWidget* w = m.Toolbar1->widgetForAction(m.ToolButton[size_t(button)]);
    QVERIFY(w && w->isVisible() && w->isEnabled());
    Click(w);
}

bool IsLogoGreen(QRgb c) {
    return std::abs(qRed(c) - qRed(kLogoGreen)) < 40 && std::abs(qGreen(c) - qGreen(kLogoGreen)) < 40 &&
           std::abs(qBlue(c) - qBlue(kLogoGreen)) < 40;
}

// The pixels of the logo's colour inside a part of a picture.
int GreenIn(const QImage& picture, const QRect& part) {
    int n = 0;
    const QRect seen = part & picture.rect();
    for (int y = seen.top(); y <= seen.bottom(); ++y)
        for (int x = seen.left(); x <= seen.right(); ++x) n += IsLogoGreen(picture.pixel(x, y));
    return n;
}

// Where the logo's colour lies in a picture.
QRect GreenBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (IsLogoGreen(picture.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The rectangle of the logo's green, in rink units, where the drill keeps the logo.
QRectF StoredGreenPlace(const QRect& greenInLogo) {
    return QRectF(greenInLogo).translated(ReadNumber(gRinkInfo[test::kEditSlot][kInfoLogoX]),
                                          ReadNumber(gRinkInfo[test::kEditSlot][kInfoLogoY]));
}

// The green found where it was expected: each edge within a pixel and a half.
void ExpectGreenAt(const QImage& picture, const QRectF& expected, const char* where) {
    const QRectF found = GreenBounds(picture);
    const QString text = QString("%1: the logo's green at %2,%3 %4x%5, expected at %6,%7 %8x%9")
                             .arg(where).arg(found.x()).arg(found.y()).arg(found.width()).arg(found.height())
                             .arg(expected.x(), 0, 'f', 1).arg(expected.y(), 0, 'f', 1)
                             .arg(expected.width(), 0, 'f', 1).arg(expected.height(), 0, 'f', 1);
    const bool near = std::abs(found.left() - expected.left()) <= 1.5 && std::abs(found.top() - expected.top()) <= 1.5 &&
                      std::abs(found.right() - expected.right()) <= 1.5 &&
                      std::abs(found.bottom() - expected.bottom()) <= 1.5;
    QVERIFY2(!found.isEmpty() && near, qPrintable(text));
}

struct LogoOnTheRink {
    test::EditorWindow w;
    QTemporaryDir dir;
    QString path;
    QImage logo;
    QRect green;  // the part of the logo that is green

    LogoOnTheRink(int16_t language, const QImage& picture) : w(language), logo(picture) {
        // A picture with clear pixels comes as a PNG, which keeps them.
        path = dir.path() + (logo.hasAlphaChannel() ? "/crest.png" : "/crest.bmp");
        WritePictureFile(path, logo);
        gLastUsedLogoDir = dir.path();
        green = GreenBounds(logo);
    }
    LogoControl& Open() {
        Click(w.f.form->Ctl("RinkLogoBut(0)"));
        LogoControl* m = LoadedLogoControl();
        if (m && !QTest::qWaitForWindowExposed(m)) qWarning("logo manager not exposed");
        return *m;
    }
    // Loaded from its file, applied to the surface, free.
    void Apply(LogoControl& m) {
        ScriptAnswer(path);
        ClickTool(m, 1);
        ClickTool(m, 2);
        Click(m.SaveRinkFree);
    }

    // The logo's green on the rink at its stored place, nothing of it elsewhere;
    // where the logo is white the rink shows.
    void ExpectOnTheRink(const QImage& bare) {
        const QImage rink = w.Picture();
        const QRectF place = StoredGreenPlace(green);
        ExpectGreenAt(rink, place, "rink");
        QCOMPARE(GreenIn(rink, place.toRect()), GreenIn(logo, green));
        if (green != logo.rect()) {
            const QPoint corner = StoredGreenPlace(logo.rect()).topLeft().toPoint() + QPoint(1, 1);
            QCOMPARE(rink.pixel(corner), bare.pixel(corner));
        }
    }
    // On the page the print window previews: the rink's origin on the printed
    // area, that area's corner at the margins.
    void ExpectInThePreview() {
        QImage preview;
        QRectF expected;
        ScriptWindow([&](QDialog& window) {
            auto& print = static_cast<PrintOptions&>(window);
            preview = print.PreviewBox->Picture();
            const PrintOptionsState& o = PrintRun().gPrintOptions;
            const double k = double(print.PreviewBox->height()) / PrintRun().gPrintPageHeight;  // pixels a twip
            const QRectF place = StoredGreenPlace(green);
            expected = QRectF((o.MarginLeft * kTwipsPerInch + gPrint.OriginX + place.x() * gPrint.ScaleX) * k,
                              (o.MarginTop * kTwipsPerInch + gPrint.OriginY + place.y() * gPrint.ScaleY) * k,
                              place.width() * gPrint.ScaleX * k, place.height() * gPrint.ScaleY * k);
        });
        Click(test::ToolbarWidget(w.Form(), 12));
        QCOMPARE(PendingScriptWindows(), 0);
        ExpectGreenAt(preview, expected, "preview");
    }
    // The playing surface's page picture, at its own pixels a rink unit.
    void ExpectOnThePagePicture() {
        const QImage page = ComposePagePicture(PictureKind::Rink, test::kEditSlot);
        QVERIFY(!page.isNull());
        const double unit = page.width() / ReadNumber(gRinkInfo[test::kEditSlot][kInfoBoxWidth]);
        const QRectF place = StoredGreenPlace(green);
        ExpectGreenAt(page, QRectF(place.topLeft() * unit, place.size() * unit), "page picture");
    }
    void ExpectShownEverywhere(const QImage& bare) {
        ExpectOnTheRink(bare);
        if (QTest::currentTestFailed()) return;
        ExpectInThePreview();
        if (QTest::currentTestFailed()) return;
        ExpectOnThePagePicture();
    }

    // Saved into the bank, a new drill, and the drill opened again from the
    // full list.
    void SaveAndReopen() {
        test::PrepareOneCategoryBank();
        for (auto [row, text] : {std::pair{1, "Attaque"}, std::pair{2, "Sortie de zone"}, std::pair{3, "Logo"}}) {
            gFieldStrs[test::kEditSlot][row][kFieldText] = text;
            TheSheetRecord().tbText[row].text = text;
        }
        ScriptWindow([](QDialog& window) { Click(static_cast<DrillSaveConfForm&>(window).Command1); });
        Click(test::ToolbarWidget(w.Form(), 4));
        QCOMPARE(gDrillCount, int16_t(1));
        Click(test::ToolbarWidget(w.Form(), 1));
        QCOMPARE(GreenIn(w.Picture(), w.Picture().rect()), 0);
        Click(test::ToolbarWidget(w.Form(), 2));
        auto* list = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAll));
        QVERIFY(list && QTest::qWaitForWindowExposed(list));
        QCOMPARE(list->ListAll->count(), 1);
        QTest::mouseClick(list->ListAll->viewport(), Qt::LeftButton, {},
                          list->ListAll->visualItemRect(list->ListAll->item(0)).center());
        Click(list->Ouvrir);
        QCOMPARE(gFieldStrs[test::kEditSlot][3][kFieldText], QString("Logo"));
        if (LoadedDrillOpenWindow(kOuvrirListAll)) LoadedDrillOpenWindow(kOuvrirListAll)->close();
    }
};

QImage OneColour(int w, int h) {
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(kLogoGreen);
    return p;
}

QImage GreenOnWhite(int w, int h) {
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(Qt::white);
    QPainter(&p).fillRect(QRect(w / 4, h / 4, w / 2, h / 2), QColor::fromRgb(kLogoGreen));
    return p;
}

// Green in the middle, clear all round: the corners of a PNG crest.
QImage GreenOnClear(int w, int h) {
    QImage p(w, h, QImage::Format_ARGB32);
    p.fill(Qt::transparent);
    QPainter(&p).fillRect(QRect(w / 4, h / 4, w / 2, h / 2), QColor::fromRgb(kLogoGreen));
    return p;
}

}  // namespace

class TestSurfaceLogo : public QObject {
    Q_OBJECT
private slots:
    void init() { test::MemorySecretStore::Off(); }

    // Applied, the logo shows on the rink, in the preview and on the page
    // picture; saved and opened again from the bank, it shows there again.
    void logoShowsWhereTheDrillKeepsIt_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QImage>("logo");
        QTest::newRow("one colour, 40 x 20, English") << 2 << OneColour(40, 20);
        QTest::newRow("on white, 60 x 30, French") << 1 << GreenOnWhite(60, 30);
        QTest::newRow("clear all round, PNG, 60 x 30, English") << 2 << GreenOnClear(60, 30);
    }
    void logoShowsWhereTheDrillKeepsIt() {
        QFETCH(int, language);
        QFETCH(QImage, logo);
        LogoOnTheRink r(int16_t(language), logo);
        const QImage bare = r.w.Picture();
        LogoControl& m = r.Open();
        r.Apply(m);
        m.close();
        QCOMPARE(gRinkInfo[test::kEditSlot][kInfoLogoState], QString("1"));
        r.ExpectShownEverywhere(bare);
        if (QTest::currentTestFailed()) return;
        r.SaveAndReopen();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ReadNumber(gRinkInfo[test::kEditSlot][kInfoLogoState]), 1.0);
        r.ExpectShownEverywhere(bare);
    }

    // A highlight zone drawn across a PNG crest's clear corner: there the zone
    // shows the rink as it does beside the logo, with no strip of another colour.
    void zoneOverAClearCornerShowsTheRink() {
        LogoOnTheRink r(1, GreenOnClear(60, 30));
        const QImage ice = r.w.Picture();
        LogoControl& m = r.Open();
        r.Apply(m);
        m.close();
        const QPoint corner = StoredGreenPlace(r.logo.rect()).topLeft().toPoint() + QPoint(2, 2);
        const QPoint beside = corner - QPoint(6, 0);
        QCOMPARE(ice.pixel(corner), ice.pixel(beside));  // plain ice at both places
        const QImage bare = r.w.Picture();
        // The yellow zone tool, from left of the logo to its middle, as wide as the logo.
        r.w.Button("ColorPick(2)");
        r.w.Button("LineSelect(22)");
        const float y = float(corner.y() + 8);
        r.w.Click(float(beside.x() - 30), y);
        r.w.Move(float(corner.x() + 20), y);
        r.w.Click(float(corner.x() + 20), y);
        r.w.Move(float(corner.x() + 20), y + 14);
        r.w.Click(float(corner.x() + 20), y + 14);
        r.w.Key(Qt::Key_Escape);
        const QImage zoned = r.w.Picture();
        QVERIFY2(zoned.pixel(beside) != bare.pixel(beside), "no zone drawn beside the logo");
        QVERIFY2(zoned.pixel(corner) != bare.pixel(corner), "no zone drawn over the corner");
        QCOMPARE(QColor(zoned.pixel(corner)).name(), QColor(zoned.pixel(beside)).name());
    }

    // In the move mode a press on the logo and a drag take it along; the
    // release leaves it at its new place, where the rink shows it.
    void dragMovesTheLogo() {
        LogoOnTheRink r(2, OneColour(40, 20));
        LogoControl& m = r.Open();
        r.Apply(m);
        ClickTool(m, 6);
        QCOMPARE(m.PanelShown(), SidePanel::Move);
        const QRectF before = StoredGreenPlace(r.green);
        const QPointF grip = before.center();
        r.w.Press(float(grip.x()), float(grip.y()));
        for (int step = 1; step <= 5; ++step) r.w.Move(float(grip.x() + 6 * step), float(grip.y() + 4 * step));
        r.w.Release(float(grip.x() + 30), float(grip.y() + 20));
        QCOMPARE(ReadNumber(gRinkInfo[test::kEditSlot][kInfoLogoX]), before.x() + 30);
        QCOMPARE(ReadNumber(gRinkInfo[test::kEditSlot][kInfoLogoY]), before.y() + 20);
        const QImage rink = r.w.Picture();
        ExpectGreenAt(rink, before.translated(30, 20), "rink after the drag");
        QCOMPARE(GreenIn(rink, QRect(int(before.x()), int(before.y()), 30, 20)), 0);  // the place it left
        QVERIFY(gSlotModified[test::kEditSlot] != 0);
        m.close();
    }
};

QTEST_MAIN(TestSurfaceLogo)
#include "test_surface_logo.moc"
