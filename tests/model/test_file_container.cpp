// Containers: header items, the password, drill files and their refusals.
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "model/container_password.h"
#include "model/drill_file.h"
#include "model/drill_fixture.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/file_rights.h"
#include "platform/zip_archive.h"
#include "zip_forms.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

using namespace pf;
using namespace pf::test;

namespace {

// Compared as a whole with the one message shown, so the wording, the accents and the carriage
// return (character 13) between the two sentences must all match exactly.
const QString kTooNewFrench =
    QString("Cet exercice a été créé par une version plus récente du logiciel. Il est impossible pour la "
            "version utilisée présentement d'afficher cet exercice.") +
    QChar(13) +
    "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure d'afficher cet "
    "exercice.";
const QString kTooNewEnglish =
    QString("This Puckforge drill has been created by a more recent version of the program. It is not "
            "possible for this version of the program to display this file.") +
    QChar(13) + "You must get a more recent version of the program if you want to be able to display this drill.";
// Checked with startsWith only, so the text that follows this sentence may vary with the kind of
// damage.
const QString kReadingErrorStart = "An error has occurred while reading the Drill.";

// A container made member by member: (stored file name, content).
void Pack(const QString& target, const QString& header, const QList<QPair<QString, QByteArray>>& members) {
    // The scratch folder lives until the function returns, so the member files are still on disk
    // when WriteZip runs.
    QTemporaryDir scratch;
    ZipArchive zip;
    zip.NewZip(target);
    // The header goes in as the entry "data" ahead of the members. With an empty member list the
    // archive therefore still holds its header, which is what the "no drill text" case relies on.
    zip.AppendString("data", header);
    for (const auto& [name, data] : members) {
        const QString path = scratch.path() + "/" + name;
        WriteBytes(path, data);
        zip.AppendFiles(path);
    }
    // The archive takes the program's own password from GZP, so that a refusal in a test comes
    // from the content and not from the password.
    QString password;
    GZP(password);
    zip.SetEncryption(1);
    zip.SetEncryptKeyLength(128);
    zip.SetPassword(password);
    zip.WriteZip();
}

// Gives the names in the order the archive holds them, so comparing with a list checks the order
// as well as the set. The password is set before the archive is opened.
QStringList EntryNames(const QString& path) {
    ZipArchive zip;
    QString password;
    GZP(password);
    zip.SetPassword(password);
    zip.OpenZip(path);
    QStringList names;
    for (int i = 0; i < zip.NumEntries(); ++i) names << zip.GetEntryByIndex(i).name;
    return names;
}

// Row 0 and export number 1 are the same values that ReadExport and the WriteDrill calls pass, so
// a file packed here by hand is the one the reader finds.
QString ExportFile() { return DrillFilePath(0, 1); }

// Reads the export file into the slots starting at first: a drill of two sequences read at 76
// fills 76 and 77.
void ReadExport(int first) {
    int16_t row = 0, f = int16_t(first), exportNo = 1;
    ReadDrill(row, f, ReadProgress::Hidden, exportNo);
}

// The drill text of a one-sequence drill titled "New drill".
QByteArray NewDrillText() {
    // Uses slot 40 as scratch space and overwrites what it held. The title is set after FillDrill,
    // which puts in its own, such as "Triangle 1"; the two titles tell the tests which drill was
    // read.
    FillDrill(40, 1);
    gFieldStrs[40][kRowTitle][kFieldText] = "New drill";
    return ComposeDrillText(40, false, false).toUtf8();
}

// The sizes used, 6 and 8 pixels, differ from the 1 by 1 placeholder, so size or colour alone
// shows which picture a slot holds.
QImage Filled(QColor color, int size = 6) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

}  // namespace

// Builds drill files in a temporary workspace, reads them back and compares the result with the
// drill globals, the slots' working files, the messages shown and the errors caught. Files come
// from Pack when a test needs an exact header or a damaged archive, and from WriteDrill or
// Zip_CreateDrillFile when the writer itself is tested. ReadExport goes through the whole reader,
// while Zip_UnzipOneDrill stops at the working files. Since the drill data is global, each test
// fills the slots it depends on, after init has set up a new workspace.
class TestFileContainer : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the files or error reports of the one before. Language 2 is English; a French row sets 1
    // itself.
    void init() {
        workspace_ = std::make_unique<DrillWorkspace>();
        errors_.emplace();
        gLanguage = 2;
    }
    // Takes things down in the reverse order of init, so the error catcher is gone before the
    // workspace. It also runs after a failed check, which puts the language back to 1 in that case
    // too.
    void cleanup() {
        errors_.reset();
        workspace_.reset();
        gLanguage = 1;
    }

    // An item runs from its key to the next "@?@" mark, and without that mark it counts as not
    // found. The key is searched as plain, case-sensitive text anywhere in the header, hence
    // "Content=" also matches inside "XContent=".
    void headerItems_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        QTest::newRow("delimited") << "NumOf=2@?@Content=3@?@" << "Content=" << true << "3";
        QTest::newRow("other order") << "Content=3@?@NumOf=2@?@" << "Content=" << true << "3";
        QTest::newRow("no end mark") << "NumOf=2@?@Content=3" << "Content=" << false << "";
        QTest::newRow("absent") << "NumOf=2@?@" << "Content=" << false << "";
        QTest::newRow("inside a longer key") << "XContent=7@?@" << "Content=" << true << "7";
        QTest::newRow("case matters") << "content=7@?@" << "Content=" << false << "";
        QTest::newRow("text value") << "PractName=Mardi soir@?@" << "PractName=" << true << "Mardi soir";
    }
    void headerItems() {
        QFETCH(QString, header);
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, value);
        QString read;
        QCOMPARE(HeaderItem(header, key, read), found);
        // After a miss only the return value is checked; what read then holds is not part of the
        // tested contract.
        if (found) QCOMPARE(read, value);
    }

    void headerNumbersAndCharacters() {
        // HeaderNumber stops at a comma, so "4,1" gives 4.0 here, whereas DrillHeaderVersion
        // accepts both separators.
        QCOMPARE(HeaderNumber("VersionNum=4,1@?@", "VersionNum=", 0), 4.0);
        QCOMPARE(HeaderNumber("VersionNum=4.1@?@", "VersionNum=", 0), 4.1);
        // The key is absent, so the last argument, 1, comes back as the default.
        QCOMPARE(HeaderNumberItem("x=1", "NumOfSections=", 1), int16_t(1));
        // Logo, TemplL and RinkImag have no end mark between them, so HeaderCharItem takes just
        // the one character after the key: "TemplL=0-RinkImag" gives 0. A missing key, or a key
        // with nothing after it, also gives 0.
        const QString drill = "Logo=1TemplL=0-RinkImag=1@?@VersionNum=4@?@Content=1@?@";
        QCOMPARE(HeaderCharItem(drill, "Logo="), int16_t(1));
        QCOMPARE(HeaderCharItem(drill, "TemplL="), int16_t(0));
        QCOMPARE(HeaderCharItem(drill, "RinkImag="), int16_t(1));
        QCOMPARE(HeaderCharItem(drill, "Missing="), int16_t(0));
        QCOMPARE(HeaderCharItem("Logo=", "Logo="), int16_t(0));
    }

    void drillVersionTakesEitherSeparator_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<double>("version");
        QTest::newRow("point") << "VersionNum=4.01@?@" << 4.01;
        QTest::newRow("comma") << "VersionNum=4,01@?@" << 4.01;
        QTest::newRow("whole") << "VersionNum=4@?@" << 4.0;
        QTest::newRow("absent") << "Content=1@?@" << 0.0;
    }
    void drillVersionTakesEitherSeparator() {
        QFETCH(QString, header);
        QFETCH(double, version);
        // QCOMPARE compares doubles with a small relative tolerance, so 4.01 need not be equal to
        // the last bit.
        QCOMPARE(DrillHeaderVersion(header), version);
    }

    void passwordIsAssembledTheSameEachTime() {
        // The trace depth must be the same after two calls as before them: each entry GZP records
        // has to be matched by an exit, or the depth would creep up with every password built.
        const int depth = CallTrace().gTraceDepth;
        QString first, second;
        GZP(first);
        GZP(second);
        QCOMPARE(first.size(), 19);
        QCOMPARE(first, second);
        QCOMPARE(int(CallTrace().gTraceDepth), depth);
    }

    // The limit lies just above 4: 4.01 and 5 are refused, while 4, 3.9 and a header without a
    // version are read. The "4,01" row would pass as 4 if the comma ended the number.
    void tooNewDrillIsRefusedAndChangesNothing_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("refused");
        QTest::newRow("4.01, English") << "4.01" << 2 << true;
        QTest::newRow("4.01, French") << "4.01" << 1 << true;
        QTest::newRow("5") << "5" << 2 << true;
        QTest::newRow("4,01") << "4,01" << 1 << true;
        QTest::newRow("4") << "4" << 2 << false;
        QTest::newRow("3.9") << "3.9" << 2 << false;
        QTest::newRow("absent") << "" << 2 << false;
    }
    void tooNewDrillIsRefusedAndChangesNothing() {
        QFETCH(QString, version);
        QFETCH(int, language);
        QFETCH(bool, refused);
        // An empty version leaves the whole item out of the header, rather than writing a key with
        // no value.
        const QString versionItem = version.isEmpty() ? QString() : "VersionNum=" + version + "@?@";
        // Logo=1 promises a picture but the entry holds plain text, so the rows that are read also
        // go through a logo that cannot be decoded.
        Pack(ExportFile(), "Logo=1TemplL=0-RinkImag=0@?@" + versionItem + "Content=1@?@",
             {{"Ar31Dr.tth", NewDrillText()}, {"RiLog.tth", "not a picture"}});
        // Slot 76 gets a drill, a green logo and a working file before the read, so that a refusal
        // has something it could spoil. The snapshot must come after these lines and before
        // ReadExport.
        FillDrill(76, 1);
        gLogoImages[76] = Filled(Qt::green);
        WriteBytes(SlotWorkingFile(76, "Dr"), "old text");
        const SlotSnapshot before = Snapshot(76, true);
        // Set before the read, because the message and its title are chosen by the language in
        // force when the refusal is shown.
        gLanguage = int16_t(language);
        ReadExport(76);
        QVERIFY(errors_->reports.isEmpty());
        if (refused) {
            // Comparing with a list of one also proves that no second message followed, such as
            // the general reading error.
            QCOMPARE(MessagesShown(), QStringList{language == 1 ? kTooNewFrench : kTooNewEnglish});
            QCOMPARE(DialogsShown()[0].title, QString(language == 1 ? "Erreur de lecture" : "Reading error"));
            QCOMPARE(DialogsShown()[0].style, int(vbOKOnly | vbExclamation));
            QVERIFY(Snapshot(76, true) == before);
            // A version refusal keeps the old working file, unlike a damaged file, after which it
            // is removed.
            QCOMPARE(ReadBytes(SlotWorkingFile(76, "Dr")), QByteArray("old text"));
            QCOMPARE(gLogoImages[76].pixelColor(0, 0), QColor(Qt::green));
        } else {
            QVERIFY(MessagesShown().isEmpty());
            QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("New drill"));
            // The logo entry is no picture: the placeholder stands in for it.
            QCOMPARE(gLogoImages[76].size(), QSize(1, 1));
            QCOMPARE(gRinkInfo[76][kInfoLogoState], QString(" 1"));
        }
    }

    // A version that is no number counts as 0: the drill is read, and the
    // damage goes to no error report.
    void versionThatIsNoNumberIsReadAsNone() {
        Pack(ExportFile(), "Logo=0TemplL=0-RinkImag=0@?@VersionNum=four@?@Content=1@?@",
             {{"Ar31Dr.tth", NewDrillText()}});
        ReadExport(76);
        QCOMPARE(errors_->reports.size(), 0);
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("New drill"));
    }

    void damagedDrillFileIsRefusedAndChangesNothing_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("not an archive") << "text";
        QTest::newRow("no drill text") << "header only";
        QTest::newRow("other password") << "password";
    }
    void damagedDrillFileIsRefusedAndChangesNothing() {
        QFETCH(QString, damage);
        const QString header = "Logo=0TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=1@?@";
        // Each row starts from a good file and then spoils one thing, so the refusal can be put
        // down to that damage alone.
        Pack(ExportFile(), header, {{"Ar31Dr.tth", NewDrillText()}});
        // A zip keeps its central directory at the end, so the first 400 bytes alone have lost the
        // list of entries.
        if (damage == "truncated") WriteBytes(ExportFile(), ReadBytes(ExportFile()).left(400));
        if (damage == "text") WriteBytes(ExportFile(), NewDrillText());
        if (damage == "header only") Pack(ExportFile(), header, {});
        if (damage == "password") {
            // The entry names and the header are the same as in the good file; the password is the
            // only thing meant to stop the reader.
            ZipArchive zip;
            zip.NewZip(ExportFile());
            zip.AppendString("data", header);
            zip.AppendString("Ar31Dr.tth", QString::fromUtf8(NewDrillText()));
            zip.SetEncryption(1);
            zip.SetPassword("Another-Password-99");
            zip.WriteZip();
        }
        // Two sequences fill slots 76 and 77, and both are compared afterwards, so a half-finished
        // read into the second slot would show too.
        FillDrill(76, 2);
        gLogoImages[76] = Filled(Qt::green);
        // The leftover is valid drill text on purpose: a reader that overlooked the failed
        // unpacking would load it and report success.
        WriteBytes(SlotWorkingFile(76, "Dr"), NewDrillText());   // a drill read before
        const SlotSnapshot first = Snapshot(76, true), second = Snapshot(77, true);
        ReadExport(76);
        // The reading error alone tells it: no error report before it.
        QVERIFY(errors_->reports.isEmpty());
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY(MessagesShown()[0].startsWith(kReadingErrorStart));
        QVERIFY(Snapshot(76, true) == first);
        QVERIFY(Snapshot(77, true) == second);
        QCOMPARE(gLogoImages[76].pixelColor(0, 0), QColor(Qt::green));
        // The drill read before is gone, so it can never pass for this one.
        QVERIFY(!QFile::exists(SlotWorkingFile(76, "Dr")));
    }

    void logoTravelsWithTheDrill() {
        FillDrill(31, 2);
        // The state is text with a leading space, " 1" or " 0", and the comparisons after reading
        // expect that space.
        gRinkInfo[31][kInfoLogoState] = " 1";
        // Only slot 31, the first sequence, gets the picture; slot 77 showing it after the read
        // proves that the reader hands it on.
        gLogoImages[31] = Filled(Qt::red, 8);
        int16_t first = 31, row = 0, exportNo = 1;
        WriteDrill(first, row, exportNo, DrillTextForm::Drill);
        QVERIFY(errors_->reports.isEmpty());
        QCOMPARE(EntryNames(ExportFile()), QStringList({"data", "Ar31Dr.tth", "RiLog.tth"}));
        // The logo went into the file from memory: no picture file is left behind.
        QCOMPARE(QDir(DrillDBFolder()).entryList({"RiLog*"}, QDir::Files), QStringList());
        ReadExport(76);
        QVERIFY(errors_->reports.isEmpty());
        QCOMPARE(gRinkInfo[76][kInfoLogoState], QString(" 1"));
        QCOMPARE(gLogoImages[76].size(), QSize(8, 8));
        QCOMPARE(gLogoImages[76].pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(gLogoImages[77].pixelColor(3, 3), QColor(Qt::red));   // every sequence shows the first's logo
    }

    void logoThatCannotBeSavedLeavesAPlaceholder() {
        FillDrill(31, 1);
        gRinkInfo[31][kInfoLogoState] = " 1";
        // A null image cannot be saved as a picture, which brings about the one error report; the
        // drill is still written, with EmptyLg.tth in place of RiLog.tth.
        gLogoImages[31] = QImage();
        int16_t first = 31, row = 0, exportNo = 1;
        WriteDrill(first, row, exportNo, DrillTextForm::Drill);
        QCOMPARE(errors_->reports.size(), 1);
        QCOMPARE(EntryNames(ExportFile()), QStringList({"data", "Ar31Dr.tth", "EmptyLg.tth"}));
        // Cleared so that the next check sees only what reading reports, not the error from
        // writing.
        errors_->reports.clear();
        ReadExport(76);
        QVERIFY(errors_->reports.isEmpty());
        QCOMPARE(gLogoImages[76].size(), QSize(1, 1));
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Triangle 1"));
    }

    void noLogoLeavesThePictureAlone() {
        // The header has no Logo item at all, which reads as 0: the state becomes " 0" and the
        // picture already in the slot stays.
        Pack(ExportFile(), "TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=1@?@", {{"Ar31Dr.tth", NewDrillText()}});
        gLogoImages[76] = Filled(Qt::blue);
        ReadExport(76);
        QCOMPARE(gLogoImages[76].pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(gRinkInfo[76][kInfoLogoState], QString(" 0"));
    }

    void templateLogoAndRinkPictureGiveWorkingFiles() {
        const QByteArray drillText = NewDrillText();  // holds the time of writing: compose once
        WriteBytes(SlotWorkingFile(31, "Dr"), drillText);
        int16_t slot = 31, logo = 0, content = 3;
        // The two true flags ask for the template logo and the rink picture, which add EmptyLg.tth
        // and EmptyRI.tth after the drill text.
        Zip_CreateDrillFile(slot, logo, true, true, ExportFile(), content);
        QCOMPARE(EntryNames(ExportFile()), QStringList({"data", "Ar31Dr.tth", "EmptyLg.tth", "EmptyRI.tth"}));
        // Removed first, so that finding the rink picture later proves this unpacking wrote it.
        QFile::remove(SlotWorkingFile(80, "RI"));
        slot = 80;
        bool tooNew = false;
        Zip_UnzipOneDrill(slot, ExportFile(), logo, tooNew);
        QVERIFY(errors_->reports.isEmpty());
        QCOMPARE(ReadBytes(SlotWorkingFile(80, "Dr")), drillText);
        QCOMPARE(ReadBytes(SlotWorkingFile(80, "Lg")), ReadBytes(ProgramFolder() + "/EmptyLg.tth"));
        QCOMPARE(ReadBytes(SlotWorkingFile(80, "RI")), ReadBytes(ProgramFolder() + "/EmptyRI.tth"));
        // The member is unpacked into the temporary folder under its archive name, with 31 in it,
        // although its content ends up in the working file of slot 80.
        QVERIFY(QFile::exists(TempFolder() + "/Ar31Dr.tth"));
    }

    // A drill file re-packed by 7-Zip (its entries sorted by name, "data"
    // last), in its AES form or as a plain zip: its members are found by
    // their names and read as from the program's own file.
    void repackedDrillFileReadsTheSame_data() {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("pictures");  // the template logo and rink picture, else the drill's logo
        QTest::newRow("logo, AE-2") << true << false;
        QTest::newRow("logo, plain") << false << false;
        QTest::newRow("template logo and rink picture, AE-2") << true << true;
    }
    void repackedDrillFileReadsTheSame() {
        QFETCH(bool, encrypted);
        QFETCH(bool, pictures);
        QString password;
        GZP(password);
        // This branch checks the unpacked working files byte for byte and returns; the other one
        // goes through WriteDrill and the full reader.
        if (pictures) {
            const QByteArray drillText = NewDrillText();
            WriteBytes(SlotWorkingFile(31, "Dr"), drillText);
            int16_t slot = 31, logo = 0, content = 3;
            Zip_CreateDrillFile(slot, logo, true, true, ExportFile(), content);
            // Confirms that the re-packing took place before anything is read. Capitals sort
            // before small letters, which puts "data" behind "EmptyRI.tth".
            QCOMPARE(RepackWithSevenZip(ExportFile(), password, encrypted),
                     QStringList({"Ar31Dr.tth", "EmptyLg.tth", "EmptyRI.tth", "data"}));
            slot = 80;
            bool tooNew = false;
            Zip_UnzipOneDrill(slot, ExportFile(), logo, tooNew);
            QVERIFY2(errors_->reports.isEmpty(), qPrintable(errors_->Descriptions().join("; ")));
            QCOMPARE(ReadBytes(SlotWorkingFile(80, "Dr")), drillText);
            QCOMPARE(ReadBytes(SlotWorkingFile(80, "Lg")), ReadBytes(ProgramFolder() + "/EmptyLg.tth"));
            QCOMPARE(ReadBytes(SlotWorkingFile(80, "RI")), ReadBytes(ProgramFolder() + "/EmptyRI.tth"));
            return;
        }
        FillDrill(31, 2);
        gRinkInfo[31][kInfoLogoState] = " 1";
        gLogoImages[31] = Filled(Qt::red, 8);
        int16_t first = 31, row = 0, exportNo = 1;
        WriteDrill(first, row, exportNo, DrillTextForm::Drill);
        QCOMPARE(RepackWithSevenZip(ExportFile(), password, encrypted), QStringList({"Ar31Dr.tth", "RiLog.tth", "data"}));
        ReadExport(76);
        QVERIFY2(errors_->reports.isEmpty(), qPrintable(errors_->Descriptions().join("; ")));
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Triangle 1"));
        QCOMPARE(int(gFieldInts[76][0][kHeaderSequences]), 2);
        QCOMPARE(gLogoImages[76].size(), QSize(8, 8));
        QCOMPARE(gLogoImages[77].pixelColor(3, 3), QColor(Qt::red));
    }

    void aMissingMemberLeavesTheOldFile() {
        // Stands in for an earlier export. Finding it unchanged shows that a failed write does not
        // empty or replace the file already there.
        WriteBytes(ExportFile(), "the drill saved before");
        // Without its working file, slot 50 has no drill text to pack, and the writer has to give
        // up.
        QFile::remove(SlotWorkingFile(50, "Dr"));
        int16_t slot = 50, logo = 0, content = 1;
        Zip_CreateDrillFile(slot, logo, false, false, ExportFile(), content);
        QCOMPARE(errors_->reports.size(), 2);   // the missing member, then the file not written
        QCOMPARE(ReadBytes(ExportFile()), QByteArray("the drill saved before"));
    }

    // A drill file as the other users of the machine find it: in a folder
    // its group may write (one set up for several coaches), the file takes
    // the folder's group and that group may read and write it; in a private
    // folder the file keeps the writer's group and rights.
    void writtenFileIsOpenToTheFoldersGroup_data() {
        QTest::addColumn<bool>("shared");
        QTest::newRow("group-writable folder") << true;
        QTest::newRow("private folder") << false;
    }
    void writtenFileIsOpenToTheFoldersGroup() {
        QFETCH(bool, shared);
        const QString folder = ProgramFolder() + (shared ? "/Shared" : "/Private");
        QVERIFY(QDir().mkpath(folder));
        // A group of the writer's own, or, for root, any other.
        const gid_t group = geteuid() == 0 ? gid_t(100) : getegid();
        // An owner of -1 leaves the owner as it is. A user other than root may give a folder only
        // to a group they belong to, hence their own group here.
        QCOMPARE(chown(QFile::encodeName(folder).constData(), uid_t(-1), group), 0);
        // Set outright, since the rights of a folder made by mkpath depend on the umask. 0770 lets
        // the group write, 0700 shuts it out.
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), shared ? 0770 : 0700), 0);
        FillDrill(31, 1);
        int16_t first = 31, row = 0, exportNo = 1;
        WriteDrill(first, row, exportNo, DrillTextForm::Drill);
        const QString file = folder + "/PFDR1.tth";
        // A plain copy in the same folder serves as the yardstick: its group and its rights for
        // others are what the written file is compared with below.
        QVERIFY(QFile::copy(ExportFile(), folder + "/written-before.tth"));
        int16_t slot = 31, logo = 0, content = 1;
        Zip_CreateDrillFile(slot, logo, false, false, file, content);
        QVERIFY(errors_->reports.isEmpty());
        struct stat info {}, before {};
        QCOMPARE(stat(QFile::encodeName(file).constData(), &info), 0);
        QCOMPARE(stat(QFile::encodeName(folder + "/written-before.tth").constData(), &before), 0);
        if (shared) {
            QCOMPARE(info.st_gid, group);
            // Both bits are masked out and compared together, so the group must have reading and
            // writing, not just one of them.
            QCOMPARE(info.st_mode & (S_IRGRP | S_IWGRP), mode_t(S_IRGRP | S_IWGRP));
        } else {
            QCOMPARE(info.st_gid, before.st_gid);
            QVERIFY(!(info.st_mode & S_IWGRP));
        }
        QCOMPARE(info.st_mode & (S_IROTH | S_IWOTH), before.st_mode & (S_IROTH | S_IWOTH));  // others as before
        QVERIFY(!IsNTFSVolume("/"));
        // The first three characters are where a drive such as "C:\" would stand; here they are
        // just the start of a Unix path, and the answer must be no.
        QVERIFY(!IsNTFSVolume(file.left(3)));
    }

private:
    // Members are destroyed in reverse order of declaration, so the catcher would go before the
    // workspace here as well, as it does in cleanup.
    std::unique_ptr<DrillWorkspace> workspace_;
    std::optional<ErrorReportCatcher> errors_;
};

// Supplies main, which runs the private slots in order. The moc file is included after the class
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same translation
// unit.
QTEST_MAIN(TestFileContainer)
#include "test_file_container.moc"
