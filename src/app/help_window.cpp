#include "app/help_window.h"

#include "app/help_pages.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "platform/folders.h"
#include "platform/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QStyle>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace pf {

namespace {

QPointer<HelpWindow>& Loaded() {
    static QPointer<HelpWindow> window;
    return window;
}

QString WindowTitle() { return Tr("Aide de Puckforge", "Puckforge Help"); }

}  // namespace

QString HelpFolder() { return InstalledDataFolder() + (IsFrench() ? "/help/fr" : "/help/en"); }

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), folder_(HelpFolder()), language_(gLanguage) {
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle());
    PlaceWindow(owner);
    FollowOwner(owner);

    ContentsBut = new QPushButton(Tr("Sommaire", "Contents"), this);
    ContentsBut->setObjectName("ContentsBut");
    BackBut = new QPushButton(Tr("◀ Précédent", "◀ Back"), this);
    BackBut->setObjectName("BackBut");
    ForwardBut = new QPushButton(Tr("Suivant ▶", "Forward ▶"), this);
    ForwardBut->setObjectName("ForwardBut");
    for (QPushButton* button : {ContentsBut, BackBut, ForwardBut}) button->setAutoDefault(false);
    BackBut->setEnabled(false);
    ForwardBut->setEnabled(false);

    PageList = new QListWidget(this);
    PageList->setObjectName("PageList");
    // A title longer than the list is wide goes on to a second line, never cut.
    PageList->setWordWrap(true);
    PageList->setResizeMode(QListView::Adjust);
    PageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Page = new QTextBrowser(this);
    Page->setObjectName("Page");
    Page->setOpenLinks(false);
    Page->setSearchPaths({folder_});
    QFont reading("Liberation Sans");
    reading.setPointSizeF(10.5);
    Page->setFont(reading);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsBut);
    buttons->addWidget(BackBut);
    buttons->addWidget(ForwardBut);
    buttons->addStretch();
    auto* splitter = new QSplitter(this);
    splitter->addWidget(PageList);
    splitter->addWidget(Page);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    for (const HelpPage& page : HelpContents(folder_)) {
        auto* row = new QListWidgetItem(page.title, PageList);
        row->setData(Qt::UserRole, page.file);
    }

    connect(ContentsBut, &QPushButton::clicked, this, [this] { ShowPage(kHelpContentsPage); });
    connect(BackBut, &QPushButton::clicked, Page, &QTextBrowser::backward);
    connect(ForwardBut, &QPushButton::clicked, Page, &QTextBrowser::forward);
    connect(Page, &QTextBrowser::backwardAvailable, BackBut, &QPushButton::setEnabled);
    connect(Page, &QTextBrowser::forwardAvailable, ForwardBut, &QPushButton::setEnabled);
    connect(Page, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    connect(Page, &QTextBrowser::sourceChanged, this, &HelpWindow::PageShown);
    Page->viewport()->installEventFilter(this);
    connect(PageList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* row) { ShowPage(row->data(Qt::UserRole).toString()); });
    const int list = ListWidth();
    splitter->setSizes({list, width() - list});
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void HelpWindow::ReturnFocusTo(QWidget* window) {
    if (window && window != this) cameFrom_ = window;
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // After the window system has given the activation to the help's owner.
    if (cameFrom_ && cameFrom_->isVisible())
        QTimer::singleShot(0, cameFrom_, [window = cameFrom_] {
            window->raise();
            window->activateWindow();
        });
}

// The list of pages as wide as its longest title, within two fifths of the
// window: the page keeps the room to read.
int HelpWindow::ListWidth() const {
    const int room = PageList->frameWidth() * 2 + PageList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    return std::min(PageList->sizeHintForColumn(0) + room, width() * 2 / 5);
}

// Beside the owner on its screen, as large as the pages read well, within
// the screen.
void HelpWindow::PlaceWindow(QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::min(980, area.width() * 9 / 10), std::min(720, area.height() * 9 / 10));
    move(area.right() + 1 - width(), area.top() + (area.height() - height()) / 2);
}

void HelpWindow::ShowPage(const QString& page) {
    const QUrl link(page);
    const QString file = folder_ + "/" + link.path();
    if (!QFileInfo::exists(file)) {
        Page->setHtml(Tr("<p>Cette page d'aide est introuvable : %1</p>", "<p>This help page can't be found: %1</p>")
                          .arg(QDir::toNativeSeparators(file).toHtmlEscaped()));
        return;
    }
    QUrl source = QUrl::fromLocalFile(file);
    source.setFragment(link.fragment());
    Page->setSource(source);
}

// A link between pages opens its page here; a link out of the help goes to
// the program the desktop gives its kind.
void HelpWindow::FollowLink(const QUrl& link) {
    const QUrl target = Page->source().resolved(link);
    if (target.isLocalFile() && QFileInfo(target.toLocalFile()).absoluteDir() == QDir(folder_))
        Page->setSource(target);
    else
        ShellOpenUrl(target);
}

void HelpWindow::SetOwner(QWidget* owner) {
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(owner, windowFlags());
    setGeometry(place);
    FollowOwner(owner);
    if (shown) show();
}

// An owner other than the main window is watched, so that the help stays
// (and can be read) when it closes.
void HelpWindow::FollowOwner(QWidget* owner) {
    if (owner_) owner_->removeEventFilter(this);
    owner_ = owner != MainWindow().Window() ? owner : nullptr;
    if (owner_) owner_->installEventFilter(this);
}

// A picture wider than the page's room is shown narrower, also when the page
// first shows: the sizes the viewport had before it were not the ones it shows.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Page->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        FitPictures();
    if (watched == owner_ && event->type() == QEvent::Hide) {
        // Back to the window the closing one was opened over, while that one is open.
        QWidget* under = owner_->parentWidget() ? owner_->parentWidget()->window() : nullptr;
        SetOwner(under && under->isVisible() ? under : MainWindow().Window());
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::FitPictures() {
    QTextDocument* page = Page->document();
    FitPicturesToWidth(*page, Page->viewport()->width() - 2 * page->documentMargin() - 8);
}

// The window's title and the list follow the page shown.
void HelpWindow::PageShown(const QUrl& source) {
    FitPictures();
    const QString file = QFileInfo(source.toLocalFile()).fileName();
    const QString title = Page->documentTitle();
    setWindowTitle(title.isEmpty() || file == kHelpContentsPage ? WindowTitle() : WindowTitle() + " - " + title);
    const QSignalBlocker quiet(PageList);
    PageList->clearSelection();
    for (int row = 0; row < PageList->count(); ++row)
        if (PageList->item(row)->data(Qt::UserRole).toString() == file) {
            PageList->setCurrentRow(row);
            PageList->scrollToItem(PageList->item(row));
        }
}

HelpWindow* ShowHelpWindow(const QString& page) {
    QPointer<HelpWindow>& loaded = Loaded();
    // Opened from a modal window, the help belongs to it, or that window would
    // keep it from being read; it goes back to the main window when that one closes.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal && modal != loaded.data() ? modal : MainWindow().Window();
    // Held weakly: the active window may be the help itself, remade below.
    const QPointer<QWidget> cameFrom = QApplication::activeWindow();
    // The window speaks the language it was made in; after a change it is made again.
    if (loaded && loaded->Language() != gLanguage) delete loaded.data();
    if (!loaded) loaded = new HelpWindow(owner);
    else if (loaded->parentWidget() != owner) loaded->SetOwner(owner);
    loaded->ReturnFocusTo(cameFrom);
    loaded->ShowPage(page);
    loaded->show();
    loaded->raise();
    loaded->activateWindow();
    return loaded;
}

HelpWindow* ShownHelpWindow() {
    const QPointer<HelpWindow>& loaded = Loaded();
    return loaded && loaded->isVisible() ? loaded.data() : nullptr;
}

}  // namespace pf
