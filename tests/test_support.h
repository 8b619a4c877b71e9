#pragma once
// Test scaffolding shared by the test executables: a scratch program folder and
// settings stores, and scripted dialogs, so no test touches the user's files or
// blocks on a modal window; catchers of the links the program opens and of the
// error reports it raises.
#include "core/error_report.h"
#include "model/timed_wait.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/shell.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace pf::test {

// A program folder and both settings stores in a fresh temporary folder, for the
// lifetime of the object. The per-user product key and UserPrefs are created
// (as after a first run) unless `withUserPrefs` is false; the machine-wide
// product key is created as an installation leaves it.
class ScratchStores {
public:
    explicit ScratchStores(bool withUserPrefs = true, bool withMachineKey = true) {
        home_ = dir_.path() + "/home";
        QDir().mkpath(home_);
        qputenv("PUCKFORGE_HOME", home_.toUtf8());
        SetStoreFolders(dir_.path() + "/user", home_);
        if (withUserPrefs) RegCreateKey("HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\");
        if (withMachineKey) RegCreateKey("HKEY_LOCAL_MACHINE\\Software\\Puckforge\\");
    }
    ~ScratchStores() {
        SetStoreFolders(QString(), QString());
        qunsetenv("PUCKFORGE_HOME");
    }
    QString home() const { return home_; }
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString home_;
};

// The program's modal windows of that name shown so far (scripted dialogs).
inline int WindowsShown(const QString& objectName) {
    int n = 0;
    for (const ShownDialog& d : DialogsShown()) n += d.kind == "Window" && d.text == objectName;
    return n;
}

// A user preference as stored under UserPrefs, or "<missing>".
inline QString StoredPref(const QString& name) {
    const RegReading read = RegRetrieve("HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\", name);
    return read.ok() ? read.value : QString("<missing>");
}

// Stores a user preference as a text, as a user or an older version left it.
inline bool StorePref(const QString& name, const QString& text) {
    return RegAdd("HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\", name, text) == "OK";
}

// Bank 1 "Banque 1", empty, with category #1 "Attaque" and its category #2
// "Sortie de zone", as the current bank, ready to save into.
void PrepareOneCategoryBank();

// Timed waits (the splash, mode switches, minimum times of practice loads) that
// move the program's wait clock on at once instead of taking real time, for
// the lifetime of the object.
class InstantTimedWaits {
public:
    InstantTimedWaits() : before_(InstantWaits()) { SetInstantWaits(true); }
    ~InstantTimedWaits() { SetInstantWaits(before_); }
    InstantTimedWaits(const InstantTimedWaits&) = delete;
    InstantTimedWaits& operator=(const InstantTimedWaits&) = delete;

private:
    bool before_;
};

// Scripted dialogs for the lifetime of the object.
class ScriptedDialogs {
public:
    ScriptedDialogs() { StartDialogScript(); }
    ~ScriptedDialogs() { StopDialogScript(); }
};

// The links of one scheme ("mailto", "https", "file") the program hands the
// desktop while the catcher lives, kept instead of opened.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString& scheme);
    ~UrlCatcher() override;
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url);

private:
    QString scheme_;
};

// Stands in for the desktop's opener of links and files while it lives: every
// link the program hands the desktop is recorded, and the stand-in answers
// whether a program took it.
class OpenerStandIn {
public:
    explicit OpenerStandIn(bool taken = true) {
        SetShellOpener([this, taken](const QUrl& url) {
            urls << url;
            return taken;
        });
    }
    ~OpenerStandIn() { SetShellOpener(nullptr); }
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;
    QList<QUrl> urls;
};

// The error reports raised while the catcher lives, each answered "Continue"
// as a user who goes on would.
class ErrorReportCatcher {
public:
    ErrorReportCatcher() {
        SetErrorReportHandler([this](const ErrorInfo& info) {
            reports << info;
            return ErrorChoice::Continue;
        });
    }
    ~ErrorReportCatcher() { SetErrorReportHandler(nullptr); }
    ErrorReportCatcher(const ErrorReportCatcher&) = delete;
    ErrorReportCatcher& operator=(const ErrorReportCatcher&) = delete;

    QStringList Descriptions() const {
        QStringList out;
        for (const ErrorInfo& info : reports) out << info.description;
        return out;
    }
    QList<ErrorInfo> reports;
};

// Runs `act` on the modal window that `shown` answers, once it is up; a
// window the act left open (a check failed half-way) is closed.
template <typename Window>
void WhenShown(Window* (*shown)(), std::function<void(Window&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, shown, act] {
        if (Window* w = shown()) {
            timer->stop();
            timer->deleteLater();
            act(*w);
            if (w->isVisible()) w->close();
        }
    });
    timer->start();
}

// Whether a picture of a full rink shows its surface drawn: the red of the
// centre line runs down most of the picture's height, in its middle column.
inline bool CentreLineDrawn(const QImage& rink) {
    int red = 0;
    for (int y = 0; y < rink.height(); ++y) {
        const QColor c(rink.pixel(rink.width() / 2, y));
        red += c.red() > 180 && c.green() < 120;
    }
    return rink.height() > 0 && red > rink.height() / 2;
}

}  // namespace pf::test
