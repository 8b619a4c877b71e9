/*
 * Asks the user which of six modes to start in and repeats a whistle until the choice is made. The
 * table kChoices ties each button to its code, frame and captions; the constructor builds the
 * buttons from it, and Form_Load then applies the language and the stored sound setting. The first
 * showing starts the whistles in Form_Activate, and a single-shot timer carries them on. A choice,
 * the sound switch or leaving the window stops that timer, and the caller reads the result through
 * Choice().
 */
#include "prefs/start_up_form.h"

#include "platform/window_support.h"

#include "platform/twips.h"
#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "platform/sound.h"
#include "tutorial/tutorial_sounds.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace pf {

namespace {

// Repeats after the first whistle, so a full cycle sounds eleven times.
constexpr int kRepeats = 10;

// The pointer to member lets one loop fill the public button fields and another find them again to
// set the English captions.
struct ChoiceRow {
    QPushButton* StartUp::*button;
    const char* name;
    int16_t code;
    bool practice;  // in the practice frame
    const char* french;
    const char* english;
};

// The six buttons in the order of their codes; the French captions are the
// window's own, the English ones are set when the program runs in English.
const ChoiceRow kChoices[] = {
    {&StartUp::DrillLast, "DrillLast", 1, false, "Ouvrir le dernier patron utilisé", "Last template used"},
    {&StartUp::DrillNew, "DrillNew", 2, false, "Ouvrir un exercice existant", "Choose from drill bank"},
    {&StartUp::DrillTempl, "DrillTempl", 3, false, "Choisir un patron d'exercice", "Choose from templates"},
    {&StartUp::PractLast, "PractLast", 4, true, "Ouvrir le dernier patron utilisé", "Last used template"},
    {&StartUp::PractNew, "PractNew", 5, true, "Ouvrir une séance existante", "Choose from existing practice"},
    {&StartUp::PractTempl, "PractTempl", 6, true, "Choisir un patron de séance ", "Choose from templates"},
};

// The sound switch's two pictures: a loudspeaker with its waves, or crossed out.
QPixmap Speaker(bool on) {
    QPixmap picture(34, 30);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(60, 60, 60));
    QPainterPath body;
    body.moveTo(3, 11);
    body.lineTo(9, 11);
    body.lineTo(16, 4);
    body.lineTo(16, 26);
    body.lineTo(9, 19);
    body.lineTo(3, 19);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.setPen(QPen(QColor(0, 110, 0), 2));
        // Qt counts arc angles in sixteenths of a degree: from -50 over 100 degrees gives a wave
        // centred on the right-hand side.
        p.drawArc(QRectF(12, 9, 10, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(12, 5, 18, 20), -50 * 16, 100 * 16);
    } else {
        p.setPen(QPen(QColor(0xC0, 0, 0), 2.5));
        p.drawLine(QPointF(20, 9), QPointF(31, 21));
        p.drawLine(QPointF(31, 9), QPointF(20, 21));
    }
    return picture;
}

}  // namespace

// Returns a reference to one value shared by all choosers; a new value counts from the next start
// of the timer, not for a wait already running.
int& StartUp::SoundIntervalMs() {
    static int interval = 8000;
    return interval;
}

StartUp::StartUp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint) {
    setObjectName("StartUp");
    // The program's name, as the main window's title, rather than a blank title bar.
    setWindowTitle("Puckforge");
    setFixedSize(Twips(0, 0, 7215, 4860).size());
    Label1 = new QLabel(QString::fromUtf8("Choisissez dans quel mode démarrer Puckforge"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(Twips(120, 120, 6975, 375));
    Label1->setAlignment(Qt::AlignCenter);
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    Label1->setFont(heading);
    Frame1 = new QGroupBox(QString::fromUtf8("Édition d'exercice"), this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips(120, 600, 3420, 2895));
    Frame2 = new QGroupBox(QString::fromUtf8("Séance d'entraînement"), this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(Twips(3675, 600, 3420, 2895));
    QFont frameFont = Frame1->font();
    frameFont.setBold(true);
    Frame1->setFont(frameFont);
    Frame2->setFont(frameFont);
    // The next free row in each frame: index 0 for drills, 1 for practices.
    int row[2] = {0, 0};
    for (const ChoiceRow& choice : kChoices) {
        QGroupBox* frame = choice.practice ? Frame2 : Frame1;
        auto* button = new QPushButton(QString::fromUtf8(choice.french), frame);
        button->setObjectName(choice.name);
        QFont plain = font();
        plain.setBold(false);  // the frames' captions are bold, their buttons not
        button->setFont(plain);
        // The bool picks the frame's counter, which then moves on. The third button of a frame has
        // row 2 and sits at 420 + 810 * 2 = 2040 twips.
        button->setGeometry(Twips(180, 420 + 810 * row[choice.practice]++, 3060, 615));
        this->*choice.button = button;
        FitCaption(*button, button->text());
        const int16_t code = choice.code;
        connect(button, &QPushButton::clicked, this, [this, code] { Choice_Click(code); });
    }
    SoundOn = new QLabel(this);
    SoundOn->setObjectName("SoundOn");
    SoundOff = new QLabel(this);
    SoundOff->setObjectName("SoundOff");
    // Both pictures share one place, and ShowSoundSwitch shows one of them at a time. Labels have
    // no clicked signal, so the event filter catches the mouse instead.
    for (QLabel* picture : {SoundOn, SoundOff}) {
        picture->setGeometry(Twips(3345, 3615, 525, 450));
        picture->setAlignment(Qt::AlignCenter);
        picture->setCursor(Qt::PointingHandCursor);
        picture->installEventFilter(this);
    }
    SoundOn->setPixmap(Speaker(true));
    SoundOff->setPixmap(Speaker(false));
    Label2 = new QLabel("On/Off", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(Twips(3105, 4110, 1005, 285));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold;");  // &HC0
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);
    // Each whistle has to start the next wait itself, so the cycle ends simply by not starting the
    // timer again.
    waitTimer_.setSingleShot(true);
    connect(&waitTimer_, &QTimer::timeout, this, &StartUp::WaitPracticeSound_Timer);
    if (parent) move(parent->geometry().center() - rect().center());
    // Comes last because it changes captions and visibility of widgets that must exist by then.
    Form_Load();
}

void StartUp::Form_Load() {
    ProcTrace trace("Form_Load");
    if (gLanguage == 2) {
        Label1->setText("Choose in which mode to start Puckforge");
        Frame1->setTitle("Drill Editing");
        Frame2->setTitle("Practice mode");
        // FitCaption runs again here because the English captions differ in length from the French
        // ones it was first given.
        for (const ChoiceRow& choice : kChoices) {
            QPushButton* button = this->*choice.button;
            button->setText(choice.english);
            FitCaption(*button, button->text());
        }
    }
    GetOnePref("PlaySound", StartUpSound, 1);
    ShowSoundSwitch();
}

// The hidden picture is disabled too, since eventFilter checks isEnabled before it acts on a
// click.
void StartUp::ShowSoundSwitch() {
    const bool on = StartUpSound == 1;
    SoundOn->setVisible(on);
    SoundOn->setEnabled(on);
    SoundOff->setVisible(!on);
    SoundOff->setEnabled(!on);
}

void StartUp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once; the flag keeps a later showing from restarting the
    // whistles.
    if (activated_) return;
    activated_ = true;
    Form_Activate();
    TabInReadingOrder(*this);
}

// The cycle runs on a timer rather than in a waiting loop: the window's
// events go on between two whistles, and a choice ends the wait at once.
void StartUp::Form_Activate() {
    ProcTrace trace("Form_Activate");
    // Any running cycle is dropped first, so calling this again starts a fresh one and never adds
    // to the old count.
    waitTimer_.stop();
    repeatsLeft_ = 0;
    if (ButtonClicked == 1) return;
    if (StartUpSound != 0) {
        PracticeSound();
        repeatsLeft_ = kRepeats;
        waitTimer_.start(SoundIntervalMs());
    }
}

// Checks the state again when the wait is over, as a choice or the sound switch may have changed
// it meanwhile.
void StartUp::WaitPracticeSound_Timer() {
    if (ButtonClicked == 1 || StartUpSound == 0 || repeatsLeft_ <= 0) {
        repeatsLeft_ = 0;
        return;
    }
    PracticeSound();
    // Counts after playing: with 10 repeats left the timer fires ten times, and at 0 it is not
    // started again. At 8000 ms the last whistle comes about 80 seconds after the first.
    if (--repeatsLeft_ > 0) waitTimer_.start(SoundIntervalMs());
}

void StartUp::PracticeSound() {
    ProcTrace trace("PracticeSound");
    PlayProgramSound("pract.WAV");
}

void StartUp::ShootSound() {
    ProcTrace trace("ShootSound");
    if (StartUpSound != 0) PlayProgramSound("shoot.WAV");
}

// Records the code and stops the cycle before the window closes. ButtonClicked stays 1, so a later
// Form_Activate on this window remains silent.
void StartUp::Choice_Click(int16_t code) {
    choice_ = code;
    waitTimer_.stop();
    repeatsLeft_ = 0;
    ButtonClicked = 1;
    ShootSound();
    accept();
}

// accept() and reject() both end here, so the timer is stopped whichever way the dialog is left.
void StartUp::done(int result) {
    waitTimer_.stop();
    repeatsLeft_ = 0;
    QDialog::done(result);
}

// Named after the picture that is clicked: the loudspeaker is showing, so the click switches the
// sound off and stores that at once, whatever mode is chosen later.
void StartUp::SoundOn_Click() {
    SaveOnePref("PlaySound", 0);
    StartUpSound = 0;
    PlayClickSound();
    ShowSoundSwitch();
    waitTimer_.stop();  // the wait ends at once: no whistle follows
    repeatsLeft_ = 0;
}

void StartUp::SoundOff_Click() {
    SaveOnePref("PlaySound", 1);
    StartUpSound = 1;
    PlayClickSound();
    ShowSoundSwitch();
    // Starts a new full cycle with a whistle at once, rather than resuming the count that was cut
    // off.
    Form_Activate();
}

// The text under the pictures acts as a click on whichever picture is showing.
void StartUp::Label2_Click() {
    if (SoundOn->isVisible()) SoundOn_Click();
    else SoundOff_Click();
}

// Acts on the release of the left button and reports the event as handled; other events go on to
// QDialog.
bool StartUp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == SoundOn && SoundOn->isEnabled()) SoundOn_Click();
        else if (watched == SoundOff && SoundOff->isEnabled()) SoundOff_Click();
        else if (watched == Label2) Label2_Click();
        else return QDialog::eventFilter(watched, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Answers 0 when the window is left without a choice, because choice_ keeps its initial value.
int16_t ShowStartUp(QWidget* owner) {
    ProcTrace trace("StartUp");
    StartUp chooser(owner);
    chooser.exec();
    return chooser.Choice();
}

}  // namespace pf
