// The template imports on the real main window, as a file handed over by a
// second start reaches them: a drill template of the current exchange
// container copied whole, one of an older container or of the older text form
// converted, practice templates of both container versions, refusals of newer
// versions and of what cannot be read, the naming questions, the question
// about an unsaved drill, and a failed conversion that leaves the template of
// that name as it was.
#include "../banks/bank_window_fixture.h"
#include "../mainwindow/rink_as_stored.h"
#include "../mainwindow/new_button_menu.h"
#include "../mainwindow/user_input.h"
#include "banks/drill_opening.h"
#include "drills/sheet_record.h"
#include "drills/template_list.h"
#include "exchange/drill_export.h"
#include "platform/picture_box.h"
#include "platform/rich_text_box.h"
#include "exchange/exchange_archive.h"
#include "exchange/import_form.h"
#include "model/drill_file.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "practice/practice_index.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"
#include "render/store_slots.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "templates/template_check.h"
#include "templates/template_files.h"
#include "model/container_password.h"
#include "window_clicks.h"
#include "workarea/work_area_redisplay.h"
#include "zip_forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QToolBar>

using namespace pf;
using namespace pf::test;

namespace {

const QString kDrill = QString::fromUtf8("Patron Exerc #2_Couleur");

QStringList FileLines(const QString& path) {
    QStringList lines = QString::fromUtf8(FileBytes(path)).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Rink information items `first` to `last` of the shipped drill template.
QStringList ShippedRinkItems(int first, int last) {
    return FileLines(TemplateFilePath(kDrill)).mid(2 + first, last - first + 1);
}

// An older drill-template member: 30 rink lines, 25 fields of 30 integers,
// strings 1 to 3, the counted text, strings 5 and 6 and five rule values. The
// rink items of `items` replace those of the shipped template.
QByteArray OlderDrillMember(const QMap<int, QString>& items = {}) {
    QStringList lines = {"12", "30", "602", "318", "RinkColor.bmp"};
    lines << ShippedRinkItems(6, 30);
    for (auto item = items.begin(); item != items.end(); ++item) lines[item.key() - 1] = item.value();
    QString text = lines.join("\r\n") + "\r\n";
    for (int n = 1; n <= 25; ++n) {
        for (int c = 1; c <= 30; ++c) text += QString::number(c == 5 ? 9 : c == 12 ? 1 : 10) + "\r\n";
        const QString body = QString("texte %1").arg(n);
        text += "Arial\r\nCaption\r\nArial\r\n" + QString::number(body.size()) + "\r\n" + body + "\r\n";
        text += "five\r\nsix\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    }
    return text.toUtf8();
}

// An older text exchange file of a drill template; its rink box `boxWidth`
// wide (its rink items 6 to 20 from version 2.5 on).
QByteArray TextExchange(const QString& kind, const QString& version, const QByteArray& boxWidth = "602") {
    QByteArray text = "Puckforge - Export\r\n" + kind.toUtf8() + "\r\n" + version.toUtf8() +
                      "\r\n1\r\nDu texte\r\n4\r\n4.17\r\nd\r\nt\r\ns\r\ns\r\ns\r\n12\r\n30\r\n" + boxWidth +
                      "\r\n318\r\nRinkColor.bmp\r\n";
    const bool counted = ReadNumber(version) >= 2.5;
    if (counted)
        for (const QString& item : ShippedRinkItems(6, 20)) text += item.toUtf8() + "\r\n";
    for (int n = 1; n <= 25; ++n) {
        for (int c = 1; c <= 27; ++c) text += (c == 12 ? "1" : "10") + QByteArray("\r\n");
        text += "Arial\r\nCaption\r\nArial\r\n" + QByteArray(counted ? "7\r\n" : "") + "texte " +
                QByteArray::number(n % 10) + "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    }
    return text;
}

struct Imports : BankWindowFixture {
    QString folder;
    explicit Imports(int16_t language = 1) : BankWindowFixture(language) {
        folder = f.stores.root() + "/Exchange";
        QDir().mkpath(folder);
        f.Request(c_ModeIdle);
        GetTemplateList();  // as the start reads it
        gLastDrillTemplate = kDrill + ".pft";
        OpenDrillTempl(31, gLastDrillTemplate, TemplateUse::NewSheet, true);
        gFieldInts[31][0][0] = 1;
        gSlotModified[31] = 0;
    }
    // An exchange container of a template: its header, then the member.
    QString Container(const QString& name, const QString& header, const QByteArray& member) {
        const QString memberPath = folder + "/member.tth";
        PutFileBytes(memberPath, member);
        const QString path = folder + "/" + name;
        const QString failure = WriteContainerFile(path, header, {{"Dossier/Dr1.tth", memberPath}});
        return failure.isEmpty() ? path : QString();
    }
    // The drill-template container the exports write, of the sheet on display.
    QByteArray DrillTemplateContainer() {
        WriteDrill(31, 0, 1, DrillTextForm::Template);
        const QByteArray bytes = FileBytes(ExchangeDrillFile(1));
        QFile::remove(ExchangeDrillFile(1));
        return bytes;
    }
    // The practice on the sheet saved as a template, as the practice save
    // packs it: the practice container with its content kind 4.
    QByteArray PracticeTemplateContainer() {
        const QString path = folder + "/pract.tth";
        WriteTextFileAtomically(PractTextPath(), ComposePracticeText(TableBlockOfPractice(), QDateTime::currentDateTime()));
        if (!Zip_CreatePractFile(path, SectionRecordCount(), kContentPracticeTemplate)) return "not written";
        return FileBytes(path);
    }
    // The file handed over by a second start, as the main window's timer takes it.
    void HandOver(const QString& path) {
        SaveOnePrefStr("ThingToDo", "\"" + path + "\"");
        f.form->ToDoTimer_Timer();
        QApplication::processEvents();
    }
    QStringList DrillMenu() const {
        QStringList names;
        for (QAction* a : f.form->ToolbarDropDown(1)->actions()) names << a->text();
        return names;
    }
    // Two drills of the bank exported by "Export as template" after an export
    // chose them: the file, named after the last one, "Second", which is the
    // template it brings. The file written.
    QString TwoDrillsExportedAsTemplate() {
        Banks({"Banque"});
        Save("Attaque", "Sortie", "Deux passes", 2, Rich("Passe au centre."));
        Save("Défense", "Écart", "Second", 1, Rich("Fermer l'écart."));
        ResetExportSelection(2);
        gExportSelection[0] = {2, 0};
        gExportSelection[1] = {BankRow("Deux passes"), 1};
        gExportSelection[2] = {BankRow("Second"), 1};
        ScriptAnswer(folder + "/deux");
        f.form->Menu("mnuCreateTempl")->trigger();
        return folder + "/DEUX.PFE";
    }
    static QString Rich(const QString& text) {
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}";
    }
    static int16_t BankRow(const QString& title) {
        for (int16_t r = 1; r <= gDrillCount; ++r)
            if (gDrillIndex[r][kIndexTitle] == title) return r;
        return 0;
    }
    // The bank drill opened into the work area, as the drill-open windows do.
    void OpenInWorkArea(const QString& title) {
        SelectSlot(31);
        gWorkAreaSlot = 31;
        OpenChosenDrill(BankRow(title), false);
        QCOMPARE(gFieldStrs[31][kRowTitle][kFieldText], title);
    }
    // The file of display name `shown` imported through the import window, as
    // a coach does: the toolbar's import button, the file's row, "Importer".
    void ImportByClicks(const QString& shown) {
        gLastUsedImpDir = folder;
        ScriptWindow([shown](QDialog& dialog) {
            auto& browser = static_cast<ImportForm&>(dialog);
            const int row = int(Rows(browser.ImportList).indexOf(QRegularExpression("^" + shown + " .*")));
            QVERIFY2(row >= 0, qPrintable(Rows(browser.ImportList).join(" | ")));
            ClickRow(browser.ImportList, row);
            ClickAt(browser.Importer);
        });
        QWidget* importButton = f.form->Toolbar1->widgetForAction(f.form->ToolbarButton(9));
        Click(*f.form, importButton->mapTo(f.form.get(), importButton->rect().center()));
        QCOMPARE(PendingScriptWindows(), 0);
    }
    QString SequenceShown() const {
        return QTextDocumentFragment::fromHtml(f.form->DrillSequenceBox->text()).toPlainText().split('\n').last();
    }
    auto* Description() const { return static_cast<RichTextBox*>(f.form->Ctl("RTF1")); }
};

}  // namespace

class TemplateImportTest : public QObject {
    Q_OBJECT
private slots:
    void currentContainerIsCopiedWhole();
    void containerRepackedBySevenZipIsCopiedWhole();
    void namingQuestions();
    void olderContainerAndTextFormAreConverted_data();
    void olderContainerAndTextFormAreConverted();
    void refusals_data();
    void refusals();
    void unreadableMemberLeavesNothing_data();
    void unreadableMemberLeavesNothing();
    void olderTemplatesAtTheEdgesOfTheirRanges_data();
    void olderTemplatesAtTheEdgesOfTheirRanges();
    void unsavedDrillIsAskedAbout();
    void practiceTemplates();
    void practiceTemplateItsLoaderRefusesLeavesNothing_data();
    void practiceTemplateItsLoaderRefusesLeavesNothing();
    void exportedTemplateOpensAsTheDrillsSheet();
    void fileOfTwoTemplatesBringsTheOneItNames_data();
    void fileOfTwoTemplatesBringsTheOneItNames();
    void importReplacesEverySequenceOfTheDrillShown_data();
    void importReplacesEverySequenceOfTheDrillShown();
    void templateMadeFromADrillOpensFromTheNewMenu_data();
    void templateMadeFromADrillOpensFromTheNewMenu();
};

void TemplateImportTest::currentContainerIsCopiedWhole() {
    Imports w;
    const QByteArray member = w.DrillTemplateContainer();
    const QString file = w.Container("t.pfe", "Content=3@?@ExportVer=4.1@?@PractName=Offert@?@", member);
    ScriptAnswer(QString("Nouveau"));
    w.HandOver(file);
    QCOMPARE(DialogsShown().first().kind, QString("InputBox"));
    QCOMPARE(DialogsShown().first().title, QString("Importation de patron d'exercice"));
    QCOMPARE(DialogsShown().first().text,
             QString::fromUtf8("Vous pouvez donner un nom à ce patron d'exercice qui vous aidera à le reconnaître ou "
                               "laisser le nom original."));
    QVERIFY(MessagesShown().isEmpty());  // no success message: the opened template says it
    QCOMPARE(FileBytes(TemplateFilePath("Nouveau")), member);
    QVERIFY(w.DrillMenu().contains("Nouveau"));
    QCOMPARE(gLastDrillTemplate, QString("Nouveau.pft"));
    QCOMPARE(gRinkInfo[31][3].trimmed(), QString("602"));
    // The member was taken out under its own last name, in the exchange folder.
    QVERIFY(QFile::exists(ExchangeFolder() + "/Dr1.tth"));
}

// The same exchange file re-packed by 7-Zip: the member's folder first as an
// entry of its own, "data" last.
void TemplateImportTest::containerRepackedBySevenZipIsCopiedWhole() {
    Imports w;
    const QByteArray member = w.DrillTemplateContainer();
    const QString file = w.Container("t.pfe", "Content=3@?@ExportVer=4.1@?@PractName=Offert@?@", member);
    QString password;
    GZP(password);
    QCOMPARE(RepackWithSevenZip(file, password, true), QStringList({"Dossier", "Dossier/Dr1.tth", "data"}));
    ScriptAnswer(QString("Nouveau"));
    w.HandOver(file);
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(DialogsShown().first().title, QString("Importation de patron d'exercice"));
    QCOMPARE(FileBytes(TemplateFilePath("Nouveau")), member);
    QVERIFY(w.DrillMenu().contains("Nouveau"));
}

void TemplateImportTest::namingQuestions() {
    Imports w(2);
    const QString file = w.Container("t.pfe", "Content=3@?@ExportVer=4.1@?@PractName=Offert@?@",
                                     w.DrillTemplateContainer());
    const QByteArray before = FileBytes(TemplateFilePath(kDrill));
    // Empty, kept on; a name holding a separator; an existing name declined; "-" ends.
    ScriptAnswer(QString());
    ScriptAnswer(int(vbNo));
    ScriptAnswer(QString("..\\Dehors"));
    ScriptAnswer(int(vbOK));
    ScriptAnswer(kDrill);
    ScriptAnswer(int(vbCancel));
    ScriptAnswer(QString("-"));
    w.HandOver(file);
    QCOMPARE(PendingScriptAnswers(), 0);
    QStringList offered;
    for (const ShownDialog& d : DialogsShown())
        if (d.kind == "InputBox") offered << d.title;
    QCOMPARE(offered.size(), 4);
    QCOMPARE(offered.first(), QString("Drill template Import"));
    QCOMPARE(MessagesShown(), QStringList({"Do you really want to cancel this Import of a drill template ?",
                                           "Invalid filename error.",
                                           "This template already exists, do you want to replace it ?"}));
    QCOMPARE(DialogsShown()[1].title, QString("Puckforge"));
    QCOMPARE(DialogsShown()[1].style, int(vbExclamation | vbYesNo));
    QCOMPARE(FileBytes(TemplateFilePath(kDrill)), before);
    QVERIFY(!QFileInfo::exists(TemplatesFolder() + "/../Dehors.pft"));
    QVERIFY(!QFileInfo::exists(TemplatesFolder() + "/..\\Dehors.pft"));
    // An empty answer confirmed: nothing written.
    ClearDialogsShown();
    ScriptAnswer(QString());
    ScriptAnswer(int(vbYes));
    w.HandOver(file);
    QCOMPARE(QDir(TemplatesFolder()).entryList({"*.pft"}).size(), 6);
    // The existing name replaced after OK; a trailing blank is kept.
    ScriptAnswer(kDrill);
    ScriptAnswer(int(vbOK));
    w.HandOver(file);
    QVERIFY(FileBytes(TemplateFilePath(kDrill)) != before);
    ScriptAnswer(QString("Blanc "));
    w.HandOver(file);
    QVERIFY(QFile::exists(TemplatesFolder() + "/Blanc .pft"));
}

void TemplateImportTest::olderContainerAndTextFormAreConverted_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("container of version 4") << "4";
    QTest::newRow("container without a version") << "none";
    QTest::newRow("text form, 3.1") << "text";
    QTest::newRow("other product's text form") << "volunder";
}

void TemplateImportTest::olderContainerAndTextFormAreConverted() {
    QFETCH(QString, kind);
    Imports w;
    QString file;
    if (kind == "text" || kind == "volunder") {
        file = w.folder + "/t.pfe";
        QByteArray text = TextExchange("TEMPLATE", "3.1");
        if (kind == "volunder") text.replace("Puckforge - Export", "Volunder - Export");
        PutFileBytes(file, text);
    } else {
        const QString version = kind == "none" ? QString() : "ExportVer=" + kind + "@?@";
        file = w.Container("t.pfe", "Content=3@?@" + version + "PractName=Vieux@?@", OlderDrillMember());
    }
    // The sheet of the work area is not touched by the conversion.
    const QString title = gFieldStrs[31][kRowTitle][kFieldText];
    ScriptAnswer(QString("Converti"));
    w.HandOver(file);
    QCOMPARE(DialogsShown().first().kind, QString("InputBox"));
    const QStringList lines = FileLines(TemplateFilePath("Converti"));
    QCOMPARE(lines.mid(0, 3), QStringList({"Puckforge Drills", "4.17", "4.1"}));
    QCOMPARE(lines.size(), 958);
    QCOMPARE(lines[3], QString("12"));
    QCOMPARE(lines[33 + 4], kind.startsWith("t") || kind == "volunder" ? QString("10.5") : QString("9.5"));
    QVERIFY(w.DrillMenu().contains("Converti"));
    // Opened as the new sheet of the work area, its field texts taken.
    QCOMPARE(gLastDrillTemplate, QString("Converti.pft"));
    QCOMPARE(gFieldStrs[31][4][kFieldText], QString("texte 4"));
    QCOMPARE(gFieldStrs[31][kRowTitle][kFieldText], QString("texte 3"));
    QVERIFY(title != "texte 3");
    QCOMPARE(int(gSlotModified[31]), 0);
}

void TemplateImportTest::refusals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString newer = QString::fromUtf8(
        "Ce fichier d'importation Puckforge a été créé par une version plus récente du logiciel. Il est donc "
        "impossible pour la version utilisée présentement d'importer ce patron d'exercice. \rVous devez vous procurer "
        "une version plus récente de Puckforge pour être en mesure d'importer ce patron d'exercice.");
    QTest::newRow("container 4.11") << "4.11" << newer;
    QTest::newRow("text form 4.2") << "text" << newer;
    QTest::newRow("container without a member") << "empty" << "Erreur lors de la lecture du fichier !";
    QTest::newRow("member named out of the folder") << "slip"
        << "Ce fichier d'importation contient un nom de fichier non valide. Rien n'a été importé.";
    QTest::newRow("text form of a practice template") << "practemp"
        << QString::fromUtf8("Ce fichier contient un patron de séance d'un format plus ancien que cette version du "
                             "logiciel ne peut importer.");
}

void TemplateImportTest::refusals() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    Imports w;
    QString file = w.folder + "/t.pfe";
    if (kind == "text") PutFileBytes(file, TextExchange("TEMPLATE", "4.2"));
    else if (kind == "practemp") PutFileBytes(file, TextExchange("PRACTEMP", "3.1"));
    else if (kind == "empty") WriteContainerFile(file, "Content=3@?@ExportVer=4.1@?@", {});
    else if (kind == "slip") {
        PutFileBytes(w.folder + "/member.tth", w.DrillTemplateContainer());
        WriteContainerFile(file, "Content=3@?@ExportVer=4.1@?@", {{"../../Dr1.tth", w.folder + "/member.tth"}});
    }
    else file = w.Container("t.pfe", "Content=3@?@ExportVer=" + kind + "@?@", w.DrillTemplateContainer());
    const QStringList before = QDir(TemplatesFolder()).entryList();
    w.HandOver(file);
    QCOMPARE(MessagesShown(), QStringList({message}));
    QCOMPARE(DialogsShown().size(), 1);  // no name asked
    QCOMPARE(QDir(TemplatesFolder()).entryList(), before);
    // Nothing lands beside the exchange folder either.
    QVERIFY(!QFile::exists(ExchangeFolder() + "/../../Dr1.tth"));
    QVERIFY(!QFile::exists(ExchangeFolder() + "/../Dr1.tth"));
}

void TemplateImportTest::unreadableMemberLeavesNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("member's drill text cut at half its length") << "cut";
    QTest::newRow("member's rink box beyond 32 bits") << "box";
    QTest::newRow("member's surface colour beyond its range") << "colour";
}

// An exchange file whose drill-template member its readers refuse, chosen in
// the import window and named: one message names the template, and nothing
// of it is left, in the templates folder, in the menu or in the scratch
// folder, and the sheet holds what it did.
void TemplateImportTest::unreadableMemberLeavesNothing() {
    QFETCH(QString, damage);
    Imports w;
    const std::array<QString, 31> sound = gRinkInfo[31];
    if (damage == "box") gRinkInfo[31][kInfoBoxWidth] = "2147483648";
    if (damage == "colour")
        PutOneRinkInfo(31, "SurfaceColor=", "99999999999");
    QByteArray member = w.DrillTemplateContainer();
    gRinkInfo[31] = sound;
    if (damage == "cut") {
        const QString text = w.folder + "/Ar1Dr.tth";
        PutFileBytes(text, FileBytes(TemplateFilePath(kDrill)).left(1500));
        const QString cut = w.folder + "/cut.tth";
        WriteContainerFile(cut, DrillFileHeader(0, false, false, kContentDrillTemplate), {{"Ar1Dr.tth", text}});
        member = FileBytes(cut);
    }
    QVERIFY(w.Container("abime.pfe", "Content=3@?@ExportVer=4.1@?@PractName=Abime@?@", member).size() > 0);
    const std::vector<SlotRecord> before{ReadSlot(31)};
    const QStringList templates = QDir(TemplatesFolder()).entryList(QDir::Files);
    const QStringList menu = w.DrillMenu();
    QFile::remove(ScratchFolder() + "/TempTemp.tth");  // left by an earlier load in this run
    ClearDialogsShown();
    ScriptAnswer(QString("Abime"));
    w.ImportByClicks("abime");
    QCOMPARE(PendingScriptAnswers(), 0);
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8("« Abime » n'est pas un patron d'exercice lisible. Rien n'a été changé.")});
    QCOMPARE(QDir(TemplatesFolder()).entryList(QDir::Files), templates);
    QCOMPARE(w.DrillMenu(), menu);
    QVERIFY(!QFile::exists(ScratchFolder() + "/TempTemp.tth"));
    QVERIFY(std::vector<SlotRecord>{ReadSlot(31)} == before);
}

void TemplateImportTest::olderTemplatesAtTheEdgesOfTheirRanges_data() {
    QTest::addColumn<QByteArray>("file");  // "text": the older text form; else a container of version 4
    QTest::addColumn<QString>("layoutWidth");  // rink item 6
    QTest::addColumn<QString>("boxWidth");     // rink item 3
    QTest::addColumn<QString>("scale");        // rink item 27 of the older form
    QTest::addColumn<bool>("taken");
    // Without a scale of its own, an older template's scale is its box width
    // over its layout width, at most 8.
    QTest::newRow("box 8 times the layout width") << QByteArray() << "100" << "800" << "0" << true;
    QTest::newRow("box just over 8 times") << QByteArray() << "100" << "801" << "0" << false;
    QTest::newRow("box over 8 times the smallest layout width") << QByteArray() << "1" << "17" << "0" << false;
    QTest::newRow("scale 8") << QByteArray() << "602" << "602" << "8" << true;
    QTest::newRow("scale just over 8") << QByteArray() << "602" << "602" << "8.001" << false;
    // The older text form of 2.4 is laid out 401 wide; its scale item is the sheet's.
    QTest::newRow("text form, box 8 times 401") << QByteArray("text") << "401" << "3208" << "0" << true;
    QTest::newRow("text form, box just over") << QByteArray("text") << "401" << "3209" << "0" << false;
}

// An older template converted by the import is written into the templates
// folder only when the template loader takes it: at the edges of the ranges
// of its rink, it is listed and opens, or it is refused with one message and
// leaves nothing, in the folder, in the menu or in the scratch folder.
void TemplateImportTest::olderTemplatesAtTheEdgesOfTheirRanges() {
    QFETCH(QByteArray, file);
    QFETCH(QString, layoutWidth);
    QFETCH(QString, boxWidth);
    QFETCH(QString, scale);
    QFETCH(bool, taken);
    Imports w;
    QString path = w.folder + "/ancien.pfe";
    if (file == "text") {
        // An empty work area: the sheet has no scale of its own either.
        ClearArrays(31, 39, true);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        QCOMPARE(gRinkInfo[31][kInfoOptions], scale);
        PutFileBytes(path, TextExchange("TEMPLATE", "2.4", boxWidth.toLatin1()));
    } else {
        path = w.Container("ancien.pfe", "Content=3@?@ExportVer=4@?@PractName=Ancien@?@",
                           OlderDrillMember({{3, boxWidth}, {6, layoutWidth}, {27, scale}}));
    }
    const std::vector<SlotRecord> before{ReadSlot(31)};
    const QStringList templates = QDir(TemplatesFolder()).entryList(QDir::Files);
    QFile::remove(ScratchFolder() + "/TempTemp.tth");
    ScriptAnswer(QString("Ancien"));
    w.HandOver(path);
    QCOMPARE(PendingScriptAnswers(), 0);
    if (taken) {
        QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
        QVERIFY(QFile::exists(TemplateFilePath("Ancien")));
        QVERIFY(NewButtonMenu(*w.f.form).contains("Ancien"));
        QCOMPARE(gLastDrillTemplate, QString("Ancien.pft"));
        QCOMPARE(gFieldStrs[31][4][kFieldText], QString("texte 4"));
        return;
    }
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8("« Ancien » n'est pas un patron d'exercice lisible. Rien n'a été changé.")});
    QCOMPARE(QDir(TemplatesFolder()).entryList(QDir::Files), templates);
    QVERIFY(!NewButtonMenu(*w.f.form).contains("Ancien"));
    QVERIFY(!QFile::exists(ScratchFolder() + "/TempTemp.tth"));
    QVERIFY(std::vector<SlotRecord>{ReadSlot(31)} == before);
}

void TemplateImportTest::unsavedDrillIsAskedAbout() {
    Imports w;
    // Typed on the sheet: the import command takes the sheet into its slot first.
    TheSheetRecord().tbText[kRowTitle].text = "Mon exercice";
    gFieldStrs[31][kRowTitle][kFieldText] = "Mon exercice";
    gSlotModified[31] = 1;
    ScriptAnswer(QString("Nouveau"));
    ScriptAnswer(int(vbCancel));
    w.HandOver(w.Container("t.pfe", "Content=3@?@ExportVer=4.1@?@", w.DrillTemplateContainer()));
    QVERIFY(MessagesShown().last().startsWith(
        "Un exercice dans une aire de travail a été modifié, mais n'a pas été enregistré."));
    // The template is there and listed; the drill stays on the sheet.
    QVERIFY(QFile::exists(TemplateFilePath("Nouveau")));
    QVERIFY(w.DrillMenu().contains("Nouveau"));
    QCOMPARE(gFieldStrs[31][kRowTitle][kFieldText], QString("Mon exercice"));
    QCOMPARE(gLastDrillTemplate, kDrill + ".pft");
}

void TemplateImportTest::practiceTemplates() {
    Imports w;
    gLastPractTemplate = QString::fromUtf8("Patron Seance #1_Couleur.pft");
    w.f.Request(c_ModePractice);
    // The current container: its member copied unchanged, and the success said.
    const QByteArray container = w.PracticeTemplateContainer();
    QString file = w.Container("p.pfe", "Content=4@?@ExportVer=4.1@?@PractName=Lundi@?@", container);
    ScriptAnswer(QString("Lundi"));
    w.HandOver(file);
    QCOMPARE(DialogsShown().first().title, QString::fromUtf8("Importation de patron de séance"));
    QCOMPARE(DialogsShown().first().text,
             QString::fromUtf8("Vous pouvez donner un nom à ce patron de séance qui vous aidera à le reconnaître ou "
                               "laisser le nom original."));
    QCOMPARE(MessagesShown(), QStringList({QString::fromUtf8("Le patron de séance a été importé avec succès.")}));
    QCOMPARE(FileBytes(TemplateFilePath("Lundi")), container);
    QVERIFY(w.DrillMenu().contains("Lundi"));
    // An older member becomes the text form: three header lines and its first 2010 lines.
    QByteArray member;
    for (int k = 1; k <= 2020; ++k) member += "ligne " + QByteArray::number(k) + "\r\n";
    file = w.Container("p.pfe", "Content=4@?@ExportVer=4@?@PractName=Mardi@?@", member);
    ClearDialogsShown();
    ScriptAnswer(QString("Mardi"));
    w.HandOver(file);
    const QStringList lines = FileLines(TemplateFilePath("Mardi"));
    QCOMPARE(lines.size(), 2013);
    QCOMPARE(lines.mid(0, 4), QStringList({"Puckforge Practice", "4.17", "4.02", "ligne 1"}));
    GetTemplateList();
    QVERIFY(TemplateNamesOfKind(kTemplKindPractice).contains("Mardi"));
    // A member too short: no success, and the template of that name as it was.
    file = w.Container("p.pfe", "Content=4@?@ExportVer=4@?@", "ligne 1\r\nligne 2\r\n");
    ClearDialogsShown();
    ScriptAnswer(QString("Mardi"));
    ScriptAnswer(int(vbOK));
    w.HandOver(file);
    QCOMPARE(MessagesShown(), QStringList({QString::fromUtf8("Ce fichier existe déjà, voulez-vous l'écraser ?"),
                                           "Erreur dans le nom du fichier."}));
    QCOMPARE(FileLines(TemplateFilePath("Mardi")).size(), 2013);
    // A drill template under a practice's name asks first, and then replaces it.
    file = w.Container("p.pfe", "Content=4@?@ExportVer=4.1@?@", container);
    ClearDialogsShown();
    ScriptAnswer(kDrill);
    ScriptAnswer(int(vbOK));
    w.HandOver(file);
    QCOMPARE(FileBytes(TemplateFilePath(kDrill)), container);
    // A drill template's member is no practice template: refused, nothing written.
    file = w.Container("p.pfe", "Content=4@?@ExportVer=4.1@?@", w.DrillTemplateContainer());
    ClearDialogsShown();
    ScriptAnswer(QString("Jeudi"));
    w.HandOver(file);
    QVERIFY(MessagesShown().contains("Erreur lors de la lecture du fichier !"));
    QVERIFY(!QFile::exists(TemplateFilePath("Jeudi")));
}

void TemplateImportTest::practiceTemplateItsLoaderRefusesLeavesNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("current container, its practice text cut") << "cut";
    QTest::newRow("older member, a number beyond 16 bits") << "older";
}

// A practice template that the practice loader would refuse is refused by the
// import, named in its message: no success is told, and neither the folder
// nor the template list holds it.
void TemplateImportTest::practiceTemplateItsLoaderRefusesLeavesNothing() {
    QFETCH(QString, damage);
    Imports w;
    gLastPractTemplate = QString::fromUtf8("Patron Seance #1_Couleur.pft");
    w.f.Request(c_ModePractice);
    QString file;
    if (damage == "cut") {
        const QString text = w.folder + "/PractText.tth";
        WriteTextFileAtomically(text, ComposePracticeText(TableBlockOfPractice(), QDateTime::currentDateTime()));
        PutFileBytes(text, FileBytes(text).left(2000));
        const QString cut = w.folder + "/cut.tth";
        QCOMPARE(WriteContainerFile(cut, PracticeFileHeader(1, kContentPracticeTemplate, 1), {{"PractText.tth", text}}),
                 QString());
        file = w.Container("p.pfe", "Content=4@?@ExportVer=4.1@?@PractName=Lundi@?@", FileBytes(cut));
    } else {
        QByteArray member;
        for (int k = 1; k <= 2010; ++k) member += (k == 30 ? QByteArray("99999") : "ligne " + QByteArray::number(k)) + "\r\n";
        file = w.Container("p.pfe", "Content=4@?@ExportVer=4@?@PractName=Lundi@?@", member);
    }
    const QStringList templates = QDir(TemplatesFolder()).entryList(QDir::Files);
    ClearDialogsShown();
    ScriptAnswer(QString("Lundi"));
    w.HandOver(file);
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8("« Lundi » n'est pas un patron de séance lisible. Rien n'a été changé.")});
    QCOMPARE(QDir(TemplatesFolder()).entryList(QDir::Files), templates);
    QVERIFY(!TemplateNamesOfKind(kTemplKindPractice).contains("Lundi"));
}

// A drill of the English drill template exported by "Export as template" and
// imported where the program speaks French: the template that opens is the
// drill's sheet, its English captions and its rink.
void TemplateImportTest::exportedTemplateOpensAsTheDrillsSheet() {
    QTemporaryDir elsewhere;
    const QString exported = elsewhere.path() + "/TRAVAIL.PFE";
    {
        Imports w(2);
        w.Banks({"Bank 1"});
        w.Save("Attack", "Breakout", "Two passes");
        ResetExportSelection(1);
        gExportSelection[0] = {1, 0};
        gExportSelection[1] = {1, 1};
        ScriptAnswer(w.folder + "/travail");
        w.f.form->Menu("mnuCreateTempl")->trigger();
        QVERIFY(QFile::copy(w.folder + "/TRAVAIL.PFE", exported));
    }
    Imports w(1);
    ScriptAnswer(QString("Travail"));
    w.HandOver(exported);
    QCOMPARE(gLastDrillTemplate, QString("Travail.pft"));
    QCOMPARE(w.f.form->findChild<QLabel*>("lbText(1)")->text(), QString("Category #1:"));
    QCOMPARE(w.f.form->findChild<QLabel*>("lbText(3)")->text(), QString("Title:"));
    QCOMPARE(gRinkInfo[31][kInfoSurfacePicture], QString("RinkColor.bmp"));
    // The rink is drawn: its centre line's red across the box.
    const QImage rink = w.f.form->SheetRinkBox()->Picture();
    QVERIFY(CentreLineDrawn(rink));
}

void TemplateImportTest::fileOfTwoTemplatesBringsTheOneItNames_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("told");
    QTest::newRow("French") << 1
                            << QString::fromUtf8("Ce fichier contient 2 patrons d'exercice. Seul le dernier, « Second », "
                                                 "est importé.");
    QTest::newRow("English") << 2 << "This file holds 2 drill templates. Only the last one, \"Second\", is imported.";
}

// "Export as template" of two drills writes both and names the file after the
// last. Imported through the import window, the file's row gives that name
// under the title column; the coach is told that the file holds two
// templates and which one comes in, and the template offered under that name
// is that drill's sheet, its description included.
void TemplateImportTest::fileOfTwoTemplatesBringsTheOneItNames() {
    QFETCH(int, language);
    QFETCH(QString, told);
    Imports w{int16_t(language)};
    w.TwoDrillsExportedAsTemplate();
    ClearDialogsShown();
    w.ImportByClicks("DEUX");
    QCOMPARE(PendingScriptAnswers(), 0);
    QCOMPARE(MessagesShown(), QStringList{told});
    QCOMPARE(DialogsShown().last().kind, QString("InputBox"));
    QVERIFY(QFile::exists(TemplateFilePath("Second")));
    QVERIFY(NewButtonMenu(*w.f.form).contains("Second"));
    QCOMPARE(gLastDrillTemplate, QString("Second.pft"));
    QCOMPARE(w.Description()->Text(), QString::fromUtf8("Fermer l'écart."));
}

void TemplateImportTest::importReplacesEverySequenceOfTheDrillShown_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::newRow("saved drill: nothing asked") << false << 0;
    QTest::newRow("sequence 2 changed, replaced") << true << int(vbOK);
    QTest::newRow("sequence 2 changed, kept") << true << int(vbCancel);
}

// The template opens in place of the drill shown, every sequence of it, after
// the question about unsaved work in any of them; it keeps the description of
// the drill it was made from, not its categories, title or drawing. (The file
// holds two templates, which the import says first.)
void TemplateImportTest::importReplacesEverySequenceOfTheDrillShown() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    Imports w;
    const QString file = w.TwoDrillsExportedAsTemplate();
    w.OpenInWorkArea("Deux passes");
    QCOMPARE(w.SequenceShown(), QString("1 / 2"));
    if (changed) {
        SetObject(32, 4, 9, 200, 120);
        MarkDrillChanged(32);
    }
    ClearDialogsShown();
    ScriptAnswer(int(vbOK));  // the file holds two templates
    ScriptAnswer(QString("Depuis exercice"));
    if (changed) ScriptAnswer(answer);
    w.HandOver(file);
    QCOMPARE(PendingScriptAnswers(), 0);
    QCOMPARE(MessagesShown().size(), changed ? 2 : 1);
    QVERIFY(QFile::exists(TemplateFilePath("Depuis exercice")));
    if (answer == int(vbCancel)) {
        QCOMPARE(w.SequenceShown(), QString("1 / 2"));
        QCOMPARE(gFieldStrs[31][kRowTitle][kFieldText], QString("Deux passes"));
        QCOMPARE(int(gFieldInts[32][0][kHeaderContent]), 2);
        return;
    }
    QCOMPARE(gLastDrillTemplate, QString("Depuis exercice.pft"));
    QCOMPARE(w.SequenceShown(), QString("1 / 1"));
    for (int s = 32; s <= 39; ++s) {
        QCOMPARE(int(gFieldInts[s][0][kHeaderContent]), 0);
        QCOMPARE(int(gLines[s][1][kLineType]), 0);
        QCOMPARE(int(gObjects[s][4][kObjType]), 0);
    }
    for (int n : {1, 2, 3}) QCOMPARE(static_cast<QLineEdit*>(w.f.form->Ctl(QString("tbText(%1)").arg(n)))->text(), QString());
    QCOMPARE(w.Description()->Text(), QString::fromUtf8("Fermer l'écart."));
    QCOMPARE(int(gLines[31][1][kLineType]), 0);
    ExpectRinkAsStored(*w.f.form);
    // A new sheet of the template: nothing of it is unsaved.
    for (int s = 31; s <= 39; ++s) QCOMPARE(int(gSlotModified[s]), 0);
}

void TemplateImportTest::templateMadeFromADrillOpensFromTheNewMenu_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// Opened from the New button's menu after a drill of the bank was shown, the
// template made from a drill shows its rink, its scroll bar and category
// arrows, and its description takes typing, as a shipped template's does.
void TemplateImportTest::templateMadeFromADrillOpensFromTheNewMenu() {
    QFETCH(int, language);
    Imports w{int16_t(language)};
    MainForm& form = *w.f.form;
    const QString file = w.TwoDrillsExportedAsTemplate();
    ScriptAnswer(int(vbOK));  // the file holds two templates
    ScriptAnswer(QString("Depuis exercice"));
    w.HandOver(file);
    w.OpenInWorkArea("Second");
    QVERIFY(NewButtonMenu(form, "Depuis exercice").contains("Depuis exercice"));
    QCOMPARE(gLastDrillTemplate, QString("Depuis exercice.pft"));
    PictureBox* rink = form.SheetRinkBox();
    const QPoint centre = rink->mapTo(&form, QPoint(rink->width() / 2, rink->height() / 3));
    QCOMPARE(WidgetAt(form, centre), static_cast<QWidget*>(rink));
    QVERIFY(CentreLineDrawn(rink->Picture()));
    ExpectRinkAsStored(form);
    QVERIFY(form.Ctl("CatArrow(1)")->isVisible());
    ShootWindow(&form, QString("template_from_drill_%1").arg(language == 1 ? "fr" : "en"));
    // The description scrolled into view by pages below the bar's thumb, then typed into.
    QScrollBar* bar = form.VScroll;
    QVERIFY(bar->isVisible());
    RichTextBox* description = w.Description();
    QCOMPARE(description->Text(), QString::fromUtf8("Fermer l'écart."));
    for (int pages = 0; description->mapTo(form.DrillBox, QPoint(0, 40)).y() > form.DrillBox->height() && pages < 20;
         ++pages)
        Click(form, InWindow(form, *bar, ScrollBarPart(*bar, QStyle::SC_ScrollBarAddPage)));
    const QPoint inside = description->mapTo(&form, QPoint(60, 10));
    QCOMPARE(WidgetAt(form, inside), description->viewport());
    Click(form, inside);
    QVERIFY(description->isEnabled());
    Key(Qt::Key_End, Qt::ControlModifier);
    Type(" Vite.");
    QCOMPARE(description->Text(), QString::fromUtf8("Fermer l'écart. Vite."));
    ShootWindow(&form, QString("template_from_drill_description_%1").arg(language == 1 ? "fr" : "en"));
}

QTEST_MAIN(TemplateImportTest)
#include "test_template_import.moc"
