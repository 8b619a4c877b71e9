// The check every template loader runs first: the templates folder, a missing
// file, a newer format version, and the sheet height of format 2.6 and later.
#include "core/language.h"
#include "templates/template_check.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace pf;

namespace {

// Runs CheckTemplate on small template files and compares what it hands back: the sheet height, a
// usable flag and a refused flag. Except in the missing-file case, a test builds the bytes, puts
// them in the templates folder with WriteTemplate, makes the call and then looks at the dialogs
// shown. The scratch stores and scripted dialogs are created before any file is written and live
// to the end of the test. A refusal must show in both places, as refused = 1 and as exactly one
// dialog, while an accepted file shows none. Message texts follow the global gLanguage, 1 for
// French and 2 for English.
void WriteTemplate(const QString& name, const QByteArray& text) {
    QDir().mkpath(TemplatesFolder());
    QFile file(TemplatesFolder() + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A text template: marker, writer's version, format version, then numbered
// lines 4, 5, ... up to line 23, which holds `height`.
QByteArray TemplateText(const QByteArray& format, const QByteArray& height = "0") {
    QByteArray text = "Puckforge Drills\r\n4.17\r\n" + format + "\r\n";
    for (int line = 4; line <= 22; ++line) text += QByteArray::number(line) + "\r\n";
    return text + height + "\r\n";
}

}  // namespace

// Qt Test runs these slots in declaration order. A slot with the _data suffix fills the table for
// the slot of the same name, which then runs once per row.
class TemplateCheckTest : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void missingTemplate_data();
    void missingTemplate();
    void newerFormatMessage();
    void unreadableTemplate_data();
    void unreadableTemplate();
};

void TemplateCheckTest::check_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("refused");
    QTest::newRow("4.1 passes, height from line 23") << TemplateText("4.1", "612") << 612 << 1 << 0;
    QTest::newRow("height rounds half to even") << TemplateText("4", "400.5") << 400 << 1 << 0;
    QTest::newRow("2.6 reads the height") << TemplateText("2.6", "575") << 575 << 1 << 0;
    QTest::newRow("below 2.6 has no height") << TemplateText("2.5", "575") << 0 << 1 << 0;
    QTest::newRow("4.11 is newer") << TemplateText("4.11", "612") << 0 << 0 << 1;
    QTest::newRow("5 is newer") << TemplateText("5", "612") << 0 << 0 << 1;
    // A container's third line is archive data: version 0, usable, no height.
    QTest::newRow("third line not a number") << QByteArray("PK\x03\x04\r\nxx\r\n\x01\x02zz\r\n") << 0 << 1 << 0;
    // Reading stops at the comma, so 4,5 counts as 4 and passes; taken as 4.5 it would be newer
    // than 4.1 and refused.
    QTest::newRow("decimal comma ends the number") << TemplateText("4,5", "612") << 612 << 1 << 0;
}

void TemplateCheckTest::check() {
    QFETCH(QByteArray, text);
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    WriteTemplate("Patron.pft", text);
    // The check never answers -1 in these rows, so an output it forgot to set would show up as a
    // mismatch.
    int16_t height = -1, usable = -1, refused = -1;
    CheckTemplate("patron.PFT", height, usable, refused);  // names are matched without regard to case
    QTEST(int(height), "height");
    QTEST(int(usable), "usable");
    QTEST(int(refused), "refused");
    QCOMPARE(MessagesShown().size(), refused == 1 ? 1 : 0);
}

void TemplateCheckTest::missingTemplate_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("French") << 1 << "Erreur: fichier de patron d'exercice introuvable." << "Erreur fichier";
    QTest::newRow("English") << 2 << "Error: can't find template file." << "File error";
}

void TemplateCheckTest::missingTemplate() {
    QFETCH(int, language);
    // Set before the call, because the message is worded in the language current when the check
    // runs.
    gLanguage = int16_t(language);
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    // 7 differs from every expected value, which proves that all three outputs are written even
    // when there is no file to read.
    int16_t height = 7, usable = 7, refused = 7;
    CheckTemplate("Nowhere.pft", height, usable, refused);
    QCOMPARE(int(height), 0);
    QCOMPARE(int(usable), 0);
    QCOMPARE(int(refused), 1);
    QCOMPARE(DialogsShown().size(), 1);
    QTEST(DialogsShown()[0].text, "text");
    QTEST(DialogsShown()[0].title, "title");
    QCOMPARE(DialogsShown()[0].style, int(vbOKOnly | vbCritical));
    // The language is global and outlives this test. A failed comparison above returns before this
    // line, so a test that expects French text should set 1 itself, as the ones below do.
    gLanguage = 1;
}

void TemplateCheckTest::newerFormatMessage() {
    gLanguage = 1;
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    WriteTemplate("Futur.pft", TemplateText("4.2"));
    int16_t height = 0, usable = 0, refused = 0;
    CheckTemplate("Futur.pft", height, usable, refused);
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(DialogsShown()[0].title, QString("Erreur de compatibilité"));
    // A format that is too new gets the exclamation icon, unlike the missing file, which gets the
    // critical one.
    QCOMPARE(DialogsShown()[0].style, int(vbOKOnly | vbExclamation));
    QCOMPARE(DialogsShown()[0].text,
             QString("Ce patron d'exercice a été créé par une version plus récente du logiciel. Il est donc "
                     "impossible pour cette version du logiciel d'utiliser ce patron d'exercice.\r"
                     "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure "
                     "d'utiliser ce patron."));
}

// A file too short for the lines the check reads is refused with a message
// that names the template, and nothing is raised; one whose format needs no
// more lines than it holds passes.
void TemplateCheckTest::unreadableTemplate_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shownAs");  // the template named, when another file is checked
    QTest::addColumn<bool>("refused");
    const QByteArray whole = TemplateText("4.1", "612");
    QTest::newRow("empty file") << QByteArray() << QString() << true;
    QTest::newRow("a text file") << QByteArray("Notes\r\nPucks\r\n") << QString() << true;
    QTest::newRow("no format line") << QByteArray("Puckforge Drills\r\n4.17\r\n") << QString() << true;
    QTest::newRow("cut at 49 bytes") << whole.left(49) << QString() << true;
    QTest::newRow("cut before line 23") << whole.left(whole.lastIndexOf("22\r\n") + 4) << QString() << true;
    QTest::newRow("the unpacked text of another template") << whole.left(49) << QString("Mon patron.pft") << true;
    QTest::newRow("2.5 needs its three lines only") << QByteArray("Puckforge Drills\r\n4.17\r\n2.5\r\n") << QString()
                                                    << false;
}

void TemplateCheckTest::unreadableTemplate() {
    QFETCH(QByteArray, text);
    QFETCH(QString, shownAs);
    QFETCH(bool, refused);
    gLanguage = 1;
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    test::ErrorReportCatcher errors;
    WriteTemplate("Patron.pft", text);
    int16_t height = 7, usable = 7, failed = 7;
    CheckTemplate("Patron.pft", height, usable, failed, shownAs);
    QCOMPARE(int(height), 0);
    QCOMPARE(int(usable), refused ? 0 : 1);
    QCOMPARE(int(failed), refused ? 1 : 0);
    // A short file must be reported through the dialog alone; a run-time error that reached the
    // error report would fail here.
    QVERIFY(errors.reports.isEmpty());
    if (!refused) {
        QVERIFY(DialogsShown().isEmpty());
        return;
    }
    // The message names the template without its extension: the checked file by default, or the
    // fifth argument when one is given, so "Mon patron.pft" appears as "Mon patron".
    const QString name = shownAs.isEmpty() ? QString("Patron") : QString("Mon patron");
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(DialogsShown()[0].text,
             QString::fromUtf8("« %1 » n'est pas un patron d'exercice lisible. Rien n'a été changé.").arg(name));
    QCOMPARE(DialogsShown()[0].title, QString("Erreur patron"));
    QCOMPARE(DialogsShown()[0].style, int(vbOKOnly | vbExclamation));
}

QTEST_MAIN(TemplateCheckTest)
#include "test_template_check.moc"
