/*
 * Builds a main window by hand, with a plain white box as the sheet, and keeps it behind one
 * global pointer that GetMainForm fills on demand and UnloadMainForm clears. The constructor makes
 * the controls first, then the menus, then runs Form_Load, which starts a timer. Its ticks read a
 * stored preference for a request, either to wake the window or to import a file, and pass an
 * import on through gDialogText and gImportPending. The layout is worked out in Form_Resize, which
 * both window resizing and SetAddInsSize go through.
 */
#include "mainwindow/main_form_standin.h"

#include "app/about_form.h"
#include "app/call_trace.h"
#include "app/error_report.h"
#include "app/globals.h"
#include "app/help_links.h"
#include "app/preference_store.h"
#include "app/user_prefs.h"
#include "platform/dialogs.h"
#include "platform/registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace pf::standin {

int16_t gEditState = 0;
int16_t gMainFormActive = 0;
int16_t gRestoringWindow = 0;
// Starting values for 96 dots per inch; Form_Load replaces them with the screen's own.
int16_t gTwipsPerPixelX = 15, gTwipsPerPixelY = 15;
int16_t gPractImportReview = 0;
MainForm* gMainForm = nullptr;

namespace {
constexpr int kSheetTop = 60;

// Compares only the first four bytes with the mark that opens a ZIP entry. A file that is shorter
// or cannot be opened gives false, and nothing beyond the mark is examined.
bool IsArchive(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}
}  // namespace

MainForm::MainForm() {
    setObjectName("MainForm");
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // Numbered from 1. The last button starts at 8 + 11 * 26 = 294 and ends before the database
    // list at 330.
    for (int n = 1; n <= 12; ++n) {
        ColorPick[n] = new QPushButton(central);
        ColorPick[n]->setObjectName(QString("ColorPick%1").arg(n));
        ColorPick[n]->setGeometry(8 + (n - 1) * 26, 8, 24, 24);
        ColorPick[n]->setAutoFillBackground(true);
    }
    DatabaseName = new QComboBox(central);
    DatabaseName->setObjectName("DatabaseName");
    DatabaseName->setGeometry(330, 8, 200, 24);
    sequenceLabel_ = new QLabel(central);
    sequenceLabel_->setGeometry(540, 8, 120, 24);
    DrillBox = new QWidget(central);
    DrillBox->setObjectName("DrillBox");
    DrillBox->setAutoFillBackground(true);
    QPalette sheet = DrillBox->palette();
    sheet.setColor(QPalette::Window, Qt::white);
    DrillBox->setPalette(sheet);
    sheetTitle_ = new QLabel("Puckforge", DrillBox);
    sheetTitle_->setGeometry(20, 20, 400, 40);
    sheetTitle_->setFont(QFont("Arial", 18, QFont::Bold));
    DrillBox2 = new QLabel(central);
    DrillBox2->setObjectName("DrillBox2");
    DrillBox2->setAutoFillBackground(true);
    DrillBox2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DrillBox2->hide();
    MessageBox = new QPlainTextEdit(central);
    MessageBox->setObjectName("MessageBox");
    MessageBox->setReadOnly(true);
    QPalette note = MessageBox->palette();
    note.setColor(QPalette::Base, QColor(255, 255, 192));
    MessageBox->setPalette(note);
    MessageBox->hide();
    ImpMessageBox = new QPlainTextEdit(central);
    ImpMessageBox->setObjectName("ImpMessageBox");
    ImpMessageBox->setReadOnly(true);
    ImpMessageBox->hide();
    FontList = new QComboBox(central);
    FontList->setObjectName("FontList");
    FontList->hide();
    BuildMenus();
    // Has to come last, as it fills FontList and resizes the window, and the resize handler uses
    // the controls made above.
    Form_Load();
}

void MainForm::Form_Load() {
    ProcTrace trace("Form_Load");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // An inch has 1440 twips: 96 dots per inch give 15 and 144 give 10. A missing screen or a
    // resolution of 0 or less counts as 96.
    gTwipsPerPixelX = gTwipsPerPixelY = int16_t(std::nearbyint(1440.0 / (dpi > 0 ? dpi : 96.0)));
    FontList->addItems(QFontDatabase::families());
    QImage blank(100, 60, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Element 0 is an empty image, so the first one with content has index 1.
    RinkImagStorage = {QImage(), blank};
    LogoImages = {QImage(), blank};
    setWindowTitle("Puckforge");
    resize(796, 557);
    // Both timers share one handler, which is told which of them ticked because it stops and
    // restarts that one.
    connect(&ToDoTimer, &QTimer::timeout, this, [this] { ToDoTimer_Timer(ToDoTimer); });
    connect(&ToDoTimer2, &QTimer::timeout, this, [this] { ToDoTimer_Timer(ToDoTimer2); });
    ToDoTimer2.start(3000);
}

// The entries are made without text; SetCaptions finds them by position, so a change of order here
// must be followed there.
void MainForm::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->addAction(QString(), this, &QWidget::close);
    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->addAction(QString(), [] { GuardedStep([] { OpenHelpFile(); }); });
    helpMenu_->addAction(QString(), [] { GuardedStep([] { BrowserToPuckforge(WebSiteAddress()); }); });
    helpMenu_->addAction(QString(), [] { GuardedStep([] { SendMail("", "", "", ""); }); });
    helpMenu_->addSeparator();
    helpMenu_->addAction(QString(), this, [this] { ShowAboutForm(this); });
    SetCaptions();
}

void MainForm::SetCaptions() {
    fileMenu_->setTitle(Tr("&Fichier", "&File"));
    fileMenu_->actions()[0]->setText(Tr("&Quitter", "E&xit"));
    helpMenu_->setTitle(Tr("&Aide", "&Help"));
    const QList<QAction*> help = helpMenu_->actions();
    help[0]->setText(Tr("Aide", "Help"));
    help[1]->setText(Tr("Puckforge sur le web", "Puckforge on the Web"));
    help[2]->setText(Tr("Courriel", "E-mail"));
    // Position 3 is the separator, hence the step from 2 to 4.
    help[4]->setText(Tr("A propos de Puckforge", "About Puckforge"));
}

void MainForm::ShowSequence(int sequence, int count) {
    sequenceLabel_->setText(Tr("Séq #", "Seq #") + QString(" %1 / %2").arg(sequence).arg(count));
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void MainForm::Form_Resize() {
    // While the window is being restored or is minimized, the last layout is kept.
    if (gRestoringWindow != 0 || isMinimized()) return;
    const QWidget* area = centralWidget();
    const int width = area->width();
    const int height = area->height();
    const int boxHeight = MessageBox->isVisible() ? 60 : 0;
    // With an area 500 high and the message shown, the sheet runs from 40 to 432 and the message
    // starts at 436. Without it the sheet reaches 492.
    DrillBox->setGeometry(8, kSheetTop - 20, width - 16, height - kSheetTop + 12 - boxHeight);
    DrillBox2->setGeometry(DrillBox->geometry());
    MessageBox->setGeometry(8, height - boxHeight - 4, width - 16, boxHeight);
    ImpMessageBox->setGeometry(MessageBox->geometry());
}

// Covers the sheet instead of hiding it: DrillBox2 takes its place and background on top, while
// DrillBox stays shown beneath.
void MainForm::HideDrillBox() {
    DrillBox2->setGeometry(DrillBox->geometry());
    DrillBox2->setPalette(DrillBox->palette());
    DrillBox2->clear();
    DrillBox2->show();
    DrillBox2->raise();
    DrillBox->show();
    DrillBox->setEnabled(true);
}

void MainForm::ShowDrillBox() {
    DrillBox2->hide();
    DrillBox->show();
    DrillBox->setEnabled(true);
}

void MainForm::PrintOnOverlay(int x, int y, const QString& fontName, int pointSize,
                              const QString& text) {
    // Each call starts a new picture, so earlier text is lost. The size is at least 1 by 1 because
    // an empty pixmap cannot be painted on.
    QPixmap picture(DrillBox2->size().expandedTo(QSize(1, 1)));
    picture.fill(DrillBox2->palette().color(QPalette::Window));
    QPainter painter(&picture);
    QString name = fontName;
    painter.setFont(QFont(CheckFontName(name), pointSize));
    // drawText takes the baseline, so adding the ascent makes y the top of the text.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
    DrillBox2->setPixmap(picture);
}

void MainForm::ToDoTimer_Timer(QTimer& ticked) {
    // Stopped first so that this timer cannot tick again while a message box is open.
    ticked.stop();
    // RegRetrieve works through globals: key and value name go in here, and the text comes back in
    // gRegValue.
    gRegKey = kUserPrefsKey;
    gRegValueName = "ThingToDo";
    const QString thing = RegRetrieve() == "OK" ? gRegValue : QString();
    bool importStarted = false;
    // While gBusy is set the request stays stored and a later tick picks it up.
    if (!gBusy && !thing.isEmpty()) {
        // Cleared before it is acted on, so a request that fails is not repeated at each tick.
        SaveOnePrefStr("ThingToDo", "");
        if (thing == "WakeUp") {
            if (isMinimized()) showNormal();
            raise();
            activateWindow();
        } else {
            // Drops the first and last characters, whatever they are: 12 characters leave the 10
            // between them.
            const QString path = thing.mid(1, thing.size() - 2);
            if (!QFileInfo(path).isFile()) {
                MsgBox(Tr("Fichier introuvable !", "File does not exist !"));
            } else if (!IsArchive(path)) {
                MsgBox(Tr("Fichier d'importation non valide !", "Invalid file for Import !"));
            } else {
                gDialogText = path;
                gImportPending = 1;
                importStarted = true;
                ToDoTimer2.stop();
            }
        }
    }
    if (&ticked == &ToDoTimer || !importStarted) ticked.start();
}

void MainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) gMainFormActive = isActiveWindow() ? 1 : 0;
    QMainWindow::changeEvent(event);
}

void MainForm::closeEvent(QCloseEvent* event) {
    GuardedStep([] { SaveUserPrefs(); });
    QDir temp(gTempDir);
    // The empty test matters because QDir takes an empty path as the current directory, whose
    // files would then be removed. Subfolders are kept.
    if (!gTempDir.isEmpty() && temp.exists())
        for (const QString& name : temp.entryList(QDir::Files)) temp.remove(name);
    event->accept();
    QCoreApplication::quit();  // the splash of the diagnostic mode may still be open
}

MainForm& GetMainForm() {
    // The pointer is set only after the constructor ends, so code called during construction still
    // finds it null.
    if (!gMainForm) gMainForm = new MainForm;
    return *gMainForm;
}

// References handed out by GetMainForm are dead after this; the next call to it builds a new
// window.
void UnloadMainForm() {
    delete gMainForm;
    gMainForm = nullptr;
}

void AreaSetupMode(int16_t mode) {
    ProcTrace trace("AreaSetupMode");
    // The mode is recorded even when there is no window.
    gEditState = mode;
    if (gMainForm) gMainForm->DrillBox->setEnabled(true);
}

void SetAddInsSize() {
    if (gMainForm) gMainForm->Form_Resize();
}

}  // namespace pf::standin
