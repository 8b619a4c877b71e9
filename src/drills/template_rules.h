#pragma once
// The rules of the templates folder in one place, below every reader of it:
// where the folder is, which kind and form a template file is (text by its
// first line, else a container whose header gives the kind), which format and
// exchange versions this version reads, and what a usable drill template is
// (its whole text read, every number within its range). The drill-template
// loader, the template check, the template list and the template imports all
// ask here.
#include "model/template_text.h"
#include "model/text_lines.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

// The templates folder: "Templates" of the program folder.
QString TemplatesFolder();

enum TemplateKind { kTemplKindNone = 0, kTemplKindDrill = 1, kTemplKindPractice = 2 };

// The form of a template file, told by its first line: "Puckforge Drills" a
// drill template's text, "Puckforge Practice" a practice template's, anything
// else (an empty file too) a container.
enum class TemplateFileForm { DrillText, PracticeText, Container };
TemplateFileForm FormOfFirstLine(const QString& firstLine);

// The kind of one template file: kTemplKindNone for a file that is neither a
// drill nor a practice template (a container whose header's "Content=" is
// neither 3 nor 4), or cannot be read.
int TemplateFileKind(const QString& path);

// The version gate: a format version above the newest this version writes is
// refused as made by a newer version (compared in single precision).
bool MadeByNewerVersion(float formatVersion);
// The sheet height the check gives once the three header lines are read: the
// rink information's item 20 (line 23) from format 2.6 on, else 0.
int16_t CheckedSheetHeight(TextLines& in, float formatVersion);

// What the import makes of a template exchange file by its version
// ("ExportVer=", or the third line of the older text form): a newer one is
// refused; one of this version's own carries a template the folder takes as
// it is; an older one carries a member that is converted first.
enum class ExchangeTemplateRoad { Refused, Copied, Converted };
ExchangeTemplateRoad RoadOfExchangeVersion(float exportVersion);

// The text of a drill template: the file itself in text form, the drill text
// inside a container, read into memory (nothing is written).
struct DrillTemplateText {
    TemplateForm form = TemplateForm::Text;
    QString text;
    // As the template list counts the file: a drill template, or of no kind
    // (a container whose header's "Content=" is not 3).
    int kind = kTemplKindDrill;
};
// Of a file; of the bytes a file would hold (`name` names them in a
// message). Both raise when the bytes cannot be read or the container does
// not unpack.
DrillTemplateText ReadDrillTemplateText(const QString& path);
DrillTemplateText DrillTemplateTextOf(const QByteArray& bytes, const QString& name);

// The body of a drill template: the rink information (items 1 to 5 alone in
// the older form before 2.14, with its layout size) and its sheet rows.
struct DrillTemplateBody {
    RinkInfoItems rinkInfo;  // the items it does not fill hold "0"
    std::vector<TemplateRow> rows;
};

// What a drill template is to its readers.
enum class TemplateVerdict { Usable, Newer, Damaged };
// A drill template's text read once, header first, as the loader takes it:
// Newer when the gate refuses its format version, Damaged when its text ends
// early or holds a number out of range; for a usable one its version, the
// sheet height the check gives and its body of `rows` rows (20 for a
// practice section, 25 otherwise).
struct DrillTemplateReading {
    TemplateVerdict verdict = TemplateVerdict::Damaged;
    TemplateForm form = TemplateForm::Text;
    float formatVersion = 0;
    int16_t sheetHeight = 0;
    DrillTemplateBody body;
    bool OlderForm() const { return formatVersion < kTemplOldForm; }
};
// Nothing is raised, changed or shown: a text that does not fit in memory is
// damaged too.
DrillTemplateReading ReadDrillTemplate(const DrillTemplateText& found, int rows);
// The whole template, its 25 rows included: of a file, of the bytes a file
// would hold. A file or bytes that cannot be read are damaged, and so is a
// container the template list would not count as a drill template.
TemplateVerdict JudgeDrillTemplate(const QString& path);
TemplateVerdict JudgeDrillTemplateBytes(const QByteArray& bytes, const QString& name);

}  // namespace pf
