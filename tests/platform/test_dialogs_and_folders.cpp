// Scripted dialogs, and the program folder filled from the shipped data.
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "test_support.h"

#include <QFile>
#include <QtTest>

using namespace pf;

// Checks the dialog functions against scripted answers, then the filling of the program folder,
// its registry values and file lookup by name. A dialog test creates a ScriptedDialogs, queues
// answers with ScriptAnswer or sets an answerer, calls the dialog and compares what it returned
// and what was recorded. The queue is state shared between these calls, so answers must be queued
// before the dialog that takes them. The folder tests work in a ScratchStores home instead.
class TestDialogsAndFolders : public QObject {
    Q_OBJECT
private slots:
    // An invalid QVariant in the scripted column means that nothing is queued. The queued row
    // answers No because an unanswered Yes/No box would give Yes, so only a used script passes.
    void messageBoxAnswers_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QVariant>("scripted");
        QTest::addColumn<int>("answer");
        QTest::newRow("queued answer") << int(vbYesNo | vbQuestion) << QVariant(int(vbNo)) << int(vbNo);
        QTest::newRow("none queued: first button") << int(vbYesNoCancel) << QVariant() << int(vbYes);
        QTest::newRow("none queued: second default") << int(vbYesNo | vbDefaultButton2) << QVariant() << int(vbNo);
        QTest::newRow("OK only") << int(vbOKOnly) << QVariant() << int(vbOK);
    }
    void messageBoxAnswers() {
        QFETCH(int, style);
        QFETCH(QVariant, scripted);
        QFETCH(int, answer);
        test::ScriptedDialogs dialogs;
        // The guard matters: queueing an invalid variant is itself an answer, a cancel, and not
        // the same as an empty queue.
        if (scripted.isValid()) ScriptAnswer(scripted);
        QCOMPARE(MsgBox("Enregistrer l'exercice?", style, "Puckforge"), answer);
        QCOMPARE(MessagesShown(), QStringList({"Enregistrer l'exercice?"}));
        QCOMPARE(DialogsShown().front().style, style);
    }

    void inputAndFileDialogsCanBeCancelled() {
        test::ScriptedDialogs dialogs;
        ScriptAnswer(QVariant());
        // QString comparison treats null and empty as equal, so this shows that the default "abc"
        // is not returned, not which of the two comes back.
        QCOMPARE(InputBox("Nom", "", "abc"), QString());
        ScriptAnswer("Banque 2");
        QCOMPARE(InputBox("Nom", "", "abc"), QString("Banque 2"));
        QCOMPARE(InputBox("Nom", "", "abc"), QString("abc"));  // nothing queued: OK with the default
        QCOMPARE(GetOpenFileName("Ouvrir", "/tmp", "Drills (*.pfe)"), QString());
        QColor color(Qt::red);
        ScriptAnswer(QVariant());
        QVERIFY(!ChooseColor(color));
        // A cancelled choice must leave the caller's colour as it was.
        QCOMPARE(color, QColor(Qt::red));
        ScriptAnswer(QColor(Qt::blue));
        QVERIFY(ChooseColor(color));
        QCOMPARE(color, QColor(Qt::blue));
        // Four answers were queued, two of them cancels, and each was used up by one dialog; the
        // unanswered calls took none.
        QCOMPARE(PendingScriptAnswers(), 0);
    }

    // A harness's answerer answers only what no queued answer does, each
    // dialog as it was recorded; no answer from it leaves the dialog as
    // with nothing queued.
    void answererTakesWhatIsNotQueued() {
        test::ScriptedDialogs dialogs;
        QStringList asked;
        SetScriptAnswerer([&asked](const ShownDialog& d) -> std::optional<QVariant> {
            asked << d.kind + ":" + d.text;
            // For vbYesNoCancel the answers are Yes, No, Cancel, so last() gives Cancel, which
            // can't be confused with the default Yes.
            if (d.kind == "MsgBox") return MsgBoxAnswers(d.style).last();
            if (d.kind == "Save") return QString("/scratch/walk.pfe");
            return std::nullopt;
        });
        ScriptAnswer(int(vbYes));
        QCOMPARE(MsgBox("Queued?", vbYesNoCancel), int(vbYes));
        QCOMPARE(MsgBox("Remplacer?", vbYesNoCancel), int(vbCancel));
        QCOMPARE(GetSaveFileName("Exporter", "/tmp", "Drills (*.pfe)"), QString("/scratch/walk.pfe"));
        QCOMPARE(InputBox("Nom", "", "abc"), QString("abc"));
        QCOMPARE(GetOpenFileName("Ouvrir", "/tmp", "Drills (*.pfe)"), QString());
        // The lambda holds a reference to the local list, so it is removed before that list goes
        // away; the next box falls back to its first button.
        SetScriptAnswerer({});
        QCOMPARE(MsgBox("Plus de réponses", vbYesNo), int(vbYes));
        // File dialogs are recorded with their filter as text, not their title. The first and last
        // boxes are absent: one had a queued answer, the other no answerer.
        QCOMPARE(asked, QStringList({"MsgBox:Remplacer?", "Save:Drills (*.pfe)", "InputBox:Nom", "Open:Drills (*.pfe)"}));
    }

    void answersOfAStyleStartWithItsDefault_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("OK only") << int(vbOKOnly | vbCritical) << QList<int>{vbOK};
        QTest::newRow("yes no cancel") << int(vbYesNoCancel) << QList<int>{vbYes, vbNo, vbCancel};
        QTest::newRow("second default") << int(vbYesNo | vbDefaultButton2) << QList<int>{vbNo, vbYes};
        // The default moves to the front and the others keep their button order: Ignore, then
        // Abort, Retry.
        QTest::newRow("third default") << int(vbAbortRetryIgnore | vbDefaultButton3) << QList<int>{vbIgnore, vbAbort, vbRetry};
    }
    void answersOfAStyleStartWithItsDefault() {
        QFETCH(int, style);
        QTEST(MsgBoxAnswers(style), "answers");
    }

    void programFolderIsFilledWithoutOverwriting() {
        test::ScratchStores stores(true, false);
        const QString readme = stores.home() + "/README.txt";
        QVERIFY(InstallProgramFolder());
        QVERIFY(QFile::exists(readme));
        QFile file(readme);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
        file.close();
        // The second run must still report success although the file is already there.
        QVERIFY(InstallProgramFolder());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("mine"));
        // The machine-wide product key exists as an installation leaves it.
        const QString productKey = "HKEY_LOCAL_MACHINE\\Software\\Puckforge\\";
        const RegReading installDir = RegRetrieve(productKey, "InstallDir");
        QCOMPARE(installDir.status, QString("OK"));
        QCOMPARE(installDir.value, stores.home());
        const RegReading productName = RegRetrieve(productKey, "ProductName");
        QCOMPARE(productName.status, QString("OK"));
        QCOMPARE(productName.value, QString("Puckforge"));
    }

    void namesAreMatchedWithoutRegardToCase() {
        test::ScratchStores stores;
        QFile file(stores.home() + "/PFDBInfo.tth");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(PathNoCase(stores.home(), "pfdbinfo.TTH"), stores.home() + "/PFDBInfo.tth");
        // With no match in any case, the name comes back joined to the folder as it was given.
        QCOMPARE(PathNoCase(stores.home(), "Other.tth"), stores.home() + "/Other.tth");
    }
};

QTEST_MAIN(TestDialogsAndFolders)
#include "test_dialogs_and_folders.moc"
