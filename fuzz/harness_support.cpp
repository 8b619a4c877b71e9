/*
 * Sets up a scratch copy of the program for a fuzz harness and gives it the helpers that run one
 * input. SetUpProgram runs once per process, before anything else here, since the folders, the
 * drill store and the scripted dialogs it makes are what the other functions work on. StartInput
 * then separates one input from the next, and practice harnesses add SetUpPractices and
 * ResetPractice. Failures end the process in two ways: Fail for a set-up step that did not work,
 * Finding for a fault the input brought out. The rest writes and packs files and draws slots into
 * a raster box.
 */
#include "harness_support.h"
#include "repeatable_run.h"
#include "scratch_folder.h"

#include "core/error_report.h"
#include "core/program_end.h"
#include "model/container_password.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "platform/box_canvas.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "platform/registry.h"
#include "platform/zip_archive.h"
#include "practice/practice_header_box.h"
#include "practice/practice_index.h"
#include "model/practice_tables.h"
#include "model/user_pref_values.h"
#include "core/language.h"
#include "core/program_files.h"
#include "workarea/work_area_state.h"
#include "render/rink_redraw.h"
#include "render/store_slots.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

namespace pf::fuzz {

namespace {

int reportsOfInput = 0;
// Empty until a harness sets it; Finding checks for that before calling it.
std::function<void()> findingReport;

[[noreturn]] void Fail(const char* what, const QString& path) {
    std::fprintf(stderr, "fuzz set-up failed: %s %s\n", what, qUtf8Printable(path));
    std::abort();
}

// The font library fills its caches on first use; done here, that is not
// taken for a leak of the first input that lays out a text.
void WarmUpFonts() {
    QTextDocument document;
    document.setHtml("<b>Warm</b> <i>up</i> <span style='font-family:Arial'>fonts</span>");
    document.size();
    QFontMetrics(QFont("Times New Roman", 12)).horizontalAdvance("fonts");
}

}  // namespace

// The order matters: the environment must be complete before QApplication is constructed, because
// Qt picks its platform plugin there, and the store folders must be set before the program folder
// is installed and the first registry key is created.
void SetUpProgram(int* argc, char*** argv) {
    FixQtRandomness();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.*=false");
    // A scratch home for the run: program folder, settings, fonts' caches, and
    // the program's own scratch folder.
    const QString scratch = ClaimScratchFolder();
    const QString home = scratch + "/home";
    const QString program = scratch + "/program";
    QDir().mkpath(home);
    QDir().mkpath(program);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
    qputenv("PUCKFORGE_HOME", program.toUtf8());
    // Qt's warnings (windows that cannot be raised offscreen, ...) are noise here.
    if (!qEnvironmentVariableIsSet("PUCKFORGE_FUZZ_SHOW"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Never destroyed: at exit Qt's own statics may already be gone.
    new QApplication(*argc, *argv);
    // The per-user store gets a folder beside the program folder, so settings written by an input
    // stay inside the scratch folder.
    SetStoreFolders(scratch + "/user", program);
    if (!InstallProgramFolder()) Fail("cannot install the program folder", program);
    RegCreateKey("HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\");
    QDir().mkpath(DrillDBFolder() + "/PFDBEx");
    QDir().mkpath(TempFolder());
    CreateDrillStore();
    StartDialogScript();
    SetProgressPause(0);
    WarmUpFonts();
    // A reader answers a bad input with its own message; a run-time error
    // that reaches the error report is a fault the input found.
    SetErrorReportHandler([](const ErrorInfo& info) {
        ++reportsOfInput;
        Finding(QString("run-time error reached the error report: %1 %2 (%3)")
                    .arg(info.number)
                    .arg(info.description, info.stepMarker));
        return ErrorChoice::Continue;
    });
}

// The report callback runs before the abort, as nothing in this process can run after it.
void Finding(const QString& what) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(what));
    if (findingReport) findingReport();
    std::abort();
}

void SetFindingReport(std::function<void()> report) { findingReport = std::move(report); }

// PUCKFORGE_FUZZ_SHOW=1 lists the messages of each input (to check what a
// seed does when a harness is run on single files).
void ShowMessagesOfInput() {
    // Read once, on the first call; changing the variable later in the run has no effect.
    static const bool show = qEnvironmentVariableIsSet("PUCKFORGE_FUZZ_SHOW");
    if (!show) return;
    for (const ShownDialog& dialog : DialogsShown())
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(dialog.kind), qUtf8Printable(dialog.text.left(120)));
    if (reportsOfInput != 0) std::fprintf(stderr, "[errors reported] %d\n", reportsOfInput);
}

// Messages are printed here for the input before this one, so the printing must come before the
// list and the count are cleared.
void StartInput() {
    ShowMessagesOfInput();
    ClearDialogsShown();
    reportsOfInput = 0;
}

int MessagesOfInput() { return int(DialogsShown().size()); }
int ErrorReportsOfInput() { return reportsOfInput; }

// Needs SetUpProgram first, because the paths are built from ProgramFolder().
void SetUpPractices() {
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
    gPaths.TemplatesDir = ProgramFolder() + "/Templates";
    gPaths.DefPractTemplate = "Patron Seance #1_Couleur.pft";
    gLastPractTemplate = gPaths.DefPractTemplate;
    gLanguage = 1;
    SetPracticeWaits(false);
    // An empty hook, so that code which ends the program through it does not end the fuzzing
    // process.
    EndProgramHook() = [] {};
    ResetPractice();
}

// Practice state is global and outlives an input; without this reset a result could depend on the
// inputs run before, and a finding would not repeat from its file alone.
void ResetPractice() {
    gCurrentSection = 1;
    gCurrentSlot = 1;
    gPracticeChanged = 0;
    gPracticeName.clear();
    gPractNeedsTitle = 0;
    gPracticeCount = 0;
    gNextPractNum = 0;
    ResetPractList(50);
    CreateHeaderTables();
    EmptySlots(0, kMaxSections + 1);
}

// Copies the bytes, so the result stays valid after the fuzzer's buffer is gone.
QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Creates missing parent folders and truncates an existing file, so a short input leaves no tail
// of a longer one. A short write counts as a failure too.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write", path);
    // Of the same date in every run, as what the program packs of it.
    const QDateTime fixed = QDateTime::fromSecsSinceEpoch(kFixedTime);
    // Qt sets a file time only on an open file, so this comes before the file object closes.
    if (!file.setFileTime(fixed, QFileDevice::FileModificationTime)) Fail("cannot date", path);
}

// A file that cannot be opened gives the same empty result as an empty file; callers that need the
// content must check for that.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteContainer(const QString& target, const QString& header, const QStringList& members) {
    ContainerWriter writer(target, target);
    writer.AddHeader(header);
    for (const QString& member : members) writer.AddMember(member);
    writer.Finish();
    if (!QFileInfo::exists(target)) Fail("cannot pack", target);
}

void WritePlainContainer(const QString& target, const QString& header, const QStringList& members) {
    ZipArchive zip;
    zip.NewZip(target);
    zip.AppendString(kHeaderEntry, header);
    for (const QString& member : members) zip.AppendFiles(member);
    zip.SetEncryption(0);
    zip.WriteZip();
    zip.CloseZip();
}

// Anything left under the same name is deleted first, so each name should have one user at a time.
QString FreshFolder(const QString& name) {
    const QString folder = ProgramFolder() + "/fuzz-" + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// The box lives on this stack frame and dc only points to it, so the drawing is discarded on
// return; what counts is that it runs.
void DrawSlot(int16_t slot, float rinkScale) {
    RasterBox box(447, 212);
    RinkDraw dc;
    dc.slot = StoreSlot(slot);
    dc.box = &box;
    gCurrentSlot = slot;
    gRinkScale = rinkScale;
    GuardedStep([&] { DisplayRinkThings(dc, slot, false, RinkSurface::Rebuilt, rinkScale); });
}

// Sequences lie in consecutive slots, with their count in the header of the first: first 1 and a
// count of 3 draw slots 1, 2 and 3, and a count of 0 draws nothing. The callback runs just before
// its slot is drawn, so it may also change that slot.
void DrawDrillSequences(int16_t first, const std::function<float(int16_t slot)>& rinkScale) {
    const int sequences = gFieldInts[first][0][kHeaderSequences];
    for (int16_t slot = first; slot < first + sequences; ++slot) DrawSlot(slot, rinkScale(slot));
}

}  // namespace pf::fuzz
