#include "exchange/practice_export.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/backup_names.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/exchange_text.h"
#include "exchange/exchange_windows.h"
#include "exchange/export_file_dialog.h"
#include "exchange/record_copy.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "model/text_lines.h"
#include "model/text_out.h"
#include "model/timed_wait.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/progress_window.h"
#include "practice/practice_save_load.h"
#include "practice/practice_text.h"

#include <QCoreApplication>
#include <QFile>

namespace pf {

namespace {

void NoticeUnsavedChanges(int16_t row) {
    if (PractListAt(row)[1] != gPracticeName || gPracticeChanged != 1) return;
    MsgBox(Tr(QString::fromUtf8("La séance affichée porte le même nom  que la séance choisie et la séance affichée a été "
                                "modifiée.Les modifications non enregistrées ne seront pas exportées."),
              "The practice currently displayed has the same name as the selected practice and the displayed practice "
              "has been modified. Unsaved modifications will not be exported."),
           vbOKOnly | vbInformation, Tr("Information", "Notice"));
}

void RefuseOldPractice(bool tooOld) {
    // The two exports word the French sentence each in its own way.
    const QString french = QString::fromUtf8(tooOld ? "Cette séance d'entraînement a été enregistrée avec une version trop "
                                                      "ancienne et "
                                                    : "Cette séance d'entraînement a été enregistrée avec une version "
                                                      "antérieure et ") +
                           QString::fromUtf8("ne peut être exportée.\rVous devez ouvrir cette séance puis l'enregistrer "
                                             "de nouveau pour être en mesure de l'exporter.");
    const QString english = "This practice has been saved with an older version of the program and can't be exported. \r"
                            "You must first open this practice and save it back again so that you will be able to "
                            "export it.";
    MsgBox(Tr(french, english), vbOKOnly | vbExclamation,
           Tr(QString::fromUtf8("Exportation annulée"), "Export cancelled"));
}

void ShowFileFailure(const QString& path, const QString& failure) {
    MsgBox(Tr(QString::fromUtf8("Le fichier %1 n'a pu être écrit :"), "The file %1 could not be written:")
                   .arg(Quoted(path)) +
               "\r" + failure,
           vbOKOnly | vbExclamation, Tr(QString::fromUtf8("Exportation annulée"), "Export cancelled"));
}

// The practice text of index row `row`, unpacked as PrTmp.tth. False when the
// practice file is not one this program can export (its reason shown, or
// reported by the unpacking). tooOldMessage chooses the refusal's wording.
bool UnpackPracticeText(int16_t row, QString& text, float& version, bool tooOldMessage) {
    const QString fileName = PractListAt(row)[2].trimmed();
    const QString path = IsPracticeFileName(fileName) ? PracticeFilePath(fileName) : QString();
    QString header;
    if (path.isEmpty() || !QFile::exists(path)) {
        MsgBox(Tr("Erreur, fichier introuvable !", "File not found !"), vbOKOnly | vbExclamation,
               Tr(QString::fromUtf8("Exportation de la séance"), "Exporting practice"));
        return false;
    }
    // A practice file of the versions before 2.5 is a bare text, not a container.
    if (!ReadExchangeHeader(path, header)) {
        RefuseOldPractice(tooOldMessage);
        return false;
    }
    int16_t flex1 = 0, noLogos = 0;
    // A practice text cut short by a full scratch folder is no older practice.
    if (!Zip_UnzipOnePractice(path, flex1, noLogos)) return false;  // the unpacking told why
    QFile file(PractTextPath());
    if (!file.open(QIODevice::ReadOnly)) return false;  // the unpacking reported why
    text = DecodeFileText(file.readAll());
    TextLines lines(text);
    version = lines.AtEnd() ? 0.f : PracticeTextVersion(lines.ReadLine());
    if (version < kOldestExportablePractice) {
        RefuseOldPractice(tooOldMessage);
        return false;
    }
    return true;
}

// Line 6 of a practice text: its number of drills.
int16_t PracticeDrillCount(const QString& text) {
    TextLines lines(text);
    for (int i = 1; i <= 5; ++i) lines.ReadLine();
    return lines.ReadInt16Line();
}

// One section record of a practice text in the 3.1 layout: an empty free-line
// entry where the record has none, 20 lines of rink information.
void ConvertSection(RecordCopy& c, float v) {
    const auto emptyFreeLine = [&] {
        c.Out().Plain("0");
        c.Out().Empty();
    };
    c.Section(v, emptyFreeLine, [&] {
        if (v < 2.5f) {
            c.Copy(5);
            for (const char* value : {"401", "212", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0"})
                c.Out().Plain(QString::fromLatin1(value));
        } else {
            c.Copy(20);
            if (v >= 4.0f) c.Skip(10);
        }
    });
}

// The practice of index row `row` as the exports take it: the notice of
// unsaved changes, its practice text and version, and the target the user
// names. False when the export stops there.
bool PrepareExport(int16_t row, bool tooOldWording, QString& text, float& version, QString& path) {
    if (row <= 0 || row > gPracticeCount) return false;
    NoticeUnsavedChanges(row);
    if (!UnpackPracticeText(row, text, version, tooOldWording)) {
        ShowExportDiskFullIfMet();
        return false;
    }
    ExpGetFilename(path, kExportExchange);
    return !path.isEmpty();
}

}  // namespace

QString PracticeExchangeText(const QString& practiceText, float version, const QDateTime& when) {
    ProcTrace trace("PracticeExchangeText");
    RecordCopy c(practiceText);
    const float v = version;
    c.Skip(4);
    const QString title = c.Line();
    const int16_t drills = c.In().ReadInt16Line();
    const int16_t sections = c.In().ReadInt16Line();
    if (sections < 0 || sections > kMaxSections) throw RunTimeError::SubscriptOutOfRange();
    ExchangeTextHeader header;
    header.kind = kTextKindPractice;
    header.count = drills;
    header.name = title;
    header.sixth = QString::number(sections);
    header.when = when;
    WriteExchangeTextHeader(c.Out(), header);
    // The practice's own settings lines (format 4.0 and from 4.02 on) are not carried.
    if (v == 4.0f || v >= 4.02f) c.Skip(6);
    c.Copy(36 * (14 + 2 + 5));
    c.Copy(10);
    if (v >= 4.0f) c.Skip(10);
    for (int s = 1; s <= sections; ++s) {
        int32_t percent = int32_t(double(s) / sections * 100);
        SetProgress(percent);
        ConvertSection(c, v);
    }
    return c.Out().Text();
}

void ExpPract(bool asTemplate) {
    ProcTrace trace("ExpPract");
    // A full scratch folder, where the practice is unpacked, is told once, by
    // the export, never as an error to report.
    FullDiskLeftToCaller fullDisk;
    const PracticeChoice choice = ShowPracticeExportList();
    QCoreApplication::processEvents();
    if (choice.olderTextFormat) {
        ExpPract_v3(choice.practice);
        return;
    }
    const int16_t row = choice.practice;
    QString text, path;
    float version = 0;
    if (!PrepareExport(row, true, text, version, path)) return;
    int16_t drills = 0;
    if (!GuardedStep([&] { drills = PracticeDrillCount(text); })) return;
    ShowProgress(Tr(QString::fromUtf8("Exportation de la séance..."), "Exporting practice plan..."));
    FollowZipProgress();
    ExchangeHeader header;
    header.content = asTemplate ? kExchangePracticeTemplate : kExchangePractice;
    header.numOf = drills;
    header.practName = PractListAt(row)[1];
    header.when = QDateTime::currentDateTime();
    const QString fileName = PractListAt(row)[2].trimmed();
    const QString failure =
        WriteContainerFile(path, ComposeExchangeHeader(header), {{fileName, PracticeFilePath(fileName)}});
    CloseProgress();
    if (!failure.isEmpty()) {
        ShowFileFailure(path, failure);
        return;
    }
    Beep();
}

void ExpPract_v3(int16_t row) {
    ProcTrace trace("ExpPract_v3");
    QString text, path;
    float version = 0;
    if (!PrepareExport(row, false, text, version, path)) return;
    ShowProgress(Tr("Exportation ...", "Exporting ..."));
    const qint64 shownAt = WaitClockMs();
    QString failure;
    try {
        const QString exchange = PracticeExchangeText(text, version, QDateTime::currentDateTime());
        const SaveFailure saved = SaveFile(path, EncodeOlderText(exchange));
        if (saved == SaveFailure::NoSpace) failure = Tr("disque plein", "disk full");
        else if (saved != SaveFailure::None) failure = Tr("accès refusé", "access denied");
    } catch (const RunTimeError& error) {
        failure = error.description();
    }
    // The window stays up a second, so that a short export is seen to happen.
    const qint64 shown = WaitClockMs() - shownAt;
    if (shown < 1000) WaitInterval(int16_t(1000 - shown));
    CloseProgress();
    if (!failure.isEmpty()) ShowFileFailure(path, failure);
}

}  // namespace pf
