/*
 * Warns the user that a drill moved onto a half-rink surface keeps only one side of the red line,
 * and returns whether to go on. HalfRinkTrans runs the dialog modally and reads GoesOn once it
 * closes. Both buttons lead to Answer, which saves the check box and records the decision before
 * closing. The saved preference is not read here, so each call shows the dialog.
 */
#include "templates/half_rink_form.h"

#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "core/text_codec.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/fit_caption.h"
#include "practice/practice_header_box.h"
#include "templates/template_pickers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace pf {

namespace {

QString Warning(int16_t kind) {
    // Kinds 4 and 5 keep the right side; every other value, an unexpected one included, gets the
    // wording for the left.
    const bool right = kind == 4 || kind == 5;
    if (gLanguage == 1) {
        return U(right ? "Seulement les éléments (lignes, cercles, texte etc...) à la DROITE de la "
                       : "Seulement les éléments (lignes, cercles, texte etc...) à la GAUCHE de la ") +
               U("ligne rouge vont être transférés sur la nouvelle surface de jeu. Tous les autres éléments "
                 "(s'il y en a) vont être effacés. Voulez-vous continuer ?");
    }
    return QString(right ? "Only the elements (lines, circles, text etc...) to the RIGHT of the "
                         : "Only the elements (lines, circles, text etc...) to the LEFT of the ") +
           "red line will be transferred onto the new playing surface. All other elements "
           "(if there are any) will be lost. Do you want to continue ?";
}
}  // namespace

HalfRinkTransForm::HalfRinkTransForm(QWidget* parent, int16_t newKind) : QDialog(parent) {
    ProcTrace trace("HalfRinkTrans_Form_Load");
    setObjectName("HalfRinkTrans");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    // The design sizes are in twips, 15 to the pixel here, which gives 361 by 128 pixels.
    setFixedSize(5415 / 15, 1920 / 15);
    Label1 = MakeLabel(this, "Label1", Twips(120, 90, 5175, 1140));
    Label1->setWordWrap(true);
    // The check box reaches OK; its caption is drawn smaller rather than cut.
    Check1 = MakeCheckBox(this, "Check1", Twips(120, 1365, 3060, 285));
    Command1 = MakeButton(this, "Command1", Twips(3240, 1320, 975, 375), "OK");
    Command1->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    Cancel = MakeButton(this, "Cancel", Twips(4320, 1320, 975, 375), "Cancel");
    Command1->setDefault(true);
    SetCancelButton(*this, Cancel);
    // The user sees the drawing and its red line while reading.
    ShowDrillBox();
    setWindowTitle(Tr(U("Transfert à demi-patinoire."), "Transfer to half rink."));
    Label1->setText(Warning(newKind));
    Check1->setText(Tr("Ne plus afficher ce message.", "Do not show this message again."));
    FitCaption(*Check1);
    Check1->setChecked(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Answer(true); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Answer(false); });
    if (parent) move(parent->geometry().center() - rect().center());
}

// Both buttons end in accept(), so the dialog's result code cannot tell OK from Cancel; goesOn_
// alone carries the answer. It starts false, which makes closing without a button count as giving
// up.
void HalfRinkTransForm::Answer(bool goOn) {
    // Saved for Cancel too: ticking the box and then cancelling still stores 1.
    SaveOnePref("DontShowHalfMess", int16_t(Check1->isChecked() ? 1 : 0));
    goesOn_ = goOn;
    if (goOn) HideDrillBox();  // the caller goes on loading behind the cover
    accept();
}

bool HalfRinkTrans(int16_t newKind) {
    ProcTrace trace("HalfRinkTrans");
    HalfRinkTransForm form(MainWindowWidget(), newKind);
    ExecModal(form);
    return form.GoesOn();
}

}  // namespace pf
