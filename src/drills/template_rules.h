#pragma once
// The rules of the templates folder in one place, below every reader of it:
// which kind and form a template file is (text by its first line, else a
// container whose header gives the kind), which format versions this version
// reads, and what a usable drill template is (its whole text read, every
// number within its range). The template check, the drill-template loader,
// the template list and the template imports all ask here.
#include "model/template_text.h"
#include "model/text_lines.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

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

// The text of a drill template file: the file itself in text form, the drill
// text inside a container, read into memory (nothing is written). Raises
// when the file cannot be read or the container does not unpack.
struct DrillTemplateText {
    TemplateForm form = TemplateForm::Text;
    QString text;
};
DrillTemplateText ReadDrillTemplateText(const QString& path);

// The body of a drill template of the form and version, after its three header
// lines: the rink information (items 1 to 5 alone in the older form before
// 2.14, with its layout size) and the first `rows` sheet rows. Raises when
// the text ends early or a number lies outside its range.
struct DrillTemplateBody {
    RinkInfoItems rinkInfo;  // the items it does not fill hold "0"
    std::vector<TemplateRow> rows;
};
DrillTemplateBody ReadDrillTemplateBody(TextLines& in, float formatVersion, TemplateForm form, int rows);

// What a drill template file is to its readers.
enum class TemplateVerdict { Usable, Newer, Damaged };
// The whole template read, its 25 rows included, nothing changed and nothing
// shown: Newer when the gate refuses its format version, Damaged when it
// cannot be read whole or holds a number out of range.
TemplateVerdict JudgeDrillTemplate(const QString& path);

}  // namespace pf
