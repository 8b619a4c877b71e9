// The main window's life cycle: its designed size and layout, the minimum
// size, the sheet positions, activation, the close sequence and the
// standard-size command. With PUCKFORGE_SCREENSHOT_DIR set it also saves a
// picture of the window in each language.
#include "platform/folders.h"
#include "main_form_fixture.h"
#include "user_input.h"
#include "model/preference_store.h"
#include "model/number_text.h"
#include "workarea/work_area_procedures.h"
#include "render/goal_pictures.h"
#include "workarea/rink_services.h"
#include "platform/rich_text.h"
#include "platform/picture_box.h"

#include <QFile>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace pf;
using namespace pf::test;

class MainFormWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtDesignedSizeWithControlsPlaced_data();
    void opensAtDesignedSizeWithControlsPlaced();
    void minimumSizeInTwips();
    void sheetPositionMovesOrigin_data();
    void sheetPositionMovesOrigin();
    void resizeIgnoredWhileRestoringOrMinimised();
    void activationRestoresDisplayedSlotByMode_data();
    void activationRestoresDisplayedSlotByMode();
    void closeWithUnsavedWorkCancelKeepsWindowOpen();
    void closeConfirmedSavesPrefsAndEmptiesOwnScratch();
    void closeSavesLogoManagerSettingsEvenWhenCancelled();
    void standardSizeCommand();
    void englishButtonPictures();
    void toolbarPicturesAtFullSizeInOneRow_data();
    void toolbarPicturesAtFullSizeInOneRow();
    void practiceControlsNeitherOverlapNorCutTheirCaptions_data();
    void practiceControlsNeitherOverlapNorCutTheirCaptions();
    void panelsHoldTheirControls_data();
    void panelsHoldTheirControls();
    void tallWindowGivesTheSheetItsHeight_data();
    void tallWindowGivesTheSheetItsHeight();
    void wheelScrollsTheSheetAsItsBarDoes_data();
    void wheelScrollsTheSheetAsItsBarDoes();
    void maximizedWindowUsesTheScreen_data();
    void maximizedWindowUsesTheScreen();
};

namespace {
// The window width the preferences hold, 0 when none was written.
int StoredWidth() {
    QString width;
    GetOnePrefStr("WindowWidth", width, "0");
    return int(ReadNumber(width));
}

// The shown window with the language's default drill template in work area 1,
// or a new practice in practice mode, as a coach finds it.
void ShowSheet(test::FormFixture& f, int16_t language, bool practice) {
    WriteMissingGoalPictures(f.stores.home());
    test::PrepareOneCategoryBank();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->Form_Activate();
    f.Request(c_ModeIdle);
    OpenDrillTempl(31, language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft",
                   TemplateUse::NewSheet, false);
    ApplyRinkDefaults(31, true);
    if (practice) {
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        f.Request(c_ModePractice);
        NewPracticeSheet(language == 1 ? "Patron Seance #1_Couleur.pft" : "Pract Templ #1_Color.pft");
    }
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCoreApplication::processEvents();
}

void SheetRows() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("practice");
    QTest::newRow("French, drill") << 1 << false;
    QTest::newRow("English, drill") << 2 << false;
    QTest::newRow("French, practice") << 1 << true;
    QTest::newRow("English, practice") << 2 << true;
}

bool OnSheet(const MainForm& form, QWidget* under) {
    return under == form.DrillBox || form.DrillBox->isAncestorOf(under);
}

}  // namespace

void MainFormWindowTest::opensAtDesignedSizeWithControlsPlaced_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("modeCaption");
    QTest::newRow("French") << 1 << QString("Mode Édition d'exercices");
    QTest::newRow("English") << 2 << QString("Drill Editing Mode");
}

void MainFormWindowTest::opensAtDesignedSizeWithControlsPlaced() {
    QFETCH(int, language);
    QFETCH(QString, modeCaption);
    test::FormFixture f{int16_t(language)};
    UpdateDBCombo();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.Request(c_ModeIdle);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    f.form->Form_Resize();
    QCOMPARE(f.form->size(), QSize(800, 557));
    // Sheet and palette at their places, in the window's pixel coordinates.
    QCOMPARE(f.form->DrillBox->geometry(), QRect(0, 0, 792, 340));
    QCOMPARE(f.form->ButtonBox->geometry(), QRect(0, 339, 792, 138));
    QCOMPARE(f.form->VScroll->geometry(), QRect(780, 0, 12, 340));
    QCOMPARE(f.form->Ctl("TopShade")->geometry(), QRect(-5, -8, 810, 40));
    QCOMPARE(f.form->Ctl("ModeLabel")->geometry(), QRect(35, 2, 200, 19));
    QCOMPARE(f.form->Ctl("RinkLogoBut(0)")->pos(), QPoint(220, 85));
    QCOMPARE(f.form->Ctl("ExportProBut")->geometry(), QRect(170, 85, 45, 46));
    QCOMPARE(static_cast<QLabel*>(f.form->Ctl("ModeLabel"))->text(), modeCaption);
    // The sheet starts just under the toolbar, and everything fits in the window.
    QCOMPARE(f.form->centralWidget()->y(), f.form->Toolbar1->geometry().bottom() + 1);
    QVERIFY(f.form->ButtonBox->mapTo(f.form.get(), QPoint(0, 138)).y() <= 557);
    QVERIFY(!f.form->DrillBox->isHidden());
    QVERIFY(!f.form->ButtonBox->isHidden());
    QVERIFY(f.form->ButtonBox2->isHidden());
    QCOMPARE(f.form->DatabaseName->currentText(), QString("Banque 1"));
    QCOMPARE(f.form->EnBanque->text(), QString("3"));
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QTest::qWait(100);
        f.form->grab().save(QString::fromLocal8Bit(dir) + (language == 2 ? "/main_en.png" : "/main_fr.png"));
        const QString suffix = language == 2 ? "_en.png" : "_fr.png";
        gCurKind = 11;
        f.Request(c_ModeObjectArmed);
        f.form->grab().save(QString::fromLocal8Bit(dir) + "/text" + suffix);
        gCurKind = 1;
        gLines[31][1][1] = 1;
        gSelectedNo = 1;
        f.Request(c_ModeLineSelected);
        f.Request(c_ModeModify);
        f.form->grab().save(QString::fromLocal8Bit(dir) + "/modify" + suffix);
        f.Request(c_ModeIdle);
        f.Request(c_ModeImport);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::KeptCovered, RinkSurface::Rebuilt);
        ShowDrillBox();
        f.form->grab().save(QString::fromLocal8Bit(dir) + "/import" + suffix);
        f.Request(c_ModePractice);
        NewPracticeSheet("");
        f.form->grab().save(QString::fromLocal8Bit(dir) + "/practice" + suffix);
    }
}

void MainFormWindowTest::minimumSizeInTwips() {
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->resize(400, 100);  // 6000 by 1500 twips
    QCOMPARE(f.form->width(), 443);   // 6645 twips
    QCOMPARE(f.form->height(), 120);  // 1800 twips
}

void MainFormWindowTest::sheetPositionMovesOrigin_data() {
    QTest::addColumn<int>("fullView");
    QTest::addColumn<int>("left");
    QTest::newRow("centre") << 2 << -204;
    QTest::newRow("left") << 3 << 0;
    QTest::newRow("right") << 4 << -408;
}

void MainFormWindowTest::sheetPositionMovesOrigin() {
    QFETCH(int, fullView);
    QFETCH(int, left);
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    gUserPrefs.FullView = int16_t(fullView);
    // An outer width of 1208 pixels, borders included.
    const int borders = f.form->frameGeometry().width() - f.form->width();
    f.form->resize(1208 - borders, 700);
    f.form->Form_Resize();
    QCOMPARE(f.form->ScaleLeft(), left);
    // The sheet box starts that many pixels right of the client area's left edge.
    QCOMPARE(f.form->DrillBox->mapTo(f.form->centralWidget(), QPoint(0, 0)).x(), -left);
    // Another stored value leaves the origin where it was.
    gUserPrefs.FullView = 7;
    f.form->resize(1000, 700);
    f.form->Form_Resize();
    QCOMPARE(f.form->ScaleLeft(), left);
    QVERIFY(f.form->Scale() > 0);
}

void MainFormWindowTest::resizeIgnoredWhileRestoringOrMinimised() {
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    gUserPrefs.FullView = 3;
    f.form->Form_Resize();
    QCOMPARE(f.form->ScaleLeft(), 0);
    gRestoringWindow = true;
    gUserPrefs.FullView = 4;
    f.form->resize(1000, 600);
    f.form->Form_Resize();
    QCOMPARE(f.form->ScaleLeft(), 0);
    gRestoringWindow = false;
    f.form->SetActive(true);
    const int16_t shownBefore = RedisplayCount();
    f.form->Form_Resize();
    QCOMPARE(f.form->ScaleLeft(), -(f.form->frameGeometry().width() - 800));
    QCOMPARE(int(RedisplayCount()), shownBefore + 1);  // the sheet laid out again
    // Not active: laid out, not redrawn; in import review the cover stays.
    f.form->SetActive(false);
    const int16_t shownWhileActive = RedisplayCount();
    f.form->Form_Resize();
    QCOMPARE(int(RedisplayCount()), int(shownWhileActive));
    f.form->SetActive(true);
    gEditState = c_ModeImport;
    f.form->Form_Resize();
    QCOMPARE(int(RedisplayCount()), shownWhileActive + 1);
}

void MainFormWindowTest::activationRestoresDisplayedSlotByMode_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("slot");
    QTest::newRow("practice") << 11 << 5;
    QTest::newRow("import") << 13 << 85;
    QTest::newRow("drill editing") << 1 << 40;
    QTest::newRow("drawing") << 9 << 77;
}

void MainFormWindowTest::activationRestoresDisplayedSlotByMode() {
    QFETCH(int, state);
    QFETCH(int, slot);
    test::FormFixture f;
    gEditState = EditState(state);
    gCurrentSection = 5;
    gImportSlot = 85;
    gWorkAreaSlot = 40;
    gCurrentSlot = 77;
    gMainBank = 1;
    gCurrentBank = 2;
    f.form->Form_Activate();
    QCOMPARE(int(gCurrentSlot), slot);
    QCOMPARE(int(gCurrentBank), 1);
    QVERIFY(f.form->Active());
    QVERIFY(gDescTrackChanges);
    f.form->Form_Deactivate();
    QVERIFY(!f.form->Active());
}

void MainFormWindowTest::closeWithUnsavedWorkCancelKeepsWindowOpen() {
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    gSlotModified[33] = 1;
    ScriptAnswer(vbCancel);
    QVERIFY(!f.form->close());
    QVERIFY(f.form->isVisible());
    QVERIFY(!f.ended);
    QCOMPARE(DialogsShown().size(), 1);
    QVERIFY(DialogsShown()[0].style & vbOKCancel);
    QCOMPARE(StoredWidth(), 0);  // no preference written
    // An unsaved practice is asked about first; Cancel there keeps the window too.
    gSlotModified[33] = 0;
    gPracticeChanged = 1;
    ClearDialogsShown();
    ScriptAnswer(vbCancel);
    QVERIFY(!f.form->close());
    QVERIFY(MessagesShown().value(0).contains(Tr("séance", "practice")));
    QVERIFY(!f.ended);
}

void MainFormWindowTest::closeConfirmedSavesPrefsAndEmptiesOwnScratch() {
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    const QString scratch = ScratchFolder();
    QDir().mkpath(scratch + "/PFDBEx");
    // Files of another running copy, or left in the program folder, are not ours.
    const QString shared = f.stores.home() + "/temp";
    QDir().mkpath(shared);
    for (const QString& path : {scratch + "/Ar31Dr.tth", scratch + "/PFDBEx/Dr1.tth", shared + "/a.tmp"}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    gSlotModified[31] = 1;
    ScriptAnswer(vbOK);
    QVERIFY(f.form->close());
    QVERIFY(f.ended);
    QVERIFY(StoredWidth() > 0);  // the preferences were written
    QVERIFY(!QFile::exists(scratch + "/Ar31Dr.tth"));
    QVERIFY(!QDir(scratch + "/PFDBEx").exists());
    QVERIFY(QFile::exists(shared + "/a.tmp"));
}

void MainFormWindowTest::closeSavesLogoManagerSettingsEvenWhenCancelled() {
    test::FormFixture f;
    ShowLogoControl();
    QVERIFY(gLogoControlOpen);
    QVERIFY(!QFile::exists(ProgramFolder() + "/lastLogo.bmp"));
    gPracticeChanged = 1;
    ScriptAnswer(vbCancel);
    int16_t cancel = 0;
    f.form->Form_QueryUnload(cancel, 0);
    QCOMPARE(int(cancel), 1);
    QVERIFY(QFile::exists(ProgramFolder() + "/lastLogo.bmp"));
    QVERIFY(test::StoredPref("LogoMngrLeft") != "<missing>");
    UnloadLogoControl();
}

void MainFormWindowTest::standardSizeCommand() {
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->resize(1000, 700);
    gZoomedIn = 1;
    const int16_t shownBefore = RedisplayCount();
    f.form->mnuSize800_Click();
    QCOMPARE(f.form->size(), QSize(800, 557));
    QCOMPARE(int(gZoomedIn), 0);  // zoomed out
    QVERIFY(RedisplayCount() > shownBefore);
    // Refused by a busy program (the tutorial gate), it does nothing.
    f.form->resize(1000, 700);
    gBusy = true;
    f.form->mnuSize800_Click();
    gBusy = false;
    QCOMPARE(f.form->size(), QSize(1000, 700));
}

// The English window takes a button's picture from the templates' picture
// folder when the file is there, and draws an English face otherwise.
void MainFormWindowTest::englishButtonPictures() {
    QImage french, drawnEnglish, frenchErase;
    auto face = [](test::FormFixture& f, const char* name) {
        return static_cast<QToolButton*>(f.form->Ctl(name))->icon().pixmap(34, 32).toImage();
    };
    {
        test::FormFixture f{1};
        french = static_cast<QToolButton*>(f.form->Ctl("PractLoad"))->icon().pixmap(78, 38).toImage();
        frenchErase = face(f, "EraseRinkBut");
    }
    test::ScratchStores stores;
    const QString bmp = stores.home() + "/Templates/bmp";
    QDir().mkpath(bmp);
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(bmp + "/impstop_en.bmp"));
    test::FormFixture f{2};
    gPaths.TemplatesBmpDir = bmp;
    gLanguage = 2;
    // The window was made before the folder was set: make one more in English.
    f.form.reset();
    f.form = std::make_unique<MainForm>();
    const QImage stop = static_cast<QToolButton*>(f.form->Ctl("ImpStop"))->icon().pixmap(20, 20).toImage();
    QCOMPARE(QColor(stop.pixel(10, 10)), QColor(Qt::red));
    drawnEnglish = static_cast<QToolButton*>(f.form->Ctl("PractLoad"))->icon().pixmap(78, 38).toImage();
    QVERIFY(!drawnEnglish.isNull());
    QVERIFY(drawnEnglish != french);
    // Faces without an English picture of their own are drawn in English.
    QVERIFY(face(f, "EraseRinkBut") != frenchErase);
}

namespace {

// The box around what differs from the picture's top left pixel (the button's
// background); for a picture of its own, what is not transparent.
QRect InkBox(const QImage& image, bool onBackground) {
    const QRgb back = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int distance = std::abs(qRed(p) - qRed(back)) + std::abs(qGreen(p) - qGreen(back)) +
                                 std::abs(qBlue(p) - qBlue(back));
            if (onBackground ? distance > 60 : qAlpha(p) > 0) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The window as a start leaves it, in the mode asked for.
void ShowSetUp(test::FormFixture& f, EditState mode) {
    f.form->show();
    SetUpProperVersion();
    f.Request(mode);
    QCoreApplication::processEvents();
}

}  // namespace

void MainFormWindowTest::toolbarPicturesAtFullSizeInOneRow_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// A button with a drop-down shows its picture as tall as the others, and the
// whole row still fits the window's designed width.
void MainFormWindowTest::toolbarPicturesAtFullSizeInOneRow() {
    QFETCH(int, language);
    test::FormFixture f{int16_t(language)};
    ShowSetUp(f, c_ModeIdle);
    QToolBar* bar = f.form->Toolbar1;
    int checked = 0;
    for (int n = 1; n <= 29; ++n) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(f.form->ToolbarButton(n)));
        if (!button || !button->isVisible() || button->icon().isNull()) continue;
        const QRect own = InkBox(button->icon().pixmap(bar->iconSize()).toImage(), false);
        const QRect shown = InkBox(button->grab().toImage(), true);
        QVERIFY2(shown.height() >= own.height(), qPrintable(QString("button %1").arg(n)));
        ++checked;
    }
    QVERIFY(checked >= 15);
    for (auto* extension : bar->findChildren<QToolButton*>("qt_toolbar_ext_button")) QVERIFY(!extension->isVisible());
    QWidget* last = bar->widgetForAction(f.form->ToolbarButton(29));
    QVERIFY(last->isVisible());
    QVERIFY(last->geometry().right() < bar->width());
}

void MainFormWindowTest::practiceControlsNeitherOverlapNorCutTheirCaptions_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// In practice mode every control of the panel has its own place, and every
// caption is shown whole in a readable size.
void MainFormWindowTest::practiceControlsNeitherOverlapNorCutTheirCaptions() {
    QFETCH(int, language);
    test::FormFixture f{int16_t(language)};
    ShowSetUp(f, c_ModePractice);
    QList<QWidget*> shown;
    for (QWidget* w : f.form->ButtonBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->objectName().isEmpty()) shown << w;
    for (const char* name : {"PractLoad", "PractSaveDrill", "PractRemove", "PrevSectLabel", "NextSectLabel", "HeadSectOn"})
        QVERIFY2(shown.contains(f.form->Ctl(name)), name);
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                     qPrintable(shown[i]->objectName() + " / " + shown[j]->objectName()));
    for (QWidget* w : shown) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w)) continue;
        QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
        QVERIFY2(w->font().pointSizeF() >= 7.5, qPrintable(w->objectName()));
    }
}

void MainFormWindowTest::panelsHoldTheirControls_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    const QList<std::pair<const char*, EditState>> modes = {
        {"drill editing", c_ModeIdle}, {"practice", c_ModePractice}, {"practice import", c_ModePractImport},
        {"drill import", c_ModeImport}, {"collection import", c_ModeCollectImport}};
    for (int language : {1, 2})
        for (const QSize size : {QSize(800, 557), QSize(1280, 800)})
            for (const auto& [name, mode] : modes)
                QTest::addRow("%s, %dx%d, %s", language == 1 ? "French" : "English", size.width(), size.height(), name)
                    << language << size << int(mode);
}

// In every mode the panel under the sheet shows each of its buttons whole,
// at the standard size and in a window of 1280 x 800.
void MainFormWindowTest::panelsHoldTheirControls() {
    QFETCH(int, language);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    test::FormFixture f{int16_t(language)};
    f.form->resize(size);
    ShowSetUp(f, EditState(mode));
    int shown = 0;
    for (QWidget* panel : {static_cast<QWidget*>(f.form->ButtonBox), static_cast<QWidget*>(f.form->ButtonBox2)}) {
        if (!panel->isVisible()) continue;
        const QRect inWindow(panel->mapTo(f.form.get(), QPoint(0, 0)), panel->size());
        QVERIFY2(f.form->rect().contains(inWindow), qPrintable(panel->objectName()));
        for (QWidget* w : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible() || w->objectName().isEmpty()) continue;
            ++shown;
            QVERIFY2(panel->rect().contains(w->geometry()),
                     qPrintable(QString("%1 at %2,%3 %4 x %5 runs out of %6")
                                    .arg(w->objectName()).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                    .arg(panel->objectName())));
        }
    }
    QVERIFY(shown > 3);
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        f.form->grab().save(QString::fromLocal8Bit(dir) + QString("/panel_%1_%2_%3.png")
                                                            .arg(mode).arg(size.width()).arg(language == 1 ? "fr" : "en"));
}

void MainFormWindowTest::tallWindowGivesTheSheetItsHeight_data() { SheetRows(); }

// A window taller than the standard size (a maximized one on a 1600 x 1200
// screen) shows that much more of the sheet; the palette stays under it, as
// far from the window's bottom, and the standard size keeps its layout.
void MainFormWindowTest::tallWindowGivesTheSheetItsHeight() {
    QFETCH(int, language);
    QFETCH(bool, practice);
    test::FormFixture f{int16_t(language)};
    ShowSheet(f, int16_t(language), practice);
    MainForm& form = *f.form;
    const int belowPanel = form.height() - form.ButtonBox->mapTo(&form, QPoint(0, 138)).y();
    form.resize(1600, 1150);
    QCoreApplication::processEvents();
    const int more = 1150 - 557;
    QCOMPARE(form.DrillBox->geometry(), QRect(0, 0, 792, 340 + more));
    QCOMPARE(form.VScroll->height(), 340 + more);
    QCOMPARE(form.ButtonBox->geometry(), QRect(0, 339 + more, 792, 138));
    QCOMPARE(form.height() - form.ButtonBox->mapTo(&form, QPoint(0, 138)).y(), belowPanel);
    // Down to just above the palette the pointer is on the sheet, and the
    // sheet is drawn there: no empty band between the sheet and the palette.
    const QPoint low = form.DrillBox->mapTo(&form, QPoint(200, 340 + more - 20));
    QVERIFY(OnSheet(form, WidgetAt(form, low)));
    QVERIFY(form.ButtonBox->isAncestorOf(WidgetAt(form, low + QPoint(0, 40))) ||
            WidgetAt(form, low + QPoint(0, 40)) == form.ButtonBox);
    const QImage shown = form.grab().toImage();
    QCOMPARE(QColor(shown.pixel(form.DrillBox->mapTo(&form, QPoint(5, 340 + more - 5)))), QColor(Qt::white));
    if (!practice) {
        // The description, far below the rink, is in view without scrolling:
        // the pointer reaches it and types there.
        QWidget* description = static_cast<RichTextBox*>(form.Ctl("RTF1"))->viewport();
        QVERIFY(description->isVisible());
        const QPoint inside = description->mapTo(&form, QPoint(40, description->height() / 2));
        QCOMPARE(WidgetAt(form, inside), description);
        QVERIFY(inside.y() < form.ButtonBox->mapTo(&form, QPoint(0, 0)).y());
    }
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        shown.save(QString::fromLocal8Bit(dir) + QString("/tall_%1_%2.png").arg(practice ? "practice" : "drill",
                                                                              language == 1 ? "fr" : "en"));

    // Back at the standard size, the sheet and the palette are where they were designed.
    form.resize(800, 557);
    QCoreApplication::processEvents();
    QCOMPARE(form.DrillBox->geometry(), QRect(0, 0, 792, 340));
    QCOMPARE(form.ButtonBox->geometry(), QRect(0, 339, 792, 138));
}

void MainFormWindowTest::wheelScrollsTheSheetAsItsBarDoes_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("height");
    QTest::newRow("French, drill, standard size") << 1 << false << 557;
    QTest::newRow("English, drill, tall window") << 2 << false << 800;
    QTest::newRow("English, practice header, tall window") << 2 << true << 1000;
}

// A notch of the wheel over the sheet, over its rink or over a field, moves the
// sheet as far as a notch over its scroll bar; the sheet follows the bar.
void MainFormWindowTest::wheelScrollsTheSheetAsItsBarDoes() {
    QFETCH(int, language);
    QFETCH(bool, practice);
    QFETCH(int, height);
    test::FormFixture f{int16_t(language)};
    ShowSheet(f, int16_t(language), practice);
    MainForm& form = *f.form;
    form.resize(800, height);
    QCoreApplication::processEvents();
    QScrollBar* bar = form.VScroll;
    QVERIFY(bar->isVisible() && bar->maximum() > 0);
    const int top = bar->value();
    const QPoint onBar = bar->mapTo(&form, bar->rect().center());
    QCOMPARE(WidgetAt(form, onBar), static_cast<QWidget*>(bar));
    Wheel(form, onBar, -1);
    const int down = bar->value();
    QVERIFY(down > top);
    Wheel(form, onBar, 1);
    QCOMPARE(bar->value(), top);

    // Over the sheet itself and over two of its controls: the rink and the
    // title, or the practice's header box and table.
    QWidget* first = practice ? form.Ctl("HeaderBox(3)") : static_cast<QWidget*>(form.SheetRinkBox());
    QWidget* second = practice ? form.Ctl("FlexGrid") : form.Ctl("tbText(3)");
    QVERIFY(first->isVisible() && second->isVisible());
    const QList<QPoint> places = {form.DrillBox->mapTo(&form, QPoint(5, 200)),
                                  first->mapTo(&form, first->rect().center()),
                                  second->mapTo(&form, QPoint(second->width() / 2, 40))};
    QWidget* probe = practice ? form.Ctl("HeaderBox(1)") : form.Ctl("lbText(3)");
    for (const QPoint at : places) {
        QWidget* under = WidgetAt(form, at);
        QVERIFY2(OnSheet(form, under), qPrintable(under->objectName()));
        const int before = probe->y();
        Wheel(form, at, -1);
        QVERIFY2(bar->value() == down,
                 qPrintable(QString("%1 under the pointer: %2").arg(under->objectName()).arg(bar->value())));
        QCOMPARE(int(gSheetScrollTop), down);
        QCOMPARE(probe->y(), before - (down - top));  // the sheet moved up with the bar
        Wheel(form, at, 1);
        QCOMPARE(bar->value(), top);
        QCOMPARE(int(gSheetScrollTop), top);
    }
}

void MainFormWindowTest::maximizedWindowUsesTheScreen_data() { SheetRows(); }

// Maximized by the window system, the window takes the screen's height and
// the sheet all of it that the palette under it leaves; the palette keeps its
// distance from the window's bottom.
void MainFormWindowTest::maximizedWindowUsesTheScreen() {
    QFETCH(int, language);
    QFETCH(bool, practice);
    test::FormFixture f{int16_t(language)};
    gUserPrefs.FullView = 2;  // the sheet centred, as a new profile has it
    ShowSheet(f, int16_t(language), practice);
    MainForm& form = *f.form;
    SetUpProperVersion();  // the palette in its places, as start-up lays it out
    if (!practice) {
        const QStringList texts = language == 1 ? QStringList{"Attaque", "Sortie de zone", "Sortie par la bande"}
                                                : QStringList{"Offence", "Breakout", "Breakout along the boards"};
        for (int row = 1; row <= 3; ++row) gFieldStrs[31][row][kFieldText] = texts[row - 1];
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    }
    form.Form_Resize();
    QCoreApplication::processEvents();
    const int belowPanel = form.height() - form.ButtonBox->mapTo(&form, QPoint(0, 138)).y();
    form.showMaximized();
    QTRY_VERIFY(form.isMaximized());
    const QRect screen = form.screen()->availableGeometry();
    QTRY_VERIFY(form.frameGeometry().height() >= screen.height() - 8);
    QCoreApplication::processEvents();
    const int more = form.height() - 557;
    QVERIFY(more > 100);
    QCOMPARE(form.DrillBox->height(), 340 + more);
    QCOMPARE(form.ButtonBox->geometry().top(), 339 + more);
    QCOMPARE(form.height() - form.ButtonBox->mapTo(&form, QPoint(0, 138)).y(), belowPanel);
    const QPoint low = form.DrillBox->mapTo(&form, QPoint(200, 340 + more - 20));
    QVERIFY(OnSheet(form, WidgetAt(form, low)));
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        form.grab().save(QString::fromLocal8Bit(dir) + QString("/maximized_%1_%2.png")
                                                           .arg(practice ? "practice" : "drill", language == 1 ? "fr" : "en"));
}

QTEST_MAIN(MainFormWindowTest)
#include "test_main_form_window.moc"
