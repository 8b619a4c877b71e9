#pragma once
// The drill records of exchange files in the older text form, one record into
// one slot of the drill store as a drill of one sequence: the 3.x record of
// versions 2.5 and later, the record of versions 2.1 to 2.4, and the 2.0x
// record whose sheet, drawing and objects are moved into the current layout.
// Each reader leaves the text at the first line of the next record; a record
// that ends early, holds a count beyond its table or an integer out of range
// raises the reading error (62, 9 or 6), and the slot is then left as it was.
#include <QString>
#include <cstdint>

namespace pf {

class TextLines;

// Versions 2.5 to 4: 20 rink-information items, the sheet, the drawing, the
// free-hand point lists from 3.1 on, the objects and their texts.
void ImportOneDrill(int16_t slot, TextLines& in, float version);
// Versions 2.1 to below 2.5: 5 rink-information items, the sheet, the drawing
// and the objects from record 5 on, the goals from the rink picture's kind.
void ImportOneDrill_Pre_250(int16_t slot, TextLines& in);
// Versions below 2.1.
void ImportOneDrillFrom20x(int16_t slot, TextLines& in);

// The parts of the 2.0x form the practice conversion reads too.
struct SlotRecord;
using OldBankDrill = SlotRecord;
// A "whole number" line: the whole line a number (failing otherwise), and the
// same rounded to a 16-bit integer.
double StrictNumberLine(TextLines& in);
int16_t StrictInt16Line(TextLines& in);
// What the 2.0x layout moves sheet field n (1..25) by: its label up, its box
// right and its box up.
int Label20xTopOffset(int n);
double Box20xLeftOffset(int n);
int Box20xTopOffset(int n);
// The drawn lines up to the block's "99999": at most 50 records of at most
// maxColumns values, points moved by (-387, -129).
void Read20xLines(TextLines& in, OldBankDrill& drill, int maxColumns);
// The objects from record 5 up to the block's "99999", at most record 100.
void Read20xObjects(TextLines& in, OldBankDrill& drill);
// A description written as a stream: lone line feeds become CR LF, the text
// ends at the line's CR with CR LF.
QString Read20xStreamText(TextLines& in);
// The rink information of every 2.0x drawing and its two goals.
void Place20xRink(OldBankDrill& drill);

}  // namespace pf
