#pragma once
// Small services the windows share: the help file, web and mail links, the
// instruction box of the main window, and the choice of an installed font for a
// stored font name.
#include "platform/font_names.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace pf {

// Texts of the build: where users reach the makers.
QString WebSiteAddress();
QString SupportMailAddress();
QString CommentMailAddress();  // one address per language

// Opens the help at its contents, in the program's help window.
void OpenHelpFile();
// Opens the help at one of its pages ("logos.html"), for a window's own help.
void OpenHelpPage(const QString& page);
// The printable guide of the program's language: a PDF made from the help pages
// and shipped with them (the build folder's copy when run from there).
QString GuideFile();
// Opens the address in the user's web browser; a failure is reported.
void BrowserToPuckforge(const QString& address);
// The "mailto:" link of a message; every part is percent-encoded, so line breaks
// and characters such as "&" or "#" in a body arrive as written.
QUrl MailLink(const QString& recipient, const QString& subject, const QString& body,
              const QString& copy);
// Opens a pre-filled message in the user's mail program; nothing is reported.
void SendMail(const QString& recipient, const QString& subject, const QString& body,
              const QString& copy);

void ShowInstruction(const QString& text);
void ClearInstruction();

// CheckFontName (platform/font_names.h) against the fonts the screen offers:
// those of the text panel's font list.
QString CheckFontName(QString& name);
// Lowers the font size of a label or button until its caption fits its width:
// the faces that stand in for the Windows fonts run a little wider.
void FitCaption(QWidget& control, const QString& caption);

}  // namespace pf
