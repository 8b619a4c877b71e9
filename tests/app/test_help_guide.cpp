// The printable guides the build makes, read as a PDF reader reads them
// (poppler's pdftohtml, pdftotext and pdfinfo): the outline names every page of
// the help in the order of its contents; each entry leads to the sheet where
// that page's heading stands, and the sheets up to the next entry hold every
// paragraph of the page in its order, so that every sheet belongs to a page
// and no line of a page is lost; every "(p. N)" after a link names the sheet
// where what the link leads to is printed. The outline is added only to a file
// whose structure it knows.
#include "app/help_guide.h"
#include "app/help_links.h"
#include "app/help_pages.h"
#include "core/language.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace pf;

namespace {

QString Folder(const QString& language) { return PUCKFORGE_SOURCE_DATA_DIR "/help/" + language; }

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct OutlineEntry {
    QString title;
    int sheet;  // from 1, as a reader numbers them
};

QList<OutlineEntry> Outline(const QString& pdf) {
    const QString xml = Run("pdftohtml", {"-xml", "-i", "-q", "-stdout", pdf});
    static const QRegularExpression item("<item page=\"(\\d+)\">(.*?)</item>");
    QList<OutlineEntry> entries;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QTextDocument title;
        title.setHtml(m.captured(2));
        entries << OutlineEntry{title.toPlainText(), m.captured(1).toInt()};
    }
    return entries;
}

int Sheets(const QString& pdf) {
    static const QRegularExpression pages("Pages:\\s+(\\d+)");
    return pages.match(Run("pdfinfo", {pdf})).captured(1).toInt();
}

// The text of each sheet (from sheet 1 at index 1), on one line, without the
// sheet numbers the guide adds after its links.
QStringList SheetTexts(const QString& pdf) {
    static const QRegularExpression reference("\\s*\\(p\\.\\s*\\d+\\)");
    QStringList sheets{QString()};
    for (QString text : Run("pdftotext", {pdf, "-"}).split('\f'))  // a form feed ends each sheet
        sheets << text.replace(reference, "").replace(QChar(0x00A0), ' ').simplified();
    return sheets;
}

// The start of each paragraph of a page, as a reader of the help sees it.
QStringList ParagraphStarts(const QString& file) {
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    QStringList starts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text =
            block.text().replace(QChar(0x00A0), ' ').remove(QChar::ObjectReplacementCharacter).simplified();
        if (!text.isEmpty()) starts << text.split(' ').mid(0, 3).join(' ');
    }
    return starts;
}

// The lines of each sheet (from sheet 1 at index 1), each on its own.
QList<QStringList> SheetLines(const QString& pdf) {
    QList<QStringList> sheets{QStringList()};
    for (const QString& sheet : Run("pdftotext", {pdf, "-"}).split('\f')) {
        QStringList lines;
        for (QString line : sheet.split('\n')) {
            line = line.replace(QChar(0x00A0), ' ').simplified();
            if (!line.isEmpty()) lines << line;
        }
        sheets << lines;
    }
    return sheets;
}

QTextDocument* ReadPage(const QString& file, QTextDocument& document) {
    QFile page(file);
    if (page.open(QIODevice::ReadOnly)) document.setHtml(QString::fromUtf8(page.readAll()));
    return &document;
}

QString Plain(QString text) { return text.replace(QChar(0x00A0), ' ').simplified(); }

// A link of a help page to a place of the help, as a reader of the page meets it.
struct HelpLink {
    QString text;    // what the link reads
    QString target;  // "page.html" or "page.html#anchor"
};

QList<HelpLink> LinksWithinTheHelp(const QString& folder, const QString& file) {
    QTextDocument document;
    ReadPage(folder + "/" + file, document);
    QList<HelpLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString href = format.anchorHref();
            if (!format.isAnchor() || href.isEmpty()) continue;
            const QString target = href.startsWith('#') ? file + href : LinkedHelpPage(href).isEmpty() ? QString() : href;
            if (!target.isEmpty()) links << HelpLink{Plain(it.fragment().text()), target};
        }
    return links;
}

// The first words of what a link leads to: the page's first line, or the
// block that holds the anchor.
QString TargetWords(const QString& folder, const QString& target) {
    QTextDocument document;
    ReadPage(folder + "/" + target.section('#', 0, 0), document);
    const QString anchor = target.section('#', 1);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool here = anchor.isEmpty() && !Plain(block.text()).isEmpty();
        for (auto it = block.begin(); !here && !it.atEnd(); ++it)
            here = it.fragment().charFormat().anchorNames().contains(anchor);
        if (here) return Plain(block.text()).section(' ', 0, 2);
    }
    return QString();
}

}  // namespace

class TestHelpGuide : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { gLanguage = 1; }

    void guideFollowsTheHelp_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("folder");
        QTest::newRow("French") << 1 << "fr";
        QTest::newRow("English") << 2 << "en";
    }
    void guideFollowsTheHelp() {
        QFETCH(int, language);
        QFETCH(QString, folder);
        gLanguage = int16_t(language);
        const QString pdf = GuideFile();
        QCOMPARE(pdf, QCoreApplication::applicationDirPath() + "/help/guide-" + folder + ".pdf");
        QVERIFY2(QFileInfo::exists(pdf), "the build made no guide");
        const QList<HelpPage> pages = HelpContents(Folder(folder));
        const QList<OutlineEntry> outline = Outline(pdf);
        QStringList titles, outlined;
        for (const HelpPage& page : pages) titles << page.title;
        for (const OutlineEntry& entry : outline) outlined << entry.title;
        QCOMPARE(outlined, titles);
        const int sheets = Sheets(pdf);
        QVERIFY(sheets >= pages.size());
        const QStringList texts = SheetTexts(pdf);
        QVERIFY(texts.size() > sheets);
        QCOMPARE(outline.first().sheet, 1);
        for (int k = 0; k < outline.size(); ++k) {
            const int first = outline[k].sheet;
            const int last = k + 1 < outline.size() ? outline[k + 1].sheet - 1 : sheets;
            QVERIFY2(last >= first, qPrintable(outline[k].title + " has no sheet of its own"));
            QVERIFY2(texts[first].startsWith(outline[k].title),
                     qPrintable(outline[k].title + ": " + texts[first].left(80)));
            // Every paragraph of the page, in its order, on the page's sheets.
            QString text;
            for (int sheet = first; sheet <= last; ++sheet) text += texts[sheet] + ' ';
            qsizetype from = 0;
            for (const QString& start : ParagraphStarts(Folder(folder) + "/" + pages[k].file)) {
                const qsizetype at = text.indexOf(start, from);
                QVERIFY2(at >= 0, qPrintable(pages[k].file + ": no \"" + start + "\" on its sheets"));
                from = at + start.size();
            }
        }
    }

    // A link reads on paper as its text and the sheet it leads to: on that
    // sheet a line starts with the heading or the paragraph the link names.
    void pageReferencesNameTheirSheet_data() { guideFollowsTheHelp_data(); }
    void pageReferencesNameTheirSheet() {
        QFETCH(int, language);
        QFETCH(QString, folder);
        gLanguage = int16_t(language);
        const QString pdf = GuideFile();
        const QList<HelpPage> pages = HelpContents(Folder(folder));
        const QList<OutlineEntry> outline = Outline(pdf);
        QCOMPARE(outline.size(), pages.size());
        const QList<QStringList> sheets = SheetLines(pdf);
        static const QRegularExpression reference("\\(p\\.\\s*(\\d+)\\)");
        int checked = 0;
        for (int k = 0; k < pages.size(); ++k) {
            const int last = k + 1 < outline.size() ? outline[k + 1].sheet - 1 : int(sheets.size()) - 1;
            QString text;
            for (int sheet = outline[k].sheet; sheet <= last; ++sheet) text += sheets[sheet].join(' ') + ' ';
            const QList<HelpLink> links = LinksWithinTheHelp(Folder(folder), pages[k].file);
            QList<QRegularExpressionMatch> found;
            for (const auto& m : reference.globalMatch(text)) found << m;
            QCOMPARE(found.size(), links.size());
            for (int n = 0; n < links.size(); ++n) {
                const QString context = pages[k].file + ": \"" + links[n].text + "\" -> " + links[n].target;
                QVERIFY2(text.left(found[n].capturedStart()).trimmed().endsWith(links[n].text), qPrintable(context));
                const int sheet = found[n].captured(1).toInt();
                const QString words = TargetWords(Folder(folder), links[n].target);
                QVERIFY2(!words.isEmpty(), qPrintable(context + ": no such place"));
                QVERIFY2(sheet >= 1 && sheet < sheets.size(), qPrintable(context));
                const bool there = std::any_of(sheets[sheet].begin(), sheets[sheet].end(), [&](const QString& line) {
                    return !line.contains(reference) && line.startsWith(words);
                });
                QVERIFY2(there, qPrintable(QString("%1 (p. %2): \"%3\" is not on that sheet").arg(context).arg(sheet).arg(words)));
                ++checked;
            }
        }
        QVERIFY(checked > 20);
    }

    // An outline added to a PDF of Qt's writer reads back with its titles,
    // accents and quotes included, each leading to its sheet.
    void outlineReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.path() + "/two.pdf";
        {
            QPdfWriter writer(path);
            QPainter painter(&writer);
            painter.drawText(100, 100, "one");
            writer.newPage();
            painter.drawText(100, 100, "two");
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray withOutline = WithPdfOutline(
            file.readAll(), {{QString::fromUtf8("Été « un »"), 0}, {QString::fromUtf8("Deuxième (2)"), 1}});
        file.close();
        QVERIFY(!withOutline.isEmpty());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(withOutline);
        file.close();
        const QList<OutlineEntry> outline = Outline(path);
        QCOMPARE(outline.size(), 2);
        QCOMPARE(outline[0].title, QString::fromUtf8("Été « un »"));
        QCOMPARE(outline[0].sheet, 1);
        QCOMPARE(outline[1].title, QString::fromUtf8("Deuxième (2)"));
        QCOMPARE(outline[1].sheet, 2);
        QCOMPARE(Sheets(path), 2);
    }

    // A file that already has an outline, or that is not whole, is left alone.
    void outlineOnlyWhereItFits() {
        QFile built(QCoreApplication::applicationDirPath() + "/help/guide-fr.pdf");
        QVERIFY(built.open(QIODevice::ReadOnly));
        const QByteArray pdf = built.readAll();
        const QList<PdfOutlineEntry> entries{{QString::fromUtf8("Été"), 0}};
        QVERIFY(WithPdfOutline(pdf, entries).isEmpty());
        QVERIFY(WithPdfOutline(pdf.left(pdf.size() / 2), entries).isEmpty());
    }
};

QTEST_MAIN(TestHelpGuide)
#include "test_help_guide.moc"
