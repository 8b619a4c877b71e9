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
bool gQtFrenchInstalled = false;

QTranslator* QtFrench() {
    if (!gQtFrench) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return nullptr;
        }
        gQtFrench = translator;
        gQtFrenchInstalled = false;
    }
    return gQtFrench;
}

}  // namespace

bool ApplyQtLanguage() {
    ProcTrace trace("ApplyQtLanguage");
    if (!QCoreApplication::instance()) return false;
    if (!IsFrench()) {
        if (gQtFrench && gQtFrenchInstalled) QCoreApplication::removeTranslator(gQtFrench);
        gQtFrenchInstalled = false;
        return true;
    }
    QTranslator* french = QtFrench();
    if (!french) return false;
    if (!gQtFrenchInstalled) gQtFrenchInstalled = QCoreApplication::installTranslator(french);
    return gQtFrenchInstalled;
}

}  // namespace pf
