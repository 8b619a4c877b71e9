// The logo manager's texts in French and in English.
#include "logos/logo_control_window.h"

#include "core/language.h"
#include "logos/logo_targets.h"
#include "model/drill_store.h"
#include "platform/fit_caption.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <array>

namespace pf {

namespace {

// The arrays are indexed by toolbar button number, 1 to 6, with an empty text at 0 to keep the
// numbers aligned. There is no range check, so a new button needs a text in both arrays and a
// larger size.
QString ToolTipOf(int button) {
    static const char* const french[7] = {"", "Charger le contenu d'un fichier", "Placer le logo sur la surface de jeu",
                                          "Placer logo sur côté DROIT de l'entête de séance",
                                          "Placer logo sur côté GAUCHE de l'entête de séance",
                                          "Afficher les options de modification du logo",
                                          "Déplacer le logo sur la surface de jeu"};
    static const char* const english[7] = {"", "Load image from file", "Apply logo to the playing surface",
                                           "Apply logo to RIGHT side of the practice header",
                                           "Apply logo to LEFT side of the practice header",
                                           "Show logo modifications options", "Move logo on playing surface"};
    return Tr(QString::fromUtf8(french[button]), QString::fromUtf8(english[button]));
}

}  // namespace

// Puts the text from WhyNoHeaderLogo on the three menu entries and the button of that side. When
// it is empty there is nothing to explain: the button gets its usual tip back and the entries fall
// back to their own text, as QAction does with an empty tip.
void LogoControl::ExplainHeaderCommands() {
    for (const LogoTarget side : {LogoTarget::Right, LogoTarget::Left}) {
        const bool right = side == LogoTarget::Right;
        const QString why = WhyNoHeaderLogo(gCurrentSlot, side);
        // Both arms must be arrays of the same length, or the conditional has no common type; an
        // entry added for one side needs its twin on the other.
        for (QAction* entry : right ? std::array{mnuLoadHead_Right, mnuApplyRight, mnuDeleteRight}
                                    : std::array{mnuLoadHead_Left, mnuApplyLeft, mnuDeleteLeft})
            entry->setToolTip(why);
        // Button 3 is the right side and 4 the left, the same numbers that SetUpProperButs
        // enables.
        const int button = right ? 3 : 4;
        ToolButton[size_t(button)]->setToolTip(why.isEmpty() ? ToolTipOf(button) : why);
    }
}

// Writes into controls the builders have made, so it has to run after them, and before SetLayout,
// which measures the menu bar with its titles. FitCaption comes last because it works on the final
// captions.
void LogoControl::SetTexts() {
    setWindowTitle(Tr("Gestionnaire de logo Puckforge", "Puckforge Logo Manager"));
    // Holds both languages as plain UTF-8 bytes; the loop after the table converts them with
    // fromUtf8, which keeps the accents right.
    struct Row {
        QAction* action;
        const char* fr;
        const char* en;
    };
    // Leading dots let an entry read on from its menu's title, as in "Load" and "...logo from
    // playing surface".
    const Row rows[] = {
        {mnuLoadFileImage, "...le contenu d'un fichier", "...logo image from file"},
        {mnuLoadRinkImage, "...le logo de la surface de jeu", "...logo from playing surface"},
        {mnuLoadHead_Right, "...le logo DROIT de l'entête", "...logo from the practice header RIGHT side"},
        {mnuLoadHead_Left, "...le logo GAUCHE de l'entête", "...logo from the practice header LEFT side"},
        {mnuSaveToFile, "...dans un fichier", "...logo to file"},
        {mnuApplyToRink, "...sur la surface de jeu", "...logo to playing surface"},
        {mnuApplyRight, "...sur le côté DROIT de l'entête", "...logo to the RIGHT side of the practice plan header"},
        {mnuApplyLeft, "...sur le côté GAUCHE de l'entête", "...logo to the LEFT side of the practice plan header"},
        {mnuDeleteFromRink, "...le logo de la surface de jeu", "...logo on playing surface"},
        {mnuDeleteRight, "...le logo DROIT de l'entête", "...logo on the practice plan header RIGHT side "},
        {mnuDeleteLeft, "...le logo GAUCHE de l'entête", "...logo on the practice plan header LEFT side "},
        {mnuEditImage, "Afficher les options de modification", "Show logo modifications options"},
        {mnuMoveLogo, "Déplacer le logo sur la surface de jeu", "Move logo on playing surface"},
        {mnuLogoMngrHelp, "Gestionnaire de logo", "Logo Manager online help"},
        {mnuLogoStoreHere, "Enregistrer logo ici", "Store logo in here"},
        {mnuLogoStoreLoad, "Charger ce logo", "Load logo from here"},
        {mnuLogoStoreDelete, "Effacer ce logo", "Delete this logo"},
        {mnuLogoStoreClose, "Fermer menu", "Close this menu"},
    };
    for (const Row& r : rows) r.action->setText(Tr(QString::fromUtf8(r.fr), QString::fromUtf8(r.en)));
    mnuLoadLogo->setTitle(Tr("Charger", "Load"));
    mnuSaveLogo->setTitle(Tr("Enregistrer", "Save"));
    mnuDeleteLogo->setTitle(Tr("Effacer", "Delete"));
    mnuEdit->setTitle(Tr(QString::fromUtf8("Éditer"), "Edit"));
    mnuHelp->setTitle(Tr("Aide", "Help"));
    for (int b = 1; b <= 6; ++b) ToolButton[size_t(b)]->setToolTip(ToolTipOf(b));
    // Must follow the loop, which also writes the plain tips of buttons 3 and 4; the other way
    // round a reason would be overwritten.
    ExplainHeaderCommands();
    HelpBut->setToolTip(Tr("Afficher instructions d'utilisation du Gestionnaire de logo", "Show Logo manager online help"));
    const QString white = Tr("La couleur blanche sera transparente sur la surface de jeu",
                             "The color white will be transparent on the playing surface");
    // Both get the hint, so it shows over the logo and over the holder around it.
    PictureHolder->setToolTip(white);
    ActualLogo->setToolTip(white);
    for (QLabel* box : LogoStore)
        box->setToolTip(Tr("Vous pouvez enregistrer vos logos ici. Cliquez pour menu",
                           "You can store your logos here. Click to show menu."));
    CancelBut->setText(Tr("Annuler", "Cancel"));
    // English uses Close for both this button and CloseEdit while French has two words, so the two
    // captions cannot share one text.
    DoneBut->setText(Tr(QString::fromUtf8("Terminé"), "Close"));
    CloseEdit->setText(Tr("Fermer", "Close"));
    OriginalValues->setText(Tr("Remettre valeurs\noriginales", "Restore original\nvalues"));
    Frame1->setTitle(Tr("Modification de l'image...", "Logo modification options"));
    // The blanks and dashes are part of the caption and are spaced by hand for each language,
    // setting min and max apart. A changed word needs its spacing redone.
    ScaleLabel->setText(Tr("min      <- - - -  Largeur % - - - - >       max",
                           "min   <- - - - - - - Width % - - - - - - >  max"));
    BrightLabel->setText(Tr(QString::fromUtf8("min    <- - - - Luminosité % - - - - - >    max"),
                            "min   <- - - - - Brightness % - - - - - >  max"));
    ContrastLabel->setText(Tr("min   <- - - -  Contraste % - - - - - >     max",
                              "min   <- - - - -  Contrast % - - - - - >   max"));
    WIdthLabel->setText(Tr("Largeur", "Width"));
    HeightLabel->setText(Tr("Hauteur", "Height"));
    // The word is the same in both languages, so it needs no Tr.
    SaveToRinkOptions->setTitle("Options");
    SaveRinkFree->setText(Tr("Permettre modifications", "Allow modifications"));
    Label3->setText(Tr("ou", "or"));
    Label2->setText(Tr("Entrer mot de passe", "Enter password below:"));
    SaveRinkPass->setText(Tr(QString::fromUtf8("Verrouiller logo en place\navec mot de passe"),
                             "Lock logo in place\nwith password"));
    // The caption has two lines, so the 22 pixels given in BuildPanels become 34.
    SaveRinkPass->setFixedHeight(34);
    RemPass->move(6, 158);
    ViewPass->setText(Tr("Voir mot de passe", "View password"));
    // This box and UnlockPassCheck serve two separate memories, Locking and Unlocking, so the
    // captions have to keep them apart.
    RemPass->setText(Tr(QString::fromUtf8("Mémoriser mot de passe"), "Memorise as locking password"));
    // Both lock panels share this title; the text inside tells a permanent lock from one with a
    // password.
    LockPermFrame->setTitle(Tr(QString::fromUtf8("Logo verrouillé"), "Locked logo"));
    UnlockPassFrame->setTitle(Tr(QString::fromUtf8("Logo verrouillé"), "Locked logo"));
    LockPermLabel->setText(Tr(QString::fromUtf8("Le logo est verrouillé en permanence. Il ne peut être modifié d'aucune "
                                                "façon ni être déplacé."),
                              "The logo is permanently locked. It cannot be modified in any way or moved."));
    UnlockPassLabel->setText(Tr(QString::fromUtf8("Le logo est verrouillé avec un mot de passe. Veuillez entrer le bon "
                                                  "mot de passe ci-dessous."),
                                "The logo is locked with a password. Please enter the correct password below."));
    UnlockPassEnter->setText(Tr("Entrer", "Enter"));
    UnlockPassCheck->setText(Tr(QString::fromUtf8("Mémoriser mot de passe\nde déverrouillage."),
                                "Memorise as the\nunlocking password."));
    MoveLogoFrame->setTitle(Tr(QString::fromUtf8("Déplacer le logo"), "Move the logo"));
    // Names the Cancel button by its caption, so a change to CancelBut's text has to be made here
    // as well, in both languages. SaveToStep shows that button with this panel.
    MoveLogoLabel->setText(Tr(
        QString::fromUtf8("Vous pouvez maintenant déplacer le logo sur la surface de jeu. Il suffit de cliquer sur le logo "
                          "avec le bouton gauche de la souris et de le déplacer en tenant le bouton gauche enfoncé. "
                          "Cliquez Annuler pour retourner en mode normal."),
        "You can now move the logo on the playing surface. Simply click the logo with the left mouse button and move "
        "it (drag it) while keeping the left mouse button pressed. Click Cancel below to return to normal mode."));
    DeleteLogoFrame->setTitle(Tr("Effacer le logo", "Delete logo"));
    // The question above this button is not set here, since it depends on which logo is to be
    // deleted; StartCommand writes it.
    DeleteLogoOK->setText(Tr("Effacer", "Delete"));
    // The sliders' captions, the restore button, the password's caption and
    // the lock panel's buttons take smaller type where they are too long.
    for (QWidget* w : std::initializer_list<QWidget*>{OriginalValues, ScaleLabel, BrightLabel, ContrastLabel, Label2,
                                                      SaveRinkFree, ViewPass, SaveRinkPass})
        FitCaption(*w);
}

}  // namespace pf
