/*
 * Defines the shared start-up values and the small services that go with them. The instruction
 * calls choose between two text boxes of gMainForm by gEditState, and ShowInstruction by
 * gInstrcDisplay too, then call SetAddInsSize to fit the form to the change. Help, web and mail
 * links are logged first and reach QDesktopServices only while DialogScriptActive() is false.
 * gMainForm may be null, so the functions that use it test it before anything else touches the
 * form.
 */
#include "app/startup_services_standin.h"

#include "app/globals.h"
#include "app/preference_store.h"
#include "app/standin_log.h"
#include "app/call_trace.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QUrl>

namespace pf {

int16_t gRestoringWindow = 0;
int16_t gImportPending = 0;
int16_t gDialogCode = 0;
QString gDialogText;
float gOSPlatform = 2;
QString gNewPrinterName;
QString gTemplatesDir;
QString gTemplatesBmpDir;
int16_t gInstrcDisplay = 1;
int16_t gRinkBoxIndex = 1;
// Colours count from 1, so the table below has 13 rows for 12 colours; element 0 of each row stays
// 0.
int16_t gColorPickCount = 12;
// The default palette: black, red, blue, green, and the other usual colours.
std::array<std::array<int16_t, 4>, 13> gColorPicks = {{
    {0, 0, 0, 0},       {0, 0, 0, 0},       {0, 255, 0, 0},     {0, 0, 0, 255},
    {0, 0, 128, 0},     {0, 255, 128, 0},   {0, 128, 0, 128},   {0, 128, 128, 128},
    {0, 255, 255, 0},   {0, 0, 128, 128},   {0, 128, 0, 0},     {0, 0, 0, 128},
    {0, 192, 192, 192},
}};
int16_t gFullView = 2;
QString gLastPractTemplate;
int16_t gTmpVar = 0;
int16_t gAnswer = 0;

void ShowInstruction(const QString& text) {
    ProcTrace trace("ShowInstruction");
    if (!gMainForm) return;
    if (gEditState != C_ModeImport && gInstrcDisplay != 0) {
        gMainForm->MessageBox->setPlainText(text);
        gMainForm->MessageBox->show();
    } else {
        gMainForm->ImpMessageBox->setPlainText(text);
    }
    gMainForm->SetAddInsSize();
}

void ClearInstruction() {
    ProcTrace trace("ClearInstruction");
    if (!gMainForm) return;
    if (gEditState == C_ModeImport) {
        gMainForm->ImpMessageBox->clear();
    } else {
        gMainForm->MessageBox->clear();
        // With gInstrcDisplay 2 the emptied box stays on view; otherwise it goes away until
        // ShowInstruction shows it again.
        if (gInstrcDisplay != 2) gMainForm->MessageBox->hide();
    }
    gMainForm->SetAddInsSize();
}

QString CheckFontName(QString& fontName) {
    const QStringList families = QFontDatabase::families();
    // The list copies fontName before the loop overwrites it, so the caller's variable ends as the
    // last name tried. If "Foo" is asked for and is not installed but Arial is, fontName becomes
    // "Arial" and the result is "ARIAL".
    for (const QString& candidate : {fontName, QStringLiteral("Arial"), QStringLiteral("Courier new"),
                                     QStringLiteral("Times New roman")}) {
        fontName = candidate;
        for (const QString& family : families)
            if (family.toUpper() == candidate.toUpper()) return candidate.toUpper();
    }
    return families.isEmpty() ? QString() : families.first();
}

void SaveUserPrefs() {
    ProcTrace trace("SaveUserPrefs");
    LogStandIn("SaveUserPrefs");
    if (gMainForm) {
        // The normal geometry is the place the window returns to when it is not maximized, so
        // closing it maximized does not store the full-screen size.
        const QRect r = gMainForm->normalGeometry();
        SaveOnePref("WindowLeft", int16_t(r.left() * gTwipsPerPixelX));
        SaveOnePref("WindowTop", int16_t(r.top() * gTwipsPerPixelY));
        // Sizes go out as text without passing through int16_t: at 15 twips a pixel, 2560 pixels
        // make 38400, above its limit of 32767.
        SaveOnePrefStr("WindowWidth", QString::number(r.width() * gTwipsPerPixelX));
        SaveOnePrefStr("WindowHeight", QString::number(r.height() * gTwipsPerPixelY));
        SaveOnePrefStr("Maximized", gMainForm->isMaximized() ? "1" : "0");
    }
    SaveOnePref("FullView", gFullView);
}

void OpenHelpFile() {
    ProcTrace trace("OpenHelpFile");
    LogStandIn("OpenHelpFile");
    const QString path = PathNoCase(ProgramFolder(), "Puckforgehelp.chm");
    if (!DialogScriptActive()) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void BrowserToPuckforge(const QString& address) {
    LogStandIn("BrowserToPuckforge " + address);
    QUrl url = QUrl::fromUserInput(address);
    if (!DialogScriptActive() && !QDesktopServices::openUrl(url))
        MsgBox(Tr("Incapable de contacter le site", "Can't contact Web site"), vbOKOnly);
}

void SendMail(const QString& to, const QString& subject, const QString& body, const QString& cc) {
    LogStandIn("SendMail");
    QString items;
    if (!subject.isEmpty()) items += "&subject=" + QString::fromUtf8(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty()) items += "&body=" + QString::fromUtf8(QUrl::toPercentEncoding(body));
    if (!cc.isEmpty()) items += "&cc=" + QString::fromUtf8(QUrl::toPercentEncoding(cc));
    // Each item was added with a leading '&', and the first one must open the query instead:
    // subject "A b" and body "C" give "?subject=A%20b&body=C".
    if (!items.isEmpty()) items[0] = '?';
    if (!DialogScriptActive()) QDesktopServices::openUrl(QUrl("mailto:" + to + items));
}

void ShowAboutForm() {
    LogStandIn("AboutForm");
    MsgBox("Puckforge " + kProgramVersion, vbOKOnly | vbInformation,
           Tr("À propos", "About"));
}

}  // namespace pf
