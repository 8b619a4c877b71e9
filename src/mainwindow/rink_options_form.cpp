/*
 * Lets the user edit the playing surface options of one slot in a modal dialog with a live sample.
 * The options are read from the slot into work_, and each control's handler changes work_ and then
 * has the sample redrawn from it. The slot itself is written when OK is clicked; Cancel stores no
 * more than the window position. OK can also save the options as preferences, then closes the
 * dialog and has the work area rebuilt through the hooks. Filling the controls from work_ fires
 * the same handlers as a click, so the order of steps during loading matters.
 */
#include "mainwindow/rink_options_form.h"

#include "platform/window_support.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "platform/fit_caption.h"
#include "platform/picture_box.h"
#include "platform/raster_ops.h"
#include "render/rink_image.h"
#include "render/surface_layouts.h"
#include "render/surface_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// The hooks are empty until SetRinkOptionsHooks is called, so OKBut_Click tests each one before
// calling it.
RinkOptionsHooks gHooks;

// Captions and texts of the controls, French then English.
struct CaptionRow {
    const char* control;
    const char* french;
    const char* english;
};
// The first column must match the object name that Place gives the control, because SetTexts finds
// the widget by it. A row whose name matches no widget is passed over.
constexpr CaptionRow kCaptions[] = {
    {"TypeLabel", "Choisissez le type de surface", "Select basic surface type"},
    {"Frame1", "Options disponibles", "Available options"},
    {"RinkColorFrame", "Lignes de la surface de jeu", "Playing surface lines"},
    {"ColorRink", "En couleur", "Colored"},
    {"BandWRink", "Noir et blanc", "Black and white"},
    {"BlueLines", "Afficher ligne(s) bleue(s)", "Show blue line(s)"},
    {"CenterLine", "Afficher ligne du centre", "Show center line"},
    {"RingetteLine", "Afficher ligne(s) de ringuette", "Show ringette line(s)"},
    {"FaceOffFrame", "Cercle de mise en jeu", "Face off circles"},
    {"FaceOffHockey", "Hockey", "Hockey"},
    {"FaceOffRingette", "Ringette", "Ringette"},
    {"BackColorFrame", "Fond de la surface de jeu", "Playing surface background"},
    {"ColorBack", "En couleur", "Colored"},
    {"WhiteBack", "Blanc", "White"},
    {"Frame2", "Options disponibles", "Available options"},
    {"RH_RinkColorFrame", "Lignes de la surface de jeu", "Playing surface lines"},
    {"RH_ColorLines", "Couleur", "Color"},
    {"RH_BandWLines", "Noir et blanc", "Black and white"},
    {"LineColorLabel", "Cliquez pour modifier", "Click to change color"},
    {"RinkAntiJeuFrame", "Lignes anti-jeu", "Anti-play lines"},
    {"AntiJeuCheck", "Visible", "Visible"},
    {"AntiJeuDistLabel", "Position des lignes", "Lines position"},
    {"RH_BackColorFrame", "Fond de la surface de jeu", "Playing surface background"},
    {"RH_ColorBack", "Gris", "Gray"},
    {"RH_WhiteBack", "Blanc", "White"},
    {"UseAsDefaultText",
     "Toujours utiliser ces options lors de la création de nouveaux exercices ou de transfert de patron d'exercice.",
     "Always use this configuration when starting new drills or when transferring drills between templates."},
    {"OKBut", "Utiliser", "Apply"},
    {"Cancel", "Annuler", "Cancel"},
    {"ShowDefault", "Afficher options défauts", "Show default options"},
};
// SetTexts uses the widget found for each of these rows without a test, so both names must exist
// among the controls built.
constexpr CaptionRow kToolTips[] = {
    {"RH_UpDown", "Cliquez pour modifier la position des lignes", "Click to change anti-play line position"},
    {"DefPosition", "Remettre position défaut", "Apply default position"},
};
// The order is fixed: entry 0 stands for PlayingSurface 1 and entry 1 for PlayingSurface 2. The
// control column is empty because the rows fill a combo box and name no widget.
constexpr CaptionRow kLayoutTypes[] = {
    {"", "Hockey sur glace", "Ice Hockey"},
    {"", "Rink hockey", "Rink hockey"},
};

// Language 1 gives French and any other value English. The texts hold accented letters, hence the
// UTF-8 conversion.
QString Text(const CaptionRow& row) {
    return gLanguage == 1 ? QString::fromUtf8(row.french) : QString::fromUtf8(row.english);
}

// Places a control by twips (left, top, width, height) at 15 twips a pixel.
template <typename W>
W* Place(W* w, const char* name, int left, int top, int width, int height) {
    // The name is what SetTexts searches for later, so it is more than a label for debugging.
    w->setObjectName(QString::fromLatin1(name));
    // For example, RinkSample at 3540, 270 with size 3090 by 1755 lands at pixel 236, 18 and
    // measures 206 by 117.
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return w;
}

QFont BoldFont(const char* family, double points) {
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// Packs a colour with red in the lowest byte, the form in which LignesColor is kept. Red 255,
// green 128, blue 0 gives 255 + 128 * 256 = 33023.
int32_t ColorNumber(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

int16_t Flag(bool on) { return on ? 1 : 0; }

}  // namespace

void SetRinkOptionsHooks(RinkOptionsHooks hooks) { gHooks = std::move(hooks); }

// BuildControls has to come first: Form_Load fills the controls and relies on their handlers being
// connected already.
RinkOptionsForm::RinkOptionsForm(int16_t slot, QWidget* parent) : QDialog(parent), slot_(slot) {
    ProcTrace trace("RinkOptionsForm");
    setObjectName(QStringLiteral("RinkOptionsForm"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(6735 / 15, 4515 / 15);
    // The designed layout assumes the 8-point system font of its time.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    BuildControls();
    Form_Load();
}

void RinkOptionsForm::BuildControls() {
    TypeLabel = Place(new QLabel(this), "TypeLabel", 90, 105, 3375, 225);
    TypeLabel->setAlignment(Qt::AlignCenter);
    TypeLabel->setFont(BoldFont("Arial", 9.75));
    LayoutType = Place(new QComboBox(this), "LayoutType", 585, 420, 2355, 315);

    Frame1 = Place(new QGroupBox(this), "Frame1", 0, 0, 3390, 3450);
    RinkColorFrame = Place(new QGroupBox(Frame1), "RinkColorFrame", 105, 285, 3150, 1500);
    // Radio buttons exclude each other within one parent, so each pair gets a group box of its
    // own. Moving a button to another parent would change which buttons it switches off.
    ColorRink = Place(new QRadioButton(RinkColorFrame), "ColorRink", 105, 225, 1470, 285);
    BandWRink = Place(new QRadioButton(RinkColorFrame), "BandWRink", 1575, 255, 1470, 195);
    BlueLines = Place(new QCheckBox(RinkColorFrame), "BlueLines", 120, 555, 2310, 225);
    CenterLine = Place(new QCheckBox(RinkColorFrame), "CenterLine", 120, 870, 2310, 195);
    RingetteLine = Place(new QCheckBox(RinkColorFrame), "RingetteLine", 120, 1155, 2310, 195);
    FaceOffFrame = Place(new QGroupBox(Frame1), "FaceOffFrame", 105, 1890, 3150, 555);
    FaceOffHockey = Place(new QRadioButton(FaceOffFrame), "FaceOffHockey", 60, 255, 1425, 195);
    FaceOffRingette = Place(new QRadioButton(FaceOffFrame), "FaceOffRingette", 1545, 255, 1485, 195);
    BackColorFrame = Place(new QGroupBox(Frame1), "BackColorFrame", 120, 2535, 3150, 765);
    ColorBack = Place(new QRadioButton(BackColorFrame), "ColorBack", 75, 345, 1500, 195);
    WhiteBack = Place(new QRadioButton(BackColorFrame), "WhiteBack", 1560, 345, 1485, 195);

    // Frame2 takes the same place as Frame1. LayoutType_Click shows the one that fits the surface
    // type and hides the other.
    Frame2 = Place(new QGroupBox(this), "Frame2", 0, 0, 3390, 3450);
    RH_RinkColorFrame = Place(new QGroupBox(Frame2), "RH_RinkColorFrame", 105, 255, 3150, 960);
    RH_ColorLines = Place(new QRadioButton(RH_RinkColorFrame), "RH_ColorLines", 105, 225, 1470, 285);
    RH_BandWLines = Place(new QRadioButton(RH_RinkColorFrame), "RH_BandWLines", 1560, 255, 1470, 195);
    LigneColorSample = Place(new PictureBox(RH_RinkColorFrame), "LigneColorSample", 150, 615, 375, 195);
    LineColorLabel = Place(new QLabel(RH_RinkColorFrame), "LineColorLabel", 630, 600, 2310, 270);
    RinkAntiJeuFrame = Place(new QGroupBox(Frame2), "RinkAntiJeuFrame", 105, 1305, 3150, 1095);
    AntiJeuCheck = Place(new QCheckBox(RinkAntiJeuFrame), "AntiJeuCheck", 255, 345, 1365, 225);
    AntiJeuDistLabel = Place(new QLabel(RinkAntiJeuFrame), "AntiJeuDistLabel", 225, 720, 1455, 255);
    AntiJeuDistLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = Place(new QLabel(QStringLiteral("+"), RinkAntiJeuFrame), "Label2", 1740, 540, 150, 240);
    Label2->setFont(BoldFont("MS Sans Serif", 12));
    Label1 = Place(new QLabel(QStringLiteral("-"), RinkAntiJeuFrame), "Label1", 1755, 720, 150, 300);
    Label1->setFont(BoldFont("MS Sans Serif", 13.5));
    // A plain widget of 17 by 34 pixels that holds the two arrow buttons one above the other. As
    // their parent, it enables or disables both at once.
    RH_UpDown = Place(new QWidget(RinkAntiJeuFrame), "RH_UpDown", 1905, 540, 255, 510);
    RH_UpDownUp = new QToolButton(RH_UpDown);
    RH_UpDownUp->setObjectName(QStringLiteral("RH_UpDownUp"));
    RH_UpDownUp->setArrowType(Qt::UpArrow);
    RH_UpDownUp->setGeometry(0, 0, 17, 17);
    RH_UpDownDown = new QToolButton(RH_UpDown);
    RH_UpDownDown->setObjectName(QStringLiteral("RH_UpDownDown"));
    RH_UpDownDown->setArrowType(Qt::DownArrow);
    RH_UpDownDown->setGeometry(0, 17, 17, 17);
    DefPosition = Place(new QPushButton(QStringLiteral("Def"), RinkAntiJeuFrame), "DefPosition", 2325, 675, 510, 270);
    RH_BackColorFrame = Place(new QGroupBox(Frame2), "RH_BackColorFrame", 120, 2535, 3150, 765);
    RH_ColorBack = Place(new QRadioButton(RH_BackColorFrame), "RH_ColorBack", 75, 345, 1500, 195);
    RH_WhiteBack = Place(new QRadioButton(RH_BackColorFrame), "RH_WhiteBack", 1560, 345, 1485, 195);

    RinkSample = Place(new PictureBox(this), "RinkSample", 3540, 270, 3090, 1755);
    RinkSample->SetBackColor(0xFFFFFF);
    UseAsDefault = Place(new QCheckBox(this), "UseAsDefault", 3585, 2145, 3105, 600);
    OKBut = Place(new QPushButton(this), "OKBut", 3870, 2880, 1020, 390);
    OKBut->setFont(BoldFont("MS Sans Serif", 9.75));
    Cancel = Place(new QPushButton(this), "Cancel", 5310, 2940, 915, 270);
    ShowDefault = Place(new QPushButton(this), "ShowDefault", 4035, 3570, 2040, 345);
    OKBut->setDefault(true);

    // The long caption wraps in its box, as the designer's check box did: a
    // check box cannot wrap, so a label beside its mark carries the text.
    UseAsDefaultText = Place(new QLabel(this), "UseAsDefaultText", 3585 + 300, 2145, 3105 - 300, 600);
    UseAsDefaultText->setWordWrap(true);
    // 18 pixels leave room for the mark alone; the label starts 300 twips, or 20 pixels, from the
    // left edge of the box.
    UseAsDefault->setFixedWidth(18);

    // These handlers also run when SetUpFramesVar checks a control, and then they write back to
    // work_ the choice just read from it.
    OnChecked(ColorRink, [this] { work_.RinkBandW = 0; });
    OnChecked(BandWRink, [this] { work_.RinkBandW = 1; });
    OnChecked(RH_ColorLines, [this] { RH_ColorLines_Click(); });
    OnChecked(RH_BandWLines, [this] { RH_BandWLines_Click(); });
    OnChange(BlueLines, [this](bool on) { work_.ShowBlue = Flag(on); });
    // The field says that the line is off, so the box is the inverse: checked stores 0 and
    // unchecked stores 1.
    OnChange(CenterLine, [this](bool on) { work_.CenterLineOff = on ? 0 : 1; });
    OnChange(RingetteLine, [this](bool on) { work_.RingetteLineOn = Flag(on); });
    // One choice drives two fields, the face-off circles and the goal crease style, so both change
    // together.
    OnChecked(FaceOffHockey, [this] { work_.RingetteFaceoff = work_.RingetteGoalCreast = 0; });
    OnChecked(FaceOffRingette, [this] { work_.RingetteFaceoff = work_.RingetteGoalCreast = 1; });
    OnChecked(ColorBack, [this] { work_.ColorBack = 1; });
    OnChecked(WhiteBack, [this] { work_.ColorBack = 0; });
    OnChecked(RH_ColorBack, [this] {
        work_.ColorBack = 1;
        // SurfaceColor is set along with the gray choice; the ColorBack button of the other frame
        // changes the flag alone.
        work_.SurfaceColor = 0xF7F7F7;
    });
    OnChecked(RH_WhiteBack, [this] { work_.ColorBack = 0; });
    OnChange(AntiJeuCheck, [this](bool) { AntiJeuCheck_Click(); });
    connect(LigneColorSample, &PictureBox::Click, this, [this] { LigneColorSample_Click(); });
    connect(RH_UpDownUp, &QToolButton::clicked, this, [this] { RH_UpDown_UpClick(); });
    connect(RH_UpDownDown, &QToolButton::clicked, this, [this] { RH_UpDown_DownClick(); });
    connect(DefPosition, &QPushButton::clicked, this, [this] {
        work_.LignesAntiJeuDistanc = 20;
        ShowRinkSample();
    });
    connect(ShowDefault, &QPushButton::clicked, this, [this] { ShowDefault_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(OKBut, &QPushButton::clicked, this, [this] { OKBut_Click(); });
}

// The handler runs before the sample is drawn, so the sample shows the new value. Since toggled is
// sent on a change of state only, setting a box to the state it already has runs nothing.
void RinkOptionsForm::OnChange(QCheckBox* box, std::function<void(bool)> handler) {
    connect(box, &QCheckBox::toggled, this, [this, handler](bool on) {
        handler(on);
        ShowRinkSample();
    });
}

void RinkOptionsForm::OnChecked(QRadioButton* button, std::function<void()> handler) {
    connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
        // Picking one button of a pair sends toggled twice, once for the button that goes off and
        // once for the one that goes on. Ignoring the first keeps it to one handler call and one
        // redraw per pick.
        if (!on) return;
        handler();
        ShowRinkSample();
    });
}

// Can run only after BuildControls, since it looks the widgets up by name among the dialog's
// children.
void RinkOptionsForm::SetTexts() {
    setWindowTitle(Tr(QStringLiteral("Options de la surface de jeu"), QStringLiteral("Playing surface options")));
    LineColorLabel->setWordWrap(true);
    // A caption longer than its control is drawn smaller rather than cut.
    for (const CaptionRow& row : kCaptions) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(row.control));
        // Labels, buttons and group boxes set their text through different calls, so the widget's
        // class decides. With a null widget every cast gives null and the row has no effect.
        if (auto* label = qobject_cast<QLabel*>(w)) label->setText(Text(row));
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(Text(row));
        else if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(Text(row));
        // Fitting has to follow the new text, as it depends on the caption's length. Group box
        // titles are left at their size.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) FitCaption(*w);
    }
    for (const CaptionRow& row : kToolTips)
        findChild<QWidget*>(QString::fromLatin1(row.control))->setToolTip(Text(row));
}

void RinkOptionsForm::Form_Load() {
    ProcTrace trace("RinkOptionsForm_Load");
    int16_t top = 0, left = 0;
    GetOnePref(QStringLiteral("RinkOptionTop"), top, 0);
    GetOnePref(QStringLiteral("RinkOptionLeft"), left, 0);
    move(left / 15, top / 15);
    // Both frames go to the same pixel position, below the combo box, which ends at pixel 28 + 21
    // = 49.
    Frame1->move(6, 61);
    Frame2->move(6, 61);
    SetTexts();
    for (const CaptionRow& row : kLayoutTypes) LayoutType->addItem(Text(row));
    // Adding the first item makes it current by itself. Going back to -1 makes the later
    // setCurrentIndex a real change even for entry 0, so that LayoutType_Click runs and hides the
    // frame that is not wanted.
    LayoutType->setCurrentIndex(-1);
    // Connected only after the list is filled, so that adding items cannot run LayoutType_Click
    // before work_ holds the slot's options.
    connect(LayoutType, &QComboBox::currentIndexChanged, this, [this] { LayoutType_Click(); });
    GetRinkInfo(slot_, work_);
    // PlayingSurface 2 gives entry 1. A value other than 1 or 2, such as 0, gives entry 0, and
    // LayoutType_Click then sets PlayingSurface to 1.
    const int16_t entry = (work_.PlayingSurface == 1 || work_.PlayingSurface == 2) ? work_.PlayingSurface - 1 : 0;
    LayoutType->setCurrentIndex(entry);
    SetUpFramesVar();
    ShowRinkSample();
}

void RinkOptionsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
    TabInReadingOrder(*this);
}

// Sets the shared drawing offset and scale for the sample and draws it again, because the drawing
// made in Form_Load used whatever scale was in force before.
void RinkOptionsForm::Form_Activate() {
    SurfDraw().gSurfOffsetX = 0;
    SurfDraw().gSurfScaleX = SurfDraw().gSurfScaleY = 0.5f;
    SurfDraw().gSurfAntialiasMode = 0;
    ShowRinkSample();
}

// Copies work_ into the controls of the frame that belongs to PlayingSurface; the controls of the
// other frame are left as they are until the type changes.
void RinkOptionsForm::SetUpFramesVar() {
    ProcTrace trace("SetUpFramesVar");
    if (work_.PlayingSurface == 1) {
        // If the entry really changes, as when ShowDefault_Click turns surface 2 into 1, this runs
        // LayoutType_Click, which swaps the frames and calls this method again. In that inner call
        // the index is already right, no signal is sent, and the nesting ends there.
        LayoutType->setCurrentIndex(0);
        (work_.RinkBandW != 0 ? BandWRink : ColorRink)->setChecked(true);
        BlueLines->setChecked(work_.ShowBlue != 0);
        (work_.ColorBack != 0 ? ColorBack : WhiteBack)->setChecked(true);
        RingetteLine->setChecked(work_.RingetteLineOn != 0);
        (work_.RingetteFaceoff != 0 ? FaceOffRingette : FaceOffHockey)->setChecked(true);
        CenterLine->setChecked(work_.CenterLineOff == 0);
    } else {
        LayoutType->setCurrentIndex(1);
        // The swatch and its label are set here as well as in the click handlers, because checking
        // a button that is already checked sends no signal.
        if (work_.RinkBandW != 0) {
            RH_BandWLines->setChecked(true);
            LigneColorSample->setEnabled(false);
            LineColorLabel->setEnabled(false);
        } else {
            RH_ColorLines->setChecked(true);
            LigneColorSample->setEnabled(true);
            LigneColorSample->SetBackColor(work_.LignesColor);
            LineColorLabel->setEnabled(true);
        }
        (work_.ColorBack != 0 ? RH_ColorBack : RH_WhiteBack)->setChecked(true);
        AntiJeuCheck->setChecked(work_.LignesAntiJeu != 0);
    }
}

void RinkOptionsForm::ShowRinkSample() {
    ProcTrace trace("ShowRinkSample");
    // Works on a copy, so that the three fields cleared for the sample never reach work_.
    RinkOptions o = work_;
    o.SmallRink = 0;
    o.FullRightLeft = 0;
    o.xReScale = 0;
    SurfDraw().gSurfAntialiasMode = -1;
    ImageCanvas& s = Surface();
    s.SetBrushColor(0xFFFFFF);
    s.SetPenWidth(1);
    s.NewImage(401, 235);
    // The surface type picks the drawing routine; the SmallRink field cleared above has no part in
    // this choice.
    if (o.PlayingSurface == 1) DrawSmallRink(o);
    else DrawLargeRinkHockey(o);
    RinkSample->SetPicture(s.Picture());
}

// Any index other than 0 counts as rink hockey. PlayingSurface has to be set before
// SetUpFramesVar, which reads it to decide which controls to fill.
void RinkOptionsForm::LayoutType_Click() {
    if (LayoutType->currentIndex() != 0) {
        work_.PlayingSurface = 2;
        Frame1->hide();
        Frame2->show();
    } else {
        work_.PlayingSurface = 1;
        Frame1->show();
        Frame2->hide();
    }
    SetUpFramesVar();
    ShowRinkSample();
}

void RinkOptionsForm::RH_ColorLines_Click() {
    work_.RinkBandW = 0;
    LigneColorSample->setEnabled(true);
    LigneColorSample->SetBackColor(work_.LignesColor);
    LineColorLabel->setEnabled(true);
}

// LignesColor is left alone, so going back to coloured lines brings the earlier colour back into
// the swatch.
void RinkOptionsForm::RH_BandWLines_Click() {
    work_.RinkBandW = 1;
    LigneColorSample->setEnabled(false);
    LineColorLabel->setEnabled(false);
}

void RinkOptionsForm::LigneColorSample_Click() {
    QColor c(RgbFromColorNumber(work_.LignesColor));
    // The dialog starts from the present colour, and the choice is stored only when ChooseColor
    // returns true.
    if (ChooseColor(c)) {
        work_.LignesColor = ColorNumber(c);
        LigneColorSample->SetBackColor(work_.LignesColor);
    }
    ShowRinkSample();
}

void RinkOptionsForm::AntiJeuCheck_Click() {
    const bool on = AntiJeuCheck->isChecked();
    work_.LignesAntiJeu = Flag(on);
    AntiJeuDistLabel->setEnabled(on);
    // Turns off both arrow buttons through their parent. The redraw follows in OnChange, which
    // called this method.
    RH_UpDown->setEnabled(on);
}

void RinkOptionsForm::RH_UpDown_UpClick() {
    // The limit is tested before the step of 2 is added: at kAntiPlayMax a click beeps and the
    // position stays there, and a larger stored value is brought back to it.
    if (work_.LignesAntiJeuDistanc >= kAntiPlayMax) {
        work_.LignesAntiJeuDistanc = kAntiPlayMax;
        Beep();
    } else {
        work_.LignesAntiJeuDistanc += 2;
    }
    ShowRinkSample();
}

void RinkOptionsForm::RH_UpDown_DownClick() {
    // A step down needs at least 2 left. From 20, ten clicks reach 0, and the next one beeps and
    // stores kAntiPlayMin.
    if (work_.LignesAntiJeuDistanc < 2) {
        work_.LignesAntiJeuDistanc = kAntiPlayMin;
        Beep();
    } else {
        work_.LignesAntiJeuDistanc -= 2;
    }
    ShowRinkSample();
}

void RinkOptionsForm::Beep() {
    ++beeps_;
    QApplication::beep();
}

// Loads the saved defaults into work_ alone; the slot keeps its options until OK is clicked.
// CntrCircOff is not among the preferences read, so it keeps the value that came from the slot.
void RinkOptionsForm::ShowDefault_Click() {
    ProcTrace trace("ShowDefault_Click");
    auto pref = [](const char* name, int16_t& v, int16_t def) { GetOnePref(QString::fromLatin1(name), v, def); };
    pref("ShowBlueLines", work_.ShowBlue, 0);
    pref("ShowColorBack", work_.ColorBack, 0);
    pref("ShowBandWRink", work_.RinkBandW, 0);
    pref("CenterLineOff", work_.CenterLineOff, 0);
    pref("RingetteLineOn", work_.RingetteLineOn, 0);
    pref("RingetteFaceoff", work_.RingetteFaceoff, 0);
    pref("RingetteGoalCreast", work_.RingetteGoalCreast, 0);
    pref("PlayingSurface", work_.PlayingSurface, 1);
    pref("LignesAntiJeu", work_.LignesAntiJeu, 1);
    pref("LignesAntiJeuDistanc", work_.LignesAntiJeuDistanc, 100);
    // The colours travel as text because GetOnePref fills a 16-bit value, and a colour such as
    // 16777215 is far above its limit of 32767.
    QString text;
    GetOnePrefStr(QStringLiteral("LignesColor"), text, QStringLiteral("0"));
    work_.LignesColor = ReadInt32(text);
    GetOnePrefStr(QStringLiteral("SurfaceColor"), text, QStringLiteral("16777215"));
    work_.SurfaceColor = ReadInt32(text);
    // Comes after the reads, since PlayingSurface decides which frame is shown and filled.
    SetUpFramesVar();
    UseAsDefault->setChecked(true);
    ShowRinkSample();
}

// Qt calls this for the Escape key too, so that way out also saves the window position.
void RinkOptionsForm::reject() { Cancel_Click(); }

void RinkOptionsForm::Cancel_Click() {
    GuardedStep([&] { CloseForm(); });
}

void RinkOptionsForm::closeEvent(QCloseEvent* event) {
    GuardedStep([&] { CloseForm(); });
    QDialog::closeEvent(event);
}

void RinkOptionsForm::CloseForm() {
    // Closing can arrive here more than once, for example when QDialog::closeEvent calls reject
    // after CloseForm has run. The flag is set before done, so a nested call returns at once and
    // the position is saved a single time.
    if (closed_) return;
    closed_ = true;
    // In twips a 16-bit position ends at 2184 pixels: a window further right
    // or lower on a wide desktop is kept at the limit rather than failing.
    auto twips = [](int px) { return ToInt16(std::clamp(double(px) * 15, -32768.0, 32767.0)); };
    // At 2400 pixels the product is 36000, stored as 32767, which Form_Load divides by 15 to get
    // 2184.
    SaveOnePref(QStringLiteral("RinkOptionTop"), twips(y()));
    SaveOnePref(QStringLiteral("RinkOptionLeft"), twips(x()));
    // OK ends here too, so the result code does not tell OK from Cancel; ShowRinkOptionsForm
    // ignores it.
    QDialog::done(QDialog::Rejected);
}

void RinkOptionsForm::OKBut_Click() {
    ProcTrace trace("OKBut_Click");
    GuardedStep([&] {
        // An option added to the dialog has to be saved here, read in ShowDefault_Click and copied
        // to the slot below, or it is lost on one of these paths.
        if (UseAsDefault->isChecked()) {
            SaveOnePref(QStringLiteral("ShowBlueLines"), Flag(BlueLines->isChecked()));
            SaveOnePref(QStringLiteral("ShowColorBack"), Flag(work_.ColorBack == 1));
            SaveOnePref(QStringLiteral("ShowBandWRink"), Flag(work_.RinkBandW == 1));
            SaveOnePref(QStringLiteral("CenterLineOff"), work_.CenterLineOff);
            SaveOnePref(QStringLiteral("RingetteLineOn"), work_.RingetteLineOn);
            SaveOnePref(QStringLiteral("RingetteFaceoff"), work_.RingetteFaceoff);
            SaveOnePref(QStringLiteral("RingetteGoalCreast"), work_.RingetteGoalCreast);
            SaveOnePref(QStringLiteral("PlayingSurface"), work_.PlayingSurface);
            SaveOnePref(QStringLiteral("LignesAntiJeu"), work_.LignesAntiJeu);
            SaveOnePref(QStringLiteral("LignesAntiJeuDistanc"), work_.LignesAntiJeuDistanc);
            SaveOnePrefStr(QStringLiteral("LignesColor"), QString::number(work_.LignesColor));
            SaveOnePrefStr(QStringLiteral("SurfaceColor"), QString::number(work_.SurfaceColor));
            SaveOnePref(QStringLiteral("UseRinkDefaults"), 1);
        }
        RinkOptions o;
        // Reads the slot afresh and replaces only the fields listed, so its other fields, such as
        // SmallRink and xReScale, keep their present values.
        GetRinkInfo(slot_, o);
        o.ShowBlue = work_.ShowBlue;
        o.ColorBack = work_.ColorBack;
        o.RinkBandW = work_.RinkBandW;
        o.CntrCircOff = work_.CntrCircOff;
        o.CenterLineOff = work_.CenterLineOff;
        o.RingetteLineOn = work_.RingetteLineOn;
        o.RingetteFaceoff = work_.RingetteFaceoff;
        o.RingetteGoalCreast = work_.RingetteGoalCreast;
        o.PlayingSurface = work_.PlayingSurface;
        o.LignesAntiJeu = work_.LignesAntiJeu;
        o.LignesAntiJeuDistanc = work_.LignesAntiJeuDistanc;
        o.LignesColor = work_.LignesColor;
        o.SurfaceColor = work_.SurfaceColor;
        PutRinkInfo(slot_, o);
    });
    // The dialog closes before the work area is redrawn. The object itself stays alive, since it
    // belongs to ShowRinkOptionsForm, whose exec call has not returned yet.
    GuardedStep([&] { CloseForm(); });
    GuardedStep([&] {
        // A zoomed rink is first zoomed out without a redisplay, then rebuilt, and zoomed in again
        // with one. Otherwise a single rebuild is enough.
        if (gZoomedIn != 0) {
            if (gHooks.ZoomInOutRink) gHooks.ZoomInOutRink(RinkZoom::Out, false);
            if (gHooks.HideDrillBox) gHooks.HideDrillBox();
            if (gHooks.RedisplayWorkArea) gHooks.RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
            if (gHooks.ZoomInOutRink) gHooks.ZoomInOutRink(RinkZoom::In, true);
        } else if (gHooks.RedisplayWorkArea) {
            gHooks.RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        }
        // While the tutorial is on, its box is set up again with index 1, after the work area has
        // been redrawn.
        if (gHooks.TutorialOn && gHooks.TutorialOn() && gHooks.SetUpTutBox) gHooks.SetUpTutBox(1, 0);
    });
}

void ShowRinkOptionsForm(int16_t slot, QWidget* parent) {
    ProcTrace trace("ShowRinkOptionsForm");
    RinkOptionsForm form(slot, parent);
    // Blocks until the dialog closes; the form and its child controls are destroyed on return.
    form.exec();
}

}  // namespace pf
