/*
 * Builds the wording that each practice command shows when its sheet can't be put in a section's
 * place. Every CommandWords here holds three texts in one fixed order: the command's title, the
 * general refusal, and the refusal for running past the last section. The texts are passed by
 * position, so a swap would compile and show the wrong message. Each call to Tr gives the French
 * text first and the English one second, and the set is built anew on every call. The limit of 30
 * sections is written out in the texts, so a change of that limit means editing both languages in
 * each of them.
 */
#include "practice/practice_command_words.h"

#include "core/language.h"

namespace pf {

CommandWords LoadDrillWords() {
    return {Tr("Charger un exercice", "Load a drill"),
            Tr("Cet exercice ne peut être placé ici.", "This drill can't be placed here."),
            Tr("Cet exercice ne peut être placé ici : ses séquences dépasseraient la dernière section de la séance "
               "(section 30).",
               "This drill can't be placed here: its sequences would go past the last section of the practice "
               "(section 30).")};
}

CommandWords LoadTemplateWords() {
    return {Tr("Charger un patron d'exercice", "Load a drill Template"),
            Tr("Ce patron ne peut être placé ici.", "This template can't be placed here."),
            Tr("Ce patron ne peut être placé ici : il dépasserait la dernière section de la séance (section 30).",
               "This template can't be placed here: it would go past the last section of the practice "
               "(section 30).")};
}

CommandWords TransferWords() {
    return {Tr("Erreur", "Error"),
            Tr("Cette séquence ne peut être transférée ici.", "This sequence can't be transferred here."),
            Tr("Cette séquence ne peut être transférée sur ce patron ici : elle dépasserait la dernière section de "
               "la séance (section 30).",
               "This sequence can't be transferred to this template here: it would go past the last section of the "
               "practice (section 30).")};
}

CommandWords PracticeHeaderWords() {
    return {Tr("Entête de séance...", "Practice header..."),
            Tr("L'entête de séance ne peut être chargé.", "The practice header can't be loaded."),
            Tr("L'entête de séance ne peut être chargé : les sections de la séance dépasseraient la dernière section "
               "(section 30).",
               "The practice header can't be loaded: the practice's sections would go past the last section "
               "(section 30).")};
}

CommandWords PracticeTemplateWords() {
    return {Tr("Erreur patron", "Template error"),
            Tr("Ce patron de séance ne peut être appliqué à cette séance.",
               "This practice template can't be applied to this practice."),
            Tr("Ce patron de séance ne peut être appliqué à cette séance : ses sections dépasseraient la dernière "
               "section (section 30).",
               "This practice template can't be applied to this practice: its sections would go past the last "
               "section (section 30).")};
}

// Stands apart from TransferWords because it is one message without a title: the section has
// nothing to transfer, whatever the place.
QString NothingToTransfer() {
    return Tr("Il n'y a aucun exercice a transférer dans cette section.", "There is no drill to transfer in this section.");
}

}  // namespace pf
