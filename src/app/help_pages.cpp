/*
 * Reads the help's HTML files to build the ordered list of pages, and fits pictures into a
 * laid-out document. HelpContents takes the links of the contents page in text order, lets
 * LinkedHelpPage reject those that leave the folder, and reads each remaining page for its title.
 * Nothing is cached, so each call reads the files again. FitPicturesToWidth is separate and works
 * on a document the caller already holds.
 */
#include "app/help_pages.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace pf {

namespace {

// A file that can't be opened and an empty one both give an empty string, which callers treat as
// no page.
QString ReadPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The targets of the page's links, in the order of the text.
QStringList LinkTargets(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A named anchor without an href is no link. A link whose text mixes formats spans
            // several fragments and is listed once for each; HelpContents drops the repeats.
            if (format.isAnchor() && !format.anchorHref().isEmpty()) targets << format.anchorHref();
        }
    return targets;
}

}  // namespace

QString HelpPageTitle(const QString& path) {
    // The shortest match stops at the first closing tag, and the dot also matches line breaks, so
    // a title may run over several lines; simplified() then joins them.
    static const QRegularExpression title("<title>(.*?)</title>",
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(ReadPage(path));
    if (!m.hasMatch()) return QString();
    QTextDocument text;
    text.setHtml(m.captured(1));  // entities such as &amp; as a reader sees them
    return text.toPlainText().simplified();
}

QString LinkedHelpPage(const QString& href) {
    const QUrl url(href);
    if (!url.scheme().isEmpty() || !url.host().isEmpty()) return QString();
    // The path leaves out the fragment: "logos.html#lock" gives "logos.html". A bare "#lock" has
    // an empty path and fails the test below.
    const QString page = url.path();
    if (page.contains('/') || !page.endsWith(".html", Qt::CaseInsensitive)) return QString();
    return page;
}

QList<HelpPage> HelpContents(const QString& folder) {
    const QString contents = folder + "/" + kHelpContentsPage;
    const QString html = ReadPage(contents);
    if (html.isEmpty()) return {};
    QList<HelpPage> pages{{kHelpContentsPage, HelpPageTitle(contents)}};
    // Starts with the contents page, so a link back to it adds no second entry.
    QStringList seen{kHelpContentsPage};
    for (const QString& href : LinkTargets(html)) {
        const QString page = LinkedHelpPage(href);
        if (page.isEmpty() || seen.contains(page)) continue;
        seen << page;
        // A linked page that can't be read is still listed, with an empty title.
        pages << HelpPage{page, HelpPageTitle(folder + "/" + page)};
    }
    return pages;
}

void FitPicturesToWidth(QTextDocument& document, qreal width) {
    struct Picture {
        int position;
        QTextImageFormat format;
    };
    // Pictures are collected before any is changed, since setting a format can rebuild the
    // fragments being walked. Their positions stay good because no characters are added or
    // removed.
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.push_back({it.fragment().position(), it.fragment().charFormat().toImageFormat()});
    bool changed = false;
    for (Picture& picture : pictures) {
        const QImage image =
            document.resource(QTextDocument::ImageResource, QUrl(picture.format.name())).value<QImage>();
        if (image.isNull()) continue;
        // Measured from the image's own width, not the present one, so a picture can grow back. An
        // 800 x 400 image in 600 becomes 600 x 300, and in 1000 returns to 800 x 400. The floor of
        // 50 keeps a tiny or negative width from reaching the format.
        const qreal shown = std::min<qreal>(image.width(), std::max<qreal>(width, 50));
        if (qAbs(picture.format.width() - shown) < 0.5) continue;
        picture.format.setWidth(shown);
        picture.format.setHeight(image.height() * shown / image.width());
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        // An inline picture takes up one character of the text, so one is selected.
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
        changed = true;
    }
    // The layout that follows a picture's new size is redone whole: its
    // partial relayout leaves the lines after a picture where they were.
    if (changed) document.markContentsDirty(0, document.characterCount());
}

}  // namespace pf
