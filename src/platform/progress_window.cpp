#include "platform/progress_window.h"

#include "core/call_trace.h"
#include "platform/window_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace pf {


namespace {

// ProgressForm: 4380 x 1155 twips, caption three blanks, no title-bar buttons.
class ProgressForm : public QWidget {
public:
    ProgressForm()
        : QWidget(QApplication::activeWindow(),
                  Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setWindowTitle("   ");
        setFixedSize(292, 77);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Two lines of the title above the bar: a printer's name, then the wait.
        Title = new QLabel(this);
        Title->setGeometry(8, 2, 276, 30);
        Title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont font("MS Sans Serif");
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(8.25);
        font.setBold(true);
        Title->setFont(font);
        Title->setAttribute(Qt::WA_TranslucentBackground);
        ProgressBar = new QProgressBar(this);
        ProgressBar->setGeometry(8, 32, 276, 24);
        ProgressBar->setRange(0, 100);
        ProgressBar->setTextVisible(false);
    }

    QLabel* Title;
    QProgressBar* ProgressBar;
};

QPointer<ProgressForm> form;

int pauseMilliseconds = 100;

bool HasWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Runs the pending events for the milliseconds, sleeping between them: a timer
// wakes the loop at the end, so the pause costs no processor time.
void PauseForEvents(int milliseconds) {
    // A monotonic clock, so a pause begun just before midnight still ends.
    QElapsedTimer clock;
    clock.start();
    if (!QCoreApplication::instance()) {
        QThread::msleep(std::max(milliseconds, 0));
        return;
    }
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the pause early
    do {
        const qint64 left = milliseconds - clock.elapsed();
        if (left > 0) wake.start(int(left));
        QCoreApplication::processEvents(left > 0 ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    } while (clock.elapsed() < milliseconds);
}

}  // namespace

void ShowProgress(const QString& message) {
    ProcTrace trace("ShowProgress");
    if (HasWindows()) {
        if (!form) {
            form = new ProgressForm;
            CentreOnOwner(*form);
        }
        // A carriage return alone breaks the title's line, as the message's writer meant.
        QString title = message;
        form->Title->setText(title.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n'));
        form->ProgressBar->setValue(0);
        form->show();
    }
    PauseForEvents(pauseMilliseconds);
}

void SetProgressPause(int milliseconds) { pauseMilliseconds = milliseconds; }

void SetProgress(int32_t& percent) {
    if (percent > 100) percent = 100;
    if (form) form->ProgressBar->setValue(std::max(percent, form->ProgressBar->minimum()));
}

void CloseProgress() {
    ProcTrace trace("CloseProgress");
    if (form) form->hide();
    delete form.data();
}

int ProgressValue() { return form ? form->ProgressBar->value() : -1; }
QString ProgressTitle() { return form ? form->Title->text() : QString(); }
QWidget* ProgressWindow() { return form.data(); }

}  // namespace pf
