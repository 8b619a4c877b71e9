// The template list: kinds by first line and by container header, names,
// order, letter case of the extension, and files that cannot be read.
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/container_password.h"
#include "drills/template_list.h"
#include "platform/zip_archive.h"
#include "templates/template_check.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace pf;

namespace {

// Returns void because QVERIFY leaves a failing function with a bare return. A failed open
// therefore ends only this helper, and the calling test goes on to its next line.
void WriteText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Builds an encrypted archive with the header text in the entry "data". The second entry starts
// with the drills line whatever the header says, so a container that is expected to be a practice
// shows that its kind comes from the header.
void WriteContainer(const QString& path, const QString& header, const QString& password = QString()) {
    ZipArchive zip;
    zip.NewZip(path);
    zip.AppendString("data", header);
    zip.AppendString("Ar31Dr.tth", "Puckforge Drills\r\n4.17\r\n4.1\r\n");
    zip.SetEncryption(1);
    zip.SetEncryptKeyLength(128);
    QString pass = password;
    // Without a password argument, GZP fills one in through its parameter. Passing another one
    // makes a container whose header the list is expected not to read.
    if (pass.isEmpty()) GZP(pass);
    zip.SetPassword(pass);
    zip.WriteZip();
    zip.CloseZip();
}

}  // namespace

// Each test fills the templates folder, calls GetTemplateList and reads gTemplateList: row 0 has
// the count in column 1, and each later row has a file's name in column 1 and its kind in column
// 2.
class TestTemplateList : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function, so no test sees another's files. The folder has
    // to exist first, as opening a file for writing does not create it.
    void init() {
        stores_ = std::make_unique<test::ScratchStores>();
        folder_ = TemplatesFolder();
        QDir().mkpath(folder_);
    }
    void cleanup() { stores_.reset(); }
    void emptyFolder();
    void kindsOfEveryForm();
    void unreadableFilesArePassedOver();
    void shippedTemplates();

private:
    std::unique_ptr<test::ScratchStores> stores_;
    QString folder_;
};

// A list with no template still has two rows, the count " 0" and one blank row, so the number of
// rows alone does not give the count.
void TestTemplateList::emptyFolder() {
    WriteText(folder_ + "/notes.txt", "Puckforge Drills\r\n");
    GetTemplateList();
    QCOMPARE(int(gTemplateList.size()), 2);
    QCOMPARE(gTemplateList[0][1], QString(" 0"));
    QCOMPARE(gTemplateList[1][1], QString());
    QCOMPARE(gTemplateList[1][2], QString());
}

void TestTemplateList::kindsOfEveryForm() {
    WriteText(folder_ + "/A.pft", "Puckforge Practice\r\n4.17\r\n4\r\n");
    WriteContainer(folder_ + "/b.pft", "Logo=0TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=3@?@");
    WriteContainer(folder_ + "/c drill file.pft", "Logo=0TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=1@?@");
    WriteContainer(folder_ + "/d practice.pft", "Content=4@?@HeaderSize=2@?@");
    WriteText(folder_ + "/e lower.pft", "puckforge drills\r\n4.17\r\n4.1\r\n");
    WriteText(folder_ + "/f.PFT", "Puckforge Drills\n4.17\n4.1\n");
    WriteContainer(folder_ + "/g no end.pft", "Content=3");
    WriteText(folder_ + "/h.pft.bak", "Puckforge Drills\r\n");
    GetTemplateList();
    QCOMPARE(gTemplateList[0][1], QString(" 7"));
    const QStringList names = {"A", "b", "c drill file", "d practice", "e lower", "f", "g no end"};
    const QStringList kinds = {" 2", " 1", "", " 2", "", " 1", ""};
    QCOMPARE(int(gTemplateList.size()), 8);
    for (int k = 1; k <= 7; ++k) {
        QCOMPARE(gTemplateList[k][1], names[k - 1]);
        QCOMPARE(gTemplateList[k][2], kinds[k - 1]);
        QCOMPARE(gTemplateList[k][0], QString());
    }
    // The files of blank kind, c, e and g, appear in neither selection.
    QCOMPARE(TemplateNamesOfKind(kTemplKindDrill), QStringList({"b", "f"}));
    QCOMPARE(TemplateNamesOfKind(kTemplKindPractice), QStringList({"A", "d practice"}));
}

// The three unreadable files keep their rows with a blank kind. The good file sorts last, so its "
// 1" shows that reading went on past them.
void TestTemplateList::unreadableFilesArePassedOver() {
    WriteText(folder_ + "/a empty.pft", "");
    WriteContainer(folder_ + "/b other password.pft", "Content=3@?@", "another-password-19");
    WriteText(folder_ + "/c junk.pft", QByteArray("PK\x03\x04 not really an archive", 30));
    WriteText(folder_ + "/d.pft", "Puckforge Drills\r\n4.17\r\n4.1\r\n");
    test::ScriptedDialogs dialogs;
    GetTemplateList();
    QCOMPARE(gTemplateList[0][1], QString(" 4"));
    QCOMPARE(gTemplateList[1][1], QString("a empty"));
    QCOMPARE(gTemplateList[1][2], QString());
    QCOMPARE(gTemplateList[2][2], QString());
    QCOMPARE(gTemplateList[3][2], QString());
    QCOMPARE(gTemplateList[4][1], QString("d"));
    QCOMPARE(gTemplateList[4][2], QString(" 1"));
    QVERIFY(MessagesShown().isEmpty());  // no message for any of them
}

// The copies are made in another order than the one expected back, so the order checked is the
// list's own. QFile::copy refuses to overwrite, which the fresh folder of each test allows for.
void TestTemplateList::shippedTemplates() {
    for (const QString name : {"Patron Exerc #2_Couleur.pft", "Drill Template #2_Color.pft",
                                "Patron Seance #1_Couleur.pft", "Pract Templ #1_Color.pft"})
        QVERIFY(QFile::copy(QString(PUCKFORGE_SOURCE_DATA_DIR) + "/Templates/" + name, folder_ + "/" + name));
    GetTemplateList();
    QCOMPARE(TemplateNamesOfKind(kTemplKindDrill),
             QStringList({"Drill Template #2_Color", "Patron Exerc #2_Couleur"}));
    QCOMPARE(TemplateNamesOfKind(kTemplKindPractice),
             QStringList({"Patron Seance #1_Couleur", "Pract Templ #1_Color"}));
}

QTEST_MAIN(TestTemplateList)
#include "test_template_list.moc"
