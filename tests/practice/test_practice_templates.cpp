// Practice templates in their text and container forms, opened in full,
// transfer and header-only modes.
#include "../templates/template_drivers.h"
#include "core/program_files.h"
#include "model/practice_file.h"
#include "model/user_pref_values.h"
#include "platform/folders.h"
#include "practice/practice_save_load.h"
#include "practice/practice_sections.h"
#include "practice/practice_table_block.h"
#include "practice/practice_templates.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {

// The values a test may vary in a text template; Write fills the rest with fixed numbers that the
// tests look for after loading. The defaults describe a 4.1 file with a half-page header and no
// table cells, since rows and cols are 0.
struct TextTemplate {
    QString version = "4.1";
    int16_t code = 1, headerOn = 1, boxes = 1, headSect = 1;
    QString height = "500";
    int rows = 0, cols = 0;  // the table
    QString field3Text = "template title";
    int16_t field3Shown = -1;
    QString boxText = "Équipe";
    QString sectionCaption = "Temps";
};

// Builds the file as one value per line with nothing naming the values, so position alone gives
// them meaning. One line too many or too few shifts everything behind it, which is why the number
// and order of lines in each loop must match what the loader reads for that version.
QString Write(const TextTemplate& t) {
    const float v = t.version.toFloat();
    QStringList l{"Puckforge Practice", "4.17", t.version};
    // Formats before 4 have 10 picture lines, later ones 20. Only the first is filled, and it
    // comes back as gHeaderPictures[1].
    for (int i = 1; i <= (v < 4 ? 10 : 20); ++i) l << (i == 1 ? "7" : "");
    if (v >= 4)
        l << QString::number(t.code) << QString::number(t.headerOn) << QString::number(t.boxes)
          << QString::number(t.headSect);
    // The f suffix matters: "4.1" read as a float is slightly below the double 4.1, so comparing
    // with a plain 4.1 would leave the height and the table out of 4.1 files.
    if (v >= 4.1f) {
        l << t.height;
        // Entry 21 is the one textTemplatesOfEachFormat reads back as tablePresent; entries 6 and
        // 7 carry the table's dimensions.
        for (int i = 1; i <= 50; ++i) l << QString::number(i == 1 || i == 21 ? 1 : i == 6 ? t.rows : i == 7 ? t.cols : 0);
        for (int i = 1; i <= 20; ++i) l << QString::number(i * 3);
        // Row 0 and column 0 are counted in the dimensions but have no cells in the file. With 6
        // rows and 4 columns, 5 x 3 = 15 cells are written.
        for (int r = 1; r < t.rows; ++r)
            for (int c = 1; c < t.cols; ++c) {
                for (int k = 1; k <= 20; ++k) l << QString::number(k == 1 ? 300 : 0);
                for (int k = 1; k <= 5; ++k) l << "0";
                const QString text = QString("c%1.%2").arg(r).arg(c);
                // The text's length stands on the line before it, for example 4 before "c5.3".
                l << "Arial" << QString::number(text.size()) << text << "" << "";
            }
    }
    // Each field takes 41 lines: 30 numbers, 6 strings and 5 zeros. The second string is the
    // caption and the fourth the text, which only field 3 has.
    for (int f = 1; f <= 25; ++f) {
        for (int c = 1; c <= 30; ++c) l << QString::number(f == 3 && c == kBoxVisible ? t.field3Shown : c == 3 ? f * 10 : 0);
        for (int i = 1; i <= 6; ++i) l << (i == 4 && f == 3 ? t.field3Text : i == 2 ? QString("label %1").arg(f) : "");
        for (int c = 1; c <= 5; ++c) l << "0";
    }
    for (int b = 1; b <= 36; ++b) {
        for (int c = 1; c <= 14; ++c) l << QString::number(c == 1 ? -1 : c == 3 ? b * 5 : 0);
        l << "Arial" << (b == 2 ? t.boxText : "");
        for (int c = 1; c <= 5; ++c) l << "0";
    }
    // These five rows are written once, not per section. Column 3 holds the row number and the
    // caption ends in it ("Temps21"), so a test can tell which row arrived where.
    for (int r = 21; r <= 25; ++r) {
        for (int c = 1; c <= 30; ++c) l << QString::number(c == 3 ? r : 0);
        for (int i = 1; i <= 6; ++i) l << (i == 2 ? t.sectionCaption + QString::number(r) : "");
        for (int c = 1; c <= 5; ++c) l << "0";
    }
    return l.join("\r\n") + "\r\n";
}

// Writes UTF-8, so accented texts such as "Équipe" can be compared after loading. The folder is
// created first, because a new workspace may not have it.
void Save(const QString& name, const QString& text) {
    QDir().mkpath(gPaths.TemplatesDir);
    WriteBytes(gPaths.TemplatesDir + "/" + name, text.toUtf8());
}

// Has to run before Save or SaveContainer, which build their paths from gPaths.TemplatesDir.
void SetUpFolders() {
    gPaths.TemplatesDir = ProgramFolder() + "/Templates";
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
}

// A container template from a practice whose header is section 1.
void SaveContainer(const QString& name, int16_t headerSize) {
    // This overwrites the live practice, so tests call SaveContainer first and lay out their own
    // practice afterwards. Only size 4 gets covered sections here; any other size is recorded just
    // in kHeaderSize below.
    Layout(headerSize == 4 ? "1/4 91 91 1/1" : "1/1 1/1");
    gFieldStrs[1][3][kFieldText] = "container header";
    gFieldStrs[2][21][kLabelCaption] = "From container";
    gHeaderBoxStrs[2][2] = "Club";
    gPractHeaderOn = gPractHeaderBoxes = 1;
    gFieldInts[1][0][kHeaderSize] = headerSize;
    // The practice text is composed from the globals set above, so it must be written after them
    // and before the container is created.
    WriteBytes(PractTextPath(), ComposePracticeText(PracticeTableBlock{}, QDateTime::currentDateTime()).toUtf8());
    int16_t sections = SectionRecordCount(), content = 4;
    // A failing QVERIFY returns from this helper only; the calling test is marked as failed but
    // goes on running.
    QVERIFY(Zip_CreatePractFile(gPaths.TemplatesDir + "/" + name, sections, content));
}

}  // namespace

// Most tests follow one order: workspace, folders, template file, the practice laid out, then
// OpenPractTempl. The practice's texts differ from the template's ("typed title" against "template
// title"), so each comparison shows which side won in that mode.
class PracticeTemplatesTest : public QObject {
    Q_OBJECT
private slots:
    void textTemplatesOfEachFormat_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("tablePresent");
        // Neither 3.1 nor 4.02 has a height line, and both give a header of size 1. The 4.1 row
        // has height 500, which becomes size 2.
        QTest::newRow("3.1") << "3.1" << 1 << 0;
        QTest::newRow("4.02") << "4.02" << 1 << 0;
        QTest::newRow("4.1, half page") << "4.1" << 2 << 1;
    }
    void textTemplatesOfEachFormat() {
        QFETCH(QString, version);
        QFETCH(int, size);
        QFETCH(int, tablePresent);
        PracticeWorkspace ws;
        SetUpFolders();
        TextTemplate t;
        t.version = version;
        t.code = 1;
        t.headerOn = t.boxes = t.headSect = 1;
        Save("Full.pft", Write(t));
        // Full mode must discard these drills: sections 2 and 3 are expected as 0 afterwards.
        Layout("1/1 1/1 1/1");
        QString name = "Full.pft";
        OpenPractTempl(name, PractTemplUse::Full);
        QCOMPARE(name, QString("Full.pft"));
        QCOMPARE(gLastPractTemplate, QString("Full.pft"));
        QCOMPARE(Codes(3), QString("1/%1 0 0").arg(size));
        QCOMPARE(int(gPractHeaderOn), 1);
        QCOMPARE(gFieldStrs[1][3][kFieldText], QString("template title"));
        QCOMPARE(gHeaderBoxStrs[2][2], QString("Équipe"));
        QCOMPARE(gHeaderPictures[1], QString("7"));
        QCOMPARE(gLeftImage, gMiscImageList[5]);
        // Write puts a 1 in this entry only for 4.1; older files carry no table block, so it has
        // to read 0.
        QCOMPARE(int(TableBlockOfPractice().config[21]), tablePresent);
        // The section-header rows of section 2 reach every drill section, without their texts.
        QCOMPARE(gFieldStrs[30][21][kLabelCaption], QString("Temps21"));
        // Sections 17 and 30 are samples far from section 2, where the rows came from; 25 is the
        // row number Write put in column 3.
        QCOMPARE(int(gFieldInts[17][25][3]), 25);
    }

    void tableCellsOfAFormat41Template() {
        PracticeWorkspace ws;
        SetUpFolders();
        TextTemplate t;
        t.rows = 6;
        t.cols = 4;
        Save("Table.pft", Write(t));
        QString name = "Table.pft";
        OpenPractTempl(name, PractTemplUse::Full);
        const PracticeTableBlock table = TableBlockOfPractice();
        QCOMPARE(table.rows, 6);
        QCOMPARE(table.cols, 4);
        // This is the last cell in the file, so a miscounted line in any earlier cell would show
        // up here.
        QCOMPARE(table.Cell(5, 3).strs[2], QString("c5.3"));
        QCOMPARE(table.Cell(1, 1).ints[1], 300.0);
        // The corner cell is not in the file and must stay empty.
        QCOMPARE(table.Cell(0, 0).strs[2], QString());
        // Colors are written as three times their index, so entry 4 is 12.
        QCOMPARE(table.colors[4], 12);
    }

    // Header-only mode: the template's header replaces the practice's own; a
    // page-sized one covers sections two and three, a smaller one uncovers them.
    void headerOnlyTemplate_data() {
        QTest::addColumn<QString>("height");  // of the template's header
        QTest::addColumn<QString>("before");  // the practice's sections
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("pageSized");
        // The drills of sections 2, 3 and 4 must move on by two, to 4, 5 and 6, to make room for
        // the two covered sections.
        QTest::newRow("page-sized header covers sections two and three")
            << "1050" << "0 1/1 1/1 1/1" << "1/4 91 91 1/1 1/1 1/1" << true;
        // In the other direction nothing moves back: sections 2 and 3 become empty and the drill
        // stays in section 4.
        QTest::newRow("smaller header uncovers them") << "500" << "1/4 91 91 1/1" << "1/2 0 0 1/1" << false;
    }
    void headerOnlyTemplate() {
        QFETCH(QString, height);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, pageSized);
        PracticeWorkspace ws;
        SetUpFolders();
        TextTemplate t;
        t.height = height;
        Save("Header.pft", Write(t));
        Layout(before);
        // Section 5 has no drill yet; after the shift it holds the one from section 3. The empty
        // caption expected below therefore rules out both this "mine" and the template's
        // "Temps21".
        if (pageSized) gFieldStrs[5][21][kLabelCaption] = "mine";
        QString name = "Header.pft";
        OpenPractTempl(name, PractTemplUse::HeaderOnly);
        // Codes are separated by single spaces, so spaces plus one is the number of sections to
        // compare: "1/2 0 0 1/1" gives 4.
        QCOMPARE(Codes(int(after.count(' ')) + 1), after);
        if (pageSized) {
            // The title still names the section the drill was laid out in, which proves that its
            // content moved along with its code.
            QCOMPARE(TitleAt(4), QString("drill at 2"));
            QCOMPARE(gFieldStrs[5][21][kLabelCaption], QString());  // rows 21..25 of drill sections are not touched
        }
    }

    void transferKeepsWhatWasTyped() {
        PracticeWorkspace ws;
        SetUpFolders();
        TextTemplate t;
        t.field3Text = "template title";
        Save("Look.pft", Write(t));
        Layout("1/1 1/1 1/1");
        gFieldStrs[1][3][kFieldText] = "typed title";
        // Field 3 must already be visible here. Transfer empties the text of a field it newly
        // shows, as the next test checks, and "typed title" would be lost.
        gFieldInts[1][3][kBoxVisible] = -1;
        gFieldStrs[1][4][kFieldText] = "hidden text";  // its box is hidden now and shown by the template below
        gHeaderBoxStrs[2][2] = "Les Aigles";
        gFieldStrs[2][21][kFieldText] = "10 min";
        QString name = "Look.pft";
        OpenPractTempl(name, PractTemplUse::Transfer);
        QCOMPARE(gFieldStrs[1][3][kFieldText], QString("typed title"));
        // Typed texts stay, but captions are part of the look and come from the template.
        QCOMPARE(gFieldStrs[1][3][kLabelCaption], QString("label 3"));
        QCOMPARE(gHeaderBoxStrs[2][2], QString("Les Aigles"));
        QCOMPARE(gFieldStrs[2][21][kFieldText], QString("10 min"));
        QCOMPARE(gFieldStrs[2][21][kLabelCaption], QString("Temps21"));
        // The header takes the template's size 2, yet the drills keep their places; only a
        // page-sized header pushes them back.
        QCOMPARE(Codes(3), QString("1/2 1/1 1/1"));
        QCOMPARE(TitleAt(3), QString("drill at 3"));
    }

    void transferNewlyShowingAFieldEmptiesItsText() {
        PracticeWorkspace ws;
        SetUpFolders();
        TextTemplate t;
        Save("Look.pft", Write(t));
        Layout("1/1");
        gFieldInts[1][3][kBoxVisible] = 0;
        gFieldStrs[1][3][kFieldText] = "left behind";
        QString name = "Look.pft";
        OpenPractTempl(name, PractTemplUse::Transfer);
        // Neither the stale "left behind" nor the "template title" from the file may appear in a
        // field that was hidden before.
        QCOMPARE(gFieldStrs[1][3][kFieldText], QString());
    }

    void pageSizedTransferPushesDrillsBack() {
        PracticeWorkspace ws;
        SetUpFolders();
        TextTemplate t;
        t.height = "1050";
        Save("Page.pft", Write(t));
        // The free sections at the end take up the shift by two: the drills from 2 and 3 end up in
        // 4 and 5, and section 6 stays free.
        Layout("1/1 1/1 1/1 0 0 0");
        QString name = "Page.pft";
        OpenPractTempl(name, PractTemplUse::Transfer);
        QCOMPARE(Codes(6), QString("1/4 91 91 1/1 1/1 0"));
        QCOMPARE(TitleAt(4), QString("drill at 2"));
    }

    void containerTemplateInTransferKeepsSectionsTwoToThirty() {
        PracticeWorkspace ws;
        SetUpFolders();
        SaveContainer("Box.pft", 1);
        Layout("1/1 1/1 2/1 0 1/1");
        gFieldStrs[1][3][kFieldText] = "my header";
        QString name = "Box.pft";
        OpenPractTempl(name, PractTemplUse::Transfer);
        QCOMPARE(Codes(5), QString("1/1 1/1 2/1 0 1/1"));
        QCOMPARE(TitleAt(3), QString("drill at 3"));
        QCOMPARE(gFieldStrs[1][3][kFieldText], QString("my header"));
        // SaveContainer set this caption in section 2 only. Transfer spreads it to the other drill
        // sections, even to one like 9 that has no drill, while the drills themselves stay.
        QCOMPARE(gFieldStrs[9][21][kLabelCaption], QString("From container"));
    }

    void containerTemplateInFullModeStartsAnew() {
        PracticeWorkspace ws;
        SetUpFolders();
        SaveContainer("Box.pft", 4);
        Layout("1/1 1/1 2/1 0 1/1");
        gPracticeName = "kept";
        QString name = "Box.pft";
        // Unlike transfer, full mode drops all of the practice's own drills, including the one in
        // section 5, but leaves the practice name alone.
        OpenPractTempl(name, PractTemplUse::Full);
        // Section 4 of the template held no drawing: it comes back empty.
        QCOMPARE(Codes(5), QString("1/4 91 91 0 0"));
        QCOMPARE(gHeaderBoxStrs[2][2], QString("Club"));
        QCOMPARE(gPracticeName, QString("kept"));
    }

    void missingTemplateLetsTheUserChooseAnother() {
        PracticeWorkspace ws;
        SetUpFolders();
        Save("Other.pft", Write(TextTemplate{}));
        Layout("1/1 1/1");
        // Both the answer to the message and the choice in the picker must be queued before
        // OpenPractTempl, which asks for them while it runs.
        ScriptAnswer(vbOK);
        ScriptWindow(test::ChooseTemplate("Other"));
        QString name = "Gone.pft";
        OpenPractTempl(name, PractTemplUse::Full);
        QCOMPARE(MessagesShown().value(0),
                 QString("Can't find the last used practice template. Click on OK to choose a different template."));
        // The name argument is also an output: it comes back as the file really opened, and
        // gLastPractTemplate must agree with it.
        QCOMPARE(name, QString("Other.pft"));
        QCOMPARE(gLastPractTemplate, QString("Other.pft"));
        QCOMPARE(gHeaderBoxStrs[2][2], QString("Équipe"));
    }

    void cancelledPickerChangesNothing() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1 1/1");
        gHeaderBoxStrs[2][2] = "mine";
        ScriptAnswer(vbOK);
        // A null name stands for leaving the picker without a choice.
        ScriptWindow(test::ChooseTemplate(QString()));
        QString name = "Gone.pft";
        OpenPractTempl(name, PractTemplUse::Full);
        // The emptied name is how a caller can tell that no template was opened.
        QCOMPARE(name, QString());
        QCOMPARE(Codes(2), QString("1/1 1/1"));
        QCOMPARE(gHeaderBoxStrs[2][2], QString("mine"));
    }

    void headerSizes() {
        PracticeWorkspace ws;
        SetUpFolders();
        TextTemplate old;
        old.version = "4.02";
        Save("Old.pft", Write(old));
        TextTemplate page;
        page.height = "1050";
        Save("Page.pft", Write(page));
        SaveContainer("Three.pft", 3);
        // The size comes from a different place in each case: the old file has no height and gives
        // 1, a height of 1050 gives 4, and the container returns the 3 stored in its header.
        QCOMPARE(int(GetPractHeaderSize("Old.pft")), 1);
        QCOMPARE(int(GetPractHeaderSize("Page.pft")), 4);
        QCOMPARE(int(GetPractHeaderSize("Three.pft")), 3);
    }

    void shippedTemplatesGiveAHeaderPageWithItsTable() {
        PracticeWorkspace ws;
        SetUpFolders();
        const QList<std::pair<QString, QString>> shipped = {
            {"Pract Templ #1_Color.pft", "Drill title - Activity"},
            {"Patron Seance #1_Couleur.pft", "Titre de l'exercice - Activité"}};
        // The pair is copied because OpenPractTempl may change the name it is given, and shipped
        // is const. Both files are opened in one workspace, so the second must fully replace what
        // the first left behind.
        for (auto [name, drillTitle] : shipped) {
            OpenPractTempl(name, PractTemplUse::Full);
            QCOMPARE(Codes(4), QString("1/4 91 91 0"));
            QCOMPARE(int(gPractHeaderOn), 1);
            const PracticeTableBlock table = TableBlockOfPractice();
            // Row 0 is counted too, so the last row is 16.
            QCOMPARE(table.rows, 17);
            QCOMPARE(table.Cell(1, 3).strs[2], drillTitle);
            // The leading space belongs to the text and must survive loading.
            QCOMPARE(table.Cell(16, 1).strs[2], QString(" 15"));
            QVERIFY(!gFieldStrs[12][21][kLabelCaption].isEmpty());
        }
    }
};

QTEST_MAIN(PracticeTemplatesTest)
#include "test_practice_templates.moc"
