/*
 * Fills the global drill tables of one slot with made-up values that come out the same on each
 * run. Broad loops run first and single values are then set over their results, so the order of
 * the statements decides what the slot ends up holding.
 */
#pragma once
// A sequence that fills every table of its slot: every field, 50 lines (every
// fifth free hand), 100 objects and 50 texts, for the benchmarks of drill files
// and banks.
#include "model/drill_store.h"

#include <QString>

namespace pf::bench {

// `s` is the slot; `q` goes only into the points of lines not drawn free hand, so slots filled
// with different `q` differ there alone.
inline void FillFullSequence(int s, int q) {
    for (int item = 1; item <= kRinkInfoItems; ++item) gRinkInfo[s][item] = QString::number(item * 7);
    gRinkInfo[s][kInfoTemplateHeight] = "970";
    gRinkInfo[s][kInfoLogoState] = "0";
    // An older record's scale, which the readers hold to 0..8.
    gRinkInfo[s][kInfoOptions] = "1";
    gFieldInts[s][0][kHeaderSequences] = 9;
    for (int row = 1; row <= kFieldRows; ++row) {
        for (int col = 0; col < kFieldIntCols; ++col) gFieldInts[s][row][col] = int16_t(row * col);
        for (int item = 0; item < kFieldStrItems; ++item) gFieldStrs[s][row][item] = QString("Field %1.%2").arg(row).arg(item);
    }
    QString description = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
    for (int i = 0; i < 40; ++i) description += QString("\\par Step %1 of the drill, skate hard then pass.\r\n").arg(i);
    gFieldStrs[s][kRowDescription][kFieldText] = description + "}";
    for (int k = 1; k <= kMaxLines; ++k) {
        auto& line = gLines[s][k];
        const bool freeHand = k % 5 == 0;
        line[kLineType] = int16_t(freeHand ? 51 : 1 + k % 10);
        line[kLineEndType] = int16_t(k % 7);
        line[kLineWidth] = 2;
        if (freeHand) {
            // The end mark in the first place leaves the row without points; they go as text,
            // "100,101," up to "299,".
            line[kLineFirstPoint] = kEndMark;
            QString points;
            for (int p = 0; p < 200; ++p) points += QString::number(100 + p) + ",";
            gFreeLinePoints[s][k] = points;
        } else {
            for (int col = kLineFirstPoint; col < kLineLastWritten; ++col) line[col] = int16_t(col * 3 + q);
            line[kLineLastWritten] = kEndMark;
        }
    }
    for (int k = 1; k <= kMaxObjects; ++k) {
        for (int col = 1; col < kObjectCols; ++col) gObjects[s][k][col] = int16_t(k + col);
        // Set after the loop, whose k + col would otherwise replace it.
        gObjects[s][k][kObjType] = int16_t(k == 50 ? kObjText : kObjCircle);
        gObjects[s][k][kObjTextNo] = 3;
    }
    for (int t = 1; t <= kMaxObjectTexts; ++t) {
        gObjectTexts[s][t][0] = "Arial";
        gObjectTexts[s][t][1] = QString("Text %1").arg(t);
    }
}

}  // namespace pf::bench
