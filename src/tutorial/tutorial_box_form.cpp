/*
 * Shows one tutorial step as a panel over the drill area and turns clicks on its buttons and links
 * into posted tutorial events. SetUpTutBox runs the step's entry routine, copies the step and
 * hands it to LayOut, which places text and buttons, sets the arrows and opens the box. The arrows
 * are painted by a separate transparent layer over the window, which box and neighbour events keep
 * in step with the box. gTutCreatorOn switches the same box between playing and editing.
 */
#include "tutorial/tutorial_box_form.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "editor/editor_state.h"
#include "model/timed_wait.h"
#include "platform/rich_text.h"
#include "platform/sound.h"
#include "platform/virtual_keys.h"
#include "platform/window_support.h"
#include "sheet/description.h"
#include "sheet/sheet_helpers.h"
#include "tutorial/tutorial_box.h"
#include "tutorial/tutorial_box_layout.h"
#include "tutorial/tutorial_gate.h"
#include "tutorial/tutorial_player.h"
#include "tutorial/tutorial_sounds.h"
#include "tutorial/tutorial_step.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace pf {

namespace {

// The same grey as the text's 0xEFEFEF, so that text and box look like one surface during play.
constexpr QRgb kBoxBack = qRgb(239, 239, 239);

struct ButtonLook {
    const char* name;
    int width;
    const char* back;  // style sheet colour, empty for the standard one
    int16_t event;
};
// Back, Cancel, Continue, Menu: the row's order.
constexpr ButtonLook kButtons[] = {
    {"TutBackBut", kTutButtonWidth, "#c6d3ee", kTutBack},
    {"TutCancelBut", kTutButtonWidth, "#c0c0c0", kTutCancel},
    {"TutContBut", kTutButtonWidth, "#c1e1bf", kTutContinue},
    {"TutMenuBut", kTutMenuButtonWidth, "", kTutMenu},
};

bool EditorOpen() { return gTutCreatorOn; }

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int Whole(double v) { return int(std::nearbyint(v)); }

// Takes a pointer to element 0 of an arrow's array, which stays unused. Only the shaft is set
// here; CalcArrows has to run afterwards to bring the head into line.
void ApplyShaft(TutorialBoxForm::LineControl* arrow, bool visible, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                int16_t width) {
    for (int k = 1; k <= 3; ++k) arrow[k].visible = visible;
    // A hidden arrow keeps its old coordinates, which VisibleStrokes leaves out.
    if (!visible) return;
    arrow[1].line = QLineF(x1, y1, x2, y2);
    arrow[1].width = width;
}

}  // namespace

TutorialBoxForm::TutorialBoxForm(QWidget* drillArea) : QFrame(drillArea) {
    setObjectName("TutorialBox");
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(kBoxBack));
    setPalette(p);
    TutorialBoxText = new RichTextBox(this);
    TutorialBoxText->setObjectName("TutorialBoxText");
    TutorialBoxText->setFrameShape(QFrame::NoFrame);
    TutorialBoxText->SetBackColor(0xEFEFEF);
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // change over a link.
    TutorialBoxText->viewport()->setMouseTracking(true);
    TutorialBoxText->viewport()->installEventFilter(this);
    TutorialBoxText->installEventFilter(this);
    // The order must match kButtons and the buttonLeft array that LayOut reads.
    QPushButton** buttons[] = {&TutBackBut, &TutCancelBut, &TutContBut, &TutMenuBut};
    for (int b = 0; b < 4; ++b) {
        const ButtonLook& look = kButtons[b];
        auto* button = new QPushButton(this);
        button->setObjectName(look.name);
        button->resize(look.width, kTutButtonHeight);
        QString face = "Small Fonts";
        QFont font(CheckFontName(face));
        font.setPointSizeF(6.75);
        button->setFont(font);
        button->setFocusPolicy(Qt::TabFocus);
        // An empty colour string starts with its terminator, so the Menu button keeps the standard
        // look.
        if (*look.back) button->setStyleSheet(PaintedButtonStyle(QColor(QString(look.back)), Qt::gray));
        // A focused button would otherwise keep the keys that eventFilter passes to the rink.
        button->installEventFilter(this);
        const int16_t event = look.event;
        connect(button, &QPushButton::clicked, this, [event] {
            PlayClickSound();
            PostTutEvent(event);
        });
        *buttons[b] = button;
    }
    TutBackBut->setText("Retour");
    TutCancelBut->setText("Annuler");
    TutContBut->setText("Continuer");
    TutMenuBut->setText("Menu");
    TutBorderBox = new QFrame(this);
    TutBorderBox->setObjectName("TutBorderBox");
    TutBorderBox->hide();
    // In the editor a moved selection or a pressed key counts as a change just as altered text
    // does; during play all three signals are ignored.
    connect(TutorialBoxText, &RichTextBox::Change, this, [] {
        if (EditorOpen()) MarkDescriptionChanged();
    });
    connect(TutorialBoxText, &RichTextBox::SelChange, this, [] {
        if (EditorOpen()) MarkDescriptionChanged();
    });
    connect(TutorialBoxText, &RichTextBox::KeyPress, this, [](int) {
        if (EditorOpen()) MarkDescriptionChanged();
    });
    hide();
    setEnabled(false);
}

// The order matters: the buttons hang from the text's new bottom edge, the heads are worked out
// from the new shafts, and the opening comes last so that the box appears complete.
void TutorialBoxForm::LayOut(const TutorialStep& s, bool editor) {
    // The box keeps its place in the drill area's view while the sheet scrolls;
    // a hidden box takes its step's place too, which the editor stores back.
    move(s.BoxLeft, s.BoxTop);
    // A step without a box ends here; text, buttons and arrow data stay as the step before left
    // them.
    if (!s.BoxVisible) {
        hide();
        setEnabled(false);
        return;
    }
    hide();
    setEnabled(true);
    TutBorderBox->hide();
    const TutBoxLayout layout = LayOutTutBox(s);
    // Without a place the text keeps its old geometry, and the button row below is then measured
    // from that.
    if (layout.text)
        TutorialBoxText->setGeometry(Whole(layout.text->left()), Whole(layout.text->top()),
                                     std::max(Whole(layout.text->width()), 1), std::max(Whole(layout.text->height()), 1));
    // Change tracking is off only while the program itself loads the text, and is on afterwards
    // whatever it was before.
    gDescTrackChanges = false;
    TutorialBoxText->SetTextRTF(s.BoxText);
    gDescTrackChanges = true;
    // The text as laid out is the step's own: only the author's typing changes it.
    if (editor) MarkDescriptionUnchanged();
    TutorialBoxText->SetLocked(!editor);
    // The editable text of the editor stands out from the box.
    TutorialBoxText->SetBackColor(editor ? 0xE0FFFF : 0xEFEFEF);
    // QRect's bottom is one pixel short of the true edge, hence the 1. A text at top 3 and 100
    // high ends at 103, so the buttons start at 83 and, being 16 high, end at 99.
    const int buttonTop = TutorialBoxText->geometry().bottom() + 1 - kTutButtonOverlap;
    QPushButton* buttons[] = {TutBackBut, TutCancelBut, TutContBut, TutMenuBut};
    for (int b = 0; b < 4; ++b) {
        // This tests whether a place exists, not its value, so a button at left 0 is still shown.
        if (const auto left = layout.buttonLeft[size_t(b)]) {
            buttons[b]->move(*left, buttonTop);
            buttons[b]->show();
            // The row overlaps the text, so a button has to be stacked above it to be seen and
            // clicked.
            buttons[b]->raise();
        } else {
            buttons[b]->hide();
        }
    }
    ApplyShaft(TutLine1.data(), s.Line1Visi, s.Line1X1, s.Line1Y1, s.Line1X2, s.Line1Y2, s.Line1Width);
    ApplyShaft(TutLine2.data(), s.Line2Visi, s.Line2X1, s.Line2Y1, s.Line2X2, s.Line2Y2, s.Line2Width);
    CalcArrows();
    raise();
    // SoundOn decides the animation as well as the sound: with any value but 1 the box appears at
    // full size at once.
    Open(s, !editor && s.SoundOn == 1);
}

void TutorialBoxForm::Open(const TutorialStep& s, bool animate) {
    if (animate) {
        PlayProgramSound("TutOpen.wav");
        resize(10, 10);
        show();
        for (const QSize& frame : OpeningFrames(s.GBLarg, s.GBHaut)) {
            resize(frame);
            WaitInterval(kTutOpeningFrameMs);
        }
    }
    // The frames are rounded steps and can stop short of the step's size, so the exact size is set
    // here, at least one pixel each way.
    resize(std::max<int>(s.GBLarg, 1), std::max<int>(s.GBHaut, 1));
    show();
}

// Works on both arrows whether visible or not, and reads only the shafts, so it can be repeated
// freely after a shaft changes.
void TutorialBoxForm::CalcArrows() {
    for (LineControl* arrow : {TutLine1.data(), TutLine2.data()}) {
        const QLineF& shaft = arrow[1].line;
        const auto head = ArrowHead(shaft.x1(), shaft.y1(), shaft.x2(), shaft.y2());
        arrow[2].line = head[0];
        arrow[3].line = head[1];
        // The head is always 2 wide, whatever the shaft's width.
        arrow[2].width = arrow[3].width = 2;
    }
    UpdateArrows();
}

// Returns copies, each shaft before its head. An empty list tells the arrow layer to hide.
QList<TutorialBoxForm::LineControl> TutorialBoxForm::VisibleStrokes() const {
    QList<LineControl> strokes;
    for (const LineControl* arrow : {TutLine1.data(), TutLine2.data()})
        for (int k = 1; k <= 3; ++k)
            if (arrow[k].visible) strokes << arrow[k];
    return strokes;
}

// The arrow layer watches the box: it lets go before the box's own widget
// teardown sends its last events.
TutorialBoxForm::~TutorialBoxForm() {
    if (arrows_) arrows_->LoseBox();
}

TutArrowLayer::TutArrowLayer(QWidget* window, TutorialBoxForm* box) : QWidget(window), box_(box) {
    setObjectName("TutArrows");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Box and layer now point at each other, and both pointers clear themselves when the other
    // object is destroyed.
    box->arrows_ = this;
    if (QWidget* area = box->parentWidget()) {
        area->installEventFilter(this);
        // The box is among these children, so its own changes of stacking order are seen too.
        // Widgets added later are caught by eventFilter.
        for (QObject* neighbour : area->children()) neighbour->installEventFilter(this);
    }
}

namespace {

// A widget of the box's area stacked above the box hides the whole of it.
bool CoveredInItsArea(const QWidget& box) {
    const QWidget* area = box.parentWidget();
    if (!area) return false;
    const QObjectList& stack = area->children();  // bottom to top
    // Starts just above the box. The list can also hold objects that are not widgets, which the
    // cast turns into null.
    for (qsizetype k = stack.indexOf(&box) + 1; k < stack.size(); ++k) {
        const auto* above = qobject_cast<const QWidget*>(stack[k]);
        // Both rectangles are in the area's coordinates. A neighbour that covers only part of the
        // box does not count.
        if (above && above->isVisible() && above->geometry().contains(box.geometry())) return true;
    }
    return false;
}

}  // namespace

// Only watches and never swallows an event. Once the box is gone, area is null and Follow hides
// the layer.
bool TutArrowLayer::eventFilter(QObject* watched, QEvent* event) {
    const QWidget* area = box_ ? box_->parentWidget() : nullptr;
    if (watched == area) {
        // The child may still be under construction at this point, so nothing is asked of it; its
        // later show or raise leads to Follow.
        if (event->type() == QEvent::ChildAdded) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::ZOrderChange) {
        Follow();
    }
    return false;
}

void TutArrowLayer::Follow() {
    const bool shown = box_ && box_->isVisible() && !CoveredInItsArea(*box_) && !box_->VisibleStrokes().isEmpty();
    if (shown) raise();
    setVisible(shown);
    // A moved box changes the picture even when the layer stays visible, so a repaint is always
    // requested.
    update();
}

void TutArrowLayer::paintEvent(QPaintEvent*) {
    if (!box_) return;
    QPainter painter(this);
    // Box and layer have different parents, so the box's corner is mapped through screen
    // coordinates. With the corner at (200, 150) in the layer, a stroke end at (-30, 40) is drawn
    // at (170, 190), outside the box.
    const QPointF origin = mapFromGlobal(box_->mapToGlobal(QPointF(0, 0)));
    for (const TutorialBoxForm::LineControl& stroke : box_->VisibleStrokes()) {
        QPen pen(Qt::black, std::max(stroke.width, 1));
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(stroke.line.translated(origin));
    }
}

void TutorialBoxForm::UpdateArrows() {
    // There is no layer while the constructor hides the box, nor for a box used alone.
    if (arrows_) arrows_->Follow();
}

void TutorialBoxForm::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    UpdateArrows();
}

void TutorialBoxForm::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    UpdateArrows();
}

void TutorialBoxForm::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    UpdateArrows();
}

void TutorialBoxForm::mousePressEvent(QMouseEvent* event) {
    if (!EditorOpen()) return QFrame::mousePressEvent(event);
    pressX_ = Whole(event->position().x());
    pressY_ = Whole(event->position().y());
}

void TutorialBoxForm::mouseMoveEvent(QMouseEvent* event) {
    if (!EditorOpen() || !(event->buttons() & Qt::LeftButton)) return QFrame::mouseMoveEvent(event);
    // The position is relative to the box, which moves along, so the difference is just the step
    // still to go. Gripped at (20, 10) with the pointer now at (25, 8), the box moves by (5, -2)
    // and the pointer is back over the grip.
    move(x() + Whole(event->position().x() - pressX_), y() + Whole(event->position().y() - pressY_));
}

void TutorialBoxForm::mouseReleaseEvent(QMouseEvent* event) {
    if (!EditorOpen()) return QFrame::mouseReleaseEvent(event);
    // Sent on every release in the editor, even if the box was not dragged.
    emit BoxMoved(x(), y());
}

bool TutorialBoxForm::eventFilter(QObject* watched, QEvent* event) {
    // Keys pressed in the text or on a button are passed to the rink and, as false is returned,
    // still reach the focused widget as well. A key without a code is not passed on.
    if (event->type() == QEvent::KeyPress && !EditorOpen()) {
        // Keys keep working on the rink during a tutorial.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const int16_t code = VirtualKeyCode(*key)) RinkBox_KeyDown(1, code, ShiftState(key->modifiers()));
        return false;
    }
    if (watched != TutorialBoxText->viewport()) return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        // Link lines are kept in twips, so the pixel height is converted first: at 15 twips a
        // pixel, 40 becomes 600.
        TextPointerMoved(Whole(static_cast<QMouseEvent*>(event)->position().y() * MainWindow().TwipsPerPixel().height()));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        TextReleased(Whole(static_cast<QMouseEvent*>(event)->position().y() * MainWindow().TwipsPerPixel().height()));
    }
    return QFrame::eventFilter(watched, event);
}

void TutorialBoxForm::TextPointerMoved(int y) {
    if (EditorOpen()) emit TextPointerAt(y);
    const auto& steps = TutTables().gTutSteps;
    // The links tested are those of element 1, the step DisplayTutStep shows; the size test must
    // come before the access.
    const bool overLink = (gTutorialOn || EditorOpen()) && steps.size() > 1 && LinkAt(steps[1], y);
    QWidget* viewport = TutorialBoxText->viewport();
    if (overLink) CursorHand(viewport);
    else viewport->setCursor(EditorOpen() ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TutorialBoxForm::TextReleased(int y) {
    const auto& steps = TutTables().gTutSteps;
    if (!gTutorialOn || steps.size() < 2) return;
    // The link's target travels inside the event number as an offset from kTutLinkBase. Link 0 is
    // a valid find, since the test is on presence and not on the index.
    if (const auto link = LinkAt(steps[1], y)) PostTutEvent(int16_t(kTutLinkBase + steps[1].MenuButGoTo[size_t(*link)]));
}

// --- The box as the player and the editor use it ---

namespace {
// The drill area owns the box; this pointer turns null by itself when the box is destroyed.
QPointer<TutorialBoxForm> gTutorialBox;
}  // namespace

TutorialBoxForm* MakeTutorialBox(QWidget* drillArea) {
    gTutorialBox = new TutorialBoxForm(drillArea);
    return gTutorialBox;
}

TutorialBoxForm* TheTutorialBox() { return gTutorialBox; }

void SetUpTutBox(int16_t index, bool runEntry) {
    ProcTrace trace("SetUpTutBox");
    if (index < 0 || size_t(index) >= TutTables().gTutSteps.size()) return;
    // Read before the entry routine runs, so the whole layout uses one mode even if the routine
    // changes it.
    const bool editor = EditorOpen();
    if (editor) MarkDescriptionUnchanged();
    const int16_t entry = TutTables().gTutSteps[size_t(index)].EntryInfo;
    if (runEntry && entry != 0) TutExectEntry(entry);
    // The entry routine may have changed the step table, so the index is checked again.
    if (size_t(index) >= TutTables().gTutSteps.size()) return;
    // A copy, because LayOut can wait between animation frames and must not depend on the table
    // staying in place.
    const TutorialStep step = TutTables().gTutSteps[size_t(index)];
    if (TutorialBoxForm* box = TheTutorialBox()) box->LayOut(step, editor);
}

void DisplayTutStep(int16_t) { SetUpTutBox(1, true); }

void TutCalcArrow() {
    if (TutorialBoxForm* box = TheTutorialBox()) box->CalcArrows();
}

void HideTutBox() {
    if (TutorialBoxForm* box = TheTutorialBox()) {
        box->hide();
        box->setEnabled(false);
    }
}

// Lays nothing out: the box comes up with the text, size and place it last had.
void OpenTutBoxForEditor() {
    if (TutorialBoxForm* box = TheTutorialBox()) {
        box->show();
        box->setEnabled(true);
        box->raise();
        box->TutorialBoxText->SetLocked(false);
        box->TutorialBoxText->setEnabled(true);
    }
}

bool TutBoxPlace(int& left, int& top) {
    TutorialBoxForm* box = TheTutorialBox();
    // Without a box left and top are not touched, so the caller has to look at the result.
    if (!box) return false;
    left = box->x();
    top = box->y();
    return true;
}

void MoveTutBox(int left, int top) {
    if (TutorialBoxForm* box = TheTutorialBox()) box->move(left, top);
}

}  // namespace pf
