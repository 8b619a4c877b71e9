#pragma once
// The help pages: HTML files of one folder a language (help/fr, help/en of the
// shipped data), whose contents page "index.html" links every other page in
// the order a reader meets them. The help window and the printable guide both
// take the pages in that order.
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace pf {

inline const QString kHelpContentsPage = QStringLiteral("index.html");

struct HelpPage {
    QString file;   // file name within the language's folder ("drawing.html")
    QString title;  // the page's <title>
};

// The contents page, then every page it links to, once each, in the order of
// the links. Empty when the folder has no contents page.
QList<HelpPage> HelpContents(const QString& folder);
// The <title> of a help page, or "" when it cannot be read.
QString HelpPageTitle(const QString& path);
// The help page a link leads to, without its "#anchor"; "" for a link that
// leaves the help (another scheme, another folder, not a page).
QString LinkedHelpPage(const QString& href);

// Narrows every picture of a laid-out page that is wider than `width` (in the
// pixels of the pictures) to that width, keeping its proportions, and gives
// back their own size to those narrowed before that fit again.
void FitPicturesToWidth(QTextDocument& document, qreal width);

}  // namespace pf
