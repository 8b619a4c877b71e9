#pragma once
// Stand-in for the rink-information services of the redraw code and for the
// drill editor's current-record numbers, until those subsystems are built.
// Each does the least the drill model relies on.
#include "editor/editor_mainwindow_standin.h"
#include "sheet/sheet_mainwindow_standin.h"

#include <QString>
#include <array>
#include <cstdint>

namespace pf::editor_standin {
using pf::gLineNo;    // line record being worked on
using pf::gObjectNo;  // object record being worked on
}  // namespace pf::editor_standin

namespace pf::render_standin {

// The text between "key" and the next "/" in the slot's rink options; "" when
// either is missing.
void GetOneRinkInfo(int16_t slot, const QString& key, QString& value);
// Normalises an older rink-information record; here it sets the end type of
// every curve line to 0.
void InitRinkInfo(int16_t slot);
// Converts lines and objects between rink kinds; the stand-in only keeps the
// drawing when the kinds agree (it changes nothing in any case).
void ConvertRinkInfo(int16_t slot, int16_t previousKind, int16_t newKind,
                     const std::array<QString, 31>& previousItems, float previousScale,
                     float heightRatio);
// Rescales every line, free-hand text and object of the slot, the logo position
// when asked, and the goal positions when asked.
void RescaleRinkStuff(int16_t slot, float horizontal, float vertical, int16_t goals, int16_t logo,
                      float logoFactor);
int16_t MaxOfTwo(int16_t a, int16_t b);

}  // namespace pf::render_standin

namespace pf::sheet_standin {
using pf::gDescChanged;
// Scales the pictures of a rich text; with the factor 1 the text stays as it is.
void ScaleRTFImages(float factor, QString& richText);
}  // namespace pf::sheet_standin
