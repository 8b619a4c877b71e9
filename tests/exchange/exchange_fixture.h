#pragma once
// A drill library with practices in a scratch program folder, made as the
// program makes them, and the zip tool (7z) to look into the archives the
// exports and backups write, under the container password.
#include "core/program_files.h"
#include "../banks/bank_fixture.h"
#include "../practice/practice_fixture.h"
#include "model/drill_sequences.h"
#include "model/container_password.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/zip_archive.h"
#include "window_clicks.h"
#include "zip_forms.h"
#include "practice/practice_header_box.h"
#include "practice/practice_list_window.h"
#include "practice/practice_index.h"
#include "practice/practice_save_load.h"

#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QTest>
#include <map>

namespace pf::test {

// The entry names of an archive in its order, as the zip tool lists them.
inline QStringList ZipToolEntries(const QString& archive) {
    QString password;
    GZP(password);
    return SevenZipEntries(archive, password);
}

// One entry's bytes as the zip tool extracts them with the password; the
// tool's exit code in `code` (0 when it read the entry whole).
inline QByteArray ZipToolEntry(const QString& archive, const QString& entry, int* code = nullptr) {
    QString password;
    GZP(password);
    QProcess tool;
    tool.start("7z", {"e", "-so", "-p" + password, archive, entry});
    tool.waitForFinished(60000);
    if (code) *code = tool.exitCode();
    return tool.readAllStandardOutput();
}

// Whether the zip tool opens the archive without the password.
inline bool ZipToolReadsWithoutPassword(const QString& archive, const QString& entry) {
    QProcess tool;
    tool.start("7z", {"e", "-so", "-pwrong", archive, entry});
    tool.waitForFinished(60000);
    return tool.exitCode() == 0;
}

// Every file under a folder by its relative path, with its bytes.
inline std::map<QString, QByteArray> FolderFiles(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = FileBytes(path);
    }
    return files;
}

// What a user's library holds on disk: the drill-bank folder and the practice
// files, by their path in the program folder.
inline std::map<QString, QByteArray> LibraryFiles() {
    std::map<QString, QByteArray> files;
    for (auto& [name, bytes] : FolderFiles(DrillDBFolder())) files["DrillDB/" + name] = bytes;
    for (const QString& name : QDir(ProgramFolder()).entryList({"PInf*.tth", "practFil.tth"}, QDir::Files))
        files[name] = FileBytes(ProgramFolder() + "/" + name);
    return files;
}

// Writes files (named as LibraryFiles() names them) into the program folder,
// as if the library had been made there.
inline void PutLibraryFiles(const std::map<QString, QByteArray>& files) {
    for (const auto& [name, bytes] : files) {
        QDir().mkpath(QFileInfo(ProgramFolder() + "/" + name).absolutePath());
        WriteBytes(ProgramFolder() + "/" + name, bytes);
    }
}

// Makes `home` the program folder, installed as on a first start (true when it
// could be), with its practice index.
inline bool UseProgramFolderAt(const QString& home) {
    qputenv("PUCKFORGE_HOME", home.toUtf8());
    const bool installed = InstallProgramFolder();
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
    return installed;
}

// A catalogue or index without the date and time it records.
inline QByteArray WithoutDates(const QString& name, QByteArray bytes) {
    if (name.endsWith("PFDBInfo.tth")) {
        // Record 1's fields 2 and 3 (60 bytes each).
        if (bytes.size() >= 180) bytes.replace(60, 120, QByteArray(120, '*'));
        return bytes;
    }
    if (name.endsWith("PFDBAll.tth") || name.endsWith("DBAutoBack.tth") || name.endsWith("practFil.tth")) {
        QList<QByteArray> lines = bytes.split('\n');
        for (int i : {1, 2}) {
            if (name.endsWith("practFil.tth")) i += 1;
            if (i < lines.size()) lines[i] = "*";
        }
        return lines.join('\n');
    }
    return bytes;
}

// Chooses the practice of that title in the list the export shows, with the
// export button or the text-format one.
inline void ChooseInList(const QString& title, bool textForm, QStringList* captions = nullptr) {
    WhenShown<OuvrirPractList>(OpenPracticeList, [=](OuvrirPractList& list) {
        if (captions)
            *captions << list.windowTitle() << list.Ouvrir->text() << list.Label1->text() << list.ExpVer3->text();
        int row = -1;
        for (int i = 0; i < list.PractList->count(); ++i)
            if (list.PractList->item(i)->text().startsWith(title + " ")) row = i;
        ClickRow(list.PractList, row);
        ClickAt(textForm ? list.ExpVer3 : list.Ouvrir);
    });
}

struct ExchangeLibrary : BankLibrary {
    ExchangeLibrary() {
        SetPracticeWaits(false);
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        gPracticeCount = 0;
        gNextPractNum = 0;
        ResetPractList(50);
        CreateHeaderTables();
        gPracticeName.clear();
        gPracticeChanged = 0;
        gPaths.DocumentsDir = ws.stores.root() + "/Documents";
        QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
        gLastUsedExpDir = gPaths.DocumentsDir + "/Puckforge Export/";
    }
    ~ExchangeLibrary() {
        SetPracticeWaits(true);
        gPaths.DocumentsDir.clear();
        gLastUsedExpDir.clear();
    }
    QString Out(const QString& name) const { return gPaths.DocumentsDir + "/Puckforge Export/" + name; }

    // A practice of one drill section and one blank, saved under the title
    // (the save asks it); its practice file name.
    QString SavePractice(const QString& title, int drillSections = 1) {
        const EditState mode = gEditState;
        gEditState = c_ModePractice;
        ClearArrays(1, 30, true);
        for (int s = 2; s < 2 + drillSections; ++s) {
            FillSequence(s, 1, 1);
            gFieldInts[s][0][kHeaderContent] = 1;
            gFieldInts[s][0][kHeaderSize] = 1;
            gFieldStrs[s][kRowTitle][kFieldText] = QString("%1, section %2").arg(title).arg(s);
        }
        gFieldInts[1][0][kHeaderContent] = 99;
        gPracticeName = title;
        gCurrentSection = 1;
        PractSavePractice();
        gEditState = mode;
        return PractListAt(gPracticeCount)[2];
    }
};

}  // namespace pf::test
