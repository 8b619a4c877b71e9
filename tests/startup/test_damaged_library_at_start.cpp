// A bank catalogue cut short or a damaged practice index, found at the start:
// each is told, kept aside under the name the message gives, and a sound one
// takes its place listing every drill or practice that reads, the intact ones
// and those whose files it no longer named; nothing goes into Recovered,
// nothing listed before is lost, and the next save and start go on from there.
// After a restore, what was saved since the backup is told by the restore,
// and the next start finds nothing to say.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "drills/drill_save.h"
#include "exchange/backup_archive.h"
#include "exchange/backup_restore.h"
#include "exchange/restore_form.h"
#include "model/bank_tables.h"
#include "model/practice_tables.h"
#include "platform/file_save.h"
#include "repeated_starts.h"
#include "titled_saves.h"
#include "window_clicks.h"

#include <QDirIterator>
#include <QPushButton>

using namespace pf;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// New drills of these titles saved into the current bank.
void SaveDrillsTitled(const QStringList& titles) {
    for (const QString& title : titles) {
        test::FillDrillTitled(title);
        QVERIFY(SaveDrill(31));
    }
}

// The files under Recovered, by their path there.
QStringList Recovered(const QString& home) {
    QStringList files;
    QDirIterator it(home + "/Recovered", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(home.size() + 1);
    files.sort();
    return files;
}

QString KeptName(const QString& stem) { return stem + "-" + QDate::currentDate().toString("yyyy-MM-dd") + ".damaged"; }

QStringList DrillTitles() {
    QStringList titles;
    for (int row = 1; row <= gDrillCount; ++row) titles << gDrillIndex[row][kIndexTitle];
    return titles;
}

QStringList PracticeTitles() {
    QStringList titles;
    for (int k = 1; k <= gPracticeCount; ++k) titles << PractListAt(k)[1];
    return titles;
}

QStringList PracticeFiles() {
    QStringList files;
    for (int k = 1; k <= gPracticeCount; ++k) files << PractListAt(k)[2];
    return files;
}

// The index of two practices, Lundi on PInf1.tth and Mardi on PInf2.tth, with
// line `line` (0-based; -1 appends, -2 cuts the file before it) made `text`.
QByteArray ChangedIndex(const QString& index, int line, const QString& text) {
    QList<QByteArray> lines = Bytes(index).split('\n');
    lines.removeLast();
    if (lines.size() != 16 || lines[12] != "PInf2.tth\r") return QByteArray();
    if (line == -2) lines = lines.mid(0, text.toInt());
    else if (line < 0) lines << text.toUtf8() + "\r";
    else lines[line] = text.toUtf8() + "\r";
    return lines.join('\n') + '\n';
}

const char* const kIndexDamaged = "L'index des séances (practFil.tth) est abîmé : ";

// Restores the backup `file` of the export folder from the restore list, as a user picks it.
void RestoreFromTheList(const QString& file) {
    ScriptWindow([file](QDialog& d) {
        RestoreForm& r = static_cast<RestoreForm&>(d);
        const QStringList rows = test::Rows(r.ImportList);
        int row = 0;
        while (row < rows.size() && !rows[row].startsWith(QFileInfo(file).completeBaseName() + " ")) ++row;
        QVERIFY2(row < rows.size(), qPrintable(rows.join(" | ")));
        test::ClickRow(r.ImportList, row);
        test::ClickAt(r.Restore);
    });
    RestoreBackup();
}

}  // namespace

class TestDamagedLibraryAtStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetPracticeWaits(false); }
    void init() { ForgetReportedBanks(); }  // each start of a program reports a bank once
    void cleanup() { SetSaveFault(nullptr); }
    void bankCatalogueCutShort_data();
    void bankCatalogueCutShort();
    void cutShortCatalogueWithoutRoomStaysAsItIs();
    void damagedPracticeIndex_data();
    void damagedPracticeIndex();
    void damagedIndexWithoutRoomIsReplacedAtTheNextSave();
    void indexOfANewerVersionIsNeverWritten();
    void workSavedSinceTheBackupIsToldByTheRestore();
};

// Three drills in the first bank: a catalogue of 4 records of 420 bytes.
void TestDamagedLibraryAtStart::bankCatalogueCutShort_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("emptied") << 0;
    QTest::newRow("the header alone") << 420;
    QTest::newRow("the header and two drills") << 1260;
    QTest::newRow("half a record short") << 1470;
    QTest::newRow("a byte short") << 1679;
}

void TestDamagedLibraryAtStart::bankCatalogueCutShort() {
    QFETCH(int, length);
    RepeatedStarts starts;
    starts.Again();  // a new library: one empty bank
    SaveDrillsTitled({"Triangle", "Losange", "Huit"});
    const QString bank = starts.Home() + "/DrillDB/PFDB1Fld";
    QByteArray catalogue = Bytes(bank + "/PFDBInfo.tth");
    QCOMPARE(catalogue.size(), 4 * 420);
    catalogue.truncate(length);
    PutBytes(bank + "/PFDBInfo.tth", catalogue);

    starts.Again();
    const QString kept = KeptName("PFDBInfo");
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8(
                             "Le catalogue de la banque d'exercices « Mes exercices » est abîmé : il est plus court que "
                             "ses fiches (l'en-tête et 3 exercice(s)).\r\nIl est gardé dans son dossier sous le nom "
                             "PFDB1Fld/%1. Ses exercices sont listés de nouveau d'après ses fiches entières et les "
                             "fichiers d'exercices de son dossier : 3 exercice(s).")
                             .arg(kept)});
    // Every drill listed, the intact ones first, none lost, none set aside.
    QCOMPARE(DrillTitles(), (QStringList{"Triangle", "Losange", "Huit"}));
    QCOMPARE(Recovered(starts.Home()), QStringList{});
    QCOMPARE(Bytes(bank + "/" + kept), catalogue);
    QCOMPARE(Bytes(bank + "/PFDBInfo.tth").size(), 4 * 420);
    // The bank takes saves again, and the next start reads it without a word.
    test::FillDrillTitled("Carré");
    QVERIFY(SaveDrill(31));
    starts.Again();
    QCOMPARE(MessagesShown(), QStringList{});
    QCOMPARE(DrillTitles(), (QStringList{"Triangle", "Losange", "Huit", "Carré"}));
    for (const char* file : {"PFDR1.tth", "PFDR2.tth", "PFDR3.tth", "PFDR4.tth"}) QVERIFY(QFile::exists(bank + "/" + file));
}

// No room for the new catalogue: the bank stays as it was, refused by its
// reader and taking no save, and the cut catalogue is neither moved nor written.
void TestDamagedLibraryAtStart::cutShortCatalogueWithoutRoomStaysAsItIs() {
    RepeatedStarts starts;
    starts.Again();
    SaveDrillsTitled({"Triangle", "Losange"});
    const QString bank = starts.Home() + "/DrillDB/PFDB1Fld";
    const QByteArray catalogue = Bytes(bank + "/PFDBInfo.tth").left(840);
    PutBytes(bank + "/PFDBInfo.tth", catalogue);
    SetSaveFault([](const QString& target) {
        return target.endsWith("/PFDBInfo.tth") ? SaveFailure::NoSpace : SaveFailure::None;
    });
    starts.Again();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].contains("ne peut être utilisé : il est plus court que ses fiches"),
             qPrintable(MessagesShown()[0]));
    QCOMPARE(Bytes(bank + "/PFDBInfo.tth"), catalogue);
    QCOMPARE(QDir(bank).entryList({"*.damaged"}), QStringList{});
    QCOMPARE(int(gDrillCount), 0);
    QCOMPARE(Recovered(starts.Home()), QStringList{});
    // Room again: the next start lists both.
    SetSaveFault(nullptr);
    ForgetReportedBanks();
    starts.Again();
    QCOMPARE(DrillTitles(), (QStringList{"Triangle", "Losange"}));
}

// Two practices, PInf1.tth and PInf2.tth, and their index changed line by line.
void TestDamagedLibraryAtStart::damagedPracticeIndex_data() {
    QTest::addColumn<int>("line");  // 0-based; -1 appends, -2 keeps the first `text` lines
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("kept");  // entries of the index kept; the others found again from their files
    QTest::newRow("the count is no number") << 4 << "x" << "le nombre de séances n'est pas un nombre valable" << 0;
    QTest::newRow("the count asks for more practices") << 4 << "3" << "le fichier s'arrête à la ligne 16" << 2;
    QTest::newRow("the count asks for fewer practices")
        << 4 << "1" << "le fichier continue après sa dernière séance (ligne 12)" << 1;
    QTest::newRow("the counter is no number")
        << 5 << "un" << "le compteur des fichiers de séance n'est pas un nombre valable" << 2;
    QTest::newRow("the second line is not empty") << 1 << "x" << "sa deuxième ligne n'est pas vide" << 2;
    QTest::newRow("a practice names another file")
        << 12 << "notes.txt" << "la séance 2 nomme un fichier qui n'est pas un fichier de séance" << 1;
    QTest::newRow("two practices name one file") << 12 << "PInf1.tth" << "deux séances nomment le fichier PInf1.tth" << 1;
    QTest::newRow("a line after the last practice")
        << -1 << "Mercredi" << "le fichier continue après sa dernière séance (ligne 17)" << 2;
    QTest::newRow("cut within a practice") << -2 << "13" << "le fichier s'arrête à la ligne 13" << 1;
    // The file of Mardi is there, but the index names another that is not.
    QTest::newRow("a practice names a file that is gone")
        << 12 << "PInf3.tth"
        << "la séance « Mardi » nomme le fichier « PInf3.tth », qui n'est pas dans le dossier de Puckforge" << 1;
}

void TestDamagedLibraryAtStart::damagedPracticeIndex() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(int, kept);
    RepeatedStarts starts;
    starts.Again();
    QVERIFY(test::SavePracticeTitled("Lundi"));
    QVERIFY(test::SavePracticeTitled("Mardi"));
    const QString index = starts.Home() + "/practFil.tth";
    const QByteArray damaged = ChangedIndex(index, line, text);
    QVERIFY(!damaged.isEmpty());
    PutBytes(index, damaged);

    starts.Again();
    const QString found = 2 - kept > 0 ? QString(" et %1 fichier(s) de séance qu'il ne nommait pas sont listés de nouveau").arg(2 - kept)
                                       : QString();
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8(kIndexDamaged) + problem + ".\r" +
                                          QString("%1 séance(s) qu'il nomme restent listées").arg(kept) + found +
                                          ". Un nouvel index les liste ; l'ancien est gardé sous le nom " +
                                          KeptName("practFil") + "."});
    QCOMPARE(DialogsShown()[0].title, QString::fromUtf8("Séances d'entraînement"));
    // Both practices listed on their own files, none set aside, none lost.
    QCOMPARE(PracticeTitles(), (QStringList{"Lundi", "Mardi"}));
    QCOMPARE(PracticeFiles(), (QStringList{"PInf1.tth", "PInf2.tth"}));
    QCOMPARE(Recovered(starts.Home()), QStringList{});
    QCOMPARE(Bytes(starts.Home() + "/" + KeptName("practFil")), damaged);
    // A save goes into the sound index, and the next start lists all three.
    ClearDialogsShown();
    QVERIFY(test::SavePracticeTitled("Mercredi"));
    QCOMPARE(MessagesShown(), QStringList{});
    starts.Again();
    QCOMPARE(MessagesShown(), QStringList{});
    QCOMPARE(PracticeTitles(), (QStringList{"Lundi", "Mardi", "Mercredi"}));
    QCOMPARE(QDir(starts.Home()).entryList({"PInf*.tth"}), (QStringList{"PInf1.tth", "PInf2.tth", "PInf3.tth"}));
    for (int k = 1; k <= 3; ++k) {
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(int16_t(k), conversion, QString()));
        QCOMPARE(gHeaderBoxStrs[1][2], PractListAt(k)[1]);
    }
}

// No room for the new index at the start: the damaged one stays where it is,
// the practices are listed all the same, and the next save keeps it aside and
// writes the sound index.
void TestDamagedLibraryAtStart::damagedIndexWithoutRoomIsReplacedAtTheNextSave() {
    RepeatedStarts starts;
    starts.Again();
    QVERIFY(test::SavePracticeTitled("Lundi"));
    QVERIFY(test::SavePracticeTitled("Mardi"));
    const QString index = starts.Home() + "/practFil.tth";
    const QByteArray damaged = ChangedIndex(index, 4, "1");
    PutBytes(index, damaged);
    SetSaveFault([](const QString& target) {
        return target.endsWith("/practFil.tth") ? SaveFailure::NoSpace : SaveFailure::None;
    });
    starts.Again();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].endsWith(QString::fromUtf8(
                 "Le nouvel index n'a pu être écrit (61 Disk full: ") + index +
                 QString::fromUtf8(") : il le sera au prochain enregistrement d'une séance, et l'ancien gardé à côté.")),
             qPrintable(MessagesShown()[0]));
    QCOMPARE(Bytes(index), damaged);
    QCOMPARE(QDir(starts.Home()).entryList({"*.damaged"}), QStringList{});
    QCOMPARE(PracticeTitles(), (QStringList{"Lundi", "Mardi"}));
    QCOMPARE(Recovered(starts.Home()), QStringList{});

    SetSaveFault(nullptr);
    ClearDialogsShown();
    QVERIFY(test::SavePracticeTitled("Mercredi"));
    QCOMPARE(MessagesShown(), QStringList{});
    QCOMPARE(Bytes(starts.Home() + "/" + KeptName("practFil")), damaged);
    starts.Again();
    QCOMPARE(MessagesShown(), QStringList{});
    QCOMPARE(PracticeTitles(), (QStringList{"Lundi", "Mardi", "Mercredi"}));
}

// An index of a newer version is read as nothing and never written over: a
// save is refused, the index left as it is.
void TestDamagedLibraryAtStart::indexOfANewerVersionIsNeverWritten() {
    RepeatedStarts starts;
    starts.Again();
    QVERIFY(test::SavePracticeTitled("Lundi"));
    const QString index = starts.Home() + "/practFil.tth";
    QByteArray newer = Bytes(index);
    newer.replace(0, 4, "9.01");
    PutBytes(index, newer);
    ScriptAnswer(vbOK);  // go on without the practices
    starts.Again();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].startsWith(
                 QString::fromUtf8("Une erreur s'est produite pendant le chargement de la banque de séances.")),
             qPrintable(MessagesShown()[0]));
    QCOMPARE(int(gPracticeCount), 0);
    ClearDialogsShown();
    QVERIFY(!test::SavePracticeTitled("Mardi"));
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8("L'index des séances (practFil.tth) ne peut être utilisé : la séance n'est pas "
                                           "enregistrée, pour que les séances qu'il nomme restent les siennes.")});
    QCOMPARE(Bytes(index), newer);
    QCOMPARE(QDir(starts.Home()).entryList({"PInf*.tth", "*.damaged"}), QStringList{"PInf1.tth"});
}

// Drills and a practice saved after the backup was made: the restore takes
// them out of the lists and says where their files went, in its own words;
// the next start finds the library whole and says nothing.
void TestDamagedLibraryAtStart::workSavedSinceTheBackupIsToldByTheRestore() {
    RepeatedStarts starts;
    starts.Again();
    SaveDrillsTitled({"Triangle", "Losange"});
    QVERIFY(test::SavePracticeTitled("Lundi"));
    const QString backup = gPaths.DocumentsDir + "/Puckforge Export/club.pfa";
    QVERIFY(QDir().mkpath(QFileInfo(backup).absolutePath()));
    QCOMPARE(WriteBackupFile(backup, BackupChoice::DrillsAndPractices), QString());
    SaveDrillsTitled({"Huit", "Carré"});
    QVERIFY(test::SavePracticeTitled("Mardi"));
    QCOMPARE(DrillTitles().size(), 4);

    ClearDialogsShown();
    gSlotModified[31] = 0;
    RestoreFromTheList(backup);
    const QString recovered = QDir::toNativeSeparators(starts.Home() + "/Recovered");
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8("2 fichier(s) d'exercices et 1 fichier(s) de séances enregistrés depuis que "
                                           "cette archive a été faite n'y sont pas : ils ont été placés dans le dossier ") +
                         recovered + ", d'où ils peuvent être importés de nouveau."});
    QCOMPARE(DialogsShown().last().title, QString("Archivage"));
    QCOMPARE(DrillTitles(), (QStringList{"Triangle", "Losange"}));
    QCOMPARE(PracticeTitles(), QStringList{"Lundi"});
    QCOMPARE(Recovered(starts.Home()),
             (QStringList{"Recovered/PFDB1Fld/PFDR3.tth", "Recovered/PFDB1Fld/PFDR4.tth", "Recovered/PInf2.tth"}));
    starts.Again();
    QCOMPARE(MessagesShown(), QStringList{});
    QCOMPARE(DrillTitles(), (QStringList{"Triangle", "Losange"}));
    QCOMPARE(PracticeTitles(), QStringList{"Lundi"});
}

QTEST_MAIN(TestDamagedLibraryAtStart)
#include "test_damaged_library_at_start.moc"
