#pragma once
// The editor's states by their names in a test's output: QCOMPARE(gEditState,
// c_ModeLineArmed) prints "c_ModeDrawing (9)" against "c_ModeLineArmed (8)",
// and a table of cases takes a column of states.
#include "core/edit_state.h"

#include <QMetaType>
#include <QtGlobal>
#include <array>

namespace pf {

inline char* toString(EditState state) {
    static constexpr std::array<const char*, 25> kNames = {
        "c_ModeNone",          "c_ModeIdle",           "c_ModeLineSelected",  "c_ModeObjectSelected",
        "c_ModeDragStart",     "c_ModeModify",         "c_ModeModifyLine",    "c_ModeModifyObject",
        "c_ModeLineArmed",     "c_ModeDrawing",        "c_ModeObjectArmed",   "c_ModePractice",
        "c_ModePrintDrill",    "c_ModeImport",         "c_ModeDragLine",      "c_ModeDragModify",
        "c_ModeDragModifyLine", "c_ModePrintPractice", "c_ModeDrawingFree",   "c_ModePractImport",
        "c_ModeCollectImport", "c_ModeLogoPicked",     "c_ModeLogoDrag",      "c_ModeRotate",
        "c_ModeRotateModify"};
    const int number = int(state);
    const char* name = number >= 0 && number < int(kNames.size()) ? kNames[number] : "unnamed state";
    return qstrdup(QByteArray(name).append(" (").append(QByteArray::number(number)).append(')').constData());
}

}  // namespace pf

Q_DECLARE_METATYPE(pf::EditState)
