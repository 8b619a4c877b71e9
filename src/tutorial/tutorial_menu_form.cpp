/*
 * Builds the tutorial menu as a fixed-size frameless dialog and turns the button pressed into a
 * step number. The constructor creates the widgets and connects the buttons, then Form_Load fills
 * in the captions and completion marks and fits the texts. A click runs Choose, which stores the
 * value and closes the dialog. ShowTutMenu wraps this for the player: it centres the menu, runs it
 * modally, then both posts and returns the choice.
 */
#include "tutorial/tutorial_menu_form.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/fit_caption.h"
#include "platform/twips.h"
#include "platform/window_support.h"
#include "tutorial/tutorial_gate.h"
#include "tutorial/tutorial_menu.h"
#include "tutorial/tutorial_player.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace pf {

namespace {

// A flat button of the given colour; Enter presses the one that has the focus.
QPushButton* MenuButton(QWidget* parent, const char* name, const QRect& place, const QColor& back) {
    QPushButton* button = MakeButton(parent, name, place);
    button->setStyleSheet(PaintedButtonStyle(back, Qt::gray));
    return button;
}

QLabel* MakeComplLabel(QWidget* parent, const char* name, const QRect& place) {
    QLabel* label = MakeLabel(parent, name, place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setStyleSheet("color: rgb(192,0,0);");
    return label;
}

}  // namespace

TutMenu::TutMenu(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("TutMenu");
    setFixedSize(6405 / kTwipsPerPixel, 5355 / kTwipsPerPixel);
    // The selector matches the object name set above, so the background and border apply to this
    // dialog and not to its children; renaming the object drops the style.
    setStyleSheet("QDialog#TutMenu { background: rgb(239,239,239); border: 1px solid gray; }");
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips(90, 30, 6225, 5235));
    Frame1->setFrameShape(QFrame::Box);
    // This and the following controls are children of Frame1, so their places count from the
    // frame's corner and not from the dialog's.
    TitleLabel = MakeLabel(Frame1, "TitleLabel", Twips(1470, 105, 3150, 360));
    TitleLabel->setAlignment(Qt::AlignCenter);
    QString face = "Comic Sans MS";
    QFont title(CheckFontName(face));
    title.setPointSizeF(14.25);
    title.setBold(true);
    TitleLabel->setFont(title);
    TitleLabel->setStyleSheet("color: rgb(24,156,31);");
    InstrucLabel = MakeLabel(Frame1, "InstrucLabel", Twips(135, 555, 5790, 1065));
    // Qt's default tab order follows creation order, so the focus goes through the three parts
    // from top to bottom and then to CancelBut.
    ModeOperBut = MenuButton(Frame1, "ModeOperBut", Twips(75, 1740, 2430, 375), QColor(224, 224, 224));
    ModeOperLabel = MakeLabel(Frame1, "ModeOperLabel", Twips(2565, 1740, 3390, 765));
    BasicComplLabel = MakeComplLabel(Frame1, "BasicComplLabel", Twips(405, 2130, 1875, 210));
    DrillEditBut = MenuButton(Frame1, "DrillEditBut", Twips(90, 2670, 2430, 375), QColor(224, 224, 224));
    Item1Label = MakeLabel(Frame1, "Item1Label", Twips(2580, 2670, 3390, 765));
    DrillComplLabel = MakeComplLabel(Frame1, "DrillComplLabel", Twips(390, 3060, 1875, 210));
    PracticeBut = MenuButton(Frame1, "PracticeBut", Twips(90, 3675, 2430, 375), QColor(224, 224, 224));
    Item2Label = MakeLabel(Frame1, "Item2Label", Twips(2580, 3675, 3390, 765));
    PractComplLabel = MakeComplLabel(Frame1, "PractComplLabel", Twips(405, 4065, 1875, 210));
    CancelBut = MenuButton(Frame1, "CancelBut", Twips(2295, 4785, 1440, 315), QColor(192, 192, 192));
    SetCancelButton(*this, CancelBut);
    // Each part button answers with the first step of its part, which the player shows without a
    // further lookup.
    connect(ModeOperBut, &QPushButton::clicked, this, [this] { Choose(kTutModesPart); });
    connect(DrillEditBut, &QPushButton::clicked, this, [this] { Choose(kTutDrillPart); });
    connect(PracticeBut, &QPushButton::clicked, this, [this] { Choose(kTutPracticePart); });
    connect(CancelBut, &QPushButton::clicked, this, [this] { Choose(kTutCloseTutorial); });
    // Comes last because it uses every label and button created above.
    Form_Load();
}

void TutMenu::Form_Load() {
    ProcTrace trace("TutMenu_Load");
    // A value that is still 0 after the read shows the part's "not completed" mark; any other
    // value hides it. The preferences are read once per dialog, and ShowTutMenu builds a new
    // dialog for each call, so a part completed since the last showing is taken into account.
    int16_t pract = 0, basic = 0, edit = 0;
    GetOnePref("PractTutCompl", pract, 0);
    GetOnePref("BasicTutCompl", basic, 0);
    GetOnePref("EditTutCompl", edit, 0);
    BasicComplLabel->setVisible(basic == 0);
    DrillComplLabel->setVisible(edit == 0);
    PractComplLabel->setVisible(pract == 0);
    CancelBut->setVisible(true);
    TitleLabel->setText(Tr("Tutoriel Puckforge", "Puckforge Tutorial"));
    ModeOperBut->setText(Tr("Modes d'opération", "Modes of operation"));
    DrillEditBut->setText(Tr("Mode Édition d'exercice", "Drill editing mode"));
    PracticeBut->setText(Tr("Mode Séance d'entraînement", "Practice mode"));
    ModeOperLabel->setText(Tr(" pour une description rapide du concept de fonctionnement "
                              "et les différents modes d'opération.",
                              " for a brief description of the functional concept behind Puckforge "
                              "and the different modes of operation."));
    Item1Label->setText(Tr(" pour dessiner vos exercices sur la surface de jeu, "
                           "les décrire, les classer et les enregistrer dans votre banque d'exercice etc.",
                           " is where you draw your drills on the playing surface, "
                           "describe them, name them, save them in your drill bank etc."));
    Item2Label->setText(Tr("pour préparer vos séances d'entraînement ou créer vos plans de pratique avec les "
                           "exercices de votre banque d'exercices.",
                           "is where you prepare your practice sessions or create your practice plans from "
                           "the drills in your drill bank. "));
    CancelBut->setText(Tr("Fermer tutoriel", "Close tutorial"));
    // The two leading line breaks push the sentence down inside the label, which is aligned to the
    // top just below.
    InstrucLabel->setText("\n\n" + Tr("Choisissez ci-dessous la section du tutoriel.",
                                      "Select below which part of the tutorial you want to run."));
    InstrucLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The font size has to be set before the fitting loop at the end, since the fit depends on the
    // text and font in place at that time; setting it later would undo a reduction.
    QFont instruction = InstrucLabel->font();
    instruction.setPointSize(12);
    InstrucLabel->setFont(instruction);
    for (QLabel* label : {BasicComplLabel, DrillComplLabel, PractComplLabel})
        label->setText(Tr("Non complété", "Not completed"));
    // A text longer than its control keeps the control's place and takes a
    // smaller font; the labels wrap within their size, the buttons' captions
    // stay on one line or break in two.
    for (QWidget* control : std::initializer_list<QWidget*>{
             TitleLabel, InstrucLabel, ModeOperBut, ModeOperLabel, BasicComplLabel, DrillEditBut, Item1Label,
             DrillComplLabel, PracticeBut, Item2Label, PractComplLabel, CancelBut})
        FitCaption(*control);
}

// Stores the value before accept(), because accept() ends the modal run and ShowTutMenu reads
// Choice() right after it. When the dialog closes without coming through here, choice_ keeps its
// initial 9000, which is the code for closing the tutorial.
void TutMenu::Choose(int16_t value) {
    choice_ = value;
    accept();
}

int16_t ShowTutMenu() {
    ProcTrace trace("TutMenu");
    TutMenu menu(MainWindow().Window());
    // A menu 400 wide and 300 high over a centre at (640, 400) goes to (440, 250). When the main
    // window gives no geometry, the menu is left where Qt places it.
    if (const QRect area = MainWindow().FrameGeometry(); !area.isNull())
        menu.move(area.center() - QPoint(menu.width() / 2, menu.height() / 2));
    ExecModal(menu);
    // TutStart acts on the returned value. The posted code does not count as an event of the
    // chosen step, because the player empties the slot before it starts waiting there.
    PostTutEvent(menu.Choice());
    return menu.Choice();
}

}  // namespace pf
