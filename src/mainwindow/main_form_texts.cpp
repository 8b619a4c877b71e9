/*
 * Keeps the main window's fixed French and English texts in tables and looks up menu captions in
 * them. Each table is a static local, built on the first call of its function and lent out by
 * const reference, so a caller may keep the reference and the pointers in its rows while the
 * program runs normally. The texts are UTF-8 literals and need decoding as such wherever accents
 * occur. MenuCaption walks the menu bar's table, then the pop-up table, and picks the column by
 * language: 2 is English, anything else French.
 */
#include "mainwindow/main_form_texts.h"

#include "app/help_links.h"

#include <QUrl>

namespace pf {

// Toolbar1_ButtonMenuClick compares the clicked text with both languages' constants, whatever
// language is in use, and takes a text that matches none of the four for a template name. An entry
// must therefore be filled from these constants exactly; one changed letter would make the export
// entry look like a template.
const char* const kExportDrillsFr = "Exporter exercices";
const char* const kExportDrillsEn = "Export Drills";
// The accented letter takes two bytes in UTF-8. Decoding with fromUtf8 on both sides keeps the
// comparison true; as Latin-1 it would become two characters and match nothing.
const char* const kExportPracticeFr = "Exporter séance d'entraînement";
const char* const kExportPracticeEn = "Export Practice";

// The menu bar in its order; items of a submenu name it as their parent. The
// bar's titles carry their Alt+letter, no letter twice in one language.
const std::vector<MenuText>& MenuTexts() {
    // Row order matters twice: it is the order on screen, and a parent stands above its children,
    // so one pass from top to bottom finds each parent already made (mnuFile, then mnuFileNew,
    // then mnuNewDrill). Separators share the name "-" and are told apart only by position and
    // parent. A new bar title needs a free Alt letter in each language: French "&Outils" holds O,
    // so "O&ptions" uses P, while in English "&Options" holds O and "&Tools" T.
    static const std::vector<MenuText> table = {
        {"", "mnuFile", "&Fichier", "&File", kMenuShown},
        {"mnuFile", "mnuFileNew", "&Nouveau", "&New", kMenuShown},
        {"mnuFileNew", "mnuNewDrill", "Nouvel exercice", "New Drill", kMenuShown},
        {"mnuFileNew", "mnuNewDrill_Templ", "Nouvel Exercice - Choisir patron...", "New Drill - Choose template...", kMenuShown},
        {"mnuFileNew", "mnuNewPract", "Nouvelle Séance d'entraînement", "New Practice", kMenuShown},
        {"mnuFile", "mnuFileOpen", "&Ouvrir", "&Open", kMenuShown},
        {"mnuFile", "-", "", "", kMenuShown},
        {"mnuFile", "mnuImport", "Importer...", "&Import", kMenuShown},
        {"mnuFile", "mnuExport", "Exporter", "&Export", kMenuShown},
        {"mnuExport", "mnuDrillExport", "Exporter un exercice...", "Export a Drill", kMenuShown},
        {"mnuExport", "mnuPractExport", "Exporter une séance d'entraînement...", "Export a Practice", kMenuShown},
        {"mnuFile", "mnuPictExport", "Exporter une Image...", "Export Images..", kMenuShown},
        {"mnuPictExport", "mnuDrillPictExport", "Image du patron au complet", "Image of complete Drill", kMenuShown},
        {"mnuPictExport", "mnuRinkPictExport", "Image patinoire seulement", "Image of Rink only", kMenuShown},
        {"mnuPictExport", "mnuDescPictExport", "Image Description seulement", "Image of Description only", kMenuHidden},
        {"mnuFile", "-", "", "", kMenuShown},
        {"mnuFile", "mnuFileSave", "&Enregistrer", "&Save", kMenuShown},
        {"mnuFile", "mnuFileSaveAs", "Enregistrer &sous...", "Save As...", kMenuShown},
        {"mnuFile", "-", "", "", kMenuShown},
        {"mnuFile", "mnuFilePrintSetup", "Confi&guration de l'impression...", "Print Setup", kMenuShown},
        {"mnuFile", "mnuFilePrintPro", "&Imprimer...", "&Print", kMenuShown},
        {"mnuFile", "-", "", "", kMenuShown},
        {"mnuFile", "mnuFileExit", "&Quitter", "&Quit Puckforge", kMenuShown},
        {"", "mnuEdit", "E&diter", "E&dit", kMenuShown},
        {"mnuEdit", "mnuEditCat", "Editer liste de catégories", "Edit categories", kMenuShown},
        {"mnuEdit", "-", "", "", kMenuShown},
        {"mnuEdit", "mnuDelDrill", "Effacer un exercice", "Delete a Drill", kMenuShown},
        {"mnuEdit", "mnuDelPract", "Effacer une séance d'entraînement", "Delete a practice", kMenuShown},
        {"", "mnuMode", "&Mode", "&Mode", kMenuShown},
        {"mnuMode", "mnuDrillMode", "Édition d'exercices", "Go to Drill mode", kMenuShown},
        {"mnuMode", "mnuPractMode", "Séance d'entraînement", "Go to Practice mode", kMenuShown},
        {"", "mnuOptions", "O&ptions", "&Options", kMenuShown},
        {"mnuOptions", "mnuSurfOptions", "Option de la surface de jeu", "Playing surface options", kMenuShown},
        {"mnuOptions", "mnuPrefs", "Preferences...", "Preferences...", kMenuShown},
        {"mnuOptions", "-", "", "", kMenuHidden},
        {"mnuOptions", "mnuSize800", "Remettre la fenêtre à 800x600", "Window size 800X600", kMenuShown},
        {"", "mnuTools", "&Outils", "&Tools", kMenuShown},
        {"mnuTools", "mnuTransfer", "Transférer Patron EXERCICE", "Transfer DRILL template", kMenuShown},
        {"mnuTools", "mnuTransferPract", "Transférer Patron SÉANCE", nullptr, kMenuHidden},
        {"mnuTools", "-", "", "", kMenuShown},
        {"mnuTools", "mnuGoalsPosition", "Repositionner Filets", "Reposition Goals", kMenuShown},
        {"mnuTools", "mnuDescLine", "Description avec  ligne seulement", "Description Normal mode", kMenuShown},
        {"mnuTools", "-", "", "", kMenuShown},
        {"mnuTools", "mnuManagTempl", "Organiser patrons...", "Organize Templates...", kMenuShown},
        {"mnuTools", "mnuBackup", "Créer Archive", "Backup", kMenuShown},
        {"mnuTools", "mnuRestore", "Restaurer Archive", "Restore from Backup", kMenuShown},
        {"mnuTools", "-", "", "", kMenuShown},
        {"mnuTools", "mnuWEB", "Site Web", "Go to Puckforge web site", kMenuShown},
        {"mnuTools", "mnuEmail", "Démarrer Courriel", "Start eMail application", kMenuShown},
        {"mnuTools", "-", "", "", kMenuShown},
        {"mnuTools", "mnuRestoreVer3", "Restaurer ver3", "Restore ver3", kMenuShown},
        {"mnuTools", "mnuCreatePack", "Créer Collection d'exercices", "Create drill collection", kMenuShown},
        {"mnuTools", "mnuCreateTempl", "Export as template", "Export as template", kMenuShown},
        {"mnuTools", "mnuAddFlexGrid", "Add Flexgrid", "Add Flexgrid", kMenuShown},
        {"", "mnuHelp", "&Aide", "&Help", kMenuShown},
        {"mnuHelp", "mnuHelpGen", "Aide générale", "Puckforge help", kMenuShown},
        {"mnuHelp", "mnuTipOfDay", "Astuces du jour", "Tips of the Day...", kMenuShown},
        {"mnuHelp", "-", "", "", kMenuShown},
        {"mnuHelp", "mnuTut", "Tutoriel", "Tutorial", kMenuShown},
        {"mnuTut", "mnuTutCompl", "Tutoriel d'intro complet", "Run Intro Tutorial", kMenuShown},
        {"mnuTut", "mnuGuide", "Guide à imprimer", "Guide à imprimer", kMenuShown},
        {"mnuHelp", "-", "", "", kMenuShown},
        {"mnuHelp", "mnuAbout", "À propos", "About", kMenuShown},
        {"", "mnuDrillCollect", "&Collection d'exercices", "Drill &collections", kMenuBarHiddenAtFirst},
    };
    return table;
}

// The three menus used only as pop-up menus (description, sequences, table).
const std::vector<MenuText>& PopUpMenuTexts() {
    // A row with an empty parent and empty captions heads each pop-up; it has no title to show and
    // serves as the parent name for the rows below it. Key names such as Ctrl+Z are part of the
    // caption, set off by spaces and not by a tab, so Qt shows them as plain text and binds no
    // shortcut to them.
    static const std::vector<MenuText> table = {
        {"", "mnuRTFPopUp", "", "", kMenuShown},
        {"mnuRTFPopUp", "mnuRTFUndo", "Annuler  Ctrl+Z", "Undo  Ctrl+Z", kMenuShown},
        {"mnuRTFPopUp", "mnuRTFCopy", "Copier    Ctrl+C", "Copy  Ctrl+C", kMenuShown},
        {"mnuRTFPopUp", "mnuRTFCut", "Couper   Ctrl+X", "Cut   Ctrl+X", kMenuShown},
        {"mnuRTFPopUp", "mnuRTFPaste", "Coller     Ctrl+V", "Paste  Ctrl+V", kMenuShown},
        {"mnuRTFPopUp", "mnuRtfDelete", "Supprimer   Del", "Delete  Del", kMenuShown},
        {"mnuRTFPopUp", "-", "", "", kMenuShown},
        {"mnuRTFPopUp", "mnuRTFFont", "Config texte", "Text Font ", kMenuShown},
        {"", "mnuSeqPopUp", "", "", kMenuShown},
        {"mnuSeqPopUp", "mnuWAClear", "EFFACER l'Aire de travail sélectionnée", "CLEAR selected work area", kMenuShown},
        {"mnuSeqPopUp", "-", "", "", kMenuShown},
        {"mnuSeqPopUp", "mnuCopySeq", "COPIER la séquence affichée", "COPY current sequence", kMenuShown},
        {"mnuSeqPopUp", "mnuPasteSeq", "COLLER la séquence", "PASTE sequence", kMenuShown},
        {"mnuSeqPopUp", "-", "", "", kMenuShown},
        {"mnuSeqPopUp", "mnuSeqInsert", "INSÉRER une nouvelle séquence", "INSERT a new sequence", kMenuShown},
        {"mnuSeqPopUp", "-", "", "", kMenuShown},
        {"mnuSeqPopUp", "mnuSeqClear", "SUPPRIMER la séquence affichée", "DELETE the displayed sequence", kMenuShown},
        {"", "mnuFlexPopUp", "", "", kMenuShown},
        {"mnuFlexPopUp", "mnuFlexAutoFill", "Charger le tableau avec le contenu de la séance", "Auto load table with practice plan content", kMenuShown},
        {"mnuFlexPopUp", "mnuFlexCellResize", "Afficher les contrôles de largeurs et de hauteurs", "Show column width and row height controls", kMenuShown},
        {"mnuFlexPopUp", "mnuFlexClearSelect", "Effacer contenu cellule(s) sélectionnée(s)", "Erase content of selected cell(s)", kMenuShown},
        {"mnuFlexPopUp", "mnuFlexClear", "Effacer le contenu du tableau au complet", "Erase entire table content", kMenuShown},
    };
    return table;
}

const std::vector<CaptionText>& CaptionTexts() {
    // A null text and an empty one mean different things, as in the PractTitle row, but both turn
    // into an empty QString. Code that applies the table must test the pointer before converting
    // it. MenuCaption does not search these rows, so "Bold" gets an empty answer there.
    static const std::vector<CaptionText> table = {
        {"TextConfigFrame", "Options de configuration du texte", "Text config options"},
        {"TextFontLabel", "Police ", "Text font"},
        {"TextColorLabel", "Couleur", "Text color"},
        {"TextSizeLabel", "Largeur", "Text size"},
        {"Bold", "Gras", "Bold"},
        {"Italic", "Italique", "Italic"},
        {"Underline", "Souligné", "Underline"},
        {"EnterTextLabel", "Entrer le texte ici -->", "Enter text here -->"},
        {"LoadDrillInSeq", "Charger cette séquence avec un exercice.", "Load a Drill in this sequence."},
        {"LoadTemplInSeq", "Charger cette séquence avec un patron d'exercice vide.", "Load an empty Drill Template in this sequence."},
        {"HeadSectOn", "Entête de section AFFICHÉE", "Section header row ON"},
        {"OrientationLabel", "Choisissez l'orientation", "Select Net Orientation"},
        {"ModDone", "Terminé", "Done"},
        {"PrevPageLabel", "Page précédente", "Previous Page"},
        {"NextPageLabel", "Page suivante", "Next Page"},
        {"PrevSectLabel", "Section précédente", "Previous section"},
        {"NextSectLabel", "Section suivante", "Next Section"},
        {"PractTitleLabel", "Titre de la séance :", "Practice title :"},
        {"PractTitle", nullptr, ""},
        {"TutBackBut", "Retour", "Back"},
        {"TutCancelBut", "Annuler", "Cancel"},
        {"TutContBut", "Continuer", "Continue"},
        {"TutMenuBut", "Menu", "Menu"},
    };
    return table;
}

const std::vector<ColourName>& TextColourNames() {
    // The position is the colour's number less one, read left to right across each line: red is at
    // index 9 and so is colour 10. Inserting or moving an entry renumbers those after it. Red sits
    // in the low byte, so 0x000080 is red 128 with no green or blue, the maroon; Qt's QRgb has red
    // and blue the other way round, and the bytes must be swapped for it.
    static const std::vector<ColourName> table = {
        {0x000000, "Noir", "Black"},     {0x000080, "Bordeaux", "Maroon"},
        {0x008000, "Vert", "Green"},     {0x008080, "Olive", "Olive"},
        {0x800000, "Marine", "Navy"},    {0x800080, "Pourpre", "Purple"},
        {0x808000, "Sarcelle", "Teal"},  {0x808080, "Gris", "Gray"},
        {0xC0C0C0, "Argent", "Silver"},  {0x0000FF, "Rouge", "Red"},
        {0x00FF00, "Lime", "Lime"},      {0x00FFFF, "Jaune", "Yellow"},
        {0xFF0000, "Bleu", "Blue"},      {0xFF00FF, "Violet", "Fachsia"},
        {0xFFFF06, "Aqua", "Aqua"},      {0xFFFFFF, "Blanc", "White"},
    };
    return table;
}

// In the order they are loaded.
const std::vector<EnglishPicture>& EnglishPictures() {
    // A row is of one of two kinds: a file with no image list and index 0, or an empty file with a
    // list and an index. The file is the field to test, since index 0 alone says nothing. File
    // names begin with their own backslash because they are appended directly to the folder. Names
    // such as Lettre(12) give an element of a control array, and the numbers need not be in
    // sequence.
    static const std::vector<EnglishPicture> table = {
        {"PractLoad", "\\practld2_en.bmp", "", 0},
        {"PractHeaderBut", "\\practLoadHeader_En.bmp", "", 0},
        {"PractSaveDrill", "\\practsavedrill_en.bmp", "", 0},
        {"PractInsert", "\\practIns2_en.bmp", "", 0},
        {"PractLoadTempl", "\\practldPatron_en.bmp", "", 0},
        {"PractRemove", "\\practDel2_en.bmp", "", 0},
        {"ImpSaveDrill", "\\Impsave_en.bmp", "", 0},
        {"ImpStop", "\\impstop_en.bmp", "", 0},
        {"ImpSkip", "\\impskip_en.bmp", "", 0},
        {"ImpPrev", "\\impPrev_en.bmp", "", 0},
        {"DeleteSelection", "\\modeff_en.bmp", "", 0},
        {"PlusLarge", "\\PLarge_en.bmp", "", 0},
        {"MoinsLarge", "\\MLarge_en.bmp", "", 0},
        {"ModSelection", "\\select1_en.bmp", "", 0},
        {"ImpPractStop", "\\impPractStop_en.bmp", "", 0},
        {"ImpSavePractBut", "\\impPractSave_en.bmp", "", 0},
        {"ImpPractLoadFile", "", "WorkButImgList", 21},
        {"ImpLoadFile", "", "WorkButImgList", 21},
        {"FilterLine", "", "MiscImageList", 23},
        {"Lettre(12)", "\\butLW.bmp", "", 0},
        {"Lettre(13)", "\\butRW.bmp", "", 0},
        {"Lettre(14)", "\\butLD.bmp", "", 0},
        {"Lettre(15)", "\\butRD.bmp", "", 0},
        {"Lettre(6)", "\\but6.bmp", "", 0},
        {"Lettre(10)", "\\butF.bmp", "", 0},
        {"Lettre(7)", "\\butCo.bmp", "", 0},
    };
    return table;
}

// The match is exact and case-sensitive, and the first row found wins. Apart from the separator
// "-", a name occurs once in the two tables together, and a new row must keep it so. The Alt
// marker "&" stays in the result.
QString MenuCaption(const QString& name, int16_t language) {
    for (const auto* table : {&MenuTexts(), &PopUpMenuTexts()})
        for (const MenuText& row : *table)
            if (name == QLatin1String(row.name)) {
                // A language value that is unset or unknown, 0 for instance, gives French.
                const char* text = language == 2 ? row.english : row.french;
                // The pointer can be null: mnuTransferPract has no English text, and its caption
                // comes back empty, just as for a name that is not found.
                QString caption = text ? QString::fromUtf8(text) : QString();
                // Only the French caption shows the site: "Site Web", a space and the host, taken
                // from the same address the help links use, so the two cannot drift apart. The
                // scheme and path are dropped.
                if (name == QLatin1String("mnuWEB") && language != 2)
                    caption += QLatin1Char(' ') + QUrl(WebSiteAddress()).host();
                return caption;
            }
    return QString();
}

}  // namespace pf
