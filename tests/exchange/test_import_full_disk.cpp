// A drill import on the real main window whose scratch folder, where the
// drills of the file are unpacked and read, has no room left: with nothing,
// a page or a few pages free, the import says the disk is full, never that
// the file is not compatible, and shows no error report. Once there is room,
// the same file imports whole. On a small file system mounted over the
// scratch folder (where one can be mounted).
#include "edit_state_names.h"
#include "exchange/drill_export.h"
#include "exchange/import_options_form.h"
#include "exchange/import_review.h"
#include "exchange_fixture.h"
#include "exchange_window_fixture.h"
#include "import_fixture.h"
#include "platform/folders.h"
#include "small_file_system.h"

#include <QRadioButton>

using namespace pf;
using namespace pf::test;

namespace {

// The import of a file as the toolbar's import button takes one handed over,
// each drill saved into the bank the options propose (the main window's),
// unless it is there already.
void ImportSavingEach(ExchangeWindows& w, const QString& file) {
    ScriptWindow([](QDialog& dialog) {
        auto& d = static_cast<ImportDrill&>(dialog);
        ClickAt(d.Option3);
        ClickAt(d.Option4);
        ClickAt(d.Importer);
    });
    gQueuedImport.pending = true;
    gQueuedImport.kind = 1;
    gQueuedImport.path = file;
    w.f.form->ToolBarClick(9);
}

QStringList TitlesOfBank(int16_t bank) {
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
    QStringList titles;
    for (int r = 1; r <= gDrillCount; ++r) titles << gDrillIndex[r][kIndexTitle];
    return titles;
}

}  // namespace

class ImportFullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void fullScratchFolderIsToldAsAFullDisk_data();
    void fullScratchFolderIsToldAsAFullDisk();
};

void ImportFullDiskTest::fullScratchFolderIsToldAsAFullDisk_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("textForm");
    QTest::addColumn<int>("freeBytes");
    // Whether the import goes through: its drills fit in the scratch folder,
    // and reading them there needs no more room.
    QTest::addColumn<bool>("completes");
    for (const int freeBytes : {0, 4096}) QTest::addRow("%d bytes free", freeBytes) << 1 << false << freeBytes << false;
    for (const int freeBytes : {20480, 40960})
        QTest::addRow("%d bytes free", freeBytes) << 1 << false << freeBytes << true;
    QTest::newRow("4096 bytes free, English") << 2 << false << 4096 << false;
    QTest::newRow("4096 bytes free, older text form") << 1 << true << 4096 << true;
    QTest::newRow("36864 bytes free, older text form") << 1 << true << 36864 << true;
}

void ImportFullDiskTest::fullScratchFolderIsToldAsAFullDisk() {
    QFETCH(int, language);
    QFETCH(bool, textForm);
    QFETCH(int, freeBytes);
    QFETCH(bool, completes);
    ExchangeWindows w{int16_t(language)};
    ErrorReportCatcher errors;
    QString file = w.Out("texte.pfe");
    if (textForm)
        WriteBytes(file, TextDrillFile("3.1", {TextDrill{"Passes", "Courtes", "Carre"},
                                               TextDrill{"Passes", "Courtes", "Rond"}}));
    else
        file = ExportedDrills(w, {{1, 2}, {2, 2}}, "deux");  // Poteau and Slalom of the other bank
    const QStringList before = TitlesOfBank(1);
    {
        SmallFileSystem scratch(ScratchFolder(), "2m");
        if (!scratch.Mounted()) QSKIP("no small file system can be mounted here");
        scratch.Fill(freeBytes);
        ImportSavingEach(w, file);
    }
    const QString diskFull =
        language == 1
            ? QString::fromUtf8("Le disque est plein (61 Disk full) : il ne reste plus de place dans le dossier "
                                "%1 pour importer ce fichier. Libérez de la place sur ce disque, puis importez le "
                                "fichier de nouveau.")
            : QString("The disk is full (61 Disk full): no room is left in the folder %1 to import this file. Free "
                      "some room on that disk, then import the file again.");
    QCOMPARE(errors.Descriptions(), QStringList());
    QCOMPARE(gEditState, c_ModeIdle);
    if (completes) {
        QVERIFY2(!MessagesShown().join(" ").contains("61 Disk full"), qPrintable(MessagesShown().join(" | ")));
    } else {
        QCOMPARE(MessagesShown(), QStringList{diskFull.arg(ScratchFolder())});
        // What a full disk stopped short is imported once there is room.
        ClearDialogsShown();
        ImportSavingEach(w, file);
        QCOMPARE(errors.Descriptions(), QStringList());
    }
    QStringList after = TitlesOfBank(1);
    after.sort();
    QStringList expected = before + (textForm ? QStringList{"Carre", "Rond"} : QStringList{"Poteau", "Slalom"});
    expected.sort();
    QCOMPARE(after, expected);
}

QTEST_MAIN(ImportFullDiskTest)
#include "test_import_full_disk.moc"
