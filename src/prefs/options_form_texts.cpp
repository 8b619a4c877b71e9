/*
 * Holds the French and English wording of the preferences window as two constant tables and hands
 * it out through two functions. Tab captions are looked up by tab number, control texts by the
 * control's object name. Options::SetCaptions asks for both, picks one language and puts each text
 * on its control. The strings are UTF-8 bytes that the caller decodes with fromUtf8, so this
 * source must stay saved as UTF-8 or the accented letters will break.
 */
#include "prefs/options_form_texts.h"

namespace pf {

namespace {

// French comes before English, as in the rows of OptionsTexts. Both members are plain character
// pointers, so swapping them in a row would compile and show the wrong language.
struct TabCaption {
    const char* french;
    const char* english;
};

// The position is the tab number: "Couleurs" stands at index 4 because the palette is tab 4. The
// blank entry 0 keeps that numbering, and the blank entry 2 belongs to the tab that BuildPages
// hides. Removing either would shift the captions after it.
const TabCaption kTabs[] = {
    {"", ""},
    {"Démarrage", "Starting Up"},
    {"", ""},
    {"Ouvrir/Charger", "Open/Load"},
    {"Couleurs", "Colors"},
    {"Marge-Impression", "Printing-Margin"},
    {"Affichage", "Display"},
    {"Symboles", "Symbols"},
};

}  // namespace

// The result points to a string literal, so it stays valid for the whole run and the caller must
// not free it.
const char* OptionsTabCaption(int tab, bool french) {
    // The table has eight entries, 0 to 7; the check keeps a number such as 8 from reading past
    // its end. An empty string comes back instead of null, so the caller can decode it without a
    // test.
    if (tab < 1 || tab > 7) return "";
    return french ? kTabs[tab].french : kTabs[tab].english;
}

// Texts of several literals are joined in the order given; the lines of Label4
// are separated by line breaks.
const QList<OptionsText>& OptionsTexts() {
    // Built once, on the first call. The control name must equal the object name exactly, brackets
    // included: "Option1(2)" is what BuildPages makes from group Option1 and button 2. A
    // misspelled name raises no error, the control just gets no text from here. Rows that stop
    // after the English text are captions for a single control; giving a count means giving the
    // tooltip flag before it, as the ColorPick row does. Should two rows share a name, the later
    // one wins in SetCaptions.
    static const QList<OptionsText> texts = {
        {"Done", "Terminé", "OK"},
        {"Cancel", "Annuler", "Cancel"},
        // Page 1
        {"Label1", "Choisissez le mode de départ initial du logiciel", "Choose the starting mode for the Application."},
        {"Option1(1)", "Afficher le menu de sélection au départ.", "Display the mode selection menu at startup."},
        {"Option1(2)", "Toujours démarrer en mode Édition d'exercice.", "Always start in Drill editing mode."},
        {"Option1(3)", "Toujours démarrer en mode Séance d'entraînement.", "Always start in Practice mode."},
        // Page 2
        {"Label2", "Choisissez où le patron d'exercice est affiché à l'intérieur de la fenêtre principale.",
         "Choose where the drill template is displayed inside the main window."},
        {"Option2(2)", "Toujours afficher au centre de la fenêtre.", "Always display in the center."},
        {"Option2(3)", "Toujours afficher à la gauche.", "Always display to the left."},
        {"Option2(4)", "Toujours afficher à la droite.", "Always display to the right."},
        // Page 3
        {"Label3", "Choisissez quelle fenêtre sera affichée lorsque la fonction 'Ouvrir exercice' est sélectionnée.",
         "Choose which window is displayed when the 'Open Drill' function is selected."},
        {"Option3(1)", "Toujours afficher la dernière fenêtre utilisée.", "Always display the last used window."},
        {"Option3(2)", "Afficher les exercices par catégories - Fenêtre Large", "Display drills by categories - Large window"},
        {"Option3(3)", "Afficher les exercices par catégories - Fenêtre Compacte",
         "Display drills by categories - Compact window"},
        {"Option3(4)", "Afficher la liste complète des exercices - Fenêtre Large", "Display complete drill list - Large window"},
        {"Option3(5)", "Afficher la liste complète des exercices - Fenêtre Compacte",
         "Display complete drill list - Compact window"},
        {"Frm1ResetPos", "Remettre la position des fenêtres à zéro", "Reset all windows positions to zero"},
        // Page 4
        {"Label4",
         "1 - Cliquez sur le bouton de couleur que vous désirez modifier.\n"
         "2 - Choisissez la nouvelle couleur en cliquant sur le tableau des couleurs.\n"
         "3 - Ajustez la luminosité en glissant le curseur sur la barre horizontale.\n"
         "4 - Cliquez sur 'Enregistrer modification' pour enregistrer la nouvelle \n"
         "    couleur, ou cliquez sur un autre bouton de couleur pour le modifier.",
         "1 - Click on the color button that you wish to modify.\n"
         "2 - Choose the new color by clicking on the color chart.\n"
         "3 - Adjust brightness by sliding cursor on horizontal bar.\n"
         "4 - Click on Save color change to store the new color \n"
         "    or/and click on a different button to modify its color."},
        {"Accept", "Enregistrer modification", "Save color change"},
        {"Before", "Avant", "Before"},
        {"Label6", "Après", "After"},
        {"RedLabel", "Rouge", "Red"},
        {"GreenLabel", "Vert", "Green"},
        {"BleuLabel", "Bleu", "Blue"},
        {"Label5", "Lumi:", "Brightness:"},
        {"DefColorsBut", "Remettre couleurs par défaut", "Restore default colors"},
        {"Picture1", "Tableau des couleurs", "Color chart", true},
        {"Slider1", "Luminosité", "Brightness", true},
        {"ColorPick(%1)", "Bouton de couleur", "Color button", true, 12},
        // Page 5
        {"Label7", "Configurez les marges à utiliser pour l'impression. ", "Configure the margins to be used for printing. "},
        {"UpLabel", "Haut", "Upper"},
        {"LeftLabel", "Gauche", "Left"},
        {"RightLabel", "Droite", "Right"},
        {"LowerLabel", "Bas", "Lower"},
        {"InchOption", "Pouces", "Inches"},
        {"CentiOption", "Centimètres", "Centimetres"},
        {"DefaultBut", "Valeurs défaut", "Default values"},
        // Page 6
        {"Label8", "Choisissez l'affichage de la fenêtre d'instruction en mode édition d'exercices.",
         "Choose when the instruction window gets displayed in drill editing mode. "},
        {"Option8(1)", "Ne jamais afficher la fenêtre d'instruction.", "Never display the instruction window."},
        {"Option8(2)", "Afficher la fenêtre seulement lorsqu'il y a des instructions.",
         "Only display the window when there are instructions to display."},
        {"Option8(3)", "Toujours afficher la fenêtre d'instruction.", "Always display the instruction window."},
        // Page 7
        {"Label9", "Sélectionnez comment les symboles sont affichés parmi les choix suivants.",
         "Choose how the different symbols (objects) are displayed."},
        {"Frame7", "Rondelles/Anneaux", "Pucks/Rings"},
        {"Option7(1)", "Rondelle de hockey", "Hockey puck"},
        {"Option7(2)", "Anneau de Ringuette", "Ringette ring"},
    };
    // Returned by reference to the static list, which is why SetCaptions can keep pointers to the
    // rows in its lookup.
    return texts;
}

}  // namespace pf
