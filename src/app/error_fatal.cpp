/*
 * Builds the text of the fatal-error report and shows it in a modal window. InstallErrorReport
 * registers ShowErrorFatal as the handler; each report then creates a frmErrorFatal, whose
 * constructor lays out the widgets and ends in Form_Load, which notes gBusy, sets the captions by
 * language and fills in the text from BuildErrorReport. That text stays in report_ for the e-mail.
 * Continue and Stop set choice_ and close the window, and ShowErrorFatal returns the choice to
 * ReportError, which ends the program on Stop.
 */
#include "app/error_fatal.h"

#include "platform/twips.h"
#include "core/call_trace.h"
#include "model/drill_store.h"
#include "core/busy.h"
#include "core/language.h"
#include "app/help_links.h"
#include "model/preference_store.h"
#include "model/bank_tables.h"
#include "core/edit_state.h"
#include "model/slot_shown.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "render/surface_services.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "print/print_window.h"
#include "sheet/description.h"
#include "platform/system_info.h"
#include "tutorial/tutorial_player.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pf {


namespace {

QString Truth(bool value) { return value ? "True" : "False"; }

// A sequence outside gSlotModified, such as -1, gives 0, so that making the report cannot itself
// read past the slots.
int SlotModifiedOfSequence() {
    return gCurrentSequence >= 0 && gCurrentSequence < int(gSlotModified.size())
               ? gSlotModified[gCurrentSequence]
               : 0;
}

// Pixels from the window's designed twips.
QPixmap ErrorIcon() {
    QPixmap icon(32, 32);
    // A new QPixmap has undefined pixels, so it is cleared first and the corners around the disc
    // stay see-through. The disc leaves a rim of one pixel, and the cross is centred on it at
    // 16,16.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawLine(10, 10, 22, 22);
    painter.drawLine(22, 10, 10, 22);
    return icon;
}

}  // namespace

QStringList ReportStateValues() {
    // The report prints these values without names, so a reader can tell them apart only by their
    // place. Moving or inserting one changes the meaning of those after it.
    const int values[] = {
        int(gEditState),  gWorkAreaSlot,    gLineNo,           gPointNo,         gObjectNo,
        gTextNo,          gCat1Count,       gCurrentSlot,      gCurrentSection,  SlotModifiedOfSequence(),
        gPracticeChanged, gDescChanged,     gSelectedNo,       gHandleNo,        gFreeHandMode,
        gDrillCapacity,   gCurrentBank,     gDrillCount,       gDBCount,         0 /* gBusy */,
        gCurrentWorkArea, gCurrentSequence, gImportSlot,       gPractHeaderOn,   gZoomedIn,
        gPractgSkipSect,  gPractHeaderBoxes, gHeadSectOn,      gPreviewing,      PrintRun().gPrintRinkBoxIndex,
        PrintRun().gPrintRTFIndex,   0 /* gTutorialOn */, gQuickPreview,  gPractImportReview, gMainBank,
        CallTrace().gTraceDepth,
    };
    QStringList texts;
    for (int value : values) texts << QString::number(value);
    // Places 19 and 31, counted from 0, hold a plain 0 in the table above and get their flag as a
    // word here. A value inserted before them must shift these two indexes as well.
    texts[19] = Truth(gBusy);
    texts[31] = Truth(gTutorialOn);
    return texts;
}

QString OsLine(const OsNumbers& os) {
    return NumText(int(os.platform)) + "-" + SingleNumText(os.version) + "-" + NumText(int(os.build)) + ",";
}

// Gives eight lines plus one for each name in the trace: three names make eleven lines, as long as
// no text brings a line break of its own.
QString BuildErrorReport(const ErrorInfo& info) {
    QStringList lines;
    lines << SignPlace(info.number) + ",";
    lines << info.description + ",";
    for (const QString& name : info.trace) lines << name + ",";
    lines << "Last: " + info.lastProc + ",";
    lines << GetVersionTag() + "c,";
    // OsLine already ends in a comma, so none is added here.
    lines << OsLine(SystemOsNumbers());
    lines << PlainNumber(gReportValues.A) + "," + PlainNumber(gReportValues.B);
    lines << info.stepMarker;
    lines << "m:" + ReportStateValues().join(",");
    return lines.join("\r\n");
}

QString ErrorMailBody(const QString& report) {
    return "\r\n" + report + "\r\n\n" +
           Tr(QString::fromUtf8("*** Vous pouvez ajouter de l'information supplémentaire à la fin de ce texte, merci. ***"),
              "*** You can add some additional information at the end of this text, thank you. ***");
}

// CustomizeWindowHint drops the default title-bar buttons and only the title is asked back, so the
// user leaves by Continue, Stop or Esc.
frmErrorFatal::frmErrorFatal(const ErrorInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmErrorFatal");
    // Fifteen twips make one pixel: 5820 by 6795 twips give a window of 388 by 453 pixels.
    setFixedSize(5820 / 15, 6795 / 15);
    Image1 = new QLabel(this);
    Image1->setGeometry(Twips(45, 450, 480, 480));
    Image1->setPixmap(ErrorIcon());
    Label1 = new QLabel(this);
    Label1->setGeometry(Twips(705, 45, 5025, 1905));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QString arial = "Arial";
    Label1->setFont(QFont(CheckFontName(arial), 8));
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(Twips(105, 2025, 5565, 4035));
    // Read-only text can still be selected and copied, which the instructions in Label1 rely on.
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QString sansSerif = "MS Sans Serif";
    QFont reportFont(CheckFontName(sansSerif));
    // The QFont constructor takes whole point sizes only, so 9.75 has to be set separately.
    reportFont.setPointSizeF(9.75);
    Text1->setFont(reportFont);
    QFont bold = font();
    bold.setBold(true);
    SendEmail = new QPushButton("Envoyer courriel", this);
    SendEmail->setGeometry(Twips(593, 6180, 1305, 540));
    Continue = new QPushButton(this);
    Continue->setGeometry(Twips(2055, 6180, 1710, 540));
    Stop = new QPushButton(QString::fromUtf8("Arrêter"), this);
    Stop->setGeometry(Twips(3923, 6180, 1305, 540));
    for (QPushButton* button : {SendEmail, Continue, Stop}) button->setFont(bold);
    connect(SendEmail, &QPushButton::clicked, this, &frmErrorFatal::SendEmail_Click);
    connect(Continue, &QPushButton::clicked, this, &frmErrorFatal::Continue_Click);
    connect(Stop, &QPushButton::clicked, this, &frmErrorFatal::Stop_Click);
    // Comes last because Form_Load writes into the label, the text box and the buttons created
    // above.
    Form_Load(info);
}

void frmErrorFatal::Form_Load(const ErrorInfo& info) {
    // Must be read before BeginBusy, since Continue_Click hands this value back to RestoreBusy.
    // For an error caught by GuardedStep it is the value from before the failed step.
    busyBefore_ = gBusy;
    BeginBusy();
    setWindowTitle("Erreur");
    if (!IsFrench()) {
        setWindowTitle("Error !");
        SendEmail->setText("Send Email");
        Stop->setText("Stop program");
    }
    Continue->setText(Tr(QString::fromUtf8("Continuer quand même"), "Continue anyway"));
    const QStringList french = {
        QString::fromUtf8("Une erreur a été détectée, le logiciel doit arrêter."),
        QString::fromUtf8("Vous pouvez choisir d'envoyer cette information par courriel en cliquant sur le bouton ci-dessous."),
        QString::fromUtf8("Ou, vous pouvez sélectionner le texte et utiliser 'copier/coller' pour l'envoyer par courriel manuellement ou,") +
            QString::fromUtf8("utiliser le formulaire de support technique de notre site internet."),
        QString::fromUtf8("Vous pouvez ensuite choisir d'arrêter Puckforge ou essayer de continuer malgré l'erreur."),
    };
    const QStringList english = {
        "An error has been detected, the program must stop.",
        "You can choose to send this information via Email by clicking the button below.",
        QString("Or you can select the entire text and 'copy and paste' it into an email yourself or into the ") +
            "technical support form on our Web site.",
        "You can then choose to continue with Puckforge anyway or stop the application.",
    };
    Label1->setText((IsFrench() ? french : english).join("\n"));
    // Fitted only now, when each button has its final caption in the current language.
    for (QPushButton* button : {SendEmail, Continue, Stop}) FitCaption(*button, button->text());
    // Built once and kept, so the e-mail carries the same text the user sees, not a later state of
    // the program.
    report_ = BuildErrorReport(info);
    Text1->setPlainText(report_);
    QApplication::beep();
}

// Leaves the window open and choice_ untouched: after mailing, the user still has to continue or
// stop.
void frmErrorFatal::SendEmail_Click() {
    ProcTrace trace("SendEmail_Click");
    SendMail(SupportMailAddress(),
             Tr(QString::fromUtf8("Puckforge - Erreur détectée !"), "Puckforge - Error detected !"),
             ErrorMailBody(report_), QString());
}

// Continue gives gBusy back the value it had before the error, so a step that
// failed while the program was busy does not leave the busy gate open.
void frmErrorFatal::Continue_Click() {
    RestoreBusy(busyBefore_);
    choice_ = ErrorChoice::Continue;
    accept();
}

// Does not restore gBusy, because ReportError ends the program on this choice.
void frmErrorFatal::Stop_Click() {
    choice_ = ErrorChoice::Stop;
    // Calls done() and not reject(), which is overridden to call this method and would recurse
    // without end.
    done(QDialog::Rejected);
}

// QDialog calls this for Esc and for a request to close the window, so leaving without pressing a
// button counts as Stop and not as the initial Continue of choice_.
void frmErrorFatal::reject() { Stop_Click(); }

ErrorChoice ShowErrorFatal(const ErrorInfo& info) {
    // The active window becomes the parent; when there is none, the dialog simply has no parent.
    // The result of exec() is ignored, as choice_ holds the answer.
    frmErrorFatal dialog(info, QApplication::activeWindow());
    dialog.exec();
    return dialog.choice();
}

// Until this is called, errors go to the plain message box of DefaultReport, which continues every
// time.
void InstallErrorReport() { SetErrorReportHandler(ShowErrorFatal); }

}  // namespace pf
