#pragma once
// The practice printed as a coach prints it, from the toolbar's print button
// to a PDF, its pages turned into pictures, and the ink found at the places
// where a section's sheet prints.
#include "mainwindow/main_form.h"
#include "print/print_window.h"
#include "model/practice_tables.h"
#include "window_clicks.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <algorithm>

namespace pf::test {

inline QString ScreenshotDir() { return qEnvironmentVariable("PUCKFORGE_SCREENSHOT_DIR"); }

// The PDF's pages as pictures, 40 pixels an inch; the PDF and its pages are
// kept beside the screenshots.
inline QList<QImage> PdfPages(const QString& pdf, const QString& keepAs) {
    QTemporaryDir dir;
    QProcess run;
    run.start("pdftoppm", {"-png", "-r", "40", pdf, dir.path() + "/page"});
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
    QList<QImage> pages;
    for (const QString& file : QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    if (!ScreenshotDir().isEmpty()) {
        QFile::copy(pdf, ScreenshotDir() + "/" + keepAs + ".pdf");
        for (int p = 0; p < pages.size(); ++p)
            pages[p].save(ScreenshotDir() + QString("/%1_page%2.png").arg(keepAs).arg(p + 1));
    }
    return pages;
}

// The shipped drill template of a third of a page, for drills meant for practices.
inline QString ThirdPageTemplate(int language) {
    return language == 1 ? "Section Seance #1_Couleur.pft" : "Practice Section #1_Color.pft";
}

// The printed place of a box of a sheet stacked at `third` (0 to 2) of a page
// picture of 40 pixels an inch printed with the stored margins, as shares of
// the page: the 792 units of a sheet's width across the page less a quarter
// inch on the left and half an inch on the right, a quarter inch from the top.
inline QRectF PrintedBox(const QImage& page, int third, int sheetHeight, QRect box) {
    const double width = page.width() / 40.0, height = page.height() / 40.0;  // inches
    const double unit = (width - 0.75) / 792;
    return {(0.25 + box.left() * unit) / width, (0.25 + (sheetHeight * third + box.top()) * unit) / height,
            box.width() * unit / width, box.height() * unit / height};
}

// The share of pixels that are not white in a part of a page, given as
// shares of the page's width and height.
inline double Ink(const QImage& page, QRectF part) {
    const QRect r(int(part.left() * page.width()), int(part.top() * page.height()), int(part.width() * page.width()),
                  int(part.height() * page.height()));
    int ink = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all) {
            const QColor c(page.pixel(x, y));
            ink += std::min({c.red(), c.green(), c.blue()}) < 220;
        }
    return all ? double(ink) / all : 0;
}

// The practice printed from the toolbar's print button to a PDF of the export
// folder, the print window counting `pages`: the PDF's pages as pictures.
inline QList<QImage> PrintedPracticePages(MainForm& form, int pages, const QString& keepAs) {
    ScriptWindow([pages](QDialog& d) {
        auto& p = static_cast<PrintOptions&>(d);
        QCOMPARE(p.TotalPagNum->text(), QString::number(pages));
        ClickAt(p.PrintIt);
    });
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(12)));
    if (PendingScriptWindows() != 0) return {};
    const QString exports = gPaths.DocumentsDir + "/Puckforge Export/";
    const QStringList pdfs = QDir(exports).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    return pdfs.size() == 1 ? PdfPages(exports + pdfs.first(), keepAs) : QList<QImage>();
}

}  // namespace pf::test
