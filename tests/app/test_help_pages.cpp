// The help pages as they ship: every page exists in both languages and is
// reached from the contents, every link leads to a page (and to an anchor of
// it) and every picture loads, every menu named in a page is a menu of the
// window in that page's language, and every command of the window's menus is
// named by a page. The pages stay where they are installed: the program
// folder gets no copy.
#include "app/help_links.h"
#include "app/help_pages.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/main_form_texts.h"
#include "workarea/work_area_redisplay.h"
#include "platform/folders.h"
#include "test_support.h"

#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

using namespace pf;

namespace {

const QString kHelp = QStringLiteral(PUCKFORGE_SOURCE_DATA_DIR "/help");

QString Folder(const QString& language) { return kHelp + "/" + language; }

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList PageFiles(const QString& language) {
    return QDir(Folder(language)).entryList({"*.html"}, QDir::Files, QDir::Name);
}

// A page as the help window reads it.
struct LaidOutPage {
    QStringList links;     // the targets of its links, in order
    QStringList pictures;  // the names of its pictures
    QSet<QString> anchors;
};

LaidOutPage Parse(const QString& path) {
    QTextDocument document;
    document.setHtml(Read(path));
    LaidOutPage page;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) page.pictures << format.toImageFormat().name();
            else if (format.isAnchor() && !format.anchorHref().isEmpty()) page.links << format.anchorHref();
            for (const QString& name : format.anchorNames()) page.anchors.insert(name);
        }
    return page;
}

// The menu paths a page names ("Fichier > Ouvrir"), each element a caption.
QList<QStringList> MenuPaths(const QString& html) {
    static const QRegularExpression span("<span class=\"menu\">(.*?)</span>",
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> paths;
    for (auto it = span.globalMatch(html); it.hasNext();) {
        QTextDocument text;
        text.setHtml(it.next().captured(1));
        QStringList path = text.toPlainText().simplified().split(" > ");
        for (QString& caption : path) caption = caption.simplified();
        paths << path;
    }
    return paths;
}

// A menu caption as a page names it: without the accelerator marks, and
// without the web site's address that the French web item ends with (the
// address is a build setting).
QString AsNamed(QString caption) {
    caption = caption.remove('&').simplified();
    const QString site = QLatin1Char(' ') + QUrl(WebSiteAddress()).host();
    if (caption.endsWith(site)) caption.chop(site.size());
    return caption;
}

// The captions a menu item shows, as a page names them: the Tools item of
// the description names the form it switches to once a sheet is shown.
QStringList ItemCaptions(const QString& name, int16_t language) {
    QStringList captions{AsNamed(MenuCaption(name, language))};
    if (name == QLatin1String("mnuDescLine"))
        for (bool linesShown : {false, true}) captions << AsNamed(DescLineCaption(linesShown, language, QString()));
    return captions;
}

// The names of the menu items under `parent` ("" for the menu bar) whose
// caption in the language is `caption`, as a page names it.
QStringList MenuItems(const QString& parent, const QString& caption, int16_t language) {
    QStringList names;
    for (const MenuText& row : MenuTexts()) {
        if (QLatin1String(row.parent) != parent || QLatin1String(row.name) == "-") continue;
        if (ItemCaptions(row.name, language).contains(caption)) names << row.name;
    }
    return names;
}

bool IsMenuPath(const QStringList& path, int16_t language) {
    QString parent;
    for (const QString& caption : path) {
        const QStringList found = MenuItems(parent, caption, language);
        if (found.isEmpty()) return false;
        parent = found.first();
    }
    return true;
}

// The commands of a menu as the window shows them: each item that is no
// submenu, as the path of captions that leads to it; the description's item
// under both the names a shown sheet gives it.
void CollectCommands(const QList<QAction*>& actions, const QStringList& above, int16_t language,
                     QSet<QString>& commands) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QStringList path = above + QStringList{AsNamed(action->text())};
        if (action->menu()) {
            CollectCommands(action->menu()->actions(), path, language, commands);
        } else if (action->objectName() == QLatin1String("mnuDescLine")) {
            for (bool linesShown : {false, true})
                commands.insert((above + QStringList{AsNamed(DescLineCaption(linesShown, language, QString()))}).join(" > "));
        } else {
            commands.insert(path.join(" > "));
        }
    }
}

void PageRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString& language : {"fr", "en"})
        for (const QString& page : PageFiles(language))
            QTest::newRow(qPrintable(language + "/" + page)) << language << page;
}

}  // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    // The same pages in both languages, every one listed by the contents in
    // the same order, and no other file beside them.
    void everyPageInBothLanguagesFromTheContents() {
        const QStringList french = PageFiles("fr");
        QVERIFY2(french.size() > 10, qPrintable(french.join(' ')));
        QCOMPARE(PageFiles("en"), french);
        QStringList fromContents[2];
        for (int k = 0; k < 2; ++k) {
            const QString language = k == 0 ? "fr" : "en";
            for (const HelpPage& page : HelpContents(Folder(language))) {
                fromContents[k] << page.file;
                QVERIFY2(!page.title.isEmpty(), qPrintable(language + "/" + page.file + " has no title"));
            }
            QStringList sorted = fromContents[k];
            sorted.sort();
            QCOMPARE(sorted, french);
        }
        QCOMPARE(fromContents[1], fromContents[0]);
        QCOMPARE(fromContents[0].first(), kHelpContentsPage);
    }

    // Each page's links lead to a page of its own language, and a link to a
    // place of a page to an anchor there; its pictures load; its style sheet
    // is there. The help needs no network: no link leaves it.
    void linksAndPicturesResolve_data() { PageRows(); }
    void linksAndPicturesResolve() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const QString folder = Folder(language);
        const LaidOutPage laidOut = Parse(folder + "/" + page);
        for (const QString& href : laidOut.links) {
            const QUrl link(href);
            QVERIFY2(link.scheme().isEmpty() && link.host().isEmpty(), qPrintable(href + " leaves the help"));
            const QString target = link.path().isEmpty() ? page : LinkedHelpPage(href);
            QVERIFY2(!target.isEmpty() && QFileInfo::exists(folder + "/" + target),
                     qPrintable(href + ": no such page"));
            if (!link.fragment().isEmpty())
                QVERIFY2(Parse(folder + "/" + target).anchors.contains(link.fragment()),
                         qPrintable(href + ": no such place in " + target));
        }
        for (const QString& picture : laidOut.pictures) {
            const QImage image(folder + "/" + picture);
            QVERIFY2(!image.isNull(), qPrintable(picture + " does not load"));
            QVERIFY2(image.width() > 100 && image.height() > 50, qPrintable(picture + " is too small to show a window"));
        }
        static const QRegularExpression sheet("<link rel=\"stylesheet\"[^>]*href=\"([^\"]+)\"");
        const QRegularExpressionMatch style = sheet.match(Read(folder + "/" + page));
        QVERIFY2(style.hasMatch() && QFileInfo::exists(folder + "/" + style.captured(1)),
                 qPrintable(page + " has no style sheet"));
    }

    // A page in French names the French menus, a page in English the English
    // ones, as the window shows them at the time.
    void menusNamedAreTheWindowsMenus_data() { PageRows(); }
    void menusNamedAreTheWindowsMenus() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const int16_t code = language == "fr" ? 1 : 2;
        for (const QStringList& path : MenuPaths(Read(Folder(language) + "/" + page)))
            QVERIFY2(IsMenuPath(path, code), qPrintable(path.join(" > ") + " is not a menu of the window"));
    }

    // Every command the menu bar offers, in drill editing or in practice mode,
    // is named by a page of its language.
    void everyMenuCommandIsNamed_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
    }
    void everyMenuCommandIsNamed() {
        QFETCH(QString, language);
        const int16_t code = language == "fr" ? 1 : 2;
        test::FormFixture f{code};
        QSet<QString> commands;
        for (EditState mode : {c_ModeIdle, c_ModePractice}) {
            f.Request(mode);
            CollectCommands(f.form->menuBar()->actions(), {}, code, commands);
        }
        QSet<QString> named;
        for (const QString& page : PageFiles(language))
            for (const QStringList& path : MenuPaths(Read(Folder(language) + "/" + page))) named.insert(path.join(" > "));
        QStringList missing = (commands - named).values();
        missing.sort();
        QVERIFY2(commands.size() > 30, qPrintable(QStringList(commands.values()).join(" | ")));
        QVERIFY2(missing.isEmpty(), qPrintable("not named in the help: " + missing.join(" | ")));
    }

    // In French a colon, a semicolon, a question or exclamation mark and the
    // quotation marks « » are joined to their word by a space that does not
    // break: the help window never starts a line with them.
    void frenchPunctuationStaysWithItsWord_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page : PageFiles("fr")) QTest::newRow(qPrintable(page)) << page;
    }
    void frenchPunctuationStaysWithItsWord() {
        QFETCH(QString, page);
        QTextDocument document;
        document.setHtml(Read(Folder("fr") + "/" + page));
        // The raw text keeps the spaces that do not break as they are.
        const QString text = document.toRawText();
        static const QRegularExpression breakable("[ \\t\\n\\x{2029}][;:!?»]|«[ \\t\\n\\x{2029}]");
        const QRegularExpressionMatch m = breakable.match(text);
        QVERIFY2(!m.hasMatch(), qPrintable("a line may break in \"" +
                                           text.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 40) + "\""));
    }

    // The check itself: a path of the window's menus passes, one with a
    // caption of the other language or a wrong parent does not.
    void menuPathCheckFindsWrongPaths() {
        QVERIFY(IsMenuPath({"Fichier", "Ouvrir"}, 1));
        QVERIFY(IsMenuPath({"Help", "Tutorial", "Run Intro Tutorial"}, 2));
        QVERIFY(!IsMenuPath({"Fichier", "Export"}, 1));
        QVERIFY(!IsMenuPath({"Outils", "Ouvrir"}, 1));
        QCOMPARE(MenuPaths("<p><span class=\"menu\">Aide &gt; Tutoriel</span> et "
                           "<span class=\"menu\">Mode</span></p>"),
                 (QList<QStringList>{{"Aide", "Tutoriel"}, {"Mode"}}));
    }

    // The help is read where the program's data is installed: filling the
    // program folder copies the other shipped files but not the help.
    void programFolderGetsNoCopyOfTheHelp() {
        test::ScratchStores stores;
        QVERIFY(InstallProgramFolder());
        QVERIFY(QFileInfo::exists(ProgramFolder() + "/TIPOFDAY.TXT"));
        QVERIFY(QFileInfo::exists(InstalledDataFolder() + "/help/fr/" + kHelpContentsPage));
        QVERIFY(!QFileInfo::exists(ProgramFolder() + "/help"));
    }
};

QTEST_MAIN(TestHelpPages)
#include "test_help_pages.moc"
