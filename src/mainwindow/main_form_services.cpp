#include "mainwindow/main_form_services.h"

#include "drills/sheet_record.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_work_area.h"
#include "mainwindow/work_area_procedures.h"
#include "app/help_links.h"
#include "core/main_window_state.h"
#include "mainwindow/rink_services.h"
#include "mainwindow/work_area_procedures.h"
#include "platform/picture_box.h"
#include "platform/raster_ops.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>

namespace pf {

namespace {

void ShowAs(QWidget* control, bool visible, bool enabled) {
    if (!control) return;
    control->setEnabled(enabled);
    control->setVisible(visible);
}

}  // namespace

QWidget* MainFormServices::Window() { return gMainForm; }

QWidget* MainFormServices::Ctl(const QString& name) {
    return gMainForm && gMainForm->HasCtl(name) ? gMainForm->Ctl(name) : nullptr;
}

QAction* MainFormServices::Menu(const QString& name) {
    return gMainForm && gMainForm->MenuNames().contains(name) ? gMainForm->Menu(name) : nullptr;
}

void MainFormServices::AreaSetupMode(int16_t request) {
    if (gMainForm) gMainForm->AreaSetupMode(request);
}

void MainFormServices::SetupColorPicks(int16_t row, int16_t button) {
    if (gMainForm) gMainForm->SetupColorPicks(row, button);
}

void MainFormServices::ApplyToolVariants() { pf::ApplyToolVariants(); }

void MainFormServices::ShowDrawModeBox(int16_t freeHand) {
    if (gMainForm) gMainForm->ShowDrawModeBox(freeHand);
}

void MainFormServices::ClearSheetTexts() {
    if (gMainForm) gMainForm->ClearSheetTexts();
}

void MainFormServices::dbmessage(int16_t code, int16_t bank) {
    if (gMainForm) gMainForm->dbmessage(code, bank);
}

void MainFormServices::Form_Resize() {
    if (gMainForm) gMainForm->Form_Resize();
}

void MainFormServices::SetAddInsSize() {
    if (gMainForm) gMainForm->SetAddInsSize();
}

void MainFormServices::mnuDrillCollectSub_Click(const QString& caption) {
    if (gMainForm) gMainForm->mnuDrillCollectSub_Click(caption);
}

void MainFormServices::PaintColorPicks() {
    if (gMainForm) gMainForm->PaintColorPicks();
}

void MainFormServices::SetUpPuckRing() {
    if (gMainForm) TheMainFormSide().SetUpPuckRing();
}

void MainFormServices::RedisplayWorkArea(int16_t full, int16_t keep, int16_t rebuild) { pf::RedisplayWorkArea(full, keep, rebuild); }

void MainFormServices::ZoomInOutRink(int16_t zoomIn, int16_t redisplay) { pf::ZoomInOutRink(zoomIn, redisplay); }

void MainFormServices::SetNumberOfSeqs(int16_t slot) { pf::SetNumberOfSeqs(slot); }

void MainFormServices::CheckCatTitlPosi(int16_t slot) { pf::CheckCatTitlPosi(slot); }

void MainFormServices::DisplayWorkSeq() { pf::DisplayWorkSeq(); }

void MainFormServices::SetDrillBoxOffset() { pf::SetDrillBoxOffset(); }

void MainFormServices::ClearWA(int16_t flag) { pf::ClearWA(flag); }

void MainFormServices::UpdateOpenWin() { pf::UpdateOpenWin(); }

void MainFormServices::SetUpProperVersion() { pf::SetUpProperVersion(); }

void MainFormServices::HideDrillBox() { pf::HideDrillBox(); }

void MainFormServices::ShowDrillBox() { pf::ShowDrillBox(); }

void MainFormServices::ApplyRinkDefaults(int16_t slot, int16_t redisplay) { pf::ApplyRinkDefaults(slot, redisplay); }

void MainFormServices::ClsDrillBox() {
    if (gMainForm) gMainForm->ClsDrillBox();
}

void MainFormServices::PrintOnDrillBox(const QString& text, int y, int pointSize) {
    if (gMainForm) gMainForm->PrintOnDrillBox(text, y, pointSize);
}

void MainFormServices::PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) {
    if (gMainForm) gMainForm->PrintOnOverlay(x, y, fontName, pointSize, text);
}

// What the sheet display helpers decide about the sheet's controls: which are
// shown, the rink box's place and the scroll bar. Texts and fonts are the
// work-area layout's to show.
void MainFormServices::ShowSheetRecord() {
    if (!gMainForm) return;
    const SheetRecord& r = TheSheetRecord();
    auto element = [](const char* name, int n) { return QString("%1(%2)").arg(name).arg(n); };
    for (int n = 1; n <= 25; ++n) {
        ShowAs(Ctl(element("lbText", n)), r.lbText[n].visible, r.lbText[n].enabled);
        ShowAs(Ctl(element("tbText", n)), r.tbText[n].visible, r.tbText[n].enabled);
    }
    for (int n = 1; n <= 36; ++n)
        ShowAs(Ctl(element("HeaderBox", n)), r.HeaderBox[n].visible, r.HeaderBox[n].enabled);
    for (int n = 1; n <= 2; ++n)
        ShowAs(Ctl(element("CatArrow", n)), r.CatArrow[n].visible, r.CatArrow[n].enabled);
    ShowAs(Ctl("RTF1"), r.RTF1.visible, r.RTF1.enabled);
    ShowAs(Ctl("MadeWith"), r.MadeWith.visible, true);
    if (r.RinkBox.width > 0 && r.RinkBox.height > 0)
        gMainForm->SheetRinkBox()->setGeometry(r.RinkBox.left, r.RinkBox.top - gSheetScrollTop,
                                               r.RinkBox.width, r.RinkBox.height);
    ShowAs(gMainForm->SheetRinkBox(), r.RinkBox.visible, r.RinkBox.enabled);
    ShowAs(Ctl("LeftImage"), r.LeftImageVisible, true);
    ShowAs(Ctl("RightImage"), r.RightImageVisible, true);
    QScrollBar* bar = gMainForm->VScroll;
    const QSignalBlocker quiet(bar);
    bar->setRange(r.VScroll.min, std::max(r.VScroll.min, r.VScroll.max));
    bar->setSingleStep(r.VScroll.smallChange);
    bar->setPageStep(r.VScroll.largeChange);
    bar->setValue(r.VScroll.value);
    ShowAs(bar, r.VScroll.visible, r.VScroll.enabled);
}

// A sheet text box takes the font and colour of its record, as the laid-out
// sheet shows fonts (the font aliases, a field's size at the form's scale);
// the laid-out sheet keeps a field's for its next quick redisplay.
void MainFormServices::ShowSheetText(const QString& control) {
    const bool header = control.startsWith("HeaderBox(");
    const int n = control.section('(', 1).chopped(1).toInt();
    if ((header && (n < 1 || n > 36)) || (!header && (n < 1 || n > 25))) return;
    const TextControl& r = header ? TheSheetRecord().HeaderBox[n] : TheSheetRecord().tbText[n];
    if (!header) {
        SheetTextBox& shown = TheWorkAreaWindow().sheet.tbText[n];
        QString face = r.fontName;
        shown.font = {CheckFontName(face), r.fontSize * gFormScale, r.bold, r.italic, r.underline};
        shown.color = uint32_t(r.foreColor);
    }
    QWidget* box = Ctl(control);
    if (!box) return;
    // A header box's record holds the size it is shown in; a field's holds the drill's.
    const double shownSize = header ? r.fontSize : r.fontSize * gFormScale;
    box->setFont(SheetQtFont(r.fontName, shownSize, r.bold, r.italic, r.underline));
    QPalette palette = box->palette();
    const QColor colour(RgbFromColorNumber(r.foreColor));
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    box->setPalette(palette);
}

void MainFormServices::ShowPopUpMenu(const QString& name) {
    if (!gMainForm) return;
    if (QMenu* menu = gMainForm->PopUpMenu(name)) menu->popup(QCursor::pos());
}

void MainFormServices::DisplayRinkThings(int16_t progress, int16_t redrawSurface, float baseScale) {
    if (gMainForm) gMainForm->DrawSheetRink(redrawSurface, baseScale);
}

void InstallMainFormServices() {
    static MainFormServices services;
    InstallMainWindowServices(&services);
}

}  // namespace pf
