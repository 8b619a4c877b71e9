#include "app/help_guide.h"

#include "app/help_pages.h"
#include "platform/file_save.h"

#include <QBuffer>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <memory>
#include <vector>

namespace pf {

namespace {

constexpr int kResolution = 300;      // layout units of the sheet, dots an inch
constexpr qreal kScreenDpi = 96;      // the pixels of the pictures and of the pages' sizes
constexpr qreal kMarginMm = 18;
constexpr int kMostLayouts = 4;       // page numbers settle after one or two layouts
constexpr qreal kPictureShare = 0.75; // of the text's width, at most, for a picture of a window

// The sheets a link may name: "drawing.html" and "drawing.html#zones".
using SheetNumbers = QHash<QString, int>;

struct GuidePage {
    HelpPage page;
    std::unique_ptr<QTextDocument> document;
    int firstSheet = 0;
};

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Where a link leads, as the key of SheetNumbers.
QString LinkKey(const QString& currentPage, const QString& href) {
    if (href.startsWith('#')) return currentPage + href;
    return LinkedHelpPage(href).isEmpty() ? QString() : QUrl(href).toString(QUrl::RemoveQuery);
}

// On paper a link cannot be clicked: it reads as its text, followed by the
// sheet it leads to when that is known; a picture wider than `pictureWidth`
// is narrowed to it.
void PrepareForPaper(QTextDocument& document, const QString& page, const SheetNumbers& sheets, qreal pictureWidth) {
    FitPicturesToWidth(document, pictureWidth);
    struct Fragment {
        int start, end;
        QTextCharFormat format;
    };
    std::vector<Fragment> fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragments.push_back({it.fragment().position(), it.fragment().position() + it.fragment().length(),
                                 it.fragment().charFormat()});
    // From the end, so that what is inserted leaves the earlier places as they are.
    for (auto f = fragments.rbegin(); f != fragments.rend(); ++f) {
        if (!f->format.isAnchor() || f->format.anchorHref().isEmpty()) continue;
        const QString key = LinkKey(page, f->format.anchorHref());
        if (key.isEmpty()) continue;  // a link out of the help keeps its address
        QTextCursor cursor(&document);
        cursor.setPosition(f->start);
        cursor.setPosition(f->end, QTextCursor::KeepAnchor);
        QTextCharFormat plain = f->format;
        plain.clearProperty(QTextFormat::AnchorHref);
        plain.setAnchor(false);
        plain.setFontUnderline(false);
        plain.setForeground(QColor(0x1F, 0x3A, 0x68));
        cursor.setCharFormat(plain);
        const int sheet = sheets.value(key, sheets.value(key.section('#', 0, 0), -1));
        if (sheet < 0) continue;
        cursor.setPosition(f->end);
        plain.setFontItalic(false);
        plain.setForeground(QColor(0x55, 0x55, 0x55));
        cursor.insertText(QStringLiteral(" (p.\u00A0%1)").arg(sheet + 1), plain);
    }
    // Laid out again whole: the partial relayout after these edits leaves
    // later lines where they were, and the sheets would lose lines.
    document.markContentsDirty(0, document.characterCount());
}

// Where the first line of a block stands on the sheets laid end to end.
qreal FirstLineTop(const QTextBlock& block) {
    const qreal top = block.document()->documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* lines = block.layout();
    return lines && lines->lineCount() > 0 ? top + lines->lineAt(0).y() : top;
}

// A heading stays with what follows it: one that the next sheet would part
// from its first line starts that sheet itself.
void KeepHeadingsWithNext(QTextDocument& document, qreal sheetHeight) {
    for (bool moved = true; moved;) {
        moved = false;
        for (QTextBlock block = document.begin(); block.isValid() && block.next().isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 0 ||
                block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            if (int(FirstLineTop(block.next()) / sheetHeight) == int(FirstLineTop(block) / sheetHeight)) continue;
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            document.markContentsDirty(0, document.characterCount());
            moved = true;
            break;
        }
    }
}

std::unique_ptr<QTextDocument> PaperDocument(const QString& folder, const HelpPage& page, const SheetNumbers& sheets,
                                             QPdfWriter& writer, const QSizeF& sheetText) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont("Liberation Sans", 10));
    document->setBaseUrl(QUrl::fromLocalFile(folder + "/"));
    document->setHtml(ReadText(folder + "/" + page.file));
    document->documentLayout()->setPaintDevice(&writer);
    document->setPageSize(sheetText);
    PrepareForPaper(*document, page.file, sheets, sheetText.width() * kScreenDpi / kResolution * kPictureShare);
    KeepHeadingsWithNext(*document, sheetText.height());
    return document;
}

// The sheet of each page and of each anchor of the pages, as laid out: the
// sheet where the anchored block's first line is printed (its top margin may
// end the sheet before).
SheetNumbers LaidOutSheets(const std::vector<GuidePage>& pages, qreal sheetHeight) {
    SheetNumbers sheets;
    for (const GuidePage& p : pages) {
        sheets.insert(p.page.file, p.firstSheet);
        for (QTextBlock block = p.document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                for (const QString& name : it.fragment().charFormat().anchorNames())
                    sheets.insert(p.page.file + "#" + name, p.firstSheet + int(FirstLineTop(block) / sheetHeight));
    }
    return sheets;
}

// The guide's own title, named by the contents page ("guide-title"), else the
// contents page's title.
QString GuideTitle(const QString& folder, const HelpPage& contents) {
    static const QRegularExpression meta("<meta\\s+name=\"guide-title\"\\s+content=\"([^\"]*)\"",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = meta.match(ReadText(folder + "/" + contents.file));
    return m.hasMatch() ? m.captured(1) : contents.title;
}

void DrawFoot(QPainter& painter, const QRectF& foot, const QString& title, int sheet) {
    painter.save();
    QFont font("Liberation Sans");
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(QColor(0x66, 0x66, 0x66));
    // The rule stands clear of the sheet's last line of text.
    const qreal rule = foot.top() + foot.height() / 3;
    painter.drawLine(QPointF(foot.left(), rule), QPointF(foot.right(), rule));
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, title);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom, QString::number(sheet + 1));
    painter.restore();
}

// PDF text of any characters: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray PdfString(const QString& text) {
    QByteArray out = "<FEFF";
    for (const QChar c : text) out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + ">";
}

// The dictionary of an object as the file now defines it: an update at the
// end of a file defines an object anew, so the last definition counts.
QByteArray ObjectBody(const QByteArray& pdf, int number) {
    const QRegularExpression object(QStringLiteral("(?:^|[\\r\\n])%1 0 obj\\s*<<(.*?)>>\\s*endobj").arg(number),
                                    QRegularExpression::DotMatchesEverythingOption);
    QByteArray body;
    for (auto it = object.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) body = it.next().captured(1).toLatin1();
    return body;
}

int Reference(const QByteArray& dictionary, const char* key) {
    const QRegularExpression ref(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = ref.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

QByteArray WithPdfOutline(const QByteArray& pdf, const QList<PdfOutlineEntry>& entries) {
    const int trailerAt = pdf.lastIndexOf("trailer");
    const int startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt || entries.isEmpty()) return {};
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    const QRegularExpression sizeItem("/Size\\s+(\\d+)");
    const QRegularExpressionMatch size = sizeItem.match(QString::fromLatin1(trailer));
    const int root = Reference(trailer, "Root");
    const int info = Reference(trailer, "Info");
    const QByteArray catalog = ObjectBody(pdf, root);
    const int pageTree = Reference(catalog, "Pages");
    const QByteArray tree = ObjectBody(pdf, pageTree);
    const QRegularExpression kidsItem("/Kids\\s*\\[([^\\]]*)\\]");
    const QRegularExpressionMatch kids = kidsItem.match(QString::fromLatin1(tree));
    if (!size.hasMatch() || root < 0 || catalog.isEmpty() || catalog.contains("/Outlines") || !kids.hasMatch())
        return {};
    QList<int> sheets;
    const QRegularExpression kidRef("(\\d+)\\s+0\\s+R");
    for (auto it = kidRef.globalMatch(kids.captured(1)); it.hasNext();) sheets << it.next().captured(1).toInt();
    for (const PdfOutlineEntry& entry : entries)
        if (entry.sheet < 0 || entry.sheet >= sheets.size()) return {};
    // The update names the cross-reference table it follows, which must be a table.
    const QRegularExpression startItem("^startxref\\s+(\\d+)");
    const QRegularExpressionMatch start = startItem.match(QString::fromLatin1(pdf.mid(startAt)));
    if (!start.hasMatch() || !pdf.mid(start.captured(1).toLongLong(), 4).startsWith("xref")) return {};
    const QByteArray previous = start.captured(1).toLatin1();

    QByteArray out = pdf;
    if (!out.endsWith('\n')) out += '\n';
    const int outlines = size.captured(1).toInt();
    QList<QPair<int, qsizetype>> offsets;  // object number, place in the file
    const auto add = [&](int number, const QByteArray& body) {
        offsets.append({number, out.size()});
        out += QByteArray::number(number) + " 0 obj\n<<" + body + ">>\nendobj\n";
    };
    add(root, catalog.trimmed().prepend('\n') + "\n/Outlines " + QByteArray::number(outlines) +
                  " 0 R\n/PageMode /UseOutlines\n");
    const int first = outlines + 1, last = outlines + int(entries.size());
    add(outlines, "\n/Type /Outlines\n/First " + QByteArray::number(first) + " 0 R\n/Last " +
                      QByteArray::number(last) + " 0 R\n/Count " + QByteArray::number(entries.size()) + "\n");
    for (int k = 0; k < entries.size(); ++k) {
        const int number = first + k;
        QByteArray body = "\n/Title " + PdfString(entries[k].title) + "\n/Parent " + QByteArray::number(outlines) +
                          " 0 R\n";
        if (number > first) body += "/Prev " + QByteArray::number(number - 1) + " 0 R\n";
        if (number < last) body += "/Next " + QByteArray::number(number + 1) + " 0 R\n";
        body += "/Dest [" + QByteArray::number(sheets[entries[k].sheet]) + " 0 R /XYZ null null null]\n";
        add(number, body);
    }
    const qsizetype xref = out.size();
    out += "xref\n";
    const auto entry = [](qsizetype offset) {
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n\r\n";
    };
    out += QByteArray::number(root) + " 1\n" + entry(offsets[0].second);
    out += QByteArray::number(outlines) + " " + QByteArray::number(offsets.size() - 1) + "\n";
    for (int k = 1; k < offsets.size(); ++k) out += entry(offsets[k].second);
    out += "trailer\n<<\n/Size " + QByteArray::number(last + 1) + "\n/Root " + QByteArray::number(root) + " 0 R\n";
    if (info >= 0) out += "/Info " + QByteArray::number(info) + " 0 R\n";
    out += "/Prev " + previous + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

bool WriteHelpGuide(const QString& folder, const QString& pdfPath, QString& error) {
    const QList<HelpPage> contents = HelpContents(folder);
    if (contents.isEmpty()) {
        error = "no contents page " + kHelpContentsPage + " in " + folder;
        return false;
    }
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QList<PdfOutlineEntry> outline;
    {
        QPdfWriter writer(&written);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
        writer.setResolution(kResolution);
        const QString title = GuideTitle(folder, contents.first());
        writer.setTitle(title);
        writer.setCreator("Puckforge");
        const qreal footHeight = kResolution * 0.3;  // inches
        const QSizeF sheetText(writer.width(), writer.height() - footHeight);

        std::vector<GuidePage> pages;
        SheetNumbers sheets;
        for (int layout = 0; layout < kMostLayouts; ++layout) {
            pages.clear();
            int sheet = 0;
            for (const HelpPage& page : contents) {
                pages.push_back({page, PaperDocument(folder, page, sheets, writer, sheetText), sheet});
                sheet += pages.back().document->pageCount();
            }
            const SheetNumbers laidOut = LaidOutSheets(pages, sheetText.height());
            if (laidOut == sheets) break;
            sheets = laidOut;
        }

        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "cannot compose " + pdfPath;
            return false;
        }
        const QRectF foot(0, sheetText.height(), sheetText.width(), footHeight);
        for (const GuidePage& p : pages) {
            outline << PdfOutlineEntry{p.page.title, p.firstSheet};
            for (int k = 0; k < p.document->pageCount(); ++k) {
                if (p.firstSheet + k > 0) writer.newPage();
                painter.save();
                painter.translate(0, -k * sheetText.height());
                p.document->drawContents(&painter, QRectF(0, k * sheetText.height(), sheetText.width(), sheetText.height()));
                painter.restore();
                DrawFoot(painter, foot, title, p.firstSheet + k);
            }
        }
        painter.end();
    }
    written.close();
    const QByteArray withOutline = WithPdfOutline(written.data(), outline);
    if (withOutline.isEmpty() || !SaveWholeFile(pdfPath, withOutline)) {
        error = "cannot write " + pdfPath;
        return false;
    }
    return true;
}

}  // namespace pf
