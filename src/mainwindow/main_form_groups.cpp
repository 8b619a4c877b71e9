// The control groups of the main window: each group takes whether it is shown,
// whether it is enabled and a mouse pointer; plus the add-in buttons, the template
// drop-down and the palette marking.
#include "mainwindow/main_form.h"

#include "core/call_trace.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "editor/editor_state.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "platform/window_support.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "sheet/text_target.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>

namespace pf {

namespace {

// A control that sits on the toolbar shows and hides through its action.
void SetShown(QWidget* w, bool visible) {
    // An unset property converts to a null pointer, so a control that was given no action falls
    // through to plain setVisible. Qt lays out toolbar widgets by their actions, so hiding such a
    // widget directly would not hold.
    if (auto* action = w->property("toolbarAction").value<QAction*>()) action->setVisible(visible);
    else w->setVisible(visible);
}

// Frame lines draw solid while their palette is enabled, transparent otherwise.
void SetBorderStyle(QWidget* w, bool solid) {
    // The cast is unchecked, so pass only QFrame controls; the callers here pass the LineLines and
    // ObjLine elements. A line width of 0 is what makes the frame draw nothing.
    auto* line = static_cast<QFrame*>(w);
    line->setProperty("borderStyle", solid ? 1 : 0);
    line->setFrameShadow(solid ? QFrame::Plain : QFrame::Sunken);
    line->setLineWidth(solid ? 1 : 0);
}

// Builds the name under which an array element is looked up: Element("Object", 5) gives
// "Object(5)".
QString Element(const char* array, int index) { return QString("%1(%2)").arg(array).arg(index); }

}  // namespace

// The raw number is kept in the mousePointer property even when it has no cursor of its own here.
// Such a number, 0 for example, drops the widget's cursor so that it takes its parent's again.
void MainForm::SetPointer(QWidget* w, int16_t pointer) {
    w->setProperty("mousePointer", int(pointer));
    switch (pointer) {
    case 1: w->setCursor(Qt::ArrowCursor); break;
    case 2: w->setCursor(Qt::CrossCursor); break;
    case 3: w->setCursor(Qt::IBeamCursor); break;
    case 12: w->setCursor(Qt::ForbiddenCursor); break;
    default: w->unsetCursor(); break;
    }
}

// The looked-up control is dereferenced at once, so the name must belong to an existing control.
void MainForm::ShowEnable(const QString& name, bool visible, bool enabled) { ShowEnable(*Ctl(name), visible, enabled); }

void MainForm::ShowEnable(QWidget& control, bool visible, bool enabled) {
    SetShown(&control, visible);
    control.setEnabled(enabled);
}

// Shows or hides, enables or disables one control and sets its pointer.
void MainForm::ApplyToControl(const QString& name, bool visible, bool enabled, int16_t pointer) {
    ShowEnable(name, visible, enabled);
    SetPointer(Ctl(name), pointer);
}

void MainForm::AreaDrillForm(bool v, bool e, int16_t p) { ApplyToControl("DrillBox", v, e, p); }

void MainForm::AreaText(bool v, bool e, int16_t p) {
    for (int n = 1; n <= 25; ++n) {
        QWidget* box = Ctl(Element("tbText", n));
        // A text box needs both the group switched on and a nonzero entry 12 for its field in the
        // current slot, so switching the group on never reveals a field the slot leaves out.
        SetShown(box, v && gFieldInts[gCurrentSlot][n][12] != 0);
        SetPointer(box, p);
    }
    // Field 10 is displayed by RTF1 instead. The loop above may just have shown the plain box, so
    // this hide has to come after it.
    auto* field10 = static_cast<QPlainTextEdit*>(Ctl("tbText(10)"));
    field10->hide();
    field10->setReadOnly(true);
    auto* rtf = static_cast<QTextEdit*>(Ctl("RTF1"));
    rtf->setVisible(v && gFieldInts[gCurrentSlot][10][12] != 0);
    // Editing is blocked through read-only rather than by disabling, so the text can still be
    // scrolled.
    rtf->setReadOnly(!e);
    SetPointer(rtf, p);
}

void MainForm::AreaRink(bool v, bool e, int16_t p) {
    QWidget* box = Ctl(Element("RinkBox", gRinkBoxIndex));
    QWidget* madeWith = Ctl("MadeWith");
    // A rink box of no size yet stays hidden, and so does the rink of a slot
    // that holds nothing: its placeholder stays, and nothing drawn there is kept.
    if (v && !SlotShowsNothing()) {
        // A width or height of 2 or less counts as no size. This return also skips the enabled
        // state and the pointer, so the group must be applied again once the box has its size.
        if (box->width() <= 2 || box->height() <= 2) return;
        box->show();
        box->setEnabled(e);
        if (gZoomedIn == 0) madeWith->show();
    } else {
        box->hide();
        madeWith->hide();
        box->setEnabled(e);
    }
    SetPointer(box, p);
}

void MainForm::AreaLowerButs(bool v, bool e, int16_t p) { ApplyToControl("ButtonBox", v, e, p); }
void MainForm::AreaLowerButs2(bool v, bool e, int16_t p) { ApplyToControl("ButtonBox2", v, e, p); }

void MainForm::AreaToolBar(bool v, bool e, int16_t p) {
    Toolbar1->setVisible(v);
    Toolbar1->setEnabled(e);
    SetPointer(Toolbar1, p);
}

// Only the enabled flag matters here: the menus are greyed or released, never hidden, and the
// pointer is ignored.
void MainForm::AreaMenuBar(bool, bool e, int16_t) {
    for (const char* name : {"mnuFile", "mnuMode", "mnuEdit", "mnuOptions", "mnuTools", "mnuHelp"})
        Menu(name)->setEnabled(e);
}

void MainForm::AreaLineTypes(bool v, bool e, int16_t p) {
    for (int i = 1; i <= 22; ++i) ApplyToControl(Element("LineSelect", i), v, e, p);
    for (const char* name : {"BackSkateToggle", "WithPuckToggle", "ConeTireToggle"}) ShowEnable(name, v, e);
    for (int k = 0; k <= 6; ++k) {
        QWidget* line = Ctl(Element("LineLines", k));
        // These lines stay hidden even when the group is shown; only their border style follows
        // the enabled flag.
        line->hide();
        SetBorderStyle(line, e);
    }
}

void MainForm::AreaLineEnd(bool v, bool e, int16_t p) {
    for (int i = 1; i <= 7; ++i) ApplyToControl(Element("LineEnd", i), v, e, p);
}

void MainForm::AreaObject(bool v, bool e, int16_t p) {
    for (int i = 1; i <= 16; ++i) ApplyToControl(Element("Object", i), v, e, p);
    // This toggle is also switched by AreaLineTypes, so whichever of the two runs last decides
    // whether it is seen. Its enabled state is left alone here.
    SetShown(Ctl("ConeTireToggle"), v);
    for (int k = 0; k <= 6; ++k) {
        QWidget* line = Ctl(Element("ObjLine", k));
        SetShown(line, v);
        SetBorderStyle(line, e);
    }
}

void MainForm::AreaLetterButs(bool v, bool e, int16_t p) {
    for (int i = 0; i <= 17; ++i) ApplyToControl(Element("Lettre", i), v, e, p);
    // The letters share the ObjLine separators with the object buttons. Only their visibility is
    // set, so the border style stays as AreaObject last left it.
    for (int k = 0; k <= 6; ++k) SetShown(Ctl(Element("ObjLine", k)), v);
}

void MainForm::AreaColorPicks(bool v, bool e, int16_t p) {
    // Picks numbered above ColorPickCount are not touched, so they keep whatever state they had.
    for (int k = 1; k <= gUserPrefs.ColorPickCount; ++k) ApplyToControl(Element("ColorPick", k), v, e, p);
}

void MainForm::AreaModeBoxes(bool v, bool e, int16_t p) {
    ApplyToControl("ModeBox", v, e, p);
    ApplyToControl("ModeBoxBack", v, e, p);
    QWidget* drawMode = Ctl("LineModeBox");
    // Switching the group on does not open this box; it can only be closed from here.
    if (!v) drawMode->hide();
    drawMode->setEnabled(e);
}

void MainForm::AreaModifyBox(bool v, bool e, int16_t p) {
    ApplyToControl("ModifyBox", v, e, p);
    ShowEnable("ModDone", v, e);
    ShowEnable("DeleteSelection", v, e);
}

void MainForm::AreaEffaceButs(bool v, bool e, int16_t p) {
    ApplyToControl("EraseRinkBut", v, e, p);
    ApplyToControl("EraseText", v, e, p);
    SetAddInsSize();
}

void MainForm::AreaTextBoxes(bool v, bool e, int16_t p) {
    ApplyToControl("Text1", v, e, p);
    SetShown(Ctl("EnterTextLabel"), v);
    ShowEnable("TextConfigFrame", v, e);
    // Must follow the lines above, because SetAddInsSize reads whether TextConfigFrame is hidden
    // to choose its layout.
    SetAddInsSize();
}

void MainForm::AreaCircTriang(bool v, bool e, int16_t p) {
    // A subset of the buttons AreaObject sets. A later AreaObject call overrides what is set here,
    // so apply this one second when the two differ.
    for (int i : {1, 2, 5, 6, 7, 11, 12, 13}) ShowEnable(Element("Object", i), v, e);
}

void MainForm::AreaDrawModeButs(bool v, bool e, int16_t p) {
    ShowEnable("LineModeBut", v, e);
    ShowEnable("FreeHandBut", v, e);
}

void MainForm::AreaPracticeButs(bool v, bool e, int16_t p) {
    for (const char* name : {"PractLoad", "PractHeaderBut", "PractSaveDrill", "PractInsert", "PractRemove",
                             "PractLoadTempl", "PrevPageBut", "NextPageBut", "PrevSectBut", "NextSectBut",
                             "PrevPageLabel", "NextPageLabel", "PrevSectLabel", "NextSectLabel", "PageLabel",
                             "SectionLabel", "Section(1)", "Section(2)", "Section(3)"})
        ShowEnable(name, v, e);
    for (const char* name : {"LeftArrow", "RightArrow", "HeadSectOn", "PractTitleLabel", "PractTitle"})
        SetShown(Ctl(name), v);
}

void MainForm::AreaImportButs(bool v, bool e, int16_t p) {
    AreaLowerButs2(v, e, p);
    for (const char* name : {"ImpMessBox", "ImpPractStop", "ImpStop", "ImpSaveDrill", "ImpSkip", "ImpPrev"})
        ShowEnable(name, v, e);
}

// The arguments reach only ButtonBox2. The import controls themselves are hidden whatever is
// passed, and all the buttons among them are disabled.
void MainForm::AreaImportButsOff(bool v, bool e, int16_t p) {
    AreaLowerButs2(v, e, p);
    for (const char* name : {"ImpMessBox", "ImpPractStop", "ImpStop", "ImpSaveDrill", "ImpSkip", "ImpPrev",
                             "ImpLoadFile", "ImpConflitText"})
        Ctl(name)->hide();
    Ctl("ImpMessBox")->setEnabled(true);
    for (const char* name : {"ImpPractStop", "ImpStop", "ImpSaveDrill", "ImpSkip", "ImpPrev", "ImpLoadFile"})
        Ctl(name)->setEnabled(false);
}

void MainForm::AreaDBButs(bool v, bool e, int16_t) {
    ShowEnable("DatabaseName", v, e);
    ShowEnable("EnBanque", v, e);
}

void MainForm::AreaSeqButs(bool v, bool e, int16_t) {
    for (const char* name : {"WorkAreaButBox", "DrillSequenceBox", "DrillSequenceUpDown", "SeqOptions"})
        ShowEnable(name, v, e);
}

void MainForm::SetAddInsSize() {
    ProcTrace trace("SetAddInsSize");
    QWidget* large = Ctl("RinkLogoBut(0)");
    QWidget* small = Ctl("RinkLogoBut(1)");
    auto* exportPro = static_cast<QAbstractButton*>(Ctl("ExportProBut"));
    if (gEditState == c_ModeImport || gPractImportReview) {
        large->hide();
        small->hide();
        exportPro->hide();
        return;
    }
    large->move(220, 85);
    small->setGeometry(220, 115, small->width(), 18);
    // isHidden reports a widget's own hidden flag, not whether a parent is hidden, so the choice
    // holds even before the window is on screen. With gTextTarget 0 and MessageBox hidden, the
    // large logo button and the 46-high export button are used; an open MessageBox alone is enough
    // to switch to the low pair at y 115.
    const bool crowded = (gTextTarget != 0 && !Ctl("TextConfigFrame")->isHidden()) || !MessageBox->isHidden();
    large->setVisible(!crowded);
    small->setVisible(crowded);
    if (crowded) {
        exportPro->setGeometry(170, 115, 45, 17);
        exportPro->setIcon(MiscImageList.value(31));
    } else {
        exportPro->setGeometry(170, 85, 45, 46);
        exportPro->setIcon(MiscImageList.value(30));
    }
    // Reads the size just set by the branch above, so it has to come after both layouts.
    exportPro->setIconSize(exportPro->size());
    exportPro->show();
}

void MainForm::AreaTemplateMenu() {
    ProcTrace trace("AreaTemplateMenu");
    // Left alone while another window is active; rebuilt at the next
    // activation or, at the latest, when the menu is about to show.
    if (!active_) {
        // The flag records that a rebuild is owed; RebuildTemplateMenu clears it.
        templateMenuStale_ = true;
        return;
    }
    RebuildTemplateMenu();
}

void MainForm::RebuildTemplateMenu() {
    templateMenuStale_ = false;
    const int count = int(dropDown1_->actions().size());
    // The list shrinks with every removal, so the count is taken beforehand and the first entry is
    // removed each time; stepping an index through the list would skip entries.
    for (int k = 0; k < count; ++k) dropDown1_->removeAction(dropDown1_->actions().first());
    // Practice mode asks for kind 2, idle mode for kind 1 and every other state for kind 0.
    const int wanted = gEditState == c_ModePractice ? 2 : gEditState == c_ModeIdle ? 1 : 0;
    for (const QString& name : TemplateNamesOfKind(wanted)) dropDown1_->addAction(name);
}

void MainForm::PaintColorPicks() {
    for (int k = 1; k <= 12; ++k) {
        // Entries 1 to 3 hold red, green and blue. All 12 buttons are painted, whatever
        // ColorPickCount says.
        const auto& c = gUserPrefs.ColorPicks[k];
        Ctl(Element("ColorPick", k))->setStyleSheet(PaintedButtonStyle(QColor(c[1], c[2], c[3]), Qt::black));
    }
}

// The place is always the unmarked position. For x 100, an ordinary pick sits at 100 and measures
// 14 by 14, while the marked one sits at 102 and measures 10 by 13.
void MainForm::PlaceColorPick(int16_t button, QPoint place) {
    QWidget* pick = Ctl(Element("ColorPick", button));
    if (button == gMarkedColorPick) pick->setGeometry(place.x() + 2, place.y(), 10, 13);
    else pick->setGeometry(place.x(), place.y(), 14, 14);
}

void MainForm::SetupColorPicks(int16_t colour, int16_t button) {
    // The mark is cleared before the old pick is placed, so PlaceColorPick gives it the ordinary
    // size, and taking 2 off x undoes the marked shift. Choosing the same button again therefore
    // goes from 102 to 100 and back to 102 instead of drifting right.
    if (const int16_t marked = std::exchange(gMarkedColorPick, int16_t(0)); marked != 0)
        PlaceColorPick(marked, Ctl(Element("ColorPick", marked))->pos() - QPoint(2, 0));
    // Set before the placing below, since PlaceColorPick compares against it. Button 0 just leaves
    // no pick marked.
    gMarkedColorPick = button;
    if (button != 0) PlaceColorPick(button, Ctl(Element("ColorPick", button))->pos());
    // Colour 0 moves the mark only and keeps the current drawing colour. Otherwise the index and
    // its three components are copied together so that they stay in step.
    if (colour != 0) {
        gCurColorIndex = colour;
        gCurColorR = gUserPrefs.ColorPicks[colour][1];
        gCurColorG = gUserPrefs.ColorPicks[colour][2];
        gCurColorB = gUserPrefs.ColorPicks[colour][3];
    }
}

}  // namespace pf
