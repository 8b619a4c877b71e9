/*
 * Brings the drills of an exchange file into the current bank, one at a time, through the import
 * slots. RunDrillImport looks at the file's first line and takes one of two paths: archives are
 * extracted whole and then walked by number, while the older text form can only be read forwards
 * and is reopened to go back. On both paths a drill is read, compared with the bank, and given a
 * decision in gImportAction, set either by the coach's review or by the chosen option, which is
 * then carried out. The slots and gImportCats must therefore be filled before the comparison, and
 * gImportAction before the save. A full disk ends the import, but drills already saved remain.
 */
#include "exchange/drill_import.h"

#include "banks/bank_combo.h"
#include "banks/bank_catalogue.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/run_time_error.h"
#include "core/views.h"
#include "drills/drill_save.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/import_archive.h"
#include "exchange/import_files.h"
#include "exchange/import_windows.h"
#include "exchange/import_panel_view.h"
#include "exchange/import_review.h"
#include "exchange/text_drill_records.h"
#include "model/bank_tables.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/text_lines.h"
#include "model/timed_wait.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "practice/practice_header_box.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "model/slot_shown.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace pf {

namespace {

void ProcessEvents() { QCoreApplication::processEvents(); }

void ShowFault(ImportFault fault) { MsgBox(ImportFaultMessage(fault), vbExclamation, ImportFaultTitle(fault)); }

// An import that met a full disk stops there: the drills saved stay saved.
void ShowFullDisk(const QString& path) {
    MsgBox(ImportDiskFullMessage(path), vbExclamation, ImportFaultTitle(ImportFault::DiskFull));
}

// Reads drill i of the exchange folder into the import slots (their working
// files first); false when it cannot be read, which the import says once at
// its end, or when the disk is full (kept in `fullDisk`).
bool ReadDrillIntoImportSlots(int i, FullDiskLeftToCaller& fullDisk) {
    // If the disk is already full while the slots' working files are being prepared, nothing is
    // read.
    if (!fullDisk.Run([] { ClearArrays(kImportFirstSlot, kImportFirstSlot + 8, true); })) return false;
    int16_t first = kImportFirstSlot;
    bool read = false;
    {
        const QuietReading quiet;
        read = ReadDrill(int16_t(i), first, ReadProgress::Hidden, int16_t(i));
    }
    // Exported drills carry category names where a bank's drill has numbers, so the texts are kept
    // here as the file gave them.
    gImportCats.Cat1 = gFieldStrs[kImportFirstSlot][kRowCategory1][kFieldText];
    gImportCats.Cat2 = gFieldStrs[kImportFirstSlot][kRowCategory2][kFieldText];
    HideDrillBox();
    // The disk can also fill up during ReadDrill, outside Run, so Met() is asked once more before
    // the drill counts as read.
    return read && !fullDisk.Met();
}

// Saves the drill of the import slots into the current bank; false when the
// disk is full (kept in `fullDisk`), which ends the import.
bool SaveImportedDrill(FullDiskLeftToCaller& fullDisk) {
    return fullDisk.Run([] { SaveDrill(kImportFirstSlot); });
}

// The drills of the file that could not be read, by their number in the file.
void ShowDrillsNotImported(const QList<int>& unread, int n) {
    // Gives a list such as 2, 5, 9. It holds no percent sign, so the second arg call below can
    // only fill %2.
    QStringList numbers;
    for (int i : unread) numbers << QString::number(i);
    const QString which = numbers.join(", ");
    MsgBox(unread.size() == 1
               ? Tr("L'exercice %1 (sur %2) du fichier d'importation est illisible : il n'a pas été importé.",
                    "Drill %1 (of %2) of the import file cannot be read: it was not imported.")
                     .arg(which)
                     .arg(n)
               : Tr("Les exercices %1 (sur %2) du fichier d'importation sont illisibles : ils n'ont pas été importés.",
                    "Drills %1 (of %2) of the import file cannot be read: they were not imported.")
                     .arg(which)
                     .arg(n),
           vbExclamation, Tr("Erreur d'importation", "Import error"));
}

// Shown for the extra step i = n + 1, which lets the coach still go back from the end of the file.
void ShowEndOfFile(int n) {
    HideDrillBox();
    View<SheetPrintedTextView>().PrintOnOverlay(300, 150, "Arial", 14,
                                     Tr("Fin du fichier d'importation.", "End of import file reached."));
    View<ImportPanelView>().SetCounter(ImportCounterCaption(n + 1, n));
}

void RefuseCollectionSave() {
    MsgBox(Tr("Vous ne pouvez modifier le contenu d'une collection d'exercices.",
              "You can't modify the content of a drill collection."),
           vbInformation, Tr("Erreur!", "Error!"));
}

// What the option does with a drill that is not reviewed by hand.
void DecideWithoutReview(int16_t option, int16_t found) {
    ImpShowConflit(found, false);
    if (option == kImportShowConflicts) {
        WaitInterval(300);
        gImportAction = kImportSaveAutomatically;
    } else if (option == kImportNeverOverwrite) {
        WaitInterval(found != 0 ? 200 : 100);
        gImportAction = found != 0 ? kImportSkip : kImportSaveAutomatically;
    } else {
        WaitInterval(100);
        gImportAction = found != -1 ? kImportSaveAutomatically : kImportSkip;
    }
}

// Opens the exchange file and extracts its n drills into the exchange folder;
// false, once said, when the file is refused.
bool ExtractArchiveDrills(const QString& path, int16_t& n) {
    // Each refusal is told here, so the caller just stops on false. n is filled from the header
    // and is of use only when the result is true.
    ImportArchive archive;
    if (!archive.Open(path)) {
        ShowFault(ImportFault::Unreadable);
        return false;
    }
    int16_t content = 0;
    float version = 4;
    QString name, date;
    try {
        GetImportFileInfo(archive.Header(), content, version, n, name, date);
    } catch (const RunTimeError&) {
        ShowFault(ImportFault::TooManyItems);
        return false;
    }
    if (version > 4.0f) {
        ShowNewerFileRefusal();
        return false;
    }
    // Every drill is extracted before the first is shown; the pass can then move back and forth by
    // number with the archive closed.
    if (const ImportFault fault = ExtractExchangeDrills(archive, n); fault != ImportFault::None) {
        ShowFault(fault);
        return false;
    }
    archive.Close();
    return true;
}

// One pass over the extracted drills: drill i is shown, reviewed by the coach
// or decided by the option, then saved, passed over or shown again; i = n + 1
// stands for the end of the file.
class ArchiveImportPass {
public:
    ArchiveImportPass(int16_t option, int n) : option_(option), n_(n), panel_(View<ImportPanelView>()) {}

    // When ShowNextDrill returns false it has already moved i_ or ended the pass, so the loop
    // simply goes on. After a change of sequence the reading is left out: the drill is still in
    // the slots and only another of its slots has to be shown.
    void Run() {
        while (i_ <= n_ + 1 && more_) {
            if (!sequenceChange_ && !ShowNextDrill()) continue;
            sequenceChange_ = false;
            Review();
            Act();
        }
    }

    // The drills that could not be read, or the end of an automatic import;
    // after a full disk, which was said, nothing is complete.
    void TellOutcome() {
        // Going back and forth can meet unreadable drills out of order, hence the sorting. They
        // are named even after a full disk; the message of completion needs an automatic option,
        // no unreadable drill and no full disk.
        std::sort(unread_.begin(), unread_.end());
        if (!unread_.isEmpty()) ShowDrillsNotImported(unread_, n_);
        else if (diskFull_) return;
        else if (option_ == kImportNeverOverwrite || option_ == kImportOverwrite)
            MsgBox(Tr("       Importation terminée!       ", "        Import complete!        "), vbOKOnly, QString());
    }

private:
    bool ShowsEach() const { return option_ == kImportShowEach; }

    // Drill i read into the import slots, or the end of the file shown; false
    // when the drill cannot be read and is passed over.
    bool ShowNextDrill() {
        // The end of the file counts as something to review, so true is returned although no drill
        // was read.
        if (i_ > n_) {
            ShowEndOfFile(n_);
            return true;
        }
        panel_.SetCounter(ImportCounterCaption(i_, n_));
        ImpShowConflit(-1, false);
        FullDiskLeftToCaller fullDisk;
        if (ReadDrillIntoImportSlots(i_, fullDisk)) return true;
        if (fullDisk.Met()) {
            StopAtFullDisk(fullDisk);
            return false;
        }
        // A drill can be met again after going back, and it must be named only once.
        if (!unread_.contains(i_)) unread_ << i_;
        // With n = 5 and drill 5 unreadable, showing each drill goes on to i = 6, the end of the
        // file, while the other options end the pass in MoveOn.
        if (!ShowsEach()) MoveOn();
        else SelectSequence(1), ++i_;
        return false;
    }

    // The sequence shown, checked against the bank, then left to the coach or
    // decided by the option.
    void Review() {
        // Sequences count from 1 and fill consecutive slots, so sequence 3 is shown from
        // kImportFirstSlot + 2.
        ShowImportSlot(int16_t(kImportFirstSlot + gCurrentSequence - 1));
        WaitInterval(200);
        panel_.EnableSheet();
        bool displayed = false;
        // Stays -1 at the end of the file, where there is nothing to compare; otherwise
        // ImpCheckConflit replaces it.
        int16_t found = -1;
        if (i_ <= n_) {
            panel_.EnableSave(true);
            if (gCurrentSequence > 1) {
                RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
                displayed = true;
            }
            ImpCheckConflit(found, gImportSlot);
        } else {
            panel_.EnableSave(false);
            displayed = true;
        }
        if (ShowsEach()) {
            ImpDispAndWait(found, gImportSlot, displayed);
        } else if (option_ == kImportShowConflicts && (found != 0 || gCurrentSequence > 1)) {
            ImpDispAndWait(found, gImportSlot, displayed);
            panel_.EnablePrevious(false);
        } else {
            DecideWithoutReview(option_, found);
        }
    }

    // Carries out gImportAction, whether the coach or the option set it. An action without a case
    // of its own changes nothing, so the same drill is read and shown again.
    void Act() {
        switch (gImportAction) {
        case kImportStop:
        case kImportHandedOver:
            more_ = false;
            i_ = n_ + 1;
            break;
        case kImportSkip:
            // Showing each drill, the coach may pass over the last one and reach the end of the
            // file; a further skip there only beeps and the end is shown again.
            if (!ShowsEach()) MoveOn();
            else if (i_ == n_ + 1) Beep();
            else SelectSequence(1), ++i_;
            break;
        case kImportPrevious:
            // The drill before is entered at its first sequence. At drill 1 there is none, so
            // after the beep drill 1 is read and shown again.
            SelectSequence(1);
            if (i_ > 1) --i_;
            else Beep();
            break;
        case kImportSave:
        case kImportSaveAutomatically: Save(); break;
        case kImportSequenceUp:
        case kImportSequenceDown: sequenceChange_ = true; break;
        default: break;
        }
    }

    void Save() {
        // A collection's bank is read-only. A save by hand is refused aloud and the same drill
        // comes back, as i_ does not move; an automatic save silently passes on, or it would meet
        // the same refusal without end.
        if (IsDrillCollection(gCurrentBank)) {
            if (gImportAction == kImportSave) RefuseCollectionSave();
            else MoveOn();
            return;
        }
        // A save by hand first takes the displayed sheet back into its slot, so changes made
        // during the review are saved too. An automatic save writes the drill as it was read.
        if (gImportAction == kImportSave && gCurrentSequence == 1) StoreDisplayedArray(gImportSlot);
        if (FullDiskLeftToCaller fullDisk; !SaveImportedDrill(fullDisk)) {
            StopAtFullDisk(fullDisk);
            return;
        }
        // Showing each drill, the position stops at n + 1, the end of the file, from where the
        // coach can still go back.
        if (!ShowsEach()) MoveOn();
        else if (i_ != n_ + 1) ++i_, SelectSequence(1);
    }

    void StopAtFullDisk(const FullDiskLeftToCaller& fullDisk) {
        ShowFullDisk(fullDisk.Path());
        diskFull_ = true;
        more_ = false;
        i_ = n_ + 1;
    }

    // On to the next drill; past the last one the pass ends.
    void MoveOn() {
        // With n = 5, leaving drill 5 sets i_ to 7 and so jumps over step 6, the end of the file,
        // which is meant for the coach and not for an automatic import.
        SelectSequence(1);
        if (i_ == n_) {
            i_ += 2;
            more_ = false;
        } else {
            ++i_;
        }
    }

    const int16_t option_;
    const int n_;
    ImportPanelView& panel_;
    // The number of the drill in hand, from 1; n_ + 1 is the end of the file.
    int i_ = 1;
    // more_ turns false to end the pass early, sequenceChange_ spares the next turn its reading,
    // and diskFull_ keeps TellOutcome from calling the import complete.
    bool more_ = true, sequenceChange_ = false, diskFull_ = false;
    QList<int> unread_;  // drills that cannot be read are passed over, and named at the end
};

void RunArchiveImport(int16_t option, const QString& path) {
    int16_t n = 0;
    if (!ExtractArchiveDrills(path, n)) return;
    ArchiveImportPass pass(option, n);
    pass.Run();
    pass.TellOutcome();
}

// The older text form, read from its start at every pass.
struct TextImportFile {
    // Holds the reading position as well: each record read moves it on to the next, and it cannot
    // be moved back.
    TextLines in;
    float version = 0;
    int n = 0;
};

// Opens a pass: false when the file is refused (newer, too large).
bool OpenTextPass(const QString& path, TextImportFile& file) {
    // The size is tested before the lines are loaded, so an oversized file is never taken into
    // memory.
    if (QFileInfo(path).size() > kMaxTextImportBytes) {
        ShowFault(ImportFault::TooLarge);
        return false;
    }
    file.in = TextLines::FromFile(path);
    file.in.ReadLine();
    file.in.ReadLine();
    file.version = float(file.in.ReadNumberLine());
    if (file.version > 4.0f) {
        ShowNewerFileRefusal();
        return false;
    }
    file.n = file.in.ReadInt16Line();
    if (file.n > kMaxTextImportDrills) {
        ShowFault(ImportFault::TooManyItems);
        return false;
    }
    const int skipped = file.version < 2.1f ? 6 : 5;
    for (int k = 0; k < skipped; ++k) file.in.ReadLine();
    return true;
}

// The file's version picks the reader: 2.0 goes to the first, 2.3 to the second, 2.5 and later to
// the third, which gets the version as well. Each call replaces the drill in the import slots.
void ReadTextRecord(TextImportFile& file) {
    ClearArrays(kImportFirstSlot, kImportFirstSlot + 8, true);
    if (file.version < 2.1f) ImportOneDrillFrom20x(kImportFirstSlot, file.in);
    else if (file.version < 2.5f) ImportOneDrill_Pre_250(kImportFirstSlot, file.in);
    else ImportOneDrill(kImportFirstSlot, file.in, file.version);
}

void ShowTextReadingError() {
    MsgBox(Tr("Une erreur s'est produite pendant la lecture du fichier d'importation. Les exercices déjà "
              "enregistrés le restent.",
              "An error occurred while reading the import file. The drills already saved stay saved."),
           vbExclamation, ImportReadingErrorTitle());
}

}  // namespace

void ShowNewerFileRefusal(bool practice) {
    const QString what = practice ? Tr("cette séance d'entraînement.", "this Practice.") : Tr("ces exercices.", "these drills.");
    const QString which = practice ? Tr("Il est donc impossible pour la version utilisée présentement d'importer cette "
                                        "séance d'entraînement.",
                                        "It is not possible for this version of the program to import this file.")
                                   : Tr("Il est donc impossible pour la version utilisée présentement d'importer ces "
                                        "exercices.",
                                        "It is not possible for this version of the program to import this file.");
    MsgBox(Tr("Ce fichier d'importation Puckforge a été créé par une version plus récente du logiciel.",
              "This Puckforge import file has been created by a more recent version of the program.") +
               " " + which + "\r" +
               Tr("Vous devez vous procurer une version plus récente de Puckforge pour être en mesure d'importer",
                  "You must get a more recent version of the program if you want to be able to import") +
               " " + what,
           vbExclamation, Tr("Erreur d'importation", "Import error"));
}

QString FirstLineOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // At most 4096 bytes are read, so an archive without line breaks is not loaded just to look at
    // its start. Latin-1 turns each byte into one character, so binary content cannot fail to
    // decode.
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return QString::fromLatin1(line);
}

void RunDrillImport(int16_t option, const QString& path) {
    ProcTrace trace("RunDrillImport");
    // Options 1 and 2 check against and save into the bank the main window shows.
    if ((option == kImportShowEach || option == kImportShowConflicts) && gCurrentBank != gMainBank &&
        IsBankRow(gMainBank)) {
        MakeBankCurrent(gMainBank);
    }
    if (IsTextExchangeSignature(FirstLineOf(path))) ImpImportDrill_v3(option, path);
    else RunArchiveImport(option, path);
    ProcessEvents();
    // The import may have run in another bank than the main window's; this goes back to the
    // default one, on both paths and also after a refusal.
    ChangeDefaultDB();
}

void ImpImportDrill(const QString& path) {
    ProcTrace trace("ImpImportDrill");
    HideDrillBox();
    MainWindow().AreaSetupMode(c_ModeImport);
    HideDrillBox();
    View<ImportPanelView>().SetCounter(QString());
    ImpShowConflit(-1, false);
    ProcessEvents();
    const DrillImportOption option = ShowImportDrillOptions();
    ProcessEvents();
    // Nothing of the file has been read yet, so cancelling leaves only the prepared import panel
    // behind.
    if (option == kImportCancelled) return;
    RunDrillImport(option, path);
}

void ImpImportDrill_v3(int16_t option, const QString& path) {
    ProcTrace trace("ImpImportDrill_v3");
    ImportPanelView& panel = View<ImportPanelView>();
    // The drill the next pass starts at, 0 for no further pass. Going back from drill 7 sets it to
    // 6: the file is opened again, five records are read and dropped, and the sixth is shown.
    int s = 1;
    try {
        while (s != 0) {
            TextImportFile file;
            // A file without drills ends here as well, since n = 0 is below the first start of 1.
            if (!OpenTextPass(path, file) || file.n < s) break;
            for (int k = 1; k < s; ++k) ReadTextRecord(file);
            int i = s;
            // Cleared at once, so that running out of drills or stopping also ends the outer loop;
            // only a case below that wants a new pass sets it again.
            s = 0;
            bool showAgain = false;
            int16_t found = 0;
            bool displayed = false;
            while (i <= file.n) {
                // When the last drill is shown again there is no further record to read: the slots
                // still hold it, and displayed tells the review that it is already on the sheet.
                if (!showAgain) {
                    panel.SetCounter(ImportCounterCaption(i, file.n));
                    ImpShowConflit(-1, false);
                    ReadTextRecord(file);
                } else {
                    displayed = true;
                }
                showAgain = false;
                gImportCats.Cat1 = gFieldStrs[kImportFirstSlot][kRowCategory1][kFieldText];
                gImportCats.Cat2 = gFieldStrs[kImportFirstSlot][kRowCategory2][kFieldText];
                ShowImportSlot(kImportFirstSlot);
                SelectSequence(1);
                ImpCheckConflit(found, kImportFirstSlot);
                if (option == kImportShowEach) {
                    ImpDispAndWait(found, kImportFirstSlot, displayed);
                } else if (option == kImportShowConflicts && found != 0) {
                    ImpDispAndWait(found, kImportFirstSlot, displayed);
                    panel.EnablePrevious(false);
                } else {
                    ImpShowConflit(found, false);
                    WaitInterval(option == kImportShowConflicts ? 300 : option == kImportNeverOverwrite && found != 0 ? 200 : 100);
                    gImportAction = option == kImportNeverOverwrite && found != 0 ? kImportSkip : kImportSaveAutomatically;
                }
                displayed = false;
                const bool last = i == file.n;
                bool leave = false;
                switch (gImportAction) {
                case kImportStop:
                case kImportHandedOver: leave = true; break;
                case kImportSkip:
                    // Showing each drill, the last one does not end the import: after a beep it
                    // stays under review until the coach stops or goes back.
                    if (option == kImportShowEach && last) Beep(), showAgain = true;
                    else if (last) leave = true;
                    else ++i;
                    break;
                case kImportPrevious:
                    if (i == 1) Beep();
                    // At drill 1 the start stays at 1, so the beep is followed by a fresh reading
                    // of that same drill.
                    s = std::max(i - 1, 1);
                    leave = true;
                    break;
                case kImportSave:
                case kImportSaveAutomatically:
                    if (IsDrillCollection(gCurrentBank)) {
                        if (gImportAction == kImportSave) {
                            RefuseCollectionSave();
                            // The refused drill is read again in a new pass, so it reappears as
                            // the file has it.
                            s = i;
                            leave = true;
                        } else if (last) {
                            leave = true;
                        } else {
                            ++i;
                        }
                        break;
                    }
                    if (gImportAction == kImportSave) StoreDisplayedArray(kImportFirstSlot);
                    // Thrown rather than handled on the spot, so a disk that fills during a save
                    // leaves both loops and is told by the same handler as one met while reading a
                    // record.
                    if (FullDiskLeftToCaller fullDisk; !SaveImportedDrill(fullDisk))
                        throw RunTimeError::DiskFull(fullDisk.Path());
                    if (option == kImportShowEach && last) Beep(), showAgain = true;
                    else if (last) leave = true;
                    else ++i;
                    break;
                default:
                    // The sequence actions have no case here and end up in this one: the same
                    // drill is read again in a new pass and shown from its first sequence.
                    s = i;
                    leave = true;
                    break;
                }
                if (leave) break;
            }
        }
    } catch (const RunTimeError& error) {
        // A full disk ends the import: the drills saved stay saved.
        if (error.IsDiskFull()) ShowFullDisk(error.path());
        else ShowTextReadingError();
    } catch (const std::exception&) {
        // Other standard exceptions, such as a failed allocation, are told as a reading error too,
        // so they do not leave the import as an exception.
        ShowTextReadingError();
    }
    ProcessEvents();
}

}  // namespace pf
