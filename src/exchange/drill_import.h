#pragma once
// The drill import: the drills of an exchange file (archive or older text
// form) read one at a time into slots 85 to 93 and, by the option chosen, shown
// for review or saved into the current bank at once.
#include <QString>
#include <cstdint>

namespace pf {

// The first of the slots an imported drill is read into.
constexpr int16_t kImportFirstSlot = 85;

// The option of the drill import options dialog.
enum DrillImportOption : int16_t {
    kImportCancelled = 0,
    kImportShowEach = 1,        // every drill shown, saved by hand
    kImportShowConflicts = 2,   // shown only when it conflicts, else saved at once
    kImportNeverOverwrite = 4,  // saved at once, a conflicting drill skipped
    kImportOverwrite = 5,       // saved at once, a conflicting drill overwritten
};

// The whole import with an option already chosen: the file's form is told by
// its first line. A file that cannot be read is refused with its message and
// nothing is saved.
void RunDrillImport(int16_t option, const QString& path);
// The older text form (first line "Puckforge - Export" or "Volunder - Export").
void ImpImportDrill_v3(int16_t option, const QString& path);

// The refusal of a file made by a newer version; `practice` words it for a
// practice plan.
void ShowNewerFileRefusal(bool practice = false);
// The first line of a file as text (an empty text when it cannot be read).
QString FirstLineOf(const QString& path);

// The counts of the older text form a file may announce.
constexpr int kMaxTextImportDrills = 9999;
constexpr qint64 kMaxTextImportBytes = 256LL * 1024 * 1024;

}  // namespace pf
