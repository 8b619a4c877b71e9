/*
 * Asks the user directly through the common input and message boxes, so each function blocks until
 * the user has answered. The picker hands back the typed text as it stands, without looking it up
 * among the templates.
 */
#include "templates/template_pickers.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "platform/dialogs.h"

namespace pf {

QString TemplTransfer(const QString& kind, const QString& caption, const QString& label,
                      const QString& transferCaption) {
    ProcTrace trace("TemplTransfer");
    (void)kind;
    (void)transferCaption;
    return InputBox(label, caption);
}

int16_t HalfRinkTrans(int16_t newKind) {
    ProcTrace trace("HalfRinkTrans");
    // Kinds 4 and 5 keep the right half, so the text names the left as deleted; every other value
    // gets the opposite text.
    const bool right = newKind == 4 || newKind == 5;
    const QString text = right
        ? Tr("Les éléments à gauche de la ligne rouge seront effacés.",
             "The elements left of the red line will be deleted.")
        : Tr("Les éléments à droite de la ligne rouge seront effacés.",
             "The elements right of the red line will be deleted.");
    return MsgBox(text, vbOKCancel | vbExclamation, Tr("Demi-patinoire", "Half rink")) == vbOK ? 1 : 2;
}

}  // namespace pf
