#pragma once
// A program folder as an installation leaves it after its first run, and the
// program started anew on it as often as a test asks, its messages scripted.
#include "core/program_files.h"
#include "model/preference_store.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "startup/startup.h"
#include "mainwindow/main_form.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

using namespace pf;

void Write(const QString& key, const QString& name, const QString& value) {
    QCOMPARE(RegAdd(key, name, value), QString("OK"));
}

[[maybe_unused]] void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x\r\n");
}

[[maybe_unused]] bool IsDir(const QString& path) { return QFileInfo(path).isDir(); }

// Gives the instance lock back before the scratch program folder goes.
struct LockRelease {
    ~LockRelease() {
        ReleaseInstanceLock();
        ReleaseLibraryLock();
    }
};

// A program folder as an installation leaves it after its first run, with
// neither tutorial, tip nor start-up window; Again() starts the program anew
// on it, its messages scripted.
class RepeatedStarts {
public:
    RepeatedStarts() {
        QVERIFY(InstallProgramFolder());
        RegCreateKey(kUserProductKey);
        Write(kUserProductKey, "LastRun", "4.17");
        Write(kMachineProductKey, "LastRun", "4.17");
        Write(kUserPrefsKey, "TipsAtStartup", "0");
        Write(kUserPrefsKey, "DemoTutComp", "1");
        Write(kUserPrefsKey, "StartUpPref", "3");
    }
    void Again() const {
        ReleaseInstanceLock();
        ReleaseLibraryLock();
        UnloadMainForm();
        ClearDialogsShown();
        QCOMPARE(Main({}), StartOutcome::Running);
    }
    QString Home() const { return stores_.home(); }
    QString Root() const { return stores_.root(); }

private:
    pf::test::ScratchStores stores_;
    LockRelease release_;
    pf::test::ScriptedDialogs dialogs_;
};

}  // namespace
