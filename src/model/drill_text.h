#pragma once
// The drill text: the line-oriented text that carries every sequence of one
// drill between the drill store and a drill file. One value a line, CR LF;
// a text that may hold line breaks is a line with its length, then the text.
//
// Drill variant: "4", "4.17", date, time, n; then for each sequence parts
//   A (RinkInfo 1..30), B (sheet rows 1..25), C (used lines, "9999"),
//   D (50 point lists), E (objects 1..4 and used ones, "9999"), F (50 texts).
// Template variant: "Puckforge Drills", "4.17", "4.1"; parts A and B only.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pf {

inline const QString kDrillTextVersion = QStringLiteral("4");
inline const QString kTemplateTextMark = QStringLiteral("Puckforge Drills");
inline const QString kTemplateTextVersion = QStringLiteral("4.1");

// The variant of the drill text a drill file is written with.
enum class DrillTextForm { Drill, Template };
// Whether reading a drill shows the progress window.
enum class ReadProgress { Hidden, Shown };

// Writes the drill of slots first.. as drill text in Ar<first>Dr.tth and packs
// it into its drill file: the bank's file of drill row `row` when exportNo is
// 0, else Dr<exportNo>.tth of the exchange folder, whose header carries the
// package content kind of the first slot. True when the drill file was written.
bool WriteDrill(int16_t first, int16_t row, int16_t exportNo, DrillTextForm form);
// What a drill file holds besides the drill: category numbers (a bank's file)
// or names, the template variant of the text, the content kind of its header.
struct DrillFileKind {
    bool bankNumbers = true;
    bool templateVariant = false;
    int16_t content = 1;
};
// The same into the drill file at target. True when it was written; the drill
// text it holds is then given in text.
bool WriteDrillFile(int16_t first, const QString& target, const DrillFileKind& kind, QByteArray* text = nullptr);
// Unpacks a drill file and reads its text into slots first.. . A text that
// fails its checks gets the reading-error message and changes no slot. True
// when the drill was read.
bool ReadDrill(int16_t row, int16_t first, ReadProgress progress, int16_t exportNo);
// The same from the drill file at path, which is there.
bool ReadDrillFile(const QString& path, int16_t first, ReadProgress progress);
// Reads a drill text into slots first.. : every check first, then the slots.
// Answers "" when it was read, else what was wrong; a refused text changes no slot.
QString ReadDrillText(const QString& text, int16_t first, int16_t logoState, ReadProgress progress);
// The same checks of a text read into empty slots first.., no slot changed.
QString CheckDrillText(const QString& text, int16_t first);

// The drill file of a bank row (exportNo 0) or of the export folder.
QString DrillFilePath(int16_t row, int16_t exportNo);
// The drill text of slots first.. (bank files carry category numbers).
QString ComposeDrillText(int first, bool bankNumbers, bool templateVariant);

// The category numbers of a drill in the active bank: 0 when not found.
void FindCategoryNumbers(const QString& category1, const QString& category2, int16_t& number1,
                         int16_t& number2);

// A long text: its length line, then the text, then CR LF.
QString LongTextLines(const QString& text);

class TextOut;
// The drawing of slot s as the drill text holds it: the line records up to the
// end mark, the free-hand point texts, the object records up to the end mark
// and the object texts. Every line record ends with its end mark.
void WriteDrawingParts(TextOut& out, int s);

}  // namespace pf
