/*
 * Shows one tip from a text file at a time and remembers where to go on at the next run. Form_Load
 * reads the stored position and has LoadTips read the file, which also shows the first tip.
 * ShowNextTip displays the tip at currentTip_ and then moves the number on, so between calls it
 * names the tip still to come. The OK button stores that number; the check box stores its own
 * setting at the click.
 */
#include "prefs/tip_of_day.h"

#include "platform/twips.h"
#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "model/preference_store.h"
#include "platform/beep.h"
#include "platform/folders.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace pf {

namespace {

// The small picture of the white panel: a light bulb, drawn here.
QPixmap LightBulb() {
    QPixmap picture(32, 40);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 100, 0), 1.5));
    p.setBrush(QColor(255, 236, 90));
    p.drawEllipse(QRectF(5, 2, 22, 22));
    QPainterPath neck;
    neck.moveTo(10, 20);
    neck.lineTo(22, 20);
    neck.lineTo(20, 28);
    neck.lineTo(12, 28);
    neck.closeSubpath();
    p.drawPath(neck);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(12, 28, 8, 7));
    p.drawLine(QPointF(12, 31), QPointF(20, 31));
    p.setPen(QPen(QColor(255, 255, 255), 2));
    // Angles are in sixteenths of a degree: 70 degrees from 100 on draw a highlight at the upper
    // left of the bulb.
    p.drawArc(QRectF(9, 6, 10, 10), 100 * 16, 70 * 16);
    return picture;
}

}  // namespace

QString TipsFilePath() { return PathNoCase(ProgramFolder(), "TIPOFDAY.TXT"); }

// One tip a line, blank lines inside the text included, since they count in the numbering.
QStringList TipsOfText(const QString& text) {
    if (text.isEmpty()) return {};
    QString all = text;
    // The pair must go first; replacing a lone return first would turn each Windows line end into
    // two breaks, with an empty tip between them.
    all.replace("\r\n", "\n").replace('\r', '\n');
    QStringList lines = all.split('\n');
    // A final line end would otherwise count as an empty last tip: "a\nb\n" splits into three
    // parts and gives two tips.
    if (all.endsWith('\n')) lines.removeLast();
    return lines;
}

// A line holds the French text, a tab and the English text. A line without a tab is shown as it is
// in either language; later tabs stay part of the English text.
QString TipInLanguage(const QString& tip) {
    const qsizetype tab = tip.indexOf('\t');
    if (tab < 0) return tip;
    return IsFrench() ? tip.left(tab).trimmed() : tip.mid(tab + 1).trimmed();
}

TipOfDay::TipOfDay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TipOfDay");
    setWindowTitle("Astuce du jour");
    setFixedSize(5415 / 15, 3540 / 15);
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(Twips(120, 120, 3855, 2715));
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    Picture1->setPalette(white);
    Image1 = new QLabel(Picture1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(Twips(120, 120, 480, 600));
    Image1->setPixmap(LightBulb());
    Label1 = new QLabel("Savez-vous que ...", Picture1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(Twips(720, 180, 3000, 300));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    Label1->setFont(heading);
    TextBox = new QPlainTextEdit(Picture1);
    TextBox->setObjectName("TextBox");
    TextBox->setGeometry(Twips(180, 780, 3555, 1815));
    TextBox->setReadOnly(true);
    TextBox->setFrameStyle(QFrame::NoFrame);
    TextBox->setPalette(white);
    // The text box takes no focus, so the keyboard stays with the buttons and the check box.
    TextBox->setFocusPolicy(Qt::NoFocus);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(Twips(4080, 120, 1215, 375));
    cmdOK->setDefault(true);
    cmdNextTip = new QPushButton("Astuce &suivante", this);
    cmdNextTip->setObjectName("cmdNextTip");
    cmdNextTip->setGeometry(Twips(4080, 600, 1215, 375));
    chkLoadTipsAtStartup = new QCheckBox("&Afficher les astuces au démarrage", this);
    chkLoadTipsAtStartup->setObjectName("chkLoadTipsAtStartup");
    chkLoadTipsAtStartup->setGeometry(Twips(120, 2940, 4200, 315));
    connect(cmdOK, &QPushButton::clicked, this, &TipOfDay::cmdOK_Click);
    connect(cmdNextTip, &QPushButton::clicked, this, &TipOfDay::cmdNextTip_Click);
    // Only the user's click stores the choice.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, &TipOfDay::chkLoadTipsAtStartup_Click);
    // Centred on the primary screen, not on the owner window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Runs last, as it fills the widgets and may already show the first tip.
    Form_Load();
}

void TipOfDay::Form_Load() {
    ProcTrace trace("Form_Load");
    if (gLanguage == 2) {
        setWindowTitle("Tip of the day...");
        Label1->setText("Did you know that...");
        cmdNextTip->setText("Next Tip");
        chkLoadTipsAtStartup->setText("Show Tips at startup");
    }
    FitCaption(*cmdNextTip, cmdNextTip->text());
    GetOnePref("CurrentTip", currentTip_, 1);
    // The numbers start at 1, and 0 is kept for a file that could not be read, so a stored 0 must
    // not reach ShowNextTip.
    if (currentTip_ < 1) currentTip_ = 1;  // 0, or a number no run ever stored
    // The box shows the stored choice: opening the tips from the menu keeps it.
    int16_t atStartup = 1;
    GetOnePref("TipsAtStartup", atStartup, 1);
    // setChecked does not emit clicked, so showing the stored setting does not save it again.
    chkLoadTipsAtStartup->setChecked(atStartup != 0);
    if (!LoadTips(TipsFilePath())) {
        TextBox->setPlainText(Tr("Impossible de trouver le fichier des Astuces du Jour.",
                                 "Can't find -Tip of the day- file !."));
        // Makes ShowNextTip return at once, so the message stays when the next-tip button is
        // pressed. OK then stores 0, which the next opening raises to 1.
        currentTip_ = 0;
        Beep();
    }
}

// Answers false for an empty path, a path that is no file, or a file that cannot be opened. An
// empty file still counts as loaded.
bool TipOfDay::LoadTips(const QString& path) {
    ProcTrace trace("LoadTips");
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    tips_ << TipsOfText(DecodeFileText(file.readAll()));
    file.close();
    ShowNextTip();
    return true;
}

void TipOfDay::ShowNextTip() {
    ProcTrace trace("ShowNextTip");
    if (currentTip_ == 0) return;
    // Wraps round: with three tips, showing the third leaves 4, and the next call starts again at
    // 1. This also covers a stored number beyond the end of a file that has become shorter.
    if (currentTip_ > tips_.size()) currentTip_ = 1;
    DisplayCurrentTip();
    currentTip_ = int16_t(currentTip_ + 1);
}

void TipOfDay::DisplayCurrentTip() {
    ProcTrace trace("DisplayCurrentTip");
    // With an empty file ShowNextTip still arrives here with number 1, and this test keeps it from
    // indexing an empty list.
    if (tips_.isEmpty() || currentTip_ < 1 || currentTip_ > tips_.size()) return;
    TextBox->setPlainText(TipInLanguage(tips_[currentTip_ - 1]));
}

void TipOfDay::cmdNextTip_Click() { ShowNextTip(); }

// Stores the number of the tip after the one on show, so the next run opens with a new one.
void TipOfDay::cmdOK_Click() {
    SaveOnePref("CurrentTip", currentTip_);
    accept();
}

// Stored at the click and not by OK, so the setting holds even when the window is left by its
// close box.
void TipOfDay::chkLoadTipsAtStartup_Click() {
    SaveOnePref("TipsAtStartup", chkLoadTipsAtStartup->isChecked() ? 1 : 0);
}

// Esc is the OK button's; the close box stores nothing.
void TipOfDay::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees the key, which would reject the dialog and leave the tip number
    // unsaved.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowTipOfDay(QWidget* owner) {
    ProcTrace trace("TipOfDay");
    TipOfDay tip(owner);
    tip.exec();
}

}  // namespace pf
