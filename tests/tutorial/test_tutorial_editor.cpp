// The tutorial editor on the main window, driven with the mouse and the
// keyboard: the shipped scripts read and saved back byte for byte, Insert,
// Delete and the switch between the two files keeping every step, and the
// questions and refusals that keep an author's steps from being lost.
#include "drills/drill_template.h"
#include "mainwindow/main_form_fixture.h"
#include "render/goal_pictures.h"
#include "platform/rich_text.h"
#include "tutorial/tutorial_box_form.h"
#include "tutorial/tutorial_creator.h"
#include "tutorial/tutorial_creator_form.h"
#include "tutorial/tutorial_step.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace pf;

namespace {

void ClickAt(QWidget* w) {
    const QPoint global = w->mapToGlobal(w->rect().center());
    QWidget* target = QApplication::widgetAt(global);
    QVERIFY2(target, qPrintable(w->objectName()));
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
}

// Selects the box's text and types over it, as an author does.
void TypeInto(QLineEdit* box, const QString& text) {
    ClickAt(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Copy(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::copy(from, to);
    QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return to;
}

struct EditorWindow {
    test::FormFixture f{1};
    TutCreator* creator = nullptr;
    QString shippedEn, shippedFr;

    EditorWindow() {
        shippedEn = QString(PUCKFORGE_SOURCE_DATA_DIR) + "/PFtut_En.ptu";
        shippedFr = QString(PUCKFORGE_SOURCE_DATA_DIR) + "/PFtut_Fr.ptu";
        f.form->show();
        TutCreatStart();
        creator = TheTutCreator();
        // The screen of the tests is 800 pixels wide: the editor lies over the main window.
        creator->move(100, 40);
        creator->raise();
        creator->activateWindow();
    }
    ~EditorWindow() {
        if (creator) {
            ScriptAnswer(vbYes);
            creator->close();
        }
    }
    TutorialBoxForm* box() { return qobject_cast<TutorialBoxForm*>(f.form->Ctl("TutorialBox")); }
    QString boxText() { return box()->TutorialBoxText->toPlainText(); }
    // A press on the file box, the file dialog's answer and the answer to the
    // question that follows, if any.
    void choose(QPlainTextEdit* fileBox, const QString& path, const QVariant& question = QVariant()) {
        ScriptAnswer(path);
        if (question.isValid()) ScriptAnswer(question);
        press(fileBox);
    }
    void press(QPlainTextEdit* fileBox) {
        const QPoint at = fileBox->viewport()->rect().center();
        QTest::mousePress(fileBox->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fileBox->viewport(), Qt::LeftButton, {}, at);
    }
    void show(int step) {
        TypeInto(creator->RecordNum, QString::number(step));
        ClickAt(creator->Charger);
    }
    QString copyOf(const QString& shipped, const QString& name) { return Copy(shipped, f.stores.root() + "/" + name); }
};

}  // namespace

class TutorialEditorTest : public QObject {
    Q_OBJECT
private slots:
    void shippedScriptsSaveBackByteForByte_data();
    void shippedScriptsSaveBackByteForByte();
    void insertDeleteAndViewSwitchKeepEveryStep();
    void editsAreNotDroppedWithoutAQuestion();
    void stepsOutsideTheTableAndUnknownEventsAreRefused();
    void deleteOnTheLastStepOfABlockEmptiesIt();
    void cancelledDialogAndFailedWriteLeaveTheFile();
    void newScriptAndTooLongText();
    void closingGivesTheSheetBack();
};

// A shipped script chosen as file 1 shows its steps in the box, and Save writes
// it back as it was.
void TutorialEditorTest::shippedScriptsSaveBackByteForByte_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("welcome");
    QTest::newRow("English") << "PFtut_En.ptu" << "Welcome to Puckforge!";
    QTest::newRow("French") << "PFtut_Fr.ptu" << "Bienvenue dans Puckforge !";
}

void TutorialEditorTest::shippedScriptsSaveBackByteForByte() {
    QFETCH(QString, script);
    QFETCH(QString, welcome);
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    const QString shipped = QString(PUCKFORGE_SOURCE_DATA_DIR) + "/" + script;
    const QString path = w.copyOf(shipped, script);
    w.choose(w.creator->FileLocation, path);
    QCOMPARE(w.creator->FileLocation->toPlainText(), QDir::toNativeSeparators(path));
    QCOMPARE(w.creator->RecordNum->text(), QString("01"));
    w.show(100);
    QVERIFY2(w.boxText().startsWith(welcome), qPrintable(w.boxText()));
    QVERIFY(w.creator->ButCont->isChecked());
    QVERIFY(!w.creator->ButBack->isChecked());
    // Save stores the step shown first, then writes the whole file.
    QFile::remove(path);
    ClickAt(w.creator->Save);
    QCOMPARE(Bytes(path).size(), Bytes(shipped).size());
    QVERIFY(Bytes(path) == Bytes(shipped));
}

// A step inserted after 105 moves 106..115 up by one within their block and
// Delete moves them back; switching to file 2 and back keeps the insert; the
// saved file is the shipped one again.
void TutorialEditorTest::insertDeleteAndViewSwitchKeepEveryStep() {
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    const QString path = w.copyOf(w.shippedEn, "PFtut_En.ptu");
    w.choose(w.creator->FileLocation, path);
    w.choose(w.creator->TutFile2, w.copyOf(w.shippedFr, "PFtut_Fr.ptu"));
    std::vector<TutorialStep> before = TutTables().gTutSteps;
    w.show(105);
    ClickAt(w.creator->Insert);
    w.show(106);
    QCOMPARE(w.boxText(), QString("bla bla bla !!!"));
    for (int n = 106; n <= 115; ++n) QVERIFY2(TutTables().gTutSteps[size_t(n + 1)] == before[size_t(n)], qPrintable(QString::number(n)));
    QVERIFY(TutTables().gTutSteps[99] == before[99]);
    QVERIFY(TutTables().gTutSteps[200] == before[200]);
    // File 2 on view: the French steps; back on file 1: the insert is there.
    ClickAt(w.creator->Affich_2);
    QCOMPARE(int(w.creator->EnabledFile), 2);
    w.show(101);
    QVERIFY2(w.boxText().startsWith("Les boutons de cette boîte"), qPrintable(w.boxText()));
    ClickAt(w.creator->Affich_1);
    QCOMPARE(int(w.creator->EnabledFile), 1);
    w.show(107);
    QVERIFY2(w.boxText().startsWith("Choosing a line"), qPrintable(w.boxText()));
    w.show(106);
    ClickAt(w.creator->Delete);
    for (int n = 1; n <= kTutFileSteps; ++n) QVERIFY2(TutTables().gTutSteps[size_t(n)] == before[size_t(n)], qPrintable(QString::number(n)));
    QFile::remove(path);
    ClickAt(w.creator->Save);
    QVERIFY(Bytes(path) == Bytes(w.shippedEn));
}

// A step whose entry hides the sheet shown in the editor, then the editor
// closed: the sheet shows the coach's drill again, its title where it was.
void TutorialEditorTest::closingGivesTheSheetBack() {
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    WriteMissingGoalPictures(w.f.stores.home());
    w.f.Request(c_ModeIdle);
    OpenDrillTempl(gWorkAreaSlot, "Drill Template #2_Color.pft", TemplateUse::NewSheet, true);
    auto* title = qobject_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"));
    TypeInto(title, "Breakout");
    QWidget* rink = w.f.form->Ctl("RinkBox(1)");
    QVERIFY(rink->isVisible());
    w.choose(w.creator->FileLocation, w.copyOf(w.shippedEn, "PFtut_En.ptu"));
    w.show(54);  // the end of a part: its entry hides the sheet
    QVERIFY(!rink->isVisible());
    ScriptAnswer(vbYes);
    w.creator->close();
    w.creator = nullptr;
    QVERIFY(rink->isVisible());
    QCOMPARE(QApplication::widgetAt(title->mapToGlobal(title->rect().center())), title);
    QCOMPARE(title->text(), QString("Breakout"));
    QVERIFY(!w.box()->isVisible());
}

// Unsaved steps are not dropped without a question: choosing another file 1,
// leaving file 2's edited view and closing the window all ask; No keeps them.
void TutorialEditorTest::editsAreNotDroppedWithoutAQuestion() {
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    const QString path = w.copyOf(w.shippedEn, "PFtut_En.ptu");
    w.choose(w.creator->FileLocation, path);
    w.show(101);
    TypeInto(w.creator->GBLarg, "500");
    ClickAt(w.creator->Afficher);
    QCOMPARE(int(TutTables().gTutSteps[101].GBLarg), 500);
    QCOMPARE(w.box()->width(), 500);
    ClearDialogsShown();
    ScriptAnswer(vbNo);
    w.creator->close();
    QVERIFY(w.creator->isVisible());
    QCOMPARE(MessagesShown(), QStringList{"Les étapes modifiées ne sont pas enregistrées. Fermer quand même ?"});
    ScriptAnswer(vbNo);
    w.press(w.creator->FileLocation);  // No: the file dialog does not come
    QCOMPARE(PendingScriptAnswers(), 0);
    QCOMPARE(w.creator->FileLocation->toPlainText(), QDir::toNativeSeparators(path));
    QCOMPARE(int(TutTables().gTutSteps[101].GBLarg), 500);
    // An edit of file 2's view: going back to file 1 asks.
    w.choose(w.creator->TutFile2, w.copyOf(w.shippedFr, "PFtut_Fr.ptu"));
    ClickAt(w.creator->Affich_2);
    w.show(103);
    TypeInto(w.creator->EntryInfo, "2");
    ClickAt(w.creator->Afficher);
    ScriptAnswer(vbNo);
    ClickAt(w.creator->Affich_1);
    QCOMPARE(int(w.creator->EnabledFile), 2);
    QCOMPARE(int(TutTables().gTutSteps[103].EntryInfo), 2);
    // Yes drops file 2's edit; file 1's edit is still there and is saved.
    ScriptAnswer(vbYes);
    ClickAt(w.creator->Affich_1);
    QCOMPARE(int(w.creator->EnabledFile), 1);
    QCOMPARE(int(TutTables().gTutSteps[101].GBLarg), 500);
    ClickAt(w.creator->Save);
    std::vector<TutorialStep> saved(kTutFileSteps + 1);
    TutorialReadFailure failure;
    QVERIFY(ReadTutorialFile(path, saved, failure));
    QCOMPARE(int(saved[101].GBLarg), 500);
    QCOMPARE(int(saved[103].EntryInfo), 1);
    ClearDialogsShown();
    w.creator->close();
    QVERIFY(!TheTutCreator() || !TheTutCreator()->isVisible());
    QVERIFY(MessagesShown().isEmpty());
    QVERIFY(!gTutCreatorOn);
    w.creator = nullptr;
}

// A step number outside steps 0..500 is refused with a message, and so is an
// event pair the list does not hold: the step keeps what it had.
void TutorialEditorTest::stepsOutsideTheTableAndUnknownEventsAreRefused() {
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    w.choose(w.creator->FileLocation, w.copyOf(w.shippedEn, "PFtut_En.ptu"));
    const std::vector<TutorialStep> before = TutTables().gTutSteps;
    ClearDialogsShown();
    w.show(501);
    QCOMPARE(MessagesShown(), QStringList{"L'étape 501 n'existe pas : les étapes vont de 0 à 500."});
    w.show(107);
    ClearDialogsShown();
    QLineEdit* allow = w.creator->Allow1Sel->lineEdit();
    ClickAt(allow);
    QTest::keyClick(allow, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(allow, "Invente - 321 - 4");
    ClickAt(w.creator->Afficher);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown().first().contains("(321, 4) n'est pas dans la liste"), qPrintable(MessagesShown().first()));
    QVERIFY(TutTables().gTutSteps[107] == before[107]);
    // A pair the list holds is stored.
    w.creator->Allow1Sel->setCurrentText(w.creator->GetCodeString(77, 0));
    ClickAt(w.creator->Afficher);
    QCOMPARE(int(TutTables().gTutSteps[107].Allow1Code), 77);
    // Insert at the last step of a block whose last step is in use is refused.
    for (int n = 100; n <= 199; ++n) TutTables().gTutSteps[size_t(n)].GBLarg = 1;
    ClearDialogsShown();
    w.show(150);
    ClickAt(w.creator->Insert);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown().first().startsWith("La dernière étape du bloc (199) est utilisée"));
    QCOMPARE(int(TutTables().gTutSteps[151].GBLarg), 1);
}

// Eff on the last step of a block: no step comes after it to take its place,
// so it is emptied, with a word; the block has room again and Insert works.
void TutorialEditorTest::deleteOnTheLastStepOfABlockEmptiesIt() {
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    w.choose(w.creator->FileLocation, w.copyOf(w.shippedEn, "PFtut_En.ptu"));
    // Step 199 in use: the author gave it a box width.
    w.show(199);
    TypeInto(w.creator->GBLarg, "321");
    QTest::keyClick(w.creator->GBLarg, Qt::Key_Return);
    w.show(150);
    ClearDialogsShown();
    ClickAt(w.creator->Insert);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown().first().startsWith("La dernière étape du bloc (199) est utilisée"));
    w.show(199);
    QCOMPARE(w.creator->GBLarg->text(), QString("321"));
    ClearDialogsShown();
    ClickAt(w.creator->Delete);
    QCOMPARE(MessagesShown(),
             QStringList{"L'étape 199 est la dernière de son bloc : aucune étape ne prend sa place, elle est maintenant vide."});
    QCOMPARE(w.creator->RecordNum->text(), QString("199"));
    QCOMPARE(w.creator->GBLarg->text(), QString("0"));
    // The block has room again: a step inserted after 150 is the default one.
    w.show(150);
    ClearDialogsShown();
    ClickAt(w.creator->Insert);
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join("; ")));
    w.show(151);
    QCOMPARE(w.boxText(), QString("bla bla bla !!!"));
}

// Cancel in the file dialog leaves the editor as it was; a file that cannot be
// written is reported and the steps stay in the window.
void TutorialEditorTest::cancelledDialogAndFailedWriteLeaveTheFile() {
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    w.press(w.creator->FileLocation);  // no answer queued: the dialog is cancelled
    QCOMPARE(w.creator->FileLocation->toPlainText(), QString("Nom du fichier !!!\n"));
    ClearDialogsShown();
    ClickAt(w.creator->Save);
    QCOMPARE(MessagesShown(), QStringList{"Nom de fichier nécessaire"});
    const QString folder = w.f.stores.root() + "/gone";
    QDir().mkpath(folder);
    const QString path = Copy(w.shippedEn, folder + "/PFtut_En.ptu");
    w.choose(w.creator->FileLocation, path);
    QFile::remove(path);
    QDir().rmdir(folder);
    ClearDialogsShown();
    ClickAt(w.creator->Save);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown().first().startsWith("Le fichier n'a pas pu être enregistré"));
    QVERIFY(!QFile::exists(path));
}

// A name that is not there is created after the question, with step 1 as the
// default step; a text too long for the reader stops Save.
void TutorialEditorTest::newScriptAndTooLongText() {
    EditorWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.creator));
    const QString path = w.f.stores.root() + "/Nouveau.ptu";
    ClearDialogsShown();
    w.choose(w.creator->FileLocation, w.f.stores.root() + "/Nouveau.txt", vbOK);
    QCOMPARE(MessagesShown(), QStringList{"Ce fichier n'existe pas, voulez-vous le créer ?"});
    QVERIFY(!QFile::exists(path));
    QCOMPARE(w.boxText(), QString("bla bla bla !!!"));
    ClickAt(w.creator->Save);
    const QList<QByteArray> lines = Bytes(path).split('\n');
    QCOMPARE(lines.size(), 1 + kTutFileSteps * kTutValuesPerStep + 1);
    QCOMPARE(lines[0], QByteArray("Puckforge Tutorial file\r"));
    QCOMPARE(lines[15], QByteArray("15\r"));
    QCOMPARE(lines[16], QByteArray("bla bla bla !!!\r"));
    const QByteArray saved = Bytes(path);
    TutTables().gTutSteps[2].BoxText = QString(kTutLongestText + 1, 'x');
    ClearDialogsShown();
    ClickAt(w.creator->Save);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown().first().startsWith("Le texte de l'étape 2 a plus de 32767 caractères"));
    QVERIFY(Bytes(path) == saved);
    TutTables().gTutSteps[2].BoxText.clear();
}

QTEST_MAIN(TutorialEditorTest)
#include "test_tutorial_editor.moc"
