/*
 * Multiplies stored drawing coordinates by a horizontal and a vertical factor, writing the results
 * over the old ones. The record functions do the arithmetic on plain columns or texts; the slot
 * functions check the slot number, pick the record through gLineNo or gObjectNo, and hand it over.
 * Those two must therefore be set before the call. Which factor applies follows from a value's
 * place, since x and y alternate.
 */
#include "model/rescale_drawing.h"

#include "core/call_trace.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "core/edit_state.h"
#include "core/run_time_error.h"

#include <cmath>

namespace pf {

namespace {
// Single-precision product, halves to even, back into 16 bits (overflow: error 6).
int16_t Scaled(int16_t value, float factor) {
    const float product = float(value) * factor;
    // Rounding to whole units loses the fraction, so scaling by 0.5 and then by 2 need not restore
    // a value: 5 becomes 2.5, stored as 2, and then 4.
    return ToInt16(double(product));
}

RunTimeError InvalidArgument() { return RunTimeError(5, "Invalid procedure call or argument"); }

// The number before the comma at or after `from`; `comma` gets the comma's place.
double NextToken(const QString& text, qsizetype from, qsizetype& comma) {
    comma = text.indexOf(',', from);
    if (comma < 0) throw InvalidArgument();
    return ReadNumber(QStringView(text).mid(from, comma - from));
}
}  // namespace

void RescaleLinePoints(int16_t* lineColumns, float horizontal, float vertical) {
    for (int c = 7; c <= 75; c += 2) {
        // A marked pair is skipped rather than ending the loop, so later pairs are still scaled;
        // its y is left alone too.
        if (lineColumns[c] == 9999) continue;
        lineColumns[c] = Scaled(lineColumns[c], horizontal);
        lineColumns[c + 1] = Scaled(lineColumns[c + 1], vertical);
    }
}

// Starting comma at -1 makes the first token begin at 0. With factors 2 and 3, "10,20," yields the
// products 20 and 60.
QString RescalePointText(const QString& points, float horizontal, float vertical) {
    QString buffer;
    qsizetype comma = -1;
    float factor = horizontal;
    bool isY = false;
    for (;;) {
        const float product = float(NextToken(points, comma + 1, comma)) * factor;
        buffer += PlainSingle(product) + ",";
        // The only way out is after a y whose comma ends the text. An empty text, an x without its
        // y or a missing last comma therefore runs into the error in NextToken.
        if (isY && comma >= points.size() - 1) break;
        isY = !isY;
        factor = isY ? vertical : horizontal;
    }
    return buffer;
}

void RescaleObjectBox(int16_t* objectColumns, float horizontal, float vertical) {
    // Even columns (10, 12, 14) hold x values and odd ones (11, 13, 15) y values.
    for (int c = 10; c <= 15; ++c)
        objectColumns[c] = Scaled(objectColumns[c], c % 2 == 0 ? horizontal : vertical);
}

QString RescaleGoalItem(const QString& item, float factor) {
    return NumText(ReadNumber(item) * double(factor));
}


void FixStraightLine(int16_t slot, float horizontal, float vertical) {
    NoteProc("FixStraightLine");
    CheckSlot(slot);
    RescaleLinePoints(gLines[slot][gLineNo].data(), horizontal, vertical);
}

void FixFreeLine(int16_t slot, float horizontal, float vertical) {
    NoteProc("FixFreeLine");
    CheckSlot(slot);
    // A text that breaks the form raises the error before the line's text changes.
    QString& points = gFreeLinePoints[slot][gLineNo];
    points = RescalePointText(points, horizontal, vertical);
}

void FixObjectPosition(int16_t slot, float horizontal, float vertical) {
    NoteProc("FixObjectPosition");
    CheckSlot(slot);
    RescaleObjectBox(gObjects[slot][gObjectNo].data(), horizontal, vertical);
}

void FixRinkInfo(int16_t slot, float horizontal, float vertical) {
    NoteProc("FixRinkInfo");
    CheckSlot(slot);
    for (int item = kInfoLeftGoalX; item <= kInfoRightGoalY; ++item)
        gRinkInfo[slot][item] =
            RescaleGoalItem(gRinkInfo[slot][item], item % 2 == 0 ? horizontal : vertical);
}

}  // namespace pf
