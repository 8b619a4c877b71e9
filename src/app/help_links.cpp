/*
 * Gives windows their links, guide path, instruction texts and font choices, mostly by handing the
 * work to other modules. Help pages go to the one help window, and web and mail links go to the
 * desktop through ShellOpenUrl. The two instruction functions choose between the palette's box and
 * the import panel's box by the edit mode and the user's preference, then have the main window
 * adjust its layout.
 */
#include "app/help_links.h"

#include "core/edit_state.h"
#include "core/views.h"
#include "app/instruction_view.h"
#include "sheet/sheet_view.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "app/help_pages.h"
#include "app/help_window.h"
#include "app/user_prefs.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

namespace pf {

QString WebSiteAddress() { return "https://example.org"; }
QString SupportMailAddress() { return "support@example.org"; }
QString CommentMailAddress() { return Tr("commentaires@example.org", "comments@example.org"); }

namespace {

// The names the font list offers; the system's without it.
QStringList ScreenFonts() {
    const QStringList names = View<TextPanelView>().FontNames();
    return names.isEmpty() ? QFontDatabase::families() : names;
}

// Characters that end a part ("&", "=", "#", "%", "+", blanks, line breaks) are
// escaped; punctuation that mail programs show as written is left readable.
QString EncodePart(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!,:@/?'()*;"));
}

}  // namespace

void OpenHelpFile() { OpenHelpPage(kHelpContentsPage); }

void OpenHelpPage(const QString& page) { ShowHelpWindow(page); }

QString GuideFile() {
    const QString name = IsFrench() ? "guide-fr.pdf" : "guide-en.pdf";
    const QString built = QCoreApplication::applicationDirPath() + "/help/" + name;
    // The copy beside the program wins when it exists. The installed path is returned without a
    // check, so a caller can receive the name of a file that is not there.
    return QFileInfo::exists(built) ? built : InstalledDataFolder() + "/help/" + name;
}

void BrowserToPuckforge(const QString& address) {
    ProcTrace trace("BrowserToPuckforge");
    const QUrl url(address, QUrl::StrictMode);
    // An address without a scheme, such as "example.org", is still a valid relative URL, so
    // validity alone would let it through to the desktop.
    if (!url.isValid() || url.scheme().isEmpty()) {
        MsgBox(gLanguage == 1 ? "Incapable de contacter le site" : "Can't contact Web site");
        return;
    }
    if (!ShellOpenUrl(url))
        MsgBox(gLanguage == 1 ? "Incapable de trouver un fureteur internet." : "Can't find a Web browser.");
}

QUrl MailLink(const QString& recipient, const QString& subject, const QString& body,
              const QString& copy) {
    QString query;
    if (!subject.isEmpty()) query += "&subject=" + EncodePart(subject);
    if (!body.isEmpty()) query += "&body=" + EncodePart(body);
    if (!copy.isEmpty()) query += "&cc=" + EncodePart(copy);
    // Each part is added with a leading "&", so whichever comes first has its "&" turned into "?".
    // With only the subject "A&B", "&subject=A%26B" becomes "?subject=A%26B".
    if (!query.isEmpty()) query[0] = '?';
    // The text is already percent-encoded, hence plain ASCII: toLatin1 loses nothing, and
    // fromEncoded keeps "%26" from being encoded a second time.
    return QUrl::fromEncoded(("mailto:" + EncodePart(recipient) + query).toLatin1(),
                             QUrl::StrictMode);
}

void SendMail(const QString& recipient, const QString& subject, const QString& body,
              const QString& copy) {
    ProcTrace trace("SendMail");
    ShellOpenUrl(MailLink(recipient, subject, body, copy));
}

void ShowInstruction(const QString& text) {
    ProcTrace trace("ShowInstruction");
    InstructionView& boxes = View<InstructionView>();
    if (gEditState != c_ModeImport && gUserPrefs.InstrcDisplay != 0) boxes.SetInstructions(text);
    else boxes.SetImportInstructions(text);
    MainWindow().SetAddInsSize();
}

void ClearInstruction() {
    ProcTrace trace("ClearInstruction");
    InstructionView& boxes = View<InstructionView>();
    if (gEditState == c_ModeImport) {
        boxes.ClearImportInstructions();
    } else {
        boxes.ClearInstructions();
        // With the preference at 2 the emptied box stays in view; with other values it is hidden.
        if (gUserPrefs.InstrcDisplay != 2) boxes.ShowInstructionBox(false);
    }
    MainWindow().SetAddInsSize();
}

void FitCaption(QWidget& control, const QString& caption) {
    QFont font = control.font();
    const int room = control.width() - 8;  // what a button's frame or a label's margin takes
    // Goes down by half points and stops at 6 or just under, so a very long caption can still be
    // too wide. A control 88 pixels wide leaves 80 for the text. The size is never raised again: a
    // shorter caption set later keeps the reduced font.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    control.setFont(font);
}

QString CheckFontName(QString& name) { return CheckFontName(name, ScreenFonts()); }

}  // namespace pf
