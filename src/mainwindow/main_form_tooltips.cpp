/*
 * Supplies the French and English help texts of the main window from fixed tables. ControlTooltip
 * takes a control's name, maps a few names onto others that share their text, and searches the
 * tooltip table row by row, where one row can serve a whole range of control array elements.
 * ModeTooltips hands out a second table with separate wordings for drills and practices, leaving
 * the choice to the caller. ModeHint builds a hint of several lines by collecting the rows that
 * carry its number. The tables are never changed after they are built, and in both lookups
 * language 2 selects English and other values French.
 */
#include "mainwindow/main_form_tooltips.h"

#include "core/language.h"

#include <QRegularExpression>

namespace pf {

// Each row holds a control name, the French text and the English text. The name takes one of three
// forms: plain as "EnBanque", one element as "Object(3)", or a range of elements as
// "Lettre(1..5)". The table is built on the first call and kept for the rest of the run.
// ControlTooltip takes the first row that covers a name, so a single element that needs its own
// text must stand above a range that includes it, or keep out of the range as "Lettre(6)" does
// between 1..5 and 7..11.
const std::vector<TooltipText>& TooltipTexts() {
    static const std::vector<TooltipText> table = {
        {"Toolbar1(1)", "Nouveau", "New"},
        {"Toolbar1(2)", "Ouvrir", "Open"},
        {"Toolbar1(4)", "Enregistrer", "Save"},
        {"Toolbar1(5)", "Enregistrer sous ...", "Save As..."},
        {"Toolbar1(7)", "Effacer un exercice", "Delete a Drill"},
        {"Toolbar1(9)", "Importer", "Import"},
        {"Toolbar1(10)", "Exporter", "Export"},
        {"Toolbar1(12)", "Imprimer", "Print"},
        {"Toolbar1(14)", "Éditer catégories", "Edit categories"},
        {"Toolbar1(16)", "Transférer Patron d'exercice", "Transfer DRILL template"},
        {"Toolbar1(17)", "Zoom de la surface de jeu", "Zoom in on playing surface"},
        {"Toolbar1(18)", "Options de la surface de jeu", "Playing surface options"},
        {"Toolbar1(19)", "Aller en mode Édition d'exercice", "Go to Drill mode"},
        {"Toolbar1(20)", "Aller en mode Séance d'entraînement", "Go to Practice mode"},
        {"Toolbar1(25)", "Quitter", "Quit Puckforge"},
        {"Toolbar1(27)", "Aide générale", "Puckforge Help"},
        {"Toolbar1(29)", "Organiser Banques d'exercice", "Organize Drill banks"},
        {"LineSelect(1)", "Patiner sans rondelle - 1", "Skate without puck - 1"},
        {"LineSelect(2)", "Patiner sans rondelle - 2", "Skate without puck - 2"},
        {"LineSelect(3)", "Patiner sans rondelle - 3", "Skate without puck - 3"},
        {"LineSelect(4)", "Passe -1", "Pass the puck - 1"},
        {"LineSelect(5)", "Passe -2", "Pass the puck - 2"},
        {"LineSelect(6)", "Passe -3", "Pass the puck - 3"},
        {"LineSelect(7)", "Patin arrière - 1", "Skate backwards - 1"},
        {"LineSelect(8)", "Patin arrière - 2", "Skate backwards - 2"},
        {"LineSelect(9)", "Patin arrière - 3", "Skate backwards - 3"},
        {"LineSelect(10)", "Patiner avec rondelle - 1", "Skate with puck - 1"},
        {"LineSelect(11)", "Patiner avec rondelle - 2", "Skate with puck - 2"},
        {"LineSelect(12)", "Patiner avec rondelle - 3", "Skate with puck - 3"},
        {"LineSelect(13)", "Tir -1", "Shoot - 1"},
        {"LineSelect(14)", "Tir -2", "Shoot - 2"},
        {"LineSelect(15)", "Tir -3", "Shoot - 3"},
        {"LineSelect(16)", "De côté-1", "Sideways - 1"},
        {"LineSelect(17)", "De côté-2", "Sideways - 2"},
        {"LineSelect(18)", "De côté-3", "Sideways - 3"},
        {"LineSelect(19)", "Tracer une courbe - 1", "Draw a curve - 1"},
        {"LineSelect(20)", "Tracer une courbe - 2", "Draw a curve - 2"},
        {"LineSelect(21)", "Tracer une courbe - 3", "Draw a curve - 3"},
        {"LineSelect(22)", "Zoneur/Surligneur", "Highlighter"},
        {"LineEnd(1)", "Rien au bout de la ligne", "Nothing at the end of the line"},
        {"LineEnd(2)", "Direction  (au bout de la ligne)", "Arrow at the end of the line"},
        {"LineEnd(3)", "Direction et arrêt (au bout de la ligne)", "Arrow and Stop at the end of the line"},
        {"LineEnd(4)", "Pression défensive", "'Defensive pressure' at the end of the line"},
        {"LineEnd(5)", "Pivot - au bout de la ligne", "Pivot - at the end of the line"},
        {"LineEnd(6)", "Pivot et flèche- au bout de la ligne", "Pivot and arrow - at the end of the line"},
        {"LineEnd(7)", "Laisser la rondelle", "Drop the puck"},
        {"Object(1)", "Cercle - fond coloré", "Circle - colored background"},
        {"Object(2)", "Triangle - fond coloré", "Triangle - colored background"},
        {"Object(3)", "Rondelle", "Puck"},
        {"Object(4)", "Cône", "Cone"},
        {"Object(5)", "Cercle - fond blanc-1", "Circle - white background-1"},
        {"Object(6)", "Cercle - fond blanc-2", "Circle - white background-2"},
        {"Object(7)", "Cercle - fond blanc-3", "Circle - white background-3"},
        {"Object(8)", "Un X - largeur 1", "An X- width of 1"},
        {"Object(9)", "Un X - largeur 2", "An X- width of 2"},
        {"Object(10)", "Un X - largeur 3", "An X- width of 3"},
        {"Object(11)", "Triangle - fond blanc-1", "Triangle - white background-1"},
        {"Object(12)", "Triangle - fond blanc-2", "Triangle - white background-2"},
        {"Object(13)", "Triangle - fond blanc-3", "Triangle - white background-3"},
        {"Object(14)", "Paquet de rondelles", "Puck pile"},
        {"Object(15)", "Texte sur la patinoire...", "Add Text on the rink..."},
        {"Object(16)", "Ajouter un Filet...", "Add a Goal on the rink..."},
        {"Lettre(0)", "Rien à l'intérieur du cercle ou du triangle", "No text inside circle or triangle"},
        {"Lettre(1..5)", "Chiffre pour intérieur de cercle ou triangle", "Number to insert inside circle or triangle"},
        {"Lettre(6)", "Lettre pour intérieur de cercle ou triangle", "Number to insert inside circle or triangle"},
        {"Lettre(7..11)", "Lettre pour intérieur de cercle ou triangle", "Text to insert inside circle or triangle"},
        {"Lettre(12..17)", "Lettres pour intérieur de cercle ou triangle", "Text to insert inside circle or triangle"},
        {"ColorPick(1..12)", "Palette de couleur", "Color palette"},
        {"DeleteSelection", "Effacer la ligne ou l'objet sélectionné", "Delete the selected line or object"},
        {"ModSelection", "Modifier la ligne ou l'objet sélectionné sur la patinoire", "Modify the currently selected line or object on rink"},
        {"EraseRinkBut", "Effacer tout ce qu'il y a sur la surface de jeu", "Delete everything on the playing surface"},
        {"EraseText", "Effacer toutes les sections de texte affichées", "Erase all text areas"},
        {"MoinsLarge", "Trait de ligne moins large", "Decrease line width"},
        {"PlusLarge", "Trait de ligne plus large", "Increase line width"},
        {"FreeHandBut", "Traçage mode Main libre", "Set draw mode: Free Hand"},
        {"LineModeBut", "Traçage mode Ligne droite", "Set draw mode: Straight lines"},
        {"LineModeBox", "Traçage = mode Main libre", "Draw mode = Free Hand"},
        {"BackSkateToggle", "Cliquez ici pour basculer le patinage reculons avec/sans rondelle", "Click here to toggle backwards skating with/without  puck"},
        {"WithPuckToggle", "Cliquez ici pour basculer le patinage avant avec rondelle avec/sans ligne", "Click here to toggle forward skating with puck  with/without a line"},
        {"ConeTireToggle", "Cliquez ici pour basculer entre un objet cône et pneu", "Click here to toggle between a Cone and Tire object."},
        {"RinkLogoBut(0)", "Démarrer le 'Logo manager'", "Start Logo manager"},
        {"ExportProBut", "Exportation d'images PLUS", "Puckforge-Image Export PLUS"},
        {"ModeBox", "Boîte de configuration", "Configuration Box"},
        {"ModeLabel", "Mode de fonctionnement présent", "Current mode"},
        {"MessageBox", "Instruction d'utilisation", "Watch here for instructions"},
        {"TextConfgExit", "Fermer cette fenêtre", "Close this window"},
        {"WorkAreaButBox", "Cliquez numéro pour sélectionner Aire de travail. Rouge indique sélection courante", "Click number to select work area. Red indicates currently selected"},
        {"DrillSequenceBox", "Indique la séquence courante ainsi que le nombre de séquences définies", "Indicates current drill sequence and number of sequences currently defined"},
        {"DrillSequenceUpDown", " Cliquez pour avancer/reculer le numéro de la séquence affichée", " Click to increase/decrease sequence number"},
        {"SeqOptions", "Cliquez pour faire apparaître le menu", "Click to pop up drill sequence menu"},
        {"EnBanque", "Nombre d'exercices en banque", "Number of drills in drill bank"},
        {"DatabaseName", "Banque d'exercices active - Cliquez pour modifier", "Currently active drill bank - Click arrow to change"},
        {"HeadSectOn", "Cocher pour afficher l'entête des sections", "Check to show section header row"},
        {"FlexGrid", "Faites un clic droit pour afficher le menu", "Right click to show the option menu"},
        {"LeftArrow", "Section précédente", "Previous section"},
        {"RightArrow", "Section suivante", "Next section"},
        {"Section(1)", "Première section de cette page", "First section on this page"},
        {"Section(2)", "Deuxième section de cette page", "Second section on this page"},
        {"Section(3)", "Troisième section de cette page", "Third section on this page"},
        {"ViewConflict", "Visualiser l'exercice conflit", "Click to Preview conflicting drill"},
    };
    // The reference points to the static table, so it stays valid after the call and callers share
    // one copy.
    return table;
}

namespace {

// "Lettre(7..11)" stands for the elements 7 to 11 of a control array.
bool RowCovers(const QString& row, const QString& control) {
    // Equal strings settle plain names and single elements at once, without running the
    // expressions. Only rows written as a range need the rest. The comparison is case-sensitive,
    // so a name must be spelled exactly as in the table.
    if (row == control) return true;
    // Splits a range row into array name, first and last index: "Lettre(7..11)" gives "Lettre", 7
    // and 11. The dots are escaped so that they match only real dots, and the anchors refuse text
    // before or after the range. Being static, both expressions are made once and not for each row
    // searched.
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    // Accepts one index only, so a control name that is itself written as a range doesn't match
    // here. "Lettre(9)" gives "Lettre" and 9.
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto r = range.match(row);
    const auto e = element.match(control);
    // The order of the tests matters: captured texts are compared only once both expressions have
    // matched. A plain row such as "EnBanque" fails the first test, a control without an index
    // fails the second, and "ColorPick(9)" against "Lettre(7..11)" fails on the array name.
    if (!r.hasMatch() || !e.hasMatch() || r.captured(1) != e.captured(1)) return false;
    // The indexes are compared as numbers, not as text, because as text "9" would sort after "11"
    // and fall outside 7..11.
    const int index = e.captured(2).toInt();
    // Both ends belong to the range. For "Lettre(7..11)", index 9 passes since 7 <= 9 <= 11, and
    // so do 7 and 11 themselves. Index 12 fails here and is covered by the next row,
    // "Lettre(12..17)".
    return index >= r.captured(2).toInt() && index <= r.captured(3).toInt();
}

}  // namespace

// Returns the tooltip of a control in the given language. The language comes as a parameter, so
// unlike ModeHint the result doesn't depend on gLanguage. The name is first replaced if it shares
// another control's text, and then looked up in the table.
QString ControlTooltip(const QString& control, int16_t language) {
    // A copy is taken because the next two lines may replace the name, while the caller's string
    // is const.
    QString name = control;
    // Every element of WorkImg shows the text of the box, whatever its index: "WorkImg(3)" is
    // looked up as "WorkAreaButBox". The test includes the opening bracket, so a bare "WorkImg" or
    // a longer name such as "WorkImgFrame" is left alone.
    if (name.startsWith(QLatin1String("WorkImg("))) name = QStringLiteral("WorkAreaButBox");
    // Element 1 borrows the text of element 0, the only RinkLogoBut row in the table. Without this
    // line it would get no tooltip.
    if (name == QLatin1String("RinkLogoBut(1)")) name = QStringLiteral("RinkLogoBut(0)");
    // The first covering row ends the search. Control names are read as Latin-1 and must therefore
    // stay plain ASCII, while the texts are read as UTF-8 because of the French accents; swapping
    // the two conversions would garble them. Language 2 gives the English text, and any other
    // value falls back to French.
    for (const TooltipText& row : TooltipTexts())
        if (RowCovers(QLatin1String(row.control), name))
            return QString::fromUtf8(language == 2 ? row.english : row.french);
    // A control without a row gets a null string, which also counts as empty. Callers can test for
    // it with isEmpty, and no message is raised.
    return QString();
}

// Each row has a number and four texts: a French and English pair, then a second French and
// English pair. In rows 1, 2 and 4 the first pair speaks of drills and the second of practices.
// The numbers are the ones the Toolbar1 rows use for New, Open, Save and Save As. Number 3 has no
// row, so a row must be found by its number and not by its position: number 4 is at index 2.
const std::vector<ModeTooltip>& ModeTooltips() {
    static const std::vector<ModeTooltip> table = {
        {1, "Démarrer nouvel exercice", "Start a new drill", "Démarrer nouvel séance d'entraînement", "Start a new practice"},
        {2, "Liste d'exercices", "Show list of drills", "Charger une séance existante", "Show list of existing practices"},
        {4, "Enregistrer l'exercice affiché", "Save the currently displayed drill", "Enregistrer la séance affichée", "Save the currently displayed practice plan"},
        {5, "Enregistrer la séance sous...", "Save the practice plan as...", "Enregistrer la séance affichée sous un autre nom", "Save the currently displayed practice plan under a different name"},
    };
    // As with the tooltip table, the caller gets a reference to data that lives until the program
    // ends. It mustn't be handed out before the row is searched for by number, since no lookup is
    // done here.
    return table;
}

namespace {

// One row a line of a hint: hint number, the line in French and in English.
struct HintLine {
    // The same number on several rows ties them into one hint. It is compared with the argument of
    // ModeHint and is not a position in the table.
    int hint;
    // Points to a string literal, so nothing has to be freed. The text is decoded as UTF-8 when
    // the hint is built, so the accented letters must be stored in that encoding.
    const char* french;
    // Used when gLanguage is 2. It stands in the same row as its French line, so both languages
    // show the same number of lines for a hint.
    const char* english;
};
// Holds hints 1 to 19. Rows of one hint appear on screen in table order, so moving them changes
// what the user reads: the first row of hint 14 ends in "or" and the second finishes the sentence.
// Each text carries its own leading dash, as ModeHint adds none. Some sentences are repeated under
// several numbers, because a row belongs to one hint only; a change of wording has to be made in
// each of them.
const HintLine kHintLines[] = {
    {1, "- Déplacez la ligne sélectionnée, en 'traînant' avec le bouton gauche enfoncé. Modifier sa forme en 'traînant' une des petites boîtes au bout de la ligne.",
     "- Move the selected line by dragging it with the left button held down. Change its shape by dragging one of the small boxes at the ends of the line."},
    {1, "- Effacez ou modifiez certaines caractéristiques de la ligne sélectionnée en cliquant sur Modifier Sélection ou en cliquant avec la touche 'Ctrl' enfoncée",
     "- Delete or change some characteristics of the selected line by clicking Modify selection or by clicking with the 'Ctrl' key held down"},
    {1, "- Cliquez avec le bouton droit ou appuyez sur Échap/ESC pour désélectionner la ligne ou appuyez sur la touche 'Suppr.'(Del) pour l'effacer.",
     "- Right-click or press Esc to deselect the line, or press the 'Del' key to delete it."},
    {2, "- Déplacez la ligne sélectionnée, en 'traînant' avec le bouton gauche enfoncé.",
     "- Move the selected line by dragging it with the left button held down."},
    {2, "- Effacez la ligne en appuyant sur la touche 'Suppr.'(Del) du clavier.",
     "- Delete the line by pressing the 'Del' key of the keyboard."},
    {2, "- Effacez ou modifiez certaines caractéristiques de la ligne en cliquant sur Modifier Sélection ou en cliquant la ligne avec la touche 'Ctrl' enfoncée",
     "- Delete or change some characteristics of the line by clicking Modify selection or by clicking the line with the 'Ctrl' key held down"},
    {2, "- Cliquez avec le bouton droit ou appuyez sur Échap(ESC) pour désélectionner la ligne.",
     "- Right-click or press Esc to deselect the line."},
    {3, "- Déplacez le texte sélectionné, en tenant le bouton gauche enfoncé.",
     "- Move the selected text by holding the left button down."},
    {3, "- Effacez ou modifiez ces caractéristiques en cliquant sur Modifier Sélection ou en cliquant avec la touche 'Ctrl' enfoncée",
     "- Delete or change its characteristics by clicking Modify selection or by clicking with the 'Ctrl' key held down"},
    {3, "- Cliquez avec le bouton droit ou appuyez sur ESC pour désélectionner ou appuyez sur la touche 'Suppr.'(Del) pour effacer l'objet.",
     "- Right-click or press Esc to deselect, or press the 'Del' key to delete the object."},
    {4, "- Déplacez l'objet sélectionné, en tenant le bouton gauche enfoncé.",
     "- Move the selected object by holding the left button down."},
    {4, "- Modifiez-le en cliquant sur 'Modifier Sélection' ou en cliquant avec la touche 'Ctrl' enfoncée",
     "- Change it by clicking 'Modify selection' or by clicking with the 'Ctrl' key held down"},
    {4, "- Cliquez avec le bouton droit ou appuyez sur Échap(ESC) pour annuler ou appuyez sur la touche 'Suppr.'(Del) pour l'effacer. Le texte à l'intérieur des cercles et triangles peut être modifié en utilisant le clavier.",
     "- Right-click or press Esc to cancel, or press the 'Del' key to delete it. The text inside circles and triangles can be changed with the keyboard."},
    {4, "- Vous pouvez aussi le déplacer dans la section Description pour en faire une copie dans le texte.",
     "- You can also drag it into the Description to put a copy of it in the text."},
    {5, "- Déplacez la ligne sélectionnée, en 'traînant' avec le bouton gauche enfoncé. Modifier sa forme en 'traînant' une des petites boîtes au bout de la ligne.",
     "- Move the selected line by dragging it with the left button held down. Change its shape by dragging one of the small boxes at the ends of the line."},
    {5, "- Cliquez avec le bouton droit ou appuyez sur Échappe/ESC pour terminer ou appuyez sur la touche 'Suppr.'(Del) pour l'effacer.",
     "- Right-click or press Esc to finish, or press the 'Del' key to delete it."},
    {6, "- Déplacez la ligne sélectionnée, en 'traînant' avec le bouton gauche enfoncé.",
     "- Move the selected line by dragging it with the left button held down."},
    {6, "- Cliquez avec le bouton droit ou appuyez sur Échap/ESC pour terminer ou appuyez sur la touche Suppr.(Del) pour l'effacer.",
     "- Right-click or press Esc to finish, or press the Del key to delete it."},
    {7, "- Déplacez l'objet sélectionné, en tenant le bouton gauche enfoncé.",
     "- Move the selected object by holding the left button down."},
    {7, "- Cliquez avec le bouton droit ou appuyez sur Échap(ESC) pour terminer ou appuyez sur la touche Suppr.(Del) pour l'effacer.",
     "- Right-click or press Esc to finish, or press the Del key to delete it."},
    {7, "- Le texte à l'intérieur des cercles et triangles peut être modifié en utilisant le clavier.",
     "- The text inside circles and triangles can be changed with the keyboard."},
    {7, "- Vous pouvez aussi le déplacer dans la section Description pour en faire une copie dans le texte.",
     "- You can also drag it into the Description to put a copy of it in the text."},
    {8, "- Vous pouvez modifier les caractéristiques du texte affiché de l'une des façons présentées à droite.",
     "- You can change the characteristics of the text shown in any of the ways offered on the right."},
    {8, "- Cliquez dans la longue boîte pour modifier le texte.",
     "- Click in the long box to change the text."},
    {9, "- Choisissez la couleur et le type de fin de ligne désirés puis cliquez sur la patinoire pour indiquer le point de départ de la ligne.",
     "- Choose the colour and the line end you want, then click on the rink where the line starts."},
    {9, "- Cliquez avec le bouton droit (ou appuyez sur Échappe/ESC) pour sortir du mode Tracer De Ligne.",
     "- Right-click (or press Esc) to leave the line drawing mode."},
    {10, "- Choisissez la couleur désirée puis cliquez sur la patinoire pour indiquer le point de départ de la ligne.",
     "- Choose the colour you want, then click on the rink where the line starts."},
    {10, "- Cliquez avec le bouton droit (ou appuyez sur Échappe/ESC) pour sortir du mode Tracer De Ligne.",
     "- Right-click (or press Esc) to leave the line drawing mode."},
    {11, "- Choisissez la couleur désirée puis cliquez sur la patinoire pour indiquer le premier point de la zone à surligner.",
     "- Choose the colour you want, then click on the rink at the first point of the zone to highlight."},
    {11, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour annuler.",
     "- Right-click (or press Esc) to cancel."},
    {12, "- Choisissez la couleur et le type de fin de ligne désirés.",
     "- Choose the colour and the line end you want."},
    {12, "- Cliquez sur la patinoire avec le bouton gauche et déplacez la souris en tenant le bouton gauche enfoncé.",
     "- Press the left button on the rink and move the mouse while holding it down."},
    {12, "- Relâchez le bouton pour terminer le tracé de ligne.",
     "- Release the button to end the line."},
    {12, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour annuler.",
     "- Right-click (or press Esc) to cancel."},
    {13, "- Bougez la souris puis cliquez avec le bouton gauche pour indiquer où se termine le premier segment de la ligne.",
     "- Move the mouse, then click with the left button where the first segment of the line ends."},
    {13, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour ANNULER le point de départ de la ligne.",
     "- Right-click (or press Esc) to CANCEL the starting point of the line."},
    {14, "- Bougez la souris puis cliquez avec le bouton gauche pour indiquer où se terminera la courbe, ou ",
     "- Move the mouse, then click with the left button where the curve will end, or "},
    {14, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour ANNULER le point de départ de la courbe.",
     "- Right-click (or press Esc) to CANCEL the starting point of the curve."},
    {15, "- Bougez la souris puis cliquez avec le bouton gauche pour indiquer où se terminera la zone à surligner. ",
     "- Move the mouse, then click with the left button where the zone to highlight will end. "},
    {15, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour ANNULER le point de départ de la zone.",
     "- Right-click (or press Esc) to CANCEL the starting point of the zone."},
    {16, "- Choisissez la couleur désirée, puis cliquez sur la patinoire à l'endroit où vous voulez placer l'objet.",
     "- Choose the colour you want, then click on the rink where you want to place the object."},
    {16, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour annuler.",
     "- Right-click (or press Esc) to cancel."},
    {17, "- Cliquez sur la patinoire à l'endroit où vous voulez placer l'objet.",
     "- Click on the rink where you want to place the object."},
    {17, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour annuler.",
     "- Right-click (or press Esc) to cancel."},
    {18, "- Tapez le texte désiré dans la longue boîte. Choisissez la couleur, la largeur et les autres caractéristiques du texte à afficher.",
     "- Type the text in the long box. Choose the colour, the size and the other characteristics of the text to show."},
    {18, "- Cliquez ensuite sur la patinoire à l'endroit où le texte doit être placé.- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour ANNULER.",
     "- Then click on the rink where the text is to go. - Right-click (or press Esc) to CANCEL."},
    {18, "- Il vous sera ensuite possible de déplacer le texte sur la patinoire.",
     "- You can then move the text on the rink."},
    {19, "- Choisissez la couleur de l'objet et si désiré le texte à placer à l'intérieur, puis cliquez sur la patinoire à l'endroit où vous voulez placer l'objet. Choisissez le texte en cliquant sur un des boutons de texte ou avec le clavier.",
     "- Choose the colour of the object and, if you want, the text to put inside it, then click on the rink where you want to place the object. Choose the text by clicking one of the letter buttons or with the keyboard."},
    {19, "- Cliquez avec le bouton droit (ou appuyez sur Échap/ESC) pour annuler.",
     "- Right-click (or press Esc) to cancel."},
};

}  // namespace

// Builds the hint with the given number as one text of several lines. gLanguage is read during the
// call, so a text fetched before a change of language stays in the old one until the hint is asked
// for again.
QString ModeHint(int number) {
    // Collecting the lines first leaves the line breaks to the join at the end, so the loop needs
    // no special case for the first or last line.
    QStringList parts;
    // The whole table is scanned without stopping after the first match, since a hint has several
    // rows. For number 12 this gathers four lines, for number 10 two. Rows of a hint would be
    // found even if they weren't next to each other, but they keep their order in the table.
    for (const HintLine& line : kHintLines)
        if (line.hint == number) parts << QString::fromUtf8(gLanguage == 2 ? line.english : line.french);
    // Breaks are put only between lines: the two lines of hint 10 are joined by a single break,
    // with none at the end. A number without rows leaves the list empty, and joining that gives an
    // empty string and not an error.
    return parts.join(QStringLiteral("\r\n"));
}

}  // namespace pf
