#pragma once
// Qt's own texts in the program's language: the standard buttons Qt draws (OK,
// Cancel, Yes, No, ...) and its input, file, colour, font and printer dialogs,
// the printer's properties included (the few texts Qt's French leaves in
// English are given here).
// The program's own texts never go through this; they come from its tables by
// gLanguage.

namespace pf {

// Puts Qt's French translation in place when gLanguage is French (1) and takes
// it away otherwise. Start-up calls it once the language is known; whatever
// changes gLanguage during a session calls it again. False when French is asked
// for and Qt's translation (qtbase_fr.qm) is not installed: Qt's texts then stay
// English.
bool ApplyQtLanguage();

}  // namespace pf
