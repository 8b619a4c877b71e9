// The hand-off timer of the main window: what a second start leaves in ThingToDo.
#include "app/globals.h"
#include "app/preference_store.h"
#include "mainwindow/main_form_standin.h"
#include "platform/registry.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pf;

namespace {
// Reads the stored value through the registry globals: key and value name go in first, then
// RegRetrieve puts the answer in gRegValue, so this order must hold.
QString ThingToDo() {
    gRegKey = kUserPrefsKey;
    gRegValueName = "ThingToDo";
    RegRetrieve();
    return gRegValue;
}
}  // namespace

class TestMainFormStandin : public QObject {
    Q_OBJECT
private slots:
    // The rows share these globals and the archive row leaves gImportPending at 1, so each row
    // starts again from the same values.
    void init() {
        gBusy = false;
        gImportPending = 0;
        gLanguage = 2;
    }
    void cleanup() { standin::UnloadMainForm(); }

    void handOff_data() {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("importPending");
        QTest::newRow("wake up") << "WakeUp" << false << "" << QStringList{} << 0;
        QTest::newRow("busy: kept for later") << "WakeUp" << true << "WakeUp" << QStringList{} << 0;
        QTest::newRow("missing file") << "\"/nowhere/x.pfe\"" << false << "" << QStringList{"File does not exist !"} << 0;
        QTest::newRow("not an exchange file") << "\"TEXT\"" << false << "" << QStringList{"Invalid file for Import !"} << 0;
        QTest::newRow("archive") << "\"ZIP\"" << false << "" << QStringList{} << 1;
    }
    void handOff() {
        QFETCH(QString, thing);
        QFETCH(bool, busy);
        test::ScratchStores stores;
        test::ScriptedDialogs dialogs;
        ScriptAnswer(vbOK);
        QTemporaryDir files;
        QFile text(files.path() + "/notes.pfe");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Puckforge\r\n");
        text.close();
        QFile zip(files.path() + "/drills.pfe");
        QVERIFY(zip.open(QIODevice::WriteOnly));
        // The first four bytes are the signature that opens a zip entry; with the 40 zeros the
        // file is 44 bytes, enough for the row that expects an import to be pending.
        zip.write(QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0'));
        zip.close();
        // The data rows can't know the temporary paths, so TEXT and ZIP hold their places until
        // here; the quotes around them stay in the stored value.
        thing.replace("TEXT", text.fileName()).replace("ZIP", zip.fileName());
        SaveOnePrefStr("ThingToDo", thing);
        standin::MainForm& form = standin::GetMainForm();
        form.ToDoTimer.setInterval(5000);
        gBusy = busy;
        // The handler is called directly, so no row waits for the five second interval; the value
        // must be stored before this call.
        form.ToDoTimer_Timer(form.ToDoTimer);
        QTEST(ThingToDo(), "left");
        QTEST(MessagesShown(), "messages");
        QTEST(int(gImportPending), "importPending");
        QVERIFY(form.ToDoTimer.isActive());
        if (gImportPending) QCOMPARE(gDialogText, zip.fileName());
    }
};

QTEST_MAIN(TestMainFormStandin)
#include "test_main_form_standin.moc"
