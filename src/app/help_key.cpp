/*
 * Opens the help page that fits the window in use when F1 is pressed. InstallHelpKey puts a
 * HelpKeyFilter on the application, and the filter passes the widget that got the key to
 * HelpPageFor. That asks OwnPage for each window in turn, where a source set by SetHelpPage goes
 * before the fixed table, and uses the innermost HelpPageScope for a window without a page.
 */
#include "app/help_key.h"

#include "app/help_links.h"
#include "app/help_pages.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace pf {

namespace {

// The help page of each window of the program that has one, by its object name.
const QHash<QString, QString>& TablePages() {
    // The keys must equal the windows' object names; a window renamed without its entry here loses
    // its page.
    static const QHash<QString, QString> pages = {
        {"AboutForm", "getting-started.html#help"},
        {"LogoControl", "logos.html"},
        {"ExportPro", "picture-export.html#plus"},
        {"PrintOptions", "printing.html"},
        {"ListPrint", "printing.html"},
        {"Options", "preferences.html"},
        {"RinkOptionsForm", "drawing.html#surface"},
        {"StartUp", "getting-started.html#chooser"},
        {"TipOfDay", "getting-started.html#first-start"},
        {"TutMenu", "tutorial.html#menu"},
        {"Templates", "templates.html#manager"},
        {"TemplTransfer", "templates.html#transfer"},
        {"HalfRinkTrans", "templates.html#transfer"},
        {"TemplateStart", "templates.html#use"},
        {"OuvrirExercice", "banks.html#open"},
        {"OuvrirExerciceComp", "banks.html#open"},
        {"OuvrirListAll", "banks.html#open"},
        {"OuvrirListAllComp", "banks.html#open"},
        {"DrillSaveConf", "banks.html#save"},
        {"DBChange", "banks.html#manager"},
        {"DeleteDrillForm", "banks.html#delete"},
        {"DrillDBTransfer", "banks.html#transfer"},
        {"CategoryForm", "banks.html#categories"},
        {"CreatePackage", "banks.html#collections"},
        {"Backup", "backups.html#backup"},
        {"RestoreForm", "backups.html#restore"},
        {"ExportExerc", "exchange.html#export"},
        {"ImportForm", "exchange.html#import"},
        {"ImportDrill", "exchange.html#options"},
        {"OuvrirPractList", "practices.html#save"},
        {"SkipPractSect", "practices.html#sections"},
    };
    return pages;
}

QHash<const QWidget*, std::function<QString()>>& SourcePages() {
    static QHash<const QWidget*, std::function<QString()>> sources;
    return sources;
}

QStringList& ScopedPages() {
    static QStringList pages;
    return pages;
}

QString OwnPage(const QWidget* window) {
    const auto source = SourcePages().constFind(window);
    if (source != SourcePages().constEnd()) {
        const QString page = (*source)();
        // A source that answers an empty page falls back to the table.
        if (!page.isEmpty()) return page;
    }
    return TablePages().value(window->objectName());
}

// F1 reaches the application before the widget with the focus, in every window.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt may deliver the same key to a window object first; skipping what is no widget also
        // makes the cast below valid.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // A held key opens the page once, but its repeats are still swallowed.
        if (!key->isAutoRepeat()) OpenHelpPage(HelpPageFor(static_cast<QWidget*>(watched)));
        return true;
    }
};

}  // namespace

void SetHelpPage(QWidget& window, std::function<QString()> page) {
    SourcePages().insert(&window, std::move(page));
    // The address serves only as a key. Removing it keeps a later window at the same address from
    // inheriting this page.
    QObject::connect(&window, &QObject::destroyed, [key = &window] { SourcePages().remove(key); });
}

HelpPageScope::HelpPageScope(QString page) { ScopedPages().append(std::move(page)); }
// Removes the last page, so scopes must end in the reverse order of their creation.
HelpPageScope::~HelpPageScope() { ScopedPages().removeLast(); }

QString HelpPageFor(const QWidget* widget) {
    // The scope goes before the parents: a box without a page, opened over Options, shows the
    // scope's page and not preferences.html.
    if (widget && !ScopedPages().isEmpty() && OwnPage(widget->window()).isEmpty()) return ScopedPages().last();
    // A null widget skips the loop and gets the contents page.
    for (const QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        const QString page = OwnPage(window);
        if (!page.isEmpty()) return page;
    }
    return kHelpContentsPage;
}

QStringList WindowHelpPages() {
    QStringList pages = TablePages().values();
    // Several windows share a page, such as printing.html, and a hash has no fixed order.
    pages.sort();
    pages.removeDuplicates();
    return pages;
}

void InstallHelpKey() {
    static HelpKeyFilter* filter = nullptr;
    // Without an application nothing is installed, and a later call can still do it.
    if (filter || !qApp) return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace pf
