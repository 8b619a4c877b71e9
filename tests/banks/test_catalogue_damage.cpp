// Catalogues that are damaged but still parse: each single-line change is
// refused as damage (the copy read in its place) or reads to the same banks;
// a newer catalogue is never written; a library whose catalogue and copy are
// gone, or whose copy is older than its bank folders, is listed again from
// the folders, and no later save writes over what they hold.
#include "bank_fixture.h"
#include "banks/category_form.h"
#include "banks/bank_conversion.h"
#include "banks/library_recovery.h"
#include "core/error_report.h"
#include "model/drill_text.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "test_support.h"
#include "platform/folders.h"

#include <QDir>
#include <QtTest>
#include <optional>

using namespace pf;
using namespace pf::test;

namespace {

const QString kDamaged = QString::fromUtf8("Le catalogue des banques d'exercices (PFDBAll.tth) ne peut être utilisé : ");

// Three bank rows (the second deleted) over folders 1, 3 and 4, two categories #1, three drills.
struct SampleLibrary {
    BankLibrary lib;
    QByteArray good;
    std::vector<BankRow> banks;
    int16_t dbCount = 0, lastDBNum = 0;

    SampleLibrary() {
        QDir().mkpath(DrillDBFolder() + "/PFDB2Fld");  // left by an older bank: numbers differ from counts
        lib.Banks({"Banque 1", "Deux", "Autre"});
        lib.Save("Patinage", "Virages", "Huit");
        lib.Save("Passes", "Une touche", "Triangle");
        lib.Use(3);
        lib.Save("Patinage", QString::fromUtf8("Arrêts"), QString::fromUtf8("Arrêt en T"));
        DeleteBank(2);
        lib.ReadAgain();  // a good read leaves its copy
        good = FileBytes(AllBanksCataloguePath());
        banks.assign(gBanks.begin(), gBanks.begin() + gDBCount + 1);
        dbCount = gDBCount;
        lastDBNum = gLastDBNum;
        ClearDialogsShown();
    }
    QList<QByteArray> Lines() const {
        QList<QByteArray> lines = good.split('\n');
        lines.removeLast();  // the empty rest after the last line end
        for (QByteArray& line : lines) line.chop(1);
        return lines;
    }
    static QByteArray Join(const QList<QByteArray>& lines) {
        QByteArray bytes;
        for (const QByteArray& line : lines) bytes += line + "\r\n";
        return bytes;
    }
    // Reads the catalogue as a start does; true when it was refused as damaged.
    bool ReadWith(const QByteArray& catalogue) {
        PutFileBytes(AllBanksCataloguePath(), catalogue);
        PutFileBytes(AllBanksBackupPath(), good);
        for (const QString& aside : QDir(DrillDBFolder()).entryList({"*.damaged"})) QFile::remove(DrillDBFolder() + "/" + aside);
        ClearDialogsShown();
        CreateBankTables();
        GetDbAllInfo();
        return !MessagesShown().isEmpty() && MessagesShown()[0].startsWith(kDamaged);
    }
    bool SameBanks() const {
        return gDBCount == dbCount && gLastDBNum == lastDBNum &&
               std::equal(banks.begin(), banks.end(), gBanks.begin());
    }
    // The columns in which the bank table differs from the sample's.
    QList<int> ChangedBankColumns() const {
        QList<int> columns;
        if (gDBCount != dbCount) return {-1};
        for (int b = 1; b <= dbCount; ++b)
            for (int col = 1; col < kBankCols; ++col)
                if (gBanks[b][col] != banks[b][col]) columns << col;
        return columns;
    }
};

QList<QByteArray> Mutated(QList<QByteArray> lines, int at, const QString& kind) {
    if (kind == "emptied") lines[at] = QByteArray();
    else if (kind == "x") lines[at] = "x";
    else if (kind == "duplicated") lines.insert(at, lines[at]);
    else lines.insert(at, QByteArray());  // a blank line before it
    return lines;
}


// A library as coaches keep one: banks with drills, a deleted bank, an empty
// bank; three categories #1, one of them with an emptied category #2 inside
// its list; a drill under every category that has a name.
struct CoachLibrary {
    BankLibrary lib;
    QByteArray good;
    LibrarySnapshot tables;

    CoachLibrary() {
        lib.Banks({"Banque 1", "Retirée", "Vide", "Autre"});
        lib.Save("Patinage", "Virages", "Huit");
        lib.Save("Patinage", QString::fromUtf8("Arrêts"), QString::fromUtf8("Arrêt en T"));
        lib.Save("Passes", "Une touche", "Triangle");
        lib.Save("Tirs", "Poignet", "Cible");
        lib.Use(2);
        lib.Save("Patinage", QString::fromUtf8("Croisés"), "Cercles");
        lib.Save("Patinage", "Retours", "Retour");
        DeleteBank(2);
        lib.Use(4);
        lib.Save("Passes", "Redirections", "Bande");
        lib.Save("Patinage", "Glissades", "Glisse");
        lib.Save("Patinage", QString::fromUtf8("Croisés"), "Virage serré");
        // "Retours" lost its only drill with its bank: the category editor empties it.
        QCOMPARE(gCategories[1][4], QString("Retours"));
        gCategories[1][4].clear();
        WriteDbAllInfo();
        lib.ReadAgain();  // a good read leaves its copy
        good = FileBytes(AllBanksCataloguePath());
        tables = SnapshotLibrary();
        ClearDialogsShown();
    }
    QList<QByteArray> Lines() const {
        QList<QByteArray> lines = good.split('\n');
        lines.removeLast();
        for (QByteArray& line : lines) line.chop(1);
        return lines;
    }
};

// What each line of a catalogue holds, from the tables it was written from.
enum class LineRole { Version, Date, Time, Counter, BankCount, CategoryCount, Category1, Category2, EndMark, BankName, BankField };

QList<LineRole> RolesOf(const LibrarySnapshot& t) {
    QList<LineRole> roles = {LineRole::Version, LineRole::Date, LineRole::Time, LineRole::Counter,
                             LineRole::BankCount, LineRole::CategoryCount};
    for (int i = 1; i <= t.cat1Count; ++i) {
        roles << LineRole::Category1;
        for (int j = 1; t.categories[size_t(i)][size_t(j)] != kCategoryEnd; ++j) roles << LineRole::Category2;
        roles << LineRole::EndMark;
    }
    for (int b = 1; b <= t.dbCount; ++b)
        for (int col = 1; col < kBankCols; ++col)
            roles << (col == kBankName && !t.banks[size_t(b)][kBankName].isEmpty() ? LineRole::BankName
                                                                                  : LineRole::BankField);
    return roles;
}

bool IsName(LineRole role) {
    return role == LineRole::Category1 || role == LineRole::Category2 || role == LineRole::BankName;
}
bool IsUnread(LineRole role) { return role == LineRole::Date || role == LineRole::Time; }

}  // namespace

class TestCatalogueDamage : public QObject {
    Q_OBJECT
private slots:
    void init() { errors_.emplace(); }
    void cleanup() { errors_.reset(); }
    void changedLineIsDamageOrTheSame_data();
    void changedLineIsDamageOrTheSame();
    void noSingleLineChangeMovesABank();
    void everyChangeOfStructureIsRefused();
    void drillCountThatIsNoNumber();
    void damagedTwiceTheSameDayKeepsBoth();
    void newerCatalogueIsNeverWritten();
    void bothMissingListsTheBankFoldersAgain();
    void copyListsWhatTheFoldersHoldSince();
    void nameChecksTakeTheWholeName_data();
    void nameChecksTakeTheWholeName();
    void emptiedLastCategoryLeavesNoBlankLine();
    void olderLibraryWithABlankLineIsReadAsItIs();

private:
    std::optional<ErrorReportCatcher> errors_;
};

void TestCatalogueDamage::changedLineIsDamageOrTheSame_data() {
    QTest::addColumn<int>("line");      // from 1
    QTest::addColumn<QString>("kind");  // emptied, x, duplicated, blank before, or the text it takes
    QTest::addColumn<bool>("damaged");
    QTest::newRow("version set to x") << 1 << "x" << true;
    QTest::newRow("date set to x") << 2 << "x" << false;
    QTest::newRow("time emptied") << 3 << "emptied" << false;
    QTest::newRow("time duplicated") << 3 << "duplicated" << true;
    QTest::newRow("folder counter emptied") << 4 << "emptied" << true;
    QTest::newRow("bank count set to x") << 5 << "x" << true;
    QTest::newRow("blank line before the category count") << 6 << "blank before" << true;
    QTest::newRow("category #2 duplicated") << 8 << "duplicated" << true;
    QTest::newRow("blank line before a category #2 list's end mark") << 10 << "blank before" << true;
    QTest::newRow("blank line before the last list's end mark") << 13 << "blank before" << true;
    QTest::newRow("end mark emptied") << 10 << "emptied" << true;
    QTest::newRow("end mark duplicated") << 10 << "duplicated" << true;
    QTest::newRow("category #1 with categories #2 emptied") << 11 << "emptied" << true;
    QTest::newRow("blank line before a category #1") << 11 << "blank before" << true;
    QTest::newRow("bank folder emptied") << 14 << "emptied" << true;
    QTest::newRow("bank name emptied") << 15 << "emptied" << true;
    QTest::newRow("bank name duplicated") << 15 << "duplicated" << true;
    QTest::newRow("drill count set to abc") << 17 << "abc" << true;
    QTest::newRow("drill count emptied") << 17 << "emptied" << true;
    QTest::newRow("collection number set to x") << 18 << "x" << true;
    QTest::newRow("a deleted bank's line set to x") << 24 << "x" << true;
    QTest::newRow("blank line among the banks") << 26 << "blank before" << true;
    QTest::newRow("two banks name one folder") << 30 << "PFDB1Fld" << true;
    QTest::newRow("last line duplicated") << 37 << "duplicated" << true;
    QTest::newRow("blank line after the last bank") << 38 << "blank before" << true;
}

void TestCatalogueDamage::changedLineIsDamageOrTheSame() {
    QFETCH(int, line);
    QFETCH(QString, kind);
    QFETCH(bool, damaged);
    SampleLibrary s;
    QList<QByteArray> lines = s.Lines();
    QCOMPARE(lines.size(), 37);
    QCOMPARE(lines[29], QByteArray("PFDB4Fld"));
    const bool known = kind == "emptied" || kind == "x" || kind == "duplicated" || kind == "blank before";
    if (line == lines.size() + 1) lines << QByteArray();  // a blank line after the last one
    else if (!known) lines[line - 1] = kind.toUtf8();
    else lines = Mutated(lines, line - 1, kind);
    const QByteArray changed = SampleLibrary::Join(lines);
    QCOMPARE(s.ReadWith(changed), damaged);
    // Either way the banks are the sample's: read from the copy or from the file.
    QVERIFY(s.SameBanks());
    GetDBDrillInfo(1, 0);
    QCOMPARE(gDrillIndex[2][kIndexTitle], QString("Triangle"));
    if (damaged) {
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY2(MessagesShown()[0].contains("Sa dernière copie (DBAutoBack.tth) a été lue à sa place."),
                 qPrintable(MessagesShown()[0]));
        QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll-2026-03-14.damaged"), changed);
        QCOMPARE(FileBytes(AllBanksCataloguePath()), s.good);
        QCOMPARE(FileBytes(AllBanksBackupPath()), s.good);  // never a copy of the damaged one
    } else {
        QVERIFY(MessagesShown().isEmpty());
        QCOMPARE(FileBytes(AllBanksBackupPath()), changed);  // a good catalogue that differs from its copy
    }
    QVERIFY(errors_->reports.isEmpty());
}

// Every line emptied, set to "x", duplicated or preceded by a blank line: no
// change reads as banks dropped, renamed or counted again, except a bank name
// or a field the program never reads set to another text, which is what a
// rename does.
void TestCatalogueDamage::noSingleLineChangeMovesABank() {
    SampleLibrary s;
    const QList<QByteArray> lines = s.Lines();
    int refused = 0, same = 0;
    for (const QString kind : {"emptied", "x", "duplicated", "blank before"}) {
        for (int at = 0; at < lines.size(); ++at) {
            const QString where = QString("line %1 %2").arg(at + 1).arg(kind);
            if (s.ReadWith(SampleLibrary::Join(Mutated(lines, at, kind)))) {
                ++refused;
                QVERIFY2(s.SameBanks(), qPrintable(where));
                continue;
            }
            const QList<int> changed = s.ChangedBankColumns();
            const bool edit = changed.isEmpty() ||
                              (changed.size() == 1 && (changed[0] == kBankName || changed[0] >= 6) &&
                               (kind == "x" || kind == "emptied"));
            QVERIFY2(edit, qPrintable(where));
            if (changed.isEmpty()) ++same;
        }
    }
    QVERIFY(refused > 100);
    QVERIFY(same > 10);
    QVERIFY(errors_->reports.isEmpty());
}

// Every line of a library's catalogue duplicated, deleted, swapped with the
// next, blanked or set to "x": a change of its structure (a count, a category
// line moved, a field the program leaves empty, a blank line before an end
// mark) is refused, the copy read in its place and the copy left as it was,
// whatever drills the banks hold. What reads as an edit is taken: a name set
// to another (a rename; two names swapped are two renames), a line nothing
// reads, and a category #1 line written twice over a list without an emptied
// place: the table may hold a first category #2 named as its category #1, and
// every drill of the list is still filed under a name.
void TestCatalogueDamage::everyChangeOfStructureIsRefused() {
    CoachLibrary s;
    const QList<QByteArray> lines = s.Lines();
    const QList<LineRole> roles = RolesOf(s.tables);
    QCOMPARE(roles.size(), lines.size());
    QStringList wrong;
    int refused = 0, edits = 0;
    for (const QString kind : {"duplicated", "deleted", "swapped", "blanked", "x"}) {
        for (int at = 0; at < lines.size(); ++at) {
            QList<QByteArray> changed = lines;
            if (kind == "duplicated") changed.insert(at, lines[at]);
            else if (kind == "deleted") changed.removeAt(at);
            else if (kind == "swapped" && at + 1 < lines.size()) changed.swapItemsAt(at, at + 1);
            else if (kind == "blanked") changed[at].clear();
            else if (kind == "x") changed[at] = "x";
            if (changed == lines) continue;  // the same file
            const LineRole role = roles[at];
            // A category's name, not an emptied place.
            const auto categoryName = [&](int line) {
                return line < roles.size() && (roles[line] == LineRole::Category1 || roles[line] == LineRole::Category2) &&
                       !lines[line].isEmpty();
            };
            // The categories #2 of the list whose category #1 stands at the line: all names.
            const auto noEmptiedPlace = [&](int line) {
                for (int next = line + 1; next < roles.size() && roles[next] == LineRole::Category2; ++next)
                    if (lines[next].isEmpty()) return false;
                return true;
            };
            const bool edit = (kind == "duplicated" && role == LineRole::Category1 && categoryName(at) &&
                               noEmptiedPlace(at)) ||
                              (kind == "x" && (IsName(role) || IsUnread(role))) ||
                              (kind == "blanked" && IsUnread(role)) ||
                              (kind == "swapped" && ((IsUnread(role) && IsUnread(roles[at + 1])) ||
                                                     (categoryName(at) && categoryName(at + 1))));
            const QByteArray catalogue = SampleLibrary::Join(changed);
            PutFileBytes(AllBanksCataloguePath(), catalogue);
            PutFileBytes(AllBanksBackupPath(), s.good);
            for (const QString& aside : QDir(DrillDBFolder()).entryList({"*.damaged"}))
                QFile::remove(DrillDBFolder() + "/" + aside);
            ClearDialogsShown();
            CreateBankTables();
            GetDbAllInfo();
            const QString where = QString("line %1 %2 (%3)").arg(at + 1).arg(kind, QString::fromUtf8(lines[at]));
            const bool wasRefused = MessagesShown().size() == 1 && MessagesShown()[0].startsWith(kDamaged) &&
                                    MessagesShown()[0].contains("Sa dernière copie (DBAutoBack.tth) a été lue à sa place.");
            if (!edit) {
                ++refused;
                if (!wasRefused) wrong << where + ": taken as good";
                else if (!(SnapshotLibrary() == s.tables)) wrong << where + ": the copy's tables are not the ones read";
                else if (FileBytes(AllBanksBackupPath()) != s.good) wrong << where + ": the copy changed";
                else if (FileBytes(DrillDBFolder() + "/PFDBAll-2026-03-14.damaged") != catalogue)
                    wrong << where + ": the damaged catalogue is not kept";
                continue;
            }
            ++edits;
            if (!MessagesShown().isEmpty()) wrong << where + ": refused: " + MessagesShown()[0];
            else if (FileBytes(AllBanksBackupPath()) != catalogue) wrong << where + ": its copy is not taken";
            else if (gDBCount != s.tables.dbCount || gLastDBNum != s.tables.lastDBNum) wrong << where + ": banks counted again";
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    QVERIFY(refused > 150);
    QVERIFY(edits > 20);
    QVERIFY(errors_->reports.isEmpty());
}

// A drill count that is no number is damage, not 0: the next new drill does
// not take the rows of the drills the bank holds.
void TestCatalogueDamage::drillCountThatIsNoNumber() {
    SampleLibrary s;
    QByteArray changed = s.good;
    changed.replace("Banque 1\r\n\r\n 2\r\n", "Banque 1\r\n\r\nabc\r\n");
    QVERIFY(s.ReadWith(changed));
    gCurrentBank = gMainBank = 1;
    GetDBDrillInfo(1, 0);
    QCOMPARE(int(gDrillCount), 2);
    s.lib.Save("Passes", "Une touche", "Losange");
    s.lib.ReadAgain();
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Huit"));
    QCOMPARE(gDrillIndex[2][kIndexTitle], QString("Triangle"));
    QCOMPARE(gDrillIndex[3][kIndexTitle], QString("Losange"));
    QCOMPARE(gDrillIndex[3][kIndexFileName], QString("PFDR3.tth"));
}

void TestCatalogueDamage::damagedTwiceTheSameDayKeepsBoth() {
    SampleLibrary s;
    QByteArray first = s.good, second = s.good;
    first.replace("Autre", "");
    second.replace("PFDB4Fld", "PFDB1Fld");
    PutFileBytes(AllBanksCataloguePath(), first);
    CreateBankTables();
    GetDbAllInfo();
    PutFileBytes(AllBanksCataloguePath(), second);
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(MessagesShown().size(), 2);
    QVERIFY(MessagesShown()[1].contains("PFDBAll-2026-03-14-2.damaged"));
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll-2026-03-14.damaged"), first);
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll-2026-03-14-2.damaged"), second);
    QVERIFY(s.SameBanks());
}

// Refused while this version runs: no command writes over the newer library.
void TestCatalogueDamage::newerCatalogueIsNeverWritten() {
    SampleLibrary s;
    QByteArray newer = s.good;
    newer.replace(0, 4, "5.2");
    PutFileBytes(AllBanksCataloguePath(), newer);
    const QByteArray copy = FileBytes(AllBanksBackupPath());
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].contains("il a été créé par une version plus récente de Puckforge"));
    QVERIFY(MessagesShown()[0].endsWith("le catalogue n'est pas modifié."));
    QCOMPARE(int(gDBCount), 0);
    QVERIFY(!LibraryListed());
    // A new bank, the category editor and a version-3 conversion say why they do nothing.
    QString refusal;
    QCOMPARE(int(CreateBank("Nouvelle", &refusal)), 0);
    QCOMPARE(refusal, QString::fromUtf8("Le catalogue des banques d'exercices (PFDBAll.tth) a été créé par une version "
                                        "plus récente de Puckforge : il n'est pas modifié."));
    ClearDialogsShown();
    EditCategories();
    QCOMPARE(MessagesShown(), QStringList{refusal});
    ClearDialogsShown();
    QVERIFY(!ConvertDBtoV4(OldBankSource::Store, true, false));
    QCOMPARE(MessagesShown(), QStringList{refusal});
    // Whatever else would write it raises the error that says so.
    QVERIFY(!GuardedStep([] { WriteDbAllInfo(); }));
    QCOMPARE(errors_->reports.size(), 1);
    QVERIFY(errors_->reports[0].description.contains("plus récente"));
    QCOMPARE(FileBytes(AllBanksCataloguePath()), newer);
    QCOMPARE(FileBytes(AllBanksBackupPath()), copy);
    QVERIFY(!QFileInfo::exists(DrillDBFolder() + "/PFDB5Fld"));
    // This version's own catalogue, put back, is read and written again.
    PutFileBytes(AllBanksCataloguePath(), s.good);
    CreateBankTables();
    GetDbAllInfo();
    QVERIFY(LibraryWritable());
    QVERIFY(CreateBank("Nouvelle") != 0);
}

// Both catalogue files gone: the banks are listed again from their folders,
// each with its drills, under its folder's name and with provisional category
// names; the drills open, and the next save writes over none of them.
void TestCatalogueDamage::bothMissingListsTheBankFoldersAgain() {
    SampleLibrary s;
    QFile::remove(AllBanksCataloguePath());
    QFile::remove(AllBanksBackupPath());
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].startsWith(QString::fromUtf8(
                 "Le catalogue des banques d'exercices (PFDBAll.tth) et sa copie (DBAutoBack.tth) sont introuvables.")),
             qPrintable(MessagesShown()[0]));
    QVERIFY(MessagesShown()[0].contains("2 banque(s) trouvée(s) dans DrillDB"));
    QVERIFY(LibraryListed());
    QCOMPARE(int(gDBCount), 2);
    QCOMPARE(BankName(1), QString("PFDB1Fld"));
    QCOMPARE(BankName(2), QString("PFDB4Fld"));
    QCOMPARE(gBanks[2][kBankFolder], QString("PFDB4Fld"));
    QCOMPARE(gBanks[1][kBankDrillCount], QString(" 2"));
    QCOMPARE(int(gLastDBNum), 4);
    gCurrentBank = gMainBank = 1;
    GetDBDrillInfo(1, 0);
    QCOMPARE(gDrillIndex[2][kIndexTitle], QString("Triangle"));
    QCOMPARE(DrillCategory1Name(2), QString::fromUtf8("Catégorie 2"));
    QCOMPARE(DrillCategory2Name(2), QString::fromUtf8("Catégorie 2.1"));
    ReadDrill(2, 76, ReadProgress::Hidden, 0);
    QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Triangle"));
    // Written at once: the next start reads what this one listed.
    s.lib.ReadAgain();
    QCOMPARE(int(gDBCount), 2);
    QCOMPARE(BankName(2), QString("PFDB4Fld"));
    s.lib.Save(QString::fromUtf8("Catégorie 2"), QString::fromUtf8("Catégorie 2.1"), "Losange");
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(gDrillIndex[3][kIndexFileName], QString("PFDR3.tth"));
    QVERIFY(errors_->reports.isEmpty());
}

// The copy is older than the folders: drills saved since (their records after
// the copy's count, or only their file) and a bank made since are listed
// again, and the next new drill takes a row and a file of its own.
void TestCatalogueDamage::copyListsWhatTheFoldersHoldSince() {
    SampleLibrary s;
    s.lib.Use(1);
    const QByteArray infoWithTwo = FileBytes(s.lib.BankFile(1, "PFDBInfo.tth"));
    s.lib.Save("Passes", "Une touche", "Losange");
    s.lib.Save("Passes", "Tirs", "Carré");  // a category the copy does not know
    // The record of the last one lost, as a start after a crash could find it: only its file tells of it.
    QByteArray info = FileBytes(s.lib.BankFile(1, "PFDBInfo.tth"));
    info.replace(4 * kCatalogueRecordBytes, kCatalogueRecordBytes, infoWithTwo.mid(kCatalogueRecordBytes, kCatalogueRecordBytes));
    PutFileBytes(s.lib.BankFile(1, "PFDBInfo.tth"), info);
    const int16_t made = CreateBank("Depuis");
    QCOMPARE(made, int16_t(2));
    s.lib.Use(made);
    s.lib.Save("Gardiens", "Angles", "Poteau");
    QByteArray damaged = FileBytes(AllBanksCataloguePath());
    damaged.replace("Depuis", "");
    PutFileBytes(AllBanksCataloguePath(), damaged);
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].contains("Sa dernière copie (DBAutoBack.tth) a été lue à sa place."), qPrintable(MessagesShown()[0]));
    QVERIFY(MessagesShown()[0].contains("1 banque(s) trouvée(s) dans DrillDB"));
    QVERIFY2(MessagesShown()[0].contains("2 exercice(s) que le catalogue ne nommait pas"), qPrintable(MessagesShown()[0]));
    gCurrentBank = gMainBank = 1;
    GetDBDrillInfo(1, 0);
    QCOMPARE(int(gDrillCount), 4);
    QCOMPARE(gDrillIndex[3][kIndexTitle], QString("Losange"));
    QCOMPARE(gDrillIndex[4][kIndexTitle], QString::fromUtf8("Carré"));
    QCOMPARE(gDrillIndex[4][kIndexFileName], QString("PFDR4.tth"));
    QCOMPARE(DrillCategory1Name(4), QString("Passes"));
    QCOMPARE(DrillCategory2Name(4), QString::fromUtf8("Catégorie 2.2"));
    QCOMPARE(BankName(2), QString("PFDB5Fld"));
    QCOMPARE(gBanks[2][kBankDrillCount], QString(" 1"));
    s.lib.Save("Passes", "Une touche", "Cercle");
    QCOMPARE(int(gDrillCount), 5);
    QCOMPARE(gDrillIndex[5][kIndexFileName], QString("PFDR5.tth"));
    s.lib.ReadAgain();
    QCOMPARE(int(gDrillCount), 5);
    for (int row = 1; row <= 5; ++row) {
        ReadDrill(int16_t(row), 76, ReadProgress::Hidden, 0);
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], gDrillIndex[row][kIndexTitle]);
    }
    QVERIFY(errors_->reports.isEmpty());
}

void TestCatalogueDamage::nameChecksTakeTheWholeName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("drill");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("practice");
    QTest::newRow("drill file") << "PFDR5.tth" << true << false << false;
    QTest::newRow("line end after the number") << "PFDR5\n.tth" << false << false << false;
    QTest::newRow("line end at the end") << "PFDR5.tth\n" << false << false << false;
    QTest::newRow("bank folder") << "PFDB12Fld" << false << true << false;
    QTest::newRow("folder with a line end") << "PFDB12\nFld" << false << false << false;
    QTest::newRow("practice file") << "PInf7.tth" << false << false << true;
    QTest::newRow("practice with a line end") << "PInf7\n.tth" << false << false << false;
    QTest::newRow("settings store") << "HKEY_LOCAL_MACHINE.reg" << false << false << false;
    QTest::newRow("another practice's text") << "PrTmp.tth" << false << false << false;
    QTest::newRow("tips") << "TIPOFDAY.TXT" << false << false << false;
}

void TestCatalogueDamage::nameChecksTakeTheWholeName() {
    QFETCH(QString, name);
    QTEST(IsDrillFileName(name), "drill");
    QTEST(IsBankFolderName(name), "folder");
    QTEST(IsPracticeFileName(name), "practice");
}

// The last category #2 of a list emptied (its drill gone, the category
// editor's delete): the catalogue ends the list after the last name, so that
// a blank line before an end mark is only ever damage; the next category #2
// takes the emptied number.
void TestCatalogueDamage::emptiedLastCategoryLeavesNoBlankLine() {
    BankLibrary lib;
    lib.Banks({"Banque 1"});
    lib.Save("Patinage", "Virages", "Huit");
    lib.Save("Patinage", QString::fromUtf8("Arrêts"), QString::fromUtf8("Arrêt en T"));
    QVERIFY(DeleteBankDrill(1, 2));
    QCOMPARE(gCategories[1][2], QString::fromUtf8("Arrêts"));
    gCategories[1][2].clear();
    WriteDbAllInfo();
    const QList<QByteArray> lines = FileBytes(AllBanksCataloguePath()).split('\n');
    QCOMPARE(lines.mid(6, 3), (QList<QByteArray>{"Patinage\r", "Virages\r", "99999\r"}));
    lib.ReadAgain();
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    QCOMPARE(FileBytes(AllBanksBackupPath()), FileBytes(AllBanksCataloguePath()));
    lib.Save("Patinage", QString::fromUtf8("Croisés"), "Cercles");
    QCOMPARE(gCategories[1][2], QString::fromUtf8("Croisés"));
    QCOMPARE(gDrillIndex[2][kIndexCategory2].trimmed(), QString("2"));
    QVERIFY(errors_->reports.isEmpty());
}

// A library an earlier version left, whose catalogue and copy both carry an
// emptied last category #2 as a blank line: nothing better is there, so it is
// read as it stands, the copy is not written over, and the next write of the
// catalogue leaves the blank line out.
void TestCatalogueDamage::olderLibraryWithABlankLineIsReadAsItIs() {
    SampleLibrary s;
    QList<QByteArray> lines = s.Lines();
    QCOMPARE(lines[9], QByteArray("99999"));
    lines.insert(9, QByteArray());
    const QByteArray older = SampleLibrary::Join(lines);
    PutFileBytes(AllBanksCataloguePath(), older);
    PutFileBytes(AllBanksBackupPath(), older);
    CreateBankTables();
    GetDbAllInfo();
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    QVERIFY(s.SameBanks());
    QCOMPARE(gCategories[1][2], QString::fromUtf8("Arrêts"));
    QVERIFY(gCategories[1][3].isEmpty());
    QCOMPARE(FileBytes(AllBanksCataloguePath()), older);
    QCOMPARE(FileBytes(AllBanksBackupPath()), older);
    QVERIFY(QDir(DrillDBFolder()).entryList({"*.damaged"}).isEmpty());
    QVERIFY(RenameBank(1, "Banque A"));
    CreateBankTables();
    GetDbAllInfo();
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    QCOMPARE(BankName(1), QString("Banque A"));
    QVERIFY(!FileBytes(AllBanksCataloguePath()).contains("\r\n\r\n99999"));
    QCOMPARE(FileBytes(AllBanksBackupPath()), FileBytes(AllBanksCataloguePath()));
    QVERIFY(errors_->reports.isEmpty());
}

QTEST_MAIN(TestCatalogueDamage)
#include "test_catalogue_damage.moc"
