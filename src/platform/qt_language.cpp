/*
 * Switches Qt's own texts between French and English by installing or removing two translators:
 * Qt's qtbase_fr file and a small built-in table for what it lacks. ApplyQtLanguage decides from
 * IsFrench, and QtFrench loads the file the first time it is needed. Both translators belong to
 * the application and stay loaded when removed, so a return to French only installs them again.
 */
#include "platform/qt_language.h"

#include "core/call_trace.h"
#include "core/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace pf {

namespace {

// Qt's French texts, loaded once and owned by the application.
QPointer<QTranslator> gQtFrench;
// Kept apart from the pointer because a translator can be loaded without being installed, as after
// a change back to English.
bool gQtFrenchInstalled = false;

// The French of the texts that Qt's translation leaves in English, in the
// printer's dialogs and the file box. Installed before Qt's own, it is asked
// only for what that one has not.
class QtFrenchGaps : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The texts are in the code and no file is loaded, so QTranslator's own version would report
    // this translator as empty.
    bool isEmpty() const override { return false; }
    // Context and source must both match exactly; the disambiguation and the plural number are
    // ignored.
    QString translate(const char* context, const char* source, const char*, int) const override {
        struct Gap {
            const char* context;
            const char* source;
            const char* french;
        };
        // The context keeps short words apart: "Off" becomes "Recto seulement" only for
        // QPrintSettingsOutput. An English text that differs from Qt's source by one character is
        // not found.
        static const Gap gaps[] = {
            {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
            {"QPrintPropertiesWidget", "Advanced", "Avancé"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             "Certaines options sont en conflit. Veuillez les corriger."},
            {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflit d'options avancées"},
            {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
             "Certaines options avancées sont en conflit. Voulez-vous les corriger ?"},
            {"QPPDOptionsModel", "Name", "Nom"},
            {"QPPDOptionsModel", "Value", "Valeur"},
            {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
            {"QPrintSettingsOutput", "Off", "Recto seulement"},
            {"QPrintSettingsOutput", "Long side binding", "Reliure sur le côté long"},
            {"QPrintSettingsOutput", "Short side binding", "Reliure sur le côté court"},
            {"QPrintSettingsOutput", "Pages", "Pages"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Indiquez les pages ou les intervalles séparés par des virgules. Un intervalle est donné par deux "
             "numéros séparés par un trait d'union. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
            {"QPrintDialog", "Invalid Pages Definition", "Pages mal définies"},
            {"QPrintDialog",
             "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
             "ranges and make sure ranges do not intersect with each other.",
             "%1 n'est pas écrit correctement. Séparez les intervalles et les pages par « , », donnez un intervalle "
             "par « - » et faites en sorte que les intervalles ne se chevauchent pas."},
            {"QPrintDialog", "Duplex Settings Conflicts", "Conflit des réglages recto verso"},
            {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
             "Les réglages recto verso sont en conflit. Voulez-vous les corriger ?"},
            {"QAbstractFileIconProvider", "Drive", "Lecteur"},
            {"QAbstractFileIconProvider", "Folder", "Dossier"},
        };
        for (const Gap& gap : gaps)
            if (qstrcmp(gap.context, context) == 0 && qstrcmp(gap.source, source) == 0)
                return QString::fromUtf8(gap.french);
        // A null string, unlike a translated one, tells Qt that this translator has no answer, and
        // the English text is kept if no other has one.
        return QString();
    }
};
// Becomes null when the application deletes the translator, so a later application gets a new one.
QPointer<QTranslator> gQtFrenchGaps;

QTranslator* QtFrench() {
    if (!gQtFrench) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // Nothing is kept after a failed load, so the next call tries again.
            delete translator;
            return nullptr;
        }
        gQtFrench = translator;
        // A translator just loaded is not installed yet, whatever the flag said of one that went
        // with an earlier application.
        gQtFrenchInstalled = false;
    }
    return gQtFrench;
}

}  // namespace

bool ApplyQtLanguage() {
    ProcTrace trace("ApplyQtLanguage");
    // Translators are installed on the application object, so there is nothing to do before it
    // exists.
    if (!QCoreApplication::instance()) return false;
    if (!IsFrench()) {
        if (gQtFrench && gQtFrenchInstalled) {
            QCoreApplication::removeTranslator(gQtFrench);
            QCoreApplication::removeTranslator(gQtFrenchGaps);
        }
        gQtFrenchInstalled = false;
        // English needs no translation file, so this succeeds even when French was never loaded.
        return true;
    }
    QTranslator* french = QtFrench();
    // Without Qt's French the table is not installed either, which avoids a few French texts among
    // English ones.
    if (!french) return false;
    // Repeated calls in French stop here, so neither translator is installed twice.
    if (!gQtFrenchInstalled) {
        if (!gQtFrenchGaps) gQtFrenchGaps = new QtFrenchGaps(QCoreApplication::instance());
        // The translator installed last is asked first.
        QCoreApplication::installTranslator(gQtFrenchGaps);
        // The flag follows Qt's own translator alone; the result for the table is not looked at.
        gQtFrenchInstalled = QCoreApplication::installTranslator(french);
    }
    return gQtFrenchInstalled;
}

}  // namespace pf
