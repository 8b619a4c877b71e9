// What the work-area procedures set and read on the main window's controls:
// the drill box and its neighbours, the fixed places of the palette controls,
// their pictures and tips, the toolbar's bank and sequence controls and the
// window's set-up.
#include "mainwindow/main_form.h"

#include "core/main_window_services.h"
#include "core/run_time_error.h"
#include "model/preference_store.h"
#include "mainwindow/main_form_work_area.h"
#include "core/main_window_state.h"
#include "render/line_state.h"
#include "tutorial/tutorial_player.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>

namespace pf {

namespace {

using enum LayoutControl;

// The given name of each control the layout names; an array's elements are
// "Name(n)".
constexpr std::pair<LayoutControl, const char*> kLayoutNames[] = {
    {PractLoad, "PractLoad"}, {PractHeaderBut, "PractHeaderBut"}, {PractSaveDrill, "PractSaveDrill"},
    {PractLoadTempl, "PractLoadTempl"}, {PractInsert, "PractInsert"}, {PractRemove, "PractRemove"},
    {PrevPageBut, "PrevPageBut"}, {NextPageBut, "NextPageBut"}, {PrevSectBut, "PrevSectBut"},
    {NextSectBut, "NextSectBut"}, {PrevPageLabel, "PrevPageLabel"}, {NextPageLabel, "NextPageLabel"},
    {PrevSectLabel, "PrevSectLabel"}, {NextSectLabel, "NextSectLabel"}, {HeadSectOn, "HeadSectOn"},
    {PageLabel, "PageLabel"}, {SectionLabel, "SectionLabel"}, {Section, "Section"},
    {PractTitleLabel, "PractTitleLabel"}, {PractTitle, "PractTitle"}, {ImpPractStop, "ImpPractStop"},
    {ImpSavePractBut, "ImpSavePractBut"},
    {ModeLabel, "ModeLabel"}, {MessageBox, "MessageBox"}, {DispOptions, "DispOptions"}, {Line3, "Line3"},
    {RinkLogoBut, "RinkLogoBut"}, {FreeHandBut, "FreeHandBut"}, {LineModeBut, "LineModeBut"},
    {ModSelection, "ModSelection"}, {EraseText, "EraseText"}, {EraseRinkBut, "EraseRinkBut"},
    {LineModeBox, "LineModeBox"}, {EnterTextLabel, "EnterTextLabel"}, {Text1, "Text1"},
    {OrientationSelect, "OrientationSelect"}, {ModifyBox, "ModifyBox"}, {PlusLarge, "PlusLarge"},
    {MoinsLarge, "MoinsLarge"}, {ModLabel, "ModLabel"},
    {TextConfigFrame, "TextConfigFrame"}, {Bold, "Bold"}, {Italic, "Italic"}, {Underline, "Underline"},
    {TextFontLabel, "TextFontLabel"}, {TextSizeLabel, "TextSizeLabel"}, {TextColorLabel, "TextColorLabel"},
    {LineSelect, "LineSelect"}, {LineEnd, "LineEnd"}, {Object, "Object"}, {Lettre, "Lettre"},
    {ColorPick, "ColorPick"}, {BackSkateToggle, "BackSkateToggle"}, {WithPuckToggle, "WithPuckToggle"},
    {ConeTireToggle, "ConeTireToggle"}, {LineLines, "LineLines"}, {ObjLine, "ObjLine"},
    {ImpSkip, "ImpSkip"}, {ImpPrev, "ImpPrev"}, {ImpStop, "ImpStop"}, {ImpSaveDrill, "ImpSaveDrill"},
    {LeftArrow, "LeftArrow"}, {RightArrow, "RightArrow"}, {DrillSequenceUpDown, "DrillSequenceUpDown"},
};

// Null when there is no window. Control and ToolbarChildWidget then return null too, so their
// callers do nothing or answer zero instead of reaching through the pointer.
MainForm* Form() { return gMainForm; }

constexpr int kZoomButton = 17;  // of the toolbar

// The widget of a control the layout names: a control the window lacks is a
// run-time error, as any control array element that does not exist.
QWidget* Control(LayoutControl control, int16_t index) {
    // A missing window is no error: the caller gets null and skips its work. Only an existing
    // window that lacks the control throws.
    if (!Form()) return nullptr;
    if (QWidget* w = Form()->LayoutWidget(control, index)) return w;
    // A negative index marks a control outside any array, so the message carries the bare name;
    // index 3 of ColorPick is reported as ColorPick(3).
    const QString name = QString::fromLatin1(LayoutControlName(control));
    throw RunTimeError(340, "Control array element '" + (index < 0 ? name : QString("%1(%2)").arg(name).arg(index)) +
                                "' doesn't exist");
}

// Some children are members of the window and others are looked up by name. Null means no window
// or a value outside the cases, and callers take it as nothing to do.
QWidget* ToolbarChildWidget(ToolbarChild child) {
    MainForm* f = Form();
    if (!f) return nullptr;
    switch (child) {
    case ToolbarChild::DatabaseName: return f->DatabaseName;
    case ToolbarChild::EnBanque: return f->EnBanque;
    case ToolbarChild::WorkAreaButBox: return f->Ctl("WorkAreaButBox");
    case ToolbarChild::DrillSequenceBox: return f->DrillSequenceBox;
    case ToolbarChild::SeqOptions: return f->Ctl("SeqOptions");
    }
    return nullptr;
}

const char* MenuName(SetUpMenu item) {
    switch (item) {
    case SetUpMenu::mnuFilePrintPro: return "mnuFilePrintPro";
    case SetUpMenu::mnuCreatePack: return "mnuCreatePack";
    case SetUpMenu::mnuPictExport: return "mnuPictExport";
    }
    return "";
}

// The result is cut to whole pixels: at 15 twips per pixel, 100 twips give 6. The horizontal ratio
// also serves tops and heights, so it relies on square pixels.
int TwipsToPixels(int twips) { return twips / MainWindow().TwipsPerPixel().width(); }

// A button shows the picture as its icon and a label as its pixmap; a widget of another kind is
// left unchanged without an error.
void SetFace(QWidget* widget, const QPixmap& picture) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setIcon(picture);
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setPixmap(picture);
}

// The toolbar's own widget of button n.
QWidget* ToolbarButtonWidget(int16_t n) {
    MainForm* f = Form();
    QAction* action = f ? f->ToolbarButton(n) : nullptr;
    // An action has a widget only while it sits in this toolbar, so the result can be null even
    // when the button number is known.
    return action ? f->Toolbar1->widgetForAction(action) : nullptr;
}

// Holds no state: every call looks the window and its controls up afresh, so the one shared object
// stays usable when the window is made or destroyed between calls.
class MainFormWorkArea : public MainFormSide {
public:
    double ToolbarHeight() override { return Form() ? Form()->Toolbar1->height() : 0; }

    void SetDrillBoxLayout(const DrillBoxLayout& layout) override {
        MainForm* f = Form();
        if (!f) return;
        // The drill box shows the sheet from its scale top down; the scroll bar
        // is placed in sheet units, so it stays at the top of the drill box.
        const double scaleTop = layout.drillBoxScale.scaleTop;
        // Fractions are cut off. The top is passed apart from the rectangle because the scroll bar
        // needs a shifted one.
        auto place = [](QWidget* widget, const BoxRect& r, double top) {
            widget->setGeometry(int(r.left), int(top), int(r.width), int(r.height));
        };
        place(f->DrillBox, layout.drillBox, layout.drillBox.top);
        place(f->TopShade, layout.topShade, layout.topShade.top);
        // With scaleTop at 300 and the scroll bar placed at 300 in sheet units, its top in the
        // drill box becomes 0.
        place(f->VScroll, layout.vScroll, layout.vScroll.top - scaleTop);
    }

    // A -1 in any of the four measures keeps what the widget has now, so a caller can move a
    // control without knowing its size. A control the window lacks ends in the run-time error of
    // Control.
    void PlaceControl(const ControlPlace& p) override {
        QWidget* w = Control(p.control, p.index);
        if (!w) return;
        // ModLabel sits in the modify panel, which measures in twips.
        const bool twips = p.control == ModLabel;
        auto px = [twips](int v) { return twips ? TwipsToPixels(v) : v; };
        // The test for -1 has to come before the conversion: in twips, -1 would be cut to 0 and
        // move the control to the edge.
        const int left = p.left == -1 ? w->x() : px(p.left);
        const int top = p.top == -1 ? w->y() : px(p.top);
        const int width = p.width == -1 ? w->width() : px(p.width);
        const int height = p.height == -1 ? w->height() : px(p.height);
        // The window places the colour picks and the section arrows itself. The picks take only a
        // position and the arrows only a top, so the other measures have no effect on them.
        if (p.control == ColorPick) Form()->PlaceColorPick(p.index, QPoint(left, top));
        else if (p.control == LeftArrow || p.control == RightArrow) Form()->PlaceSectionArrows(top);
        else w->setGeometry(left, top, width, height);
        // The arrows find their place among the page map and the paging controls.
        if (w->parentWidget() == Form()->Ctl("LeftArrow")->parentWidget() && p.control != LeftArrow &&
            p.control != RightArrow)
            Form()->PlaceSectionArrows();
    }

    void PlaceLine(const LinePlace& l) override {
        auto* line = qobject_cast<QFrame*>(Control(l.control, l.index));
        if (!line) return;
        // What runs beyond the panel is cut off at its edge, as the panel shows it.
        QRect r = QRect(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)).normalized();
        if (const QWidget* panel = line->parentWidget()) r = r.intersected(panel->rect());
        // The longer side decides the direction, and a rectangle with equal sides counts as
        // horizontal.
        line->setFrameShape(r.width() >= r.height() ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        // QRect counts both corner points, so ends at x 10 and x 110 on the same y give 101 by 1.
        // The lower bound of 1 applies when clipping leaves an empty rectangle.
        line->setGeometry(r.x(), r.y(), std::max(1, r.width()), std::max(1, r.height()));
    }

    int ControlWidth(LayoutControl control, int16_t index) override {
        QWidget* w = Control(control, index);
        return w ? w->width() : 0;
    }
    void SetPicture(LayoutControl control, int16_t index, int16_t miscPicture) override {
        if (QWidget* w = Control(control, index)) SetFace(w, Form()->MiscImageList.value(miscPicture));
    }
    void SetToolTip(LayoutControl control, int16_t index, const QString& text) override {
        if (QWidget* w = Control(control, index)) w->setToolTip(text);
    }
    void TakeButtonBoxBackColor(LayoutControl control) override {
        QWidget* w = Control(control, -1);
        if (!w) return;
        // Starting from the widget's own palette keeps its other colours. The background is copied
        // once, so a later change to ButtonBox shows here only after another call.
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, Form()->ButtonBox->palette().color(QPalette::Window));
        w->setPalette(palette);
        // Without this a plain child widget does not paint its window colour and its parent shows
        // through.
        w->setAutoFillBackground(true);
    }

    // In pixels from the toolbar's left edge, or 0 when the button has no widget.
    double ToolbarButtonLeft(int16_t index) override {
        QWidget* w = ToolbarButtonWidget(index);
        return w ? w->x() : 0;
    }
    double ToolbarButtonWidth(int16_t index) override {
        QWidget* w = ToolbarButtonWidget(index);
        return w ? w->width() : 0;
    }
    int16_t ToolbarChildWidth(ToolbarChild child) override {
        QWidget* w = ToolbarChildWidget(child);
        // Answered in twips, unlike the button measures above, to match what PlaceToolbarChild
        // takes: 200 pixels at 15 twips give 3000. At that ratio the 16-bit result holds widths up
        // to 2184 pixels.
        return w ? int16_t(w->width() * MainWindow().TwipsPerPixel().width()) : 0;
    }
    // The toolbar lays its children out one after the other in the order the
    // chain gives them, so only their sizes are taken.
    void PlaceToolbarChild(ToolbarChild child, int16_t, int16_t, int16_t width, int16_t height) override {
        QWidget* w = ToolbarChildWidget(child);
        if (!w) return;
        // A fixed size keeps the toolbar's layout from stretching or shrinking the child, and -1
        // leaves that size alone. The minimum matters for small values: 10 twips at 15 per pixel
        // would come out as 0.
        if (width != -1) w->setFixedWidth(std::max(1, TwipsToPixels(width)));
        if (height != -1) w->setFixedHeight(std::max(1, TwipsToPixels(height)));
    }
    void ShowToolbarChild(ToolbarChild child, bool visible, bool enabled) override {
        if (QWidget* w = ToolbarChildWidget(child)) Form()->ShowEnable(*w, visible, enabled);
    }
    void SetEnBanqueFont(int16_t size, bool bold) override {
        if (!Form()) return;
        // Changing a copy of the present font keeps its family and other traits. The size must be
        // above 0, since Qt refuses other point sizes.
        QFont font = Form()->EnBanque->font();
        font.setPointSize(size);
        font.setBold(bold);
        Form()->EnBanque->setFont(font);
    }

    void SetCaption(const QString& caption) override {
        if (Form()) Form()->setWindowTitle(caption);
    }
    // Works one way: the item is shown and enabled, and no member of this class hides it again.
    void ShowMenu(SetUpMenu item) override {
        MainForm* f = Form();
        if (!f) return;
        f->Menu(MenuName(item))->setVisible(true);
        f->MenuEnable(MenuName(item), true);
    }
    void ShowToolbarButton(int16_t index, bool visible, bool enabled) override {
        if (Form()) Form()->ShowEnableToolbar(index, visible, enabled);
    }
    void ShowZoomButton(bool pressed, const QString& tip) override {
        MainForm* f = Form();
        if (!f) return;
        f->SetToolbarPressed(kZoomButton, pressed);
        f->ToolbarButton(kZoomButton)->setToolTip(tip);
    }
    int16_t UpDownWidth() override { return int16_t(ControlWidth(DrillSequenceUpDown, -1)); }
    // Moves the picture without touching its size; a lookup that finds nothing is passed over,
    // where PlaceControl would throw.
    void PlaceWorkImg(int16_t index, int16_t left, int16_t top) override {
        if (QWidget* w = WindowControl("WorkImg", index)) w->move(left, top);
    }
    void PaintWorkAreaCaption(const QString& caption) override {
        if (auto* label = WindowControl<QLabel>("WorkAreaCaption")) label->setText(caption);
    }
    void PaintWorkSeq(const WorkSeqView& view) override {
        MainForm* f = Form();
        if (!f) return;
        // The pictures are numbered from 1, so element 0 of workImgPicture is not read here.
        for (int a = 1; a <= kWorkAreaCount; ++a)
            if (auto* img = WindowControl<QLabel>("WorkImg", a))
                img->setPixmap(f->WorkButImgList.value(view.workImgPicture[a]));
        // The caption in small type above the sequence and the count.
        f->DrillSequenceBox->setText(QString("<span style='font-size:7pt'>%1</span><br><b>%2</b>")
                                         .arg(view.caption.toHtmlEscaped(), view.count.toHtmlEscaped()));
    }
    // Handlers of waiting events run before this returns, so a caller must expect window and
    // program state to have changed.
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    void DrawSheetRink(RinkSurface surface, float zoomFactor) override {
        if (Form()) Form()->DrawSheetRink(surface, zoomFactor);
    }
    void ScrollBarMoved(int16_t value) override {
        MainForm* f = Form();
        if (!f) return;
        {
            // Raising the maximum and setting the value could each set off the change handler.
            // With signals held back, the call below runs it exactly once, even when the value was
            // already the current one.
            const QSignalBlocker quiet(f->VScroll);
            // The maximum goes first because setValue limits to the range: 500 against a maximum
            // of 400 would end as 400.
            f->VScroll->setMaximum(std::max<int>(f->VScroll->maximum(), value));
            f->VScroll->setValue(value);
        }
        // Stands outside the block so that the scroll bar's signals are back on while the handler
        // runs.
        f->VScroll_Change();
    }
    // False tells the caller that there was no window to show the sheet on.
    bool ShowLaidOutSheet(WorkAreaWindow& window) override {
        if (!Form()) return false;
        Form()->ShowLaidOutSheet(window);
        return true;
    }
};

}  // namespace

// Builds the table that LayoutWidget searches, so it must run after controls_ is filled and again
// when that changes. The old table is dropped first, which leaves no pointers from an earlier set
// of controls.
void MainForm::MapLayoutControls() {
    QHash<QString, LayoutControl> byName;
    for (const auto& [control, name] : kLayoutNames) byName.insert(QString::fromLatin1(name), control);
    layoutControls_.clear();
    for (const auto& [key, widget] : controls_.asKeyValueRange()) {
        // A key such as "ColorPick(3)" is split at the bracket into the name and the element
        // number; a key without a bracket is a single control.
        const qsizetype open = key.indexOf('(');
        const auto control = byName.constFind(open < 0 ? key : key.left(open));
        // Controls that the layout does not name are left out of the table.
        if (control == byName.constEnd()) continue;
        // From "ColorPick(3)" the part after the bracket is "3)", and dropping its last character
        // leaves 3. Single controls get -1, the index callers must pass for them.
        const int16_t index = open < 0 ? int16_t(-1) : int16_t(key.mid(open + 1).chopped(1).toInt());
        layoutControls_[{*control, index}] = widget;
    }
}

// Answers null for an unknown pair and leaves it to the caller whether that is an error; Control
// makes it one. The index must match exactly, so an array element is not found under -1.
QWidget* MainForm::LayoutWidget(LayoutControl control, int16_t index) const {
    const auto found = layoutControls_.find({control, index});
    return found == layoutControls_.end() ? nullptr : found->second;
}

// Searches the table from the start and gives an empty string for a control without an entry, so
// the result is never null.
const char* LayoutControlName(LayoutControl control) {
    for (const auto& [c, name] : kLayoutNames)
        if (c == control) return name;
    return "";
}

// The object is made at the first call and lasts until the program ends; callers borrow the
// reference and must not delete it.
MainFormSide& MainFormWorkAreaSide() {
    static MainFormWorkArea side;
    return side;
}

}  // namespace pf
